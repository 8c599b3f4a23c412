#include "pdf_helper/document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <paper.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/ascii_case.h"

namespace keldora {
namespace {

// From fonts-dejavu-core, found through fontconfig; it has every glyph of code page 437, so no
// character falls back to a font of another width.
constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr double kMeasuringSize = 100;  // points
constexpr std::size_t kOutputBlock = 64 * 1024;

const PaperSize kLetter{"letter", 612, 792};

// Where the 80 x 66 grid goes on the paper: the largest font that fits inside the margins,
// centred. `advance` and `height` are the font's column width and line height at 1 point.
struct SheetGeometry {
  double left = 0, top = 0;
  double line_pitch = 0;
  double font_size = 0;
};

SheetGeometry FitSheet(const PaperSize& paper, double advance, double height) {
  const double room_across = paper.width - 2 * kMinimumMargin;
  const double room_down = paper.height - 2 * kMinimumMargin;
  SheetGeometry geometry;
  geometry.font_size = std::min(room_across / (kSheetColumns * advance), room_down / (kSheetLines * height));
  geometry.line_pitch = geometry.font_size * height;
  geometry.left = (paper.width - kSheetColumns * geometry.font_size * advance) / 2;
  geometry.top = (paper.height - kSheetLines * geometry.line_pitch) / 2;
  return geometry;
}

// libpaper 1 names its sizes in lower case ("a4") and libpaper 2 as the standards write them
// ("A4"); the name is kept in one form.
std::string LowerCase(std::string name) {
  for (char& c : name) c = AsciiLower(c);
  return name;
}

// SOURCE_DATE_EPOCH (seconds since 1970, as reproducible builds set it) as the document's
// dates, in UTC, so that the same printout makes the same bytes; none when it is unset or not
// such a number, and then cairo dates the document now.
std::optional<std::string> ReproducibleDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr) return std::nullopt;
  const std::string_view digits(epoch);
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || seconds < 0)
    return std::nullopt;
  const auto moment = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (::gmtime_r(&moment, &utc) == nullptr || utc.tm_year + 1900 > 9999) return std::nullopt;
  std::array<char, 32> date;
  std::strftime(date.data(), date.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(date.data());
}

}  // namespace

PaperSize SystemPaperSize() {
  // libpaper 2 falls back on the locale's paper (LC_PAPER) where nothing names a size.
  std::setlocale(LC_PAPER, "");
  // Once a process: libpaper 2.2 corrupts its heap when paperdone follows a second paperinit.
  [[maybe_unused]] static const int initialised = paperinit();
  PaperSize size = kLetter;
  if (char* name = systempapername()) {
    if (const struct paper* paper = paperinfo(name))
      size = {LowerCase(papername(paper)), paperpswidth(paper), paperpsheight(paper)};
    std::free(name);
  }
  return size;
}

struct PdfDocument::Drawing {
  int descriptor = -1;  // the caller's: it owns and closes it
  std::string* memory = nullptr;  // the caller's, when the PDF is kept there instead
  std::size_t most = 0;
  int error = 0;
  bool finished = false;
  std::string pending;  // written, not yet sent
  cairo_surface_t* surface = nullptr;
  cairo_t* cairo = nullptr;
  PangoLayout* layout = nullptr;
  PangoFontDescription* font = nullptr;
  SheetGeometry geometry;

  // Cairo hands the PDF over in small pieces: they go out in blocks.
  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
    auto* drawing = static_cast<Drawing*>(closure);
    if (drawing->finished) return CAIRO_STATUS_SUCCESS;  // a document given up: nothing more goes out
    if (drawing->memory != nullptr) return drawing->Keep(data, length);
    drawing->pending.append(reinterpret_cast<const char*>(data), length);
    if (drawing->pending.size() < kOutputBlock) return CAIRO_STATUS_SUCCESS;
    return drawing->Flush() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  }

  cairo_status_t Keep(const unsigned char* data, unsigned int length) {
    if (error != 0) return CAIRO_STATUS_WRITE_ERROR;
    if (length > most - memory->size()) {
      error = EFBIG;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    memory->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  }

  // False, with the error kept, when the output took no more.
  bool Flush() {
    std::string_view rest = pending;
    while (!rest.empty()) {
      const ssize_t written = ::write(descriptor, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        if (error == 0) error = written < 0 ? errno : EIO;
        pending.clear();
        return false;
      }
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    pending.clear();
    return true;
  }

  void SetFontSize(double points) {
    pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
  }

  // The font's column width and line height at 1 point, measured without hinting so that they
  // scale with the size and the columns stay straight.
  std::pair<double, double> SetUpFont() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);
    font = pango_font_description_from_string(kFontFamily);
    SetFontSize(kMeasuringSize);
    const std::string row(kSheetColumns, 'M');
    pango_layout_set_text(layout, row.data(), static_cast<int>(row.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double scale = PANGO_SCALE * kMeasuringSize;
    return {logical.width / scale / kSheetColumns, logical.height / scale};
  }

  void Close() {
    if (layout != nullptr) g_object_unref(layout);
    if (font != nullptr) pango_font_description_free(font);
    if (cairo != nullptr) cairo_destroy(cairo);
    if (surface != nullptr) cairo_surface_destroy(surface);
    layout = nullptr;
    font = nullptr;
    cairo = nullptr;
    surface = nullptr;
  }
};

PdfDocument::PdfDocument(int descriptor, const std::string& title_utf8, const PaperSize& paper)
    : drawing_(std::make_unique<Drawing>()) {
  drawing_->descriptor = descriptor;
  Open(title_utf8, paper);
}

PdfDocument::PdfDocument(std::string& memory, std::size_t most, const std::string& title_utf8,
                         const PaperSize& paper)
    : drawing_(std::make_unique<Drawing>()) {
  drawing_->memory = &memory;
  drawing_->most = most;
  Open(title_utf8, paper);
}

void PdfDocument::Open(const std::string& title_utf8, const PaperSize& paper) {
  Drawing& d = *drawing_;
  d.surface = cairo_pdf_surface_create_for_stream(Drawing::Write, &d, paper.width, paper.height);
  cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_TITLE, title_utf8.c_str());
  cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATOR, "Keldora");
  if (const std::optional<std::string> date = ReproducibleDate()) {
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATE_DATE, date->c_str());
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_MOD_DATE, date->c_str());
  }
  d.cairo = cairo_create(d.surface);
  d.layout = pango_cairo_create_layout(d.cairo);
  const auto [advance, height] = d.SetUpFont();
  d.geometry = FitSheet(paper, advance, height);
  d.SetFontSize(d.geometry.font_size);
}

PdfDocument::~PdfDocument() {
  drawing_->finished = true;
  drawing_->Close();
}

void PdfDocument::Print(const Sheet& sheet) {
  Drawing& d = *drawing_;
  if (Error() != 0) return;
  for (int line = 0; line < kSheetLines; ++line) {
    const std::string text = sheet.LineText(line);
    if (text.empty()) continue;
    pango_layout_set_text(d.layout, text.data(), static_cast<int>(text.size()));
    cairo_move_to(d.cairo, d.geometry.left, d.geometry.top + line * d.geometry.line_pitch);
    pango_cairo_show_layout(d.cairo, d.layout);
  }
  cairo_show_page(d.cairo);
}

int PdfDocument::Finish() {
  Drawing& d = *drawing_;
  cairo_surface_finish(d.surface);
  if (d.error == 0) d.Flush();
  const int error = Error();
  d.finished = true;
  return error;
}

int PdfDocument::Error() const {
  const Drawing& d = *drawing_;
  if (d.error != 0) return d.error;
  const bool fine = cairo_status(d.cairo) == CAIRO_STATUS_SUCCESS &&
                    cairo_surface_status(d.surface) == CAIRO_STATUS_SUCCESS;
  return fine ? 0 : EIO;
}

}  // namespace keldora
