#include "kit/text_field.h"

#include <cstddef>

#include "console/keyboard.h"
#include "console/screen.h"

namespace keldora {
namespace {

bool IsTypableKey(const std::string& key) { return key.size() == 1 && IsTypable(static_cast<unsigned char>(key[0])); }

// The number of characters shown, which the cursor follows.
std::size_t DrawField(const TextField& field, const std::string& text) {
  const auto room = static_cast<std::size_t>(field.width - 1);
  const std::string shown = text.size() > room ? text.substr(text.size() - room) : text;
  SetCursorVisible(false);
  SetColors(0, 7);
  MoveCursor(field.row, field.column);
  WriteCharacters(shown + std::string(static_cast<std::size_t>(field.width) - shown.size(), ' '));
  return shown.size();
}

}  // namespace

void ShowTextField(const TextField& field, const std::string& text) {
  DrawField(field, text);
  SetColors(7, 1);
}

std::optional<std::string> EditTextField(const TextField& field, std::string text) {
  if (text.size() > kMaxLineLength) text.resize(kMaxLineLength);
  std::optional<std::string> result;
  for (bool editing = true; editing;) {
    MoveCursor(field.row, field.column + static_cast<int>(DrawField(field, text)));
    SetCursorVisible(true);
    const std::string key = WaitForAnyKey(KeyUse::kTyping);
    if (key == std::string(1, kEnter)) {
      result = text;
      editing = false;
    } else if (key == std::string(1, kEscape)) {
      editing = false;
    } else if (key == std::string(1, kBackspace)) {
      if (!text.empty()) text.pop_back();
    } else if (IsTypableKey(key) && text.size() < kMaxLineLength) {
      text += key;
    }
  }
  SetCursorVisible(false);
  SetColors(7, 1);
  return result;
}

}  // namespace keldora
