#include "ui/menu.h"

#include <stdexcept>

#include "platform/cp437.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/help_window.h"
#include "ui/menu_note.h"
#include "ui/window_stack.h"

namespace mxv {

MenuParameters menu_parameters;

namespace {

constexpr int kMaxItems = 10;
constexpr unsigned char kEnterCode = 13, kEscCode = 27;
constexpr unsigned char kUpScan = 72, kLeftScan = 75, kDownScan = 80, kRightScan = 77;
constexpr unsigned char kHomeScan = 71, kEndScan = 79;

// The menu being run and the window it runs in.
struct MenuView {
  MenuParameters& m;
  const WindowEntry& w;

  int Row(int item) const { return w.top + item; }
  int Len(int item) const { return static_cast<int>(m.menu_items[item].size()); }
  int TextCol(int item) const { return w.left + w.width / 2 - Len(item) / 2; }

  void DrawHotLetter(int item) const {
    screen().PutText(Row(item), TextCol(item), m.menu_items[item].substr(0, 1),
                     static_cast<std::uint8_t>(m.hot_attr));
  }

  void Highlight(int item) const {
    const auto bar = static_cast<std::uint8_t>(m.bar_attr);
    switch (m.bar_style) {
      case 1: screen().SetAttr(Row(item), w.left + 1, 1, w.width - 2, bar); break;
      case 2: screen().SetAttr(Row(item), TextCol(item) - 1, 1, Len(item) + 2, bar); break;
      case 3: screen().PutText(Row(item), TextCol(item) - 2, "\xCD\x10", bar); break;
      default: break;
    }
  }

  void RemoveHighlight(int item) const {
    const auto text = static_cast<std::uint8_t>(w.text_attr);
    if (m.bar_style == 3) {
      screen().PutText(Row(item), TextCol(item) - 2, "  ", text);
      return;
    }
    screen().SetAttr(Row(item), w.left + 1, 1, w.width - 2, text);
    if (m.hot_keys) DrawHotLetter(item);
  }

  // Wraps choice round from past the last item to the first and back.
  void WrapChoice() const {
    if (m.choice > m.item_count) m.choice = 1;
    if (m.choice < 1) m.choice = m.item_count;
  }
};

// The menu's keys and the item the bar is on.
HelpText MenuHelp(const MenuParameters& m) {
  std::string item = m.menu_items[m.choice];
  item.erase(item.find_last_not_of(' ') + 1);
  return {"HELP",
          {"UP, DOWN   move the bar", "HOME, END  the first or the last item",
           "ENTER      choose the item under the bar", "1 - 9      choose that item at once",
           "ESC        back (the last item)", "",
           "Under the bar: " + item}};
}

}  // namespace

void MenuSelect() {
  MenuParameters& m = menu_parameters;
  if (m.item_count < 1 || m.item_count > kMaxItems)
    throw std::invalid_argument("menu needs 1 to 10 items");
  const MenuView view{m, window_stack.entries[window_stack.depth]};

  for (int item = 1; item <= m.item_count; ++item) {
    screen().PutText(view.Row(item), view.TextCol(item), m.menu_items[item],
                     static_cast<std::uint8_t>(view.w.text_attr));
    if (m.hot_keys) view.DrawHotLetter(item);
  }
  if (m.choice == 0) m.choice = m.default_item == 0 ? 1 : m.default_item;
  view.WrapChoice();  // a first choice outside the menu starts at its nearer end
  ShowMenuNote();

  for (;;) {
    view.Highlight(m.choice);
    const Key key = ReadKeyOfferingHelp([&] { return MenuHelp(m); });
    ClearMenuNote();
    // An extended key counts as character 0; its second byte says which key it was.
    const auto code = static_cast<unsigned char>(key[0]);
    const bool extended = code == 0 && key.size() > 1;
    const auto scan = extended ? static_cast<unsigned char>(key[1]) : 0;
    view.RemoveHighlight(m.choice);

    bool done = false;
    if (m.bar_style != 0 && extended) {
      if (scan == kUpScan || scan == kLeftScan) --m.choice;
      if (scan == kDownScan || scan == kRightScan) ++m.choice;
      // As in the lists: the first and the last item, without choosing either.
      if (scan == kHomeScan) m.choice = 1;
      if (scan == kEndScan) m.choice = m.item_count;
    }
    if (m.hot_keys) {
      for (int item = 1; item <= m.item_count; ++item) {
        const std::string& text = m.menu_items[item];
        if (!text.empty() && UpperCase437(code) == UpperCase437(text[0])) {
          m.choice = item;
          done = true;
        }
      }
    }
    if ((!m.hot_keys || m.bar_style != 0) && code == kEnterCode) done = true;
    if (code == kEscCode) {
      m.choice = 0;  // wraps to the last item, which backs out of every menu
      done = true;
    }
    view.WrapChoice();
    if (done) return;
  }
}

void SetMenuItems(std::initializer_list<std::string> items, int hot_attr) {
  if (items.size() == 0 || items.size() > kMaxItems)
    throw std::invalid_argument("menu needs 1 to 10 items");
  MenuParameters& m = menu_parameters;
  m = MenuParameters{};  // its defaults are the usual settings
  int item = 0;
  for (const std::string& text : items) m.menu_items[++item] = text;
  m.item_count = item;
  m.hot_attr = hot_attr;
}

}  // namespace mxv
