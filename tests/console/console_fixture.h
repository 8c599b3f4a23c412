// Console state reset for each test, failures recorded instead of trapped, keys scripted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/failure.h"
#include "console/printer.h"
#include "console/screen.h"
#include "devices/devices.h"
#include "files/files.h"

namespace keldora::testing {

inline std::vector<int> g_failures;
inline void RecordFailure(int number) { g_failures.push_back(number); }

class ScriptedKeys : public Keyboard {
 public:
  std::deque<std::string> keys;
  KeyEvent WaitForKey(int) override {
    if (keys.empty()) throw ProgramEnd{99, 0};
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
  void Type(std::string_view text) {
    for (const char c : text) keys.emplace_back(1, c);
  }
};

class RecordingPort : public PrinterPort {
 public:
  std::string bytes;
  int fail_with = 0;
  int Send(std::string_view sent) override {
    if (fail_with != 0) return fail_with;
    bytes += sent;
    return 0;
  }
};

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetConsole();
    ResetPrinterChannel();
    g_failures.clear();
    SetFailureHandler(RecordFailure);
    InstallDevices({nullptr, &keys_, &port_, nullptr, nullptr});
  }
  void TearDown() override {
    CloseFile();
    SetFailureHandler(nullptr);
    InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr});
    SetDataFolder(".");
  }
  static std::string RowText(int row) {
    std::string text;
    for (const Cell& cell : Console().image.cells[static_cast<std::size_t>(row - 1)])
      text += static_cast<char>(cell.character);
    return text;
  }
  static std::uint8_t AttributeAt(int row, int column) {
    return Console().image.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)].attribute;
  }
  // Marks each of rows 1-25 with its own letter in column 1.
  static void MarkRows() {
    for (int row = 1; row <= 25; ++row) {
      MoveCursor(row, 1);
      WriteCharacters(std::string(1, static_cast<char>('A' + row - 1)));
    }
  }
  static std::string ColumnOne() {
    std::string marks;
    for (int row = 1; row <= 25; ++row) marks += RowText(row)[0];
    return marks;
  }

  ScriptedKeys keys_;
  RecordingPort port_;
};

}  // namespace keldora::testing
