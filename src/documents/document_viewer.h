#pragma once

#include <string_view>
#include <vector>

namespace keldora {

// The pager: shows the file under ScreenTitle until ENTER or ESC; "P" prints it.
// Returns with the screen cleared, the window rows 1 to 25 and colours 7 on 1.
void ShowDocument(std::string_view file_name);

// A document as the menus offer it: the title the viewer shows above it, and its file.
struct TitledDocument {
  const char* title;
  const char* file_name;
};

// Sets ScreenTitle to the document's title and shows it.
void ShowTitledDocument(const TitledDocument& document);

// The main menu's document letters (D, I, K, L, N, O, S): sets ScreenTitle and shows the
// letter's document.
void ShowMenuDocument(char letter);
// The files of those letters, in the order of the letters.
std::vector<std::string_view> MenuDocumentFiles();

}  // namespace keldora
