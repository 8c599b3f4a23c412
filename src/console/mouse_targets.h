// Where a click acts on the screen now shown, and what the wheel does there. Screens describe
// their clickable places as data when they draw them; the console turns a click or a notch of
// the wheel into the keys it stands for, so that no screen and no line editor ever sees the
// mouse itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/devices.h"

namespace keldora {

// Cells of one row that a click acts on, and the key texts it acts as, one after another
// (for example "B", or Escape, a designation and Enter).
struct MouseTarget {
  int row = 1;           // 1-25
  int first_column = 1;  // 1-80
  int last_column = 1;
  std::string keys;
};

// The target of `text` as written at (row, column), acting as `keys`.
MouseTarget TextTarget(int row, int column, std::string_view text, std::string keys);
// The target of the blanks-trimmed part of `text`, just written on one row and ending at the
// cursor; no keys when it is all blanks.
MouseTarget WrittenTextTarget(std::string_view text, std::string keys);
// The target of a menu line such as "  A. Welding" written at (row, column): from its letter
// to its last character, acting as the letter. A line without "X." is no target (no keys).
MouseTarget MenuLineTarget(int row, int column, std::string_view text);

// Makes a target of cells already drawn. It acts for as long as those cells show what they
// show now, so a screen drawn over them ends it; a target at the same place is replaced.
void AddMouseTarget(MouseTarget target);

// The keys one notch of the wheel acts as.
struct WheelKeys {
  std::string up;
  std::string down;
};

// The targets and wheel keys that act now; each target with the characters it covered.
struct MouseMap {
  struct Live {
    MouseTarget target;
    std::string shown;
  };
  std::vector<Live> targets;
  WheelKeys wheel;
};

// Each notch acting as `up` or `down` pressed `times` times.
WheelKeys WheelAsKeys(std::string_view up, std::string_view down, int times);

// While it lives, only its own targets and wheel keys act (a prompt over a screen, the
// document viewer's wheel); those from before act again when it goes.
class MouseScope {
 public:
  explicit MouseScope(const std::vector<MouseTarget>& targets, WheelKeys wheel = {});
  ~MouseScope();
  MouseScope(const MouseScope&) = delete;
  MouseScope& operator=(const MouseScope&) = delete;

 private:
  MouseMap before_;
};

// Turns a mouse event into the keys it acts as, to be taken one by one with
// TakeMouseKey; an event that acts on nothing is dropped.
void ActOnMouse(const MouseEvent& event);
// The next key a mouse event acts as, or "" when none is left.
std::string TakeMouseKey();

// No targets, no wheel keys, no keys left over (the start of a run).
void ResetMouseTargets();

}  // namespace keldora
