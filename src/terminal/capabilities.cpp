#include "terminal/capabilities.h"

#include <curses.h>

// Last: its capability macros (lines, columns, ...) would clash with names above.
#include <term.h>

namespace keldora {
namespace {

const char* Lookup(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// What tputs sends goes here instead of to the terminal.
std::string* g_collected = nullptr;

int Collect(int character) {
  g_collected->push_back(static_cast<char>(character));
  return character;
}

std::string AsSent(const char* value) {
  if (value == nullptr) return "";
  std::string sent;
  g_collected = &sent;
  tputs(value, 1, Collect);
  g_collected = nullptr;
  return sent;
}

}  // namespace

bool HasCapability(const char* name) { return Lookup(name) != nullptr; }

std::string Capability(const char* name) { return AsSent(Lookup(name)); }

std::string Capability(const char* name, int parameter) {
  const char* value = Lookup(name);
  return value != nullptr ? AsSent(tiparm(value, parameter)) : "";
}

std::string Capability(const char* name, int first, int second) {
  const char* value = Lookup(name);
  return value != nullptr ? AsSent(tiparm(value, first, second)) : "";
}

}  // namespace keldora
