#include "console/keyboard.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "console/clock.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "devices/devices.h"
#include "picture/picture.h"

namespace keldora {
namespace {

SharedKeyHandler g_shared_key_handler = nullptr;

// Where an echoed character stands, and how often the window had scrolled by then.
struct Echo {
  int row;
  int column;
  long scrolls;
};

void EraseLastEcho(std::vector<Echo>& echoes) {
  const Echo echo = echoes.back();
  echoes.pop_back();
  const ConsoleState& console = Console();
  const bool scrolls_with_window = echo.row >= console.window_top && echo.row <= console.window_bottom;
  const int row = scrolls_with_window
                      ? echo.row - static_cast<int>(console.scroll_count - echo.scrolls)
                      : echo.row;  // row 25 outside the window never moves
  if (row < console.window_top) return;  // scrolled out of sight
  MoveCursor(row, echo.column);
  WriteCharacters(" ");
  MoveCursor(row, echo.column);
}

std::string EditLine() {
  std::string line;
  std::vector<Echo> echoes;
  for (;;) {
    const std::string key = WaitForAnyKey(KeyUse::kTyping);
    if (key.size() != 1) continue;  // extended keys do nothing here
    const auto code = static_cast<unsigned char>(key[0]);
    if (code == kEnter) {
      LineEnd();
      return line;
    }
    if (code == kBackspace && !line.empty()) {
      line.pop_back();
      EraseLastEcho(echoes);
    } else if (code == kEscape) {
      while (!line.empty()) {
        line.pop_back();
        EraseLastEcho(echoes);
      }
    } else if (IsTypable(code) && line.size() < kMaxLineLength) {
      WriteCharacters(key);
      echoes.push_back({CursorRow(), CursorColumn() - 1, Console().scroll_count});
      line += key;
    }
  }
}

bool IsSkippedBlank(char character) { return character == ' ' || character == '\t' || character == '\n'; }

template <typename Convert>
auto Ask(std::string_view prompt, Convert convert) {
  for (;;) {
    WriteCharacters(prompt);
    WriteCharacters("? ");
    const std::string line = EditLine();
    if (auto answer = convert(line)) return *answer;
    // Enter has already ended the answer's line: the complaint stands on the next row.
    WriteCharacters("Redo from start");
    LineEnd();
  }
}

}  // namespace

bool IsTypable(unsigned char code) { return code >= 32 && code != 127; }

std::string ExtendedKey(unsigned char scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

std::string ReadKeyNoWait() {
  RefreshTickingClock();
  PresentScreen();
  if (std::string key = TakeMouseKey(); !key.empty()) return key;
  const int millisecond = std::clamp(CurrentDevices().clock->Now().millisecond, 0, 999);
  KeyEvent event = CurrentDevices().keyboard->WaitForKey(1000 - millisecond);
  if (!event.mouse) return std::move(event.key);
  ActOnMouse(*event.mouse);
  return TakeMouseKey();
}

void SetSharedKeyHandler(SharedKeyHandler handler) { g_shared_key_handler = handler; }

bool OfferSharedKey(const std::string& key, KeyUse use) {
  return !key.empty() && g_shared_key_handler != nullptr && g_shared_key_handler(key, use);
}

std::string WaitForAnyKey(KeyUse use) {
  std::string key;
  while (key.empty()) {
    key = ReadKeyNoWait();
    if (OfferSharedKey(key, use)) key.clear();
  }
  return key;
}

std::string ReadLineWithPrompt(std::string_view prompt) {
  WriteCharacters(prompt);
  return EditLine();
}

bool ConvertTextAnswer(std::string_view line, std::string& text) {
  const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
  const std::string_view rest = line.substr(start);
  if (!rest.empty() && rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) {
      text = rest.substr(1);
      return true;
    }
    text = rest.substr(1, close - 1);
    return rest.find_first_not_of(' ', close + 1) == std::string_view::npos;
  }
  if (rest.find(',') != std::string_view::npos) return false;
  const std::size_t end = rest.find_last_not_of(' ');
  text = end == std::string_view::npos ? std::string_view{} : rest.substr(0, end + 1);
  return true;
}

bool ConvertNumberAnswer(std::string_view line, float& value) {
  if (std::all_of(line.begin(), line.end(), IsSkippedBlank)) {
    value = 0;
    return true;
  }
  const NumericScan scan = ScanNumber(line);
  if (scan.length == 0) return false;
  const std::string_view rest = line.substr(scan.length);
  if (!std::all_of(rest.begin(), rest.end(), IsSkippedBlank)) return false;
  value = scan.value;
  return true;
}

std::string AskValue(std::string_view prompt, TextAnswer) {
  return Ask(prompt, [](const std::string& line) -> std::optional<std::string> {
    std::string text;
    if (ConvertTextAnswer(line, text)) return text;
    return std::nullopt;
  });
}

float AskValue(std::string_view prompt, NumberAnswer) {
  return Ask(prompt, [](const std::string& line) -> std::optional<float> {
    float value = 0;
    if (ConvertNumberAnswer(line, value)) return value;
    return std::nullopt;
  });
}

}  // namespace keldora
