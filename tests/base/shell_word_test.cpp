// Paths and commands in the exit lines, as shell words: plain ones as they are, the rest quoted
// so that bash reads back exactly the text, and none with a byte a terminal would act on.
#include <gtest/gtest.h>

#include <string>

#include "base/exit_notes.h"
#include "base/shell_word.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

TEST(ShellWord, QuotesOnlyWhatTheShellWouldRead) {
  const struct {
    std::string text;
    std::string word;
  } cases[] = {
      {"/home/user/keldora-print.txt", "/home/user/keldora-print.txt"},
      {"/tmp/25\xC2\xB0.pdf", "/tmp/25\xC2\xB0.pdf"},
      {"/tmp/prints/2026-12-23 14.05.31 AISI 316.pdf", "'/tmp/prints/2026-12-23 14.05.31 AISI 316.pdf'"},
      {"lp -t \"$KELDORA_PRINT_TITLE\"", "'lp -t \"$KELDORA_PRINT_TITLE\"'"},
      {"it's", "'it'\\''s'"},
      {"'", "\\'"},
      {"a\nb", "'a'$'\\n''b'"},
      {"bell\a", "'bell'$'\\007'"},
      {"", "''"},
      {"~/x", "'~/x'"},
      {"a:b,c", "'a:b,c'"},
      {"csi\xC2\x9B" "2J", "'csi'$'\\302'$'\\233''2J'"},
      {"raw\x9B\xFF", "'raw'$'\\233'$'\\377'"},
      {"caf\xC3\xA9 au lait", "'caf\xC3\xA9 au lait'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShellWord(c.text), c.word) << c.text;
    EXPECT_EQ(WithVisibleControls(c.word), c.word) << "nothing a terminal acts on";
    EXPECT_EQ(RunCommand("/bin/bash -c " + ShellQuoted("printf %s " + ShellWord(c.text))), c.text) << c.word;
  }
}

}  // namespace
}  // namespace keldora::testing
