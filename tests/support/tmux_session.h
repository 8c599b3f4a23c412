// The real program in a real terminal emulator: a private tmux server with one 80x25 pane.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace keldora::testing {

bool TmuxAvailable();

class TmuxSession {
 public:
  // Starts `command` (run by /bin/sh) in `folder`, in a UTF-8 locale unless `locale` says
  // otherwise, with `folder` as the data folder (KELDORA_DATA; "KELDORA_DATA=" among the
  // assignments unsets it) and the environment assignments given.
  TmuxSession(const std::filesystem::path& folder, const std::string& command,
              const std::vector<std::string>& environment = {}, const std::string& locale = "C.UTF-8");
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // tmux key names or literal text (see tmux send-keys).
  void SendKeys(const std::vector<std::string>& keys);
  void SendLiteral(const std::string& text);
  // Bytes as the terminal itself would send them (mouse reports, replies, key sequences).
  void SendBytes(const std::string& bytes);
  void Resize(int columns, int rows);
  // The pane's rows as UTF-8 text; with escapes, the colour sequences too.
  std::vector<std::string> Capture(bool with_escapes = false) const;
  // The rows of the pane's history, oldest first, and then of its screen.
  std::vector<std::string> CaptureWithHistory() const;
  // What tmux says of the pane for a format such as "#{cursor_flag}".
  std::string PaneFormat(const std::string& format) const;
  // Waits until some row contains the text; false on time-out.
  bool WaitFor(const std::string& text,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
  // Waits until the program has ended; false on time-out.
  bool WaitForExit(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;
  int ExitStatus() const;  // -1 while running
  int ExitSignal() const;  // 0 unless a signal ended it
  int ProgramPid() const;
  // What tmux says of the pane, and the screen, for failure messages.
  std::string Debug() const;

 private:
  std::string Tmux(const std::string& arguments) const;
  // How the program ended, as waitpid reports it, or -1 while unknown.
  int WaitStatus() const;
  std::string socket_;
  std::string socket_path_;
  int pid_ = -1;
};

// Runs a command through /bin/sh and returns its standard output.
std::string RunCommand(const std::string& command);
// The text in single quotes for /bin/sh.
std::string ShellQuoted(const std::string& text);
// The processes of a process group that are still running (zombies aside).
std::vector<int> RunningInGroup(int group);
// Asks `done` every 20 ms until it says true; false when `limit` passes first.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

}  // namespace keldora::testing
