#include "base/exit_notes.h"

#include <utility>

namespace keldora {
namespace {

std::vector<std::string> g_notes;

}  // namespace

void AddExitNote(std::string line) { g_notes.push_back(std::move(line)); }

std::vector<std::string> TakeExitNotes() { return std::exchange(g_notes, {}); }

}  // namespace keldora
