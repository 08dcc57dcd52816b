/*
 * Walks the accounts, and the period records of one account, for the reports, and turns what they
 * hold into signed amounts. Both walks work in the program-wide file buffers and test the shared
 * record_status after each read.
 */
#include "reports/account_activity.h"

#include "records/record_manager.h"

namespace mxv {

double PreviousBalance(const AccountValues& account) {
  return account.balance_60 + account.balance_30 + account.balance_90 + account.period_payments;
}

double SignedValue(const PeriodValues& record) {
  // A charge of 100.00 with 6.00 tax and 4.00 other counts 110.00; a payment of 30.00 counts
  // -30.00, its tax and other amounts ignored.
  if (record.type == "C") return record.tax_amount + record.amount + record.other_amount;
  return -record.amount;
}

bool ForEachAccountFromPosition(const std::function<bool(const AccountValues&)>& visit) {
  while (record_status == 0) {
    UnpackAccount();
    const AccountValues& account = account_file.unpacked;
    if (!visit(account)) return false;
    SetAccountKey(account.account_no);
    // visit may leave record_status nonzero, as a period walk that runs off its file does; this
    // call sets it afresh before the loop tests it.
    AccountCall(kOpGetNext);
  }
  return true;
}

void ForEachPeriodRecordOf(const std::string& account_no,
                           const std::function<void(const PeriodValues&)>& f) {
  SetPeriodKey(account_no);
  // Copied before the reads, so the comparison below does not depend on what they leave in the
  // buffer.
  const std::string key = period_file.key_buffer;  // padded to 12, compared byte by byte
  PeriodCall(kOpGetEqual);
  while (record_status == 0) {
    UnpackPeriod();
    if (period_file.unpacked.account_no > key) break;
    f(period_file.unpacked);
    PeriodCall(kOpGetNext);
  }
}

}  // namespace mxv
