/*
 * Streams print jobs into the standard input of a spawned command. BeginJob opens the pipe and
 * starts the process, PrintLine collects lines in the buffer, WriteBuffer drains it, and Finish
 * closes the input, waits and judges the result. A pid_ of 0 or more marks an open job. EndJob and
 * the failing exits of WriteBuffer run Finish before they throw, so pid_ is back at -1 by then.
 */
#include "platform/pipe_printer.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/printer_failure.h"

extern char** environ;

namespace mxv {

namespace {

// How often a writer kept waiting by a full pipe looks whether the command is still there.
constexpr int kExitCheckMilliseconds = 100;
// 1,048,576 bytes, about sixteen full print buffers.
constexpr int kPipeBytes = 1 << 20;

// Starts command with its standard input reading from input_fd and its output discarded.
pid_t Start(const std::vector<std::string>& command, int input_fd) {
  std::vector<char*> argv;
  // argv borrows the words' characters, so command must outlive the spawn call.
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // The actions run in order: standard output is already /dev/null here, so standard error follows
  // it there.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  // The error comes back as the return value, not in errno.
  int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) RaisePrinterFailure(err, "cannot start the printer command " + command[0]);
  return pid;
}

}  // namespace

PipePrinter::PipePrinter(std::vector<std::string> command, PrintCode code)
    : command_(std::move(command)), buffer_(code) {}

PipePrinter::~PipePrinter() {
  // Ends an open job without sending lines still in the buffer; the outcome is dropped.
  if (pid_ >= 0) Finish();
}

void PipePrinter::BeginJob() {
  if (pid_ >= 0) return;
  buffer_.Clear();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) RaisePrinterFailure(errno, "cannot make a pipe to " + command_[0]);
  FileDescriptor read_end(fds[0]);
  FileDescriptor write_end(fds[1]);
  pid_ = Start(command_, read_end.Get());
  reaped_ = false;
  read_fd_ = std::move(read_end);
  write_fd_ = std::move(write_end);
  // Set on the writing end only, so the command's own reads still block as usual.
  fcntl(write_fd_.Get(), F_SETFL, O_NONBLOCK);
  // A larger pipe lets the command take the job in fewer, larger reads; a refusal costs nothing.
  fcntl(write_fd_.Get(), F_SETPIPE_SZ, kPipeBytes);
}

void PipePrinter::PrintLine(std::string_view line) {
  if (pid_ < 0) BeginJob();
  if (buffer_.Add(line)) WriteBuffer();
}

void PipePrinter::EndJob() {
  if (pid_ < 0) return;
  // Must come before Finish, which empties the buffer.
  WriteBuffer();
  if (std::string failure = Finish(); !failure.empty()) RaisePrinterNotReady(failure);
}

void PipePrinter::WriteBuffer() {
  std::string_view bytes = buffer_.Bytes();
  while (!bytes.empty()) {
    ssize_t written = write(write_fd_.Get(), bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) {
      // Saved first, because the calls inside Finish can overwrite errno.
      const int err = errno;
      Finish();
      RaisePrinterFailure(err, "cannot write to the printer command " + command_[0]);
    }
    pollfd room{write_fd_.Get(), POLLOUT, 0};
    if (poll(&room, 1, kExitCheckMilliseconds) > 0) continue;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      // The wait status can be fetched only once; this keeps Finish from waiting again.
      reaped_ = true;
      RaisePrinterNotReady(Finish());
    }
  }
  buffer_.Clear();
}

std::string PipePrinter::Finish() {
  buffer_.Clear();
  // Closed before the wait: a command that reads to the end of its input would otherwise never
  // exit, and the wait would never return.
  write_fd_.Close();
  int wait_err = 0;
  while (!reaped_ && waitpid(pid_, &status_, 0) < 0) {
    if (errno != EINTR) {
      wait_err = errno;
      break;
    }
  }
  // Counted before the reading end closes: what the command left in the pipe was never printed.
  int unread = 0;
  if (ioctl(read_fd_.Get(), FIONREAD, &unread) != 0) unread = 0;
  read_fd_.Close();
  pid_ = -1;
  const std::string name = "the printer command " + command_[0];
  // A failed wait leaves no status to decode, so it is tested first; unread bytes count only after
  // a clean exit.
  if (wait_err != 0) return "cannot wait for " + name + ": " + std::strerror(wait_err);
  if (WIFSIGNALED(status_)) return name + " was killed by signal " + std::to_string(WTERMSIG(status_));
  if (WEXITSTATUS(status_) != 0)
    return name + " failed with exit status " + std::to_string(WEXITSTATUS(status_));
  if (unread > 0) return name + " ended before it read the whole job";
  return "";
}

}  // namespace mxv
