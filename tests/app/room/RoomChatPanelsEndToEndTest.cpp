// The room chat's panels as the app runs them at the sandbox's table: truth-or-dare task lines
// from the round's pushes (a hostile text inert; the player's own given-up task a line, another
// player's a toast), the sticker panel from the input bar, and an entertainer's room message.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/room/TableTestSupport.h"
#include "dialogs/games/ToDVoteReportDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "dialogs/games/EntertainersEditRoomMessageDialog.h"
#include "room/chat/ChatToDMessageView.h"
#include "games/room_games/ToDController.h"
#include "room/chat/ToDVoteParts.h"
#include "games/room_games/ToDVoting.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "net/backend/ServerTime.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "room/screen/RoomChatHookup.h"
#include "app/Game.h"
#include "room/game/RoomState.h"
#include "net/records/TruthOrDareRecords.h"
#include "games/room_games/ToDCompetitionService.h"
#include "games/room_games/ToDController.h"
#include "room/screen/RoomScreenView.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "room/chat/ChatMessageReplyPanel.h"
#include "room/extras/MessageStickersController.h"
#include "social/messages/MessageStickersPanel.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "room/chat/RoomChatView.h"
#include "sandbox/RoomTable.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {
namespace {

using Vorl::Chat::ChatToDMessageData;
using Vorl::Chat::RoomChatView;

// Fixture for the panel tests. Rounds are scripted: the helpers push the server's JSON through the
// socket, and nothing shows until the test steps frames, so each push is followed by StepUntil on
// the expected result. The lookups below return null or an empty string when nothing is there yet,
// which lets those waits poll them.
class RoomChatPanelsEndToEndTest : public TableStartupTest {
 protected:
  // Keeps only the truth-or-dare lines, in the order of the chat's own list, so index 0 is the
  // oldest one pushed. The vector is built anew on each call: a kept copy does not grow when a
  // later line arrives.
  std::vector<std::shared_ptr<ChatToDMessageData>> ToDLines() const {
    std::vector<std::shared_ptr<ChatToDMessageData>> out;
    for (const auto& l : Chat()->lines())
      if (auto m = std::dynamic_pointer_cast<ChatToDMessageData>(l)) out.push_back(m);
    return out;
  }
  // A round push whose task (a typed answer, activity kind 2) belongs to `userId`.
  void PushTask(const char* method, uint64_t userId, const std::string& name, const std::string& text, bool completed,
                const std::vector<uint64_t>& canVote = {}) {
    // The round pushes name the room they are for.
    const int roomId = initializer->game().roomState->roomId;
    // Without voters no round start is pushed, so a later call for the same "r1" leaves the voters
    // named by an earlier call as they were.
    if (!canVote.empty())
      socket.Push("tod.roundStarted", nlohmann::json{{"roundId", "r1"}, {"roomId", roomId}, {"usersCanVote", canVote}}.dump());
    // The context carries no voteFinishTime, and the sandbox's table is not told of any voting.
    // Tests that need votes use PushVotedTask instead.
    nlohmann::json context = {{"user", {{"userId", userId}, {"firstName", name}, {"sex", 1}}},
                              {"text", text}, {"isCompleted", completed}, {"choice", 1}};
    socket.Push(method, nlohmann::json{{"player", userId}, {"roundId", "r1"}, {"roomId", roomId}, {"stageId", 5}, {"todContextType", 2},
                                       {"todContext", context}}.dump());
  }
  uint64_t Own() const { return world.player.userId; }
  // A done task of `userId` whose voting runs `seconds` more.
  // A round from its start to its task's answer; `activity`, when given, is the task the round's
  // choice push carries.
  void PushVotedTask(uint64_t userId, const std::string& round, int seconds, const std::vector<uint64_t>& canVote,
                     const nlohmann::json& activity = nullptr) {
    // The finish is a moment on the server's clock, not a duration: with the clock at 1000 and 20
    // seconds to run, the push carries 1020.
    const uint64_t finish = Vorl::Network::ServerTime::time() + static_cast<uint64_t>(seconds);
    // The table learns of the round and its voters before the app does, so a vote sent as soon as
    // the line shows is judged against the right list.
    table->OpenToDVoting(round, seconds, userId, canVote);
    const int roomId = initializer->game().roomState->roomId;
    socket.Push("tod.roundStarted", nlohmann::json{{"roundId", round}, {"roomId", roomId}, {"usersCanVote", canVote}}.dump());
    // The order is start, choice, answer. With a null activity the choice push is left out
    // entirely, and the answer then arrives for a task the app was told nothing about.
    if (!activity.is_null())
      socket.Push("tod.roundChoiced",
                  nlohmann::json{{"player", userId}, {"roundId", round}, {"roomId", roomId}, {"stageId", 4}, {"activity", activity}}.dump());
    nlohmann::json context = {{"user", {{"userId", userId}, {"firstName", "Rita"}, {"sex", 1}}}, {"text", "my answer"},
                              {"isCompleted", true}, {"choice", 1}, {"voteFinishTime", finish}};
    socket.Push("tod.roundDoing", nlohmann::json{{"player", userId}, {"roundId", round}, {"roomId", roomId}, {"stageId", 5}, {"todContextType", 2},
                                                 {"todContext", context}}.dump());
  }
  // Finds the row by the identity of its data, not by text, so two lines with equal answers cannot
  // be confused. The result is null while the line has no row, and also when its row has no vote
  // part. Callers step a few frames after the line appears to give the row time to be built.
  Vorl::ToDVotePanelMessagePart* VotePanelOf(const std::shared_ptr<ChatToDMessageData>& line) const {
    auto* row = Chat()->chatScroller()->FindWidget<Vorl::ToD::ChatToDMessageView>(
        [&](const Vorl::ToD::ChatToDMessageView& v) { return v.data() == line; });
    return row && row->votesBuilder() ? row->votesBuilder()->GetElement<Vorl::ToDVotePanelMessagePart>() : nullptr;
  }
  // Null when the row offers no vote of that kind, as for REPORT on the player's own answer. Calls
  // that use the result directly depend on the kind being in the row.
  static Vorl::ToDVoteMessagePart* Vote(Vorl::ToDVotePanelMessagePart* panel, Vorl::Config::ToDVoteTypeEnum id) {
    for (auto* v : panel->votes())
      if (v->id == id) return v;
    return nullptr;
  }
  // A view that is still in the scene but inactive counts as closed, so waiting for null here
  // means waiting for the dialog to leave the screen.
  static Vorl::UI::Dialogs::ToDVoteReportDialogView* ReportDialog() {
    auto* view = engine::Scene::FindFirstOfType<Vorl::UI::Dialogs::ToDVoteReportDialogView>(false);
    return view && view->sceneObject()->isActiveInTree() ? view : nullptr;
  }
  // A failed assertion in here returns from this helper only. The button is looked up by its
  // template name, and a null view is reported as a missing button instead of being dereferenced.
  static void Press(Vorl::UI::Dialogs::ToDVoteReportDialogView* view, const char* button) {
    auto* b = view ? engine::TemplateParts(view->sceneObject()).Find<engine::Button>(button) : nullptr;
    ASSERT_NE(b, nullptr) << button;
    b->Click();
  }
  static std::string ToastText() {
    auto* toast = engine::Scene::FindFirstOfType<Vorl::UI::Dialogs::ToastDialogView>(false);
    if (!toast) return "";
    auto* text = engine::TemplateParts(toast->sceneObject()).Find<engine::Text>("_description");
    return text ? text->text() : "";
  }
};

TEST_F(RoomChatPanelsEndToEndTest, ARoundsTasksBecomeChatLinesAndAnotherPlayersGivenUpTaskAToast) {
  EnterTable();
  // The name and the answer both carry markup, and the answer also has a brace placeholder. The
  // player is among the voters, which is what canVoteOther is checked against below.
  PushTask("tod.roundDoing", 9001, "<b>Mallory</b>", "I sing <i>loud</i> {name}", true, {Own(), 9001});
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 1; }, 120)) << "the task's line shows";
  auto line = ToDLines()[0];
  EXPECT_EQ(line->context->text, "I sing <i>loud</i> {name}");
  EXPECT_TRUE(line->canVoteOther) << "the player may vote on this round";
  Step(5);
  // The predicate takes any row, which is enough while the chat holds a single truth-or-dare line.
  auto* row = Chat()->chatScroller()->FindWidget<Vorl::ToD::ChatToDMessageView>([](const Vorl::ToD::ChatToDMessageView&) { return true; });
  ASSERT_NE(row, nullptr) << "the line has its row";
  bool textShown = false;
  std::vector<engine::Text*> texts;
  row->sceneObject()->FindComponentsInChildren<engine::Text>(texts, true);
  // The text is found by exact comparison with the raw answer. textShown is needed because the
  // markup check sits inside the match: had no element matched, the loop would pass without
  // testing anything.
  for (auto* text : texts) {
    if (text->text() == "I sing <i>loud</i> {name}") {
      textShown = true;
      EXPECT_FALSE(text->showsMarkup()) << "a player's answer is shown as typed";
    }
  }
  EXPECT_TRUE(textShown);

  // Another player's task given up: no line, a toast.
  PushTask("tod.roundChoiced", 9002, "Trent", "", false);
  // A line that must not come can only be checked after giving it time to come, hence the fixed
  // steps before the count.
  Step(60);
  EXPECT_EQ(ToDLines().size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return ToastText() == "Trent skips a turn"; }, 120)) << "the toast names the player: " << ToastText();

  // The player's own task given up: a line without votes.
  PushTask("tod.roundChoiced", Own(), "Me", "", false);
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 2; }, 120));
  EXPECT_FALSE(ToDLines()[1]->context->isCompleted);
  EXPECT_EQ(ToDLines()[1]->voting, nullptr);
}

// The vote row of another player's task: live counts from the table, one vote sent and every
// button locked at once, the countdown, and the end of the voting; the player's own line offers
// no vote but follows the counts.
TEST_F(RoomChatPanelsEndToEndTest, ATasksVoteRowCountsSendsOneVoteAndEndsWithItsTime) {
  using Vorl::Config::ToDVoteTypeEnum;
  EnterTable();
  // Twenty seconds keep this voting open for the whole first half and still open when r8 is added,
  // which the openCount check relies on.
  PushVotedTask(9001, "r7", 20, {Own(), 9001});
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 1; }, 120));
  auto line = ToDLines()[0];
  ASSERT_NE(line->voting, nullptr) << "the line carries the round's voting";
  Step(5);
  auto* panel = VotePanelOf(line);
  ASSERT_NE(panel, nullptr) << "the line shows its vote row";
  std::vector<int> ids;
  for (auto* v : panel->votes()) ids.push_back(static_cast<int>(v->id));
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5})) << "the module's votes, the report among them";
  for (auto* v : panel->votes()) {
    EXPECT_FALSE(v->isLocked());
    EXPECT_FALSE(v->isCountShown()) << "no count before the first vote";
    EXPECT_NE(v->imageUrl().find("/tod/votes/"), std::string::npos) << v->imageUrl();
  }
  EXPECT_FALSE(panel->timerText().empty()) << "the voting counts down";

  // Another player's vote reaches the counts.
  socket.Push("tod.voteUpdated", nlohmann::json{{"roundId", "r7"}, {"voteId", 3}, {"incVoteId", 0}}.dump());
  // An incVoteId of 0 means that the vote counts as its own kind: voteId 3 raises SMILE from no
  // shown count to "1".
  ASSERT_TRUE(StepUntil([&] { return Vote(panel, ToDVoteTypeEnum::SMILE)->countText() == "1"; }, 120));
  EXPECT_TRUE(Vote(panel, ToDVoteTypeEnum::SMILE)->isCountShown());

  // The player's LIKE: sent once, every button locked at once, LIKE selected, the count from the table.
  Vote(panel, ToDVoteTypeEnum::LIKE)->OnVotePressed();
  // These presses follow the first with no frame between them. The lock therefore has to be set
  // inside the first press; waiting for the server's answer would let the second LIKE and the OK
  // through.
  Vote(panel, ToDVoteTypeEnum::LIKE)->OnVotePressed();
  Vote(panel, ToDVoteTypeEnum::OK)->OnVotePressed();
  for (auto* v : panel->votes()) EXPECT_TRUE(v->isLocked());
  EXPECT_TRUE(Vote(panel, ToDVoteTypeEnum::LIKE)->isSelectedLook());
  EXPECT_FALSE(Vote(panel, ToDVoteTypeEnum::OK)->isSelectedLook());
  // Lock and selection are local and immediate, but the number comes from the table, so it needs
  // frames to arrive. If it does not, the table's last refusal is printed as the reason.
  ASSERT_TRUE(StepUntil([&] { return Vote(panel, ToDVoteTypeEnum::LIKE)->countText() == "1"; }, 300))
      << (table->refusals().empty() ? std::string() : table->refusals().back());
  ASSERT_EQ(table->todVotes.size(), 1u);
  EXPECT_EQ(table->todVotes[0]["voteId"], 4);
  EXPECT_EQ(table->todVotes[0]["roundId"], "r7");
  // todVotes holds the votes the table accepted, so a refused duplicate would not show there.
  // Counting the requests proves that no second one was sent.
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/VoteForResult"), 1);
  EXPECT_EQ(line->voting->selectedVote, ToDVoteTypeEnum::LIKE);

  // The player's own task: no vote to give, counts still follow; the end of its time ends it.
  PushVotedTask(Own(), "r8", 3, {Own(), 9001});
  // Three seconds are enough to check the locked row and one count, and short enough to wait for
  // the end of the voting below.
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 2; }, 120));
  auto own = ToDLines()[1];
  Step(5);
  auto* ownPanel = VotePanelOf(own);
  ASSERT_NE(ownPanel, nullptr);
  for (auto* v : ownPanel->votes()) EXPECT_TRUE(v->isLocked()) << "no vote on the player's own answer";
  EXPECT_EQ(Vote(ownPanel, ToDVoteTypeEnum::REPORT), nullptr) << "nobody reports their own answer";
  // Here the vote given and the kind counted differ. voteId 5 with incVoteId 2 raises DISLIKE to
  // "1", while OK stays without a count.
  socket.Push("tod.voteUpdated", nlohmann::json{{"roundId", "r8"}, {"voteId", 5}, {"incVoteId", 2}}.dump());
  ASSERT_TRUE(StepUntil([&] { return Vote(ownPanel, ToDVoteTypeEnum::DISLIKE)->countText() == "1"; }, 120))
      << "without neutral votes the server's counted kind goes up";
  EXPECT_FALSE(Vote(ownPanel, ToDVoteTypeEnum::OK)->isCountShown());
  auto& votings = initializer->game().toDController->toDVotingService();
  // Both r7 and r8 are still open. This also shows that the wait below starts before the player's
  // own voting has run out.
  EXPECT_EQ(votings.openCount(), 2u);
  bool ended = false;
  // The handler compares the round's id, so the end of another voting does not satisfy the wait
  // for r8.
  auto token = votings.onVotingForMeCompleted.Add([&](const std::string& round) { ended = round == "r8"; });
  ASSERT_TRUE(StepUntil([&] { return ended; }, 60 * 6)) << "the voting on the player's answer ends with its time";
  votings.onVotingForMeCompleted.RemoveRegistration(token);
  EXPECT_TRUE(ownPanel->timerText().empty());
}

// Takes the report through both answers on the same row. The refusal comes first, so the unlocked
// buttons and the zero requests after it show that the dialog alone commits nothing, and the
// second press shows that the row can still be used.
TEST_F(RoomChatPanelsEndToEndTest, AReportAsksFirstANoChangesNothingAndAYesSendsItOnceWithItsReward) {
  using Vorl::Config::ToDVoteTypeEnum;
  EnterTable();
  PushVotedTask(9001, "r9", 20, {Own(), 9001});
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 1; }, 120));
  Step(5);
  auto* panel = VotePanelOf(ToDLines()[0]);
  ASSERT_NE(panel, nullptr);
  auto* report = Vote(panel, ToDVoteTypeEnum::REPORT);
  ASSERT_NE(report, nullptr);
  report->OnVotePressed();
  ASSERT_TRUE(StepUntil([&] { return ReportDialog() != nullptr; }, 120)) << "a report asks first";
  EXPECT_TRUE(ReportDialog()->isNameShown());
  // Unlike the other votes, a report does not lock the row when pressed; the lock comes with the
  // confirmation.
  EXPECT_FALSE(report->isLocked());
  Press(ReportDialog(), "_noButton");
  // Waiting for the first dialog to go makes sure that the next non-null ReportDialog() is the one
  // opened by the second press.
  ASSERT_TRUE(StepUntil([&] { return ReportDialog() == nullptr; }, 120));
  for (auto* v : panel->votes()) EXPECT_FALSE(v->isLocked()) << "declining changes nothing";
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/VoteForResult"), 0);

  report->OnVotePressed();
  ASSERT_TRUE(StepUntil([&] { return ReportDialog() != nullptr; }, 120));
  // The pointer is kept because the first yes may take the dialog off the screen. ReportDialog()
  // could then return null and the second press would test nothing.
  auto* dialog = ReportDialog();
  Press(dialog, "_yesButton");
  Press(dialog, "_yesButton");
  for (auto* v : panel->votes()) EXPECT_TRUE(v->isLocked()) << "a confirmed report locks the row at once";
  EXPECT_TRUE(report->isSelectedLook());
  ASSERT_TRUE(StepUntil([&] { return panel->flightsPlayed == 1; }, 300)) << "the vote's reward flies from the vote";
  // The coins fly on the layer over the room.
  auto* stage = Vorl::Widgets::FlyingPrizesAnimator::instance()->sceneObject();
  Step(3);
  // The layer is recognised by its neighbour: the flights' parent must also hold the dialogs'
  // container.
  EXPECT_NE(stage->parent()->FindChild("_dialogsContainer", false), nullptr) << "the flights' layer is the screen manager's";
  // Inactive pieces are not counted, so a piece that merely exists under the layer does not pass
  // for a coin in flight.
  EXPECT_TRUE(std::ranges::any_of(stage->children(), [](engine::SceneObject* c) { return c->name() == "FlyingPiece" && c->isActiveInTree(); }))
      << "a coin is on its way";
  ASSERT_EQ(table->todVotes.size(), 1u) << "sent once";
  EXPECT_EQ(table->todVotes[0]["voteId"], 1);
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/VoteForResult"), 1);
}

// The table takes a vote only from a player among the round's voters, and never on his own answer.
TEST_F(RoomChatPanelsEndToEndTest, TheTableRefusesAVoteOnTheOwnAnswerAndOneFromOutsideTheVoters) {
  EnterTable();
  // Each round breaks one rule or none. In r11 the player is a voter but the answer is his own, in
  // r12 the answer is another's but he is not on the list, and in r13 both conditions hold.
  PushVotedTask(Own(), "r11", 20, {Own(), 9001});
  PushVotedTask(9001, "r12", 20, {9001, 9002});
  PushVotedTask(9001, "r13", 20, {Own(), 9001});
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 3; }, 120));
  struct Row {
    const char* round;
    bool taken;
  } rows[] = {{"r11", false}, {"r12", false}, {"r13", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.round);
    // The list is held in a local because ToDLines() returns a new vector each time, and the
    // iterator found below must point into one that stays alive.
    const auto lines = ToDLines();
    auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l->voting && l->voting->roundId() == row.round; });
    ASSERT_NE(line, lines.end());
    // SendVote is called on the voting itself, past the row's locked buttons, so it is the table's
    // refusal that is tested and not the screen's. The callback writes to these locals, which is
    // why the loop waits for the answer before moving on to the next round. A refusal still
    // answers, with null products.
    bool answered = false, rewarded = false;
    (*line)->voting->SendVote(Vorl::Config::ToDVoteTypeEnum::LIKE, "test", [&](const auto& products) {
      answered = true;
      rewarded = products != nullptr;
    });
    ASSERT_TRUE(StepUntil([&] { return answered; }, 300));
    EXPECT_EQ(rewarded, row.taken);
  }
  ASSERT_EQ(table->todVotes.size(), 1u);
  EXPECT_EQ(table->todVotes[0]["roundId"], "r13");
}

TEST_F(RoomChatPanelsEndToEndTest, AnAutomaticTaskGetsNoVoting) {
  EnterTable();
  // The pushes match those of an ordinary voted task, finish time included. Only isAutomatic in
  // the choice push differs, so that flag is what leaves the line without a voting.
  PushVotedTask(9001, "r5", 20, {Own(), 9001}, {{"id", 3}, {"text", "spin again"}, {"type", 2}, {"isAutomatic", true}});
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 1; }, 120));
  EXPECT_EQ(ToDLines()[0]->voting, nullptr);
  // The round's result ends its task: the next round's task is voted on again.
  socket.Push("tod.roundResult",
              nlohmann::json{{"roundId", "r5"}, {"roomId", initializer->game().roomState->roomId}, {"stageId", 7}}.dump());
  // r6 is pushed without an activity, so nothing in it replaces what r5 said about its task. Had
  // the automatic task outlived r5's result, this line would have no voting either.
  PushVotedTask(9001, "r6", 20, {Own(), 9001});
  ASSERT_TRUE(StepUntil([&] { return ToDLines().size() == 2; }, 120));
  EXPECT_NE(ToDLines()[1]->voting, nullptr);
}

// Entering a truth-or-dare room: the tasks still open for voting come back as lines, without votes.
TEST_F(RoomChatPanelsEndToEndTest, TheSnapshotsOpenTasksShowAgainWithoutVotes) {
  EnterTable();
  Vorl::Network::Events::ToDStateData snapshot;
  snapshot.roomId = initializer->game().roomState->roomId;
  // The snapshot gives the task's kind as a number and its context as a JSON string, not as a
  // nested object like the pushes do.
  snapshot.activeVotingList.push_back({Vorl::ActivityTypeEnum{2},
                                       {R"({"user":{"userId":9001,"firstName":"Rita"},"text":"still open","isCompleted":true})"}});
  initializer->game().toDController->OnSnapshot(snapshot);
  auto* hookup = engine::Scene::FindFirstOfType<Vorl::Room::RoomChatHookup>(true);
  ASSERT_NE(hookup, nullptr);
  // The snapshot and the request to show it are made by direct calls, so the line is expected at
  // once, without stepping.
  hookup->TryShowToDContextMessage();
  ASSERT_EQ(ToDLines().size(), 1u);
  EXPECT_EQ(ToDLines()[0]->context->text, "still open");
  EXPECT_EQ(ToDLines()[0]->voting, nullptr);
  // Another room's snapshot changes nothing; this room's later one without open tasks has none.
  Vorl::Network::Events::ToDStateData other;
  other.roomId = snapshot.roomId + 1;
  initializer->game().toDController->OnSnapshot(other);
  // The list still holds the one task from the first snapshot. The foreign snapshot has an empty
  // list, so applying it by mistake would show up here as 0.
  EXPECT_EQ(initializer->game().toDController->activeVotingContextList().size(), 1u);
  Vorl::Network::Events::ToDStateData later;
  later.roomId = snapshot.roomId;
  initializer->game().toDController->OnSnapshot(later);
  EXPECT_TRUE(initializer->game().toDController->activeVotingContextList().empty());
}

TEST_F(RoomChatPanelsEndToEndTest, TheInputBarsStickerButtonOpensThePanelAndAStickerGoesToTheTable) {
  EnterTable();
  // The stickers become enabled some time after the table is entered, and the button is looked for
  // only after that.
  ASSERT_TRUE(StepUntil([&] { return initializer->game().messageStickersController->messageStickersEnabled(); }, 900));
  RoomChatView* chat = Chat();
  auto* button = chat->inputPanel()->sceneObject()->FindChild("_innerStickerButton");
  ASSERT_TRUE(button && button->isActiveInTree()) << "the bar shows its sticker button while nobody types";
  button->FindComponent<engine::Button>()->Click();
  Vorl::MessageStickersPanel* panel = chat->stickersPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(StepUntil([&] { return panel->isShowed() && panel->sceneObject()->isActiveInTree(); }, 120)) << "the panel opens";
  EXPECT_GT(chat->inputPanel()->barPosition(), 0) << "the bar moves up over the panel";
  EXPECT_LT(chat->replyPanel()->leftOffset, 0) << "the panel stands for an open keyboard: the answer preview widens";
  // The first pack is the player's own.
  panel->ScrollToCategory(1);
  // Lets the scroll settle, since the next lookup finds only rows that are visible at that moment.
  Step(60);
  auto* row = panel->list()->FindVisibleWidget<Vorl::MessageStickersPackPanel>();
  ASSERT_TRUE(row && row->stickerPackId() == 1 && !row->stickerItems().empty());
  ASSERT_TRUE(row->stickerItems()[0]->isAvailable());
  const size_t sent = table->sentChat.size();
  row->stickerItems()[0]->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return table->sentChat.size() == sent + 1; }, 300)) << "the sticker goes to the table";
  const std::string stickerId = table->sentChat.back().value("stickerId", std::string());
  // An empty id and "0" are both ruled out, so the message must name an actual sticker.
  EXPECT_TRUE(!stickerId.empty() && stickerId != "0") << stickerId;
  // The keyboard closes the panel and the bar goes back down.
  chat->inputPanel()->ShowKeyboard();
  Step(5);
  EXPECT_FALSE(panel->isShowed());
  EXPECT_EQ(chat->inputPanel()->barPosition(), 0);
  // A tap on the chat above the open panel closes it too.
  chat->inputPanel()->HideKeyboard();
  chat->OnMessageStickersPressed();
  ASSERT_TRUE(StepUntil([&] { return panel->isShowed() && panel->sceneObject()->isActiveInTree(); }, 120));
  Step(5);
  // Opening and closing by an outside press can collide: if the press that opened the panel also
  // counted as one outside it, the panel would be shut again within these frames.
  EXPECT_TRUE(panel->isShowed()) << "the press that opened it does not close it";
  // Corner 0 is the bottom left and corner 2 the top right. With corners at x 0 and 1000 and a top
  // edge at y 600, the tap lands at (500, 750), centred and 150 above the panel.
  const auto corners = engine::RectTransform::Of(panel->sceneObject())->worldCorners();
  engine::Ui::TapAt({(corners[0].x + corners[2].x) / 2, corners[2].y + 150});
  ASSERT_TRUE(StepUntil([&] { return !panel->isShowed(); }, 30)) << "a press outside the panel closes it";
  EXPECT_EQ(chat->inputPanel()->barPosition(), 0);
}

TEST_F(RoomChatPanelsEndToEndTest, AnEntertainersPenEditsTheRoomsMessage) {
  EnterTable();
  RoomChatView* chat = Chat();
  // The flag is passed in directly, so the pen shows without the test having to make the player an
  // entertainer.
  chat->CheckEditAdminMessageButton(true);
  auto* pen = chat->sceneObject()->FindChild("_editAdminMessageButton");
  ASSERT_TRUE(pen && pen->isActiveInTree());
  pen->FindComponent<engine::Button>()->Click();
  using Vorl::FeatureDialogs::EntertainersEditRoomMessageDialogView;
  ASSERT_TRUE(StepUntil([&] { return engine::Scene::FindFirstOfType<EntertainersEditRoomMessageDialogView>(false) != nullptr; }, 300));
  auto* dialog = engine::Scene::FindFirstOfType<EntertainersEditRoomMessageDialogView>(false);
  engine::TemplateParts parts(dialog->sceneObject());
  auto* input = parts.Find<engine::InputField>("_input");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->characterLimit(), 250);
  input->SetText("Karaoke at nine");
  // "Karaoke at nine" is 15 characters with its two spaces, and the counter follows SetText
  // without a frame in between.
  EXPECT_EQ(parts.Find<engine::Text>("_countText")->text(), "15/250");
  // The count is taken before the click and compared as a difference, so earlier requests to the
  // same address do not matter.
  const int labels = server.RequestCount("api/room/setAdminLabel");
  parts.Find<engine::Button>("_sendButton")->Click();
  parts.Find<engine::Button>("_sendButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/room/setAdminLabel") == labels + 1; }, 300));
  // A second request would come late, so frames are run before the count is checked again.
  Step(30);
  EXPECT_EQ(server.RequestCount("api/room/setAdminLabel"), labels + 1) << "a double tap sends once";
  EXPECT_EQ(server.LastRequest("api/room/setAdminLabel")->Json().value("text", ""), "Karaoke at nine");
}

// A truth-or-dare competition's start, end and cancel are lines of the table's chat; a plain
// update and the end of a competition nobody heard of are not. A winner's own line carries the
// winner's result; the chat hears of competitions only while the table shows.
TEST_F(RoomChatPanelsEndToEndTest, ACompetitionsStartEndAndCancelAreChatLinesWhileTheTableShows) {
  EnterTable();
  Vorl::ToDCompetitionService& competitions = initializer->game().toDController->toDCompetitionService;
  auto* hookup = engine::Scene::FindFirstOfType<Vorl::Room::RoomChatHookup>(true);
  ASSERT_TRUE(hookup);
  EXPECT_TRUE(competitions.HasToDChatEventsDelegate(hookup));
  auto lines = [&] {
    std::vector<std::shared_ptr<Vorl::Chat::ToDCompetitionMessageData>> out;
    for (const auto& l : Chat()->lines())
      if (auto m = std::dynamic_pointer_cast<Vorl::Chat::ToDCompetitionMessageData>(l)) out.push_back(m);
    return out;
  };
  const nlohmann::json own = {{"userId", Own()}, {"firstName", "Me"}};
  // usersAnswered is what holds the player: his id in the list sets isLockToExitRoom, and an
  // update without it releases him.
  socket.Push("tod.competitionStatus", nlohmann::json{{"id", "c1"}, {"type", "start"}, {"currentRound", 1}, {"totalRounds", 5},
                                                      {"usersAnswered", {Own()}}}.dump());
  ASSERT_TRUE(StepUntil([&] { return lines().size() == 1; }, 120)) << "no line for the start";
  EXPECT_EQ(lines()[0]->messageType, "start");
  EXPECT_EQ(lines()[0]->competitionId, "c1");
  EXPECT_TRUE(competitions.isActive);
  EXPECT_TRUE(competitions.isLockToExitRoom) << "a player who answered is held in the room";

  socket.Push("tod.competitionStatus", nlohmann::json{{"id", "c1"}, {"type", "update"}, {"currentRound", 2}, {"totalRounds", 5}}.dump());
  // c9 was never started, so its end must be ignored even though it names the player as the
  // winner.
  socket.Push("tod.competitionFinish", nlohmann::json{{"id", "c9"}, {"male", {{"user", own}, {"place", 1}}}}.dump());
  Step(30);
  EXPECT_EQ(lines().size(), 1u) << "an update or an unknown competition's end made a line";
  EXPECT_FALSE(competitions.isLockToExitRoom) << "the update no longer lists the player";
  // Locks the player in again. Without this the lock would already be off, and the check after the
  // finish would prove nothing.
  socket.Push("tod.competitionStatus", nlohmann::json{{"id", "c1"}, {"type", "update"}, {"currentRound", 3}, {"totalRounds", 5},
                                                      {"usersAnswered", {Own()}}}.dump());
  ASSERT_TRUE(StepUntil([&] { return competitions.isLockToExitRoom; }, 120));

  // The push contradicts itself on purpose: the player is the male winner, while myResult names
  // user 9002 in place 7. The line must take the result from the winners, giving "finishWin" and
  // the player's own id.
  socket.Push("tod.competitionFinish", nlohmann::json{{"id", "c1"}, {"male", {{"user", own}, {"place", 1}, {"points", 40}}},
                                                      {"female", {{"user", {{"userId", 9001}}}, {"place", 1}}},
                                                      {"myResult", {{"user", {{"userId", 9002}}}, {"place", 7}}}}.dump());
  ASSERT_TRUE(StepUntil([&] { return lines().size() == 2; }, 120)) << "no line for the end";
  auto finish = lines()[1];
  EXPECT_EQ(finish->messageType, "finishWin");
  ASSERT_TRUE(finish->leaderPair && finish->myResult && finish->myResult->leader && finish->myResult->leader->user);
  EXPECT_EQ(finish->myResult->leader->user->userId, Own()) << "a winner's result is the winner's own line";
  EXPECT_TRUE(competitions.stateContainer.GetState("c1")->isFinished);
  EXPECT_FALSE(competitions.isLockToExitRoom) << "a finished competition holds nobody in the room";
  // The update lists the player, which would lock him in a running competition. c1 is marked
  // finished, so it must not.
  socket.Push("tod.competitionStatus", nlohmann::json{{"id", "c1"}, {"type", "update"}, {"usersAnswered", {Own()}}}.dump());
  Step(30);
  EXPECT_FALSE(competitions.isLockToExitRoom) << "nor does a late update of it";

  socket.Push("tod.competitionCancel", nlohmann::json{{"id", "c1"}}.dump());
  // A cancel still makes its line after the competition has finished, as the third one.
  ASSERT_TRUE(StepUntil([&] { return lines().size() == 3; }, 120)) << "no line for the cancel";
  EXPECT_EQ(lines()[2]->messageType, "cancel");
  EXPECT_FALSE(competitions.isActive);

  // Home by the leave button: the chat no longer hears of competitions.
  auto* view = engine::Scene::FindFirstOfType<Vorl::Room::RoomScreenView>(true);
  ASSERT_TRUE(view);
  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_leaveButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  EXPECT_FALSE(competitions.HasToDChatEventsDelegate(hookup));
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// Opened wide from its button, the chat grows over the table: the table's field ends at the
// chat's top all the way and shows only above it; closed again, the table is whole.
TEST_F(RoomChatPanelsEndToEndTest, TheTablesFieldEndsAtTheChatsTopAsTheChatOpensAndCloses) {
  EnterTable();
  RoomChatView* chat = Chat();
  auto* view = engine::Scene::FindFirstOfType<Vorl::Room::RoomScreenView>(true);
  ASSERT_TRUE(chat && view);
  engine::TemplateParts parts(view->sceneObject());
  engine::SceneObject* field = parts.FindObject("_gameFieldClipRect");
  ASSERT_NE(field, nullptr);
  auto* fieldRt = engine::RectTransform::Of(field);
  auto* chatRt = engine::RectTransform::Of(chat->sceneObject());
  // Corner 1 is the top left and corner 0 the bottom left, with y growing upwards. Both lambdas
  // read the live rectangles, so they can be compared in the middle of the movement.
  auto chatTop = [&] { return chatRt->worldCorners()[1].y; };
  auto fieldBottom = [&] { return fieldRt->worldCorners()[0].y; };
  // A field with no clip value counts as not clipped.
  auto clipped = [&] { return engine::TemplateValue(field, "clip").value_or("") == "true"; };
  // The resting height is stored once, as the measure for the rise now and for the return at the
  // end.
  const float restTop = chatTop();
  EXPECT_NEAR(fieldBottom(), restTop, 0.5f);
  EXPECT_FALSE(clipped()) << "at rest the whole table shows";
  // The lowest seat stands in the field.
  auto* seat = engine::RectTransform::Of(parts.FindObject("_playerSlot6"));
  ASSERT_TRUE(seat && seat->sceneObject()->parent() != view->sceneObject());

  auto press = [&](const char* name) {
    engine::SceneObject* b = engine::TemplateParts(chat->sceneObject()).FindObject(name);
    ASSERT_TRUE(b && b->isActiveInTree()) << name;
    b->FindComponent<engine::Button>()->Click();
  };
  press("_expandBtn");
  ASSERT_TRUE(chat->expanded());
  // Half way up, and at its end, the field follows the chat's top.
  ASSERT_TRUE(StepUntil([&] { return chatTop() > restTop + 40; }, 60)) << "the chat rises";
  // Checked while the chat is still on its way, more than 40 units above its rest, so a field that
  // only jumps to its place at the end would fail here.
  EXPECT_NEAR(fieldBottom(), chatTop(), 0.5f);
  EXPECT_TRUE(clipped()) << "the table shows only above the chat";
  Step(120);
  EXPECT_NEAR(chat->topOffset(), 0.0f, 1.0f);
  EXPECT_NEAR(fieldBottom(), chatTop(), 0.5f);
  // The field's lower edge now lies above the seat's: with the field ending at 900 and the seat
  // starting at 700, the seat's lowest 200 units are cut off.
  EXPECT_GT(fieldBottom(), seat->worldCorners()[0].y) << "the lowest seat is under the chat";

  press("_collapseBtn");
  Step(120);
  EXPECT_FALSE(chat->expanded());
  // After the movement back a full unit of tolerance is allowed, against half a unit where the
  // field is compared with the chat's present top.
  EXPECT_NEAR(chatTop(), restTop, 1.0f);
  EXPECT_NEAR(fieldBottom(), restTop, 1.0f);
  EXPECT_FALSE(clipped()) << "closed, the whole table shows again";
}

}  // namespace
}  // namespace startup_test
