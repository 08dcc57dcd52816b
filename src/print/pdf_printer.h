#pragma once
// A print destination that makes each job a PDF file in a folder.
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "print/pdf_document.h"
#include "print/statement_folder.h"

namespace mxv {

// Writes each job to folder (created when missing) as JobFileStem(job name, now).pdf, numbered
// when that name or its statements folder is taken. A job is written under a ".part" name,
// put on the disk and renamed when it ends, so a half-made file never has the final name. A
// job with statement marks also gets the folder of the same stem with one PDF per statement
// (StatementFolder). Failures raise IoFailure (61 for a full disk, else 25) and remove what
// the job had written.
class PdfPrinter : public Printer {
 public:
  PdfPrinter(std::string folder, const Paper& paper);
  ~PdfPrinter() override;

  void NameJob(std::string_view name) override;
  void BeginJob() override;
  void PrintLine(std::string_view line) override;
  void MarkStatement(const StatementMark& mark) override;
  void EndJob() override;

 private:
  template <class Step>
  void Guarded(Step step);
  void Commit();

  std::string folder_;
  Paper paper_;
  std::string job_name_ = "report";
  std::string stem_;  // folder/stem of the job in progress
  std::unique_ptr<PdfDocument> job_;
  std::unique_ptr<StatementFolder> statements_;
};

// Makes "pdf:FOLDER" a destination MXV_PRINTER can name; MXV_PAPER "a4" centres the pages on A4
// paper, "letter" (the default) prints them on US Letter.
void AddPdfDestination();

}  // namespace mxv
