#include "commands/document_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <variant>

#include "base/cp437.h"
#include "base/excerpt.h"
#include "base/shell_word.h"
#include "commands/command_run.h"
#include "documents/line_match.h"
#include "commands/records.h"
#include "files/files.h"
#include "search/library_index.h"

namespace keldora {
namespace {

// Parts of a line as long as a printer's, so that any line is written in bounded memory.
constexpr std::size_t kLinePart = 64 * 1024;

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The file name without its extension.
std::string_view Stem(std::string_view name) { return name.substr(0, name.rfind('.')); }

bool Names(const TitledDocument& document, const std::string& wanted) {
  std::string text;
  if (!Utf8ToCp437(wanted, text).empty()) return false;
  const std::string folded = FoldCase(text);
  return folded == FoldCase(document.title) || folded == FoldCase(document.file_name) ||
         folded == FoldCase(Stem(document.file_name));
}

// Each file once, under the first title it comes with.
DocumentList EachFileOnce(const DocumentList& documents) {
  DocumentList once;
  for (const TitledDocument& document : documents)
    if (std::none_of(once.begin(), once.end(), [&document](const TitledDocument& seen) {
          return FoldCase(seen.file_name) == FoldCase(document.file_name);
        }))
      once.push_back(document);
  return once;
}

void WriteDocument(const TitledDocument& document, bool raw) {
  OpenTextFile(document.file_name);
  while (!AtEndOfFile()) {
    LinePart part;
    do {
      part = ReadLinePart(kLinePart);
      const std::string text = Cp437ToUtf8(part.text);
      raw ? OutAsItIs(text) : Out(text);
    } while (!part.line_ended);
    Out("\n");
  }
  CloseFile();
}

int ListDocuments(const DocumentList& documents) {
  for (const TitledDocument& document : EachFileOnce(documents)) {
    std::string name = document.file_name;
    name.resize(std::max<std::size_t>(name.size() + 1, 14), ' ');
    Out(name + Cp437ToUtf8(document.title) + "\n");
  }
  return kCommandDone;
}

// Each hit as grep -n --column writes it, FILE:LINE:COLUMN: text, or its record; with
// `count`, each file's number of lines; with `files`, the files alone.
void WriteHits(const LibraryIndex& index, const LineQuery& query, const std::vector<SearchHit>& hits,
               const SearchOutput& output) {
  std::vector<OutputRecord> records;
  std::string text;
  for (std::size_t first = 0; first < hits.size();) {
    std::size_t end = first;
    while (end < hits.size() && hits[end].document == hits[first].document) ++end;
    const TitledDocument& document = index.Document(hits[first].document);
    const std::string file = document.file_name;
    const std::string title = Cp437ToUtf8(document.title);
    if (output.count || output.files) {
      OutputRecord record = {{"file", file}, {"title", title}};
      if (output.count) record.push_back({"count", static_cast<double>(end - first)});
      records.push_back(record);
      text += output.count ? file + ":" + std::to_string(end - first) + "\n" : file + "\n";
    } else {
      for (std::size_t i = first; i < end; ++i) {
        const std::string_view line = index.Line(hits[i]).substr(1);  // without the viewer's blank
        const std::vector<TextSpan> marks = query.Marks(line);
        const int column = marks.empty() ? 1 : static_cast<int>(marks.front().begin) + 1;
        const std::string shown = Cp437ToUtf8(line);
        records.push_back({{"file", file},
                           {"title", title},
                           {"line", static_cast<double>(hits[i].line)},
                           {"column", static_cast<double>(column)},
                           {"text", shown}});
        text += file + ":" + std::to_string(hits[i].line) + ":" + std::to_string(column) + ": " + shown + "\n";
      }
    }
    first = end;
  }
  if (output.format == Format::kText)
    Out(text);
  else
    WriteRecords(records, output.format);
}

}  // namespace

int RunSearch(const std::vector<std::string>& words, const SearchOutput& output, const DocumentList& documents) {
  std::string query_text;
  if (!Utf8ToCp437(Joined(words), query_text).empty() || LineQuery(query_text).Empty()) {
    Complain("search needs words of printable characters");
    return kWrongCommandLine;
  }
  const LineQuery query(query_text);
  LibraryIndex index(documents);
  const SearchOutcome outcome = index.Search(query);
  WriteHits(index, query, outcome.hits, output);
  for (std::size_t n = 0; n < index.DocumentCount(); ++n) {
    if (index.Readable(n)) continue;
    const char* file = index.Document(n).file_name;
    Complain(ShellWord(file) + (FindFile(file).empty() ? ": not found in " : ": cannot be read in ") +
             ShellWord(DataFolder().string()) + ", left out of the search");
  }
  return outcome.hits.empty() || outcome.unread > 0 ? kCommandFailed : kCommandDone;
}

int RunShow(const std::string& wanted, bool list, bool raw, const DocumentList& documents) {
  if (list) return ListDocuments(documents);
  const auto found = std::find_if(documents.begin(), documents.end(),
                                  [&wanted](const TitledDocument& document) { return Names(document, wanted); });
  if (found == documents.end()) FailCommand("no document is called '" + wanted + "' (keldora show --list lists them)");
  WriteDocument(*found, raw);
  return kCommandDone;
}

}  // namespace keldora
