#pragma once
// The program's record files of one data folder taken together: which of them the folder
// holds, and making them new (on a database server with their views).
#include <string>
#include <vector>

#include "records/record_layout.h"
#include "store/postgres_schema.h"

namespace mxv {

// What a folder holds of the record files: none (a new folder), some (a damaged one) or all
// (the history may be missing, as in a folder of the earlier version).
enum class RecordFilesPresent { kNone, kSome, kAll };

// The names of the record files the folder holds ("MXVARACT.DAT", ..., "MXVARHST.DAT").
std::vector<std::string> RecordFilesIn(const std::string& folder);
// Whether the folder holds none, some or all of the record files.
RecordFilesPresent FindRecordFiles(const std::string& folder);
// The columns of a record file's read-only view on a database server: its fields but the
// reserved bytes (which the layout leaves out), named as in the layout.
std::vector<ViewColumn> ViewColumnsOf(const RecordLayout& layout);
// On a database server, makes the views of the record files that lack one: books made before
// the views were, a history the program made. Failures raise IoFailure.
void CreateMissingRecordViews();
// Creates the four record files, empty, in the folder, in opening order, adding each one's path to
// made; false when one exists already or the folder cannot take them (those made before stay).
// Raises IoFailure when one
// cannot be made.
bool CreateRecordFiles(const std::string& folder, std::vector<std::string>& made);

}  // namespace mxv
