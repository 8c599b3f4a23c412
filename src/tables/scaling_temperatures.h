#pragma once

#include "documents/document_viewer.h"

namespace keldora {

void ShowScalingTemperatures();
void PrintScalingTemperatures();
// Main-menu "G": the table, its printout on "P", then the high-temperature document.
void RunScalingTemperatures();
// The one document "G" shows.
DocumentList HighTemperatureDocuments();

}  // namespace keldora
