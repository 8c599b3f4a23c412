#include "app/program_files.h"

#include "alloys/alloy_record_layout.h"
#include "alloys/property_guide.h"
#include "app/letter_table.h"
#include "documents/document_viewer.h"
#include "documents/topic_menus.h"
#include "tables/scaling_temperatures.h"

namespace keldora {

std::vector<std::string_view> ProgramFiles() {
  std::vector<std::string_view> files = {kAlloyFileName};
  for (const auto& part : {IntroductionFiles(), MenuDocumentFiles(), TopicMenuFiles(), PropertyGuideFiles()})
    files.insert(files.end(), part.begin(), part.end());
  files.push_back(HighTemperatureFile());
  return files;
}

}  // namespace keldora
