#include "forms/form_state.h"

namespace mxv {

FormState form_state;

}  // namespace mxv
