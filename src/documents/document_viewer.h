#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keldora {

// The pager: shows the file under ScreenTitle until ENTER or ESC; "P" prints it, "/", "n"
// and "N" find words. Returns with the screen cleared, the window rows 1 to 25 and colours
// 7 on 1.
void ShowDocument(std::string_view file_name);

// Where the viewer opens: document line `line` at the top of the page (the last full page
// when it lies near the end), with the words of `words` marked there as a find leaves
// them, and "n" and "N" going on from that line.
struct ViewerStart {
  int line = 1;
  std::string words;
};
void ShowDocument(std::string_view file_name, const ViewerStart& start);

// A document as the menus offer it: the title the viewer shows above it, and its file.
struct TitledDocument {
  const char* title;
  const char* file_name;
};

// Sets ScreenTitle to the document's title and shows it.
void ShowTitledDocument(const TitledDocument& document);

// The documents a screen offers, in the order it offers them.
using DocumentList = std::vector<TitledDocument>;

// The main menu's document letters (D, I, K, L, N, O, S): sets ScreenTitle and shows the
// letter's document.
void ShowMenuDocument(char letter);
// The letter's document, or none for a letter that names no document.
DocumentList MenuDocumentsOf(char letter);

}  // namespace keldora
