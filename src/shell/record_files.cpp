#include "shell/record_files.h"

#include <string>

#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/error_handler.h"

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
};

}  // namespace

void OpenRecordFiles() {
  for (RecordFile& file : record_files) {
    if (file.open() != 0) {
      ShowFatalMessage(std::string(file.name) + " FILE NOT FOUND!");
      throw ProgramEnd{kExitFatal};
    }
    file.is_open = true;
  }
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
