// Library searches in four copies of the data folder: as bundled, and with 5,000 other files
// beside the documents, each with the names as the menus write them and in lower case (as a
// copy from a case-blind system leaves them). A search finds each document without regard to
// case; what it costs must not grow with the folder. The "listings" counter is how many times
// the folder was read per search.
//
// The copies are made once, in a temporary folder, and left alone for a few seconds before
// the first case, as a user's folder is between searches.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/letter_table.h"
#include "base/ascii_case.h"
#include "files/files.h"
#include "search/library_index.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;

constexpr int kOtherFiles = 5000;

struct Folders {
  fs::path root;
  Folders() {
    char name[] = "/tmp/keldora-lookup-XXXXXX";
    root = ::mkdtemp(name);
    for (const bool lower : {false, true})
      for (const int others : {0, kOtherFiles}) Make(lower, others);
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
  }
  ~Folders() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  static std::string Name(bool lower, int others) {
    return std::string(lower ? "lower" : "listed") + "-" + std::to_string(others);
  }
  void Make(bool lower, int others) const {
    const fs::path folder = root / Name(lower, others);
    fs::create_directory(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(KELDORA_RUN_DIR)) {
      if (!entry.is_regular_file()) continue;
      std::string file = entry.path().filename().string();
      if (lower) for (char& c : file) c = AsciiLower(c);
      fs::copy_file(entry.path(), folder / file);
    }
    for (int i = 0; i < others; ++i) std::ofstream(folder / ("photo-" + std::to_string(i) + ".jpg"));
  }
};

const Folders& TheFolders() {
  static const Folders folders;
  return folders;
}

void Search(benchmark::State& state, bool lower, int others, bool first) {
  SetDataFolder(TheFolders().root / Folders::Name(lower, others));
  const DocumentList documents = LibraryDocuments();
  const LineQuery query("steel");
  LibraryIndex kept(documents);
  SearchOutcome outcome = kept.Search(query);
  const std::uint64_t listings = FolderListingsMade();
  for (auto _ : state) {
    if (first) {
      LibraryIndex index(documents);
      outcome = index.Search(query);
    } else {
      outcome = kept.Search(query);
    }
    benchmark::DoNotOptimize(outcome);
  }
  state.counters["unread"] = static_cast<double>(outcome.unread);
  state.counters["listings"] = benchmark::Counter(static_cast<double>(FolderListingsMade() - listings),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_RepeatSearch(benchmark::State& state) {
  Search(state, state.range(0) != 0, static_cast<int>(state.range(1)), false);
}
void BM_FirstSearch(benchmark::State& state) {
  Search(state, state.range(0) != 0, static_cast<int>(state.range(1)), true);
}

// Arguments: names in lower case (0 or 1), other files in the folder.
BENCHMARK(BM_RepeatSearch)->ArgsProduct({{0, 1}, {0, kOtherFiles}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstSearch)->ArgsProduct({{0, 1}, {0, kOtherFiles}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keldora
