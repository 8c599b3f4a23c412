#include "search/search_screen.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "console/mouse_targets.h"
#include "console/screen.h"
#include "documents/marked_text.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

constexpr const char* kScreenTitle = "SEARCH THE LIBRARY";
constexpr const char* kWordsPrompt = " Words to find: ";
constexpr int kPromptColumn = 3;
constexpr int kCountRow = 7;
constexpr std::size_t kCountWidth = 76;  // inside the frame, from the prompt's column
constexpr int kRuleRow = 8;

// A result row, inside the frame: title, line number, line.
constexpr int kRowLeft = 2;
constexpr int kRowWidth = 78;
constexpr std::size_t kTitleWidth = 23;
constexpr std::size_t kNumberWidth = 4;
constexpr std::size_t kLineWidth = 46;
constexpr std::size_t kContextBeforeMark = 12;

constexpr const char* kTypingKeys = " Type the words to find, in any order - ENTER to search, ESC for Menu ";
constexpr const char* kResultKeys =
    " Up/Down, PgUp, PgDn, Home, End - ENTER to read, / to search again, ESC for Menu";

std::string Plural(std::size_t count, const char* word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string Fitted(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

void DrawKeyLine(std::string_view keys) {
  const std::size_t left = (80 - std::min<std::size_t>(keys.size(), 80)) / 2;
  MoveCursor(25, 1);
  SetCursorVisible(false);
  SetColors(0, 7);
  WriteCharacters(Fitted(std::string(left, ' ') + std::string(keys), 80));
  SetColors(7, 1);
}

// Bytes the console would act on (a tab, a form feed, a bell, cursor moves) show as blanks,
// so that a line can never leave its row.
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& character : shown)
    if (static_cast<unsigned char>(character) < 32) character = ' ';
  return shown;
}

// Where the row starts showing the line: at its first non-blank, or, when the first mark
// would not show from there, at the start of a word a little before it.
std::size_t ShownFrom(std::string_view line, const std::vector<TextSpan>& marks) {
  const std::size_t first = std::min(line.find_first_not_of(' '), line.size());
  if (marks.empty() || marks.front().end <= first + kLineWidth) return first;
  const TextSpan& mark = marks.front();
  std::size_t from = mark.begin - std::min(mark.begin, kContextBeforeMark);
  const std::size_t blank = line.rfind(' ', from);
  if (blank != std::string_view::npos && blank >= first) from = blank + 1;
  return mark.end - std::min(mark.end, from) <= kLineWidth ? std::max(from, first) : mark.begin;
}

// Bright white marks on the blue rows, as the viewer's; on the light grey bar, where bright
// white can hardly be read, blue.
void DrawResultLine(std::string_view slot, const LineQuery& query, bool under_bar) {
  const std::string_view line = slot.substr(std::min<std::size_t>(1, slot.size()));
  const std::vector<TextSpan> marks = query.Marks(line);
  const std::string printable = Printable(line);
  const std::size_t from = ShownFrom(printable, marks);
  std::vector<TextSpan> shifted;
  for (const TextSpan& mark : marks)
    if (mark.end > from) shifted.push_back({std::max(mark.begin, from) - from, mark.end - from});
  WriteMarkedText(Fitted(std::string_view(printable).substr(from), kLineWidth), shifted, under_bar ? 1 : 15);
}

void DrawResultRow(int row, const LibraryIndex& index, const LineQuery& query, const ResultList& list,
                   std::size_t hit_index) {
  const SearchHit& hit = list.hits[hit_index];
  const bool under_bar = hit_index == list.bar;
  SetColors(under_bar ? 0 : 7, under_bar ? 7 : 1);
  MoveCursor(row, kRowLeft);
  const std::string number = std::to_string(hit.line);
  WriteCharacters(" " + Fitted(Printable(index.Document(hit.document).title), kTitleWidth) + " " +
                  std::string(kNumberWidth - std::min(kNumberWidth, number.size()), ' ') + number + "  ");
  DrawResultLine(index.Line(hit), query, under_bar);
  WriteCharacters(" ");
  SetColors(7, 1);
}

}  // namespace

std::string CountLineText(const SearchOutcome& outcome) {
  std::string text = outcome.hits.empty()
                         ? std::string("Nothing found")
                         : Plural(outcome.hits.size(), "line") + " in " +
                               Plural(static_cast<std::size_t>(outcome.documents_with_hits), "document");
  if (outcome.unread > 0) {
    text += "; " + Plural(static_cast<std::size_t>(outcome.unread), "document") +
            " could not be read";
  }
  if (outcome.partial > 0) {
    text += outcome.unread > 0 ? ", " + std::to_string(outcome.partial)
                               : "; " + Plural(static_cast<std::size_t>(outcome.partial), "document");
    text += " searched only in part";
  }
  return text;
}

void DrawSearchScreen(const std::string& date, const std::string& words, const std::string& count_line) {
  SetColors(7, 1);
  ScreenTitle = date;
  DrawScreenFrameTitled(kScreenTitle);
  MoveCursor(kWordsField.row, kPromptColumn);
  SetColors(0, 7);
  WriteCharacters(kWordsPrompt);
  ShowTextField(kWordsField, words);
  MoveCursor(kCountRow, kPromptColumn);
  WriteCharacters(Printable(std::string_view(count_line).substr(0, kCountWidth)));
  MoveCursor(kRuleRow, 1);
  WriteCharacters("\xC7" + std::string(78, '\xC4') + "\xB6");
  DrawKeyLine(kTypingKeys);
}

void DrawResults(const LibraryIndex& index, const LineQuery& query, const ResultList& list) {
  for (int row = kFirstResultRow; row < kFirstResultRow + kResultRows; ++row) {
    const std::optional<std::size_t> hit = HitOnRow(list, row);
    if (hit) {
      DrawResultRow(row, index, query, list, *hit);
      AddMouseTarget({row, kRowLeft, kRowLeft + kRowWidth - 1, KeysToOpen(list, *hit)});
    } else {
      MoveCursor(row, kRowLeft);
      WriteCharacters(std::string(kRowWidth, ' '));
    }
  }
  DrawKeyLine(kResultKeys);
}

}  // namespace keldora
