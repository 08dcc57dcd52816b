#include "print/pdf_document.h"

#include <cairo-pdf.h>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/printer_failure.h"
#include "platform/write_all.h"
#include "print/pdf_font.h"

namespace mxv {

namespace {

constexpr int kLinesPerPage = 66;
constexpr double kLineHeight = 72.0 / 6;  // 6 lines an inch
constexpr double kAdvance = 72.0 / 10;    // 10 characters an inch
// The printer page: 66 lines make 11 inches; 80 columns on 8.5 inches start three characters
// in, so that every column stands on a whole character from the edge (text tools that assume
// 10 characters an inch then read the columns back exactly).
constexpr double kPageWidth = 612;
constexpr double kPageHeight = kLinesPerPage * kLineHeight;
constexpr double kLeftMargin = 3 * kAdvance;
constexpr std::size_t kColumns = 80;
// From the top of a line to its baseline: the font's descenders stay inside the line.
constexpr double kBaseline = 9;
constexpr std::size_t kWriteBlock = 64 * 1024;

}  // namespace

PdfDocument::PdfDocument(std::string path, const Paper& paper, std::string_view title)
    : path_(std::move(path)), paper_(paper) {
  cairo_font_face_t* face = PdfFontFace();  // before the file exists: a missing font leaves none
  fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) RaisePrinterFailure(errno, "cannot create the PDF file " + path_);
  surface_ = cairo_pdf_surface_create_for_stream(Write, this, paper_.width, paper_.height);
  cr_ = cairo_create(surface_);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, std::string(title).c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "MXV Accounts Receivable");
  cairo_set_font_face(cr_, face);
  cairo_set_font_size(cr_, PdfFontSizeFor(kAdvance));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
  cairo_translate(cr_, (paper_.width - kPageWidth) / 2, (paper_.height - kPageHeight) / 2);
  Check("cannot start the PDF file ");
}

PdfDocument::~PdfDocument() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) {
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  if (fd_ >= 0) close(fd_);
  if (!finished_) unlink(path_.c_str());
}

cairo_status_t PdfDocument::Write(void* self, const unsigned char* data, unsigned int length) {
  auto* document = static_cast<PdfDocument*>(self);
  document->pending_.append(reinterpret_cast<const char*>(data), length);
  const bool written = document->pending_.size() < kWriteBlock || document->Flush();
  return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool PdfDocument::Flush() {
  if (write_errno_ == 0) write_errno_ = WriteAll(fd_, pending_);
  pending_.clear();
  return write_errno_ == 0;
}

void PdfDocument::Fail(const std::string& what) {
  const int err = write_errno_ != 0 ? write_errno_ : EIO;
  RaisePrinterFailure(err, what + path_);
}

void PdfDocument::Check(const char* what) {
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    Fail(what);
}

void PdfDocument::ShowPage() {
  cairo_show_page(cr_);
  lines_on_page_ = 0;
  Check("cannot write the PDF file ");
}

void PdfDocument::PrintLine(std::string_view line) {
  if (line.find_first_not_of(' ') != std::string_view::npos) {
    cairo_save(cr_);
    cairo_translate(cr_, kLeftMargin, lines_on_page_ * kLineHeight + kBaseline);
    // A figure too wide for its field widens its line past the 80 columns, and the paper's
    // edge would cut its last digits: such a line is narrowed to the 80 columns instead.
    const std::size_t printed = line.find_last_not_of(' ') + 1;
    if (printed > kColumns) cairo_scale(cr_, static_cast<double>(kColumns) / printed, 1);
    cairo_move_to(cr_, 0, 0);
    cairo_show_text(cr_, Cp437ToUtf8(line).c_str());
    cairo_restore(cr_);
  }
  if (++lines_on_page_ == kLinesPerPage) ShowPage();
}

void PdfDocument::Finish() {
  if (lines_on_page_ > 0) ShowPage();
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(surface_);
  const bool written = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  if (!written || !Flush()) Fail("cannot write the PDF file ");
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0) {
    write_errno_ = errno;
    Fail("cannot write the PDF file ");
  }
  finished_ = true;
}

}  // namespace mxv
