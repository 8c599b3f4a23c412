#pragma once

#include <string>

namespace keldora {

// mm-dd-yyyy
std::string TodayDateText();
// hh:mm:ss, 24-hour clock
std::string TimeOfDayText();

// While one lives, every look at the keyboard first writes the time of day at (row, column),
// in the colours those cells have, without moving the cursor: the header clock of a screen
// that waits for keys. The keyboard wakes when the second changes, so it ticks once a second.
// Open it around the screen's own waits only, so that it never writes into a screen opened
// from there.
class TickingClock {
 public:
  TickingClock(int row, int column);
  ~TickingClock();
  TickingClock(const TickingClock&) = delete;
  TickingClock& operator=(const TickingClock&) = delete;

 private:
  int row_before_;
  int column_before_;
};

// Writes the time where the ticking clock stands, if one does (the keyboard calls it).
void RefreshTickingClock();

}  // namespace keldora
