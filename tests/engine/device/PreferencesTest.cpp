#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "support/TestSupport.h"

namespace {

using engine::Preferences;

class PreferencesTest : public vorltest::EngineTest {
 protected:
  void TearDown() override {
    engine::Folders::SetRoot("");
    for (const char* key : {"written.count", "written.name", "exit.kept", "retried.value"}) Preferences::DeleteKey(key);
    Preferences::Save();
    EngineTest::TearDown();
  }
  // What the preference file holds on disk right now.
  static std::string FileText() {
    std::ifstream in(engine::Folders::persistentDataPath() + "/preferences.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(PreferencesTest, ChangesWrittenAfterEachFrameSurviveAnImmediateReload) {
  // Every frame changes the values; the writer may skip copies a newer one replaced, never the last.
  for (int frame = 1; frame <= 50; ++frame) {
    Preferences::SetInt("written.count", frame);
    Preferences::SetString("written.name", "frame " + std::to_string(frame));
    Step(1);
  }
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("written.count"), 50);
  EXPECT_EQ(Preferences::GetString("written.name"), "frame 50");
}

TEST_F(PreferencesTest, SettingTheValueAKeyAlreadyHoldsWritesNothing) {
  Preferences::SetInt("written.count", 7);
  Preferences::SetString("written.name", "seven");
  Preferences::Flush();
  const std::string path = engine::Folders::persistentDataPath() + "/preferences.json";
  ASSERT_EQ(std::remove(path.c_str()), 0);
  // The same values again: nothing to write, so the removed file stays away.
  Preferences::SetInt("written.count", 7);
  Preferences::SetString("written.name", "seven");
  Step(1);
  Preferences::Flush();
  EXPECT_TRUE(FileText().empty());
  // A value of another type under the same key is a change.
  Preferences::SetString("written.count", "7");
  Step(1);
  Preferences::Flush();
  EXPECT_NE(FileText().find("\"written.count\""), std::string::npos) << FileText();
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("written.count"), "7");
  EXPECT_EQ(Preferences::GetString("written.name"), "seven");
}

TEST_F(PreferencesTest, FlushAtExitWaitsUntilTheFileHoldsEveryChange) {
  struct Row {
    const char* name;
    int framesBefore;  // 0: still pending in memory; 1: handed to the writer by a frame's end
  };
  for (const Row& row : std::vector<Row>{{"pending in memory", 0}, {"handed to the writer", 1}}) {
    SCOPED_TRACE(row.name);
    const std::string value = std::string("kept while ") + row.name;
    Preferences::SetString("exit.kept", value);
    Step(row.framesBefore);
    Preferences::Flush();
    EXPECT_NE(FileText().find(value), std::string::npos) << FileText();
  }
}

TEST_F(PreferencesTest, AWriteThatFailsIsLoggedAndTriedAgainUntilItLands) {
  vorltest::LogCapture log;
  // A data folder that cannot exist: its parent is a file.
  const std::string blocker = vorltest::TestDataRoot() + "/preferences-blocker";
  ASSERT_TRUE(engine::Folders::WriteFileAtomically(blocker, "x"));
  engine::Folders::SetRoot(blocker + "/root");
  Preferences::SetInt("retried.value", 7);
  Step(2);
  Preferences::Flush();
  EXPECT_TRUE(log.Contains("Preferences could not be saved", engine::LogLevel::Error));
  EXPECT_EQ(Preferences::GetInt("retried.value"), 7);

  // Once the folder can be written, the change nobody repeated still reaches the file.
  engine::Folders::SetRoot("");
  Step(1);
  Preferences::Flush();
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("retried.value"), 7);
  std::remove(blocker.c_str());
}

}  // namespace
