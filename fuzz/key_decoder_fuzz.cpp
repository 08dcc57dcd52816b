// Bytes and time-outs into the key decoder: every key it gives is one of the program's key texts,
// and a time-out always empties what it waits on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <set>

#include "platform/key_decoder.h"

namespace {

// The scan codes of the extended keys the decoder may give: Ctrl-@, Shift-Tab, F1-F10, the
// cursor block, the Ctrl forms, F11, F12 and the stand-in for a character code page 437 lacks.
bool KnownScanCode(unsigned char code) {
  static const std::set<int> codes = {3, 15, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                                      75, 77, 79, 80, 81, 82, 83, 115, 116, 117, 118, 119, 132,
                                      133, 134, 255};
  return codes.count(code) != 0;
}

void CheckKey(const mxv::Key& key) {
  bool plain = key.size() == 1 && key[0] != '\0';
  bool extended = key.size() == 2 && key[0] == '\0' && KnownScanCode(key[1]);
  if (!plain && !extended) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  mxv::KeyDecoder decoder;
  while (input.remaining_bytes() > 0) {
    if (input.ConsumeIntegralInRange<int>(0, 7) == 0) {
      decoder.TimeOut();
      if (decoder.Waiting()) std::abort();
    } else {
      decoder.Feed(input.ConsumeIntegral<unsigned char>());
    }
    while (auto key = decoder.Take()) CheckKey(*key);
  }
  return 0;
}
