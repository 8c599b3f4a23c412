#include "tables/composition_table.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "grades/alloy_table.h"
#include "console/printer.h"
#include "console/screen.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"
#include "tables/composition_layout.h"
#include "tables/printed_lines.h"

namespace keldora {
namespace {

constexpr int kFirstAlloyRow = 7;

// The second screen of rows goes where the first stood; blanking those rows first keeps a
// row from showing the tail of a longer one it replaces (another alloy's Others).
void BlankRowsBelowHeads() {
  const std::string blanks(80, ' ');
  for (int row = kFirstAlloyRow; row <= 24; ++row) {
    MoveCursor(row, 1);
    WriteCharacters(blanks);
  }
}

void ShowHeads() {
  for (const std::string_view head : kCompositionHeads) PrintLine(head);
  PrintLine(CompositionRule());
}

// The notes under each screen of rows. The second screen is written over the first, so its
// heading is padded to cover the note left on that row; its last note stays unended so row
// 24 does not scroll.
void ShowNotes(std::string_view heading, std::span<const std::string_view> notes, bool end_last) {
  SetColors(15);
  PrintLine(heading);
  SetColors(7);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i + 1 < notes.size() || end_last)
      PrintLine(notes[i]);
    else
      PrintText(notes[i]);
  }
}

}  // namespace

// On the screen, on paper and as the printout's subject.
constexpr const char* kTableTitle = "NOMINAL COMPOSITION OF STAINLESS STEELS";

void ShowCompositionTable() {
  ClearScreen();
  MoveCursor(2, 18);
  SetColors(15);
  PrintLine(kTableTitle);
  PrintLine();
  SetColors(7);
  ShowHeads();
  const std::span<const std::string_view> notes(kFootnotes);
  const int last = LastAlloy();
  const int first_screen_end = last / 2;
  for (int n = 1; n <= last; ++n) {
    WriteCompositionRow(kScreenOutput, AlloyAt(n));
    if (n != first_screen_end) continue;
    ShowNotes(kNotesHeading, notes.first(3), true);
    WaitForSpaceBar();
    BlankRowsBelowHeads();
    MoveCursor(kFirstAlloyRow, 1);
  }
  ShowNotes(std::string(kNotesHeading) + std::string(49, ' '), notes.subspan(3), false);
  AskPrintOrContinue();
}

void PrintCompositionTable() {
  const Printout printout(kTableTitle, 1);
  PrintDatedHeaderLine();
  PrinterLine();
  PrinterLine(std::string(12, ' ') + kTableTitle);
  PrinterLine();
  for (const std::string_view head : kCompositionHeads) PrinterLine(head);
  PrinterLine(CompositionRule());
  const int last = LastAlloy();
  for (int n = 1; n <= last; ++n) WriteCompositionRow(kPrinterOutput, AlloyAt(n));
  PrinterLine();
  PrinterLine(kNotesHeading);
  const std::span<const std::string_view> notes(kFootnotes);
  for (const std::string_view note : notes.first(notes.size() - 1)) PrinterLine(note);
  PrinterText(notes.back());
  PrinterFormFeed();
}

void RunCompositionTable() {
  ShowCompositionTable();
  if (MenuChoice == "P") PrintCompositionTable();
}

}  // namespace keldora
