#include "documents/topic_menu.h"

#include <cstddef>
#include <string>

#include "console/mouse_targets.h"
#include "console/screen.h"
#include "documents/document_viewer.h"
#include "kit/help.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

void DrawTopicMenu(const TopicMenu& menu) {
  ClearScreen();
  DrawTitledBox(menu.box_left, menu.box_right, menu.box_top, menu.box_bottom, menu.box_title);
  int row = menu.first_item_row;
  for (const TopicItem& item : menu.items) {
    MoveCursor(row, menu.item_column);
    PrintText(item.text);
    AddMouseTarget(MenuLineTarget(row++, menu.item_column, item.text));
  }
  MoveCursor(menu.quit_row, menu.item_column);
  PrintText(menu.quit_line);
  AddMouseTarget(MenuLineTarget(menu.quit_row, menu.item_column, menu.quit_line));
  // No line ends: the prompt may stand on the window's bottom row.
  MoveCursor(menu.prompt_row, menu.prompt_column);
  PrintText(" Please make a selection");
}

// The item a one-letter key names, or nullptr.
const TopicItem* ItemFor(const TopicMenu& menu, const std::string& key) {
  if (key.size() != 1 || key[0] < 'A') return nullptr;
  const auto index = static_cast<std::size_t>(key[0] - 'A');
  return index < menu.items.size() ? &menu.items[index] : nullptr;
}

bool IsLetter(const std::string& key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace

void RunTopicMenu(const TopicMenu& menu) {
  MenuChoice.clear();
  const HelpScope help(HelpKind::kTopicMenu);
  for (;;) {
    DrawTopicMenu(menu);
    ReadMenuKey();
    const std::string choice = MenuChoice;
    if (const TopicItem* item = ItemFor(menu, choice)) {
      ShowTitledDocument(item->document);
    } else if (IsLetter(choice) && choice != "Q") {
      PlayTopCue();
    } else if (choice == "Q" || choice == "\r") {
      return;
    }
  }
}

DocumentList DocumentsOf(const TopicMenu& menu) {
  DocumentList documents;
  for (const TopicItem& item : menu.items) documents.push_back(item.document);
  return documents;
}

}  // namespace keldora
