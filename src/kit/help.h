// The help page: "?" or F1, wherever the program waits for a key, shows a framed page with
// the keys of the screen in front, and any key gives that screen back exactly as it was.
// Where text is being typed, "?" is a character like any other and only F1 asks for help.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keldora {

// The kinds of screen that wait for keys; each has one page of keys (help_pages.cpp).
enum class HelpKind {
  kMainMenu,
  kDocumentViewer,
  kFindWords,
  kSearchWords,
  kSearchResults,
  kTopicMenu,
  kAlloyPicker,
  kPropertySheet,
  kPropertyGuide,
  kWeightTable,
  kCalculatorMenu,
  kCalculator,
  kCorrosionClass,
  kPrintOffer,
  kSpaceBarPrompt,
  kMessagePrompt,
};

struct HelpLine {
  std::string_view keys;
  std::string_view meaning;
};

struct HelpPage {
  std::string_view title;
  std::span<const HelpLine> lines;
};

// The page of a kind of screen; the lines every page ends with are not among its lines.
const HelpPage& HelpPageFor(HelpKind kind);
// The lines every page ends with: the keys that act anywhere.
std::span<const HelpLine> KeysAnywhere();

// Lines a kind's page shows after its own, made when the page is shown by what knows them (the
// alloy list's condition keys come from the grades' records, in the units in use).
struct HelpText {
  std::string keys;
  std::string meaning;
};
using HelpLinesSource = std::vector<HelpText> (*)();
void SetMoreHelpLines(HelpKind kind, HelpLinesSource source);

// While one lives, the help keys show the page of its kind; the innermost one counts, so a
// prompt over a screen shows its own keys and the screen's come back after it.
class HelpScope {
 public:
  explicit HelpScope(HelpKind kind);
  ~HelpScope();
  HelpScope(const HelpScope&) = delete;
  HelpScope& operator=(const HelpScope&) = delete;

 private:
  const HelpScope* outer_;
  HelpKind outer_kind_;
};

// Shows the page over the screen, waits for any key (or a click) and puts the screen back,
// cells, cursor, colours and text window as they were. A page with more lines than the screen
// holds is shown in parts, a key turning to the next.
void ShowHelpPage(HelpKind kind);

}  // namespace keldora
