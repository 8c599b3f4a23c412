#include "base/unique_descriptor.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <string>
#include <utility>

namespace keldora::testing {
namespace {

bool IsOpen(int descriptor) { return ::fcntl(descriptor, F_GETFD) >= 0; }

// One owner at a time: a move hands the descriptor on without closing it, and the last owner
// closes it once.
TEST(UniqueDescriptor, MovesKeepItOpenAndTheLastOwnerClosesIt) {
  const int raw = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(raw, 0);
  {
    UniqueDescriptor first(raw);
    UniqueDescriptor second(std::move(first));
    EXPECT_FALSE(first);
    UniqueDescriptor third;
    third = std::move(second);
    EXPECT_EQ(third.get(), raw);
    EXPECT_TRUE(IsOpen(raw));
  }
  EXPECT_FALSE(IsOpen(raw));

  const int kept = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(kept, 0);
  { EXPECT_EQ(UniqueDescriptor(kept).release(), kept); }
  EXPECT_TRUE(IsOpen(kept)) << "released: the caller's to close";
  ::close(kept);
}

}  // namespace
}  // namespace keldora::testing
