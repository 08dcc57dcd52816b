#pragma once
// A run that changes many records as one batch of the record manager, across all three files.

namespace mxv {

// Begins a batch (operation 19) on construction. Commit ends it (operation 20); a batch left
// without Commit, because a failure is unwinding through the run, is rolled back (operation 21),
// so the files hold either everything the run wrote or none of it.
class RecordBatch {
 public:
  // A batch that is already running is a fault of the program (std::logic_error). When another
  // program runs a batch on the same shared books, says so and leaves the batch not started.
  RecordBatch();
  ~RecordBatch();
  RecordBatch(const RecordBatch&) = delete;
  RecordBatch& operator=(const RecordBatch&) = delete;

  // Makes every write of the batch permanent; a batch that was already rolled back by a failed
  // write, or a commit that fails, raises IoFailure.
  void Commit();
  // False when the batch did not start: the run changes nothing and ends.
  bool Started() const { return running_; }

 private:
  bool running_ = true;
};

}  // namespace mxv
