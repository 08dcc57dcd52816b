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

// The company file's line, CR LF ended.
std::string CompanyText(const CompanyLines& company) {
  std::string line;
  for (int i = 1; i <= kCompanyLineCount; ++i) {
    if (i > 1) line += ',';
    line += QuotedField(company.lines[i]);
  }
  return line + "\r\n";
}

// Writes company_lines, which the form changed from edited. On shared books only the lines
// changed here go over the lines as they stand, so that another program's change of the other
// lines meanwhile is kept; company_lines then takes the result.
void WriteCompanyFile(const CompanyLines& edited) {
  if (!RecordDatabaseInUse()) {
    ReplaceSettingsFile(kCompanyFileName, CompanyText(company_lines));
    return;
  }
  postgres_engine::ChangeSetting(kCompanyFileName, [&](const std::optional<std::string>& current) {
    CompanyLines merged = ParseCompanyText(current).value_or(company_lines);
    for (int i = 1; i <= kCompanyLineCount; ++i)
      if (company_lines.lines[i] != edited.lines[i]) merged.lines[i] = company_lines.lines[i];
    company_lines = merged;
    return CompanyText(merged);
  });
}

}  // namespace

void ResetSettingsState() {
  status_flags = StatusFlags{};
  status_flags_seen = StatusFlags{};
  company_lines = CompanyLines{};
}

namespace {

// Takes the status flags the settings hold, as last seen too; false when missing or short.
bool TakeStoredStatusFlags() {
  const std::optional<StatusFlags> flags = ParseStatusText(ReadSettingsFile(kStatusFileName));
  if (!flags) return false;
  status_flags = *flags;
  status_flags_seen = *flags;
  return true;
}

}  // namespace

void ReadStatusFile() {
  if (TakeStoredStatusFlags()) return;
  status_flags = StatusFlags{};
  ReplaceSettingsFile(kStatusFileName, StatusText(status_flags));
  status_flags_seen = status_flags;
}

namespace {

// On shared books: the status line as the database holds it, with the flags (and the rate) this
// program changed since it last read them put over it; status_flags then takes the result. A
// report printed here must not put back a flag that another program's entry has just cleared.
std::string MergedStatusText(const std::optional<std::string>& current) {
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
}

// The name of the database's count of the entries that marked the flag's report not printed.
std::string ChangeCountOf(std::string StatusFlags::*flag) {
  if (flag == &StatusFlags::charges_report_printed) return kStatusFileName + " charges";
  if (flag == &StatusFlags::payments_report_printed) return kStatusFileName + " payments";
  if (flag == &StatusFlags::statements_printed) return kStatusFileName + " statements";
  return kStatusFileName + " period";
}

}  // namespace

void WriteStatusFile() {
  if (!RecordDatabaseInUse()) {
    ReplaceSettingsFile(kStatusFileName, StatusText(status_flags));
    status_flags_seen = status_flags;
    return;
  }
  postgres_engine::ChangeSetting(kStatusFileName, MergedStatusText);
}

void ClearStatusFlags(std::initializer_list<std::string StatusFlags::*> flags) {
  for (std::string StatusFlags::*flag : flags) status_flags.*flag = "N";
  if (!RecordDatabaseInUse()) {
    WriteStatusFile();
    return;
  }
  // So that the merge counts them as changed here.
  for (std::string StatusFlags::*flag : flags) (status_flags_seen.*flag).clear();
  // Counted with the flags, so that a report printing meanwhile does not set one to "Y".
  postgres_engine::ChangeSetting(kStatusFileName, [flags](const std::optional<std::string>& current) {
    for (std::string StatusFlags::*flag : flags)
      postgres_engine::RaiseChangeCount(ChangeCountOf(flag));
    return MergedStatusText(current);
  });
}

std::int64_t ReportChangesSoFar(std::string StatusFlags::*flag) {
  if (!RecordDatabaseInUse()) return 0;
  return postgres_engine::ReadChangeCount(ChangeCountOf(flag));
}

bool MarkReportPrinted(std::string StatusFlags::*flag, std::int64_t changes_at_start) {
  if (!RecordDatabaseInUse()) {
    status_flags.*flag = "Y";
    WriteStatusFile();
    return true;
  }
  // An entry since the report began may not be on it: the flag then stays as that entry left it.
  bool printed = false;
  postgres_engine::ChangeSetting(kStatusFileName, [&](const std::optional<std::string>& current) {
    printed = postgres_engine::ReadChangeCount(ChangeCountOf(flag)) == changes_at_start;
    if (printed) status_flags.*flag = "Y";
    return MergedStatusText(current);
  });
  return printed;
}

bool ReadCompanyFile() {
  std::optional<CompanyLines> read = ParseCompanyText(ReadSettingsFile(kCompanyFileName));
  if (!read) return false;
  company_lines = *read;
  return true;
}

void RefreshSharedSettings() {
  if (!RecordDatabaseInUse()) return;
  TakeStoredStatusFlags();
  ReadCompanyFile();
}

void EditCompanyLines() {
  for (int i = 1; i <= kCompanyLineCount; ++i) company_form_values.lines[i] = company_lines.lines[i];
  Key key = RunForm(kCompanyForm);
  if (key == keys::kEsc || key == keys::kF4 || key == keys::kF8) return;
  const CompanyLines edited = company_lines;
  for (int i = 1; i <= kCompanyLineCount; ++i) company_lines.lines[i] = company_form_values.lines[i];
  WriteCompanyFile(edited);
}

}  // namespace mxv
