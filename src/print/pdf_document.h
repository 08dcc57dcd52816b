#pragma once
// One PDF file of printer pages: 66 lines of 80 columns at 6 lines and 10 characters an inch.
#include <cairo.h>

#include <string>
#include <string_view>

namespace mxv {

// The sheet the printer page is centred on, in points.
struct Paper {
  double width = 612;
  double height = 792;
};
inline constexpr Paper kLetter{612, 792};
inline constexpr Paper kA4{595.28, 841.89};

// Writes printed lines (code page 437) as real text in the embedded monospaced font, a new page
// after every 66 lines. Failures raise IoFailure (61 for a full disk, else 25); a document
// destroyed before Finish removes its file.
class PdfDocument {
 public:
  // Creates the file at path, which must not exist yet.
  PdfDocument(std::string path, const Paper& paper, std::string_view title);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Prints the page's next line; one longer than the 80 columns is narrowed onto them.
  void PrintLine(std::string_view line);
  // Ends the last page (a short one too) and closes the file.
  void Finish();

 private:
  // cairo hands its output over in small pieces: they reach the file in blocks.
  static cairo_status_t Write(void* self, const unsigned char* data, unsigned int length);
  bool Flush();
  [[noreturn]] void Fail(const std::string& what);
  void Check(const char* what);
  void ShowPage();

  std::string path_;
  Paper paper_;
  int fd_ = -1;
  int write_errno_ = 0;
  std::string pending_;  // output not yet written
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int lines_on_page_ = 0;
  bool finished_ = false;
};

}  // namespace mxv
