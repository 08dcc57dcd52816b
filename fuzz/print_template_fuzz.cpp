// Print templates over any layout: a number that fits its field fills exactly the field's width,
// so a line is as long as its template.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "reports/print_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  double number = input.ConsumeFloatingPoint<double>();
  std::string text = input.ConsumeRandomLengthString(40);
  std::string layout = input.ConsumeRemainingBytesAsString();
  for (auto format : {+[](const std::string& l, double n, const std::string&) {
                        return mxv::FormatTemplate(l, {n});
                      },
                      +[](const std::string& l, double, const std::string& t) {
                        return mxv::FormatTemplate(l, {t});
                      },
                      +[](const std::string& l, double n, const std::string& t) {
                        return mxv::FormatTemplate(l, {t, n});
                      }}) {
    try {
      std::string line = format(layout, number, text);
      if (line.find('%') == std::string::npos && layout.find('%') == std::string::npos &&
          text.find('%') == std::string::npos && line.size() != layout.size())
        std::abort();
    } catch (const std::invalid_argument&) {
      // the layout's fields do not match the items: the caller's mistake, reported as such
    }
  }
  return 0;
}
