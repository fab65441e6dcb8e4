#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "sandbox/Sandbox.h"
#include "sandbox_tests/SandboxFetchTest.h"
#include "support/TestSupport.h"

namespace {

class SharedAnswerTest : public vorltest::SandboxFetchTest {};

// Bytes of every value, zeros included, and more than one socket write's worth.
std::string Bytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) >> 3);
  return bytes;
}

TEST_F(SharedAnswerTest, EveryCopyServesTheWholeBodyAsMade) {
  const std::string bytes = Bytes(300 * 1024 + 7);
  sandbox::Answer made = sandbox::Answer::Text(bytes, 200, "application/x-msgpack");
  made.headers.emplace_back("smartetag", "a|b");
  const sandbox::Answer kept = std::move(made).Shared();
  EXPECT_TRUE(kept.body.empty());
  EXPECT_EQ(kept.Body(), bytes);
  server.SetHandler("kept", [kept](const sandbox::ReceivedRequest&) { return kept; });
  // The handler's copies come and go between the requests; the bytes they share stay whole.
  for (int i = 0; i < 3; ++i) {
    auto request = Fetch("kept");
    ASSERT_EQ(request->result(), engine::WebRequest::Result::Success) << i;
    EXPECT_EQ(request->text(), bytes) << i;
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(request->GetResponseHeader("smartetag"), "a|b");
  }
}

}  // namespace
