// How much of a text file a page screen (the introduction pages) reads. A screen shows at most
// 25 rows, so of a line it keeps its first kShownLineLength characters (they wrap over 400
// rows), and of a file its first kShownFileLength bytes: what lies beyond is not shown, as if
// the file ended there. A page therefore shows at once however large it is, in bounded memory.
// The document viewer keeps what its page can show instead (documents/shown_line.h). Printing
// reads files whole, as they were when printing began; a file that reports no size as far as a
// screen reads it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace keldora {

inline constexpr std::size_t kShownLineLength = 32 * 1024;
inline constexpr std::uint64_t kShownFileLength = 8 * 1024 * 1024;

}  // namespace keldora
