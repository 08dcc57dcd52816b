#pragma once
// Opening the three record files at start-up and closing them on the way out.

namespace mxv {

// Opens the account, transaction and period files in that order; a file that does not open
// shows "<NAME> FILE NOT FOUND!" and ends the program (throws ProgramEnd).
void OpenRecordFiles();
// Closes the files that are open (an unfinished batch ends uncommitted) and stops the record
// manager; does nothing when none is open.
void CloseRecordFiles();

}  // namespace mxv
