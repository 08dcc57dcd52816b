#pragma once
// Making the record files of a new folder, opening the three at start-up and closing them on
// the way out.

namespace mxv {

// In a folder that holds none of the record files, asks whether to create them: "Y" creates
// them empty; any other answer shows "MXVARACT.DAT FILE NOT FOUND!" and ends the program
// (throws ProgramEnd). A database server holding none ends it at once, naming mxvfile init.
// Books holding some or all of them are left to OpenRecordFiles.
void OfferToCreateRecordFiles();

// Opens the account, transaction, period and history files in that order (the history made
// when missing); a file that does not open shows "<NAME> FILE NOT FOUND!" and ends the program
// (throws ProgramEnd). On a database server, then makes the views the books lack.
void OpenRecordFiles();
// Closes the files that are open (an unfinished batch ends uncommitted) and stops the record
// manager; does nothing when none is open.
void CloseRecordFiles();

}  // namespace mxv
