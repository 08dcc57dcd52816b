#pragma once
// The two one-line settings files: MXVARSTA.DAT (status flags) and MXVARCNM.DAT (company lines).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace mxv {

struct StatusFlags {
  std::string charges_report_printed = "N";
  std::string payments_report_printed = "N";
  std::string statements_printed = "N";
  std::string period_report_printed = "N";
  double interest_rate = 0.01;
};

struct CompanyLines {
  std::array<std::string, 8> lines{};  // 1-7 used; line 1 is the company name
};

// The two files' names, in the current directory.
extern const std::string kStatusFileName;   // "MXVARSTA.DAT"
extern const std::string kCompanyFileName;  // "MXVARCNM.DAT"

extern StatusFlags status_flags;
extern CompanyLines company_lines;

// Puts the status flags and company lines back to a fresh process's.
void ResetSettingsState();
// A status file's contents read as ReadStatusFile reads them; nullopt when missing or short.
std::optional<StatusFlags> ParseStatusText(const std::optional<std::string>& contents);
// Fills status_flags from MXVARSTA.DAT; on any failure takes the defaults and writes them back.
void ReadStatusFile();
// Replaces MXVARSTA.DAT atomically with status_flags; failures raise IoFailure.
void WriteStatusFile();
// A company file's contents read as ReadCompanyFile reads them; nullopt when missing or short.
std::optional<CompanyLines> ParseCompanyText(const std::optional<std::string>& contents);
// The flags become "N" and the status file is rewritten. On a database server they become "N"
// there whatever this program saw before, and the count of each one's report changes goes up in
// the same step; the other flags are taken as the database holds them.
void ClearStatusFlags(std::initializer_list<std::string StatusFlags::*> flags);
// As a report of flag begins: on a database server, the count of its report's changes so far
// (raised by ClearStatusFlags); 0 elsewhere.
std::int64_t ReportChangesSoFar(std::string StatusFlags::*flag);
// A report of flag printed whole: the flag becomes "Y" and the status file is rewritten; on a
// database server only when no other change of its report came after changes_at_start (from
// ReportChangesSoFar as it began), and in the one step that looks. False when it stayed.
bool MarkReportPrinted(std::string StatusFlags::*flag, std::int64_t changes_at_start);
// Fills company_lines from MXVARCNM.DAT; returns false (lines unchanged) when it is missing or
// short.
bool ReadCompanyFile();
// On a database server, takes the status flags and company lines other programs may have
// changed since (both stay as they are when the database holds none).
void RefreshSharedSettings();
// Runs the company-lines form (form 1) preset with company_lines; unless it is left with Esc, F4
// or F8, takes the seven values and replaces MXVARCNM.DAT atomically (failures raise IoFailure);
// on a database server only the lines changed on the form, the others as the database holds them.
void EditCompanyLines();

}  // namespace mxv
