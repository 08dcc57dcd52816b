#include "processing/record_batch.h"

#include <stdexcept>

#include "platform/io_failure.h"
#include "processing/entry_helpers.h"
#include "records/account_file.h"
#include "records/record_manager.h"

namespace mxv {

RecordBatch::RecordBatch() {
  AccountCall(kOpBeginTransaction);
  if (record_status == kStatusFileLocked) {
    running_ = false;
    ShowNotice(kBooksBusyNotice);
    return;
  }
  if (record_status != 0)
    throw std::logic_error("a batch of the record manager is already running");
}

RecordBatch::~RecordBatch() {
  if (!running_) return;
  try {
    AccountCall(kOpAbortTransaction);
  } catch (const std::exception&) {
    // The failure unwinding through the run is the one reported; closing the files at the end
    // of the program rolls back whatever this abort could not.
  }
}

void RecordBatch::Commit() {
  running_ = false;
  AccountCall(kOpEndTransaction);
  if (record_status != 0)
    throw IoFailure(kErrorOther, "the batch was rolled back after a failed write");
}

}  // namespace mxv
