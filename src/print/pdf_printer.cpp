/*
 * Turns printed lines into one PDF per job, plus a folder of statement PDFs once a mark arrives.
 * BeginJob picks a free stem, PrintLine and MarkStatement feed the open documents, and EndJob
 * finishes them, syncs them and gives them their final names. A set job_ means a job is in
 * progress; printing or marking without one starts it.
 */
#include "print/pdf_printer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include "platform/printer_destination.h"
#include "platform/printer_failure.h"
#include "print/pdf_file_names.h"

namespace mxv {

namespace {

constexpr const char* kPartSuffix = ".part";

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Renames from to to, never replacing a file that is there.
void RenameNoReplace(const std::string& from, const std::string& to) {
  // A plain rename would silently replace an existing target; with the flag the kernel refuses
  // with EEXIST.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  int err = errno;
  if (err == EINVAL || err == ENOSYS) {  // a file system without the flag
    if (Exists(to)) {
      err = EEXIST;
    } else if (std::rename(from.c_str(), to.c_str()) == 0) {
      return;
    } else {
      err = errno;
    }
  }
  RaisePrinterFailure(err, "cannot name the PDF file " + to);
}

// Puts every file written in folder on the disk (one call for a job's many files), and with
// fsync of the folder the names it was given; what is there before renaming is there after.
void SyncFolder(const std::string& folder, bool names) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) RaisePrinterFailure(errno, "cannot open the PDF folder " + folder);
  const int result = names ? fsync(fd) : syncfs(fd);
  // Saved at once, since close may change errno.
  const int err = errno;
  close(fd);
  // EINVAL and EROFS are what fsync gives where the folder cannot be synced at all; the job does
  // not fail for that.
  if (result != 0 && err != EINVAL && err != EROFS)
    RaisePrinterFailure(err, "cannot write the PDF folder " + folder);
}

std::unique_ptr<Printer> MakePdfPrinter(std::string_view folder) {
  if (folder.empty()) RaisePrinterNotReady("MXV_PRINTER \"pdf:\" names no folder");
  const char* paper = std::getenv("MXV_PAPER");
  if (!paper || !*paper || strcasecmp(paper, "letter") == 0)
    return std::make_unique<PdfPrinter>(std::string(folder), kLetter);
  if (strcasecmp(paper, "a4") == 0) return std::make_unique<PdfPrinter>(std::string(folder), kA4);
  RaisePrinterNotReady(std::string("MXV_PAPER \"") + paper + "\" is not a paper (use letter or a4)");
}

}  // namespace

PdfPrinter::PdfPrinter(std::string folder, const Paper& paper)
    : folder_(std::move(folder)), paper_(paper) {}

PdfPrinter::~PdfPrinter() = default;

void PdfPrinter::NameJob(std::string_view name) { job_name_ = name.empty() ? "report" : name; }

template <class Step>
void PdfPrinter::Guarded(Step step) {
  try {
    step();
  } catch (...) {  // what the job wrote goes (its files remove themselves) and the failure goes on
    statements_.reset();
    // With job_ empty again, the next line or mark starts a new job under a newly chosen stem.
    job_.reset();
    throw;
  }
}

void PdfPrinter::BeginJob() {
  if (job_) return;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) RaisePrinterFailure(error.value(), "cannot create the PDF folder " + folder_);
  const std::string stem = folder_ + "/" + JobFileStem(job_name_, std::time(nullptr));
  for (int attempt = 1;; ++attempt) {
    stem_ = NumberedStem(stem, attempt);
    // The PDF and the statements folder share one number, and marks may come later, so both names
    // must be free now, as must their ".part" forms. If only stem.pdf.part is left from another
    // job, this one becomes stem-2.
    if (!Exists(stem_ + ".pdf") && !Exists(stem_) && !Exists(stem_ + ".pdf" + kPartSuffix) &&
        !Exists(stem_ + kPartSuffix))
      break;
  }
  job_ = std::make_unique<PdfDocument>(stem_ + ".pdf" + kPartSuffix, paper_, job_name_);
}

void PdfPrinter::PrintLine(std::string_view line) {
  if (!job_) BeginJob();
  Guarded([&] {
    job_->PrintLine(line);
    if (statements_) statements_->PrintLine(line);
  });
}

void PdfPrinter::MarkStatement(const StatementMark& mark) {
  if (!job_) BeginJob();
  Guarded([&] {
    // Made at the first mark, so a job without marks leaves no folder; lines printed earlier are
    // in the job's PDF only.
    if (!statements_) statements_ = std::make_unique<StatementFolder>(stem_ + kPartSuffix, paper_);
    statements_->Start(mark);
  });
}

void PdfPrinter::EndJob() {
  if (!job_) return;
  Guarded([&] { Commit(); });
}

void PdfPrinter::Commit() {
  if (statements_) statements_->Finish();
  job_->Finish();
  SyncFolder(folder_, false);
  // Contents are on the disk before a final name appears. The folder is renamed ahead of the PDF,
  // so once the PDF has its final name the statements have theirs.
  if (statements_) RenameNoReplace(stem_ + kPartSuffix, stem_);
  statements_.reset();
  RenameNoReplace(stem_ + ".pdf" + kPartSuffix, stem_ + ".pdf");
  job_.reset();
  SyncFolder(folder_, true);
}

void AddPdfDestination() { AddPrinterScheme("pdf:", "pdf:FOLDER", MakePdfPrinter); }

}  // namespace mxv
