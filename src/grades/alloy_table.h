// The alloy table: rows 0 to 27, row n loaded from record n of the alloy file "YOVADATA",
// then the modern grades' rows, loaded from their own file. Row 0 belongs to the
// scaling-temperature table. Numbers are singles, texts are code page
// 437 bytes; every text keeps its trailing blanks except AisiType.
#pragma once

#include <string>
#include <vector>

namespace keldora {

struct AlloyRow {
  std::string CommonName;
  std::string AisiType;
  std::string UnsNumber;
  std::string FillerMetal;
  float ReductionOfArea = 0;
  float BrinellHardness = 0;
  float SpareInteger = 0;
  std::string SpareText1;
  std::string TypicalApplication;
  std::string SpareText2;
  std::string OtherElements;
  float Density = 0;
  float ServiceTemperature = 0;
  float TensileStrength = 0;
  float YieldStrength = 0;
  float Elongation = 0;
  float ElectricalResistivity = 0;
  float Nickel = 0;
  float Chromium = 0;
  float Molybdenum = 0;
  float Carbon = 0;
  float Manganese = 0;
  float Phosphorus = 0;
  float Sulfur = 0;
  float Silicon = 0;
  float ExpansionCoef200 = 0;
  float ExpansionCoef1000 = 0;
  float ThermalConductivity200 = 0;
  float ThermalConductivity500 = 0;
  float ElasticModulus = 0;
  float SpecificHeat = 0;
  float ImpactStrength = 0;
  float EnduranceLimit = 0;
  std::string SpareCode1, SpareCode2, SpareCode3, SpareCode4;
  std::string SpareCode5, SpareCode6, SpareCode7, SpareCode8;
};

extern int AlloyCount;
extern std::vector<AlloyRow> AlloyTable;
// How many modern grades follow the classic ones; 0 without their file.
extern int ModernAlloyCount;

// The last alloy's row: AlloyCount, never below 0.
int LastAlloy();
// The modern grades' rows: FirstModernAlloy() to LastModernAlloy() (none when the count is 0).
int FirstModernAlloy();
int LastModernAlloy();

// A ServiceTemperature in degrees Fahrenheit, in single precision at every step (870 gives
// 1598), as the sheet and the scaling table show it.
float Fahrenheit(float celsius);

// AlloyCount 27 and rows 0 to 27 empty.
void CreateAlloyTable();
// Rows 1 to 27 from "YOVADATA" in the data folder.
void LoadAlloyTable();
// The modern grades' rows from their file in the data folder, one a record. A missing file
// means no modern grades; a failure to read goes to the error trap, and so does a damaged file
// (failure 13, naming the record and the cause; no modern grades then): a record cut short,
// more than kMostModernAlloys records, or a record that holds no grade (a type designation
// that is empty or holds a byte that is no printable character, a number that is none).
void LoadModernAlloyTable();

// Row `row` of AlloyTable; a row past the table is a fault of the caller (std::out_of_range).
AlloyRow& AlloyAt(int row);

}  // namespace keldora
