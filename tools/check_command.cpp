/*
 * Examines a data folder and prints a line for what it finds, with an exit status of 1 when there
 * is any fault. With the folder locked, RunCheck takes the record files one by one and then the
 * two settings files, all adding to one Findings. A fault in one record file does not stop the
 * checks of the others, so a single run reports as much as it can.
 */
#include <iostream>
#include <set>

#include "commands.h"
#include "data_folder.h"
#include "record_csv.h"
#include "records/record_layout.h"
#include "records/record_manager.h"
#include "store/postgres_engine.h"
#include "store/record_database.h"
#include "store/record_engine.h"
#include "shell/settings_files.h"
#include "tool_record_file.h"

namespace mxv {

const char* const kCheckHelp =
    "usage: mxvfile check [DIR]\n"
    "Checks the data folder DIR (the current directory when not given): that each record file\n"
    "opens, that the store passes SQLite's integrity check, that every record has its file's\n"
    "length and fields its file allows (as 'mxvfile load' checks them), that no account number\n"
    "repeats in MXVARACT.DAT, and that the two settings files read (the database's with\n"
    "MXV_DATABASE set; none yet is no fault).\n"
    "Prints what it found and exits with 1 when there is any fault. Refused while the program\n"
    "runs on the folder.\n";

namespace {

// Collects the results of the whole run. The count rises only for a fault whose place and text
// have not been printed before, so faults equals the number of FAULT lines.
struct Findings {
  int faults = 0;
  std::set<std::string> said;  // a store's fault is found through each of its files: said once

  void Fault(const std::string& where, const std::string& what) {
    if (!said.insert(where + ": " + what).second) return;
    ++faults;
    std::cout << "FAULT " << where << ": " << what << "\n";
  }
  void Ok(const std::string& where, const std::string& what) {
    std::cout << "ok    " << where << ": " << what << "\n";
  }
};

// The first value of the record that its file does not allow; "" when every one is allowed.
std::string BadField(const std::string& record, const RecordLayout& layout) {
  // Each field's text is stored again into a blank record of the same length, so the rules that
  // govern storing decide what is allowed. The record under test is left alone.
  std::string scratch(record.size(), ' ');
  for (const FieldLayout& field : layout.fields)
    if (std::optional<std::string> reason = StoreFieldText(FieldText(record, field), field, scratch))
      return std::string(field.name) + " " + *reason;
  return "";
}

void CheckRecordFile(const std::string& dir, const RecordLayout& layout, Findings& found) {
  const std::string name = layout.file_name;
  ToolRecordFile file;
  // A folder of the earlier version has no history yet: the program makes it.
  if (&layout == &HistoryLayout() && !RecordFileExists(PathInFolder(dir, name))) {
    std::cout << "note  " << name << ": none yet (the program makes it)\n";
    return;
  }
  if (!OpenToolRecordFile(PathInFolder(dir, name), file)) {
    found.Fault(name, "does not open");
    return;
  }
  // Compares addresses, not contents, so the layout passed in must be the very object that opening
  // the file selects; an equal copy would be reported as a fault.
  if (file.layout != &layout) {
    found.Fault(name, "holds records of another file's length");
    return;
  }
  const std::vector<std::string> faults = FaultsOfFile(file.position_block);
  for (const std::string& fault : faults) found.Fault(name, fault);
  // The records are not walked when the store itself has faults.
  if (!faults.empty()) return;
  // Findings is shared by all the files, so this file's own result is the difference from here on.
  const int faults_before = found.faults;
  long records = 0, bad = 0;
  std::string previous_key;
  for (int status = CallToolRecordFile(file, kOpGetFirst); status == 0;
       status = CallToolRecordFile(file, kOpGetNext), ++records) {
    const std::string key = file.record.substr(0, layout.fields.front().width);
    // Compares with the record just before, which finds repeats because equal keys come next to
    // each other in the order read. Three records with one number produce the same text twice, and
    // Findings counts it once.
    if (!layout.duplicates && records > 0 && key == previous_key)
      found.Fault(name, "account number \"" + FieldText(file.record, layout.fields.front()) +
                            "\" is on more than one record");
    previous_key = key;
    const std::string reason = BadField(file.record, layout);
    // bad counts all records with a bad value, but the first ten are printed. With 25 of them
    // there are ten lines and then "15 more records", eleven faults in all. records is raised
    // after the loop body, hence the + 1.
    if (!reason.empty() && ++bad <= 10)
      found.Fault(name, "record " + std::to_string(records + 1) + ": " + reason);
  }
  if (bad > 10) found.Fault(name, std::to_string(bad - 10) + " more records with bad values");
  // "ok" under a file's faults would read as if they did not count.
  if (found.faults == faults_before)
    found.Ok(name, std::to_string(records) + " records");
  else
    std::cout << "note  " << name << ": " << records << " records read\n";
}

// Checks a settings file where the program keeps it: the folder's file, or the database's copy
// when the books are on a server. One the program has not made yet is no fault: its next start
// makes it.
void CheckSettingsFile(const std::string& dir, const std::string& name,
                       bool (*reads)(const std::optional<std::string>&), Findings& found) {
  // Stays empty when the file has not been made yet, which is a note. A file that is there but
  // cannot be read makes the read return false, which is a fault.
  std::optional<std::string> contents;
  if (RecordDatabaseInUse()) {
    contents = postgres_engine::ReadSetting(name);
  } else if (!ReadSettingsFileOfFolder(dir, name, contents)) {
    found.Fault(name, "missing or unreadable");
    return;
  }
  if (!contents) {
    std::cout << "note  " << name << ": none yet (the program makes it at its next start)\n";
    return;
  }
  // The bytes are taken as unsigned, so those from 0x80 up, such as accented letters, pass. As
  // signed values they would be below 0x20 and be taken for control characters.
  for (unsigned char c : *contents)
    if ((c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F) {
      found.Fault(name, "holds binary contents, not one line of text");
      return;
    }
  if (!reads(contents)) {
    found.Fault(name, "too few fields, or a field that is not of its kind");
    return;
  }
  found.Ok(name, "reads");
}

}  // namespace

int RunCheck(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::cerr << kCheckHelp;
    return kUsageError;
  }
  const std::string dir = args.empty() ? "." : args[0];
  FolderLock lock;
  if (!LockDataFolder(dir, lock)) return 1;
  Findings found;
  for (const RecordLayout* layout : StoredRecordLayouts()) {
    // The try is inside the loop, so an exception is put down to the file that raised it and the
    // next file is still checked.
    try {
      CheckRecordFile(dir, *layout, found);
    } catch (const std::exception& failure) {
      found.Fault(layout->file_name, failure.what());
    }
  }
  // These lambdas must not capture anything: CheckSettingsFile takes a plain function pointer, and
  // a lambda with captures does not convert to one.
  const auto status_reads = [](const std::optional<std::string>& contents) {
    return ParseStatusText(contents).has_value();
  };
  const auto company_reads = [](const std::optional<std::string>& contents) {
    return ParseCompanyText(contents).has_value();
  };
  // Both files share this try, so an exception from the first skips the second, and the fault
  // names neither.
  try {
    CheckSettingsFile(dir, kStatusFileName, status_reads, found);
    CheckSettingsFile(dir, kCompanyFileName, company_reads, found);
  } catch (const std::exception& failure) {
    found.Fault("settings files", failure.what());
  }
  if (found.faults == 0)
    std::cout << dir << ": no faults found\n";
  else
    std::cout << dir << ": " << found.faults << " fault(s) found\n";
  return found.faults == 0 ? 0 : 1;
}

}  // namespace mxv
