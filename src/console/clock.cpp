#include "console/clock.h"

#include <array>
#include <cstdio>

#include "console/screen.h"
#include "devices/devices.h"

namespace keldora {
namespace {

// Row 0: no clock ticks.
int g_clock_row = 0;
int g_clock_column = 0;

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

}  // namespace

std::string TodayDateText() {
  const LocalTime now = CurrentDevices().clock->Now();
  char year[8];
  std::snprintf(year, sizeof year, "%04d", now.year % 10000);
  return TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + year;
}

std::string TimeOfDayText() {
  const LocalTime now = CurrentDevices().clock->Now();
  return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}

TickingClock::TickingClock(int row, int column) : row_before_(g_clock_row), column_before_(g_clock_column) {
  g_clock_row = row;
  g_clock_column = column;
}

TickingClock::~TickingClock() {
  g_clock_row = row_before_;
  g_clock_column = column_before_;
}

void RefreshTickingClock() {
  if (g_clock_row == 0) return;
  const Cell& first = Console().image.cells[static_cast<std::size_t>(g_clock_row - 1)]
                                           [static_cast<std::size_t>(g_clock_column - 1)];
  PlaceCells(g_clock_row, g_clock_column, TimeOfDayText(), first.attribute);
}

}  // namespace keldora
