#include "shell/record_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/platform.h"
#include "records/account_file.h"
#include "records/history_file.h"
#include "records/period_file.h"
#include "records/record_file_set.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/error_handler.h"
#include "store/postgres_engine.h"
#include "store/record_database.h"
#include "ui/input_field.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

struct RecordFile {
  const char* name;
  int (*open)();
  void (*call)(int op);
  bool is_open;
};

RecordFile record_files[] = {
    {"MXVARACT.DAT", OpenAccountFile, AccountCall, false},
    {"MXVARTRN.DAT", OpenTransactionFile, TransactionCall, false},
    {"MXVARPRD.DAT", OpenPeriodFile, PeriodCall, false},
    {"MXVARHST.DAT", OpenHistoryFile, HistoryCall, false},
};

[[noreturn]] void EndForMissingFile(const RecordFile& file) {
  ShowFatalMessage(std::string(file.name) + " FILE NOT FOUND!");
  throw ProgramEnd{kExitFatal};
}

constexpr int kDoubleLine = 2;
constexpr int kBlockShadow = 3;
constexpr int kFolderWidth = 54;

void PrintAt(int row, int col, const std::string& text) {
  screen().Locate(row, col);
  screen().Print(text);
}

// The current directory as the screen shows it, its start cut off when it is too long.
std::string FolderShown() {
  std::error_code error;
  std::string folder = Utf8ToCp437(std::filesystem::current_path(error).string());
  if (folder.size() > kFolderWidth) folder = "..." + folder.substr(folder.size() - kFolderWidth + 3);
  return folder;
}

// Asks, over a cleared screen, whether the new folder gets its record files; true on "Y".
bool AskCreateRecordFiles() {
  Screen& s = screen();
  s.SetColours(7, 0);
  s.Clear();
  const int attr = TextAttr(15, 5);
  DrawBox(9, 11, 8, 60, attr, attr, kDoubleLine, TextAttr(7, 0), kBlockShadow, 0);
  s.SetColours(15, 5);
  PrintAt(11, 14, "This folder holds none of the record files:");
  PrintAt(12, 14, FolderShown());
  PrintAt(14, 14, "Create new, empty record files here?  Y/N  ");
  return InputField("N", 14, 57, 1, kInputUpper) == "Y";
}

}  // namespace

void OfferToCreateRecordFiles() {
  if (FindRecordFiles(".") != RecordFilesPresent::kNone) return;
  // Books on a server are made once, by mxvfile init, not by whichever program starts first;
  // said before the company lines are asked for, which would have gone to the server unused.
  if (RecordDatabaseInUse()) {
    ShowFatalMessage("MXVARACT.DAT FILE NOT FOUND IN THE DATABASE - RUN MXVFILE INIT ONCE!");
    throw ProgramEnd{kExitFatal};
  }
  if (!AskCreateRecordFiles()) EndForMissingFile(record_files[0]);
  std::vector<std::string> made;
  // One that appeared meanwhile is opened, or refused, as any other.
  CreateRecordFiles(".", made);
}

void OpenRecordFiles() {
  for (RecordFile& file : record_files) {
    const int status = file.open();
    if (status == kStatusTwoLayouts) {
      ShowFatalMessage("MXVAR.DB AND OLDER .DAT RECORD FILES ARE BOTH IN THIS FOLDER!");
      throw ProgramEnd{kExitFatal};
    }
    if (status != 0) EndForMissingFile(file);
    file.is_open = true;
  }
  CreateMissingRecordViews();
  if (RecordDatabaseInUse()) postgres_engine::CreateMissingSettingTables();
}

void CloseRecordFiles() {
  bool any_open = false;
  for (RecordFile& file : record_files) {
    if (!file.is_open) continue;
    // Marked first, so that a close that fails is not tried again on the way out.
    file.is_open = false;
    any_open = true;
    file.call(kOpClose);
  }
  if (any_open) AccountCall(kOpStop);
}

}  // namespace mxv
