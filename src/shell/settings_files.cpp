#include "shell/settings_files.h"

#include <optional>

#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "platform/key_names.h"
#include "shell/record_line.h"
#include "shell/settings_file_io.h"
#include "store/record_database.h"

namespace mxv {

StatusFlags status_flags;
CompanyLines company_lines;

const std::string kStatusFileName = "MXVARSTA.DAT";
const std::string kCompanyFileName = "MXVARCNM.DAT";

namespace {

constexpr int kCompanyForm = 1;
constexpr int kCompanyLineCount = 7;

// The status file's fields in file order; nullopt when the contents are missing or short.
std::optional<StatusFlags> StatusFromText(const std::optional<std::string>& contents) {
  if (!contents) return std::nullopt;
  RecordLineReader reader(*contents);
  StatusFlags flags;
  for (std::string* flag : {&flags.charges_report_printed, &flags.payments_report_printed,
                            &flags.statements_printed, &flags.period_report_printed}) {
    std::optional<std::string> text = reader.NextText();
    if (!text) return std::nullopt;
    *flag = *text;
  }
  std::optional<double> rate = reader.NextNumber();
  if (!rate) return std::nullopt;
  flags.interest_rate = *rate;
  return flags;
}

// The company file's seven lines; nullopt when the contents are missing or short.
std::optional<CompanyLines> CompanyFromText(const std::optional<std::string>& contents) {
  if (!contents) return std::nullopt;
  RecordLineReader reader(*contents);
  CompanyLines read;
  for (int i = 1; i <= kCompanyLineCount; ++i) {
    std::optional<std::string> text = reader.NextText();
    if (!text) return std::nullopt;
    read.lines[i] = *text;
  }
  return read;
}

void WriteCompanyFile() {
  std::string line;
  for (int i = 1; i <= kCompanyLineCount; ++i) {
    if (i > 1) line += ',';
    line += QuotedField(company_lines.lines[i]);
  }
  ReplaceSettingsFile(kCompanyFileName, line + "\r\n");
}

}  // namespace

std::optional<StatusFlags> ParseStatusFile(const std::string& path) {
  return StatusFromText(ReadWholeFile(path));
}

std::optional<CompanyLines> ParseCompanyFile(const std::string& path) {
  return CompanyFromText(ReadWholeFile(path));
}

void ReadStatusFile() {
  if (std::optional<StatusFlags> flags = StatusFromText(ReadSettingsFile(kStatusFileName))) {
    status_flags = *flags;
    return;
  }
  status_flags = StatusFlags{};
  WriteStatusFile();
}

void WriteStatusFile() {
  const StatusFlags& f = status_flags;
  std::string line = QuotedField(f.charges_report_printed) + ',' +
                     QuotedField(f.payments_report_printed) + ',' +
                     QuotedField(f.statements_printed) + ',' +
                     QuotedField(f.period_report_printed) + ',' + NumberField(f.interest_rate);
  ReplaceSettingsFile(kStatusFileName, line + "\r\n");
}

bool ReadCompanyFile() {
  std::optional<CompanyLines> read = CompanyFromText(ReadSettingsFile(kCompanyFileName));
  if (!read) return false;
  company_lines = *read;
  return true;
}

void RefreshSharedSettings() {
  if (!RecordDatabaseInUse()) return;
  if (std::optional<StatusFlags> flags = StatusFromText(ReadSettingsFile(kStatusFileName)))
    status_flags = *flags;
  ReadCompanyFile();
}

void EditCompanyLines() {
  for (int i = 1; i <= kCompanyLineCount; ++i) company_form_values.lines[i] = company_lines.lines[i];
  Key key = RunForm(kCompanyForm);
  if (key == keys::kEsc || key == keys::kF4 || key == keys::kF8) return;
  for (int i = 1; i <= kCompanyLineCount; ++i) company_lines.lines[i] = company_form_values.lines[i];
  WriteCompanyFile();
}

}  // namespace mxv
