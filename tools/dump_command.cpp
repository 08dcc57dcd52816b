/*
 * Walks one record file in key order and prints it as CSV. Each successful call leaves a record in
 * the ToolRecordFile, where it is turned into a line and added to the held output. Standard output
 * gets nothing until the walk is over, so an exception on the way prints no rows.
 */
#include <iostream>

#include "commands.h"
#include "csv.h"
#include "held_output.h"
#include "record_csv.h"
#include "records/record_manager.h"
#include "standard_output.h"
#include "tool_record_file.h"

namespace mxv {

const char* const kDumpHelp =
    "usage: mxvfile dump FILE\n"
    "Prints the records of the record file FILE in key order as CSV (UTF-8, CR LF line ends):\n"
    "a header of the field names, then one row per record. Amounts are plain decimal numbers,\n"
    "text has its trailing blanks removed. Dumping an empty file gives the header that\n"
    "'mxvfile load' expects. A damaged record (its bytes no longer match the key it is filed\n"
    "under) is named on standard error and nothing is printed.\n";

int RunDump(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << kDumpHelp;
    return kUsageError;
  }
  ToolRecordFile file;
  if (!OpenToolRecordFile(args[0], file)) return 1;
  // Printed only once every record has been read, so that a damaged one leaves nothing printed.
  HeldOutput out("the dump");
  out.Append(CsvHeaderLine(*file.layout));
  // Get next goes on from where the call before it stopped, so get first must come first; on an
  // empty file the loop ends at once and the header stands alone.
  for (int status = CallToolRecordFile(file, kOpGetFirst); status == 0;
       status = CallToolRecordFile(file, kOpGetNext))
    out.Append(CsvRecordLine(file.record, *file.layout));
  out.WriteTo(std::cout);
  return FinishPrinting(args[0], "dump");
}

}  // namespace mxv
