// Finding typed words in text lines: a line matches when it holds every word, in any order,
// without regard to the case of the letters A to Z, a word matching inside a longer one too
// ("passiv" finds "Passivation"). The viewer and the library search both match this way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keldora {

// Only the first part of a line that a full viewer page can show is looked at (22 rows of
// 80 characters): a match further on could not be seen, and work stays bounded on any line.
inline constexpr std::size_t kMatchedLineLength = 22 * 80;

// Characters from `begin` up to, not including, `end`.
struct TextSpan {
  std::size_t begin;
  std::size_t end;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The text as matching compares it: letters a to z upper-cased, every other byte as it is.
std::string FoldCase(std::string_view text);
// The same, appended to `into`.
void AppendFolded(std::string_view text, std::string& into);

class LineQuery {
 public:
  LineQuery() = default;
  // The words are the parts of the text between blanks.
  explicit LineQuery(std::string_view text);

  bool Empty() const { return words_.empty(); }

  bool Matches(std::string_view line) const;
  // The same for a line already passed through FoldCase.
  bool MatchesFolded(std::string_view folded_line) const;
  // Where the words stand in the line, joined where they touch or overlap, in order.
  std::vector<TextSpan> Marks(std::string_view line) const;

 private:
  std::vector<std::string> words_;  // folded, each once
};

}  // namespace keldora
