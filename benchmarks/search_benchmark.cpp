// How long one library search takes over the bundled documents, as the menu's "/" runs it:
// the first search, which reads every document, and the later ones, which find the
// documents unchanged and search the lines kept in memory.
#include <benchmark/benchmark.h>

#include <map>
#include <string_view>
#include <vector>

#include "app/letter_table.h"
#include "files/files.h"
#include "search/library_index.h"

namespace keldora {
namespace {

void SearchFor(benchmark::State& state, const char* words) {
  SetDataFolder(KELDORA_RUN_DIR);
  LibraryIndex index(LibraryDocuments());
  const LineQuery query(words);
  SearchOutcome outcome = index.Search(query);  // the first search reads the documents
  for (auto _ : state) {
    outcome = index.Search(query);
    benchmark::DoNotOptimize(outcome);
  }
  state.counters["lines"] = static_cast<double>(outcome.hits.size());
  state.counters["unread"] = static_cast<double>(outcome.unread);
}

void FirstSearchFor(benchmark::State& state, const char* words) {
  SetDataFolder(KELDORA_RUN_DIR);
  const DocumentList documents = LibraryDocuments();
  const LineQuery query(words);
  for (auto _ : state) {
    LibraryIndex index(documents);
    benchmark::DoNotOptimize(index.Search(query));
  }
}

void BM_CommonWord(benchmark::State& state) { SearchFor(state, "steel"); }
void BM_RareWord(benchmark::State& state) { SearchFor(state, "lithium"); }
void BM_ThreeWords(benchmark::State& state) { SearchFor(state, "chloride stress crack"); }
void BM_FirstSearchCommonWord(benchmark::State& state) { FirstSearchFor(state, "steel"); }

BENCHMARK(BM_CommonWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RareWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreeWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstSearchCommonWord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keldora

