/*
 * Prints the history file of a data folder as CSV, whole or for one account. It takes the folder's
 * lock first, then settles whether there is a history file at all, and only then opens it and
 * walks it by key. Rows go straight to standard output as they are read, so a failure midway can
 * leave earlier rows printed.
 */
#include <iostream>

#include "commands.h"
#include "data_folder.h"
#include "record_csv.h"
#include "records/program_file.h"
#include "records/record_file_set.h"
#include "records/record_layout.h"
#include "records/record_manager.h"
#include "standard_output.h"
#include "store/record_engine.h"
#include "tool_record_file.h"

namespace mxv {

const char* const kHistoryHelp =
    "usage: mxvfile history DIR [ACCOUNT]\n"
    "Prints as CSV (the columns of 'mxvfile dump MXVARHST.DAT') the charges and payments that\n"
    "the period closes of the data folder DIR moved into its history, each with the date of its\n"
    "close (close_date): those of the account ACCOUNT, or of every account in account order,\n"
    "each account's oldest first; the header alone for a folder of an older version, which\n"
    "has no history yet. Refused while the program runs on the folder.\n";

int RunHistory(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) {
    std::cerr << kHistoryHelp;
    return kUsageError;
  }
  // Lives until the function returns, so the folder stays locked for the whole walk.
  FolderLock lock;
  if (!LockDataFolder(args[0], lock)) return 1;
  // A folder of the earlier version gets its history at the program's next start; until then
  // no close has put anything into it.
  if (FindRecordFiles(args[0]) == RecordFilesPresent::kAll &&
      !RecordFileExists(PathInFolder(args[0], HistoryLayout().file_name))) {
    // The note goes to standard error, so standard output is still valid CSV with no rows.
    std::cerr << "mxvfile: " << args[0] << ": no period has been closed into the history yet\n";
    std::cout << CsvHeaderLine(HistoryLayout());
    return FinishPrinting(args[0], "history");
  }
  ToolRecordFile file;
  if (!OpenToolRecordFile(PathInFolder(args[0], HistoryLayout().file_name), file)) return 1;
  // Layouts are compared by address: the opened file must have the very object that
  // HistoryLayout() returns.
  if (file.layout != &HistoryLayout()) {
    std::cerr << "mxvfile: " << file.path << ": not the history file\n";
    return 1;
  }
  std::cout << CsvHeaderLine(*file.layout);
  int status = 0;
  // Stays empty when no account is given, which the loop below takes as no limit.
  std::string wanted;
  if (args.size() > 1) {
    // Account numbers are kept in capitals, as every prompt takes them.
    std::string account;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    for (char c : args[1]) account += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    SetKeyBuffer(wanted, account);
    file.key = wanted;
    status = CallToolRecordFile(file, kOpGetEqual);
  } else {
    status = CallToolRecordFile(file, kOpGetFirst);
  }
  for (; status == 0; status = CallToolRecordFile(file, kOpGetNext)) {
    // Key order keeps an account's records together at the front of the key, so the first record
    // with another prefix ends the walk.
    if (!wanted.empty() && file.record.compare(0, wanted.size(), wanted) != 0) break;
    std::cout << CsvRecordLine(file.record, *file.layout);
  }
  return FinishPrinting(args[0], "history");
}

}  // namespace mxv
