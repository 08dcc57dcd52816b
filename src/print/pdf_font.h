#pragma once
// The one font of every PDF: DejaVu Sans Mono, which has every code page 437 glyph.
#include <cairo.h>

namespace mxv {

// Where Debian's fonts-dejavu-core puts the font.
inline constexpr const char* kPdfFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The font, loaded on first use and kept for the run; IoFailure 25 when it cannot be loaded.
cairo_font_face_t* PdfFontFace();
// The font size at which one character takes advance points across.
double PdfFontSizeFor(double advance);

}  // namespace mxv
