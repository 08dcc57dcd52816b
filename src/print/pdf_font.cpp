/*
 * Loads the font through FreeType, wraps it as a cairo face and measures one character, so that a
 * wanted character width can be turned into a font size. Both public functions go through Font(),
 * which raises when the load did not succeed.
 */
#include "print/pdf_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "platform/printer_failure.h"

namespace mxv {

namespace {

// FreeType's library and face outlive every cairo font face made from them.
struct LoadedFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cairo_face = nullptr;
  double advance_per_em = 0;  // the width of one character at size 1

  LoadedFont() {
    if (FT_Init_FreeType(&library) != 0) return;
    if (FT_New_Face(library, kPdfFontFile, 0, &face) != 0) return;
    // Unscaled, the advance is in font units: 1233 in an em of 2048 gives about 0.602, so 7.2
    // points across needs size 11.96.
    if (FT_Load_Char(face, 'M', FT_LOAD_NO_SCALE) == 0 && face->units_per_EM > 0)
      advance_per_em = static_cast<double>(face->glyph->advance.x) / face->units_per_EM;
    cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
  }
  ~LoadedFont() {
    // Users go before what they use: the cairo face, the FreeType face, then the library.
    if (cairo_face) cairo_font_face_destroy(cairo_face);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  bool Usable() const {
    return cairo_face && cairo_font_face_status(cairo_face) == CAIRO_STATUS_SUCCESS &&
           advance_per_em > 0;
  }
};

const LoadedFont& Font() {
  // The constructor returns early instead of throwing, so a failed load is kept too: later calls
  // raise again without another try.
  static const LoadedFont font;
  if (!font.Usable())
    RaisePrinterNotReady(std::string("cannot load the PDF font ") + kPdfFontFile +
                         " (install fonts-dejavu-core)");
  return font;
}

}  // namespace

cairo_font_face_t* PdfFontFace() { return Font().cairo_face; }

double PdfFontSizeFor(double advance) { return advance / Font().advance_per_em; }

}  // namespace mxv
