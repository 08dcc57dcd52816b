#pragma once
// The printer page model every report runs on: counted lines, 66-line pages, cancel with C,
// and the lines that head every report page.
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/printer.h"
#include "reports/print_template.h"

namespace mxv {

inline constexpr int kPageLength = 66;

// Lines printed on the current page. PrintText and PrintTemplate count every line they print
// and FeedToPageEnd starts the next page at 0, so no report sets or adds to it itself.
extern int line_count;

// The shared template lines.
inline constexpr std::string_view kTopOfPageLine = "   ";
inline constexpr std::string_view kRule =
    "  ==========================================================================";
inline constexpr std::string_view kHeadingWithToday =
    "  \\                                 \\                             \\        \\";
inline constexpr std::string_view kHeadingWithPrintDate =
    "  \\                                 \\                          \\           \\";
// One posted or pending transaction: date, reference, description and an amount.
inline constexpr std::string_view kTransactionLine =
    "  \\      \\  \\      \\   \\                                        \\ ###,###.##";

// Prints one line of the current job and counts it; a byte below 32 or 127 that a record may
// hold is printed as a blank, so that no line feeds the paper or commands the printer.
void PrintText(std::string_view text);
// Prints the line the template lays out with the items (see FormatTemplate) and counts it.
void PrintTemplate(std::string_view layout, std::initializer_list<PrintItem> items);
// Prints 66 - line_count empty lines (none at 66 or more, nor on a page not yet begun at 0);
// the next page starts at 0.
void FeedToPageEnd();
// Reads one waiting key without blocking: true for an upper-case "C"; any other key is dropped.
bool CheckCancel();

// The heading with the company name and today's date.
void PrintHeadingWithToday();
// The heading with the company name and print_date.
void PrintHeadingWithPrintDate();

// The lines that head a report's pages: its title, its dated heading (one of the two above)
// and the column lines under it.
struct ReportHead {
  std::string_view title;
  void (*print_heading)();
  std::span<const std::string_view> columns;
};

// A report's first page: top-of-page line, rule, title, dated heading, column lines, rule and
// an empty line.
void PrintFirstPageHead(const ReportHead& head);
// A later page goes without the first rule and the dated heading: top-of-page line, title,
// column lines, rule and an empty line.
void PrintContinuationHead(const ReportHead& head);

// After a report's block: on a C feeds the page and answers true (cancelled); otherwise,
// when line_count has passed threshold, feeds the page and prints the continuation header.
bool CancelledAfterBlock(int threshold, void (*continuation_header)());

// Inside a block that may be longer than a page: when the page is full, starts the next one
// with the continuation header, so that no page runs past its 66th line.
void KeepOnPage(void (*continuation_header)());

// Runs body (which answers false when cancelled) as one print job named job_name (such as
// "customer-listing") on a fresh page and answers what it answered, or false when the
// destination held the job back (a discarded preview). The job begins with its first line, so
// a run that prints nothing sends no job, and ends after body, after a cancel too. A printer
// failure leaves as IoFailure.
bool RunPrintJob(bool (*body)(), std::string_view job_name = "report");

// Tells the printer that one customer's statement starts with the next line.
void MarkStatementStart(const StatementMark& mark);
// Tells the printer that the statement being printed ends unfinished (the run was cancelled).
void MarkStatementCut();

}  // namespace mxv
