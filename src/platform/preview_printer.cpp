/*
 * Records a job in memory and replays it to the wrapped destination once the viewer agrees.
 * Nothing reaches that destination before EndJob, so its failures surface there too.
 */
#include "platform/preview_printer.h"

namespace mxv {

JobViewer job_viewer = nullptr;

PreviewPrinter::PreviewPrinter(std::unique_ptr<Printer> destination)
    : destination_(std::move(destination)) {}

void PreviewPrinter::NameJob(std::string_view name) { job_.name = name; }

void PreviewPrinter::BeginJob() {
  job_.lines.clear();
  marks_.clear();
}

void PreviewPrinter::PrintLine(std::string_view line) { job_.lines.emplace_back(line); }

void PreviewPrinter::MarkStatement(const StatementMark& mark) {
  // Stores the index of the line to come: a mark made after two lines gets 2 and is replayed just
  // before lines[2].
  marks_.emplace_back(job_.lines.size(), mark);
}

void PreviewPrinter::EndJob() {
  sent_ = !job_viewer || job_viewer(job_);
  if (sent_) {
    destination_->NameJob(job_.name);
    destination_->BeginJob();
    auto mark = marks_.begin();
    for (std::size_t i = 0; i < job_.lines.size(); ++i) {
      for (; mark != marks_.end() && mark->first == i; ++mark) destination_->MarkStatement(mark->second);
      destination_->PrintLine(job_.lines[i]);
    }
    // A mark after the last line (a statement cut short at the job's end).
    for (; mark != marks_.end(); ++mark) destination_->MarkStatement(mark->second);
    destination_->EndJob();
  }
  // The name survives for a following job that is not named anew.
  job_ = HeldJob{job_.name, {}};
  marks_.clear();
}

}  // namespace mxv
