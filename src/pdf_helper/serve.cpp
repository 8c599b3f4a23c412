#include "pdf_helper/serve.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/pdf_helper_frames.h"
#include "pdf_helper/document.h"
#include "pdf_helper/sheets.h"

namespace keldora {
namespace {

namespace frames = pdf_frames;

// Reads the requests in blocks, handing out lines and counted bytes.
class RequestReader {
 public:
  explicit RequestReader(int descriptor) : descriptor_(descriptor) {}

  // A line without its end; false at the input's end or on an error (error()).
  bool Line(std::string& line) {
    line.clear();
    for (;;) {
      if (at_ == end_ && !Fill()) return false;
      const std::string_view there(buffer_.data() + at_, end_ - at_);
      const std::size_t stop = there.find('\n');
      const std::size_t take = std::min(there.size(), stop);
      if (line.size() + take > frames::kMaxLineBytes) return Broken();
      line.append(there.substr(0, take));
      at_ += take;
      if (stop != std::string_view::npos) {
        ++at_;
        return true;
      }
    }
  }

  // `count` bytes, handed to `take` piece by piece; false when the input ends before them.
  bool Bytes(std::size_t count, const std::function<void(std::string_view)>& take) {
    while (count > 0) {
      if (at_ == end_ && !Fill()) return Broken();
      const std::size_t piece = std::min(count, end_ - at_);
      take(std::string_view(buffer_.data() + at_, piece));
      at_ += piece;
      count -= piece;
    }
    return true;
  }

  // 0 at the input's end; else the error.
  int error() const { return error_; }
  bool Broken() {
    if (error_ == 0) error_ = EPROTO;
    return false;
  }

 private:
  bool Fill() {
    for (;;) {
      const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error_ = errno;
      if (got <= 0) return false;
      at_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
  }

  int descriptor_;
  std::array<char, 65536> buffer_;
  std::size_t at_ = 0, end_ = 0;
  int error_ = 0;
};

// The length after `keyword` in a line "keyword N", if at most `most`.
bool Counted(std::string_view line, std::string_view keyword, std::size_t most, std::size_t& count) {
  if (!line.starts_with(keyword) || line.size() <= keyword.size() + 1 || line[keyword.size()] != ' ') return false;
  const std::string_view digits = line.substr(keyword.size() + 1);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  return problem == std::errc() && end == digits.data() + digits.size() && count <= most;
}

bool WriteAll(int descriptor, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads one printout's pieces up to its end mark, drawing them into `pdf`; 0, or the error that
// stopped the drawing (the rest of the printout is still read). False when the frames broke.
bool DrawPrintout(RequestReader& in, const std::string& title, std::string& pdf, int& drawing_error) {
  PdfDocument document(pdf, frames::kMaxPdfBytes, title, SystemPaperSize());
  SheetPrinter sheets([&document](const Sheet& sheet) { document.Print(sheet); });
  drawing_error = 0;
  std::string line;
  for (;;) {
    if (!in.Line(line)) return in.Broken();
    if (line == frames::kEnd) break;
    std::size_t count = 0;
    if (!Counted(line, frames::kBytes, SIZE_MAX, count)) return in.Broken();
    const bool whole = in.Bytes(count, [&](std::string_view piece) {
      if (drawing_error != 0) return;
      sheets.Put(piece);
      drawing_error = document.Error();
    });
    if (!whole) return false;
  }
  if (drawing_error == 0) {
    sheets.Finish();
    drawing_error = document.Finish();
  }
  return true;
}

}  // namespace

int ServePrintouts(int input, int output) {
  RequestReader in(input);
  std::string line, title, pdf;
  for (;;) {
    if (!in.Line(line)) return line.empty() ? in.error() : EPROTO;
    std::size_t count = 0;
    if (!Counted(line, frames::kTitle, frames::kMaxTitleBytes, count)) return EPROTO;
    title.clear();
    if (!in.Bytes(count, [&title](std::string_view piece) { title += piece; })) return in.error();
    pdf.clear();
    int drawing_error = 0;
    if (!DrawPrintout(in, title, pdf, drawing_error)) return in.error();
    int error = 0;
    if (drawing_error == 0) {
      const std::string head = std::string(frames::kPdf) + " " + std::to_string(pdf.size()) + "\n";
      if (!WriteAll(output, head, error) || !WriteAll(output, pdf, error)) return error;
    } else {
      // Drawn into memory, it can only be too large for the bound, never out of room on a disk.
      const std::string reason = drawing_error == EFBIG ? "the PDF would be larger than " +
                                                              std::to_string(frames::kMaxPdfBytes >> 20) + " MiB"
                                                        : std::strerror(drawing_error);
      const std::string answer = std::string(frames::kFailed) + " 1 " + reason + "\n";
      if (!WriteAll(output, answer, error)) return error;
    }
    pdf.clear();
    pdf.shrink_to_fit();  // an idle helper holds no printout's memory
  }
}

}  // namespace keldora
