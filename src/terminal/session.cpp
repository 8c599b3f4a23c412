#include "terminal/session.h"

#include <curses.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exit_notes.h"
#include "base/failure.h"
#include "base/standard_descriptors.h"
#include "base/stop_signal.h"
#include "console/screen.h"
#include "devices/devices.h"
#include "printer_port/destination.h"
#include "terminal/capabilities.h"
#include "terminal/crash_restore.h"
#include "terminal/display.h"
#include "terminal/keyboard.h"
#include "terminal/page_text.h"

namespace keldora {
namespace {

int g_wake[2] = {-1, -1};

// Only records the signal and wakes the keyboard, which ends the program in order.
extern "C" void OnStopSignal(int signal) {
  RecordStopSignal(signal);
  if (g_wake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(g_wake[1], &byte, 1);
  }
}

void InstallStopHandler(int signal) {
  // A signal the program was started to ignore (nohup, a background job) stays ignored.
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking wait returns at once
  sigaction(signal, &action, nullptr);
}

void InstallStopHandlers() {
  for (const int signal : kStopSignals) InstallStopHandler(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) InstallStopHandler(signal);
  std::signal(SIGPIPE, SIG_IGN);  // a printer command that quits must not end the program
  std::signal(SIGXFSZ, SIG_IGN);  // a printout past a file-size limit fails as out of room
}

bool EnvironmentSays(const char* name, std::string_view value) {
  const char* set = std::getenv(name);
  return set != nullptr && std::string_view(set) == value;
}

bool EnvironmentHas(const char* name) {
  const char* set = std::getenv(name);
  return set != nullptr && set[0] != '\0';
}

// A terminal such as "dumb" is accepted by curses but could never show a screen.
bool CanPlaceCursor() { return HasCapability("cup"); }

// What was set up beside curses' own modes.
struct Setup {
  bool colours = false;
  std::string restore;  // what puts the terminal back after a crash
};

constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON4_PRESSED | BUTTON5_PRESSED;

// On where the terminal describes a mouse, unless KELDORA_MOUSE=off. Returns what turns it
// off again, the way ncurses turns it on: xterm's XM capability, or its usual sequence.
std::string SetUpMouse() {
  if (EnvironmentSays("KELDORA_MOUSE", "off") || !HasCapability("kmous")) return "";
  mouseinterval(0);  // a press acts at once; no waiting to tell clicks from double clicks
  if (mousemask(kMouseEvents, nullptr) == 0) return "";
  const std::string off = Capability("XM", 0);
  return off.empty() ? "\x1b[?1000l" : off;
}

// Ctrl-S would stop the screen until Ctrl-Q, which users take for a hang: no output flow
// control while the program runs. Ending curses gives the terminal back its own modes.
void TurnFlowControlOff() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
  def_prog_mode();  // kept over a suspension
}

// Until curses has once been ended and resumed, it takes the program for one that moves the
// cursor by itself and sends what it holds at every cursor move: some thirty write() calls for
// one screen update. Ended and resumed before anything is drawn, it holds a whole update and
// sends it at the end, in one write or a few. (In the alternate screen, which is left and
// entered again at once, nothing is seen of it.)
void LeaveFirstStart() {
  endwin();
  refresh();
}

Setup SetUpCurses() {
  cbreak();
  noecho();
  nonl();
  TurnFlowControlOff();
  intrflush(stdscr, FALSE);
  idlok(stdscr, TRUE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  typeahead(-1);
  if (!EnvironmentHas("ESCDELAY")) set_escdelay(25);  // ncurses has read the user's own
  DefineCursorKeys();
  Setup setup;
  setup.colours = has_colors() && !EnvironmentHas("NO_COLOR");
  if (setup.colours) {
    start_color();
    use_default_colors();
  }
  const std::string mouse_off = SetUpMouse();
  setup.restore = Capability("sgr0") + mouse_off + Capability("rmkx") + Capability("rmcup") + Capability("cnorm");
  LeaveFirstStart();
  return setup;
}

struct Outcome {
  int status = 0;
  int signal = 0;
  std::string message;
  std::optional<std::string> last_screen;  // for the normal screen, once curses has ended
};

// The terminal's devices, in place while it lives.
class InstalledDevices {
 public:
  explicit InstalledDevices(const Devices& devices) { InstallDevices(devices); }
  ~InstalledDevices() { InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr}); }
  InstalledDevices(const InstalledDevices&) = delete;
  InstalledDevices& operator=(const InstalledDevices&) = delete;
};

// An exception that is no planned end is a failure: status 1 and its text for standard error.
Outcome UnexpectedEnd(const std::exception_ptr& thrown) {
  Outcome outcome;
  outcome.status = 1;
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    outcome.message = error.what();
  } catch (...) {
    outcome.message = "an unexpected error ended the program";
  }
  return outcome;
}

Outcome RunWithDevices(void (*program)(), const Setup& setup) {
  TerminalDisplay display(setup.colours);
  TerminalSpeaker speaker(display, !EnvironmentSays("KELDORA_SOUND", "off"));
  TerminalKeyboard keyboard(display, g_wake[0]);
  const std::unique_ptr<PrinterPort> printer = MakePrinterPort(PrinterSettingsFromEnvironment());
  const InstalledDevices installed({&display, &keyboard, printer.get(), &speaker, nullptr});
  Outcome outcome;
  try {
    program();
  } catch (const ProgramEnd& end) {
    outcome.status = end.status;
    outcome.signal = end.signal;
  } catch (...) {
    // Said once the terminal is restored; the printouts are still accounted for below.
    outcome = UnexpectedEnd(std::current_exception());
  }
  // Quitting and the error trap's end leave their last page in sight; quitting from the
  // small-window notice leaves nothing, as the screen was not in sight.
  if (outcome.signal == 0 && outcome.message.empty() && !keyboard.QuitFromNotice())
    outcome.last_screen = ScreenAsText(Console().image, display.Colours(), display.Unicode(), COLS, LINES);
  for (std::string& note : printer->Summary()) AddExitNote(std::move(note));
  return outcome;
}

// Every exception ends the program here, so that the terminal is restored after it too; the
// devices' own start included.
Outcome RunCatchingEverything(void (*program)(), const Setup& setup) {
  try {
    return RunWithDevices(program, setup);
  } catch (...) {
    return UnexpectedEnd(std::current_exception());
  }
}

void WriteToTerminal(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

int RunOnTerminal(void (*program)()) {
  OpenClosedStandardDescriptors();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    WriteErrorLine("standard input and output must be a terminal");
    return 1;
  }
  std::setlocale(LC_ALL, "");
  if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    WriteErrorLine(std::strerror(errno));
    return 1;
  }
  InstallStopHandlers();
  termios modes{};
  const bool have_modes = tcgetattr(STDIN_FILENO, &modes) == 0;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen != nullptr && !CanPlaceCursor()) {
    endwin();
    delscreen(screen);
    screen = nullptr;
  }
  if (screen == nullptr) {
    WriteErrorLine("this terminal type cannot be used (check TERM)");
    return 1;
  }
  const Setup setup = SetUpCurses();
  InstallCrashRestore(setup.restore, have_modes ? &modes : nullptr);
  const Outcome outcome = RunCatchingEverything(program, setup);
  endwin();  // back to the normal screen, as the user left it
  RemoveCrashRestore();
  if (outcome.last_screen) WriteToTerminal(*outcome.last_screen);
  delscreen(screen);
  if (!outcome.message.empty()) AddExitNote(outcome.message);
  for (const std::string& note : TakeExitNotes()) WriteErrorLine(note);
  if (outcome.signal != 0) {
    std::signal(outcome.signal, SIG_DFL);
    std::raise(outcome.signal);
  }
  return outcome.status;
}

}  // namespace keldora
