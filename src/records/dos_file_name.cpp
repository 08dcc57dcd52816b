/*
 * Cuts a path's last part to DOS length and leaves its folders whole: "DATA\LONGFILENAME.TEXT"
 * becomes "DATA/LONGFILE.TEX".
 */
#include "records/dos_file_name.h"

#include <algorithm>

namespace mxv {

std::string DosFileName(std::string_view name) {
  // A find without a match gives npos, the largest value, so min takes the other position.
  name = name.substr(0, std::min(name.find(' '), name.find('\0')));
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  std::size_t slash = path.rfind('/');
  std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::string last = path.substr(start);
  std::size_t dot = last.find('.');
  std::string cut = last.substr(0, std::min<std::size_t>(dot, 8));
  if (dot != std::string::npos) {
    std::string_view extension = std::string_view(last).substr(dot + 1);
    cut += '.';
    // A second dot ends the extension: "A.B.C" gives "A.B".
    cut += extension.substr(0, std::min<std::size_t>(extension.find('.'), 3));
  }
  return path.substr(0, start) + cut;
}

}  // namespace mxv
