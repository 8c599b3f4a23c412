#pragma once

#include "documents/document_viewer.h"

namespace keldora {

void ShowJoiningMenu();
void ShowSpecificationsMenu();
void ShowMachiningMenu();
void ShowCorrosionMenu();
void ShowFormsMenu();

// Each sub-menu's documents, in the order of its items.
DocumentList JoiningDocuments();
DocumentList SpecificationsDocuments();
DocumentList MachiningDocuments();
DocumentList CorrosionDocuments();
DocumentList FormsDocuments();

}  // namespace keldora
