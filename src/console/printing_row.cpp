#include "console/printing_row.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/screen.h"
#include "devices/devices.h"

namespace keldora {
namespace {

constexpr int kRow = kScreenRows;
constexpr std::int64_t kQuietMilliseconds = 500;
constexpr int kRowAttribute = 0x70;  // black on white, as the prompts

using RowCells = std::array<Cell, kScreenColumns>;

struct PrintingRow {
  bool active = false;
  std::int64_t started = 0;
  int pages = 0;        // 0: not known
  int pages_ended = 0;  // form feeds sent
  bool shown = false;
  RowCells underneath{};  // what the row held before it was shown
  RowCells drawn{};
};

PrintingRow g_row;

std::int64_t Now() { return CurrentDevices().clock->SteadyMilliseconds(); }

const RowCells& CellsOfRow() { return Console().image.cells[kRow - 1]; }

void PutRow(const RowCells& cells) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& cell = cells[static_cast<std::size_t>(column - 1)];
    PlaceCells(kRow, column, std::string(1, static_cast<char>(cell.character)), cell.attribute);
  }
}

std::string RowText(bool waiting) {
  const int page = g_row.pages > 0 ? std::min(g_row.pages_ended + 1, g_row.pages) : g_row.pages_ended + 1;
  std::string text = "Printing page " + std::to_string(page);
  if (g_row.pages > 0) text += " of " + std::to_string(g_row.pages);
  if (waiting) text += " - waiting for the printer";
  text += " - Ctrl-C stops";
  const std::size_t left = (kScreenColumns - text.size()) / 2;
  text.insert(0, left, ' ');
  text.resize(kScreenColumns, ' ');
  return text;
}

RowCells CellsOf(const std::string& text) {
  RowCells cells{};
  for (std::size_t i = 0; i < cells.size(); ++i)
    cells[i] = Cell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(kRowAttribute)};
  return cells;
}

}  // namespace

void StartPrintingRow(int pages) {
  g_row = PrintingRow{};
  g_row.active = true;
  g_row.started = Now();
  g_row.pages = std::max(pages, 0);
}

void AddPrintingRowPages(int pages) { g_row.pages += std::max(pages, 0); }

void UpdatePrintingRow(bool waiting) {
  if (!g_row.active || Now() - g_row.started < kQuietMilliseconds) return;
  const RowCells wanted = CellsOf(RowText(waiting));
  const bool still_ours = g_row.shown && CellsOfRow() == g_row.drawn;
  if (still_ours && wanted == g_row.drawn) return;
  if (!still_ours) g_row.underneath = CellsOfRow();
  PutRow(wanted);
  g_row.drawn = wanted;
  g_row.shown = true;
  PresentScreen();
}

void NotePrintedBytes(std::string_view bytes) {
  if (g_row.active) g_row.pages_ended += static_cast<int>(std::count(bytes.begin(), bytes.end(), '\f'));
}

void HidePrintingRow() {
  if (!g_row.shown) return;
  g_row.shown = false;
  if (CellsOfRow() != g_row.drawn) return;
  PutRow(g_row.underneath);
  PresentScreen();
}

void StopPrintingRow() {
  HidePrintingRow();
  g_row = PrintingRow{};
}

}  // namespace keldora
