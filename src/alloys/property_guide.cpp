#include "alloys/property_guide.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "console/keyboard.h"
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

constexpr const char* kSelectionPage = "Select1.TXT";
constexpr const char* kPrintedSelectionPage = "SELECT1.TXT";  // the same file, spelled otherwise
constexpr const char* kContinuationPage = "Select2.TXT";

void ShowContinuationPage() {
  ShowIntroPage(kContinuationPage);
  AskPrintOrContinue();
  if (MenuChoice == "P") PrintDocument(kContinuationPage);
}

// The printed selection page keeps whatever title the last document left.
void PrintSelectionPage() { PrintDocument(kPrintedSelectionPage); }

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
    ShowIntroPage(kSelectionPage);
    AskForChoice();
  } while (ActOnChoice());
}

std::vector<std::string_view> PropertyGuideFiles() {
  std::vector<std::string_view> files = {kSelectionPage, kPrintedSelectionPage, kContinuationPage};
  for (const GuideDocument& entry : kGuideDocuments) files.push_back(entry.document.file_name);
  return files;
}

}  // namespace keldora
