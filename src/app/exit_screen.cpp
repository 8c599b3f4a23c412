#include "app/exit_screen.h"

#include <string>
#include <string_view>

#include "app/contact_details.h"
#include "console/screen.h"

namespace keldora {
namespace {

struct PlacedText {
  int row;
  int column;
  std::string text;
};

std::string Labelled(std::string_view label, std::string_view number) {
  std::string line(label);
  line.resize(11, ' ');
  return line + std::string(number);
}

}  // namespace

void ShowExitScreen() {
  ClearScreen();
  SetColors(15);
  const PlacedText panel[] = {
      {5, 18, "For information on stainless steel products"},
      {6, 18, "   or other nickel containing materials,"},
      {8, 18, "         do not hesitate to contact:"},
      {11, 24, std::string(contact::kSponsorName)},
      {12, 24, std::string(contact::kSponsorStreet)},
      {13, 24, std::string(contact::kSponsorTown)},
      {14, 24, Labelled("Telephone:", contact::kSponsorTelephone)},
      {15, 24, Labelled("Fax:", contact::kSponsorFax)},
      {16, 24, Labelled("Telex:", contact::kSponsorTelex)},
  };
  for (const PlacedText& line : panel) {
    MoveCursor(line.row, line.column);
    PrintLine(line.text);
  }
  SetColors(7);
  MoveCursor(23);
  PrintLine(" For questions dealing with the program, or its operation, please contact the");
  PrintLine("   software developer, " + std::string(contact::kDeveloper));
}

}  // namespace keldora
