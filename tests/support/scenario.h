#pragma once
// Whole-program scenario runs: a fresh data folder, the headless program run in it as a fresh
// process with a key script and a fixed date, and what came out (screens, print, files).
#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mxv::test {

// A temporary data folder made by `mxvfile init` (the three empty record files and the seven
// screen files), or left empty; removed with everything in it when the object goes.
class DataFolder {
 public:
  enum class Start { kInitialised, kEmpty };
  explicit DataFolder(Start start = Start::kInitialised);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& path() const { return data_; }
  // The full path of a file in the folder.
  std::string File(const std::string& name) const;
  void Write(const std::string& name, const std::string& contents) const;
  // The file's bytes; nullopt when it does not exist.
  std::optional<std::string> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void Remove(const std::string& name) const;
  // The names in the folder, sorted.
  std::vector<std::string> Names() const;

  // A scratch folder beside the data folder (for key scripts and screen dumps).
  const std::string& scratch() const { return root_; }

 private:
  std::string root_;
  std::string data_;
};

struct RunOptions {
  std::string keys;                 // ParseKeyScript syntax
  std::string date = "12-22-2026";  // the fixed clock, MM-DD-YYYY
  // Extra environment, NAME and value (MXV_PRINTER is unset unless given here).
  std::vector<std::pair<std::string, std::string>> env;
  // A file-size limit for the program, with SIGXFSZ as a shell leaves it (not ignored).
  std::optional<long> file_size_limit;
  // Seconds after which the program is ended by SIGALRM, for runs that might never end.
  std::optional<unsigned> time_limit;
};

struct RunResult {
  int exit_status = -1;              // the program's status, or 128 + signal when killed
  std::vector<std::string> screens;  // each wait for a key, then the screen at the end (none
                                     // when a signal killed the run)
  std::string printed;               // PRINTER.TXT of the data folder ("" when none)
  std::string error_output;          // what the program wrote to stderr
  // The screen as it was when the program ended.
  const std::string& FinalScreen() const { return screens.back(); }
};

// Runs build/mxvar_headless in the folder with the options.
RunResult RunProgram(const DataFolder& folder, const RunOptions& options);
// Shorthand: the key script and the default date.
RunResult RunProgram(const DataFolder& folder, const std::string& keys);
// Starts build/mxvar_headless in the folder with the key script (the clock's default date, no
// screens kept) without waiting for it; the caller waits for the process.
pid_t StartProgram(const DataFolder& folder, const std::string& keys);

// Row 1-25 of a screen text (UTF-8, 80 characters).
std::string ScreenRow(const std::string& screen_text, int row);
// True when some screen holds the text somewhere.
bool AnyScreenContains(const RunResult& result, const std::string& text);

// `mxvfile dump FILE` of a record file in the folder: CSV with a header line.
std::string DumpRecordFile(const DataFolder& folder, const std::string& name);

// Runs build/mxvfile with args in the folder; its exit status. Standard output goes to *output
// when given.
int RunMxvfile(const DataFolder& folder, const std::vector<std::string>& args,
               std::string* output = nullptr);

// Runs a command (argv[0] a path) in a folder as a fresh process; its exit status, or
// 128 + signal. Standard output goes to *output when given, standard error to *errors.
int RunCommand(const std::vector<std::string>& argv, const std::string& folder,
               std::string* output = nullptr, std::string* errors = nullptr);

// Changes the current directory for an in-process test and changes it back at the end.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& path);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::string previous_;
};

}  // namespace mxv::test
