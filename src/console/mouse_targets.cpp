#include "console/mouse_targets.h"

#include <array>
#include <cstddef>
#include <deque>
#include <utility>

#include "console/screen.h"

namespace keldora {
namespace {

MouseMap g_map;
std::deque<std::string> g_keys;  // keys of the last event not yet taken

bool OnScreen(const MouseTarget& target) {
  return target.row >= 1 && target.row <= kScreenRows && target.first_column >= 1 &&
         target.first_column <= target.last_column && target.last_column <= kScreenColumns;
}

std::string Shown(const MouseTarget& target) {
  std::string shown;
  const auto& row = Console().image.cells[static_cast<std::size_t>(target.row - 1)];
  for (int column = target.first_column; column <= target.last_column; ++column)
    shown += static_cast<char>(row[static_cast<std::size_t>(column - 1)].character);
  return shown;
}

bool StillShown(const MouseMap::Live& live) { return Shown(live.target) == live.shown; }

void Install(MouseMap& map, MouseTarget target) {
  if (!OnScreen(target) || target.keys.empty()) return;
  std::erase_if(map.targets, [&target](const MouseMap::Live& live) {
    return !StillShown(live) || (live.target.row == target.row && live.target.first_column == target.first_column &&
                                 live.target.last_column == target.last_column);
  });
  std::string shown = Shown(target);
  map.targets.push_back({std::move(target), std::move(shown)});
}

const std::string* KeysFor(const MouseEvent& event) {
  switch (event.kind) {
    case MouseEvent::Kind::kWheelUp:
      return &g_map.wheel.up;
    case MouseEvent::Kind::kWheelDown:
      return &g_map.wheel.down;
    case MouseEvent::Kind::kClick:
      break;
  }
  for (const MouseMap::Live& live : g_map.targets) {
    const MouseTarget& target = live.target;
    if (event.row == target.row && event.column >= target.first_column && event.column <= target.last_column &&
        StillShown(live))
      return &target.keys;
  }
  return nullptr;
}

// Key texts one after another: code 0 and a scan code make one key, any other byte one key.
void Queue(std::string_view keys) {
  for (std::size_t at = 0; at < keys.size();) {
    const std::size_t length = keys[at] == '\0' && at + 1 < keys.size() ? 2 : 1;
    g_keys.emplace_back(keys.substr(at, length));
    at += length;
  }
}

}  // namespace

MouseTarget TextTarget(int row, int column, std::string_view text, std::string keys) {
  return {row, column, column + static_cast<int>(text.size()) - 1, std::move(keys)};
}

MouseTarget WrittenTextTarget(std::string_view text, std::string keys) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const int start = CursorColumn() - static_cast<int>(text.size());
  return {CursorRow(), start + static_cast<int>(first), start + static_cast<int>(text.find_last_not_of(' ')),
          std::move(keys)};
}

MouseTarget MenuLineTarget(int row, int column, std::string_view text) {
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] >= 'A' && text[at] <= 'Z' && text[at + 1] == '.') {
      const std::size_t end = text.find_last_not_of(' ');
      return {row, column + static_cast<int>(at), column + static_cast<int>(end), std::string(1, text[at])};
    }
  }
  return {row, column, column, ""};
}

WheelKeys WheelAsKeys(std::string_view up, std::string_view down, int times) {
  WheelKeys wheel;
  for (int i = 0; i < times; ++i) {
    wheel.up += up;
    wheel.down += down;
  }
  return wheel;
}

void AddMouseTarget(MouseTarget target) { Install(g_map, std::move(target)); }

MouseScope::MouseScope(const std::vector<MouseTarget>& targets, WheelKeys wheel) : before_(std::move(g_map)) {
  g_map = MouseMap{{}, std::move(wheel)};
  for (const MouseTarget& target : targets) Install(g_map, target);
}

MouseScope::~MouseScope() { g_map = std::move(before_); }

void ActOnMouse(const MouseEvent& event) {
  if (const std::string* keys = KeysFor(event)) Queue(*keys);
}

std::string TakeMouseKey() {
  if (g_keys.empty()) return "";
  std::string key = std::move(g_keys.front());
  g_keys.pop_front();
  return key;
}

void ResetMouseTargets() {
  g_map = MouseMap{};
  g_keys.clear();
}

}  // namespace keldora
