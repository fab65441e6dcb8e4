// The ready-made text buttons of the match dialog.
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/messages/MessagesButtonElementView.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// No extra setup is needed: the buttons come ready-made from a prefab, and the test merely hands
// them a callback.
class MessengerButtonsTest : public vorltest::EngineTest {};

// Each ready-made text button sends its own label as it reads when pressed, once per press.
TEST_F(MessengerButtonsTest, AReadyMadeTextButtonSendsItsOwnLabelAsItReadsWhenPressed) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/TextMessagesButtonsTest", engine::Ui::canvas());
  ASSERT_TRUE(root);
  std::vector<std::string> sent;
  std::vector<TextMessagesButtonView*> buttons;
  for (const char* name : {"hello", "play"}) {
    auto* view = root->FindChild(name)->FindComponent<TextMessagesButtonView>();
    ASSERT_TRUE(view);
    // Both buttons share one callback that appends what it receives, so the list shows which label
    // was sent and how often.
    view->Initialize([&](const std::string& text) { sent.push_back(text); });
    buttons.push_back(view);
  }
  // "play" is pressed first although "hello" was set up first, so the order in the result follows
  // the presses.
  root->FindChild("play")->FindComponent<engine::Button>()->Click();
  // The label changes after Initialize. A text remembered at that time would send the old words;
  // the markup must also arrive unaltered.
  root->FindChild("hello")->FindChild("_text")->FindComponent<engine::Text>()->SetText("Hello <b>you</b>");
  root->FindChild("hello")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(sent, (std::vector<std::string>{"Let's play?", "Hello <b>you</b>"}));
  engine::SceneObject::Destroy(root);
}

}  // namespace
