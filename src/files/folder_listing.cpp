#include "files/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ascii_case.h"

namespace keldora {
namespace {

// FAT keeps times to two seconds; a folder older than this cannot change unseen.
constexpr std::int64_t kSettledNs = 3'000'000'000;
// A folder with more names than this is walked for each lookup instead, in bounded memory.
constexpr std::size_t kMostNamesKept = 100'000;
// Folders kept at a time: the data folder, and the odd other one a lookup names.
constexpr std::size_t kFoldersKept = 4;

struct FolderStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t modified_ns = 0, changed_ns = 0;
  friend bool operator==(const FolderStamp&, const FolderStamp&) = default;
};

std::int64_t Nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

bool StampFolder(const std::filesystem::path& folder, FolderStamp& stamp) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  stamp = {status.st_dev, status.st_ino, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
  return true;
}

struct Listing {
  std::filesystem::path folder;
  FolderStamp stamp;
  bool settled = false;         // unchanged for kSettledNs when it was listed
  std::uint64_t held_in = 0;    // the hold it was made or last checked in
  std::unordered_map<std::string, std::string> names;  // lower-cased: the least real name
};

std::vector<std::unique_ptr<Listing>> g_listings;  // the latest used last
int g_held = 0;
std::uint64_t g_hold = 0;  // counts the outermost holds; 0 is none
std::uint64_t g_made = 0;

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = AsciiLower(c);
  return folded;
}

// Calls `take` with each name in the folder but . and ..; false when it cannot be read or
// `take` said stop.
bool ForEachName(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& take) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return false;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!take(name)) return false;
  }
  return true;
}

void Keep(std::unordered_map<std::string, std::string>& names, std::string_view name) {
  auto [place, added] = names.try_emplace(Folded(name), name);
  if (!added && name < place->second) place->second = name;
}

// False when the folder cannot be read or holds too many names to keep.
bool List(Listing& listing) {
  ++g_made;
  listing.names.clear();
  return ForEachName(listing.folder, [&listing](std::string_view name) {
    Keep(listing.names, name);
    return listing.names.size() <= kMostNamesKept;
  });
}

std::filesystem::path Walk(const std::filesystem::path& folder, std::string_view name) {
  std::string found;
  ForEachName(folder, [&](std::string_view entry) {
    if (SameIgnoringAsciiCase(entry, name) && (found.empty() || entry < found)) found = entry;
    return true;
  });
  return found.empty() ? std::filesystem::path() : folder / found;
}

Listing* Kept(const std::filesystem::path& folder) {
  const auto found = std::find_if(g_listings.begin(), g_listings.end(),
                                  [&folder](const auto& listing) { return listing->folder == folder; });
  if (found == g_listings.end()) return nullptr;
  std::rotate(found, found + 1, g_listings.end());
  return g_listings.back().get();
}

Listing& NewListing(const std::filesystem::path& folder) {
  if (g_listings.size() >= kFoldersKept) g_listings.erase(g_listings.begin());
  g_listings.push_back(std::make_unique<Listing>());
  g_listings.back()->folder = folder;
  return *g_listings.back();
}

void Forget(const Listing& listing) {
  std::erase_if(g_listings, [&listing](const auto& kept) { return kept.get() == &listing; });
}

// The listing to look in, up to date; null when the folder must be walked instead.
Listing* CurrentListing(const std::filesystem::path& folder, std::int64_t now_ns) {
  Listing* listing = Kept(folder);
  if (listing != nullptr && g_held > 0 && listing->held_in == g_hold) return listing;
  FolderStamp stamp;
  if (!StampFolder(folder, stamp)) {
    if (listing != nullptr) Forget(*listing);
    return nullptr;
  }
  if (listing == nullptr || !listing->settled || listing->stamp != stamp) {
    if (listing == nullptr) listing = &NewListing(folder);
    listing->stamp = stamp;
    listing->settled = now_ns - std::max(stamp.modified_ns, stamp.changed_ns) >= kSettledNs;
    if (!List(*listing)) {
      Forget(*listing);
      return nullptr;
    }
  }
  listing->held_in = g_held > 0 ? g_hold : 0;
  return listing;
}

}  // namespace

std::filesystem::path FindInFolder(const std::filesystem::path& folder, std::string_view name,
                                   std::int64_t now_ns) {
  const Listing* listing = CurrentListing(folder, now_ns);
  if (listing == nullptr) return Walk(folder, name);
  const auto found = listing->names.find(Folded(name));
  return found == listing->names.end() ? std::filesystem::path() : folder / found->second;
}

std::uint64_t FolderListingsMade() { return g_made; }

ListingHeld::ListingHeld() {
  if (g_held++ == 0) ++g_hold;
}

ListingHeld::~ListingHeld() { --g_held; }

}  // namespace keldora
