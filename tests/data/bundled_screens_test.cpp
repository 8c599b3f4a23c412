// The bundled alloy data on the screens that list every alloy: each alloy stays on its row.
#include <gtest/gtest.h>

#include <memory>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

TEST(BundledData, CompositionRowsStayOnTheirRows) {
  TempFolder folder;
  folder.CopyFromRunFolder("YOVADATA");
  ProgramRun run(folder.path());
  run.Keys("e").Snap().Keys(" ").Snap().Run();
  const Shot& first = run.ShotAt(0);
  const Shot& second = run.ShotAt(1);
  EXPECT_EQ(first.Text(7, 1, 8), " 201    ") << first.Dump();
  EXPECT_EQ(first.Text(19, 1, 8), " 316L   ") << first.Dump();
  EXPECT_EQ(second.Text(7, 1, 8), " 317    ") << second.Dump();
  EXPECT_EQ(second.Text(20, 1, 8), " 17-4PH ") << second.Dump();
  EXPECT_EQ(second.Text(21, 1, 8), "    NOTE") << second.Dump();
}

TEST(BundledData, ScalingTableListsEveryAlloy) {
  TempFolder folder;
  folder.CopyFromRunFolder("YOVADATA");
  ProgramRun run(folder.path());
  run.Keys("g").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Text(6, 4, 10), "Mild Steel") << shot.Dump();
  EXPECT_EQ(shot.Text(19, 49, 6), "17-4PH") << shot.Dump();
}

}  // namespace
}  // namespace keldora::testing
