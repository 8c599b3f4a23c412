#pragma once

#include <string_view>
#include <vector>

namespace keldora {

// Main-menu "B": the selection page and its five documents, continuation page and printing.
void ShowPropertyGuide();

// The files the guide opens, its pages under each spelling it uses, then its five documents.
std::vector<std::string_view> PropertyGuideFiles();

}  // namespace keldora
