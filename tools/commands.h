#pragma once
// The commands of mxvfile, each given the words after its name; each returns the exit status.
#include <string>
#include <vector>

namespace mxv {

// The exit status of a wrong command line (as sysexits' EX_USAGE).
inline constexpr int kUsageError = 64;

struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
  const char* help;  // the usage and what the command does
};

int RunInit(const std::vector<std::string>& args);
int RunDump(const std::vector<std::string>& args);
int RunLoad(const std::vector<std::string>& args);
int RunBackup(const std::vector<std::string>& args);
int RunRestore(const std::vector<std::string>& args);
int RunHistory(const std::vector<std::string>& args);
int RunCheck(const std::vector<std::string>& args);
int RunCopyToServer(const std::vector<std::string>& args);
extern const char* const kInitHelp;
extern const char* const kDumpHelp;
extern const char* const kLoadHelp;
extern const char* const kBackupHelp;
extern const char* const kRestoreHelp;
extern const char* const kHistoryHelp;
extern const char* const kCheckHelp;
extern const char* const kCopyHelp;

}  // namespace mxv
