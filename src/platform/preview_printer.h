#pragma once
// A print destination that holds each job back until it has been looked at.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/printer.h"

namespace mxv {

// A finished job as it waits in the preview: its name and its lines, pages of 66.
struct HeldJob {
  std::string name;
  std::vector<std::string> lines;
};

// Shows a held job and answers true to send it on, false to discard it; installed by the layer
// that can show a screen. With none installed every job is sent.
using JobViewer = bool (*)(const HeldJob& job);
extern JobViewer job_viewer;

// Keeps a job's lines and statement marks in memory; at EndJob shows them with job_viewer and
// then sends the whole job to destination or drops it (LastJobSent says which).
class PreviewPrinter : public Printer {
 public:
  explicit PreviewPrinter(std::unique_ptr<Printer> destination);

  void BeginJob() override;
  void PrintLine(std::string_view line) override;
  void EndJob() override;
  void NameJob(std::string_view name) override;
  void MarkStatement(const StatementMark& mark) override;
  bool LastJobSent() const override { return sent_; }

 private:
  std::unique_ptr<Printer> destination_;
  HeldJob job_;
  std::vector<std::pair<std::size_t, StatementMark>> marks_;  // before which line each stands
  bool sent_ = true;
};

}  // namespace mxv
