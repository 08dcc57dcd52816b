/*
 * Splits a byte stream into CSV rows and writes single values back as CSV fields. The reader takes
 * bytes straight from the stream's buffer and looks one byte ahead at most, so nothing has to be
 * put back. Bytes the constructor took without finding a whole mark begin the first row's first
 * field.
 */
#include "csv.h"

namespace mxv {

namespace {

constexpr int kEof = std::char_traits<char>::eof();
constexpr std::size_t kQuotedStartShown = 20;

}  // namespace

CsvReader::CsvReader(std::istream& in) : in_(in.rdbuf()) {
  for (char mark : std::string_view("\xEF\xBB\xBF")) {
    // sgetc gives 0 to 255 or end of file, so the mark's bytes are compared unsigned. On a
    // mismatch the bytes already taken stay in first_bytes_ for Next.
    if (in_->sgetc() != static_cast<unsigned char>(mark)) return;
    first_bytes_ += static_cast<char>(in_->sbumpc());
  }
  first_bytes_.clear();
}

// Takes more bytes from the stream when seen is short, so it suits only a row that is being given
// up.
std::string CsvReader::QuotedStart(std::string seen) {
  while (seen.size() < kQuotedStartShown && in_->sgetc() != kEof) seen += static_cast<char>(in_->sbumpc());
  return seen.substr(0, kQuotedStartShown);
}

CsvReader::Outcome CsvReader::Next(CsvRow& row, std::string& error) {
  const auto at = [&] { return "row " + std::to_string(row.number) + ": "; };
  row.number = next_number_;
  row.fields.assign(1, first_bytes_);
  first_bytes_.clear();
  for (;;) {
    const int c = in_->sbumpc();
    // Looked up anew on each pass, as emplace_back may move the fields.
    std::string& field = row.fields.back();
    if (c == kEof) {
      // The last row needs no line end.
      if (row.fields.size() == 1 && field.empty()) return kEnd;
      ++next_number_;
      return kRow;
    }
    if (c == '"' && field.empty()) {
      // A quoted field runs to the quote that is not doubled.
      std::string seen;
      for (;;) {
        const int q = in_->sbumpc();
        if (q == kEof) {
          error = at() + "a quoted field is never closed";
          return kBad;
        }
        // seen keeps the raw text: "a""b" gives the field a"b but leaves a""b" in seen.
        seen += static_cast<char>(q);
        if (q != '"') {
          field += static_cast<char>(q);
        } else if (in_->sgetc() == '"') {
          field += '"';
          seen += static_cast<char>(in_->sbumpc());
        } else {
          break;
        }
      }
      // Only peeked at: the outer loop takes the comma or line end itself.
      const int after = in_->sgetc();
      if (after != kEof && after != ',' && after != '\r' && after != '\n') {
        error = at() + "text after the quoted field \"" + QuotedStart(seen) + "\"";
        return kBad;
      }
    } else if (c == '"') {
      error = at() + "a quote inside an unquoted field";
      return kBad;
    } else if (c == ',') {
      row.fields.emplace_back();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && in_->sgetc() == '\n') in_->sbumpc();
      ++next_number_;
      return kRow;
    } else {
      field += static_cast<char>(c);
    }
  }
}

std::string CsvField(std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
  std::string quoted = "\"";
  for (char c : value) {
    // For example, 5" pipe becomes "5"" pipe".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace mxv
