#include "platform/pipe_printer.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/printer_failure.h"
#include "platform/write_all.h"

extern char** environ;

namespace mxv {

namespace {

// Starts command with its standard input reading from input_fd and its output discarded.
pid_t Start(const std::vector<std::string>& command, int input_fd) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) RaisePrinterFailure(err, "cannot start the printer command " + command[0]);
  return pid;
}

// Writes bytes to fd with SIGPIPE ignored, so that a command that stops reading cannot kill
// the program; returns 0 or the errno of the failed write.
int WriteIgnoringSigpipe(int fd, std::string_view bytes) {
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previous);
  int err = WriteAll(fd, bytes);
  sigaction(SIGPIPE, &previous, nullptr);
  return err;
}

}  // namespace

PipePrinter::PipePrinter(std::vector<std::string> command) : command_(std::move(command)) {}

void PipePrinter::BeginJob() {
  job_.clear();
  open_ = true;
}

void PipePrinter::PrintLine(std::string_view line) {
  open_ = true;
  job_ += line;
  job_ += "\r\n";
}

void PipePrinter::EndJob() {
  if (!open_) return;
  open_ = false;
  const std::string job = std::move(job_);
  job_.clear();
  const std::string& name = command_[0];
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) RaisePrinterFailure(errno, "cannot make a pipe to " + name);
  pid_t pid;
  try {
    pid = Start(command_, fds[0]);
  } catch (...) {
    close(fds[0]);
    close(fds[1]);
    throw;
  }
  close(fds[0]);
  int write_err = WriteIgnoringSigpipe(fds[1], job);
  close(fds[1]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) RaisePrinterFailure(errno, "cannot wait for the printer command " + name);
  if (WIFSIGNALED(status))
    RaisePrinterNotReady("the printer command " + name + " was killed by signal " +
                         std::to_string(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0)
    RaisePrinterNotReady("the printer command " + name + " failed with exit status " +
                         std::to_string(WEXITSTATUS(status)));
  // A command that took what it wanted and exited 0 (EPIPE) has done its job.
  if (write_err != 0 && write_err != EPIPE)
    RaisePrinterFailure(write_err, "cannot write to the printer command " + name);
}

}  // namespace mxv
