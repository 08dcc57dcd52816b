#pragma once
// Data folders for whole-program runs of the posting and interest runs: record files filled
// in-process through the record store (thousands of records in one batch load in a moment),
// the settings files written, and the files' totals read back after the program is gone.
#include <optional>
#include <string>
#include <vector>

#include "records/account_file.h"
#include "records/transaction_file.h"
#include "support/scenario.h"

namespace mxv::test {

// Charges flag, payments flag, both others "N", rate .01: a status file line.
std::string StatusLine(const std::string& charges_printed, const std::string& payments_printed);

// Creates the three record files in the folder and fills them in one batch, posted going to the
// period file as posting writes it; writes the status line and a company file so that the
// program goes straight to its main menu.
void FillFolder(const DataFolder& folder, const std::vector<AccountValues>& accounts,
                const std::vector<TransactionValues>& pending, const std::string& status_line,
                const std::vector<TransactionValues>& posted = {});

// The settings file name (MXVARSTA.DAT, MXVARCNM.DAT) as the program reads it: from the folder,
// or from the database when one is in use; nullopt when it is missing.
std::optional<std::string> ReadSettings(const DataFolder& folder, const std::string& name);
// Replaces the settings file name where the program reads it.
void WriteSettings(const DataFolder& folder, const std::string& name, const std::string& contents);

// What the folder's record files hold, summed.
struct FolderTotals {
  int accounts = 0;
  double period_charges = 0, period_payments = 0, aged = 0;  // aged: 30 + 60 + 90 days
  int pending_charges = 0, pending_payments = 0, periods = 0;
  int history = 0;  // records the closes moved into the history
  double pending_charge_total = 0;  // amount + tax + other
  double pending_payment_total = 0;
};

// Opens the folder's record files in-process (rolling back what a killed run left), sums them
// and closes them again.
FolderTotals ReadTotals(const DataFolder& folder);

// An account with these aged amounts, interest mark "Y".
AccountValues AgedAccount(const std::string& account_no, double b90, double b60, double b30);
// A pending charge ("C") or payment ("P").
TransactionValues PendingRecord(const std::string& account_no, const std::string& type,
                                double amount, double tax_amount = 0, double other_amount = 0);

}  // namespace mxv::test
