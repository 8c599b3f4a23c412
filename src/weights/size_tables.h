// The sizes fabricators order by: stainless pipe by nominal size and schedule, sheet by gauge,
// wire by gauge, each from its table (data/pipe_sizes.tsv, data/sheet_gauges.tsv), with the
// nearest sizes named when one is not there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keldora {

struct PipeSize {
  std::string nps;  // as the standard writes it: 1/8, 1-1/2, 24
  int dn = 0;
  std::string schedule;  // 5S, 10S, 40S, 80S, 40, 80, 160, XXS
  double outside_in = 0, outside_mm = 0, wall_in = 0, wall_mm = 0;
};

struct SheetGauge {
  int gauge = 0;
  std::string fraction;  // of an inch
  double inches = 0, millimetres = 0;
};

// The tables as the program holds them (the texts come from the data folder's files).
std::string_view PipeSizesText();
std::string_view SheetGaugesText();
const std::vector<PipeSize>& PipeSizes();
const std::vector<SheetGauge>& SheetGauges();

// A table entry, or why there is none (naming the nearest ones).
template <typename Entry>
struct Found {
  const Entry* entry = nullptr;
  std::string refusal;
};

// The size as NPS (2, 1-1/2, 1 1/2, 1.5, NPS2, 2in) or DN (DN50); a bare number is taken as DN
// when `bare_is_dn`. The schedule as 40S, SCH40S, Sch 40S, XXS, in any letter case.
Found<PipeSize> FindPipe(std::string_view size, std::string_view schedule, bool bare_is_dn);
// The schedule out of a text that may begin with SCH or SCHEDULE; empty when it is none.
std::string ScheduleName(std::string_view text);

// 16, 16ga, 16 gauge, #16.
Found<SheetGauge> FindSheetGauge(std::string_view text);

// The wire gauges (AWG) weighed: 4/0 to 40, with 4/0 to 1/0 also written 0000 to 0.
inline constexpr int kThickestWireGauge = -3;  // 4/0
inline constexpr int kFinestWireGauge = 40;
// The gauge a text names (-3 for 4/0 or 0000, -1 for 2/0 or 00), or none.
std::optional<int> WireGaugeNamed(std::string_view text);
std::string WireGaugeName(int gauge);

}  // namespace keldora
