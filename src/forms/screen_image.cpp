#include "forms/screen_image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

#include "forms/form_state.h"
#include "platform/io_failure.h"
#include "platform/screen.h"

namespace mxv {

std::string installed_screen_folder;

namespace {

// Error numbers for a file that opened but is not a screen image.
constexpr int kErrorBadFileMode = 54;
constexpr int kErrorPastEnd = 62;

// The place of the failing step, shown after " at line ".
constexpr int kLineOpen = 10;
constexpr int kLineHeader = 20;
constexpr int kLineImage = 30;

struct LoadError {
  int number;
  int line;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads exactly size bytes; an error number for a short file or a failed read.
std::optional<int> ReadExactly(std::FILE* f, unsigned char* into, std::size_t size) {
  if (std::fread(into, 1, size, f) == size) return std::nullopt;
  return std::ferror(f) ? kErrorOther : kErrorPastEnd;
}

// Copies the image of the file into the screen's cells, character then attribute byte per
// cell; bytes past the last cell (a larger image than the screen) are read and not shown.
std::optional<LoadError> CopyImage(const std::string& file_name) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(file_name.c_str(), "rb"));
  if (!file) return LoadError{ErrorNumberOfErrno(errno), kLineOpen};

  unsigned char header[kScreenFileHeaderLength];
  if (auto error = ReadExactly(file.get(), header, sizeof header))
    return LoadError{*error, kLineHeader};
  if (header[0] != kScreenFileMarker) return LoadError{kErrorBadFileMode, kLineHeader};
  const std::size_t image_length = header[5] | (header[6] << 8);

  std::string image(image_length, '\0');
  if (auto error = ReadExactly(file.get(), reinterpret_cast<unsigned char*>(image.data()),
                               image_length))
    return LoadError{*error, kLineImage};

  Screen& s = screen();
  const std::size_t shown = std::min(image_length, 2 * s.cells.size());
  for (std::size_t i = 0; i < shown; ++i) {
    Cell& cell = s.cells[i / 2];
    (i % 2 == 0 ? cell.ch : cell.attr) = static_cast<std::uint8_t>(image[i]);
  }
  return std::nullopt;
}

}  // namespace

void DetectVideo() { form_state.video_segment = kColourSegment; }

void LoadScreenImage(const std::string& base_name) {
  Screen& s = screen();
  // The border colour has no counterpart on the platform's screen.
  s.SetColours(7, form_state.background);
  s.Clear();
  if (base_name.empty()) return;
  DetectVideo();
  // The display shows the grid only when the program next waits for a key, so the copy is
  // never seen half done: the picture needs no switching off and on around it.
  const std::string file_name = base_name + ".SCR";
  std::optional<LoadError> error = CopyImage(file_name);
  // A file of the data folder wins; only one missing there is taken from the installed ones.
  if (error && error->number == kErrorFileNotFound && error->line == kLineOpen &&
      !installed_screen_folder.empty())
    error = CopyImage(installed_screen_folder + "/" + file_name);
  if (!error) return;
  s.SetColours(7, 0);
  s.Clear();
  s.Locate(24, 1);
  if (error->number == kErrorFileNotFound)
    s.Print(" File " + file_name + " not found in current directory ");
  else
    s.Print("Error !!! " + std::to_string(error->number) + " at line " +
            std::to_string(error->line));
}

}  // namespace mxv
