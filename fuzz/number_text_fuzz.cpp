// Numbers to text and back: a number's text reads back as the number within the 16 significant
// digits the text keeps, and any text reads as a finite number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/number_text.h"

namespace {

void CheckRoundTrip(double x, const std::string& text) {
  double back = mxv::TextToNumber(text);
  if (std::fabs(back - x) > std::fabs(x) * 1e-15) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  double x = input.ConsumeFloatingPoint<double>();
  // Within a few units of the largest double, 16 digits round past it and read back as
  // out of range; no amount comes near that.
  if (std::isfinite(x) && std::fabs(x) < 1e308) {
    CheckRoundTrip(x, mxv::StandardNumberText(x));
    // NumberToText truncates below 1 in magnitude; from there up it is the standard text.
    if (std::fabs(x) > 0.999) CheckRoundTrip(x, mxv::NumberToText(x));
  }
  if (!std::isfinite(mxv::TextToNumber(input.ConsumeRemainingBytesAsString()))) std::abort();
  return 0;
}
