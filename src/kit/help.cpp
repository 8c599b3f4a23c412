#include "kit/help.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

// The box: from column 8 to 73; the keys from column 11, what they do from column 30.
constexpr int kLeft = 8;
constexpr int kRight = 73;
constexpr int kKeysColumn = 11;
constexpr int kMeaningColumn = 30;
// Rows above the box stay in sight: the header, with its clock, of the screen underneath.
constexpr int kHighestTop = 3;
// The title, its rule, the lines, an empty row, the prompt, and the box's own two rows.
constexpr int kRowsBesideLines = 6;
constexpr std::string_view kReturnPrompt = " Touch any key to return ";
constexpr std::string_view kMorePrompt = " Touch any key for more ";
// The most lines one part of a page holds: the box from kHighestTop to row 24 (a box's last
// row must stand above the bottom row, where its line ends would scroll).
constexpr std::size_t kMostLines = 24 - kHighestTop + 1 - kRowsBesideLines;

HelpLinesSource g_more[static_cast<std::size_t>(HelpKind::kMessagePrompt) + 1] = {};

const HelpScope* g_innermost = nullptr;
HelpKind g_kind = HelpKind::kMainMenu;

bool IsHelpKey(const std::string& key, KeyUse use) {
  return key == ExtendedKey(kScanF1) || (use == KeyUse::kCommand && key == "?");
}

bool AnswerHelpKey(const std::string& key, KeyUse use) {
  if (g_innermost == nullptr || !IsHelpKey(key, use)) return false;
  ShowHelpPage(g_kind);
  return true;
}

void BlankBox(int top, int bottom) {
  SetColors(7, 1);
  for (int row = top; row <= bottom; ++row) {
    MoveCursor(row, kLeft);
    WriteCharacters(std::string(kRight - kLeft + 1, ' '));
  }
}

void DrawLine(int row, const HelpLine& line) {
  MoveCursor(row, kKeysColumn);
  SetColors(15, 1);
  WriteCharacters(line.keys);
  MoveCursor(row, kMeaningColumn);
  SetColors(7, 1);
  WriteCharacters(line.meaning);
}

void DrawPage(std::string_view title, std::span<const HelpLine> lines, bool more) {
  const int height = static_cast<int>(lines.size()) + kRowsBesideLines;
  const int top = std::max(kHighestTop, 1 + (kScreenRows - height) / 2);
  const int bottom = top + height - 1;
  BlankBox(top, bottom);
  DrawTitledBox(kLeft, kRight, top, bottom, std::string(title));
  int row = top + 3;
  for (const HelpLine& line : lines) DrawLine(row++, line);
  const std::string_view prompt = more ? kMorePrompt : kReturnPrompt;
  MoveCursor(bottom - 1, CentredColumn(kLeft, kRight - kLeft + 1, prompt.size()));
  SetColors(0, 7);
  WriteCharacters(prompt);
  SetColors(7, 1);
}

void WaitForAnyKeyOnPage() {
  std::vector<MouseTarget> everywhere;
  for (int row = 1; row <= kScreenRows; ++row) everywhere.push_back({row, 1, kScreenColumns, " "});
  const MouseScope mouse(everywhere);
  std::string key;
  while (key.empty()) key = ReadKeyNoWait();
}

}  // namespace

HelpScope::HelpScope(HelpKind kind) : outer_(g_innermost), outer_kind_(g_kind) {
  SetSharedKeyHandler(AnswerHelpKey);
  g_innermost = this;
  g_kind = kind;
}

HelpScope::~HelpScope() {
  g_innermost = outer_;
  g_kind = outer_kind_;
}

void SetMoreHelpLines(HelpKind kind, HelpLinesSource source) { g_more[static_cast<std::size_t>(kind)] = source; }

void ShowHelpPage(HelpKind kind) {
  const HelpPage& page = HelpPageFor(kind);
  const HelpLinesSource source = g_more[static_cast<std::size_t>(kind)];
  const std::vector<HelpText> more = source ? source() : std::vector<HelpText>{};
  std::vector<HelpLine> lines(page.lines.begin(), page.lines.end());
  for (const HelpText& line : more) lines.push_back({line.keys, line.meaning});
  lines.insert(lines.end(), KeysAnywhere().begin(), KeysAnywhere().end());
  const ConsoleState screen = Console();
  for (std::size_t first = 0; first < lines.size(); first += kMostLines) {
    const std::size_t count = std::min(kMostLines, lines.size() - first);
    RestoreConsole(screen);
    ResetTextWindow();
    SetCursorVisible(false);
    DrawPage(page.title, std::span<const HelpLine>(lines).subspan(first, count), first + count < lines.size());
    WaitForAnyKeyOnPage();
  }
  RestoreConsole(screen);
}

}  // namespace keldora
