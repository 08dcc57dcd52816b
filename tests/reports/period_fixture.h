#pragma once
// Accounts and posted (period) records for the period reports and the close.
#include <string>
#include <vector>

#include "records/account_file.h"
#include "records/period_file.h"
#include "report_fixture.h"

namespace mxv::test {

// An account with the given aged amounts and marks "Y".
AccountValues NamedAccount(std::string account_no, std::string name, double balance_30 = 0,
                          double balance_60 = 0, double balance_90 = 0);
// A posted charge (amount, tax, other) or payment (amount) of an account.
PeriodValues PostedCharge(std::string account_no, std::string date, std::string reference,
                          std::string description, double amount, double tax, double other = 0);
PeriodValues PostedPayment(std::string account_no, std::string date, std::string reference,
                           std::string description, double amount);

class PeriodFilesTest : public ReportFilesTest {
 protected:
  // Inserts the period record.
  void AddPeriodRecord(const PeriodValues& record);
  // The usual example: 100.00 aged before a 40.00 payment and a 25.00 charge (20.00 + 5.00
  // tax) were posted, so balance_30 60.00, period_payments 40.00, period_charges 25.00.
  void AddExampleAccount(const std::string& account_no = "A100");
};

}  // namespace mxv::test
