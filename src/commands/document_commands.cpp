#include "commands/document_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "base/cp437.h"
#include "base/shell_word.h"
#include "commands/command_run.h"
#include "documents/line_match.h"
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

void WriteDocument(const TitledDocument& document) {
  OpenTextFile(document.file_name);
  while (!AtEndOfFile()) {
    LinePart part;
    do {
      part = ReadLinePart(kLinePart);
      Out(Cp437ToUtf8(part.text));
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

}  // namespace

int RunSearch(const std::vector<std::string>& words, const DocumentList& documents) {
  std::string query_text;
  if (!Utf8ToCp437(Joined(words), query_text).empty() || LineQuery(query_text).Empty()) {
    Complain("search needs words of printable characters");
    return kWrongCommandLine;
  }
  LibraryIndex index(documents);
  const SearchOutcome outcome = index.Search(LineQuery(query_text));
  for (const SearchHit& hit : outcome.hits) {
    const std::string_view line = index.Line(hit).substr(1);  // without the viewer's blank
    Out(Cp437ToUtf8(index.Document(hit.document).title) + ":" + std::to_string(hit.line) + ": " + Cp437ToUtf8(line) + "\n");
  }
  for (std::size_t n = 0; n < index.DocumentCount(); ++n) {
    if (index.Readable(n)) continue;
    const char* file = index.Document(n).file_name;
    Complain(ShellWord(file) + (FindFile(file).empty() ? ": not found in " : ": cannot be read in ") +
             ShellWord(DataFolder().string()) + ", left out of the search");
  }
  return outcome.hits.empty() || outcome.unread > 0 ? kCommandFailed : kCommandDone;
}

int RunShow(const std::string& wanted, bool list, const DocumentList& documents) {
  if (list) return ListDocuments(documents);
  const auto found = std::find_if(documents.begin(), documents.end(),
                                  [&wanted](const TitledDocument& document) { return Names(document, wanted); });
  if (found == documents.end()) FailCommand("no document is called '" + wanted + "' (keldora show --list lists them)");
  WriteDocument(*found);
  return kCommandDone;
}

}  // namespace keldora
