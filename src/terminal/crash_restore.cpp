#include "terminal/crash_restore.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <iterator>

namespace keldora {
namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::array<char, 1024> g_restore;
std::size_t g_restore_length = 0;
termios g_modes{};
bool g_have_modes = false;
std::array<struct sigaction, std::size(kCrashSignals)> g_before{};

// A stack of its own, so that the handler still runs when a stack overflow was the crash.
alignas(16) std::array<char, 64 * 1024> g_handler_stack;

extern "C" void OnCrash(int signal) {
  const char* at = g_restore.data();
  std::size_t left = g_restore_length;
  while (left > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, at, left);
    if (written <= 0) break;
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  if (g_have_modes) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_modes);
  // SA_RESETHAND has put the default action back, and SA_NODEFER lets it act at once.
  ::raise(signal);
}

}  // namespace

void InstallCrashRestore(std::string_view restore, const termios* modes) {
  g_restore_length = std::min(restore.size(), g_restore.size());
  std::memcpy(g_restore.data(), restore.data(), g_restore_length);
  g_have_modes = modes != nullptr;
  if (modes != nullptr) g_modes = *modes;
  stack_t stack{};
  stack.ss_sp = g_handler_stack.data();
  stack.ss_size = g_handler_stack.size();
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = OnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) ::sigaction(kCrashSignals[i], &action, &g_before[i]);
}

void RemoveCrashRestore() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) ::sigaction(kCrashSignals[i], &g_before[i], nullptr);
}

}  // namespace keldora
