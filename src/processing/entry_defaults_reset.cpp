/*
 * Puts the starting date and description for the next entry form into the shared entry_defaults.
 */
#include "processing/entry_defaults_reset.h"

#include "forms/form_values.h"
#include "processing/short_date.h"
#include "shell/start_up.h"

namespace mxv {

void ResetEntryDefaults(const std::string& description) {
  entry_defaults.date = ShortDate(today);
  entry_defaults.description = description;
}

}  // namespace mxv
