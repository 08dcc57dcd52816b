/*
 * Account and period values are built in memory here, and the two fixture methods write them to
 * the record files. A period record goes from its value struct into the shared transaction buffer,
 * is packed from there and then inserted, so each insert replaces whatever that buffer held. The
 * builders touch no file, which lets a test alter a returned value before adding it.
 */
#include "period_fixture.h"

#include <gtest/gtest.h>

#include "records/record_manager.h"
#include "records/transaction_file.h"

namespace mxv::test {

AccountValues NamedAccount(std::string account_no, std::string name, double balance_30,
                          double balance_60, double balance_90) {
  AccountValues a = Account(account_no, name, "00");
  a.balance_30 = balance_30;
  a.balance_60 = balance_60;
  a.balance_90 = balance_90;
  return a;
}

namespace {

// A posted record of the type with its account, date, reference, description and amount.
PeriodValues Posted(std::string account_no, std::string date, std::string reference,
                    std::string description, std::string type, double amount) {
  PeriodValues p;
  p.account_no = std::move(account_no);
  p.date = std::move(date);
  p.reference = std::move(reference);
  p.description = std::move(description);
  p.type = std::move(type);
  p.amount = amount;
  return p;
}

}  // namespace

PeriodValues PostedCharge(std::string account_no, std::string date, std::string reference,
                          std::string description, double amount, double tax, double other) {
  PeriodValues p = Posted(std::move(account_no), std::move(date), std::move(reference),
                          std::move(description), "C", amount);
  p.tax_amount = tax;
  p.other_amount = other;
  // A charge starts with this code; a test that needs another overwrites it in the returned value.
  p.tax_code = "01";
  return p;
}

PeriodValues PostedPayment(std::string account_no, std::string date, std::string reference,
                           std::string description, double amount) {
  PeriodValues p = Posted(std::move(account_no), std::move(date), std::move(reference),
                          std::move(description), "P", amount);
  p.tax_code = "  ";
  return p;
}

void PeriodFilesTest::AddPeriodRecord(const PeriodValues& record) {
  // Period records are only ever written from a transaction, as posting does.
  TransactionValues& t = transaction_file.unpacked;
  // Cleared first, so a field not copied below cannot keep its value from the previous insert.
  t = TransactionValues{};
  t.account_no = record.account_no;
  t.date = record.date;
  t.reference = record.reference;
  t.description = record.description;
  t.amount = record.amount;
  t.type = record.type;
  t.tax_amount = record.tax_amount;
  t.other_amount = record.other_amount;
  t.tax_code = record.tax_code;
  PackPeriodFromTransaction();
  PeriodCall(kOpInsert);
  // A failed insert returns from this helper only; the calling test runs on, already marked as
  // failed.
  ASSERT_EQ(record_status, 0) << record.account_no;
}

void PeriodFilesTest::AddExampleAccount(const std::string& account_no) {
  AccountValues a = NamedAccount(account_no, "Alder Supply Co", 60);
  // These two must match the records added below: 20 + 5 = 25 charged and 40 paid.
  a.period_charges = 25;
  a.period_payments = 40;
  AddAccount(a);
  AddPeriodRecord(PostedCharge(account_no, "12-01-26", "INV1001", "Hardware", 20, 5));
  AddPeriodRecord(PostedPayment(account_no, "12-05-26", "CHK 552", "Payment - thank you", 40));
}

}  // namespace mxv::test
