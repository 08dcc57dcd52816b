/*
 * Puts a form engine under test control: scripted keys go in, and the screens captured at each
 * wait for a key come out. SetUp prepares screen files, platform and zeroed amounts before
 * InitForms. Run queues keys and runs a form, and the lookups then read the snapshots, which keep
 * adding up over several runs in one test.
 */
#include "form_test_fixture.h"

#include <algorithm>

#include "forms/form_definitions.h"
#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "forms/forms_state.h"
#include "records/account_file.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"

namespace mxv::forms_test {

std::string ScreenFileBytes(const std::string& image) {
  std::string bytes = {'\xFD', '\x00', '\xB8', '\x00', '\x00'};
  // The length goes low byte first: 4000 is 0x0FA0, so A0 is written, then 0F. Two bytes hold at
  // most 65535.
  bytes += static_cast<char>(image.size() & 0xFF);
  bytes += static_cast<char>(image.size() >> 8);
  return bytes + image;
}

std::string BlankImage() {
  std::string image;
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) image += " \x07";
  return image;
}

std::string CellsText(const Screen& grid, int row, int column, int length) {
  // Columns count from 1 but substr counts from 0.
  return grid.RowText(row).substr(column - 1, length);
}

void FormsTest::SetUp() {
  for (int form = 1; form <= kFormCount; ++form)
    WriteFile(FormDefinition(form).base_name + ".SCR", ScreenFileBytes(BlankImage()));

  h.Install();
  ResetFormsState();
  for (double AccountValues::*amount :
       {&AccountValues::period_charges, &AccountValues::balance_30, &AccountValues::balance_60,
        &AccountValues::balance_90, &AccountValues::period_payments})
    WriteField(account_file.record_buffer, amount, 0);
  for (double TransactionValues::*amount :
       {&TransactionValues::amount, &TransactionValues::tax_amount,
        &TransactionValues::other_amount})
    WriteField(transaction_file.record_buffer, amount, 0);
  InitForms();
}

void FormsTest::WriteFile(const std::string& name, const std::string& bytes) const {
  folder_.Write(name, bytes);
}

Key FormsTest::Run(int form, std::string_view script) {
  h.keyboard.Add(script);
  return RunForm(form);
}

Key FormsTest::Abandon(int form, std::string_view script) {
  const Key key = Run(form, std::string(script) + "{Esc}Y{Enter}");
  // Keys the form did not use would otherwise be read by the next Run in the same test.
  h.keyboard.Clear();
  return key;
}

const Screen& FormsTest::LastInForm() const {
  const auto& shots = h.display.snapshots;
  // Searches from the newest snapshot back, so the question's own waits are skipped. At least one
  // snapshot must exist, since the fallback is the first.
  for (auto shot = shots.rbegin(); shot != shots.rend(); ++shot)
    if (shot->RowText(25).find("DISCARD CHANGES?") == std::string::npos) return *shot;
  return shots.front();
}

const Screen& FormsTest::AtWait(int n) const {
  const auto& shots = h.display.snapshots;
  if (n < 0) n = static_cast<int>(shots.size()) - 1;
  EXPECT_LT(n, static_cast<int>(shots.size()));
  // EXPECT_LT only records the failure and goes on; at() then throws instead of reading past the
  // end.
  return shots.at(static_cast<std::size_t>(n));
}

int FormsTest::TonesAt(int hz) const {
  return static_cast<int>(std::count_if(h.speaker.tones.begin(), h.speaker.tones.end(),
                                        [hz](const auto& tone) { return tone.first == hz; }));
}

}  // namespace mxv::forms_test
