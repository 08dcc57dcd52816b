#pragma once
// The entry and change screens run in-process on the record files (see RecordFilesTest), with
// the program's screen, menu and form state as at start-up and a key script.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/screen.h"
#include "records/transaction_file.h"
#include "support/record_files_fixture.h"

namespace mxv::test {

class EntryScreensTest : public RecordFilesTest {
 protected:
  EntryScreensTest();

  void Keys(const std::string& script) { headless_.keyboard.Add(script); }
  // The first screen shown while waiting for a key that holds text at (row, col); nullptr
  // when none did.
  const Screen* ShownWith(int row, int col, const std::string& text) const;
  // Every tone sounded, as (hz, ticks).
  const std::vector<std::pair<int, double>>& Tones() const { return headless_.speaker.tones; }
};

// The text of a screen at (row, col), length characters (code page 437 bytes).
std::string TextAt(const Screen& grid, int row, int col, int length);
// A text field's value without the blanks that pad it.
std::string Trimmed(const std::string& text);

// A pending transaction of type "C" or "P" for the account.
TransactionValues Pending(const std::string& account_no, const std::string& type, double amount,
                          const std::string& tax_code = "07");

}  // namespace mxv::test
