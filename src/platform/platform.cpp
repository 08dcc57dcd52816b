/*
 * Holds the one Platform, its pointers null until someone installs them.
 */
#include "platform/platform.h"

namespace mxv {

Platform& platform() {
  static Platform the_platform;
  return the_platform;
}

}  // namespace mxv
