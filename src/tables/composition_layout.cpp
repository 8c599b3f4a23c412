#include "tables/composition_layout.h"

#include <variant>

#include "console/printer.h"
#include "console/screen.h"
#include "picture/picture.h"

namespace keldora {

const TableOutput kScreenOutput{WriteCharacters, PrintText, PrintLine};
const TableOutput kPrinterOutput{PrinterPictureText, PrinterText, PrinterLine};

namespace {

// A value at or below its threshold leaves its column blank.
struct CompositionItem {
  float AlloyRow::*column;
  const char* picture;
  float threshold;
  const char* blank;
};

const CompositionItem kCompositionItems[] = {
    {&AlloyRow::Carbon, " .## ", 0.01f, "     "},
    {&AlloyRow::Manganese, " #.## ", 0.01f, "      "},
    {&AlloyRow::Phosphorus, ".### ", 0.001f, "     "},
    {&AlloyRow::Sulfur, ".### ", 0.001f, "     "},
    {&AlloyRow::Silicon, " #.## ", 0.01f, "      "},
    {&AlloyRow::Chromium, " ##.## ", 0.01f, "       "},
    {&AlloyRow::Nickel, " ##.## ", 0.01f, "       "},
    {&AlloyRow::Molybdenum, " #.## ", 0.01f, "      "},
};

constexpr const char* kTypePicture = " \\     \\";

}  // namespace

std::string CompositionRule() { return std::string(80, '~'); }

std::string OthersText(const std::string& other_elements) {
  if (other_elements.empty() || other_elements[0] == ' ' || other_elements[0] == '\0') return "";
  const auto first = other_elements.find_first_not_of(' ');
  const auto last = other_elements.find_last_not_of(' ');
  return other_elements.substr(first, last - first + 1);
}

void WriteCompositionRow(const TableOutput& output, const AlloyRow& alloy) {
  output.picture(FormatWithPicture(kTypePicture, {alloy.AisiType}));
  for (const CompositionItem& item : kCompositionItems) {
    const float value = alloy.*item.column;
    if (value > item.threshold)
      output.picture(FormatWithPicture(item.picture, {value}));
    else
      output.text(item.blank);
  }
  output.line(OthersText(alloy.OtherElements));
}

}  // namespace keldora
