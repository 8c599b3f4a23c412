#include "console/clock.h"

#include <cstdio>

#include "devices/devices.h"

namespace keldora {
namespace {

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

}  // namespace keldora
