#pragma once
// Shows the screen grid on the curses terminal: only the cells that changed since the last
// flush are written, then the terminal is refreshed once.
#include <array>
#include <optional>

#include "platform/platform.h"
#include "terminal/terminal_session.h"

namespace mxv {

class TerminalDisplay : public Display {
 public:
  // Draws on the session's terminal (which must outlive the display).
  explicit TerminalDisplay(const TerminalSession& session);
  // Brings the terminal up to date with grid: changed cells, then the cursor; after a resize
  // everything is drawn anew (or a request to enlarge a terminal now below 80 x 25).
  void Flush(const Screen& grid) override;
  bool Shown() const override { return !too_small_; }

 private:
  // Writes one cell at 1-based (row, col).
  void Draw(int row, int col, const Cell& cell) const;
  // Shows, hides and shapes the cursor as the grid has it.
  void PlaceCursor(const Screen& grid);
  // Takes the terminal's new size; everything is to be drawn anew.
  void Resize();

  const TerminalSession& session_;
  std::array<Cell, kScreenRows * kScreenCols> shown_{};
  bool repaint_ = true;  // the terminal's picture is unknown: draw every cell
  bool too_small_ = false;
  std::optional<CursorShape> shown_shape_;
};

}  // namespace mxv
