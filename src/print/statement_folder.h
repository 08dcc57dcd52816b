#pragma once
// The statements of one job as separate files, for mailing: one PDF per customer and an index.
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "print/pdf_document.h"

namespace mxv {

// A folder holding one PDF per statement, named by account number (AccountFileStem, numbered
// when two numbers give the same name), and index.csv with the account number, name, balance
// due and file name of each; a statement cut short is in neither. Failures raise IoFailure; a
// folder not finished is removed.
class StatementFolder {
 public:
  // Creates the folder, which must not exist yet, and its index.
  StatementFolder(std::string folder, const Paper& paper);
  ~StatementFolder();
  StatementFolder(const StatementFolder&) = delete;
  StatementFolder& operator=(const StatementFolder&) = delete;

  // Ends the statement before (if any) and starts the one of mark; a cut mark instead removes
  // the statement before and starts none.
  void Start(const StatementMark& mark);
  // Adds a line to the current statement; lines before the first Start are not kept.
  void PrintLine(std::string_view line);
  // Ends the last statement and the index.
  void Finish();

 private:
  // Ends the current statement, if any: kept, its row goes into the index; else its file goes.
  void EndCurrent(bool keep);

  std::string folder_;
  Paper paper_;
  int index_fd_ = -1;
  std::unique_ptr<PdfDocument> current_;
  std::string current_file_;
  std::string current_row_;  // its index row, written once it is whole
  bool finished_ = false;
};

// One CSV field: quoted (with quotes doubled) when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

}  // namespace mxv
