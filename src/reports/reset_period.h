#pragma once
// The period close: the period file emptied and every account aged by one period.
#include <optional>

namespace mxv {

// Period-menu item 5: asks to go on (about an unprinted period report or unprinted statements
// only when their flag is "N", then always), shows the closing box, runs ClosePeriod and says
// what it did in a box that waits for a key. Any reply but "Y" changes nothing.
void ResetPeriod();

// What a close did, counted inside its batch.
struct ClosedPeriod {
  long long accounts_aged = 0;
  long long period_records_cleared = 0;  // moved into the history
};

// The kind of the backups the close makes: backups/close-YYYY-MM-DD-HHMMSS.
inline constexpr const char* kCloseBackupKind = "close";

// The close itself: first a backup of the folder (see BackUpFolder), then one batch of the
// record manager that moves every period record into the history with today's date and ages
// every account (charges to 30 days, 30 to 60, 60 into 90, period totals to 0). After the
// commit, the oldest close backups beyond KeptCloseBackups() are removed, period_report_printed
// and statements_printed go back to "N" and the status file is rewritten. A backup that cannot
// be made, or a failure part-way, raises IoFailure with every file as before; nullopt, with
// nothing changed, when another program runs a batch on the same shared books.
std::optional<ClosedPeriod> ClosePeriod();

}  // namespace mxv
