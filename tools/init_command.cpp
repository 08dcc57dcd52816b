#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

#include "commands.h"
#include "platform/file_descriptor.h"
#include "platform/io_failure.h"
#include "platform/write_all.h"
#include "records/record_file_set.h"
#include "store/record_database.h"
#include "store/record_engine.h"
#include "store/record_file_format.h"
#include "screens/screen_files.h"

namespace mxv {

const char* const kInitHelp =
    "usage: mxvfile init [DIR]\n"
    "Creates, in DIR (the current directory when not given; made when missing), the record\n"
    "store MXVAR.DB holding the four empty record files MXVARACT.DAT, MXVARTRN.DAT,\n"
    "MXVARPRD.DAT and MXVARHST.DAT (the history of closed periods), and the seven screen\n"
    "files. Nothing is created when the store, a record file\n"
    "of the older layout or a screen file exists already. With MXV_DATABASE set, the record\n"
    "files are made as tables of that database (nothing is created when it holds any of them)\n"
    "and DIR gets only the screen files.\n";

namespace {

// Writes bytes to a new file at path; false when something exists there already. A file that
// could not be written whole is removed again, so that a second init can make it.
bool WriteNewFile(const std::string& path, const std::string& bytes) {
  FileDescriptor fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!fd.IsOpen()) {
    if (errno == EEXIST) return false;
    RaiseErrno(errno, "creating " + path);
  }
  int err = WriteAll(fd.Get(), bytes);
  if (err == 0 && fsync(fd.Get()) != 0) err = errno;
  if (const int close_err = fd.Close(); err == 0) err = close_err;
  if (err != 0) {
    unlink(path.c_str());
    RaiseErrno(err, "writing " + path);
  }
  return true;
}

int Appeared(const std::string& path) {
  std::cerr << "mxvfile: " << path << " appeared while the files were being made\n";
  return 1;
}

}  // namespace

int RunInit(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::cerr << kInitHelp;
    return kUsageError;
  }
  const std::filesystem::path dir = args.empty() ? "." : args[0];
  std::filesystem::create_directories(dir);
  const std::vector<ScreenFile>& screens = ScreenFiles();
  // Every name is checked before anything is made, so a refusal leaves the folder as it was.
  std::vector<std::string> existing = RecordFilesIn(dir.string());
  // On a database server the record files are its tables; the folder gets the screen files.
  if (RecordDatabaseInUse() && !existing.empty()) {
    for (const std::string& name : existing)
      std::cerr << "mxvfile: the database holds " << name << " already\n";
    std::cerr << "mxvfile: nothing was created; the books are on the server: another machine "
                 "needs no init, only MXV_DATABASE set, to start mxvar\n";
    return 1;
  }
  std::vector<std::string> names;
  if (!RecordDatabaseInUse()) names.push_back(kRecordStoreName);
  for (const ScreenFile& screen : screens) names.push_back(screen.name);
  for (const std::string& name : names) {
    std::error_code error;
    if (std::filesystem::symlink_status(dir / name, error).type() !=
        std::filesystem::file_type::not_found)
      existing.push_back(name);
  }
  for (const std::string& name : existing)
    std::cerr << "mxvfile: " << (dir / name).string() << " exists already\n";
  if (!existing.empty()) {
    std::cerr << "mxvfile: nothing was created\n";
    return 1;
  }
  // What a failure (a full disk) leaves half made goes again, so that a second init can run:
  // the store, checked above to be no one else's, and the screen files written.
  std::vector<std::string> made, written;
  try {
    const bool all_made = CreateRecordFiles(dir.string(), made);
    // The record files are tables of the store or of the server, never files of their own names.
    std::string held;
    for (const std::string& path : made) {
      const std::string name = std::filesystem::path(path).filename().string();
      if (RecordDatabaseInUse()) std::cout << "created " << name << " in the database\n";
      held += (held.empty() ? "" : ", ") + name;
    }
    if (!RecordDatabaseInUse() && !made.empty())
      std::cout << "created " << (dir / kRecordStoreName).string() << " holding " << held << "\n";
    if (!all_made) return Appeared(dir.string());
    for (const ScreenFile& screen : screens) {
      const std::string path = (dir / screen.name).string();
      if (!WriteNewFile(path, screen.bytes)) return Appeared(path);
      written.push_back(path);
      std::cout << "created " << path << "\n";
    }
  } catch (...) {
    for (const std::string& path : written) unlink(path.c_str());
    // On a server the tables made stay: they are the database's, and init there names them.
    if (RecordDatabaseInUse()) throw;
    StopRecordEngine();
    for (const char* suffix : {"", "-journal"}) unlink(((dir / kRecordStoreName).string() + suffix).c_str());
    std::cerr << "mxvfile: nothing was created\n";
    throw;
  }
  return 0;
}

}  // namespace mxv
