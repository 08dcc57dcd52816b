// The customer pick list over N generated customers (by default 100000): how long the first
// screen of the list takes to appear, and how long each key takes to be answered, for filter
// keys that match many, few and none of the names, and for the moving keys. A key's time runs
// from the wait that took it to the next wait for a key, so it includes the redraw.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/headless_platform.h"
#include "platform/key_names.h"
#include "platform/platform.h"
#include "processing/customer_pick_list.h"

namespace {

using Clock = std::chrono::steady_clock;
using mxv::bench::Die;

// A scripted keyboard that notes when each wait for a key began.
class TimedKeyboard : public mxv::Keyboard {
 public:
  explicit TimedKeyboard(const std::vector<mxv::Key>& keys) : keys_(keys.begin(), keys.end()) {}
  mxv::Key ReadKey() override {
    waits.push_back(Clock::now());
    if (keys_.empty()) throw mxv::InputEnded();
    mxv::Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::optional<mxv::Key> PollKey() override { return std::nullopt; }
  void DiscardPending() override {}

  std::vector<Clock::time_point> waits;

 private:
  std::deque<mxv::Key> keys_;
};

const char* const kWords[] = {"Hardware", "Lumber", "Supply", "Plumbing", "Garden", "Paint",
                              "Electric", "Motors", "Bakery", "Caf\x82", "M\x81ller", "Florist"};

void Fill(long customers) {
  std::mt19937 random(20261224);
  mxv::bench::InOneBatch([&] {
    for (long i = 0; i < customers; ++i) {
      mxv::AccountValues a = mxv::bench::GeneratedAccount(i);
      a.name = std::string(kWords[random() % 12]) + " " + kWords[random() % 12] + " " +
               std::to_string(random() % 100000);
      a.balance_30 = (random() % 100000) / 100.0;
      mxv::bench::InsertAccount(a);
    }
  });
}

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Runs the pick list with the keys (the last one Esc), starting at typed; prints the first
// screen's time and each key's.
void Measure(const char* what, const std::string& typed, const std::vector<std::pair<std::string, mxv::Key>>& keys) {
  std::vector<mxv::Key> script;
  for (const auto& k : keys) script.push_back(k.second);
  script.push_back(mxv::keys::kEsc);
  TimedKeyboard keyboard(script);
  mxv::platform().keyboard = &keyboard;
  const Clock::time_point start = Clock::now();
  if (mxv::PickCustomer(typed)) Die("Esc chose a customer");
  std::printf("%s\n  first screen                 %8.2f ms\n", what, Ms(start, keyboard.waits[0]));
  double worst = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const double ms = Ms(keyboard.waits[i], keyboard.waits[i + 1]);
    worst = std::max(worst, ms);
    std::printf("  %-28s %8.2f ms\n", keys[i].first.c_str(), ms);
  }
  std::printf("  slowest key                  %8.2f ms\n", worst);
}

}  // namespace

int main(int argc, char** argv) {
  const long customers = argc > 1 ? std::atol(argv[1]) : 100000;
  if (customers <= 0) Die("usage: pick_list_bench [CUSTOMERS]");
  mxv::bench::ScratchFolder folder;
  mxv::bench::CreateAndOpenRecordFiles();
  Fill(customers);
  mxv::HeadlessPlatform headless;
  headless.Install();
  mxv::platform().display = nullptr;
  std::printf("%ld customers\n", customers);

  using mxv::keys::kDown;
  Measure("typing a name: many, then fewer matches", "",
          {{"m (most names)", "m"}, {"mo", "o"}, {"mot", "t"}, {"moto (Motors)", "o"},
           {"motor 4 (a few)", "r"}, {"Backspace", "\b"}});
  Measure("typing what no name holds: every key reads all", "",
          {{"q", "q"}, {"qx", "x"}, {"qxz", "z"}, {"Backspace", "\b"}, {"Backspace", "\b"}});
  Measure("code page 437 capitals finding small letters (Cafe Muller)", "",
          {{"E-acute", "\x90"}, {"E-acute blank", " "}, {"E-acute blank M", "m"},
           {"E-acute blank M U-umlaut", "\x9a"}});
  Measure("moving, from the middle of the file", mxv::bench::AccountNumber(customers / 2),
          {{"Down", kDown}, {"PgDn", mxv::keys::kPgDn}, {"PgUp", mxv::keys::kPgUp},
           {"PgUp (reads from the start)", mxv::keys::kPgUp}, {"Up", mxv::keys::kUp},
           {"End", mxv::keys::kEnd}, {"Home", mxv::keys::kHome}});

  mxv::bench::CloseRecordFiles();
  mxv::platform() = mxv::Platform{};
  return 0;
}
