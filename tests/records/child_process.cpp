/*
 * Runs a body in a forked child and waits for that child with waitpid, so none is left as a
 * zombie. RunInChild brings the body's text back through a pipe, with a newline marking its end.
 * The child leaves through _exit, which skips the exit handlers and stdio buffers it inherited
 * from the test.
 */
#include "child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <thread>
#include <stdexcept>

namespace mxv::test {

std::string RunInChild(const std::function<std::string()>& body, AfterReport after) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    close(pipe_fds[0]);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& e) {
      report = std::string("exception: ") + e.what();
    }
    report += '\n';
    // write may accept only part of the report, so it continues from what was sent.
    for (std::size_t sent = 0; sent < report.size();) {
      ssize_t n = write(pipe_fds[1], report.data() + sent, report.size() - sent);
      if (n <= 0) _exit(2);
      sent += n;
    }
    if (after == AfterReport::kAwaitKill)
      for (;;) pause();
    _exit(0);
  }
  // With this end left open, read would never see end of file if the child died before its
  // newline.
  close(pipe_fds[1]);
  std::string report;
  char chunk[256];
  // The report ends at its newline: a child that awaits its kill never closes the pipe.
  while (report.empty() || report.back() != '\n') {
    ssize_t n = read(pipe_fds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    report.append(chunk, n);
  }
  close(pipe_fds[0]);
  if (after == AfterReport::kAwaitKill) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!report.empty() && report.back() == '\n') report.pop_back();
  return report;
}

void KillWhileRunning(const std::function<void()>& body, int delay_ms) {
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    try {
      body();
    } catch (...) {
    }
    _exit(0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
  // A child that has already finished keeps its pid until waitpid, so the signal cannot reach
  // another process.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
}

}  // namespace mxv::test
