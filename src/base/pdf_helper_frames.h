// How keldora and its PDF helper talk when one helper serves the whole session: lines of text
// that give a keyword and a length, each followed by that many bytes.
//
// keldora to the helper, for each printout:
//   "title N\n" and the title's N bytes (UTF-8);
//   "bytes N\n" and N of the printout's code page 437 bytes, as often as there are pieces;
//   "end\n" once the printout is complete.
// The helper to keldora, once the printout is complete:
//   "pdf N\n" and the PDF's N bytes; or
//   "failed S REASON\n", S being 3 when it ran out of room and 1 for any other failure.
// The end of its input at the start of a request ends the helper.
#pragma once

#include <cstddef>
#include <string_view>

namespace keldora::pdf_frames {

inline constexpr std::string_view kServeOption = "--serve";
inline constexpr std::string_view kTitle = "title";
inline constexpr std::string_view kBytes = "bytes";
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kPdf = "pdf";
inline constexpr std::string_view kFailed = "failed";

// The longest title (a longer one is cut); a PDF the helper holds in memory at most.
inline constexpr std::size_t kMaxTitleBytes = 4096;
inline constexpr std::size_t kMaxPdfBytes = std::size_t{256} << 20;
// The longest line that may begin a frame: a keyword, a length or a status and a reason.
inline constexpr std::size_t kMaxLineBytes = 512;

}  // namespace keldora::pdf_frames
