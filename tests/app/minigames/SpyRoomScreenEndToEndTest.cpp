// The spy room screen on the real socket: opened through the facade it enters a spy table,
// shows the seats, readies and withdraws through the central zone, votes through a seat's button,
// asks before leaving mid-round, and leaves at once once the game is over.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "app/minigames/SpyTableTestSupport.h"
#include "platform/ShareSheet.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SpyTable.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomScreen.h"
#include "net/records/Profile.h"
#include "room/chat/RoomChatView.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "dialogs/games/LeaveSpyRoomConfirmationDialog.h"
#include "dialogs/games/RobberConfirmDialog.h"
#include "engine/device/Preferences.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {

using Vorl::RoomGames::SpyRoomScreen;
using Vorl::RoomGames::SpyRoomScreenView;

class SpyRoomScreenEndToEndTest : public SpyTableStartupTest {
 protected:
  bool AtStage(Stage stage) { return state().state == stage; }
  // The follow mark on the room's card of that player; none: the card carries no mark.
  std::optional<bool> FollowMark(uint64_t userId) {
    const auto player = initializer->game().roomState->FindUserPlayer(userId);
    if (!player || !player->profile || !player->profile->userSubscriptionInfo) return std::nullopt;
    return player->profile->userSubscriptionInfo->isUserInSubscribes;
  }
  Vorl::FeatureDialogs::LeaveSpyRoomConfirmationDialogView* Confirmation() {
    return engine::Scene::FindFirstOfType<Vorl::FeatureDialogs::LeaveSpyRoomConfirmationDialogView>(false);
  }
  // The room open, the player ready and the game at its voting, seat 2 open to a vote.
  SpyRoomScreenView* OpenAtTheVoting() {
    OpenSpyRoom();
    SpyRoomScreenView* view = View();
    if (!view) return nullptr;
    view->centralZone().readyButton()->Click();
    if (!StepUntil([&] { return AtStage(Stage::VotingRound); }, 2400)) return nullptr;
    Step(2);
    return view->playerSlots()[2].voteButtonShown() ? view : nullptr;
  }
};

TEST_F(SpyRoomScreenEndToEndTest, TheScreenEntersASpyTableAndPlaysItsSeatsAndCentralZone) {
  OpenSpyRoom();
  SpyRoomScreenView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Model()->enterCount, 1);
  EXPECT_EQ(Model()->previousRoomId, table->roomId());
  // The seats show the players, from one; the seats the table does not fill stay empty.
  const auto& slots = view->playerSlots();
  EXPECT_EQ(slots[0].slotPosition(), 0);
  EXPECT_NE(slots[0].nameShown().find(table->seats()[0]->firstName), std::string::npos);
  EXPECT_EQ(slots[5].userId(), table->seats()[5]->userId);
  EXPECT_EQ(slots[6].slotPosition(), -1);
  EXPECT_EQ(view->SlotAt(-1), nullptr);
  EXPECT_EQ(view->SlotAt(12), nullptr);
  EXPECT_TRUE(view->centralZone().readyShown());
  // The invite button and an empty seat share the invitation with the own id; a player's seat does not.
  platform::ShareSheet::ResetForTests();
  view->centralZone().inviteButton()->Click();
  slots[6].seatButton()->Click();
  slots[1].seatButton()->Click();
  const auto& shared = platform::ShareSheet::sharedForTests();
  ASSERT_EQ(shared.size(), 2u);
  for (const auto& invitation : shared) {
    EXPECT_EQ(invitation.text.rfind("I'm playing Spy game, join me!", 0), 0u) << invitation.text;
    EXPECT_NE(invitation.text.find("invite?spyUserId=" + std::to_string(state().OwnId())), std::string::npos) << invitation.text;
  }
  EXPECT_EQ(view->infoPanel().textsShown(), "Push the button\nReady");
  EXPECT_FALSE(view->infoPanel().doubleShown());

  // Ready, then withdrawn, then ready again: each press sends once.
  view->centralZone().readyButton()->Click();
  view->centralZone().readyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return state().isReady() && view->centralZone().cancelShown(); }, 600));
  EXPECT_EQ(server.RequestCount("api/spyGame/userReady"), 1);

  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::AnswerRound); }, 900));
  // Two columns: the stage, and the player's word.
  EXPECT_EQ(view->infoPanel().textsShown(), "Description of the word\nYour word\nLighthouse");
  // Without a status the stage's column keeps its fixed height.
  EXPECT_FLOAT_EQ(view->infoPanel().doublePanel().leftColumnPreferredHeight(), 44);
  EXPECT_FALSE(view->centralZone().readyShown());
  EXPECT_FALSE(view->timerShown().empty());
  // The bots' answers show the seats again, but the stage's countdown runs on.
  const int secondsAtStart = std::atoi(view->timerShown().c_str());
  ASSERT_TRUE(StepUntil([&] { return !slots[1].answerShown().empty() && !slots[2].answerShown().empty(); }, 600));
  Step(120);
  EXPECT_LE(std::atoi(view->timerShown().c_str()), secondsAtStart - 2) << view->timerShown();
  // The own role is dealt; the others' stay hidden until the end.
  EXPECT_EQ(slots[0].roleShown(), "Peaceful");
  for (size_t i = 1; i < 6; ++i) EXPECT_EQ(slots[i].roleShown(), "") << i;
  engine::TemplateParts screenParts(view->sceneObject());
  // The answer through its dialog shows under the own seat.
  using Vorl::FeatureDialogs::SpyAnswerDialogView;
  ASSERT_TRUE(StepUntil([&] { return engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false) != nullptr; }, 300));
  engine::TemplateParts answerParts(engine::Scene::FindFirstOfType<SpyAnswerDialogView>(false)->sceneObject());
  answerParts.Find<engine::InputField>("_input")->SetText("It shines");
  answerParts.Find<engine::Button>("_sendButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return slots[0].answerShown() == "It shines"; }, 300));

  // Leaving mid-round asks first; staying keeps the player at the table.
  screenParts.Find<engine::Button>("_exitButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Confirmation() != nullptr; }, 120));
  EXPECT_EQ(Model()->leaveConfirmations, 1);
  engine::TemplateParts confirmParts(Confirmation()->sceneObject());
  confirmParts.Find<engine::Button>("_stayButton")->Click();
  confirmParts.Find<engine::Button>("_stayButton")->Click();
  Step(30);
  EXPECT_EQ(CurrentScreen(), "SpyRoomScreen");
  EXPECT_TRUE(table->ownPlayerSeated());

  // The voting: every other living seat offers a vote, the own seat none; a tap votes once.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::VotingRound); }, 1800));
  Step(2);
  EXPECT_FALSE(slots[0].voteButtonShown());
  EXPECT_TRUE(slots[2].voteButtonShown());
  slots[2].voteButton()->Click();
  slots[2].voteButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return state().GetMe()->isVoted && !slots[3].voteButtonShown(); }, 300));
  EXPECT_EQ(server.RequestCount("api/spyGame/roundVote"), 1);
  // Having voted, the player sees the voters' badges: the own one marked.
  ASSERT_TRUE(StepUntil([&] { return slots[2].votesShown().find("(1)") != std::string::npos; }, 300)) << slots[2].votesShown();
  EXPECT_EQ(slots[2].votesShown().rfind("🗳 ", 0), 0u);

  // The tie's short round: only the tied players answer again, and only the tied seats offer a vote.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::ShortAnswerRound); }, 3600));
  Step(2);
  for (size_t i = 1; i < 6; ++i)
    EXPECT_EQ(slots[i].answerShown().empty(), !state().IsToDeparture(slots[i].userId())) << i << ": " << slots[i].answerShown();
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::ShortVotingRound); }, 3600));
  Step(2);
  // The tied players' badges are the battle's; everybody else's stay plain.
  for (size_t i = 0; i < 6; ++i) {
    const bool tied = state().IsToDeparture(slots[i].userId());
    EXPECT_EQ(slots[i].iconShown(), tied ? Vorl::RoomGames::SpyNumberStatusIconType::battleIcon : Vorl::RoomGames::SpyNumberStatusIconType::defaultIcon) << i;
    EXPECT_EQ(slots[i].numberShown(), (tied ? "⚔" : "") + std::to_string(i + 1)) << i;
  }
  // An untied player is told to vote for a tied one, with the spies still to find by their count.
  EXPECT_EQ(view->infoPanel().textsShown(), "Vote for the tie participant\nFind 1 spy");
  EXPECT_TRUE(slots[2].voteButtonShown());
  for (size_t i = 1; i < 6; ++i)
    if (!state().IsToDeparture(slots[i].userId())) { EXPECT_FALSE(slots[i].voteButtonShown()) << i; }
  // The seat voted for in the first voting offers a fresh vote, and it goes out.
  slots[2].voteButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/spyGame/roundVote") == 2; }, 300));

  // The game is over: the words show and the exit leaves at once, back to the lobby.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::EndGame); }, 1800));
  Step(2);
  EXPECT_EQ(view->infoPanel().textsShown(), "The word of the peaceful\nLighthouse\nSpy word\nHarbour");
  EXPECT_FLOAT_EQ(view->infoPanel().doublePanel().leftColumnPreferredHeight(), -1) << "a status leaves the column to its texts";
  ASSERT_NE(view->SlotOf(table->spyTable().spyId()), nullptr);
  EXPECT_EQ(view->SlotOf(table->spyTable().spyId())->roleShown(), "Spy");
  EXPECT_EQ(slots[1].userId() == table->spyTable().spyId() ? "Spy" : "Peaceful", slots[1].roleShown());
  // The short round found the spy: the freemen's badges are the winners'.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(slots[i].iconShown(), slots[i].userId() == table->spyTable().spyId() ? Vorl::RoomGames::SpyNumberStatusIconType::defaultIcon
                                                                                 : Vorl::RoomGames::SpyNumberStatusIconType::winIcon)
        << i;

  // Under the seats: a like and following for every other player; the own seat shows only the
  // likes it got.
  EXPECT_FALSE(slots[0].likeButtonShown());
  EXPECT_FALSE(slots[0].addFriendShown());
  EXPECT_FALSE(slots[0].inFriendShown());
  EXPECT_EQ(slots[0].likeCountShown(), "+0");
  ASSERT_TRUE(slots[1].likeButtonShown());
  EXPECT_TRUE(slots[1].addFriendShown());
  EXPECT_EQ(slots[1].likeCountShown(), "");
  EXPECT_EQ(FollowMark(slots[1].userId()), false);
  // A like: the heart at once, one request for two taps, then the server's count.
  slots[1].likeButton()->Click();
  slots[1].likeButton()->Click();
  EXPECT_TRUE(slots[1].likedShown());
  EXPECT_FALSE(slots[1].likeButtonShown());
  ASSERT_TRUE(StepUntil([&] { return slots[1].likeCountShown() == "+1"; }, 300));
  EXPECT_EQ(server.RequestCount("api/spyGame/userLike"), 1);
  EXPECT_EQ(table->spyTable().likesOf(slots[1].userId()), 1);
  EXPECT_TRUE(slots[1].likedShown()) << "the heart stays once the count came";
  // Following: the friend mark shows at once; the server takes one follow and refuses the
  // other, whose button comes back.
  table->spyTable().refusedFollows.insert(slots[2].userId());
  slots[1].addFriendButton()->Click();
  slots[1].addFriendButton()->Click();
  slots[2].addFriendButton()->Click();
  EXPECT_TRUE(slots[1].inFriendShown());
  EXPECT_TRUE(slots[2].inFriendShown());
  EXPECT_FALSE(slots[2].addFriendShown());
  ASSERT_TRUE(StepUntil([&] { return slots[2].addFriendShown(); }, 300));
  EXPECT_FALSE(slots[2].inFriendShown());
  EXPECT_TRUE(slots[1].inFriendShown());
  EXPECT_FALSE(slots[1].addFriendShown());
  EXPECT_EQ(server.RequestCount("api/followers/add_follow"), 2);
  EXPECT_EQ(table->spyTable().followed().count(slots[1].userId()), 1u);
  EXPECT_EQ(table->spyTable().followed().count(slots[2].userId()), 0u);
  // The follow taken marks the player's card; the refused one leaves it as it was.
  EXPECT_TRUE(StepUntil([&] { return FollowMark(slots[1].userId()) == true; }, 300));
  EXPECT_EQ(FollowMark(slots[2].userId()), false);
  screenParts.Find<engine::Button>("_exitButton")->Click();
  EXPECT_EQ(Model() ? Model()->leaveConfirmations : 1, 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_FALSE(table->ownPlayerSeated());
  // The game left is over for the player: nothing of it stays for the next room.
  EXPECT_EQ(state().roomId, 0);
  EXPECT_EQ(state().state, Stage::WaitingGame);
  EXPECT_TRUE(state().spyGameUserCollection.spyGameUsers.empty());
  EXPECT_TRUE(state().gameId.empty());
}

// The spy table's card is the bottle room's: another player's seat opens it with that player, a
// press acts once and closes it; profile, conversation and complaint open their screens (the
// table resumes when shown again, with no new entry) and the photo opens its zoom.
TEST_F(SpyRoomScreenEndToEndTest, TheSeatsCardIsTheRoomsCardAndItsButtonsOpenTheirScreens) {
  // The VIP levels' badges show on the card (the table's bots stand at levels 2 to 5).
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : options["modules"])
    if (module.value("type", std::string()) == "vip_system") module["parameters"]["isExtendedUi"] = true;
  sandbox::SetOptionsSnapshot(server, options);
  OpenSpyRoom();
  const uint64_t bot = table->seats()[1]->userId;
  auto card = [&] { return View()->seatCard(); };
  auto openCard = [&] {
    View()->playerSlots()[1].seatButton()->Click();
    EXPECT_TRUE(card() && card()->visible());
    EXPECT_EQ(card() ? card()->shownUserId() : 0u, bot);
    return engine::TemplateParts(View()->sceneObject()->FindChild("_userHud"));
  };
  ASSERT_NE(card(), nullptr);
  // Every other seat's card names its player as typed (the table's bots carry markup, links and
  // right-to-left text in their names), shown plain.
  for (size_t i = 1; i < 6; ++i) {
    SCOPED_TRACE(i);
    View()->playerSlots()[i].seatButton()->Click();
    ASSERT_TRUE(card()->visible());
    auto* name = engine::TemplateParts(View()->sceneObject()->FindChild("_userHud")).Find<engine::Text>("_nameCaption");
    ASSERT_NE(name, nullptr);
    // A long name is cut as at the bottle table ("…" or ".."), never reformatted.
    const std::string typed = table->FindSeat(View()->playerSlots()[i].userId())->firstName;
    std::string shown = name->text();
    for (const std::string cut : {"..", "…"})
      if (shown.size() > cut.size() && shown.compare(shown.size() - cut.size(), cut.size(), cut) == 0 && shown != typed)
        shown.resize(shown.size() - cut.size());
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(typed.rfind(shown, 0), 0u) << name->text();
    View()->CloseSeatCard();
    // The next card opens while this one's shop still fills its collection cards.
    Step(40);
  }
  // The own seat opens nothing.
  View()->playerSlots()[0].seatButton()->Click();
  EXPECT_FALSE(card()->visible());

  struct Case {
    const char* button;
    const char* screen;
  };
  int resumed = Model()->resumeCount;
  for (const Case& c : {Case{"_profileButton", "ProfileScreen"}, Case{"_privateButton", "PersonalDialogScreen"},
                        Case{"_complainButton", "ComplainScreen"}, Case{"_vipSystemBadgeButton", "VipSystemScreen"}}) {
    SCOPED_TRACE(c.button);
    auto* button = openCard().Find<engine::Button>(c.button);
    ASSERT_NE(button, nullptr);
    button->Click();
    button->Click();
    EXPECT_FALSE(card()->visible()) << "the press closes the card";
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == c.screen && !LoadingVisible(); }, 900)) << CurrentScreen();
    Vorl::UI::Openers::instance()->OpenSpyRoomScreen({}, "fromMeta", "");
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    EXPECT_EQ(Model()->resumeCount, ++resumed) << "the table resumes";
    EXPECT_TRUE(table->ownPlayerSeated());
  }
  // The badge's press told where it was pressed, with the seated player's level.
  const int level = table->SeatCard(bot)->value("vipSystemLevelId", 0);
  ASSERT_GE(level, 2);
  EXPECT_TRUE(std::any_of(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
    return e.key == "vip_system_screen_click" && e.value == std::to_string(level) && e.plc == SpyRoomScreen::fromRoom;
  }));
  // Giving the player the season pass opens the pass's dialog for them.
  auto* give = openCard().Find<engine::Button>("_giveVpBtnTop");
  ASSERT_NE(give, nullptr);
  give->Click();
  EXPECT_FALSE(card()->visible());
  ASSERT_TRUE(StepUntil([&] { return !uiManager->visibleDialogs().empty(); }, 300));
  uiManager->HideAllDialogs();
  Step(30);
  openCard().Find<engine::Button>("_zoomPhotoButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("ZoomImageDialog"); }, 4000, 0.002f)) << card()->visible();
  uiManager->HideAllDialogs();
  Step(30);
  // A player leaving the seat closes their card.
  openCard();
  table->BotLeaves(bot);
  ASSERT_TRUE(StepUntil([&] { return !card()->visible(); }, 600));
}

// The room chat at the spy table: a line goes out once, as typed, and the server's copy takes the
// echo's place; the card's message button names the player in the input.
TEST_F(SpyRoomScreenEndToEndTest, TheTablesChatSendsOnceAndTheCardNamesThePlayerInIt) {
  OpenSpyRoom();
  auto* chat = engine::Scene::FindFirstOfType<Vorl::Chat::RoomChatView>(true);
  ASSERT_NE(chat, nullptr);
  auto lines = [&](const std::string& text) {
    int n = 0;
    for (const auto& l : chat->lines())
      if (auto m = std::dynamic_pointer_cast<Vorl::Chat::ChatMessageData>(l); m && m->text == text) ++n;
    return n;
  };
  const std::string typed = "who is the spy? <b>not me</b>";
  chat->SetInputText(typed);
  chat->TryInvokeSendMessageWithInputText();
  EXPECT_EQ(lines(typed), 1) << "the echo shows at once";
  ASSERT_TRUE(StepUntil([&] { return table->sentChat.size() == 1; }, 600));
  EXPECT_EQ(table->sentChat[0]["message"], typed) << "sent as typed";
  Step(60);
  EXPECT_EQ(table->sentChat.size(), 1u) << "sent once";
  EXPECT_EQ(lines(typed), 1) << "the server's copy takes the echo's place";

  // The card's message button puts the player's name into the input.
  View()->playerSlots()[1].seatButton()->Click();
  auto* message = engine::TemplateParts(View()->sceneObject()->FindChild("_userHud")).Find<engine::Button>("_messageButton");
  ASSERT_NE(message, nullptr);
  message->Click();
  EXPECT_FALSE(View()->seatCard()->visible());
  ASSERT_NE(chat->inputPanel(), nullptr);
  EXPECT_NE(chat->inputPanel()->text().find(table->seats()[1]->firstName), std::string::npos) << chat->inputPanel()->text();
}

// A player in the game who wrote no answer shows the placeholder in the voting; the answer stage
// shows the answering look.
TEST_F(SpyRoomScreenEndToEndTest, APlayerWithoutAnAnswerShowsThePlaceholderInTheVoting) {
  OpenSpyRoom();
  SpyRoomScreenView* view = View();
  ASSERT_NE(view, nullptr);
  const auto& slots = view->playerSlots();
  view->centralZone().readyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::AnswerRound); }, 1500));
  Step(2);
  EXPECT_EQ(slots[0].answerShown(), "…") << "answering";
  // The player lets the answer stage run out.
  ASSERT_TRUE(StepUntil([&] { return AtStage(Stage::VotingRound); }, 2400));
  Step(2);
  EXPECT_EQ(slots[0].answerShown(), "HERE IS THE RESPONSE OF A USER WHO DID NOT WRITE A RESPONSE");
  EXPECT_EQ(slots[1].answerShown(), state().spyGameUserCollection.spyGameUsers[1].answer);
  EXPECT_NE(slots[1].answerShown(), SpyRoomScreenView::GetPlaceHolderText());
}

// A vote the server refuses: the seat hid its button at the tap, and the voting shows again to
// vote anew; the next vote counts once.
TEST_F(SpyRoomScreenEndToEndTest, ARefusedVoteShowsTheVotingAgain) {
  SpyRoomScreenView* view = OpenAtTheVoting();
  ASSERT_NE(view, nullptr);
  const auto& slots = view->playerSlots();
  table->spyTable().refusedVotes.insert(slots[2].userId());
  slots[2].voteButton()->Click();
  EXPECT_FALSE(slots[2].voteButtonShown()) << "hidden at the tap";
  ASSERT_TRUE(StepUntil([&] { return slots[2].voteButtonShown(); }, 300)) << "the voting shows again";
  EXPECT_FALSE(state().GetMe()->isVoted);
  EXPECT_EQ(server.RequestCount("api/spyGame/roundVote"), 1);
  table->spyTable().refusedVotes.clear();
  slots[2].voteButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return state().GetMe()->isVoted && !slots[2].voteButtonShown(); }, 300));
  EXPECT_EQ(server.RequestCount("api/spyGame/roundVote"), 2);
}

// While the own vote is on its way every seat's vote button is gone: a tap on another seat sends
// nothing; the answer leaves the player voted.
TEST_F(SpyRoomScreenEndToEndTest, AVoteOnItsWayHidesEverySeatsVoteButton) {
  SpyRoomScreenView* view = OpenAtTheVoting();
  ASSERT_NE(view, nullptr);
  const auto& slots = view->playerSlots();
  ASSERT_TRUE(slots[3].voteButtonShown());
  server.HoldAnswers("api/spyGame/roundVote");
  slots[2].voteButton()->Click();
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_FALSE(slots[i].voteButtonShown()) << "seat " << i;
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/spyGame/roundVote") == 1; }, 300));
  slots[3].voteButton()->Click();
  Step(10);
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_FALSE(slots[i].voteButtonShown()) << "seat " << i;
  EXPECT_EQ(server.RequestCount("api/spyGame/roundVote"), 1) << "one vote on its way at a time";
  server.StopHolding("api/spyGame/roundVote");
  ASSERT_TRUE(StepUntil([&] { return state().GetMe()->isVoted; }, 300));
  Step(10);
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_FALSE(slots[i].voteButtonShown()) << "seat " << i;
  EXPECT_EQ(server.RequestCount("api/spyGame/roundVote"), 1);
}

// The end badge rule: the winning side's seats get the winner's badge.
TEST(SpyEndBadgeRuleTest, TheWinningSidesSeatsGetTheWinnersBadge) {
  using Vorl::Config::SpyGameEndState;
  using Vorl::Config::SpyPlayerRole;
  using Icon = Vorl::RoomGames::SpyNumberStatusIconType;
  struct Case {
    SpyGameEndState state;
    Icon spy, freeman, none;
  };
  const Case cases[] = {{SpyGameEndState::None, Icon::defaultIcon, Icon::winIcon, Icon::defaultIcon},
                        {SpyGameEndState::FreemanWin, Icon::defaultIcon, Icon::winIcon, Icon::defaultIcon},
                        {SpyGameEndState::FreemanLose, Icon::winIcon, Icon::defaultIcon, Icon::defaultIcon},
                        {SpyGameEndState::SpyWin, Icon::winIcon, Icon::defaultIcon, Icon::defaultIcon},
                        {SpyGameEndState::SpyLose, Icon::defaultIcon, Icon::winIcon, Icon::defaultIcon},
                        {static_cast<SpyGameEndState>(99), Icon::defaultIcon, Icon::winIcon, Icon::defaultIcon}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    EXPECT_EQ(SpyRoomScreenView::GetEndGameIconType(SpyPlayerRole::Spy, c.state), c.spy);
    EXPECT_EQ(SpyRoomScreenView::GetEndGameIconType(SpyPlayerRole::Freeman, c.state), c.freeman);
    EXPECT_EQ(SpyRoomScreenView::GetEndGameIconType(SpyPlayerRole::None, c.state), c.none);
  }
}

// The seats' paid actions pay as the bottle table's: the price taken at once, one request a call,
// the server's balance once it answers; a failed or refused one gives the price back, too few
// coins for a kick still asks the server, too few for an admire asks nothing; out of the room
// nothing is paid or sent.
TEST_F(SpyRoomScreenEndToEndTest, TheSeatsPaidActionsChargeOnceAndKeepTheServersBalance) {
  OpenSpyRoom();
  SpyRoomScreen* model = Model();
  ASSERT_NE(model, nullptr);
  const uint64_t bot = table->seats()[1]->userId;
  const uint64_t stranger = 987654321;
  auto coins = [&] { return playerStats->money().value(); };
  auto setCoins = [&](uint64_t balance) {
    table->coins = balance;
    playerStats->money().Replace(balance);
  };
  std::erase_if(playerStats->profile().products, [](const Vorl::Products& p) {
    return p.type == Vorl::ProductType::Kick || p.type == Vorl::ProductType::Robber;
  });
  // A player's seat opens the card with the player's name; the own seat and the close button
  // close it.
  SpyRoomScreenView* view = View();
  ASSERT_NE(view, nullptr);
  // The card's own buttons (the chat has a close button too).
  engine::TemplateParts parts(view->sceneObject()->FindChild("_userHud"));
  const auto& slots = view->playerSlots();
  slots[1].seatButton()->Click();
  EXPECT_EQ(view->seatCardShown(), slots[1].nameShown());
  parts.Find<engine::Button>("_closeButton")->Click();
  EXPECT_EQ(view->seatCardShown(), "");
  slots[2].seatButton()->Click();
  slots[0].seatButton()->Click();
  EXPECT_EQ(view->seatCardShown(), "");
  // The card opens the gift shop beside it: its pictures come from the sandbox, which shares one
  // host with the requests. They load once, on a clock stepped slowly enough for the sandbox to
  // draw them, so the paid requests below do not queue behind them.
  slots[1].seatButton()->Click();
  auto giftPictures = [&] {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.path.find("content/image/gifts/") != std::string::npos;
    return n;
  };
  ASSERT_TRUE(StepUntil([&] { return giftPictures() > 0; }, 300));
  int seen = -1, still = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        const int now = giftPictures();
        still = now == seen && server.PendingCount() == 0 ? still + 1 : 0;
        seen = now;
        return still >= 200;
      },
      40000, 0.002f));
  parts.Find<engine::Button>("_closeButton")->Click();
  Step(40);
  // The player chose not to be asked before a robber: the card's robber goes out at once.
  engine::Preferences::SetInt(Vorl::FeatureDialogs::RobberConfirmDialog::kDontShowKey, 1);
  auto cardRobber = [&] {
    slots[1].seatButton()->Click();
    parts.Find<engine::Button>("_robberButton")->Click();
  };
  auto cardKick = [&] {
    slots[1].seatButton()->Click();
    auto* kick = parts.Find<engine::Button>("_kickButton");
    kick->Click();
    kick->Click();
  };
  int admired = -1;
  struct Case {
    const char* name;
    const char* path;
    std::function<void()> act;
    bool fail;
    uint64_t balance;
    uint64_t takenAtOnce;
    uint64_t after;
  };
  const Case cases[] = {
      {"kick, refused", "api/kick/kick", [&] { model->KiskUser(stranger); }, false, 1000, 15, 1000},
      {"kick from the card, a double tap, server error", "api/kick/kick", cardKick, true, 1000, 15, 1000},
      {"kick, too few coins: still asked, the server refuses", "api/kick/kick", [&] { model->KiskUser(bot); }, false, 5, 0, 5},
      // The card offers a save on a kicked player's seat only, as at the bottle table.
      {"save, refused", "api/kick/save", [&] { model->KickSaveUser(bot); }, false, 1000, 20, 1000},
      {"robber from the card, accepted", "api/products/use_robber", cardRobber, false, 1000, 20, 980},
      {"robber from the card, too few coins: still asked, the server refuses", "api/products/use_robber", cardRobber, false, 10, 0, 10},
      {"admire, accepted", "api/relationship/startAdmire", [&] { model->AdmireTryStart(50, bot, [&](bool ok, bool) { admired = ok; }); },
       false, 1000, 50, 950},
      {"admire, server error", "api/relationship/startAdmire",
       [&] { model->AdmireTryStart(50, bot, [&](bool ok, bool) { admired = ok; }); }, true, 1000, 50, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCoins(c.balance);
    if (c.fail) table->FailPath(c.path);
    const int sent = server.RequestCount(c.path);
    const uint64_t words = playerStats->money().serverWords();
    admired = -1;
    c.act();
    EXPECT_EQ(coins(), c.balance - c.takenAtOnce) << "the price is taken at once";
    // Stepped slowly: the card's gift shop may still be fetching its pictures from the sandbox.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount(c.path) == sent + 1; }, 8000, 0.002f)) << "not sent";
    ASSERT_TRUE(StepUntil([&] { return coins() == c.after && (c.after == c.balance || playerStats->money().serverWords() > words); }, 24000,
                          0.002f))
        << coins();
    Step(10);
    EXPECT_EQ(server.RequestCount(c.path), sent + 1) << "sent once";
    EXPECT_EQ(coins(), c.after) << "after the answer";
  }
  EXPECT_EQ(admired, 0) << "the failed admire told the card";
  engine::Preferences::DeleteKey(Vorl::FeatureDialogs::RobberConfirmDialog::kDontShowKey);

  // Too few coins for an admire: the card hears a failure and nothing is asked.
  setCoins(10);
  const int admires = server.RequestCount("api/relationship/startAdmire");
  model->AdmireTryStart(50, bot, [&](bool ok, bool) { admired = ok; });
  Step(30);
  EXPECT_EQ(admired, 0);
  EXPECT_EQ(coins(), 10u);
  EXPECT_EQ(server.RequestCount("api/relationship/startAdmire"), admires);

  // Out of the room nothing is paid or sent.
  setCoins(1000);
  const int kicks = server.RequestCount("api/kick/kick");
  model->OnRoomExit();
  model->KiskUser(bot);
  model->AdmireTryStart(50, bot, [&](bool ok, bool) { admired = ok; });
  Step(30);
  EXPECT_EQ(coins(), 1000u);
  EXPECT_EQ(server.RequestCount("api/kick/kick"), kicks);
  EXPECT_EQ(server.RequestCount("api/relationship/startAdmire"), admires);
}

}  // namespace
}  // namespace startup_test
