// The accounts, charges and payments menus: their windows, the sub-menu protocol, their items.
#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "forms/form_values.h"
#include "processing/accounts_menu.h"
#include "processing/charges_menu.h"
#include "processing/payments_menu.h"
#include "processing/report_targets.h"
#include "shell/main_menu.h"
#include "shell/sub_menu.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv::test {
namespace {

class SubMenusTest : public EntryScreensTest {
 protected:
  // report_targets outlives a single test, so it is emptied here. Otherwise the stubs one test
  // assigns would still run when a later test picks a report item.
  ~SubMenusTest() override { report_targets = ReportTargets{}; }

  // The screens that showed a menu titled so, waiting for its choice.
  std::vector<const Screen*> MenusShown(const std::string& title) const {
    std::vector<const Screen*> shown;
    // Row 13 is the top border of a sub-menu, which carries its title. The pointers lead into the
    // snapshot vector, so they hold only until more screens are captured or the vector is cleared.
    // Read them before the next menu runs.
    for (const Screen& s : headless_.display.snapshots)
      if (s.RowText(13).find(title) != std::string::npos) shown.push_back(&s);
    return shown;
  }

  bool AnyScreenHas(const std::string& text) const {
    for (const Screen& s : headless_.display.snapshots)
      for (int row = 1; row <= kScreenRows; ++row)
        if (s.RowText(row).find(text) != std::string::npos) return true;
    // Of the screen as it stands now only row 1 is searched; the captured ones are searched whole.
    return screen().RowText(1).find(text) != std::string::npos;
  }
};

// One menu and how it should look. The height counts both border rows and does not follow from the
// number of items: four items and five both stand in a window of 7 rows, six in one of 8. Each
// item is padded to 22 characters, the width the test reads back.
struct MenuCase {
  void (*run)();
  const char* title;
  int bg;
  int height;
  std::vector<std::string> items;
};

class SubMenuWindowTest : public SubMenusTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(SubMenuWindowTest, DrawsItsWindowOverTheBackdropAndEscGoesBack) {
  const MenuCase& c = GetParam();
  Keys("{Esc}");
  c.run();
  // The one Esc is taken at the first wait, so the menu is captured once. This must be an ASSERT,
  // since front() on an empty vector is undefined.
  ASSERT_EQ(MenusShown(c.title).size(), 1u);
  const Screen& s = *MenusShown(c.title).front();
  const auto attr = static_cast<std::uint8_t>(TextAttr(15, c.bg));
  EXPECT_EQ(TextAt(s, 7, 32, 23), "MXV-ACCOUNTS RECEIVABLE");  // the backdrop
  EXPECT_EQ(s.At(13, 30), (Cell{201, attr}));
  // The window starts on row 13 and spans columns 30 to 59. A height of 7 puts this corner on row
  // 13 + 7 - 1 = 19 and the shadow on row 20, where it reaches two columns left of the frame.
  EXPECT_EQ(s.At(13 + c.height - 1, 59), (Cell{188, attr}));
  EXPECT_EQ(s.At(13 + c.height, 28).ch, 219);  // the shadow
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    SCOPED_TRACE(c.items[i]);
    const int row = 14 + static_cast<int>(i);
    EXPECT_EQ(TextAt(s, row, 34, 22), c.items[i]);
    EXPECT_EQ(s.At(row, 34).attr, i == 0 ? TextAttr(0, 7) : attr);  // the bar starts on item 1
  }
  EXPECT_EQ(window_stack.depth, 0);
  EXPECT_FALSE(s.cursor_visible);
}

INSTANTIATE_TEST_SUITE_P(
    SubMenus, SubMenuWindowTest,
    testing::Values(
        MenuCase{AccountsMenu, "[ ACCOUNTS MENU ]", 6, 7,
                 {"1. Entries & Changes  ", "2. Print Listing      ", "3. Print Labels       ",
                  "4. Main Menu          "}},
        MenuCase{ChargesMenu, "[ CHARGES MENU ]", 4, 8,
                 {"1. Entries            ", "2. Changes            ", "3. Interest Charges   ",
                  "4. Print Report       ", "5. Process Charges    ", "6. Main Menu          "}},
        MenuCase{PaymentsMenu, "[ PAYMENTS MENU ]", 2, 7,
                 {"1. Entries            ", "2. Changes            ", "3. Print Report       ",
                  "4. Process Payments   ", "5. Main Menu          "}}));

// From the main menu: the first action clears everything, later ones redraw over the backdrop,
// and the main menu is entered again with an empty window stack.
TEST_F(SubMenusTest, FromTheMainMenuEveryPathLeavesTheWindowStackEmpty) {
  MainMenuTargets targets;
  targets.accounts_menu = AccountsMenu;
  // 3 opens the accounts menu, each 1 with its Esc enters an item and comes back, and 4 returns to
  // the main menu. The accounts menu therefore waits three times: on entry and after each return.
  Keys("31{Esc}1{Esc}4");
  MainMenu(targets);
  EXPECT_EQ(window_stack.depth, 0);
  const std::vector<const Screen*> menus = MenusShown("[ ACCOUNTS MENU ]");
  ASSERT_EQ(menus.size(), 3u);
  EXPECT_NE(menus[0]->RowText(12).find("[ MAIN MENU ]"), std::string::npos);
  for (const Screen* later : {menus[1], menus[2]}) {
    EXPECT_EQ(later->RowText(12).find("[ MAIN MENU ]"), std::string::npos);
    EXPECT_EQ(TextAt(*later, 7, 32, 23), "MXV-ACCOUNTS RECEIVABLE");
  }
  EXPECT_FALSE(AnyScreenHas("IDX = 0"));

  Keys("34");  // straight back
  MainMenu(targets);
  EXPECT_EQ(window_stack.depth, 0);
}

// These stand at namespace scope so that the lambdas below can raise them without a capture. The
// test zeroes them first because they keep their values if it runs again in the same process.
int listing_runs = 0, labels_runs = 0, charges_report_runs = 0;

TEST_F(SubMenusTest, ReportItemsRunTheirReportAndAMissingReportOnlyRedrawsTheMenu) {
  listing_runs = labels_runs = charges_report_runs = 0;
  report_targets.print_customer_listing = [] { ++listing_runs; };
  report_targets.print_labels = [] { ++labels_runs; };
  report_targets.print_charges_report = [] { ++charges_report_runs; };
  // 2 runs the listing, 3 the labels and 2 the listing again, hence the counts of 2 and 1 below.
  Keys("232{Esc}");
  AccountsMenu();
  Keys("4{Esc}");
  ChargesMenu();
  Keys("3{Esc}");  // no payments report in this build
  PaymentsMenu();
  EXPECT_EQ(listing_runs, 2);
  EXPECT_EQ(labels_runs, 1);
  EXPECT_EQ(charges_report_runs, 1);
  // Shown once before the 3 and once after it: an item without a report comes back to the menu
  // instead of leaving it.
  EXPECT_EQ(MenusShown("[ PAYMENTS MENU ]").size(), 2u);
  EXPECT_EQ(window_stack.depth, 0);
  EXPECT_FALSE(AnyScreenHas("IDX = 0"));
}

TEST_F(SubMenusTest, EntryDefaultsAreResetEachTimeTheMenuIsShownButNotTheReference) {
  AddAccount(Account("A100", "Smith Hardware"));
  entry_defaults = EntryDefaults{"01-01-99", "R1", "Old"};
  // A charge with its own date and description; the menu shown again starts afresh.
  Keys("1A100{Enter}5{Enter}{Enter}{Enter}{Enter}11-30-26{Enter}{Enter}Tools{F10}{Esc}");
  // The Esc that ends the keys above leaves the account prompt; this one leaves the menu, once it
  // has been shown again.
  Keys("{Esc}");
  ChargesMenu();
  // Storing the charge makes its own date and description the defaults, so these values prove that
  // the reset also runs on the second showing.
  EXPECT_EQ(entry_defaults.date, "12-22-26");
  EXPECT_EQ(entry_defaults.reference, "R1");
  EXPECT_EQ(entry_defaults.description, "Purchases");
  ASSERT_EQ(Transactions().size(), 1u);
  EXPECT_EQ(Trimmed(Transactions()[0].description), "Tools");  // typed over "Purchases"

  Keys("{Esc}");
  PaymentsMenu();
  EXPECT_EQ(entry_defaults.date, "12-22-26");
  EXPECT_EQ(entry_defaults.reference, "R1");
  // The payments menu replaces the description the charges menu left, while R1 has now outlived
  // both menus.
  EXPECT_EQ(entry_defaults.description, "Payment");
}

}  // namespace
}  // namespace mxv::test
