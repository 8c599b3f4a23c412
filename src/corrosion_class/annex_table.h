// The corrosion resistance factor and classes of structural stainless steel, EN 1993-1-4
// (2006, as amended in 2015) Annex A: its three factors, the class limits and the grades of each
// class. Texts are code page 437 (µ is 230).
#pragma once

#include <span>
#include <string_view>

namespace keldora {

// One row of a factor's table: its value and what it stands for.
struct FactorRow {
  int value;
  std::string_view text;
};

enum class Factor { kChlorides, kSulphurDioxide, kCleaning };
inline constexpr Factor kFactors[] = {Factor::kChlorides, Factor::kSulphurDioxide, Factor::kCleaning};

// F1 (exposure to chlorides from salt water or de-icing salt), F2 (sulphur dioxide), F3
// (cleaning regime or washing by rain), in the standard's order.
std::span<const FactorRow> FactorRows(Factor factor);
std::string_view FactorName(Factor factor);   // "F1"
std::string_view FactorTitle(Factor factor);  // "Exposure to chlorides"
// What the rows' letters mean, for F1: M and S.
inline constexpr std::string_view kDistancesNote =
    "M is the distance from the sea, S from roads where de-icing salt is used";

// A class and the corrosion resistance factors it covers, highest to lowest, both included.
struct ClassLimit {
  int number;  // 1 to 5
  std::string_view name;  // "I" to "V"
  int highest;
  int lowest;
};
std::span<const ClassLimit> ClassLimits();

// A grade the standard places in a class, by its EN 10088 number and name.
struct ClassGrade {
  int class_number;
  std::string_view en_number;
  std::string_view en_name;
};
// Class by class, I to V, each in the standard's order.
std::span<const ClassGrade> ClassGrades();

}  // namespace keldora
