#include "app/letter_table.h"

#include <algorithm>
#include <iterator>

#include "alloys/alloy_sheet.h"
#include "alloys/property_guide.h"
#include "app/exit_screen.h"
#include "app/main_menu.h"
#include "console/failure.h"
#include "documents/document_viewer.h"
#include "documents/topic_menus.h"
#include "kit/intro_page.h"
#include "kit/screen_kit.h"
#include "tables/categories.h"
#include "tables/composition_table.h"
#include "tables/scaling_temperatures.h"
#include "weights/weight_tables.h"

namespace keldora {
namespace {

constexpr const char* kIntroductionPages[] = {"Intro2.TXT", "Intro3.TXT"};

void ShowIntroduction() {
  for (const char* page : kIntroductionPages) {
    ShowIntroPage(page);
    WaitForSpaceBar();
  }
}

[[noreturn]] void Quit() {
  ShowExitScreen();
  EndProgram();
}

struct LetterAction {
  char letter;
  void (*action)();
};

const LetterAction kLetterTable[] = {
    {'A', ShowIntroduction},
    {'B', ShowPropertyGuide},
    {'C', ShowCategories},
    {'D', [] { ShowMenuDocument('D'); }},
    {'E', RunCompositionTable},
    {'F', ShowCorrosionMenu},
    {'G', RunScalingTemperatures},
    {'H', ShowFormsMenu},
    {'I', [] { ShowMenuDocument('I'); }},
    {'J', ShowAlloySheet},
    {'K', [] { ShowMenuDocument('K'); }},
    {'L', [] { ShowMenuDocument('L'); }},
    {'M', ShowMachiningMenu},
    {'N', [] { ShowMenuDocument('N'); }},
    {'O', [] { ShowMenuDocument('O'); }},
    {'P', ShowJoiningMenu},
    {'R', ShowSpecificationsMenu},
    {'S', [] { ShowMenuDocument('S'); }},
    {'T', EstimateWeights},
    {'Q', Quit},
};

}  // namespace

void ActOnLetter(const std::string& key) {
  const auto found = std::find_if(std::begin(kLetterTable), std::end(kLetterTable),
                                  [&key](const LetterAction& entry) {
                                    return key.size() == 1 && key[0] == entry.letter;
                                  });
  if (found == std::end(kLetterTable)) {
    PlayTopCue();
    return;
  }
  found->action();
}

std::vector<std::string_view> IntroductionFiles() {
  return {std::begin(kIntroductionPages), std::end(kIntroductionPages)};
}

}  // namespace keldora
