#include "app/program_files.h"

#include <array>

#include "grades/alloy_record_layout.h"
#include "grades/designations_file.h"
#include "grades/grade_names_file.h"
#include "alloys/property_guide.h"
#include "app/letter_table.h"
#include "documents/document_viewer.h"

namespace keldora {

std::vector<std::string_view> ProgramFiles() {
  std::vector<std::string_view> files = {kAlloyFileName, kModernAlloyFileName, kDesignationsFileName,
                                         kGradeNamesFileName};
  files.insert(files.end(), kIntroductionPages.begin(), kIntroductionPages.end());
  for (const std::string_view page : PropertyGuidePages()) files.push_back(page);
  for (const TitledDocument& document : LibraryDocuments()) files.push_back(document.file_name);
  return files;
}

}  // namespace keldora
