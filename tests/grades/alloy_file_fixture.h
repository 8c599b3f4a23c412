// Small alloy files for the picker and sheet tests: rows written as 512-byte records.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "alloy_source_table.h"
#include "grades/alloy_table.h"
#include "support/program_harness.h"

namespace keldora::testing {

// A row with only its designation set; texts padded with blanks when written.
inline AlloyRow Designated(std::string aisi_type) {
  AlloyRow row;
  row.AisiType = std::move(aisi_type);
  return row;
}

// Every value present; the sheet and printout tests spell out what it shows.
inline AlloyRow FullAlloy() {
  AlloyRow row;
  row.CommonName = "Type 316 Stainless";
  row.AisiType = "316";
  row.UnsNumber = "S31600";
  row.FillerMetal = "316";
  row.ReductionOfArea = 70;
  row.BrinellHardness = 150;
  row.TensileStrength = 85000;
  row.YieldStrength = 35000;
  row.Elongation = 55;
  row.ImpactStrength = 110;
  row.EnduranceLimit = 39000;
  row.Density = 0.29f;
  row.ElectricalResistivity = 444;
  row.ServiceTemperature = 870;
  row.ElasticModulus = 28;
  row.ExpansionCoef200 = 8.9f;
  row.ExpansionCoef1000 = 10.2f;
  row.SpecificHeat = 12;
  row.ThermalConductivity200 = 9.4f;
  row.ThermalConductivity500 = 12.4f;
  row.Nickel = 12;
  row.Chromium = 17;
  row.Molybdenum = 2.5f;
  row.Carbon = 0.08f;
  row.Manganese = 2;
  row.Silicon = 1;
  row.Phosphorus = 0.045f;
  row.Sulfur = 0.03f;
  row.OtherElements = "N 0.10 max";
  row.TypicalApplication = "Chemical process equipment";
  return row;
}

// A record of zero bytes but for its designation (offset 20, six characters, blank-padded),
// so every text but that one holds code-0 characters.
inline Record ZeroRecordNamed(std::string_view aisi_type) {
  Record record{};
  for (std::size_t i = 0; i < 6; ++i)
    record[20 + i] = static_cast<std::uint8_t>(i < aisi_type.size() ? aisi_type[i] : ' ');
  return record;
}

inline std::string RecordBytes(const Record& record) {
  return std::string(record.begin(), record.end());
}

// Records 1 to rows.size(); the records after them read as zero bytes.
inline std::string FileOf(const std::vector<AlloyRow>& rows) {
  std::string bytes;
  for (const AlloyRow& row : rows) bytes += RecordBytes(EncodeAlloyRecord(row));
  return bytes;
}

inline void WriteAlloyFile(const TempFolder& folder, const std::vector<AlloyRow>& rows) {
  folder.Write("YOVADATA", FileOf(rows));
}

// A value too wide for its field is marked with a percent sign directly before the number;
// the percent signs of the labels are followed by blanks.
inline bool HasOverflowMark(const std::string& text) {
  const auto digit = [&](std::size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
  };
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    const char next = at + 1 < text.size() ? text[at + 1] : ' ';
    if (digit(at + 1) || next == '-' || next == '.' || (next == ' ' && digit(at + 2))) return true;
  }
  return false;
}

}  // namespace keldora::testing
