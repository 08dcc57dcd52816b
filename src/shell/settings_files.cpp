#include "shell/settings_files.h"

#include <optional>

#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "platform/key_names.h"
#include "shell/record_line.h"
#include "shell/settings_file_io.h"
#include "store/postgres_engine.h"
#include "store/record_database.h"

namespace mxv {

StatusFlags status_flags;
CompanyLines company_lines;

const std::string kStatusFileName = "MXVARSTA.DAT";
const std::string kCompanyFileName = "MXVARCNM.DAT";

namespace {

constexpr int kCompanyForm = 1;

// The status flags as this program last read or wrote them: on shared books, what its own
// changes are told apart from another program's by.
StatusFlags status_flags_seen;
constexpr int kCompanyLineCount = 7;

}  // namespace

std::optional<StatusFlags> ParseStatusText(const std::optional<std::string>& contents) {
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

std::optional<CompanyLines> ParseCompanyText(const std::optional<std::string>& contents) {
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

namespace {

// The status file's line, CR LF ended.
std::string StatusText(const StatusFlags& f) {
  return QuotedField(f.charges_report_printed) + ',' + QuotedField(f.payments_report_printed) +
         ',' + QuotedField(f.statements_printed) + ',' + QuotedField(f.period_report_printed) +
         ',' + NumberField(f.interest_rate) + "\r\n";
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

void ResetSettingsState() {
  status_flags = StatusFlags{};
  status_flags_seen = StatusFlags{};
  company_lines = CompanyLines{};
}

void ReadStatusFile() {
  if (std::optional<StatusFlags> flags = ParseStatusText(ReadSettingsFile(kStatusFileName))) {
    status_flags = *flags;
    status_flags_seen = *flags;
    return;
  }
  status_flags = StatusFlags{};
  ReplaceSettingsFile(kStatusFileName, StatusText(status_flags));
  status_flags_seen = status_flags;
}

void WriteStatusFile() {
  if (!RecordDatabaseInUse()) {
    ReplaceSettingsFile(kStatusFileName, StatusText(status_flags));
    status_flags_seen = status_flags;
    return;
  }
  // On shared books only the flags this program changed go over the line as it stands: a report
  // printed here must not put back a flag that another program's entry has just cleared.
  postgres_engine::ChangeSetting(kStatusFileName, [](const std::optional<std::string>& current) {
    StatusFlags merged = ParseStatusText(current).value_or(status_flags);
    for (std::string StatusFlags::*flag :
         {&StatusFlags::charges_report_printed, &StatusFlags::payments_report_printed,
          &StatusFlags::statements_printed, &StatusFlags::period_report_printed}) {
      if (status_flags.*flag != status_flags_seen.*flag) merged.*flag = status_flags.*flag;
    }
    if (status_flags.interest_rate != status_flags_seen.interest_rate)
      merged.interest_rate = status_flags.interest_rate;
    status_flags = merged;
    status_flags_seen = merged;
    return StatusText(merged);
  });
}

void ClearSharedStatusFlag(std::string StatusFlags::*flag) {
  status_flags.*flag = "N";
  (status_flags_seen.*flag).clear();  // so that the write below counts it as changed here
  WriteStatusFile();
}

bool ReadCompanyFile() {
  std::optional<CompanyLines> read = ParseCompanyText(ReadSettingsFile(kCompanyFileName));
  if (!read) return false;
  company_lines = *read;
  return true;
}

void RefreshSharedSettings() {
  if (!RecordDatabaseInUse()) return;
  if (std::optional<StatusFlags> flags = ParseStatusText(ReadSettingsFile(kStatusFileName))) {
    status_flags = *flags;
    status_flags_seen = *flags;
  }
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
