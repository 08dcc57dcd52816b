#pragma once
// Putting a form's screen image on the screen from its .SCR file.
#include <string>

namespace mxv {

// A screen file: the marker byte, segment, offset and image length (2 bytes each, little-endian),
// then the image, character and attribute byte per cell from the top-left.
inline constexpr unsigned char kScreenFileMarker = 0xFD;
inline constexpr int kScreenFileHeaderLength = 7;

// The folder of the screen files installed with the program, where a screen file is read from
// when the current directory has none of that name; empty when there is no such folder.
extern std::string installed_screen_folder;

// Sets form_state.video_segment. The platform's screen is always the colour text screen.
void DetectVideo();

// Clears the screen (7 on the form's background) and, unless base_name is empty, copies the
// image of base_name + ".SCR" from the current directory (or, when it has no such file, from
// installed_screen_folder) into the cells from the top-left.
// A file that cannot be loaded leaves a cleared screen with one line on row 24: " File NAME.SCR
// not found in current directory ", or "Error !!! N at line L" (L 10 open, 20 header, 30 image).
void LoadScreenImage(const std::string& base_name);

}  // namespace mxv
