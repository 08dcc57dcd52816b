/*
 * Holds the usage and help texts and sorts the command-line words into an action and a folder.
 * ParseCommandLine walks the words once and prints nothing; main prints the text that fits the
 * action or changes into the folder. A word that cannot be placed ends the walk at once, so it
 * overrides a help or version request seen earlier.
 */
#include "app/command_line.h"

#include <string_view>

namespace mxv {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to this file.
const char* const kProgramUsage = "usage: mxvar [--help] [--version] [DIR]\n";

// Adjacent literals join into one string. Its first line repeats kProgramUsage, so a changed
// option belongs in both.
const char* const kProgramHelp =
    "usage: mxvar [--help] [--version] [DIR]\n"
    "MXV Accounts Receivable: customer accounts, charges and payments, interest,\n"
    "statements, reports and the period close, on an 80 x 25 colour terminal.\n"
    "\n"
    "DIR is the data folder (the current directory when not given): the program works\n"
    "there and nowhere else. A folder without record files is offered new ones.\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "\n"
    "Environment:\n"
    "  MXV_PRINTER     where every report goes (unset: file:PRINTER.TXT in DIR):\n"
    "                    file:PATH     appended to the file PATH\n"
    "                    pipe:COMMAND  handed to COMMAND on its standard input, run\n"
    "                                  without a shell, e.g. pipe:lp -d office\n"
    "                    pdf:FOLDER    one PDF file per report in FOLDER, and one per\n"
    "                                  customer for the statements\n"
    "                    preview+...   any of these, each report shown on the screen\n"
    "                                  first: P prints it, Esc discards it\n"
    "  MXV_PRINT_CODE  the code of printed characters: cp437 (unset), as a PC printer\n"
    "                  takes them, or utf-8, as a modern print queue takes them\n"
    "  MXV_PAPER       the paper of PDF files: letter (unset) or a4\n"
    "  MXV_KEEP_BACKUPS  how many backups the period close keeps in DIR/backups\n"
    "                  (unset: 24; 0 keeps all)\n"
    "  MXV_SOUND       off: no tones or beeps (on or unset: tones)\n"
    "  MXV_DATABASE    a PostgreSQL connection string (host=... dbname=... or a\n"
    "                  postgresql:// URI) whose database holds the record files and\n"
    "                  settings, shared by every program pointed at it; the password\n"
    "                  comes from PGPASSWORD or ~/.pgpass (unset: the data folder's own)\n"
    "\n"
    "See mxvar(1) and mxvfile(1).\n";

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool folder_given = false;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (!options_ended && word == "--") {
      // Only the first "--" is dropped; a second one is taken as a folder name.
      options_ended = true;
    } else if (!options_ended && (word == "--help" || word == "-h")) {
      line.action = CommandLine::Action::kHelp;
    } else if (!options_ended && word == "--version") {
      // Help wins over version in either order: "--help --version" and "--version --help" both
      // give kHelp.
      if (line.action != CommandLine::Action::kHelp) line.action = CommandLine::Action::kVersion;
    } else if (!options_ended && word.size() > 1 && word.front() == '-') {
      // The size test above lets a lone "-" and an empty word through as folders.
      return {CommandLine::Action::kWrong, ".", "unknown option " + std::string(word)};
    } else if (folder_given) {
      return {CommandLine::Action::kWrong, ".", "more than one folder"};
    } else {
      line.folder = word;
      folder_given = true;
    }
  }
  return line;
}

}  // namespace mxv
