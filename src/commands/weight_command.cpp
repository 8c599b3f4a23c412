#include "commands/weight_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "commands/command_run.h"
#include "commands/grade_data.h"
#include "commands/weight_output.h"
#include "units/units_setting.h"

namespace keldora {

std::string WeightsText(double pounds, double kilograms) {
  char lb[64], kg[64];
  std::snprintf(lb, sizeof lb, "%.2f lb", pounds);
  std::snprintf(kg, sizeof kg, "%.2f kg", kilograms);
  return CurrentUnits == UnitSystem::kSi ? std::string(kg) + " (" + lb + ")" : std::string(lb) + " (" + kg + ")";
}

std::string PieceLine(const WeighedPiece& piece) {
  std::string line = "AISI " + piece.designation + " " + piece.shape + " " + piece.described;
  if (piece.pieces != 1) line += ", " + std::to_string(piece.pieces) + " pieces";
  return line + ": " + WeightsText(piece.pounds, piece.kilograms) + "\n";
}

OutputRecord PieceRecord(const WeighedPiece& piece) {
  OutputRecord record = {{"designation", piece.designation}, {"shape", piece.shape}};
  record.insert(record.end(), piece.dimensions.begin(), piece.dimensions.end());
  record.push_back({"pieces", static_cast<double>(piece.pieces)});
  record.push_back({"weight_lb", piece.pounds});
  record.push_back({"weight_kg", piece.kilograms});
  return record;
}

int RunWeight(const TypedPiece& typed, Format format) {
  LoadGradesForCommand();
  const Weighing weighing = WeighTyped(typed, CurrentUnits);
  if (!weighing.piece) {
    Complain(weighing.refusal);
    return weighing.status;
  }
  if (format == Format::kText)
    Out(PieceLine(*weighing.piece));
  else
    WriteRecords({PieceRecord(*weighing.piece)}, format, true);
  return kCommandDone;
}

}  // namespace keldora
