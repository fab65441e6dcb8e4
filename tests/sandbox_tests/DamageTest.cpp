// The damaging mode replays the same damage for the same seed, whatever order the requests come
// in, names each damage it does, and leaves no trace once it goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "sandbox/Damage.h"
#include "sandbox_tests/SandboxFetchTest.h"
#include "sandbox/SessionSocket.h"

namespace vorltest {
namespace {

class DamageTest : public SandboxFetchTest {
 protected:
  void SetUp() override {
    SandboxFetchTest::SetUp();
    server.SetAnswer("api/a", sandbox::Answer::Envelope({{"list", {1, 2, 3}}, {"name", "x"}, {"n", 5}}));
    server.SetAnswer("api/b", sandbox::Answer::Envelope({{"flag", true}, {"nested", {{"deep", {{"v", 1.5}}}}}}));
  }
  // What a seed does to `rounds` requests to each path, asked in the given order of paths.
  std::vector<std::string> Run(uint64_t seed, const std::vector<std::string>& order, int rounds) {
    sandbox::Damage damage(server, socket, {seed, 50, 50});
    for (int r = 0; r < rounds; ++r)
      for (const auto& path : order) Fetch(path);
    std::vector<std::string> log = damage.log();
    std::sort(log.begin(), log.end());
    return log;
  }
  sandbox::SessionSocket socket;
};

TEST_F(DamageTest, ASeedReplaysItsDamageInAnyOrderAndNamesEachOne) {
  const auto first = Run(7, {"api/a", "api/b"}, 6);
  ASSERT_FALSE(first.empty()) << "half the answers are damaged";
  EXPECT_EQ(Run(7, {"api/b", "api/a"}, 6), first) << "the same seed, the other order";
  EXPECT_NE(Run(8, {"api/a", "api/b"}, 6), first) << "another seed";
  const char* kinds[] = {"wrong type", "huge number", "negative number", "1 MB string", "invalid UTF-8",
                         "100,000 elements", "5,000 deep", "truncated", "empty body", "HTML 5xx",
                         "reset mid-body", "slow drip"};
  for (const auto& line : first) {
    EXPECT_EQ(line.rfind("damage seed 7: api/", 0), 0u) << line;
    EXPECT_TRUE(std::any_of(std::begin(kinds), std::end(kinds),
                            [&](const char* k) { return line.find(k) != std::string::npos; }))
        << line;
  }
}

TEST_F(DamageTest, AnswersGoWholeOnceTheDamageHasGone) {
  { sandbox::Damage damage(server, socket, {3, 100, 100}); }
  for (int i = 0; i < 5; ++i) {
    auto request = Fetch("api/a");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), sandbox::Answer::Envelope({{"list", {1, 2, 3}}, {"name", "x"}, {"n", 5}}).body);
  }
}

}  // namespace
}  // namespace vorltest
