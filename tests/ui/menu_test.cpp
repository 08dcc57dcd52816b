/*
 * Drives the menu with scripted keys inside an open window and checks which item is chosen and
 * where the highlight stands. Settings and result pass through the shared menu_parameters: SetUp
 * opens the window and sets six items, a test changes fields such as bar_style, and Run calls
 * MenuSelect and reads the choice back. Snapshots taken at each wait for a key show the bar as it
 * moves; screen() shows what remains after the menu has returned.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include "ui/text_attr.h"
#include "ui/window_stack.h"
#include "ui_test_fixture.h"

namespace mxv {
namespace {

constexpr int kText = TextAttr(15, 5);
constexpr int kHot = TextAttr(14, 5);
constexpr int kBar = TextAttr(0, 7);
// Item n stands on row kTop + n. Inside the borders the window runs from kLeft + 1 to kLeft +
// kWidth - 2, columns 27 to 54, which is 28 cells.
constexpr int kTop = 12, kLeft = 26, kWidth = 30;

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    OpenWindow(kTop, kLeft, 8, kWidth, kText, kText, 2, TextAttr(7, 0), 0, 0);
    SetMenuItems({"1. Charges", "2. Payments", "3. Accounts", "4. Period To Date",
                  "5. Company Name", "6. Exit"},
                 kHot);
  }

  // Runs the menu on a key script and gives the chosen item.
  int Run(const std::string& script) {
    h.keyboard.Add(script);
    MenuSelect();
    EXPECT_EQ(h.keyboard.Remaining(), 0u) << "the menu returned before the script's end";
    return menu_parameters.choice;
  }

  // Where an item's text starts: the window's middle less half the text.
  static int TextCol(int item) {
    // Items are numbered from 1. Each half is rounded down by itself: "1. Charges" (10 long)
    // starts at 26 + 15 - 5 = 36. The cast keeps the subtraction signed.
    return kLeft + kWidth / 2 - static_cast<int>(menu_parameters.menu_items[item].size()) / 2;
  }

  // The item whose whole interior row carries the bar, 0 when none; a partial bar fails.
  static int HighlightedItem(const Screen& grid) {
    // Suits the full-width bar, or no bar at all; the narrower styles 2 and 3 would fail here as
    // partial bars.
    int found = 0;
    for (int item = 1; item <= menu_parameters.item_count; ++item) {
      int bar_cells = 0;
      for (int col = kLeft + 1; col <= kLeft + kWidth - 2; ++col)
        bar_cells += grid.At(kTop + item, col).attr == kBar;
      if (bar_cells == kWidth - 2) {
        EXPECT_EQ(found, 0) << "two items highlighted";
        found = item;
      } else {
        EXPECT_EQ(bar_cells, 0) << "partial bar on item " << item;
      }
    }
    return found;
  }

  // The highlight shown at each wait for a key.
  std::vector<int> HighlightAtEachKey() const {
    // One entry for each key read, the choosing key included, since the snapshot comes before the
    // key. Entries from earlier runs stay until the snapshots are cleared.
    std::vector<int> items;
    for (const Screen& grid : h.display.snapshots) items.push_back(HighlightedItem(grid));
    return items;
  }
};

TEST_F(MenuTest, DrawsItemsCentredWithTheHotLetterAndHighlightsTheDefault) {
  menu_parameters.default_item = 2;
  Run("{Enter}");
  const Screen& first = h.display.snapshots.at(0);
  // "4. Period To Date" (17 long) starts at 26 + 30 \ 2 - 17 \ 2 = 33.
  EXPECT_EQ(first.RowText(kTop + 4).substr(32, 17), "4. Period To Date");
  EXPECT_EQ(first.At(kTop + 4, 33).attr, kHot);
  EXPECT_EQ(first.At(kTop + 4, 34).attr, kText);
  EXPECT_EQ(first.At(kTop + 2, TextCol(2)).attr, kBar);  // the bar covers the hot letter too
  EXPECT_EQ(HighlightedItem(first), 2);
  EXPECT_EQ(menu_parameters.choice, 2);
}

TEST_F(MenuTest, MovementWrapsFromFirstToLastAndBack) {
  EXPECT_EQ(Run("{Up}{Down}{Left}{Right}{Right}{Enter}"), 2);
  // Left moves as Up does and Right as Down: from 1 up to 6, down to 1, left to 6, right to 1,
  // right to 2.
  EXPECT_EQ(HighlightAtEachKey(), (std::vector<int>{1, 6, 1, 6, 1, 2}));
}

TEST_F(MenuTest, HomeAndEndMoveTheBarToTheFirstAndTheLastItemWithoutChoosing) {
  EXPECT_EQ(Run("{Down}{Down}{End}{Home}{End}{Up}{Enter}"), 5);
  EXPECT_EQ(HighlightAtEachKey(), (std::vector<int>{1, 2, 3, 6, 1, 6, 5}));
}

TEST_F(MenuTest, EscReturnsTheLastItemWhereverTheHighlightIs) {
  for (int items : {1, 3, 6, 10}) {
    SCOPED_TRACE(items);
    // The count is set directly, so with 10 the last four items were given no text by SetUp; Esc
    // returns the count all the same. With 1, Down has nowhere else to go.
    menu_parameters.item_count = items;
    menu_parameters.choice = 0;
    EXPECT_EQ(Run("{Down}{Esc}"), items);
  }
}

TEST_F(MenuTest, HotKeyChoosesAtOnceAndUnknownKeysAreIgnoredSilently) {
  EXPECT_EQ(Run("3"), 3);
  // A single wait: the hot key needed no Enter after it.
  EXPECT_EQ(h.display.snapshots.size(), 1u);

  // The choice and the snapshots outlast a run. Uncleared, the list below would begin with the
  // wait of the run above.
  menu_parameters.choice = 0;
  h.display.snapshots.clear();
  EXPECT_EQ(Run("9x{F9}{Tab}{Enter}"), 1);
  EXPECT_EQ(HighlightAtEachKey(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(h.speaker.tones.empty());
  EXPECT_EQ(h.speaker.beeps, 0);
}

// The item strings are split after each escape because a hex escape takes in every hex digit that
// follows: unsplit, \x9A would swallow the "be" of "ber".
TEST_F(MenuTest, HotKeysCompareUpperCasedIncludingCodePage437Letters) {
  // ä ö ü é ñ å ç typed choose items beginning Ä Ö Ü É Ñ Å Ç; b chooses B.
  SetMenuItems({"\x8E" "rger", "\x99" "l", "\x9A" "ber", "\x90" "t\x82", "\xA5" "u", "\x8F" "se",
                "\x80" "a", "Bank", "exit"},
               kHot);
  // "b" finds "Bank" and "E" finds "exit", so both the typed key and the item's first letter are
  // upper-cased.
  const std::pair<const char*, int> cases[] = {
      {"\x84", 1}, {"\x94", 2}, {"\x81", 3}, {"\x82", 4}, {"\xA4", 5},
      {"\x86", 6}, {"\x87", 7}, {"b", 8},    {"E", 9},
  };
  for (const auto& [key, item] : cases) {
    menu_parameters.choice = 0;
    // Cast through unsigned char so that "\x84" is reported as 132, not as a negative number.
    EXPECT_EQ(Run(key), item) << "key " << static_cast<int>(static_cast<unsigned char>(key[0]));
  }
}

TEST_F(MenuTest, SeveralItemsWithTheSameHotKeyGiveTheLast) {
  SetMenuItems({"A one", "B two", "A three"}, kHot);
  // "a" matches items 1 and 3; the later match wins.
  EXPECT_EQ(Run("a"), 3);
}

TEST_F(MenuTest, NoHighlightIsLeftBehind) {
  Run("{Down}{Down}{Enter}");
  EXPECT_EQ(menu_parameters.choice, 3);
  EXPECT_EQ(HighlightedItem(screen()), 0);
  // Taking the bar away must also give the first letter its hot colour back, not just the plain
  // text colour.
  for (int item = 1; item <= 6; ++item)
    for (int col = kLeft + 1; col <= kLeft + kWidth - 2; ++col)
      EXPECT_EQ(screen().At(kTop + item, col).attr, col == TextCol(item) ? kHot : kText)
          << item << "," << col;
}

TEST_F(MenuTest, BarStyleTwoCoversTheItemTextAndOneCellEitherSide) {
  menu_parameters.bar_style = 2;
  Run("{Down}{Enter}");
  // "2. Payments" (11 long) starts at 26 + 15 - 5 = 36.
  const Screen& shown = h.display.snapshots.at(1);
  // The text covers 36 to 46, so the bar covers 35 to 47, and the rest of the row must stay free
  // of it.
  for (int col = kLeft + 1; col <= kLeft + kWidth - 2; ++col)
    EXPECT_EQ(shown.At(kTop + 2, col).attr == kBar, col >= 35 && col <= 47) << col;
  EXPECT_EQ(screen().At(kTop + 2, 35).attr, kText);
  EXPECT_EQ(screen().At(kTop + 2, 36).attr, kHot);
}

TEST_F(MenuTest, BarStyleThreePointsAtTheItemAndBlanksThePointerAfter) {
  menu_parameters.bar_style = 3;
  EXPECT_EQ(Run("{Up}{Enter}"), 6);
  // "6. Exit" (7 long) starts at 26 + 15 - 3 = 38; the pointer stands at 36-37.
  const Screen& shown = h.display.snapshots.at(1);
  // The pointer takes the two cells before the text, 38 - 2 = 36 and 37. Up from item 1 wrapped to
  // item 6.
  EXPECT_EQ(shown.At(kTop + 6, 36), (Cell{205, kBar}));
  EXPECT_EQ(shown.At(kTop + 6, 37), (Cell{16, kBar}));
  EXPECT_EQ(screen().At(kTop + 6, 36), (Cell{' ', kText}));
  EXPECT_EQ(screen().At(kTop + 6, 37), (Cell{' ', kText}));
  // Item 1's text starts at 36, so its pointer stood at 34 and is blank once the bar has moved on.
  EXPECT_EQ(h.display.snapshots.at(0).At(kTop + 1, TextCol(1) - 2).ch, 205);
  EXPECT_EQ(shown.At(kTop + 1, TextCol(1) - 2).ch, ' ');
}

TEST_F(MenuTest, WithoutABarArrowsAndEnterDoNothingAndOnlyHotKeysChoose) {
  menu_parameters.bar_style = 0;
  EXPECT_EQ(Run("{Down}{Enter}2"), 2);
  // Three waits, for Down, Enter and "2", none with a bar.
  EXPECT_EQ(HighlightAtEachKey(), (std::vector<int>{0, 0, 0}));
}

TEST_F(MenuTest, WithoutHotKeysFirstCharactersDoNotChoose) {
  menu_parameters.hot_keys = false;
  // "3" is ignored, so Down still starts from item 1 and Enter takes item 2.
  EXPECT_EQ(Run("3{Down}{Enter}"), 2);
  // Item 3 is checked because the bar never reached it; its first letter is drawn as plain text.
  EXPECT_EQ(screen().At(kTop + 3, TextCol(3)).attr, kText);
}

TEST_F(MenuTest, MenusOfNoneOrMoreThanTenItemsAreRefused) {
  EXPECT_THROW(SetMenuItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B"}, kHot),
               std::invalid_argument);
  // MenuSelect checks the count for itself, since it can be set without SetMenuItems. No keys are
  // queued here: the refusal has to come before the first wait.
  menu_parameters.item_count = 11;
  EXPECT_THROW(MenuSelect(), std::invalid_argument);
  menu_parameters.item_count = 0;
  EXPECT_THROW(MenuSelect(), std::invalid_argument);
}

}  // namespace
}  // namespace mxv
