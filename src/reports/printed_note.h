#pragma once
// What a print run came to, told on the next menu's message row: "REPORT PRINTED (12 PAGES)",
// naming the file when the printer is a file.
#include <memory>
#include <string>

namespace mxv {

// Counts the lines printed while it lives, standing between the program and its printer.
class PrintedCount {
 public:
  PrintedCount();
  ~PrintedCount();
  PrintedCount(const PrintedCount&) = delete;
  PrintedCount& operator=(const PrintedCount&) = delete;

  // Leaves the note of a report (in 66-line pages) or of labels (6 lines each) for the menu.
  void NoteReport() const;
  void NoteLabels() const;

 private:
  class Counter;
  std::unique_ptr<Counter> counter_;
};

// The words of the note: what was printed (such as "REPORT PRINTED" and "(12 PAGES)") and where
// to ("" for a printer that is not a file).
std::string PrintedNote(const std::string& what, const std::string& amount, const std::string& file);

// The file MXV_PRINTER prints into (PRINTER.TXT when unset, a preview before it or not), or ""
// for any other destination.
std::string PrinterFileName();

}  // namespace mxv
