#pragma once

#include <string_view>
#include <vector>

#include "documents/document_viewer.h"

namespace keldora {

// Main-menu "B": the selection page and its five documents, continuation page and printing.
void ShowPropertyGuide();
// The guide's five documents, by their keys 1 to 5.
DocumentList PropertyGuideDocuments();
// The pages it shows or prints whole, each under the name it opens it by.
std::vector<std::string_view> PropertyGuidePages();

}  // namespace keldora
