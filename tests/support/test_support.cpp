// Helpers shared by every test executable: only the C++ library and POSIX, no project code.
#include <sys/stat.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "support/scenario.h"

extern char** environ;

namespace mxv::test {

namespace {

#ifdef MXV_BUILD_DIR
const std::string kBuildDir = MXV_BUILD_DIR;
#else
const std::string kBuildDir = "build";
#endif

// Reads errno, so it has to be called straight after the call that failed, before anything else
// can change it.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
  // Flushing here brings out a failed write while it can still be reported; the destructor would
  // swallow it. A failed open is caught too, since the stream stays in its failed state.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// How a child process is started.
struct Spawn {
  std::vector<std::string> argv;
  std::string folder;
  std::vector<std::pair<std::string, std::string>> env;  // added to ours, MXV_PRINTER dropped
  std::optional<long> file_size_limit;
  std::optional<unsigned> time_limit;  // seconds until SIGALRM
  // Start only tests this pointer to decide whether to make a pipe; the text is appended by Run.
  std::string* output = nullptr;  // standard output, when wanted
  std::string error_path;         // standard error to this file, when given
};

// Starts the child process without waiting for it; when spawn.output is given, *output_fd is
// the read end of the child's standard output.
pid_t Start(const Spawn& spawn, int* output_fd) {
  // Everything the child needs is prepared before fork: only async-signal-safe calls after it.
  std::vector<std::string> env_text;
  // Our own MXV_PRINTER is left out, so the child sees that setting only when spawn.env gives it.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "MXV_PRINTER=", 12) != 0) env_text.emplace_back(*e);
  for (const auto& [name, value] : spawn.env) env_text.push_back(name + "=" + value);
  std::vector<char*> envp, argv;
  // The pointers are taken once env_text is complete, because adding another string could move the
  // earlier ones and leave the pointers dangling.
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  // execve wants writable char pointers, so the arguments are copied from the const spawn.
  std::vector<std::string> args = spawn.argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out_pipe[2] = {-1, -1};
  if (spawn.output && pipe(out_pipe) != 0) Fail("pipe");
  int error_fd = -1;
  if (!spawn.error_path.empty()) {
    // O_CLOEXEC closes this descriptor in the child at execve, while the copy dup2 makes on
    // standard error lacks the flag and stays open.
    error_fd = open(spawn.error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (error_fd < 0) Fail("open " + spawn.error_path);
  }

  pid_t pid = fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    // Failures after fork can only be told through the status: 126 means the folder could not be
    // entered, 127 that the program could not be started. _exit keeps the child from flushing
    // stdio buffers and running exit handlers inherited from the test.
    if (chdir(spawn.folder.c_str()) != 0) _exit(126);
    if (spawn.output) {
      dup2(out_pipe[1], STDOUT_FILENO);
      close(out_pipe[0]);
      close(out_pipe[1]);
    }
    if (error_fd >= 0) dup2(error_fd, STDERR_FILENO);
    // With /dev/null as standard input the child reads end of file at once and cannot wait on the
    // tester's terminal.
    int null_fd = open("/dev/null", O_RDONLY);
    if (null_fd >= 0) dup2(null_fd, STDIN_FILENO);
    if (spawn.file_size_limit) {
      // As a shell's limit leaves it: the program itself must keep SIGXFSZ from killing it.
      signal(SIGXFSZ, SIG_DFL);
      // The soft and hard limits are equal, so an unprivileged child cannot raise its limit again.
      // It is counted in bytes per file and stays in force across execve.
      rlimit limit{static_cast<rlim_t>(*spawn.file_size_limit),
                   static_cast<rlim_t>(*spawn.file_size_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The alarm outlives execve: a run that never ends is ended.
    if (spawn.time_limit) alarm(*spawn.time_limit);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (error_fd >= 0) close(error_fd);
  if (spawn.output) {
    // The parent must give up its write end, or the read loop in Run would never see end of file.
    close(out_pipe[1]);
    *output_fd = out_pipe[0];
  }
  return pid;
}

// Waits for the child to end; its exit status, or 128 + signal.
int Wait(pid_t pid) {
  int status = 0;
  // A signal handled by the test process can interrupt the wait, which is then simply taken up
  // again.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) Fail("waitpid");
  // A run ended by SIGKILL (9) gives 137, which keeps signals apart from ordinary small exit
  // statuses.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

// Runs the child to its end, collecting its standard output when asked; its status as Wait's.
int Run(const Spawn& spawn) {
  int output_fd = -1;
  const pid_t pid = Start(spawn, &output_fd);
  // The pipe is emptied before waiting: a child with more output than the pipe holds would block
  // on its write while we blocked in waitpid.
  if (spawn.output) {
    char buffer[4096];
    for (;;) {
      ssize_t n = read(output_fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      spawn.output->append(buffer, static_cast<std::size_t>(n));
    }
    close(output_fd);
  }
  return Wait(pid);
}

// The screens of a --screens dump: 25-line texts, each after its "=== screen N ===" line.
std::vector<std::string> SplitScreens(const std::string& dump) {
  std::vector<std::string> screens;
  std::istringstream in(dump);
  std::string line;
  while (std::getline(in, line)) {
    // A marker line opens a new screen and is not kept, and text before the first marker is
    // dropped. A dump of marker, "A", marker, "B" gives the two texts "A\n" and "B\n".
    if (line.rfind("=== screen ", 0) == 0) {
      screens.emplace_back();
    } else if (!screens.empty()) {
      screens.back() += line + "\n";
    }
  }
  return screens;
}

}  // namespace

DataFolder::DataFolder(Start start) {
  std::string pattern = (std::filesystem::temp_directory_path() / "mxv-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the pattern then holds the real path.
  if (!mkdtemp(pattern.data())) Fail("mkdtemp");
  root_ = pattern;
  // The data folder sits one level down, so key scripts and screen dumps written to root_ do not
  // turn up in Names().
  data_ = root_ + "/data";
  if (mkdir(data_.c_str(), 0777) != 0) Fail("mkdir " + data_);
  if (start == Start::kEmpty) return;
  std::string output;
  if (RunCommand({kBuildDir + "/mxvfile", "init", data_}, root_, &output) != 0)
    throw std::runtime_error("mxvfile init failed: " + output);
}

DataFolder::~DataFolder() {
  // The error_code form reports failure without throwing, as an exception leaving a destructor
  // would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string DataFolder::File(const std::string& name) const { return data_ + "/" + name; }

void DataFolder::Write(const std::string& name, const std::string& contents) const {
  WriteFile(File(name), contents);
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
  return ReadFile(File(name));
}

bool DataFolder::Exists(const std::string& name) const {
  return access(File(name).c_str(), F_OK) == 0;
}

void DataFolder::Remove(const std::string& name) const {
  // Removing a file that does not exist is an error here and throws.
  if (unlink(File(name).c_str()) != 0) Fail("remove " + name);
}

std::vector<std::string> DataFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data_))
    names.push_back(entry.path().filename().string());
  // The directory iterator promises no order, so sorting is what makes two listings comparable.
  std::sort(names.begin(), names.end());
  return names;
}

RunResult RunProgram(const DataFolder& folder, const RunOptions& options) {
  const std::string keys_path = folder.scratch() + "/keys.txt";
  const std::string screens_path = folder.scratch() + "/screens.txt";
  const std::string error_path = folder.scratch() + "/stderr.txt";
  WriteFile(keys_path, options.keys);
  // A folder can be used for several runs; without this, a run that wrote no screens would be
  // credited with those of the run before.
  unlink(screens_path.c_str());

  Spawn spawn;
  spawn.argv = {kBuildDir + "/mxvar_headless", "--keys", keys_path, "--date", options.date,
                "--screens", screens_path};
  spawn.folder = folder.path();
  spawn.env = options.env;
  spawn.file_size_limit = options.file_size_limit;
  spawn.time_limit = options.time_limit;
  spawn.error_path = error_path;

  RunResult result;
  result.exit_status = Run(spawn);
  result.screens = SplitScreens(ReadFile(screens_path).value_or(""));
  result.printed = folder.Read("PRINTER.TXT").value_or("");
  result.error_output = ReadFile(error_path).value_or("");
  // A run killed by a signal may end before it shows anything; any other run shows a screen.
  if (result.screens.empty() && result.exit_status < 128)
    throw std::runtime_error("the program left no screens (status " +
                             std::to_string(result.exit_status) + "): " + result.error_output);
  return result;
}

pid_t StartProgram(const DataFolder& folder, const std::string& keys) {
  // RunProgram writes its script to the same keys.txt, so another run in this folder replaces the
  // script, even if this child has not read it yet.
  const std::string keys_path = folder.scratch() + "/keys.txt";
  WriteFile(keys_path, keys);
  Spawn spawn;
  spawn.argv = {kBuildDir + "/mxvar_headless", "--keys", keys_path};
  spawn.folder = folder.path();
  // No output is asked for, so Start never writes through the null pointer.
  return Start(spawn, nullptr);
}

RunResult RunProgram(const DataFolder& folder, const std::string& keys) {
  RunOptions options;
  options.keys = keys;
  return RunProgram(folder, options);
}

std::string ScreenRow(const std::string& screen_text, int row) {
  std::istringstream in(screen_text);
  std::string line;
  // Reads one line per row, so row 3 is the third line read; a row past the end gives "".
  for (int r = 1; r <= row; ++r)
    if (!std::getline(in, line)) return "";
  return line;
}

bool AnyScreenContains(const RunResult& result, const std::string& text) {
  return std::any_of(result.screens.begin(), result.screens.end(),
                     [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

std::string DumpRecordFile(const DataFolder& folder, const std::string& name) {
  std::string output;
  int status = RunCommand({kBuildDir + "/mxvfile", "dump", name}, folder.path(), &output);
  if (status != 0) throw std::runtime_error("mxvfile dump " + name + " failed: " + output);
  return output;
}

int RunMxvfile(const DataFolder& folder, const std::vector<std::string>& args,
               std::string* output) {
  std::vector<std::string> argv = {kBuildDir + "/mxvfile"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, folder.path(), output);
}

int RunCommand(const std::vector<std::string>& argv, const std::string& folder,
               std::string* output, std::string* errors) {
  Spawn spawn;
  spawn.argv = argv;
  spawn.folder = folder;
  spawn.output = output;
  // Without errors the child keeps our standard error, so its messages appear in the test's own
  // output.
  if (errors == nullptr) return Run(spawn);
  std::string pattern = (std::filesystem::temp_directory_path() / "mxv-errors-XXXXXX").string();
  // mkstemp is used to claim a unique name; its descriptor is closed because Start opens the path
  // again itself.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) Fail("mkstemp");
  close(fd);
  spawn.error_path = pattern;
  const int status = Run(spawn);
  *errors = ReadFile(pattern).value_or("");
  unlink(pattern.c_str());
  return status;
}

CurrentDirectory::CurrentDirectory(const std::string& path) {
  previous_ = std::filesystem::current_path().string();
  if (chdir(path.c_str()) != 0) Fail("chdir " + path);
}

CurrentDirectory::~CurrentDirectory() {
  // A destructor cannot report this by throwing, and later tests would run in the wrong folder, so
  // the process stops.
  if (chdir(previous_.c_str()) != 0) std::abort();
}

}  // namespace mxv::test
