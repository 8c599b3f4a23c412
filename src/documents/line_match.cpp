#include "documents/line_match.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "base/ascii_case.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

std::string_view MatchedPart(std::string_view line) { return line.substr(0, kMatchedLineLength); }

// Marks every character that some occurrence of the word covers; each character is marked
// once however the occurrences overlap.
void MarkWord(std::string_view folded, std::string_view word, std::vector<bool>& marked) {
  std::size_t covered = 0;
  for (std::size_t at = folded.find(word); at != std::string_view::npos; at = folded.find(word, at + 1)) {
    for (std::size_t i = std::max(at, covered); i < at + word.size(); ++i) marked[i] = true;
    covered = at + word.size();
  }
}

}  // namespace

std::string FoldCase(std::string_view text) { return UpperCase(std::string(text)); }

// Eight bytes at a time: a byte is a to z when its low seven bits are at least 'a' and at
// most 'z' and its high bit is clear; its bit 5 is then cleared. No byte carries into the next.
void AppendFolded(std::string_view text, std::string& into) {
  constexpr std::uint64_t kEach = 0x0101010101010101;
  const std::size_t start = into.size();
  into.resize(start + text.size());
  char* out = into.data() + start;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + at, 8);
    const std::uint64_t low = bytes & (0x7F * kEach);
    const std::uint64_t from_a = low + (0x80 - 'a') * kEach;
    const std::uint64_t past_z = low + (0x80 - 'z' - 1) * kEach;
    const std::uint64_t lower = (from_a ^ past_z) & ~bytes & (0x80 * kEach);
    bytes -= lower >> 2;
    std::memcpy(out + at, &bytes, 8);
  }
  for (; at < text.size(); ++at) out[at] = AsciiUpper(text[at]);
}

LineQuery::LineQuery(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string word = FoldCase(text.substr(start, end - start));
    if (std::find(words_.begin(), words_.end(), word) == words_.end()) words_.push_back(std::move(word));
    at = end;
  }
}

bool LineQuery::Matches(std::string_view line) const {
  return !Empty() && MatchesFolded(FoldCase(MatchedPart(line)));
}

bool LineQuery::MatchesFolded(std::string_view folded_line) const {
  const std::string_view part = MatchedPart(folded_line);
  return !Empty() && std::all_of(words_.begin(), words_.end(), [part](const std::string& word) {
    return part.find(word) != std::string_view::npos;
  });
}

std::vector<TextSpan> LineQuery::Marks(std::string_view line) const {
  const std::string folded = FoldCase(MatchedPart(line));
  std::vector<bool> marked(folded.size(), false);
  for (const std::string& word : words_) MarkWord(folded, word, marked);
  std::vector<TextSpan> spans;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (!marked[i]) continue;
    if (!spans.empty() && spans.back().end == i) {
      spans.back().end = i + 1;
    } else {
      spans.push_back({i, i + 1});
    }
  }
  return spans;
}

}  // namespace keldora
