#include "support/tmux_session.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace keldora::testing {
namespace {

// A process's /proc stat line, empty when it has gone: it may end while it is read, which a
// stream would report by throwing.
std::string ProcessStat(const std::filesystem::path& process) {
  std::string content;
  if (const int file = ::open((process / "stat").c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
    char bytes[1024];
    const ssize_t got = ::read(file, bytes, sizeof bytes);
    ::close(file);
    if (got > 0) content.assign(bytes, static_cast<std::size_t>(got));
  }
  return content;
}

}  // namespace

namespace {

int g_sessions = 0;

}  // namespace

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string RunCommand(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string output;
  std::array<char, 4096> buffer;
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
  ::pclose(pipe);
  return output;
}

bool TmuxAvailable() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

TmuxSession::TmuxSession(const std::filesystem::path& folder, const std::string& command,
                         const std::vector<std::string>& environment, const std::string& locale)
    : socket_("keldora-test-" + std::to_string(::getpid()) + "-" + std::to_string(++g_sessions)) {
  // The units setting of the machine's user stays out of the test: US, and a settings
  // folder of the test's own. tmux itself gets only the locale: a test's terminal type or other
  // settings are the program's, and tmux would refuse to start under a terminal type it cannot
  // use. Its input is not the terminal ctest may run on, so the caller's terminal plays no part.
  const std::string locale_assignments = "LANG=" + locale + " LC_ALL=" + locale;
  std::string assignments = locale_assignments + " KELDORA_DATA=" + ShellQuoted(folder.string()) +
                            " KELDORA_UNITS= XDG_CONFIG_HOME=" + ShellQuoted((folder / ".config").string());
  for (const std::string& assignment : environment) assignments += " " + assignment;
  const std::string inner = "cd " + ShellQuoted(folder.string()) + " && exec env " + assignments + " " + command;
  // tmux-256color describes the modified function and cursor keys tmux sends.
  RunCommand("env " + locale_assignments + " tmux -L " + socket_ +
             " -f /dev/null start-server \\; set-option -g default-terminal tmux-256color \\; "
             "new-session -d -x 80 -y 25 -s main " + ShellQuoted(inner) + " </dev/null 2>&1");
  Tmux("set-option -t main remain-on-exit on");
  Tmux("set-option -t main status off");
  socket_path_ = PaneFormat("#{socket_path}");
  pid_ = ProgramPid();
}

// The server leaves its socket behind; without removing it every run would add one.
TmuxSession::~TmuxSession() {
  Tmux("kill-server");
  std::error_code ignored;
  if (!socket_path_.empty()) std::filesystem::remove(socket_path_, ignored);
}

std::string TmuxSession::Tmux(const std::string& arguments) const {
  return RunCommand("tmux -L " + socket_ + " " + arguments + " </dev/null 2>/dev/null");
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  std::string arguments;
  for (const std::string& key : keys) arguments += " " + ShellQuoted(key);
  Tmux("send-keys -t main" + arguments);
}

void TmuxSession::SendLiteral(const std::string& text) { Tmux("send-keys -t main -l " + ShellQuoted(text)); }

void TmuxSession::SendBytes(const std::string& bytes) {
  std::string hex;
  char digits[4];
  for (const char c : bytes) {
    std::snprintf(digits, sizeof digits, " %02x", static_cast<unsigned char>(c));
    hex += digits;
  }
  Tmux("send-keys -t main -H" + hex);
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux("resize-window -t main -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::vector<std::string> TmuxSession::Capture(bool with_escapes) const {
  std::istringstream text(Tmux(std::string("capture-pane -p -N -t main") + (with_escapes ? " -e" : "")));
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  return rows;
}

std::vector<std::string> TmuxSession::CaptureWithHistory() const {
  std::istringstream text(Tmux("capture-pane -p -N -S - -t main"));
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  return rows;
}

std::string TmuxSession::PaneFormat(const std::string& format) const {
  std::string value = Tmux("display-message -p -t main " + ShellQuoted(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds limit) const {
  return WaitUntil(
      [&] {
        const std::vector<std::string> rows = Capture();
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
      },
      limit);
}

// tmux can mark the pane dead and leave its program a zombie for a long while before it
// records how it ended; a zombie's /proc entry already tells.
int TmuxSession::WaitStatus() const {
  const std::string ending = Tmux("display-message -p -t main '#{pane_dead}:#{pane_dead_status}:#{pane_dead_signal}'");
  const std::size_t status_end = ending.find(':', 2);
  if (ending.rfind("1:", 0) == 0 && status_end != std::string::npos) {
    const std::string status = ending.substr(2, status_end - 2);
    const std::string signal = ending.substr(status_end + 1, ending.find('\n') - status_end - 1);
    if (!status.empty()) return std::stoi(status) << 8;
    if (!signal.empty()) return std::stoi(signal);
  }
  const std::string content = ProcessStat("/proc/" + std::to_string(pid_));
  const std::size_t name_end = content.rfind(')');
  if (name_end == std::string::npos || content.size() < name_end + 3 || content[name_end + 2] != 'Z') return -1;
  std::istringstream fields(content.substr(name_end + 2));
  std::string field;
  for (int index = 3; fields >> field; ++index)
    if (index == 52) return std::stoi(field);  // exit_code, in waitpid's form
  return -1;
}

bool TmuxSession::WaitForExit(std::chrono::milliseconds limit) const {
  return WaitUntil([this] { return WaitStatus() >= 0; }, limit);
}

int TmuxSession::ExitStatus() const {
  const int status = WaitStatus();
  return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int TmuxSession::ExitSignal() const {
  const int status = WaitStatus();
  return status >= 0 && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

std::string TmuxSession::Debug() const {
  std::string text = Tmux("display-message -p -t main 'dead=#{pane_dead} status=#{pane_dead_status} "
                          "signal=#{pane_dead_signal} pid=#{pane_pid}'");
  const int pid = ProgramPid();
  text += "process: " + RunCommand("grep State /proc/" + std::to_string(pid) + "/status 2>&1");
  for (const std::string& row : Capture()) text += row + "\n";
  return text;
}

std::vector<int> RunningInGroup(int group) {
  std::vector<int> running;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string content = ProcessStat(entry.path());
    const std::size_t name_end = content.rfind(')');
    if (name_end == std::string::npos) continue;
    std::istringstream fields(content.substr(name_end + 2));
    char state = 0;
    int parent = 0, process_group = 0;
    if (fields >> state >> parent >> process_group && process_group == group && state != 'Z')
      running.push_back(std::stoi(name));
  }
  return running;
}

int TmuxSession::ProgramPid() const {
  const std::string pid = Tmux("display-message -p -t main '#{pane_pid}'");
  return pid.empty() ? -1 : std::stoi(pid);
}

}  // namespace keldora::testing
