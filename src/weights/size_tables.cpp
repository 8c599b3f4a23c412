#include "weights/size_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/ascii_case.h"

namespace keldora {
namespace {

std::vector<std::vector<std::string>> Rows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
      cells.emplace_back(line.substr(start, tab - start));
    cells.emplace_back(line.substr(start));
    rows.push_back(std::move(cells));
  }
  return rows;
}

// The tables are built into the program; a cell that is no number is a fault of the build.
double Number(const std::string& cell) {
  double value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size()) throw std::logic_error("size table: " + cell);
  return value;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool TakePrefix(std::string& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.erase(0, prefix.size());
  return true;
}

std::optional<double> Decimal(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// 2, 1.5, 1/2, 1-1/2, 1 1/2.
std::optional<double> MixedNumber(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return Decimal(text);
  const std::size_t split = text.find_first_of("- ");
  double whole = 0;
  std::string_view fraction = text;
  if (split != std::string_view::npos && split < slash) {
    const std::optional<double> part = Decimal(text.substr(0, split));
    if (!part) return std::nullopt;
    whole = *part;
    fraction = text.substr(split + 1);
  }
  const std::size_t bar = fraction.find('/');
  const std::optional<double> top = Decimal(fraction.substr(0, bar)), bottom = Decimal(fraction.substr(bar + 1));
  if (!top || !bottom || *bottom == 0) return std::nullopt;
  return whole + *top / *bottom;
}

// The sizes in the table's order (smallest first), each once.
std::vector<const PipeSize*> Sizes() {
  std::vector<const PipeSize*> sizes;
  for (const PipeSize& pipe : PipeSizes())
    if (sizes.empty() || sizes.back()->dn != pipe.dn) sizes.push_back(&pipe);
  return sizes;
}

std::string SizeName(const PipeSize& pipe, bool as_dn) {
  return as_dn ? "DN " + std::to_string(pipe.dn) : "NPS " + pipe.nps;
}

// The sizes on either side of a value that is not one.
std::string NearestSizes(double value, bool as_dn) {
  const std::vector<const PipeSize*> sizes = Sizes();
  const auto key = [as_dn](const PipeSize* pipe) { return as_dn ? pipe->dn : *MixedNumber(pipe->nps); };
  const auto above = std::find_if(sizes.begin(), sizes.end(), [&](const PipeSize* pipe) { return key(pipe) > value; });
  if (above == sizes.begin()) return "the smallest is " + SizeName(**above, as_dn);
  if (above == sizes.end()) return "the largest is " + SizeName(*sizes.back(), as_dn);
  return "the nearest are " + SizeName(**(above - 1), as_dn) + " and " + SizeName(**above, as_dn);
}

}  // namespace

const std::vector<PipeSize>& PipeSizes() {
  static const std::vector<PipeSize> table = [] {
    std::vector<PipeSize> sizes;
    for (const auto& cells : Rows(PipeSizesText()))
      sizes.push_back({cells.at(0), static_cast<int>(Number(cells.at(1))), cells.at(2), Number(cells.at(3)),
                       Number(cells.at(4)), Number(cells.at(5)), Number(cells.at(6))});
    return sizes;
  }();
  return table;
}

const std::vector<SheetGauge>& SheetGauges() {
  static const std::vector<SheetGauge> table = [] {
    std::vector<SheetGauge> gauges;
    for (const auto& cells : Rows(SheetGaugesText()))
      gauges.push_back({static_cast<int>(Number(cells.at(0))), cells.at(1), Number(cells.at(2)), Number(cells.at(3))});
    return gauges;
  }();
  return table;
}

std::string ScheduleName(std::string_view text) {
  std::string name = AsciiUpper(std::string(Trimmed(text)));
  if (!TakePrefix(name, "SCHEDULE")) TakePrefix(name, "SCH");
  if (name.starts_with('.')) name.erase(0, 1);
  return std::string(Trimmed(name));
}

Found<PipeSize> FindPipe(std::string_view size_text, std::string_view schedule_text, bool bare_is_dn) {
  std::string size = AsciiUpper(std::string(Trimmed(size_text)));
  bool as_dn = bare_is_dn;
  if (TakePrefix(size, "DN")) as_dn = true;
  else if (TakePrefix(size, "NPS")) as_dn = false;
  if (size.ends_with("IN") || size.ends_with('"')) {
    size.erase(size.size() - (size.back() == '"' ? 1 : 2));
    as_dn = false;
  }
  const std::optional<double> value = MixedNumber(Trimmed(size));
  if (!value || !(*value > 0))
    return {nullptr, "'" + std::string(Trimmed(size_text)) + "' is not a pipe size: NPS 1/8 to 24 (as 2, 1-1/2) or DN 6 to 600"};
  const std::string schedule = ScheduleName(schedule_text);
  std::vector<std::string> schedules;
  const PipeSize* size_found = nullptr;
  for (const PipeSize& pipe : PipeSizes()) {
    if (as_dn ? pipe.dn != *value : *MixedNumber(pipe.nps) != *value) continue;
    size_found = &pipe;
    if (pipe.schedule == schedule) return {&pipe, {}};
    schedules.push_back(pipe.schedule);
  }
  if (size_found == nullptr)
    return {nullptr, "no pipe of " + std::string(as_dn ? "DN " : "NPS ") + std::string(Trimmed(size)) +
                         " in the table: " + NearestSizes(*value, as_dn)};
  std::string listed;
  for (const std::string& name : schedules) listed += (listed.empty() ? "" : ", ") + name;
  return {nullptr, SizeName(*size_found, as_dn) + " has no schedule '" + schedule + "' in the table: it has " + listed};
}

Found<SheetGauge> FindSheetGauge(std::string_view text) {
  std::string name = AsciiUpper(std::string(Trimmed(text)));
  TakePrefix(name, "#");
  for (const std::string_view suffix : {"GAUGE", "GAGE", "GA", "G"})
    if (name.ends_with(suffix)) {
      name.erase(name.size() - suffix.size());
      break;
    }
  const std::vector<SheetGauge>& gauges = SheetGauges();
  const std::string limits = "sheet gauges run from " + std::to_string(gauges.front().gauge) + " to " +
                             std::to_string(gauges.back().gauge);
  int gauge = 0;
  const std::string_view digits = Trimmed(name);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), gauge);
  if (error != std::errc() || end != digits.data() + digits.size())
    return {nullptr, "'" + std::string(Trimmed(text)) + "' is not a sheet gauge: " + limits};
  for (const SheetGauge& entry : gauges)
    if (entry.gauge == gauge) return {&entry, {}};
  return {nullptr, "no sheet gauge " + std::to_string(gauge) + " in the table: " + limits};
}

std::optional<int> WireGaugeNamed(std::string_view text) {
  text = Trimmed(text);
  // 1/0 to 4/0, and the same sizes as runs of zeros.
  if (text.size() == 3 && text.substr(1) == "/0" && text[0] >= '1' && text[0] <= '4') return 1 - (text[0] - '0');
  if (text.size() >= 2 && text.find_first_not_of('0') == std::string_view::npos) {
    if (text.size() > 4) return std::nullopt;
    return 1 - static_cast<int>(text.size());
  }
  int gauge = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gauge);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (gauge < 0 || gauge > kFinestWireGauge) return std::nullopt;
  return gauge;
}

std::string WireGaugeName(int gauge) {
  return gauge >= 0 ? std::to_string(gauge) : std::to_string(1 - gauge) + "/0";
}

}  // namespace keldora
