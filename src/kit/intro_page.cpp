#include "kit/intro_page.h"

#include "console/files.h"
#include "console/screen.h"

namespace keldora {

void ShowIntroPage(std::string_view file_name) {
  ClearScreen();
  OpenTextFile(file_name);
  for (int i = 1; i <= 24; ++i) {
    PrintText(ReadTextLine());
    if (AtEndOfFile()) break;
  }
  CloseFile();
}

}  // namespace keldora
