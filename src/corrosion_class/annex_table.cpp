// Sources: EN 1993-1-4:2006+A1:2015 Annex A, Tables A.1 (the factors F1, F2, F3), A.2 (the
// class of a corrosion resistance factor) and A.3 (the grades of each class), as republished
// in the Design Manual for Structural Stainless Steel (SCI and Euro Inox, 4th edition 2017,
// its chapter on durability and the selection of grades) and by the distributors Aalco
// ("Stainless Steel for Structural Applications" data sheet), AZoM and Sverdrup Steel
// (corrosion class guide), whose factor tables agree row for row. F3 counts 0 inside (F1 = 1):
// rain neither washes a member there nor misses it, and only so can the sum reach class I's 1. The texts are shortened from the standard's; the whole of
// each is in the CRCLASS.TXT document. EN names are those of EN 10088-1.
#include "corrosion_class/annex_table.h"

#include <array>
#include <cstddef>

namespace keldora {
namespace {

constexpr std::array<FactorRow, 7> kChlorides = {{
    {1, "Internal controlled environment"},
    {0, "Low risk: M > 10 km or S > 0.1 km"},
    {-3, "Medium risk: 1 km < M \xF3 10 km or 0.01 km < S \xF3 0.1 km"},
    {-7, "High risk: 0.25 km < M \xF3 1 km or S \xF3 0.01 km"},
    {-10, "Very high: road tunnel where de-icing salt is used or carried"},
    {-10, "Very high: M \xF3 0.25 km, German North Sea coast, Baltic coasts"},
    {-15, "Very high: M \xF3 0.25 km, the other coasts of Europe"},
}};

// Mean SO2 concentration in the air.
constexpr std::array<FactorRow, 3> kSulphurDioxide = {{
    {0, "Low risk: below 10 \xE6g/m3 of SO2"},
    {-5, "Medium risk: 10 to 90 \xE6g/m3"},
    {-10, "High risk: 90 to 250 \xE6g/m3"},
}};

constexpr std::array<FactorRow, 3> kCleaning = {{
    {0, "Fully exposed to washing by rain"},
    {-2, "Specified cleaning regime"},
    {-7, "No washing by rain, or no specified cleaning"},
}};

// I: CRF = 1; II: 0 >= CRF > -7; III: -7 >= CRF > -15; IV: -15 >= CRF >= -20; V: CRF < -20
// (the lowest sum of the three tables is -15 - 10 - 7 = -32).
constexpr std::array<ClassLimit, 5> kLimits = {{
    {1, "I", 1, 1},
    {2, "II", 0, -6},
    {3, "III", -7, -14},
    {4, "IV", -15, -20},
    {5, "V", -21, -32},
}};

constexpr std::array<ClassGrade, 30> kGrades = {{
    {1, "1.4003", "X2CrNi12"},
    {1, "1.4016", "X6Cr17"},
    {1, "1.4512", "X2CrTi12"},
    {2, "1.4301", "X5CrNi18-10"},
    {2, "1.4307", "X2CrNi18-9"},
    {2, "1.4311", "X2CrNiN18-10"},
    {2, "1.4541", "X6CrNiTi18-10"},
    {2, "1.4318", "X2CrNiN18-7"},
    {2, "1.4306", "X2CrNi19-11"},
    {2, "1.4567", "X3CrNiCu18-9-4"},
    {2, "1.4482", "X2CrMnNiMoN21-5-3"},
    {3, "1.4401", "X5CrNiMo17-12-2"},
    {3, "1.4404", "X2CrNiMo17-12-2"},
    {3, "1.4435", "X2CrNiMo18-14-3"},
    {3, "1.4571", "X6CrNiMoTi17-12-2"},
    {3, "1.4429", "X2CrNiMoN17-13-3"},
    {3, "1.4432", "X2CrNiMo17-12-3"},
    {3, "1.4162", "X2CrMnNiN21-5-1"},
    {3, "1.4662", "X2CrNiMnMoCuN24-4-3-2"},
    {3, "1.4362", "X2CrNiN23-4"},
    {3, "1.4062", "X2CrNiN22-2"},
    {3, "1.4578", "X3CrNiCuMo17-11-3-2"},
    {4, "1.4439", "X2CrNiMoN17-13-5"},
    {4, "1.4539", "X1NiCrMoCu25-20-5"},
    {4, "1.4462", "X2CrNiMoN22-5-3"},
    {4, "1.4529", "X1NiCrMoCuN25-25-7"},
    {4, "1.4547", "X1CrNiMoCuN20-18-7"},
    {5, "1.4410", "X2CrNiMoN25-7-4"},
    {5, "1.4501", "X2CrNiMoCuWN25-7-4"},
    {5, "1.4507", "X2CrNiMoCuN25-6-3"},
}};

struct FactorInfo {
  std::string_view name, title;
  std::span<const FactorRow> rows;
};
constexpr std::array<FactorInfo, 3> kInfo = {{
    {"F1", "Exposure to chlorides", kChlorides},
    {"F2", "Exposure to sulphur dioxide", kSulphurDioxide},
    {"F3", "Cleaning regime or washing by rain", kCleaning},
}};

const FactorInfo& InfoOf(Factor factor) { return kInfo[static_cast<std::size_t>(factor)]; }

}  // namespace

std::span<const FactorRow> FactorRows(Factor factor) { return InfoOf(factor).rows; }
std::string_view FactorName(Factor factor) { return InfoOf(factor).name; }
std::string_view FactorTitle(Factor factor) { return InfoOf(factor).title; }
std::span<const ClassLimit> ClassLimits() { return kLimits; }
std::span<const ClassGrade> ClassGrades() { return kGrades; }

}  // namespace keldora
