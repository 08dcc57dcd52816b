// mxvfile: creates the program's files, dumps and loads record files as CSV, backs up,
// restores and checks a data folder and prints its history.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "store/record_database.h"

namespace {

const mxv::Command kCommands[] = {
    {"init", mxv::RunInit, mxv::kInitHelp},
    {"dump", mxv::RunDump, mxv::kDumpHelp},
    {"load", mxv::RunLoad, mxv::kLoadHelp},
    {"backup", mxv::RunBackup, mxv::kBackupHelp},
    {"restore", mxv::RunRestore, mxv::kRestoreHelp},
    {"history", mxv::RunHistory, mxv::kHistoryHelp},
    {"check", mxv::RunCheck, mxv::kCheckHelp},
    {"copy-to-server", mxv::RunCopyToServer, mxv::kCopyHelp},
};

void ShowUsage(std::ostream& out) {
  out << "usage: mxvfile COMMAND [ARGUMENTS]\n"
         "       mxvfile --help | --version\n"
         "The record-file utility of MXV Accounts Receivable.\n\n";
  for (const mxv::Command& command : kCommands) out << command.help << "\n";
}

bool IsHelp(const std::string& word) { return word == "--help" || word == "-h"; }

// The words after the command without a "--" that ends the options, so that a folder or file
// may start with "-"; the first other word that starts with "-" goes to unknown, since taken as
// a name it would make a folder such as "--force".
std::vector<std::string> Operands(const std::vector<std::string>& args, std::string& unknown) {
  std::vector<std::string> operands;
  bool options_ended = false;
  for (const std::string& word : args) {
    if (!options_ended && word == "--")
      options_ended = true;
    else if (!options_ended && word.size() > 1 && word.front() == '-')
      unknown = unknown.empty() ? word : unknown;
    else
      operands.push_back(word);
  }
  return operands;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 1 && words.front() == "--version") {
    std::cout << "mxvfile " MXV_VERSION "\n";
    return 0;
  }
  if (words.empty() || IsHelp(words.front())) {
    ShowUsage(words.empty() ? std::cerr : std::cout);
    return words.empty() ? mxv::kUsageError : 0;
  }
  for (const mxv::Command& command : kCommands) {
    if (words.front() != command.name) continue;
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (!args.empty() && IsHelp(args.front())) {
      std::cout << command.help;
      return 0;
    }
    std::string unknown;
    args = Operands(args, unknown);
    if (!unknown.empty()) {
      std::cerr << "mxvfile: " << command.name << ": unknown option " << unknown << "\n"
                << command.help;
      return mxv::kUsageError;
    }
    try {
      mxv::UseRecordDatabaseOfEnvironment();
      return command.run(args);
    } catch (const std::exception& failure) {
      std::cerr << "mxvfile: " << failure.what() << "\n";
    }
    return 1;
  }
  std::cerr << "mxvfile: unknown command \"" << words.front() << "\"\n";
  ShowUsage(std::cerr);
  return mxv::kUsageError;
}
