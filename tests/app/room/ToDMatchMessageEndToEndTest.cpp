// The truth-or-dare match dialog writing the first message itself, through the app against the
// sandbox's table and messenger: three players liked the player's answer; a typed text stays with
// its match while the player pages; a send goes once however often it is pressed, and once the
// server has stored it the toast says so and the match leaves the dialog and the matching's list;
// a sticker goes as a sticker; a refusal is shown and keeps the match and its draft; the last send
// closes the dialog.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/room/ToDTableTestSupport.h"
#include "dialogs/games/MatchDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/ToDController.h"
#include "net/records/Profile.h"
#include "net/records/SendChatParameters.h"
#include "room/screen/RoomScreenView.h"
#include "sandbox/MessengerRoutes.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::MatchDialog;
using Vorl::FeatureDialogs::MatchDialogView;

class ToDMatchMessageEndToEndTest : public ToDTableTest {
 protected:
  void SetUp() override {
    world.options.truthOrDareMatching = {{"isEnabled", true}, {"directMatchMessage", true}, {"dialogType", 2}, {"stickers", {7, 8, 9}}};
    ToDTableTest::SetUp();
    messenger = std::make_unique<sandbox::Messenger>(server, socket, sandbox::Messenger::Options{world.player.userId});
    messenger->SetStrangerCards([this](uint64_t id) { return table->SeatCard(id); });
  }
  void TearDown() override {
    StopApp();
    messenger.reset();
    ToDTableTest::TearDown();
  }
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.ownRoundsFirst = 5;
  }
  engine::Button* ShownButton(const char* name) {
    auto* button = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>(name);
    return button && button->sceneObject()->isActiveInTree() ? button : nullptr;
  }
  static std::string ToastText() {
    auto* toast = engine::Scene::FindFirstOfType<Vorl::UI::Dialogs::ToastDialogView>(false);
    if (!toast || !toast->sceneObject()->isActiveInTree()) return "";
    auto* text = engine::TemplateParts(toast->sceneObject()).Find<engine::Text>("_description");
    return text ? text->text() : "";
  }
  MatchDialogView* Dialog() const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* match = dynamic_cast<MatchDialog*>(dialog)) return match->isVisible() ? dynamic_cast<MatchDialogView*>(match->view()) : nullptr;
    return nullptr;
  }
  std::vector<uint64_t> Shown() const {
    std::vector<uint64_t> ids;
    for (const auto& match : Dialog()->matches()) ids.push_back(match->userId);
    return ids;
  }
  std::vector<nlohmann::json> SentTo(uint64_t id) {
    auto* conversation = messenger->Find(id);
    return conversation ? conversation->messages : std::vector<nlohmann::json>();
  }
  int Sends() const { return server.RequestCount("api/messenger/send_message"); }
  void Page(int page) {
    Dialog()->pager()->ScrollTo(page);
    Step(40);
  }
  std::unique_ptr<sandbox::Messenger> messenger;
};

TEST_F(ToDMatchMessageEndToEndTest, TheFirstMessageGoesFromTheDialogOnceAndItsMatchLeavesOnlyWhenTheServerStoredIt) {
  ASSERT_NO_FATAL_FAILURE(EnterToDTable());
  auto& tod = *initializer->game().toDController;
  // The player takes a dare and answers it in the chat.
  engine::Button* dare = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (dare = ShownButton("_dareButton")) != nullptr; }, 60 * 60)) << "no own choice";
  dare->Click();
  ASSERT_TRUE(StepUntil([&] { return tod.isChatOverrideActivitySend(); }, 60 * 30)) << "no task in words to answer";
  Vorl::SendChatParameters answer;
  answer.message = "Done it";
  Model()->SendToDChatAnswer(&answer);
  // A bot liked it; two more players at the table do too.
  ASSERT_TRUE(StepUntil([&] { return tod.firstMatches.size() == 1; }, 60 * 10)) << "no first match came";
  const uint64_t own = world.player.userId;
  for (const auto& seat : table->seats()) {
    if (!seat || seat->userId == own || seat->userId == tod.firstMatches.front() || tod.firstMatches.size() == 3) continue;
    table->Push("tod.matchStarted", {{"userId", seat->userId}, {"matching", {{"isMatch", true}, {"isFirstMatch", true}}}});
    ASSERT_TRUE(StepUntil([&, id = seat->userId] { return std::count(tod.firstMatches.begin(), tod.firstMatches.end(), id) == 1; }, 120));
  }
  ASSERT_EQ(tod.firstMatches.size(), 3u);
  const std::vector<uint64_t> liked = tod.firstMatches;
  // The voting on the answer ends; the dialog comes a moment later.
  ASSERT_TRUE(StepUntil([&] { return Dialog() != nullptr; }, 60 * 60)) << "no match dialog; dialogs " << Names();
  Step(30);
  MatchDialogView* view = Dialog();
  EXPECT_TRUE(view->isDirectMessage());
  EXPECT_TRUE(view->isInputShown()) << "stickers and a typed text";
  EXPECT_EQ(view->stickersShown().size(), 3u);
  EXPECT_TRUE(view->textButtonsShown().empty());
  EXPECT_EQ(view->buttonText(), "Send");
  EXPECT_EQ(Shown(), liked);

  // An empty text is not sent.
  Page(0);
  view->OnButtonPressed();
  Step(30);
  EXPECT_EQ(Sends(), 0);

  // Each match keeps what was typed for it.
  view->input()->SetText("Hi A <b>");
  Page(1);
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(view->input()->text(), "") << "the first match's draft is not the second's";
  view->input()->SetText("Hi B");
  Page(0);
  EXPECT_EQ(view->input()->text(), "Hi A <b>");
  Page(1);
  EXPECT_EQ(view->input()->text(), "Hi B");

  // The second of three, pressed twice and a sticker pressed while the text is on its way: one
  // message; the third shows, page 2 of 2.
  view->mainButton()->Click();
  view->mainButton()->Click();
  engine::Button* stickerMeanwhile = view->stickersShown().front().first;
  EXPECT_FALSE(stickerMeanwhile->interactable()) << "no other send while one runs";
  stickerMeanwhile->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown().size() == 2; }, 300)) << "the match stayed";
  EXPECT_EQ(Sends(), 1) << "one press, one message";
  ASSERT_EQ(SentTo(liked[1]).size(), 1u);
  EXPECT_EQ(SentTo(liked[1]).back().value("text", ""), "Hi B");
  EXPECT_EQ(ToastText(), "Message sent");
  EXPECT_EQ(Shown(), (std::vector<uint64_t>{liked[0], liked[2]}));
  EXPECT_EQ(tod.firstMatches, Shown()) << "the matching's list lost it too";
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(view->countText(), "2 from 2");
  EXPECT_EQ(view->input()->text(), "") << "the third match's own draft";
  EXPECT_TRUE(view->mainButton()->interactable()) << "the next match may be written to";

  // A sticker to the last: it goes as a sticker, and the first match shows, alone.
  Step(200);
  const auto sticker = view->stickersShown().front();
  sticker.first->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown().size() == 1; }, 300));
  ASSERT_EQ(SentTo(liked[2]).size(), 1u);
  EXPECT_EQ(SentTo(liked[2]).back().value("stickerId", 0), 7);
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_FALSE(view->isCountShown());
  EXPECT_EQ(view->input()->text(), "Hi A <b>");

  // The first match has blocked the player: the refusal shows, the match and its draft stay.
  const auto card = table->SeatCard(liked[0]);
  ASSERT_TRUE(card);
  messenger->conversations().push_back(sandbox::Messenger::Conversation{*card, {}, 0, false, nullptr, true});
  Step(200);
  view->mainButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return ToastText() == "blocked"; }, 300)) << "the refusal was not shown: " << ToastText();
  EXPECT_EQ(Shown(), (std::vector<uint64_t>{liked[0]}));
  EXPECT_EQ(tod.firstMatches, Shown());
  EXPECT_EQ(view->input()->text(), "Hi A <b>");
  EXPECT_TRUE(view->mainButton()->interactable()) << "a refused send may be tried again";
  EXPECT_TRUE(SentTo(liked[0]).empty());

  // Unblocked, the last send closes the dialog.
  messenger->Find(liked[0])->blocked = false;
  Step(200);
  view->mainButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Dialog() == nullptr; }, 300)) << "the dialog stayed";
  ASSERT_EQ(SentTo(liked[0]).size(), 1u);
  EXPECT_EQ(SentTo(liked[0]).back().value("text", ""), "Hi A <b>") << "the text as typed";
  EXPECT_TRUE(tod.firstMatches.empty());
  EXPECT_EQ(Sends(), 4);
}

}  // namespace
}  // namespace startup_test
