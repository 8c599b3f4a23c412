#pragma once

#include <vector>

#include "documents/document_viewer.h"

namespace keldora {

void ShowJoiningMenu();
void ShowSpecificationsMenu();
void ShowMachiningMenu();
void ShowCorrosionMenu();
void ShowFormsMenu();

// Every item's document, menu by menu in the order above, items in letter order.
std::vector<TitledDocument> TopicMenuDocuments();

}  // namespace keldora
