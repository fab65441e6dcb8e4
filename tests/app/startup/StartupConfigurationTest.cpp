// What the options load of a start takes from the deployment and what it reports: the content
// hosts of the connection settings decide whether the options may name where code-free content
// comes from, and a new player's start from the shipped templates reports no missing catalogue.
#include <cstdlib>

#include "app/startup/StartupTestSupport.h"

namespace startup_test {
namespace {

class StartupConfigurationTest : public StartupTest {
 protected:
  void TearDown() override {
    unsetenv("VORL_CONTENT_HOSTS");
    StartupTest::TearDown();
  }
  // Starts and runs until the real options are loaded.
  void RunUntilOptionsLoaded() {
    StartApp();
    auto loaded = [&] { return !initializer->optionsLoadedSync()->keepWaiting(); };
    ASSERT_TRUE(StepUntil(loaded, 2400, 0.05f)) << "the real options never loaded";
  }
};

TEST_F(StartupConfigurationTest, TheOptionsContentAddressIsTakenOnlyOnTheDeploymentsContentHosts) {
  // The sandbox's options name "https://content.vorlroom.example/addressable/".
  struct Row {
    const char* name;
    const char* hosts;  // VORL_CONTENT_HOSTS; nullptr: unset
    const char* expected;
  };
  const Row rows[] = {
      {"a listed host", "cdn.other.example, content.vorlroom.example",
       "Set addressable path: https://content.vorlroom.example/addressable/"},
      {"no hosts set", nullptr, "Addressable path refused"},
      {"another host only", "cdn.other.example", "Addressable path refused"},
  };
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  world.returningPlayer = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.hosts) setenv("VORL_CONTENT_HOSTS", row.hosts, 1);
    else unsetenv("VORL_CONTENT_HOSTS");
    vorltest::LogCapture log;
    RunUntilOptionsLoaded();
    EXPECT_TRUE(log.Contains(row.expected));
    StopApp();
  }
}

TEST_F(StartupConfigurationTest, ANewPlayersStartFromTheTemplatesReportsNoMissingCatalogue) {
  vorltest::LogCapture log;
  RunUntilOptionsLoaded();
  EXPECT_TRUE(log.Contains("----- Loaded fake options"));
  EXPECT_FALSE(log.Contains("no inventory groups"));
  EXPECT_FALSE(log.Contains("Expected the female and the male collection lists"));
}

}  // namespace
}  // namespace startup_test
