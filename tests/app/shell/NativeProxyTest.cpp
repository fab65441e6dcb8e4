// The native proxy of this desktop: free bytes of the data folder's file system, and the most a
// 32-bit count holds when the query cannot answer (a download is never refused for that).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/device/Folders.h"
#include "platform/NativeProxy.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

TEST(NativeProxyTest, FreeSpaceOrTheMaximumWhenTheQueryFails) {
  Vorl::Platform::NativeProxyFactory::ClearForTests();
  auto proxy = Vorl::Platform::NativeProxyFactory().Create();
  const int64_t free = proxy->GetAvailableSpace();
  EXPECT_GT(free, 0);

  // A data folder that cannot exist: its parent is a file.
  const std::string blocker = TestDataRoot() + "/native-proxy-blocker";
  ASSERT_TRUE(engine::Folders::WriteFileAtomically(blocker, "x"));
  engine::Folders::SetRoot(blocker + "/root");
  EXPECT_EQ(proxy->GetAvailableSpace(), std::numeric_limits<int32_t>::max());
  engine::Folders::SetRoot("");
  std::remove(blocker.c_str());
}

}  // namespace
}  // namespace vorltest
