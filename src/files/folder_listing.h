// Names found without regard to case, without walking the folder for each: a folder's names are
// listed once and kept for as long as one stat of the folder shows it unchanged. A folder
// changed in the last few seconds may change again within the same tick of its time stamp
// (two seconds on FAT), so its listing is kept only while a ListingHeld lives: one search, one
// open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace keldora {

// The name in `folder` that matches `name` without regard to case, the least of them by
// byte order when several do; "" when none does. `now_ns` is the time of the lookup on the
// real-time clock, in nanoseconds since the epoch.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, std::string_view name,
                                   std::int64_t now_ns);

// The number of times a folder has been listed, for benchmarks and tests.
std::uint64_t FolderListingsMade();

// While one lives, each folder is listed at most once, changed or not: what one operation
// looks up it sees as of its start.
class ListingHeld {
 public:
  ListingHeld();
  ~ListingHeld();
  ListingHeld(const ListingHeld&) = delete;
  ListingHeld& operator=(const ListingHeld&) = delete;
};

}  // namespace keldora
