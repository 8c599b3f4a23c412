// Input no one should send still ends in a message or in sound behaviour.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "kit/shown_text.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

TEST(BadInput, BinaryAndEnormousIntroductionPagesShowAndGoOn) {
  TempFolder folder;
  folder.Write("Intro2.TXT", RandomBytes(200000, 7));
  folder.Write("Intro3.TXT", std::string(3000000, 'x'));  // one line, no end
  ProgramRun run(folder.path());
  run.Keys("a").Snap().Keys(" ").Snap().Keys(" ").Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ExitStatus(), 0);
  // A screen keeps kShownLineLength characters of the line; they wrap and scroll through the window.
  const std::size_t last_row = kShownLineLength % 80;
  EXPECT_EQ(run.ShotAt(1).Row(23), std::string(80, 'x'));
  EXPECT_EQ(run.ShotAt(1).Row(24), std::string(last_row, 'x') + std::string(80 - last_row, ' '));
  EXPECT_EQ(run.ShotAt(2).Text(2, 38, 7), "Keldora");
}

TEST(BadInput, KeyFloodInTheMenuChangesNothing) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.Snap();
  const std::string ignored[] = {"1", " ", kEnterKey, kEscapeKey, kUpKey, kPageDownKey, "\x01", "@"};
  for (int i = 0; i < 20000; ++i) run.Key(ignored[i % 8]);
  run.Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ShotAt(1).image.cells, run.ShotAt(0).image.cells);
  EXPECT_TRUE(run.Tones().empty());
}

}  // namespace
}  // namespace keldora::testing
