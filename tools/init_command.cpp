#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

#include "commands.h"
#include "platform/file_descriptor.h"
#include "platform/io_failure.h"
#include "platform/write_all.h"
#include "store/record_engine.h"
#include "records/record_layout.h"
#ifdef MXV_HAVE_SCREEN_IMAGES
#include "screens/screen_files.h"
#endif

namespace mxv {

const char* const kInitHelp =
    "usage: mxvfile init [DIR]\n"
    "Creates, in DIR (the current directory when not given; made when missing), the three\n"
    "empty record files MXVARACT.DAT, MXVARTRN.DAT and MXVARPRD.DAT and the seven screen\n"
    "files. Nothing is created when any of these files exists already.\n";

namespace {

struct FileToMake {
  std::string name;
  const RecordLayout* layout;  // nullptr for a screen file
  const std::string* bytes;    // a screen file's contents
};

std::vector<FileToMake> FilesToMake() {
  std::vector<FileToMake> files;
  for (const RecordLayout* layout : RecordLayouts()) files.push_back({layout->file_name, layout, nullptr});
#ifdef MXV_HAVE_SCREEN_IMAGES
  for (const ScreenFile& screen : ScreenFiles()) files.push_back({screen.name, nullptr, &screen.bytes});
#endif
  return files;
}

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

}  // namespace

int RunInit(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::cerr << kInitHelp;
    return 2;
  }
  const std::filesystem::path dir = args.empty() ? "." : args[0];
  std::filesystem::create_directories(dir);
  const std::vector<FileToMake> files = FilesToMake();
  // Every name is checked before anything is made, so a refusal leaves the folder as it was.
  bool any_exists = false;
  for (const FileToMake& file : files) {
    std::error_code error;
    if (std::filesystem::symlink_status(dir / file.name, error).type() !=
        std::filesystem::file_type::not_found) {
      std::cerr << "mxvfile: " << (dir / file.name).string() << " exists already\n";
      any_exists = true;
    }
  }
  if (any_exists) {
    std::cerr << "mxvfile: nothing was created\n";
    return 1;
  }
  for (const FileToMake& file : files) {
    const std::string path = (dir / file.name).string();
    bool made = file.layout != nullptr
                    ? CreateRecordFile(path, {file.layout->record_length, file.layout->duplicates})
                    : WriteNewFile(path, *file.bytes);
    if (!made) {
      std::cerr << "mxvfile: " << path << " appeared while the files were being made\n";
      return 1;
    }
    std::cout << "created " << path << "\n";
  }
  return 0;
}

}  // namespace mxv
