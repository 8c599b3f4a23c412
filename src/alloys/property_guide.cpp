#include "alloys/property_guide.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "console/keyboard.h"
#include "console/printer.h"
#include "console/screen.h"
#include "documents/document_printing.h"
#include "documents/document_viewer.h"
#include "kit/intro_page.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

struct GuideDocument {
  char key;
  TitledDocument document;
};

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
  ShowIntroPage("Select2.TXT");
  AskPrintOrContinue();
  if (MenuChoice == "P") PrintGuidePage("Select2.TXT");
}

void PrintSelectionPage() { PrintGuidePage("SELECT1.TXT"); }

struct GuideAction {
  int code;
  void (*action)();
};

const GuideAction kGuideActions[] = {
    {'C', ShowContinuationPage},
    {'P', PrintSelectionPage},
};

void AskForChoice() {
  MoveCursor(25, 1);
  SetCursorVisible(false);
  SetColors(0, 7);
  PrintText(" For more information, Select Number, <P>rint, <C>ontinue, or <ENTER> for Menu ");
  MenuChoice = WaitForAnyKey();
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

void ShowPropertyGuide() {
  do {
    ShowIntroPage("Select1.TXT");
    AskForChoice();
  } while (ActOnChoice());
}

}  // namespace keldora
