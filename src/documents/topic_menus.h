#pragma once

#include <string_view>
#include <vector>

namespace keldora {

void ShowJoiningMenu();
void ShowSpecificationsMenu();
void ShowMachiningMenu();
void ShowCorrosionMenu();
void ShowFormsMenu();

// The files the five sub-menus open, menu by menu in the order above, item by item.
std::vector<std::string_view> TopicMenuFiles();

}  // namespace keldora
