// One page of keys for each kind of screen that waits for keys: what its keys, the mouse and
// the help keys do there. Where text is typed only F1 is named, since "?" is then typed.
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "kit/help.h"

namespace keldora {
namespace {

constexpr HelpLine kMainMenu[] = {
    {"A to T", "Open the topic of that letter"},
    {"/", "Search the whole library for words"},
    {"Q", "Quit, leaving the farewell page"},
    {"Mouse", "A click on a topic opens it"},
    {"? or F1", "This page"},
};

constexpr HelpLine kDocumentViewer[] = {
    {"Up, k, Ctrl-P", "One line up"},
    {"Down, j, Ctrl-N", "One line down"},
    {"PgUp, b", "One page up"},
    {"PgDn, Space, f", "One page down"},
    {"Home, g, <", "The top of the document"},
    {"End, G, >", "The end of the document"},
    {"/", "Find a line holding words, in any order"},
    {"n, N", "The next, the previous line found"},
    {"P", "Print the document"},
    {"ENTER, ESC, q", "Back"},
    {"Mouse wheel", "Three lines up or down"},
    {"? or F1", "This page"},
};

constexpr HelpLine kFindWords[] = {
    {"Words", "What a line must hold, in any order"},
    {"Backspace", "Erase the last character"},
    {"ENTER", "Find the next line holding them all"},
    {"ESC", "Find nothing after all"},
    {"F1", "This page"},
};

constexpr HelpLine kSearchWords[] = {
    {"Words", "What a line must hold, in any order"},
    {"Backspace", "Erase the last character"},
    {"ENTER", "List every line that holds them all"},
    {"ESC", "Back to the menu (so does ENTER alone)"},
    {"F1", "This page"},
};

constexpr HelpLine kSearchResults[] = {
    {"Up, k, Ctrl-P", "The bar one line up"},
    {"Down, j, Ctrl-N", "The bar one line down"},
    {"PgUp, b", "One page up"},
    {"PgDn, Space, f", "One page down"},
    {"Home, g, <", "The first line found"},
    {"End, G, >", "The last line found"},
    {"ENTER", "Read the document from that line"},
    {"/", "Search for other words"},
    {"ESC, q", "Back to the menu"},
    {"Mouse", "A click opens a line, the wheel moves"},
    {"? or F1", "This page"},
};

constexpr HelpLine kTopicMenu[] = {
    {"A, B, C ...", "Read the document of that letter"},
    {"Q, ENTER", "Back to the main menu"},
    {"Mouse", "A click on a line chooses it"},
    {"? or F1", "This page"},
};

constexpr HelpLine kAlloyPicker[] = {
    {"Designation", "Type it (304, 1.4404, SUS304), then ENTER"},
    {"Conditions", "KEY OP VALUE: pren>=32 family=duplex lists"},
    {"", "the grades that meet all, best first"},
    {"+, - and ENTER", "The next, previous page of modern grades"},
    {"0, ENTER alone", "Back, without choosing an alloy"},
    {"Backspace, ESC", "Erase the last character, the line"},
    {"Mouse", "A click on an alloy chooses it"},
    {"F1", "This page"},
};

constexpr HelpLine kPropertySheet[] = {
    {"P", "Print the data sheet"},
    {"M", "The grade's specified minimums"},
    {"U", "The sheet in the other units (US or SI)"},
    {"X", "The grade's names in the standards"},
    {"Any other key", "Choose another alloy"},
    {"Mouse", "Click <P> to print, the prompt to go on"},
    {"? or F1", "This page"},
};

constexpr HelpLine kPropertyGuide[] = {
    {"1 to 5", "Read the document of that number"},
    {"C", "The next page of the guide"},
    {"E", "Corrosion resistance class (EN 1993-1-4)"},
    {"P", "Print this page"},
    {"Any other key", "Back to the main menu"},
    {"? or F1", "This page"},
};

constexpr HelpLine kCorrosionClass[] = {
    {"1, 2, 3 ...", "The line that fits the place, then ENTER"},
    {"ENTER alone", "Back to the guide"},
    {"Backspace, ESC", "Erase the last character, the line"},
    {"F1", "This page"},
};

constexpr HelpLine kWeightTable[] = {
    {"N", "Another alloy"},
    {"A", "The weight calculators"},
    {"P", "Print the table"},
    {"U", "The table in the other units (US or SI)"},
    {"Q", "Back to the main menu"},
    {"? or F1", "This page"},
};

constexpr HelpLine kCalculatorMenu[] = {
    {"A to D", "Wire, rounds, sheet or plate, pipe"},
    {"E to K", "Pipe by schedule, bars, tube, angle, gauge"},
    {"U", "The calculators in the other units"},
    {"Q, ENTER", "Back, to choose an alloy"},
    {"Mouse", "A click on a line chooses it"},
    {"? or F1", "This page"},
};

constexpr HelpLine kCalculator[] = {
    {"Answers", "Type each, then ENTER"},
    {"ENTER alone", "First question: back to the calculators"},
    {"U", "First question: the other units (US or SI)"},
    {"Backspace, ESC", "Erase the last character, the line"},
    {"F1", "This page"},
};

constexpr HelpLine kPrintOffer[] = {
    {"P", "Print what the screen shows"},
    {"Any other key", "Go on without printing"},
    {"Mouse", "Click <P> to print, the prompt to go on"},
    {"? or F1", "This page"},
};

constexpr HelpLine kSpaceBarPrompt[] = {
    {"Any key", "Go on"},
    {"Mouse", "A click on the prompt goes on"},
    {"? or F1", "This page"},
};

constexpr HelpLine kMessagePrompt[] = {
    {"Any key", "Go on, or end where the message says so"},
    {"ESC", "Give up the printout at a printer's message"},
    {"Mouse", "A click on the prompt does the same"},
    {"? or F1", "This page"},
};

constexpr HelpLine kAnywhere[] = {
    {"Ctrl-L, Ctrl-Z", "Redraw the screen; suspend the program"},
    {"Ctrl-C", "End the program at once"},
};

struct KindPage {
  HelpKind kind;
  HelpPage page;
};

// In the order of HelpKind.
constexpr KindPage kPages[] = {
    {HelpKind::kMainMenu, {"Keys of the main menu", kMainMenu}},
    {HelpKind::kDocumentViewer, {"Keys of the document viewer", kDocumentViewer}},
    {HelpKind::kFindWords, {"Keys of the words to find", kFindWords}},
    {HelpKind::kSearchWords, {"Keys of the library search", kSearchWords}},
    {HelpKind::kSearchResults, {"Keys of the lines found", kSearchResults}},
    {HelpKind::kTopicMenu, {"Keys of this menu", kTopicMenu}},
    {HelpKind::kAlloyPicker, {"Keys of the alloy list", kAlloyPicker}},
    {HelpKind::kPropertySheet, {"Keys of the property sheet", kPropertySheet}},
    {HelpKind::kPropertyGuide, {"Keys of the property guide", kPropertyGuide}},
    {HelpKind::kWeightTable, {"Keys of the weight table", kWeightTable}},
    {HelpKind::kCalculatorMenu, {"Keys of the weight calculators", kCalculatorMenu}},
    {HelpKind::kCalculator, {"Keys of the calculator", kCalculator}},
    {HelpKind::kCorrosionClass, {"Keys of the corrosion resistance class", kCorrosionClass}},
    {HelpKind::kPrintOffer, {"Keys of the print offer", kPrintOffer}},
    {HelpKind::kSpaceBarPrompt, {"Keys of this page", kSpaceBarPrompt}},
    {HelpKind::kMessagePrompt, {"Keys of this message", kMessagePrompt}},
};

constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(kPages); ++i)
    if (static_cast<std::size_t>(kPages[i].kind) != i) return false;
  return true;
}
static_assert(InKindOrder(), "the pages must be listed in the order of HelpKind");
static_assert(std::size(kPages) == static_cast<std::size_t>(HelpKind::kMessagePrompt) + 1, "a page for every kind");

}  // namespace

const HelpPage& HelpPageFor(HelpKind kind) { return kPages[static_cast<std::size_t>(kind)].page; }

std::span<const HelpLine> KeysAnywhere() { return kAnywhere; }

}  // namespace keldora
