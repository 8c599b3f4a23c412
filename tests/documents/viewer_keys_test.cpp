// The keys readers bring from other pagers do in the viewer exactly what the keys they stand
// for do: the same page and the same cue, from the top, the middle and the end of a document.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

struct Outcome {
  Shot shot;
  std::vector<Tone> tones;
};

// Opens a document of 100 lines, presses `setup`, then `key`, and keeps what followed it.
Outcome AfterKey(const TempFolder& folder, const std::vector<std::string>& setup, const std::string& key) {
  ProgramRun run(folder.path());
  run.Keys("d");
  for (const std::string& step : setup) run.Key(step);
  run.Snap().Key(key).Snap().Run();
  return {run.ShotAt(1), run.TonesBetween(0, 1)};
}

TEST(ViewerKeys, PagerKeysActAsTheKeysTheyStandFor) {
  TempFolder folder;
  std::vector<std::string> lines;
  for (int i = 1; i <= 100; ++i) lines.push_back("Document line " + std::to_string(i));
  folder.WriteLines("ECONOMIC.TXT", lines);
  const struct {
    std::string key;
    std::string stands_for;
  } pairs[] = {
      {"q", kEnterKey}, {"Q", kEscapeKey},   {" ", kPageDownKey}, {"f", kPageDownKey},
      {"b", kPageUpKey}, {"g", kHomeKey},    {"<", kHomeKey},     {"G", kEndKey},
      {">", kEndKey},    {"j", kDownKey},    {"\x0e", kDownKey},  {"k", kUpKey},
      {"\x10", kUpKey},
  };
  const struct {
    const char* name;
    std::vector<std::string> setup;
  } places[] = {
      {"at the top", {}},
      {"in the middle", {kPageDownKey, kDownKey}},
      {"at the end", {kEndKey}},
  };
  for (const auto& place : places) {
    for (const auto& pair : pairs) {
      SCOPED_TRACE(std::string(place.name) + ", key code " + std::to_string(static_cast<unsigned char>(pair.key[0])));
      const Outcome pager = AfterKey(folder, place.setup, pair.key);
      const Outcome own = AfterKey(folder, place.setup, pair.stands_for);
      EXPECT_EQ(pager.shot.image.cells, own.shot.image.cells) << pager.shot.Dump() << own.shot.Dump();
      EXPECT_EQ(pager.tones, own.tones);
    }
  }
}

// Their capitals, which other pagers give other meanings, do nothing here; P still prints.
TEST(ViewerKeys, CapitalsOfThePagerLettersDoNothingAndPStillPrints) {
  TempFolder folder;
  folder.WriteLines("ECONOMIC.TXT", {"only line"});
  ProgramRun run(folder.path());
  run.Keys("d").Snap().Keys("FBJK").Snap().Keys("p").Snap().Run();
  EXPECT_EQ(run.ShotAt(1).image.cells, run.ShotAt(0).image.cells);
  EXPECT_TRUE(run.TonesBetween(0, 1).empty());
  EXPECT_EQ(run.ShotAt(1).printed_before, 0u);
  ASSERT_EQ(run.Printouts().size(), 1u);
  EXPECT_NE(run.Printed().find("only line"), std::string::npos);
}

}  // namespace
}  // namespace keldora::testing
