// The corrosion resistance class of a structural member's surroundings: the factor CRF =
// F1 + F2 + F3 and its class (annex_table.h), from the factors or from what is known of the
// place (distances to the sea and to salted roads, SO2 in the air, cleaning).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corrosion_class/annex_table.h"

namespace keldora {

// The factors as rows of their tables (F1, F2, F3), the sum and its class.
struct ClassAnswer {
  std::array<int, 3> rows{};  // index of the row of each factor's table
  std::array<int, 3> values{};
  int crf = 0;
  const ClassLimit* limit = nullptr;
};

// The answer for the rows chosen. Inside a controlled environment (F1 = 1) there is no rain
// to wash a member or to miss it: F3 counts 0.
ClassAnswer AnswerOfRows(const std::array<int, 3>& rows);

// The row of a factor's table with the value; the first when two share it (F1 -10); none
// when the table has no such value.
std::optional<int> RowOfValue(Factor factor, int value);

// The F1 row of a distance from the sea in km, on the German North Sea or a Baltic coast or
// another; of a distance from a road where de-icing salt is used; the F2 row of a mean SO2
// concentration in µg/m3 (none above the table's 250, or below 0). At a limit the more
// onerous row is taken: 1 km from the sea is high risk, 90 µg/m3 is high.
int ChlorideRowOfSea(double km, bool baltic);
int ChlorideRowOfRoad(double km);
std::optional<int> SulphurDioxideRowOf(double micrograms_per_m3);
inline constexpr int kInsideRow = 0;   // F1 1
inline constexpr int kTunnelRow = 4;   // F1 -10, a road tunnel

// The class's name, "II".
std::string_view ClassName(int class_number);

// What a grade of the lists is called here, by its EN number ("304L"); empty when no grade
// of ours has it.
using OurDesignation = std::function<std::string(std::string_view en_number)>;

// The answer as lines of at most 78 characters, code page 437: the three factors, the sum and
// the class, then the grades of that class and of each higher one, the lowest class first,
// and what the method is not for.
std::vector<std::string> AnswerLines(const ClassAnswer& answer, const OurDesignation& ours);

// The grades of the class and above, lowest class first.
std::vector<const ClassGrade*> QualifyingGrades(const ClassAnswer& answer);

}  // namespace keldora
