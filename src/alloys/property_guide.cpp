#include "alloys/property_guide.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "alloys/corrosion_class_screen.h"
#include "console/keyboard.h"
#include "console/printer.h"
#include "console/screen.h"
#include "documents/document_printing.h"
#include "documents/document_viewer.h"
#include "kit/help.h"
#include "kit/intro_page.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

struct GuideDocument {
  char key;
  TitledDocument document;
};

// The selection page is shown as Select1.TXT but printed as SELECT1.TXT; names are looked up
// without regard to case, so both are the same file.
constexpr std::string_view kSelectionPage = "Select1.TXT";
constexpr std::string_view kPrintedSelectionPage = "SELECT1.TXT";
constexpr std::string_view kContinuationPage = "Select2.TXT";

const GuideDocument kGuideDocuments[] = {
    {'1', {"RESISTANCE TO PITTING AND CREVICE CORROSION", "PITTING.TXT"}},
    {'2', {"HIGH TEMPERATURE OXIDATION RESISTANCE", "HIGHOXID.TXT"}},
    {'3', {"GREATER RESISTANCE TO INTERGRANULAR CORROSION", "INTERCOR.TXT"}},
    {'4', {"HIGHER STRENGTH", "HIGHSTR.TXT"}},
    {'5', {"SPECIAL APPLICATIONS", "SPECAPPL.TXT"}},
};

// The printed pages keep whatever title the last document left; the printout is the guide's.
void PrintGuidePage(std::string_view file_name) {
  const Printout printout("The Stainless Steel Family");
  PrintDocument(file_name);
}

void ShowContinuationPage() {
  ShowIntroPage(kContinuationPage);
  AskPrintOrContinue();
  if (MenuChoice == "P") PrintGuidePage(kContinuationPage);
}

void PrintSelectionPage() { PrintGuidePage(kPrintedSelectionPage); }

struct GuideAction {
  int code;
  void (*action)();
};

const GuideAction kGuideActions[] = {
    {'C', ShowContinuationPage},
    {'E', ShowCorrosionClass},
    {'P', PrintSelectionPage},
};

void AskForChoice() {
  MoveCursor(25, 1);
  SetCursorVisible(false);
  SetColors(0, 7);
  PrintText(" For more information, Select Number, <P>rint, <C>ontinue, or <ENTER> for Menu ");
  {
    const HelpScope help(HelpKind::kPropertyGuide);
    MenuChoice = WaitForAnyKey();
  }
  MoveCursor(25, 1);
  SetCursorVisible(true);
  SetColors(7, 1);
  PrintText(std::string(80, ' '));
  MenuChoice = UpperCase(MenuChoice);
  SelectedNumber = static_cast<std::int16_t>(static_cast<unsigned char>(MenuChoice[0]));
}

// Acts on SelectedNumber; false when it names nothing, which leaves the guide.
bool ActOnChoice() {
  const auto document = std::find_if(std::begin(kGuideDocuments), std::end(kGuideDocuments),
                                     [](const GuideDocument& entry) { return entry.key == SelectedNumber; });
  if (document != std::end(kGuideDocuments)) {
    ShowTitledDocument(document->document);
    return true;
  }
  const auto action = std::find_if(std::begin(kGuideActions), std::end(kGuideActions),
                                   [](const GuideAction& entry) { return entry.code == SelectedNumber; });
  if (action == std::end(kGuideActions)) return false;
  action->action();
  return true;
}

}  // namespace

DocumentList PropertyGuideDocuments() {
  DocumentList documents;
  for (const GuideDocument& entry : kGuideDocuments) documents.push_back(entry.document);
  return documents;
}

void ShowPropertyGuide() {
  do {
    ShowIntroPage(kSelectionPage);
    AskForChoice();
  } while (ActOnChoice());
}

std::vector<std::string_view> PropertyGuidePages() {
  return {kSelectionPage, kPrintedSelectionPage, kContinuationPage};
}

}  // namespace keldora
