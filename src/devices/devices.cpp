#include "devices/devices.h"

#include <chrono>
#include <ctime>

namespace keldora {
namespace {

Display g_no_display;
Keyboard g_no_keyboard;
PrinterPort g_no_printer;
Speaker g_no_speaker;
Clock g_system_clock;
FileSystem g_real_files;

Devices g_devices{&g_no_display, &g_no_keyboard,   &g_no_printer,
                  &g_no_speaker, &g_system_clock, &g_real_files};

}  // namespace

LocalTime Clock::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto since_second =
      now - std::chrono::system_clock::from_time_t(seconds);
  LocalTime time;
  time.year = local.tm_year + 1900;
  time.month = local.tm_mon + 1;
  time.day = local.tm_mday;
  time.hour = local.tm_hour;
  time.minute = local.tm_min;
  time.second = local.tm_sec;
  time.millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_second).count() % 1000);
  return time;
}

std::int64_t Clock::SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void InstallDevices(const Devices& devices) {
  g_devices.display = devices.display ? devices.display : &g_no_display;
  g_devices.keyboard = devices.keyboard ? devices.keyboard : &g_no_keyboard;
  g_devices.printer = devices.printer ? devices.printer : &g_no_printer;
  g_devices.speaker = devices.speaker ? devices.speaker : &g_no_speaker;
  g_devices.clock = devices.clock ? devices.clock : &g_system_clock;
  g_devices.files = devices.files ? devices.files : &g_real_files;
}

const Devices& CurrentDevices() { return g_devices; }

}  // namespace keldora
