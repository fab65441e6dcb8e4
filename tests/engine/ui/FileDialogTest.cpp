#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/ui/FileDialog.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace {

class FileDialogTest : public vorltest::EngineTest {};

// Offscreen there is no one to answer: the dialog is created, the frame loop goes on, and no
// answer is made up.
TEST_F(FileDialogTest, OpensWithoutBlockingTheFrameLoop) {
  vorltest::LogCapture log;
  int answers = 0;
  const bool opened = engine::FileDialog::OpenFile("Pick a photo", {"Images (*.png *.jpg)"}, [&](const std::string& p) {
    ++answers;
    (void)p;
  });
  Step(5);
  EXPECT_TRUE(opened) << (log.Lines().empty() ? std::string() : log.Lines().back());
  EXPECT_EQ(answers, 0);
  // The dialog's window came after the app's: the app still draws as a player's window draws.
  if (engine::Application::HasDisplay()) { EXPECT_EQ(engine::Ui::renderPath(), "opengl"); }
}

}  // namespace
