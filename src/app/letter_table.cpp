#include "app/letter_table.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "alloys/alloy_sheet.h"
#include "alloys/property_guide.h"
#include "app/exit_screen.h"
#include "kit/program_end.h"
#include "documents/document_viewer.h"
#include "documents/topic_menus.h"
#include "kit/intro_page.h"
#include "kit/screen_kit.h"
#include "search/library_search.h"
#include "tables/categories.h"
#include "tables/composition_table.h"
#include "tables/scaling_temperatures.h"
#include "weights/weight_tables.h"

namespace keldora {
namespace {

void ShowIntroduction() {
  for (const std::string_view page : kIntroductionPages) {
    ShowIntroPage(page);
    WaitForSpaceBar();
  }
}

[[noreturn]] void Quit() {
  ShowExitScreen();
  EndProgram();
}

void SearchTheLibrary() { ShowLibrarySearch(LibraryDocuments()); }

struct LetterAction {
  char letter;
  void (*action)();
  DocumentList (*documents)();  // the documents its screens open; nullptr for none
};

const LetterAction kLetterTable[] = {
    {'A', ShowIntroduction, nullptr},
    {'B', ShowPropertyGuide, PropertyGuideDocuments},
    {'C', ShowCategories, nullptr},
    {'D', [] { ShowMenuDocument('D'); }, [] { return MenuDocumentsOf('D'); }},
    {'E', RunCompositionTable, nullptr},
    {'F', ShowCorrosionMenu, CorrosionDocuments},
    {'G', RunScalingTemperatures, HighTemperatureDocuments},
    {'H', ShowFormsMenu, FormsDocuments},
    {'I', [] { ShowMenuDocument('I'); }, [] { return MenuDocumentsOf('I'); }},
    {'J', ShowAlloySheet, nullptr},
    {'K', [] { ShowMenuDocument('K'); }, [] { return MenuDocumentsOf('K'); }},
    {'L', [] { ShowMenuDocument('L'); }, [] { return MenuDocumentsOf('L'); }},
    {'M', ShowMachiningMenu, MachiningDocuments},
    {'N', [] { ShowMenuDocument('N'); }, [] { return MenuDocumentsOf('N'); }},
    {'O', [] { ShowMenuDocument('O'); }, [] { return MenuDocumentsOf('O'); }},
    {'P', ShowJoiningMenu, JoiningDocuments},
    {'R', ShowSpecificationsMenu, SpecificationsDocuments},
    {'S', [] { ShowMenuDocument('S'); }, [] { return MenuDocumentsOf('S'); }},
    {'T', EstimateWeights, nullptr},
    {'Q', Quit, nullptr},
    {kSearchKey, SearchTheLibrary, nullptr},
};

}  // namespace

DocumentList LibraryDocuments() {
  DocumentList library;
  for (const LetterAction& entry : kLetterTable) {
    if (entry.documents == nullptr) continue;
    const DocumentList documents = entry.documents();
    library.insert(library.end(), documents.begin(), documents.end());
  }
  return library;
}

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

}  // namespace keldora
