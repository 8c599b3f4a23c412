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

}  // namespace

void ShowMenuDocument(char letter) {
  const auto found = std::find_if(std::begin(kMenuDocuments), std::end(kMenuDocuments),
                                  [letter](const MenuDocument& entry) { return entry.letter == letter; });
  if (found == std::end(kMenuDocuments)) return;
  ShowTitledDocument(found->document);
}

std::vector<std::string_view> MenuDocumentFiles() {
  std::vector<std::string_view> files;
  for (const MenuDocument& entry : kMenuDocuments) files.push_back(entry.document.file_name);
  return files;
}

}  // namespace keldora
