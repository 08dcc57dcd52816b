/*
 * Splits a job's lines into one PDF per statement and lists them in index.csv. Start ends the
 * statement before and opens the next, PrintLine writes to the open one, and Finish closes the
 * last PDF and the index. A row is built from the mark at Start but written only after its PDF is
 * finished, so the index names no half-made file.
 */
#include "print/statement_folder.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/printer_failure.h"
#include "platform/write_all.h"
#include "print/pdf_file_names.h"

namespace mxv {

namespace {

std::string TrimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Amount(double value) {
  char text[64];
  // Without this, -0.004 would print as "-0.00".
  std::snprintf(text, sizeof text, "%.2f", std::fabs(value) < 0.005 ? 0.0 : value);
  return text;
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    // A "B" comes out as "A ""B""" with the outer quotes.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

StatementFolder::StatementFolder(std::string folder, const Paper& paper)
    : folder_(std::move(folder)), paper_(paper) {
  if (mkdir(folder_.c_str(), 0777) != 0)
    RaisePrinterFailure(errno, "cannot create the statements folder " + folder_);
  const std::string index = folder_ + "/index.csv";
  index_fd_ = open(index.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (index_fd_ < 0) RaisePrinterFailure(errno, "cannot create " + index);
  if (int err = WriteAll(index_fd_, "account_no,name,balance_due,file\r\n"))
    RaisePrinterFailure(err, "cannot write " + index);
}

StatementFolder::~StatementFolder() {
  // The open PDF is closed before the folder around it is removed.
  current_.reset();
  if (index_fd_ >= 0) close(index_fd_);
  if (!finished_) {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

void StatementFolder::Start(const StatementMark& mark) {
  EndCurrent(!mark.cut);
  if (mark.cut) return;
  const std::string stem = AccountFileStem(mark.account_no);
  std::string file;
  for (int attempt = 1;; ++attempt) {
    file = NumberedStem(stem, attempt) + ".pdf";
    // Accounts "A/1" and "A.1" both give "A_1": the second is written as A_1-2.pdf.
    if (access((folder_ + "/" + file).c_str(), F_OK) != 0) break;
  }
  current_ = std::make_unique<PdfDocument>(folder_ + "/" + file, paper_,
                                           "Statement " + TrimmedRight(Cp437ToUtf8(mark.account_no)));
  current_file_ = file;
  current_row_ = CsvField(TrimmedRight(Cp437ToUtf8(mark.account_no))) + "," +
                 CsvField(TrimmedRight(Cp437ToUtf8(mark.name))) + "," + Amount(mark.balance_due) +
                 "," + CsvField(file) + "\r\n";
}

void StatementFolder::EndCurrent(bool keep) {
  if (!current_) return;
  // Finished even when it is to be dropped: an unfinished document removes its own file, and the
  // unlink below would then fail.
  current_->Finish();
  current_.reset();
  const std::string path = folder_ + "/" + current_file_;
  if (!keep) {
    if (unlink(path.c_str()) != 0) RaisePrinterFailure(errno, "cannot remove " + path);
  } else if (int err = WriteAll(index_fd_, current_row_)) {
    RaisePrinterFailure(err, "cannot write " + folder_ + "/index.csv");
  }
}

void StatementFolder::PrintLine(std::string_view line) {
  if (current_) current_->PrintLine(line);
}

void StatementFolder::Finish() {
  EndCurrent(true);
  const int closed = close(index_fd_);
  // Cleared before the check, so that the destructor does not close the descriptor a second time
  // when this raises.
  index_fd_ = -1;
  if (closed != 0) RaisePrinterFailure(errno, "cannot write " + folder_ + "/index.csv");
  finished_ = true;
}

}  // namespace mxv
