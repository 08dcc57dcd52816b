/*
 * Counts the lines of a print run by putting a forwarding printer in the platform's printer slot,
 * then words the count as a menu note. The constructor installs the counter and the destructor
 * puts the former printer back, so a PrintedCount must live through the whole run, and nested ones
 * must end in reverse order.
 */
#include "reports/printed_note.h"

#include <cstdlib>
#include <string_view>

#include "platform/platform.h"
#include "platform/printer.h"
#include "reports/report_frame.h"
#include "ui/grouped_number.h"
#include "ui/menu_note.h"

namespace mxv {

namespace {

constexpr long long kLabelLines = 6;
constexpr std::size_t kNoteWidth = 79;

}  // namespace

class PrintedCount::Counter : public Printer {
 public:
  explicit Counter(Printer* printer) : printer_(printer) {}
  void BeginJob() override { printer_->BeginJob(); }
  void PrintLine(std::string_view line) override {
    printer_->PrintLine(line);
    ++lines;
  }
  void EndJob() override { printer_->EndJob(); }
  void NameJob(std::string_view name) override { printer_->NameJob(name); }
  void MarkStatement(const StatementMark& mark) override { printer_->MarkStatement(mark); }
  bool LastJobSent() const override { return printer_->LastJobSent(); }

  // Not owned; it is kept for forwarding and for the destructor to put back.
  Printer* printer_;
  long long lines = 0;
};

PrintedCount::PrintedCount() : counter_(std::make_unique<Counter>(platform().printer)) {
  platform().printer = counter_.get();
}

// The slot is reset before counter_ is destroyed, so it is not left pointing at a dead Counter.
PrintedCount::~PrintedCount() { platform().printer = counter_->printer_; }

void PrintedCount::NoteReport() const {
  // Rounds up, so a partly filled page counts: 67 lines make 2 pages.
  const long long pages = (counter_->lines + kPageLength - 1) / kPageLength;
  LeaveMenuNote(pages == 0 ? "NOTHING TO PRINT"
                           : PrintedNote("REPORT PRINTED", "(" + CountOf(pages, "PAGE") + ")",
                                         PrinterFileName()));
}

void PrintedCount::NoteLabels() const {
  // Rounds down to whole labels: 13 lines make 2.
  const long long labels = counter_->lines / kLabelLines;
  LeaveMenuNote(labels == 0 ? "NOTHING TO PRINT"
                            : PrintedNote(CountOf(labels, "LABEL") + " PRINTED", "", PrinterFileName()));
}

std::string PrintedNote(const std::string& what, const std::string& amount, const std::string& file) {
  std::string note = what;
  if (!file.empty()) {
    const std::string to = " TO ";
    // "REPORT PRINTED" (14), " TO " (4) and " (12 PAGES)" (11) leave 50 of the 79 columns. A
    // longer path shows "..." and its last 47 characters.
    const std::size_t room = kNoteWidth - note.size() - to.size() - (amount.empty() ? 0 : amount.size() + 1);
    // A long path keeps its end, where the file's own name is.
    note += to + (file.size() <= room ? file : "..." + file.substr(file.size() - (room - 3)));
  }
  if (!amount.empty()) note += " " + amount;
  return note;
}

std::string PrinterFileName() {
  const char* setting = std::getenv("MXV_PRINTER");
  std::string_view text = setting ? setting : "";
  constexpr std::string_view kPreview = "preview+";
  // Removed before the test for empty text, so "preview+" alone names PRINTER.TXT, as an unset
  // variable does.
  if (text.substr(0, kPreview.size()) == kPreview) text.remove_prefix(kPreview.size());
  if (text.empty()) return "PRINTER.TXT";
  constexpr std::string_view kFile = "file:";
  if (text.substr(0, kFile.size()) == kFile) return std::string(text.substr(kFile.size()));
  return "";
}

}  // namespace mxv
