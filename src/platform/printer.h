#pragma once
// The printer: reports are jobs of plain text lines (code page 437), ended by CR LF on output.
#include <string>
#include <string_view>

namespace mxv {

// Where one customer's statement starts in a job, with what a mailing of the statements needs.
struct StatementMark {
  std::string account_no;
  std::string name;  // code page 437, as printed
  double balance_due = 0;
  // Set instead where a statement ends unfinished (a cancelled run): there is no statement
  // from here on, and the one before is not one to mail.
  bool cut = false;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a job; a destination that cannot be opened raises IoFailure (error 25).
  virtual void BeginJob() = 0;
  // Prints one line of a job; a failed write raises IoFailure (25, 27 when out of paper, 61 when
  // the disk under a file destination is full).
  virtual void PrintLine(std::string_view line) = 0;
  // Ends the job (a pipe destination runs its command here); failures raise IoFailure.
  virtual void EndJob() = 0;

  // Names the next job after its report (such as "customer-listing"), before its BeginJob;
  // only destinations that name their output by job use it.
  virtual void NameJob(std::string_view /*name*/) {}
  // Marks that the lines from here on are one customer's statement, until the next mark or the
  // job's end (a cut mark: that the statement before ended unfinished); only destinations that
  // keep statements apart use it.
  virtual void MarkStatement(const StatementMark& /*mark*/) {}
  // False when the last job ended was held back instead of sent (a preview discarded).
  virtual bool LastJobSent() const { return true; }
};

}  // namespace mxv
