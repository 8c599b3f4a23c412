#include "app/startup.h"

#include <optional>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "grades/designations_file.h"
#include "grades/grade_names_file.h"
#include "grades/families_file.h"
#include "commands/picker_search.h"
#include "kit/help.h"
#include "grades/grades.h"
#include "grades/minimums.h"
#include "app/main_menu.h"
#include "base/failure.h"
#include "console/clock.h"
#include "console/printer.h"
#include "console/screen.h"
#include "files/files.h"
#include "kit/error_trap.h"
#include "kit/screen_kit.h"
#include "search/library_search.h"
#include "units/units_setting.h"

namespace keldora {

std::string ReleaseText;
std::string TodayText;
std::string ProductTitle;

namespace {

// A run starts from the power-on state, also when a test runs the program again.
void ResetRunState() {
  SetFailureHandler(nullptr);
  CloseFile();
  ResetConsole();
  ResetPrinterChannel();
  ResetScreenKit();
  ResetLibrarySearch();
  CurrentAlloy.reset();
}

}  // namespace

void RunKeldora() {
  ResetRunState();
  HideFunctionKeyLine();
  CreateAlloyTable();
  ReleaseText = "[ Release 1.00 ]";
  TodayText = TodayDateText();
  ProductTitle = "Keldora";
  SetFailureHandler(ErrorTrap);
  LoadAlloyTable();
  LoadModernAlloyTable();
  BuildGradeList(LoadDesignations(), LoadGradeNames());
  LoadMinimums();
  LoadFamilies();
  SetConditionSearch(SearchPickerConditions);
  SetMoreHelpLines(HelpKind::kAlloyPicker, ConditionKeyLines);
  LoadUnitsSetting(UnitsSourcesOfThisRun());
  SetColors(7, 1);
  SetScreenWidth(80);
  ClearScreen();
  ScreenTitle = TodayText;
  HeaderTitle = ProductTitle;
  RunMainMenu();
}

}  // namespace keldora
