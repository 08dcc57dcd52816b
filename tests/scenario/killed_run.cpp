/*
 * Starts the program as a child, then alternates between checking whether it has ended and
 * measuring its journals, so the kill is timed by write progress.
 */
#include "killed_run.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace mxv::test {

std::uintmax_t JournalBytes(const DataFolder& folder) {
  std::uintmax_t bytes = 0;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ignored)) {
    if (entry.path().filename().string().ends_with("-journal")) bytes += entry.file_size(ignored);
  }
  return bytes;
}

bool RunAndKill(const DataFolder& folder, const std::string& keys, std::uintmax_t kill_at) {
  const pid_t pid = StartProgram(folder, keys);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  for (;;) {
    int status = 0;
    // WNOHANG makes this a poll: it returns 0 while the child runs, and its pid once it has ended
    // and been reaped.
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    if (JournalBytes(folder) >= kill_at || std::chrono::steady_clock::now() > give_up) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      // The child may end by itself between the poll and the kill; its wait status then shows no
      // SIGKILL, giving false.
      return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace mxv::test
