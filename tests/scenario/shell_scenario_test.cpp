// The program as a user starts it: title, settings files, company form, main menu, the ways out.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store_tables.h"
#include "support/scenario.h"

namespace mxv {
namespace {

using test::DataFolder;
using test::RunProgram;
using test::ScreenRow;

// Compared byte for byte with what the program leaves on disk, so the quotes, the .01 without a
// leading zero and the CR LF all count.
const std::string kDefaultStatusLine = "\"N\",\"N\",\"N\",\"N\",.01\r\n";
// Serves both ways: as the file a test starts from, and as the exact result expected when only the
// name is typed on the form and the other six values stay empty.
const std::string kCompanyFile = "\"ACME Supply\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// The row the main menu's title window shows its company name on.
std::string TitleRow(const std::string& screen) { return ScreenRow(screen, 3); }

// Goes by the menu's heading alone, so it holds whatever company name or highlight is shown; tests
// that need the rest of the screen unchanged compare whole screens.
bool IsMainMenu(const std::string& screen) {
  return screen.find("[ MAIN MENU ]") != std::string::npos;
}

// With a company file in place no form comes between, so screen 0 is the title and screen 1 the
// main menu.
TEST(ShellScenario, TheTitleScreenComesFirst) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);
  auto run = RunProgram(folder, "{Enter}{Esc}");
  const std::string& title = run.screens.at(0);
  EXPECT_EQ(ScreenRow(title, 5).substr(0, 24), std::string(24, ' '));
  // Each row is checked at its full 80 columns: here 24 blanks, 29 for the box with its margins,
  // 27 blanks.
  EXPECT_EQ(ScreenRow(title, 6), std::string(24, ' ') + " ║ MXV-ACCOUNTS RECEIVABLE ║ " +
                                     std::string(27, ' '));
  // The rule is built in a loop because ═ takes several bytes in UTF-8 and cannot be the fill char
  // of a std::string. Its 25 signs span the 23 letters of the name and a blank on either side.
  EXPECT_EQ(ScreenRow(title, 7), std::string(24, ' ') + " ╚" + [] {
    std::string rule;
    for (int i = 0; i < 25; ++i) rule += "═";
    return rule;
  }() + "╝ " + std::string(27, ' '));
  EXPECT_EQ(ScreenRow(title, 16), std::string(31, ' ') + " Version  1.2 " + std::string(35, ' '));
  EXPECT_EQ(ScreenRow(title, 22),
            std::string(24, ' ') + "Press any key to continue..." + std::string(28, ' '));
  EXPECT_TRUE(IsMainMenu(run.screens.at(1)));
  EXPECT_EQ(run.exit_status, 0);
}

TEST(ShellScenario, WithoutACompanyFileTheCompanyFormComesFirstAndNamesTheMainMenu) {
  DataFolder folder;
  auto run = RunProgram(folder, "{Enter}ACME Supply{F10}{Esc}");
  // Stops the test here if screens are lacking, since the lines below index into them.
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_FALSE(IsMainMenu(run.screens[1]));  // the form, waiting for the first key
  // How many screens the form adds depends on the keys typed on it, so the first main menu is
  // searched for instead of expected at a fixed place.
  std::size_t menu = 0;
  while (menu < run.screens.size() && !IsMainMenu(run.screens[menu])) ++menu;
  ASSERT_LT(menu, run.screens.size());
  EXPECT_NE(TitleRow(run.screens[menu]).find("═[ ACME Supply ]═"), std::string::npos);
  EXPECT_EQ(folder.Read("MXVARCNM.DAT"), kCompanyFile);
  EXPECT_EQ(run.exit_status, 0);
}

TEST(ShellScenario, LeavingTheFirstCompanyFormWithEscWritesNothingAndItComesAgain) {
  DataFolder folder;
  // Esc after typing brings a question, which Y{Enter} answers; the last Esc then leaves the main
  // menu.
  auto first = RunProgram(folder, "{Enter}ACME{Esc}Y{Enter}{Esc}");
  EXPECT_FALSE(folder.Exists("MXVARCNM.DAT"));
  // The last screen is the one left at the end, so the main menu is the one before it. With no
  // name the two blanks that surround it stand side by side.
  EXPECT_NE(TitleRow(first.screens.at(first.screens.size() - 2)).find("═[  ]═"), std::string::npos);

  // No Y{Enter} in this script, as nothing is typed on the form before Esc.
  auto second = RunProgram(folder, "{Enter}{Esc}{Esc}");
  EXPECT_FALSE(IsMainMenu(second.screens.at(1)));
  EXPECT_FALSE(folder.Exists("MXVARCNM.DAT"));
}

TEST(ShellScenario, CompanyNameFromTheMainMenuSavesOnF10AndNotOnEsc) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);

  // F4 has no use on this form: the Esc after it leaves.
  for (const char* leave : {"{Esc}Y{Enter}", "{F4}{Esc}Y{Enter}", "{F8}Y{Enter}"}) {
    // The 5 opens the form from the main menu, the leave keys abandon the typed name, and the
    // final Esc ends the program.
    auto abandoned = RunProgram(folder, std::string("{Enter}5Other Name") + leave + "{Esc}");
    EXPECT_EQ(folder.Read("MXVARCNM.DAT"), kCompanyFile) << leave;
    const std::string& again = abandoned.screens.at(abandoned.screens.size() - 2);
    ASSERT_TRUE(IsMainMenu(again)) << leave;
    EXPECT_NE(TitleRow(again).find("[ ACME Supply ]"), std::string::npos) << leave;
    EXPECT_EQ(again, abandoned.screens.at(1)) << leave;  // as first shown, highlight on item 1
  }

  // The field opens holding ACME Supply, 11 characters, so 11 deletes empty it before the new name
  // is typed.
  std::string clear_field;
  for (int i = 0; i < 11; ++i) clear_field += "{Del}";
  auto saved = RunProgram(folder, "{Enter}5" + clear_field + "New Name{F10}{Esc}");
  const std::string& renamed = saved.screens.at(saved.screens.size() - 2);
  EXPECT_NE(TitleRow(renamed).find("[ New Name ]"), std::string::npos);
  // Eleven characters cover the name, its two quotes and the comma. A missing file gives an empty
  // text, which fails the comparison instead of throwing.
  EXPECT_EQ(folder.Read("MXVARCNM.DAT").value_or("").substr(0, 11), "\"New Name\",");
}

// A quote inside a value is doubled in the file, and the second run must undo that: \"\"Best\"\"
// on disk shows as "Best" in the title window.
TEST(ShellScenario, ACompanyLineWithADoubleQuoteReadsBackWhole) {
  DataFolder folder;
  RunProgram(folder, "{Enter}Bob's \"Best\" Bikes{F10}{Esc}");
  EXPECT_EQ(folder.Read("MXVARCNM.DAT"),
            "\"Bob's \"\"Best\"\" Bikes\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  auto again = RunProgram(folder, "{Enter}{Esc}");
  EXPECT_NE(TitleRow(again.screens.at(1)).find("[ Bob's \"Best\" Bikes ]"), std::string::npos);
}

TEST(ShellScenario, SevenCompanyValuesOnSevenLinesAreReadLikeOneLine) {
  DataFolder folder;
  const std::string seven_lines = "\"ACME Supply\"\r\n\"1 Main St\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                  "\"\"\r\n\"Thank you\"\r\n";
  folder.Write("MXVARCNM.DAT", seven_lines);
  auto run = RunProgram(folder, "{Enter}{Esc}");
  EXPECT_TRUE(IsMainMenu(run.screens.at(1)));
  EXPECT_NE(TitleRow(run.screens[1]).find("[ ACME Supply ]"), std::string::npos);
  // Reading this layout must not rewrite it as one line.
  EXPECT_EQ(folder.Read("MXVARCNM.DAT"), seven_lines);
}

TEST(ShellScenario, EverySubMenuGoesBackToTheMainMenuAsItWasFirstShown) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);
  // Five rounds over four sub-menus make 20 visits, so anything a sub-menu leaves behind on the
  // screen has the chance to add up.
  std::string keys = "{Enter}";
  for (int round = 0; round < 5; ++round) keys += "1{Esc}2{Esc}3{Esc}4{Esc}";
  auto run = RunProgram(folder, keys + "{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  // Title, then per visit the main menu and the sub-menu over it, then the end.
  ASSERT_EQ(run.screens.size(), 1u + 2 * 20 + 1 + 1);
  const std::string& first_menu = run.screens[1];
  // Runs once more than there are visits: index 41 is the main menu after the last sub-menu, and
  // index 42 is already the end screen, hence the break.
  for (std::size_t visit = 0; visit <= 20; ++visit) {
    EXPECT_EQ(run.screens[1 + 2 * visit], first_menu) << visit;
    if (visit == 20) break;
    const std::string& sub_menu = run.screens[2 + 2 * visit];
    EXPECT_NE(sub_menu, first_menu) << visit;
    EXPECT_NE(TitleRow(sub_menu).find("[ ACME Supply ]"), std::string::npos) << visit;  // beneath
  }
}

TEST(ShellScenario, TheStatusFileIsMadeWithTheDefaultsOrRewrittenWhenItCannotBeRead) {
  for (const char* before : {"", "\"Y\",\"Y\",\"Y\"\r\n"}) {
    DataFolder folder;
    folder.Write("MXVARCNM.DAT", kCompanyFile);
    // Only a case with text gets a file, so the other starts with none. The text has three values
    // where the default line has five.
    if (*before) folder.Write("MXVARSTA.DAT", before);
    auto run = RunProgram(folder, "{Enter}{Esc}");
    EXPECT_EQ(folder.Read("MXVARSTA.DAT"), kDefaultStatusLine) << before;
    EXPECT_EQ(run.exit_status, 0);
  }
}

TEST(ShellScenario, AGoodStatusFileIsLeftAsItIs) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);
  // Written as 0.015, while the default line has .01 without the zero, so a rewrite in that style
  // would show as changed bytes.
  folder.Write("MXVARSTA.DAT", "\"Y\",\"N\",\"Y\",\"N\",0.015\r\n");
  RunProgram(folder, "{Enter}{Esc}");
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), "\"Y\",\"N\",\"Y\",\"N\",0.015\r\n");
}

TEST(ShellScenario, EscAtTheMainMenuEndsTheProgramOnAClearedScreen) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);
  auto run = RunProgram(folder, "{Enter}{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.screens.size(), 3u);  // title, main menu, the end
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(ScreenRow(run.FinalScreen(), row), std::string(80, ' '));
  EXPECT_EQ(run.error_output, "");
}

TEST(ShellScenario, ARecordFileThatIsMissingEndsStartUpWithItsName) {
  for (const char* name : {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT"}) {
    DataFolder folder;
    folder.Write("MXVARCNM.DAT", kCompanyFile);
    // The record files are kept in the store and not as files in the folder, so one is taken out
    // there.
    test::DropFromStore(folder, name);
    auto run = RunProgram(folder, "{Enter}{Esc}");
    const std::string message = std::string(name) + " FILE NOT FOUND!";
    EXPECT_EQ(run.exit_status, 1) << name;
    // The message must be alone on its row: MXVARACT.DAT FILE NOT FOUND! takes 28 columns and 52
    // blanks follow.
    EXPECT_EQ(ScreenRow(run.FinalScreen(), 1), message + std::string(80 - message.size(), ' '));
    EXPECT_FALSE(test::AnyScreenContains(run, "[ MAIN MENU ]")) << name;
    EXPECT_NE(run.error_output.find(message), std::string::npos) << name;
  }
}

TEST(ShellScenario, AFolderHoldingTheStoreAndAnOlderRecordFileIsRefusedAndTouchesNeither) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);
  const std::string older = std::string(MXV_SOURCE_DIR) + "/tests/records/fixtures/three_files";
  std::ifstream in(older + "/MXVARPRD.DAT", std::ios::binary);
  folder.Write("MXVARPRD.DAT", std::string(std::istreambuf_iterator<char>(in), {}));
  // Both contents are read before the run, to be compared with what the refused start leaves.
  const auto older_file = folder.Read("MXVARPRD.DAT");
  const auto store = folder.Read("MXVAR.DB");
  auto run = RunProgram(folder, "{Enter}{Esc}");
  const std::string message = "MXVAR.DB AND OLDER .DAT RECORD FILES ARE BOTH IN THIS FOLDER!";
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(ScreenRow(run.FinalScreen(), 1), message + std::string(80 - message.size(), ' '));
  EXPECT_NE(run.error_output.find(message), std::string::npos);
  EXPECT_EQ(folder.Read("MXVARPRD.DAT"), older_file);
  // A file of this name would show that the older file had been moved aside.
  EXPECT_FALSE(folder.Exists("MXVARPRD.DAT.old"));
  EXPECT_EQ(folder.Read("MXVAR.DB"), store);
}

TEST(ShellScenario, AFullDiskWhileTheStatusFileIsRewrittenEndsWithDiskFullAndKeepsTheOldFile) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);
  const std::string old_status = "\"Y\",\"Y\",\"Y\"\r\n";  // short: rewritten at start-up
  folder.Write("MXVARSTA.DAT", old_status);
  // The new file lands on a device that is always full: its writes fail with ENOSPC.
  ASSERT_EQ(symlink("/dev/full", folder.File("MXVARSTA.DAT.tmp").c_str()), 0);
  auto run = RunProgram(folder, "{Enter}{Esc}");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(ScreenRow(run.FinalScreen(), 1), "DISK FULL ERROR!" + std::string(64, ' '));
  EXPECT_FALSE(test::AnyScreenContains(run, "[ MAIN MENU ]"));
  // The new text goes to the .tmp name first, so a failed write leaves the old file whole; the
  // .tmp name must be gone as well.
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), old_status);
  EXPECT_FALSE(folder.Exists("MXVARSTA.DAT.tmp"));
}

TEST(ShellScenario, ASecondCopyOnTheSameFolderIsRefusedAndTouchesNothing) {
  DataFolder folder;
  // Another copy of the program holds the folder.
  int lock_fd = open(folder.File("MXVAR.LCK").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(lock_fd, 0);
  // An flock belongs to the open file, so the lock held here shuts out the program's own open of
  // it. LOCK_NB makes a failure show at once instead of hanging, and O_CLOEXEC keeps the started
  // program from inheriting the descriptor.
  ASSERT_EQ(flock(lock_fd, LOCK_EX | LOCK_NB), 0);
  // Listed after the lock file was made, so MXVAR.LCK is among the names expected afterwards.
  const auto names = folder.Names();
  const auto accounts = folder.Read("MXVAR.DB");

  auto run = RunProgram(folder, "{Enter}ACME{F10}{Esc}");
  // Closing gives up the lock, so it must come after the run.
  close(lock_fd);

  const std::string message = "MXV-ACCOUNTS RECEIVABLE is already running in this folder.";
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.screens.size(), 1u);  // no wait for a key: it ended at once
  EXPECT_EQ(ScreenRow(run.FinalScreen(), 1).substr(0, message.size()), message);
  EXPECT_NE(run.error_output.find(message), std::string::npos);
  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(folder.Read("MXVAR.DB"), accounts);
}

TEST(ShellScenario, KeysThatRunOutEndTheRunWithItsOwnStatus) {
  DataFolder folder;
  folder.Write("MXVARCNM.DAT", kCompanyFile);
  auto run = RunProgram(folder, "{Enter}");
  // Status 3 sets this apart from a normal end (0), a failed start (1) and a folder in use (2), so
  // a script that is short of keys fails a test that expects one of those.
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_TRUE(IsMainMenu(run.FinalScreen()));
}

}  // namespace
}  // namespace mxv
