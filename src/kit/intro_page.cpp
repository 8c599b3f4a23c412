#include "kit/intro_page.h"

#include <string>

#include "console/screen.h"
#include "files/files.h"
#include "kit/shown_text.h"

namespace keldora {

void ShowIntroPage(std::string_view file_name) {
  ClearScreen();
  OpenTextFile(file_name, kShownFileLength);
  for (int i = 1; i <= 24; ++i) {
    PrintText(ReadTextLine(kShownLineLength));
    if (AtEndOfFile()) break;
  }
  CloseFile();
}

}  // namespace keldora
