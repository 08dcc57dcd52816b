/*
 * Overwrites the window globals with default-constructed values, so open windows are forgotten
 * without being restored.
 */
#include "ui/ui_state.h"

#include "platform/platform_state.h"
#include "ui/menu.h"
#include "ui/window_stack.h"

namespace mxv {

void ResetUiState() {
  ResetPlatformState();
  window_stack = WindowStack{};
  save_area = SaveArea{};
  menu_parameters = MenuParameters{};
}

}  // namespace mxv
