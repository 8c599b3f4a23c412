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

}  // namespace

std::string Capability(const char* name) {
  const char* value = Lookup(name);
  return value != nullptr ? value : "";
}

std::string Capability(const char* name, int parameter) {
  const char* value = Lookup(name);
  if (value == nullptr) return "";
  const char* filled = tiparm(value, parameter);
  return filled != nullptr ? filled : "";
}

}  // namespace keldora
