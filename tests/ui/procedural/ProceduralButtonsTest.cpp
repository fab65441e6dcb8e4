// The captioned buttons over the shipped chats home: the "Messages" button's counter follows the
// player's unread private messages through the provider, a press opens the conversation list; the
// "Tasks" button's counts the player's tasks once the task list says it changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerRecords.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataProviders.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"

namespace {

using Vorl::Procedural::PButtonWithText;
using Vorl::Procedural::PButtonWithTextAndCounter;
using Vorl::Procedural::ProceduralDataProvider;
using Vorl::Procedural::ProceduralEventRouter;

// Puts a live player into the builder fixture, but leaves the provider to BuildChatsHome(), so a
// test can shape the player's data before anything reads it.
class ProceduralButtonsTest : public vorltest::ProceduralBuilderFixture {
 protected:
  void SetUp() override {
    ProceduralBuilderFixture::SetUp();
    // The component belongs to its scene object; the fixture keeps a plain pointer and does not
    // delete it.
    player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  }
  // Takes the path of a server reply: the count goes into a status record and UpdateState() hands
  // it to the player, so the tests cover the chain from the record to the counter's text.
  void SetUnread(int32_t count) {
    Vorl::Network::ServerResponseUserStatus status;
    status.totalUnreadedMessageCount = count;
    player->UpdateState(status);
  }
  // The chats home over the real provider, its "gotoScreen" names noted in `opened`.
  void BuildChatsHome() {
    provider = std::make_unique<ProceduralDataProvider>(&storage, player);
    provider->FillData();
    // The handle has to be kept in a member, since releasing it ends the handler. The handler
    // writes into `opened`, so it must not outlive the fixture.
    sub = router.Subscribe("gotoScreen", ProceduralEventRouter::SimpleHandler([this](const std::string& p) { opened.push_back(p); }));
    controller->BuildScreen("ChatLobby", hostRect);
    Step(3);
  }
  void TearDown() override {
    // The subscription goes first, so nothing raised while the base tears down reaches `opened`.
    // The provider stays until the base has finished.
    sub.reset();
    ProceduralBuilderFixture::TearDown();
    provider.reset();
  }
  Vorl::PlayerStats* player = nullptr;
  std::unique_ptr<ProceduralDataProvider> provider;
  Vorl::RX::SubscriptionPtr sub;
  std::vector<std::string> opened;
};

TEST_F(ProceduralButtonsTest, CounterTextIsEmptyForNoneAndCappedPastNinetyNine) {
  // The edges are what matter: 0 and below give an empty text, 99 is the last count written out,
  // and 100 is the first to become "99+".
  const std::pair<int64_t, const char*> cases[] = {{-3, ""}, {0, ""}, {1, "1"}, {7, "7"}, {99, "99"}, {100, "99+"}, {2500, "99+"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(ProceduralDataProvider::CounterText(count), text) << count;
}

TEST_F(ProceduralButtonsTest, TheMessagesCounterFollowsTheUnreadMessagesAndAPressOpensTheConversations) {
  BuildChatsHome();
  auto* messages = Find<PButtonWithTextAndCounter>("Messages");
  auto* contacts = Find<PButtonWithText>("Contacts");
  ASSERT_NE(messages, nullptr);
  ASSERT_NE(contacts, nullptr);
  // Without unread messages the button stands, its counter hidden.
  EXPECT_TRUE(messages->sceneObject()->isActive());
  ASSERT_NE(messages->captionText(), nullptr);
  EXPECT_EQ(messages->captionText()->text(), "Messages");
  EXPECT_FALSE(messages->counterShown());
  EXPECT_EQ(contacts->captionText()->text(), "Contacts");
  // No Step() follows, so the counter has to change within the UpdateState() call itself and not
  // at a later frame.
  SetUnread(7);
  EXPECT_TRUE(messages->counterShown());
  EXPECT_EQ(messages->counterText()->text(), "7");
  SetUnread(250);
  EXPECT_EQ(messages->counterText()->text(), "99+");
  SetUnread(0);
  // Back at zero the counter goes, while the button itself stays active and can still be pressed.
  EXPECT_FALSE(messages->counterShown());
  EXPECT_TRUE(messages->sceneObject()->isActive());
  ASSERT_NE(messages->button(), nullptr);
  messages->button()->Click();
  Step(30);
  contacts->button()->Click();
  // The "Messages" button asks for "DialogsList", a name unlike its caption. Comparing the whole
  // list also proves that one press raises one event.
  EXPECT_EQ(opened, (std::vector<std::string>{"DialogsList", "Contacts"}));
  // A reset leaves the pooled button without its caption and counter, and deaf to the source.
  SetUnread(3);
  // The counter is put on by three unread messages just before this build, so finding it hidden
  // afterwards shows that the reset cleared it.
  controller->BuildScreen("CarromLobby", hostRect);
  Step(3);
  EXPECT_FALSE(messages->counterShown());
  EXPECT_EQ(messages->captionText()->text(), "");
  // A count other than 3 makes the source really change; a button still subscribed would show "5"
  // here.
  SetUnread(5);
  EXPECT_FALSE(messages->counterShown());
  controller->Reset();
}

TEST_F(ProceduralButtonsTest, TheTasksCounterWaitsForTheTaskListsFirstUpdateThenCountsItsTasks) {
  // Resizing the vector directly fires no update event, which is how the list can hold two tasks
  // while the counter knows of none.
  player->tasks().tasks.resize(2);
  BuildChatsHome();
  auto* tasks = Find<PButtonWithTextAndCounter>("Tasks");
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(tasks->captionText()->text(), "Tasks");
  EXPECT_FALSE(tasks->counterShown()) << "two tasks, but the list has not said it changed yet";
  EXPECT_FALSE(storage.GetDataValue<bool>("DTasksCounterEnabled"));
  std::vector<Vorl::Task> arrived(3);
  for (uint32_t i = 0; i < arrived.size(); ++i) arrived[i].taskId = 10 + i;
  // The three arrivals, ids 10 to 12, join the two tasks already there, so the counter reads 2 + 3
  // = 5.
  player->tasks().UpdateTasks(arrived, 0);
  EXPECT_TRUE(tasks->counterShown());
  EXPECT_EQ(tasks->counterText()->text(), "5");
  EXPECT_TRUE(storage.GetDataValue<bool>("DTasksCounterEnabled"));
  // Clearing the vector is as silent as resizing it was; the counter follows at the
  // FireUpdateEvent() below.
  player->tasks().tasks.clear();
  player->tasks().FireUpdateEvent();
  EXPECT_FALSE(tasks->counterShown());
  EXPECT_EQ(storage.GetDataValue<std::string>("DGetTasksCount"), "");
  tasks->button()->Click();
  EXPECT_EQ(opened, (std::vector<std::string>{"Tasks"}));
  controller->Reset();
}

}  // namespace
