// Any alloy file: it loads, and the screens and printouts that show its values draw it,
// ending normally or in the error trap, never in a crash. The run goes through the property
// sheets of a few alloys (with their printouts), the composition table and the scaling
// temperature table, each printed.
#include <cstdint>
#include <string>

#include "grades/alloy_table.h"
#include "app/startup.h"
#include "base/exit_notes.h"
#include "base/failure.h"
#include "files/files.h"
#include "fuzz_support.h"

using namespace keldora;

namespace {

fuzzing::MemoryFileSystem g_files;
fuzzing::FixedClock g_clock;

class CountingPrinter : public PrinterPort {
 public:
  int Send(std::string_view bytes) override {
    sent += bytes.size();
    return 0;
  }
  std::size_t sent = 0;
};
CountingPrinter g_printer;

// Types what the line editor takes of a designation; only one that it takes whole can be
// chosen, and "0" would end the picker instead.
bool Typable(const std::string& designation) {
  if (designation.empty() || designation == "0") return false;
  for (const char c : designation) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) return false;
  }
  return true;
}

// The keys, worked out once the table is loaded, when the main menu first waits.
class SessionKeys : public fuzzing::ScriptKeyboard {
 public:
  KeyEvent WaitForKey(int max_wait_ms) override {
    if (!planned_) Plan();
    return ScriptKeyboard::WaitForKey(max_wait_ms);
  }
  void Restart() {
    planned_ = false;
    keys.clear();
  }

 private:
  void Plan() {
    planned_ = true;
    for (const int n : {1, 14, LastAlloy()}) {
      if (n < 1 || n >= static_cast<int>(AlloyTable.size())) continue;
      const std::string& designation = AlloyTable[static_cast<std::size_t>(n)].AisiType;
      if (!Typable(designation)) continue;
      Type("j");
      Type(designation);
      Type("\rp0\r");
    }
    Type("e p");  // the composition table, its second half and its printout
    Type("gp");  // the scaling temperatures, their printout, then a missing document
    Type(" ");   // the key after the lost-file message
  }
  bool planned_ = false;
};
SessionKeys g_keys;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::MakeDataFolder({"YOVADATA"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_files.Hold(std::string_view(reinterpret_cast<const char*>(data), size), 512);
  g_keys.Restart();
  InstallDevices({nullptr, &g_keys, &g_printer, nullptr, &g_clock, &g_files});
  try {
    RunKeldora();
  } catch (const ProgramEnd&) {
  } catch (const fuzzing::ScriptEnded&) {
  }
  CloseFile();
  SetFailureHandler(nullptr);
  TakeExitNotes();
  return 0;
}
