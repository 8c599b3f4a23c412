// One topic sub-menu as data, and the procedure that runs any of them.
#pragma once

#include <span>

#include "documents/document_viewer.h"

namespace keldora {

struct TopicItem {
  const char* text;  // "  A. Welding"; the letters run from A in the order of the items
  TitledDocument document;
};

struct TopicMenu {
  int box_left, box_right, box_top, box_bottom;
  const char* box_title;
  int item_column;
  int first_item_row;
  std::span<const TopicItem> items;
  const char* quit_line;
  int quit_row;
  int prompt_row, prompt_column;
};

// Shows the menu and the documents chosen from it until "Q" or ENTER.
void RunTopicMenu(const TopicMenu& menu);
// The menu's documents in the order of its items.
DocumentList DocumentsOf(const TopicMenu& menu);

}  // namespace keldora
