/*
 * Stops the engine first, so that a failure noted during its closing is cleared too.
 */
#include "store/store_state.h"

#include "store/record_engine.h"
#include "store/record_vfs.h"

namespace mxv {

void ResetStoreState() {
  StopRecordEngine();
  TakeFileFailureErrno();
}

}  // namespace mxv
