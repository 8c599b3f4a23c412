#include "console/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "console/devices.h"
#include "console/exit_notes.h"
#include "console/failure.h"
#include "console/printer_port.h"
#include "console/screen.h"
#include "console/stop_signal.h"
#include "console/terminal_display.h"
#include "console/terminal_keyboard.h"

// Last: its capability macros (lines, columns, ...) would clash with names above.
#include <term.h>

namespace keldora {
namespace {

int g_wake[2] = {-1, -1};

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Only records the signal and wakes the keyboard, which ends the program in order.
extern "C" void OnStopSignal(int signal) {
  RecordStopSignal(signal);
  if (g_wake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(g_wake[1], &byte, 1);
  }
}

void InstallStopHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking wait returns at once
  for (const int signal : kStopSignals) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);  // a printer command that quits must not end the program
}

// Takes a string capability out of the terminal description, returning it.
std::string TakeCapability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string taken = value;
  value[0] = '\0';
  return taken;
}

// The screen is drawn in the terminal's normal screen so that the last page stays visible
// after the program ends. ncurses has already queued the switch to the alternate screen:
// let it go out, switch straight back, and drop both switches for the rest of the run.
void KeepNormalScreen() {
  TakeCapability("smcup");
  const std::string leave_alternate = TakeCapability("rmcup");
  refresh();
  if (!leave_alternate.empty()) {
    std::fputs(leave_alternate.c_str(), stdout);
    std::fflush(stdout);
  }
  clearok(curscr, TRUE);
}

// A terminal such as "dumb" is accepted by curses but could never show a screen.
bool CanPlaceCursor() {
  const char* move = tigetstr("cup");
  return move != nullptr && move != reinterpret_cast<char*>(-1);
}

bool SoundWanted() {
  const char* sound = std::getenv("KELDORA_SOUND");
  return sound == nullptr || std::string_view(sound) != "off";
}

void SetUpCurses() {
  KeepNormalScreen();
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  typeahead(-1);
  set_escdelay(25);
  if (has_colors()) start_color();
}

struct Outcome {
  int status = 0;
  int signal = 0;
  std::string message;
};

Outcome RunWithDevices(void (*program)()) {
  TerminalDisplay display;
  TerminalSpeaker speaker(display, SoundWanted());
  TerminalKeyboard keyboard(display, g_wake[0]);
  const std::unique_ptr<PrinterPort> printer = MakePrinterPort(PrinterSettingsFromEnvironment());
  InstallDevices({&display, &keyboard, printer.get(), &speaker, nullptr});
  Outcome outcome;
  try {
    program();
  } catch (const ProgramEnd& end) {
    outcome.status = end.status;
    outcome.signal = end.signal;
  } catch (const std::exception& error) {
    outcome.status = 2;
    outcome.message = error.what();
  }
  if (outcome.signal == 0) PresentScreen();  // the last page stays on the terminal
  for (std::string& note : printer->Summary()) AddExitNote(std::move(note));
  InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr});
  return outcome;
}

}  // namespace

int RunOnTerminal(void (*program)()) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("keldora: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  std::setlocale(LC_ALL, "");
  if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::perror("keldora");
    return 1;
  }
  InstallStopHandlers();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen != nullptr && !CanPlaceCursor()) {
    endwin();
    delscreen(screen);
    screen = nullptr;
  }
  if (screen == nullptr) {
    std::fputs("keldora: this terminal type cannot be used (check TERM)\n", stderr);
    return 1;
  }
  SetUpCurses();
  const Outcome outcome = RunWithDevices(program);
  endwin();
  delscreen(screen);
  if (!outcome.message.empty()) AddExitNote(outcome.message);
  for (const std::string& note : TakeExitNotes()) std::fprintf(stderr, "keldora: %s\n", note.c_str());
  if (outcome.signal != 0) {
    std::signal(outcome.signal, SIG_DFL);
    std::raise(outcome.signal);
  }
  return outcome.status;
}

}  // namespace keldora
