#include <gtest/gtest.h>

#include <QGuiApplication>
#include <vector>

#include "engine/loop/ApplicationState.h"

namespace {

class ApplicationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ApplicationState::ResetForTests();
    engine::ApplicationState::AddPauseListener([this](bool paused) { heard.push_back(paused); });
  }
  void TearDown() override {
    engine::ApplicationState::StopFollowingPlatform();
    engine::ApplicationState::ResetForTests();
  }
  static void Platform(Qt::ApplicationState state) { Q_EMIT qGuiApp->applicationStateChanged(state); }
  std::vector<bool> heard;
};

// The platform's states as the listeners hear them: the background pauses, the front resumes,
// an inactive app (no focus, a system dialog over it) changes nothing, repeats are dropped.
TEST_F(ApplicationStateTest, PlatformStatesPauseAndResumeTheApp) {
  ASSERT_NE(qGuiApp, nullptr);
  engine::ApplicationState::FollowPlatform();
  engine::ApplicationState::FollowPlatform();  // once only
  EXPECT_TRUE(engine::ApplicationState::followsPlatform());
  for (Qt::ApplicationState state : {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationSuspended,
                                     Qt::ApplicationHidden, Qt::ApplicationInactive, Qt::ApplicationActive})
    Platform(state);
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(engine::ApplicationState::isPaused());

  engine::ApplicationState::StopFollowingPlatform();
  Platform(Qt::ApplicationSuspended);
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
