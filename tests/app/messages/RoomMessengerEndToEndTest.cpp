// The room's conversations panel against the sandbox: the chat bar opens the list over the
// table, a row opens that partner's messenger under the panel's own source, a text goes out and
// the partner's answer arrives as a push, and the conversation the lobby's screen wrote shows.
#include "app/room/RoomScreenTestSupport.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "sandbox/MessengerRoutes.h"
#include "social/messages/DialogsScreenView.h"
#include "social/messages/PersonalDialogConversation.h"
#include "social/messages/RoomDialogsListView.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "social/messages/RoomPersonalMessengerModel.h"
#include "social/messages/RoomPersonalMessengerView.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace startup_test {
namespace {

using namespace Vorl;

class RoomMessengerEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    messenger = std::make_unique<sandbox::Messenger>(server, socket, sandbox::Messenger::Options{world.player.userId});
    hook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { messenger->Advance(engine::Time::deltaTime()); });
  }
  void TearDown() override {
    StopApp();
    engine::Engine::RemoveFrameHook(hook);
    messenger.reset();
    RoomScreenTableTest::TearDown();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    auto* panel = View() ? View()->personalDialogsPanel() : nullptr;
    if (!panel || !panel->messengerView() || !panel->messengerView()->conversation()) return out;
    for (const auto& e : panel->messengerView()->conversation()->messageList()->elements())
      if (auto* m = dynamic_cast<const PersonalDialogMessageData*>(e.get())) out.push_back(m->message);
    return out;
  }
  bool Shows(const std::string& text) const {
    const auto texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::unique_ptr<sandbox::Messenger> messenger;
  int hook = 0;
};

TEST_F(RoomMessengerEndToEndTest, TheChatBarsButtonOpensTheListOverTheTableAndARowsMessengerSendsAndHearsTheAnswer) {
  EnterTable();
  RoomPersonalDialogsPanel* panel = View()->personalDialogsPanel();
  ASSERT_NE(panel, nullptr) << "the room shows no conversations panel";
  View()->OnPersonalDialogsPressed();
  auto* page = panel->dialogsView()->classicPage();
  ASSERT_TRUE(StepUntil([&] { return panel->isShown() && page->scroller()->count() == 6; }, 900))
      << "the list never showed the six conversations";
  EXPECT_EQ(CurrentScreen(), "RoomScreen");

  // The first row's tap opens its partner's messenger; its first page loads under the panel's source.
  auto* row = dynamic_cast<DialogElementWidget*>(page->scroller()->visibleWidgets().front());
  ASSERT_TRUE(row && row->data());
  const uint64_t partner = row->data()->dialog.userInfo->userId;
  const size_t pages = server.RequestCount("api/messenger/read_messages");
  engine::TemplateParts(row->sceneObject()).Find<engine::Button>("_rowButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return panel->messengerShown() && !Texts().empty(); }, 900)) << "the messenger showed nothing";
  EXPECT_EQ(panel->messenger()->partner()->userId, partner);
  ASSERT_EQ(server.RequestCount("api/messenger/read_messages"), pages + 1);
  EXPECT_EQ(server.LastRequest("api/messenger/read_messages")->Json().value("place", -1),
            static_cast<int>(Config::MessengerSource::RoomPanelCollapsed));

  // A text goes out at once as an echo; the partner answers as a push into the open messenger.
  RoomPersonalMessengerView* view = panel->messengerView();
  view->inputField()->SetText("see you at the bottle");
  const int sends = server.RequestCount("api/messenger/send_message");
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_sendButton")->Click();
  EXPECT_TRUE(Shows("see you at the bottle"));
  EXPECT_EQ(view->inputField()->text(), "");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/messenger/send_message") == sends + 1; }, 300));
  const std::string answer = sandbox::Messenger::Answers().front();
  ASSERT_TRUE(StepUntil([&] { return Shows(answer); }, 900)) << "the partner's answer never showed";

  // Back goes to the list; closing hides the panel and the table stays.
  view->OnBackButtonPressed();
  EXPECT_FALSE(panel->messengerShown());
  panel->OnHidePressed();
  ASSERT_TRUE(StepUntil([&] { return !panel->isShown(); }, 120));
  EXPECT_TRUE(table->ownPlayerSeated());
}

}  // namespace
}  // namespace startup_test
