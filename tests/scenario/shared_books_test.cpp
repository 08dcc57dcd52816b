// Several programs on one PostgreSQL database: a second posting while one runs is refused and
// changes nothing; a save over a record another program changed since it was read is refused;
// payments entered while a posting runs are posted by it exactly once or left pending; a report
// flag set by one program leaves the flags another program changed meanwhile, and a charge
// entered after another program printed the report marks it not printed again, also for a
// posting chosen at a menu drawn before; books made before
// the views or the change counts were get them from the first program that opens them; a report
// printed while another program enters a record of its kind (or closes the period) does not count
// as printed; a change screen's write held off by another program's batch is refused, the form
// coming back as left; a new account whose number another program took meanwhile is refused
// with a word; company lines saved keep the lines another program saved meanwhile.
// A database without the books is named at start, before anything is written to it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "forms/form_driver.h"
#include "platform/headless_platform.h"
#include "platform/key_names.h"
#include "processing/account_entries.h"
#include "posting_folder.h"
#include "processing/posting.h"
#include "processing/record_batch.h"
#include "processing/report_printed_flag.h"
#include "records/account_file.h"
#include "records/record_file_set.h"
#include "records/record_manager.h"
#include "shell/record_files.h"
#include "shell/settings_file_io.h"
#include "shell/settings_files.h"
#include "support/scenario.h"
#include "support/test_database.h"

namespace mxv::test {
namespace {

const std::string kBusy = "ANOTHER USER IS POSTING OR CLOSING - TRY LATER";
const std::string kChangedWhilePrinting = "CHANGED BY ANOTHER USER WHILE PRINTING - PRINT IT AGAIN";

// The entry and change screens need the screen files.
void CopyScreenFiles(const DataFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MXV_BUILD_DIR) + "/screens"))
    if (entry.path().extension() == ".SCR")
      std::filesystem::copy_file(entry.path(), folder.File(entry.path().filename().string()));
}

// Waits (a minute at most) until the condition holds; whether it did.
bool AwaitCondition(const std::function<bool()>& condition) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    // Each look is a connection of its own; looking more often than this crowds the server
    // that every test of a parallel run shares, and a look that cannot connect sees nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class SharedBooks : public ::testing::Test {
 protected:
  EngineChoice engine{Engine::kPostgres};
  DataFolder folder{DataFolder::Start::kEmpty};
};

TEST_F(SharedBooks, APostingStartedWhileAnotherRunsIsRefusedAndChangesNothing) {
  FillFolder(folder, {AgedAccount("A100", 0, 0, 0)}, {PendingRecord("A100", "C", 40)},
             StatusLine("Y", "Y"));
  {
    // This process runs a batch on the books, as a posting in another program would.
    CurrentDirectory in_folder(folder.path());
    OpenRecordFiles();
    RecordBatch running;
    ASSERT_TRUE(running.Started());
    // Title, charges menu, Process Charges, the notice, main menu, exit.
    RunResult refused = RunProgram(folder, "{Enter}15{Enter}66");
    EXPECT_EQ(refused.exit_status, 0) << refused.error_output;
    EXPECT_TRUE(AnyScreenContains(refused, kBusy));
    running.Commit();
    CloseRecordFiles();
  }
  FolderTotals after_refusal = ReadTotals(folder);
  EXPECT_EQ(after_refusal.pending_charges, 1);
  EXPECT_EQ(after_refusal.period_charges, 0);
  EXPECT_EQ(after_refusal.periods, 0);

  RunResult posted = RunProgram(folder, "{Enter}15 66");
  EXPECT_EQ(posted.exit_status, 0) << posted.error_output;
  EXPECT_FALSE(AnyScreenContains(posted, kBusy));
  const FolderTotals after = ReadTotals(folder);
  EXPECT_EQ(after.pending_charges, 0);
  EXPECT_EQ(after.period_charges, 40);
  EXPECT_EQ(after.periods, 1);
}

TEST_F(SharedBooks, AnUpdateOrDeleteOfARecordChangedSinceItWasReadIsRefused) {
  FillFolder(folder, {AgedAccount("A100", 0, 0, 10), AgedAccount("A200", 0, 0, 20)}, {},
             StatusLine("Y", "Y"));
  CurrentDirectory in_folder(folder.path());
  OpenRecordFiles();
  for (const int op : {kOpUpdate, kOpDelete}) {
    SCOPED_TRACE(op);
    SetAccountKey("A100");
    AccountCall(kOpGetEqual);
    ASSERT_EQ(record_status, 0);
    // Another program saves the account meanwhile.
    ASSERT_TRUE(RunAsAnotherProgram(engine.connection(),
                                    "UPDATE mxvaract SET version = version + 1"));
    UnpackAccount();
    account_file.unpacked.balance_30 = 999;
    PackAccount();
    AccountCall(op);
    EXPECT_EQ(record_status, kStatusRecordChanged);
    SetAccountKey("A100");
    AccountCall(kOpGetEqual);
    ASSERT_EQ(record_status, 0) << "still there";
    UnpackAccount();
    EXPECT_EQ(account_file.unpacked.balance_30, 10) << "and as the other program left it";
  }
  // Read again, the save goes through.
  account_file.unpacked.balance_30 = 15;
  PackAccount();
  AccountCall(kOpUpdate);
  EXPECT_EQ(record_status, 0);
  CloseRecordFiles();
  EXPECT_EQ(ReadTotals(folder).aged, 35);
}

TEST_F(SharedBooks, AFlagSetByOneProgramLeavesTheFlagsAnotherProgramChangedMeanwhile) {
  FillFolder(folder, {}, {}, StatusLine("Y", "N"));
  CurrentDirectory in_folder(folder.path());
  ReadStatusFile();
  // Another clerk enters a charge: the charges report is to be printed again.
  ReplaceSettingsFile(kStatusFileName, StatusLine("N", "N"));
  // This program then prints the payments report.
  status_flags.payments_report_printed = "Y";
  WriteStatusFile();
  EXPECT_EQ(ReadSettingsFile(kStatusFileName), StatusLine("N", "Y"));
  EXPECT_EQ(status_flags.charges_report_printed, "N");
  // A flag set back to what the other program left is still written.
  status_flags.payments_report_printed = "N";
  WriteStatusFile();
  EXPECT_EQ(ReadSettingsFile(kStatusFileName), StatusLine("N", "N"));
}

TEST_F(SharedBooks, AnEntryAfterAnotherProgramPrintedTheReportMarksItNotPrintedAgain) {
  FillFolder(folder, {}, {}, StatusLine("N", "N"));
  CurrentDirectory in_folder(folder.path());
  // This program is on the entry screen, the charges report not printed when it looked.
  ReadStatusFile();
  // Another clerk prints the charges report meanwhile.
  ReplaceSettingsFile(kStatusFileName, StatusLine("Y", "N"));
  // This program enters the next charge: it is not on the report just printed.
  MarkReportNotPrinted(&StatusFlags::charges_report_printed);
  EXPECT_EQ(ReadSettingsFile(kStatusFileName), StatusLine("N", "N"));
  EXPECT_EQ(status_flags.charges_report_printed, "N");
}

TEST_F(SharedBooks, ProcessChargesAsksAboutTheReportWhenAnotherProgramEnteredAChargeSinceTheMenu) {
  FillFolder(folder, {AgedAccount("A100", 0, 0, 0)}, {PendingRecord("A100", "C", 40)},
             StatusLine("Y", "Y"));
  CurrentDirectory in_folder(folder.path());
  HeadlessPlatform headless;
  headless.Install();
  OpenRecordFiles();
  // The charges menu as this program drew it: the report printed.
  ReadStatusFile();
  // Another clerk enters a charge meanwhile.
  ReplaceSettingsFile(kStatusFileName, StatusLine("N", "Y"));
  headless.keyboard.Add("{Enter}");  // the question's default N: no posting
  ProcessCharges();
  CloseRecordFiles();
  platform() = Platform{};
  EXPECT_EQ(ReadTotals(folder).pending_charges, 1) << "posted without asking about the report";
}

TEST_F(SharedBooks, BooksWithoutViewsGetThemWhenAProgramOpensThem) {
  FillFolder(folder, {AgedAccount("A100", 0, 0, 10)}, {}, StatusLine("Y", "Y"));
  const std::string named = "SELECT account_no, name FROM mxvaract_view";
  ASSERT_TRUE(RunAsAnotherProgram(engine.connection(), named));
  ASSERT_TRUE(RunAsAnotherProgram(engine.connection(),
                                  "DROP VIEW mxvaract_view, mxvartrn_view, mxvarprd_view, mxvarhst_view"));
  ASSERT_FALSE(RunAsAnotherProgram(engine.connection(), named));

  RunResult run = RunProgram(folder, "{Enter}{Esc}");
  EXPECT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_TRUE(RunAsAnotherProgram(engine.connection(), named));
  EXPECT_TRUE(RunAsAnotherProgram(engine.connection(), "SELECT account_no, amount FROM mxvartrn_view"));
  EXPECT_TRUE(RunAsAnotherProgram(engine.connection(), "SELECT account_no, amount FROM mxvarprd_view"));
  EXPECT_TRUE(RunAsAnotherProgram(engine.connection(), "SELECT close_date FROM mxvarhst_view"));
}

TEST_F(SharedBooks, BooksWithoutChangeCountsGetThemWhenAProgramOpensThem) {
  FillFolder(folder, {AgedAccount("A100", 0, 0, 100)}, {}, StatusLine("Y", "Y"));
  ASSERT_TRUE(RunAsAnotherProgram(engine.connection(), "DROP TABLE mxv_change_count"));
  // Interest charges count their change within their batch, where nothing is made.
  RunResult run = RunProgram(folder, "{Enter}13Y{Enter}{Enter}{Enter} 6{Esc}");
  EXPECT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_EQ(ReadTotals(folder).pending_charges, 1);
  EXPECT_EQ(ReadSettings(folder, kStatusFileName), StatusLine("N", "Y"));
}

TEST_F(SharedBooks, ADatabaseWithoutTheBooksIsNamedAtStartAndGetsNothing) {
  // Were the company form shown, ACME would go to the server before the missing files showed.
  RunResult run = RunProgram(folder, "{Enter}ACME{F10}{Esc}");
  EXPECT_EQ(run.exit_status, 1);
  const std::string message = "MXVARACT.DAT FILE NOT FOUND IN THE DATABASE - RUN MXVFILE INIT ONCE!";
  EXPECT_EQ(ScreenRow(run.FinalScreen(), 1).substr(0, message.size()), message) << run.FinalScreen();
  EXPECT_NE(run.error_output.find(message), std::string::npos) << run.error_output;
  EXPECT_FALSE(AnyScreenContains(run, "COMPANY NAME AND STATEMENT HEADINGS"));
  EXPECT_FALSE(RunAsAnotherProgram(engine.connection(), "SELECT 1 FROM mxv_setting"))
      << "a setting was written to books that do not exist";
  EXPECT_EQ(RecordFilesIn(folder.path()), std::vector<std::string>{});
}

TEST_F(SharedBooks, PaymentsEnteredWhilePostingRunsArePostedOnceOrStillPending) {
  constexpr int kAccounts = 200, kWaiting = 6000, kClerks = 3, kEachEnters = 15;
  std::vector<AccountValues> accounts;
  for (int i = 0; i < kAccounts; ++i)
    accounts.push_back(AgedAccount("A" + std::to_string(10000 + i), 500, 500, 500));
  std::vector<TransactionValues> pending;
  for (int i = 0; i < kWaiting; ++i)
    pending.push_back(PendingRecord("A" + std::to_string(10000 + i % kAccounts), "P", 1));
  FillFolder(folder, accounts, pending, StatusLine("Y", "Y"));
  CopyScreenFiles(folder);

  // One program posts the payments (payments menu, Process Payments, its totals box, main menu, exit) while
  // the others enter payments of 2 for the same accounts (payments menu, Entries).
  std::vector<pid_t> programs = {StartProgram(folder, "{Enter}24 56")};
  // The clerks start once the posting holds the books, so that it finds the report flag as
  // printed (an entered payment sets it back to "N").
  AwaitCondition([&] { return BatchHeldOn(engine.connection()); });
  for (int clerk = 0; clerk < kClerks; ++clerk) {
    std::string keys = "{Enter}21";
    for (int i = 0; i < kEachEnters; ++i)
      keys += "A" + std::to_string(10000 + (clerk * 7 + i) % kAccounts) + "{Enter}{Enter}{Enter}{Enter}2{F10}";
    programs.push_back(StartProgram(folder, keys + "{Esc}56"));
  }
  for (const pid_t pid : programs) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  const FolderTotals after = ReadTotals(folder);
  const int entered = kClerks * kEachEnters;
  EXPECT_EQ(after.periods + after.pending_payments, kWaiting + entered);
  EXPECT_EQ(after.period_payments + after.pending_payment_total, kWaiting + 2.0 * entered);
  EXPECT_EQ(after.aged + after.period_payments, kAccounts * 1500.0) << "each posted payment once";
  EXPECT_GE(after.periods, kWaiting) << "everything pending before the run was posted";
}

// A pipe printer as a slow print queue is: it takes the whole job into job.txt, says so (taken),
// then holds the job open, the program waiting for it, until go appears; all in the data folder.
RunOptions PrintingTo(const DataFolder& folder, const std::string& keys) {
  folder.Write("held_printer.sh",
               "cat > job.txt && : > taken && while [ ! -e go ]; do sleep 0.01; done\n");
  RunOptions options;
  options.keys = keys;
  options.env = {{"MXV_PRINTER", "pipe:/bin/sh " + folder.File("held_printer.sh")}};
  return options;
}

// One program prints a report with the keys; once it has read its records and is waiting on
// the printer, another program runs with meanwhile_keys; then the printer lets the job go.
struct PrintedMeanwhile {
  RunResult printing, meanwhile;
  std::string job;  // what the printer was given
};
PrintedMeanwhile PrintWhileAnotherRuns(const DataFolder& folder, const std::string& print_keys,
                                       const std::string& meanwhile_keys) {
  PrintedMeanwhile runs;
  const RunOptions printing = PrintingTo(folder, print_keys);
  std::thread printer([&] { runs.printing = RunProgram(folder, printing); });
  if (AwaitCondition([&] { return folder.Exists("taken"); }))
    runs.meanwhile = RunProgram(folder, meanwhile_keys);
  folder.Write("go", "");
  printer.join();
  runs.job = folder.Read("job.txt").value_or("");
  return runs;
}

TEST_F(SharedBooks, AnEntryWhileAnotherProgramPrintsTheReportLeavesTheReportNotPrinted) {
  struct Case {
    const char* report;
    std::string print_keys;  // title, the menu's Print Report
    std::string out_keys;    // back from the menu and out
    std::string entry_keys;  // title, the menu's Entries, one entry of 25.00 for A100, out
    bool charges;
  };
  const Case cases[] = {
      {"charges", "{Enter}14", "66", "{Enter}11A100{Enter}25{F10}{Esc}66", true},
      {"payments", "{Enter}23", "56", "{Enter}21A100{Enter}{Enter}{Enter}{Enter}25{F10}{Esc}56",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    EngineChoice books_engine{Engine::kPostgres};
    DataFolder books{DataFolder::Start::kEmpty};
    FillFolder(books, {AgedAccount("A100", 0, 0, 0)},
               {PendingRecord("A100", "C", 40), PendingRecord("A100", "P", 30)},
               StatusLine("N", "N"));
    CopyScreenFiles(books);
    // The box that says so, and its key.
    const PrintedMeanwhile runs =
        PrintWhileAnotherRuns(books, c.print_keys + " " + c.out_keys, c.entry_keys);
    EXPECT_EQ(runs.printing.exit_status, 0) << runs.printing.error_output;
    EXPECT_EQ(runs.meanwhile.exit_status, 0) << runs.meanwhile.error_output;
    const FolderTotals totals = ReadTotals(books);
    ASSERT_EQ(c.charges ? totals.pending_charges : totals.pending_payments, 2) << "entered";
    EXPECT_EQ(runs.job.find("25.00"), std::string::npos)
        << "the entry is not on the report\n" << runs.job;
    EXPECT_EQ(ReadSettings(books, kStatusFileName), StatusLine("N", "N"))
        << "the report counted as printed without the entry on it";
    EXPECT_TRUE(AnyScreenContains(runs.printing, kChangedWhilePrinting));

    // Printed again with nothing entered meanwhile, the report counts as printed.
    RunResult again = RunProgram(books, PrintingTo(books, c.print_keys + c.out_keys));
    EXPECT_EQ(again.exit_status, 0) << again.error_output;
    EXPECT_FALSE(AnyScreenContains(again, kChangedWhilePrinting));
    EXPECT_EQ(ReadSettings(books, kStatusFileName),
              c.charges ? StatusLine("Y", "N") : StatusLine("N", "Y"));
  }
}

TEST_F(SharedBooks, APeriodReportPrintingWhileAnotherProgramClosesThePeriodCountsForNoPeriod) {
  FillFolder(folder, {AgedAccount("A100", 0, 0, 10)}, {}, StatusLine("Y", "Y"),
             {PendingRecord("A100", "C", 40)});
  // The period menu's Period Report (its date as it comes) against its Reset Period, which asks
  // about the report and the statements, then whether to clear the period.
  const PrintedMeanwhile runs = PrintWhileAnotherRuns(folder, "{Enter}43{Enter} 8{Esc}",
                                                      "{Enter}45Y{Enter}Y{Enter}Y{Enter} 8{Esc}");
  EXPECT_EQ(runs.printing.exit_status, 0) << runs.printing.error_output;
  EXPECT_EQ(runs.meanwhile.exit_status, 0) << runs.meanwhile.error_output;
  EXPECT_EQ(ReadTotals(folder).history, 1) << "closed";
  EXPECT_EQ(ReadSettings(folder, kStatusFileName), StatusLine("Y", "Y"))
      << "the next period's report counted as printed";
  EXPECT_TRUE(AnyScreenContains(runs.printing, kChangedWhilePrinting));
}

TEST_F(SharedBooks, AChangeScreenWriteHeldOffByAPostingIsRefusedAndTheFormComesBackAsLeft) {
  struct Case {
    const char* screen;
    // Title, the change screen, A100, the write, the notice's key, the write again, out.
    std::string keys;
    bool (*written)(const DataFolder& books);  // whether the books hold the write as typed
  };
  const Case cases[] = {
      {"account change", "{Enter}31A100{Enter}Changed{F10} {F10}{Esc}4{Esc}",
       [](const DataFolder& books) {
         return DumpRecordFile(books, "MXVARACT.DAT").find(",Changed,") != std::string::npos;
       }},
      {"charge delete", "{Enter}12A100{Enter}{F4}Y{Enter} {F4}Y{Enter}{Esc}66",
       [](const DataFolder& books) { return ReadTotals(books).pending_charges == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EngineChoice books_engine{Engine::kPostgres};
    DataFolder books{DataFolder::Start::kEmpty};
    FillFolder(books, {AgedAccount("A100", 0, 0, 10)}, {PendingRecord("A100", "C", 40)},
               StatusLine("Y", "Y"));
    CopyScreenFiles(books);
    RunResult run;
    {
      // This process holds the account and the pending charge in a batch, as a posting running
      // in another program does.
      CurrentDirectory in_folder(books.path());
      OpenRecordFiles();
      RecordBatch posting;
      ASSERT_TRUE(posting.Started());
      SetAccountKey("A100");
      AccountCall(kOpGetEqual);
      TransactionCall(kOpGetFirst);
      std::thread clerk([&] { run = RunProgram(books, c.keys); });
      // The first write waits for the batch and gives up; the batch ends while the second waits.
      std::string first;
      const bool waited = AwaitCondition([&] {
        first = WaitingWriteOn(books_engine.connection());
        return !first.empty();
      });
      const bool tried_again = waited && AwaitCondition([&] {
        const std::string waiting = WaitingWriteOn(books_engine.connection());
        return !waiting.empty() && waiting != first;
      });
      posting.Commit();
      clerk.join();
      CloseRecordFiles();
      ASSERT_TRUE(waited) << run.FinalScreen();
      EXPECT_TRUE(tried_again) << run.FinalScreen();
    }
    EXPECT_EQ(run.exit_status, 0) << run.error_output << run.FinalScreen();
    EXPECT_TRUE(AnyScreenContains(run, kBusy));
    EXPECT_TRUE(c.written(books)) << "tried again once the batch was over, as typed";
  }
}

// Interest charges and the close change the report flags inside their batch; a charge entered
// meanwhile waits for the flag, however long the run, and is not ended by the wait.
TEST_F(SharedBooks, AChargeEnteredWhileABatchHoldsTheFlagsWaitsForItAndIsKept) {
  FillFolder(folder, {AgedAccount("A100", 0, 0, 10)}, {}, StatusLine("Y", "Y"));
  CopyScreenFiles(folder);
  RunResult run;
  {
    CurrentDirectory in_folder(folder.path());
    OpenRecordFiles();
    RecordBatch closing;
    ASSERT_TRUE(closing.Started());
    ClearStatusFlags({&StatusFlags::period_report_printed});
    std::thread clerk([&] { run = RunProgram(folder, "{Enter}11A100{Enter}40{F10}{Esc}66"); });
    const bool waited = AwaitCondition([&] { return !WaitingWriteOn(engine.connection()).empty(); });
    // Longer than a change screen's write waits before it is refused.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    closing.Commit();
    clerk.join();
    CloseRecordFiles();
    EXPECT_TRUE(waited) << run.FinalScreen();
  }
  EXPECT_EQ(run.exit_status, 0) << run.error_output << run.FinalScreen();
  EXPECT_EQ(ReadTotals(folder).pending_charges, 1);
}

// The scripted keys, with another program's turn just before the first F10 is read.
class KeyboardWithATurn : public Keyboard {
 public:
  KeyboardWithATurn(Keyboard& keys, std::function<void()> turn)
      : keys_(keys), turn_(std::move(turn)) {}
  Key ReadKey() override {
    Key key = keys_.ReadKey();
    if (key == keys::kF10 && turn_) std::exchange(turn_, nullptr)();
    return key;
  }
  std::optional<Key> PollKey() override { return keys_.PollKey(); }
  void DiscardPending() override { keys_.DiscardPending(); }

 private:
  Keyboard& keys_;
  std::function<void()> turn_;
};

// This process as a program on the books in the folder, on the headless platform with its forms
// ready and its screen files there, its keys (Keys) giving another program (a fresh process
// with other_keys) its turn just before the first F10.
class ProgramWithATurn {
 public:
  ProgramWithATurn(const DataFolder& folder, const std::string& other_keys)
      : in_folder_(folder.path()), keyboard_(headless_.keyboard, [this, &folder, other_keys] {
          other = RunProgram(folder, other_keys);
        }) {
    CopyScreenFiles(folder);
    headless_.Install();
    platform().keyboard = &keyboard_;
    InitForms();
  }
  ~ProgramWithATurn() { platform() = Platform{}; }
  ProgramWithATurn(const ProgramWithATurn&) = delete;
  ProgramWithATurn& operator=(const ProgramWithATurn&) = delete;

  void Keys(const std::string& script) { headless_.keyboard.Add(script); }
  // Whether a screen shown while waiting for a key held the text on the row.
  bool Shown(int row, const std::string& text) const {
    for (const Screen& shown : headless_.display.snapshots)
      if (shown.RowText(row).find(text) != std::string::npos) return true;
    return false;
  }

  RunResult other;  // the other program's run, once it had its turn

 private:
  CurrentDirectory in_folder_;
  HeadlessPlatform headless_;
  KeyboardWithATurn keyboard_;
};

TEST_F(SharedBooks, ANewAccountSavedAfterAnotherProgramAddedItsNumberIsRefusedAndSaysSo) {
  FillFolder(folder, {}, {}, StatusLine("Y", "Y"));
  {
    // Another clerk adds A300 while this one fills in its new-account form.
    ProgramWithATurn here(folder, "{Enter}31A300{Enter}Theirs{F10}{Esc}4{Esc}");
    OpenRecordFiles();
    here.Keys("A300{Enter}Mine{F10} {Esc}");
    AccountEntriesAndChanges();
    CloseRecordFiles();
    EXPECT_EQ(here.other.exit_status, 0) << here.other.error_output;
    EXPECT_TRUE(here.Shown(20, "ACCOUNT ADDED BY ANOTHER USER - READ IT AGAIN"))
        << "the typed account was dropped without a word";
  }
  const std::string accounts = DumpRecordFile(folder, "MXVARACT.DAT");
  EXPECT_NE(accounts.find(",Theirs,"), std::string::npos) << accounts;
}

TEST_F(SharedBooks, CompanyLinesSavedHereKeepTheLinesAnotherProgramSavedMeanwhile) {
  FillFolder(folder, {}, {}, StatusLine("Y", "Y"));
  // Another clerk fills in the second line while this one changes the company name.
  ProgramWithATurn here(folder, "{Enter}5{Enter}Main Street{F10}6");
  ASSERT_TRUE(ReadCompanyFile());
  here.Keys("ACME Supply Co.{F10}");
  EditCompanyLines();
  EXPECT_EQ(here.other.exit_status, 0) << here.other.error_output;
  const std::string both = "\"ACME Supply Co.\",\"Main Street\",\"\",\"\",\"\",\"\",\"\"\r\n";
  EXPECT_EQ(ReadSettingsFile(kCompanyFileName), both);
  EXPECT_EQ(company_lines.lines[2], "Main Street") << "and shown so here";
}

}  // namespace
}  // namespace mxv::test
