#include <algorithm>
#include <iterator>

#include "documents/document_viewer.h"

namespace keldora {
namespace {

struct MenuDocument {
  char letter;
  TitledDocument document;
};

const MenuDocument kMenuDocuments[] = {
    {'D', {"ECONOMIC CONSIDERATIONS", "ECONOMIC.TXT"}},
    {'I', {"CRYOGENICS", "CRYOGEN.TXT"}},
    {'K', {"HEAT TREATING OF STAINLESS STEELS", "HeaTreat.txt"}},
    {'L', {"CLEANING OF STAINLESS STEELS", "Cleaning.TXT"}},
    {'N', {"MECHANICAL PROPERTIES OF COLD WORKED STAINLESS STEELS", "ColdWork.TXT"}},
    {'O', {"FORMING OF STAINLESS STEELS", "Forming.TXT"}},
    {'S', {"FOREIGN EQUIVALENTS", "SPCalien.TXT"}},
};

const MenuDocument* Find(char letter) {
  const auto found = std::find_if(std::begin(kMenuDocuments), std::end(kMenuDocuments),
                                  [letter](const MenuDocument& entry) { return entry.letter == letter; });
  return found == std::end(kMenuDocuments) ? nullptr : found;
}

}  // namespace

void ShowMenuDocument(char letter) {
  if (const MenuDocument* entry = Find(letter)) ShowTitledDocument(entry->document);
}

DocumentList MenuDocumentsOf(char letter) {
  const MenuDocument* entry = Find(letter);
  return entry == nullptr ? DocumentList{} : DocumentList{entry->document};
}

}  // namespace keldora
