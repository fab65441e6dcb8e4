// The table's extras: the mutual-vorl animation and its promotion, the partner badges' timer, the
// card's season-pass choices, the speaker slot, the chat's voice panel, the bottle's preview, the
// change-room menu's panels, the seat's partner badge, heart and voice light, and the hint anchors.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "data/config/GameConfig.h"
#include "data/config/RelationsConfigRecords.h"
#include "social/relations/RelationsService.h"
#include "data/config/ModulesConfig.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "core/utils/text/DateTime.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "room/screen/RoomCollaborators.h"
#include "room/screen/Bottle.h"
#include "room/screen/PlayerAnswerPlaceRich.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "games/dating/DatingRoutesOnboardingWidgets.h"
#include "ui/widgets/player/JoinFriendElementWidget.h"
#include "room/screen/RectTransformHelper.h"
#include "room/screen/RoomTableAnimations.h"
#include "room/screen/SelectedUserHUD.h"
#include "social/relations/HeartAnimationComponent.h"
#include "social/relations/RelationshipPartnerAnimated.h"
#include "room/screen/MutualVorlRoomController.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/PlayerSlotStatusView.h"
#include "room/screen/RelationshipPartnerAnimator.h"
#include "room/screen/RoomTableTestSupport.h"
#include "room/screen/VoicePanelView.h"
#include "room/screen/VoicePlayerSlotView.h"
#include "room/screen/VorlPassRequestGivePanel.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using namespace Vorl::Room;

// The 0.5 rounds to the nearest whole frame, because the cast alone would cut 173.9999 down to
// 173. So 2.9 s becomes 174 frames and 0.15 s becomes 9, each stepped by a fixed 1/60 s. Real time
// plays no part.
void Seconds(float s) { engine::Engine::Step(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }

// ---- Mutual vorl at the table

class TableExtrasTest : public vorltest::RoomTableTest {
 protected:
  // The base fixture has to run first, since the table and canvas come from it. A failed ASSERT in
  // here makes gtest skip the test body, so the tests use the three component pointers without
  // checking them again.
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(7, Gender::Male);
    made = engine::Prefabs::Instantiate("Widgets/hdpi/MutualVorlAnimation", engine::Ui::canvas());
    ASSERT_TRUE(made);
    player = made->FindComponentInChildren<MutualVorlAnimationPlayer>(true);
    provider = made->FindComponentInChildren<MutualVorlAnimationSoProvider>(true);
    hint = made->FindComponentInChildren<MutualVorlAnimatedHint>(true);
    ASSERT_TRUE(player && provider && hint);
  }
  // Both players of the round said yes, with `id` as the round's animation.
  void Mutual(int id) {
    // The event carries no argument, so the id must be in the container before the event fires. In
    // the other order the listener would read the id of the round before.
    room->roomUserEventsContainer().mutualVorlAnimationId = id;
    view->onMutualVorlHappened.Invoke();
  }
  engine::SkeletonAnimation* skeleton() const { return made->FindComponentInChildren<engine::SkeletonAnimation>(true); }
  engine::SceneObject* made = nullptr;
  MutualVorlAnimationPlayer* player = nullptr;
  MutualVorlAnimationSoProvider* provider = nullptr;
  MutualVorlAnimatedHint* hint = nullptr;
  MutualVorlRoomController controller;
  // Filled by the callback that the tests hand to the controller. It keeps growing across rounds,
  // so a test clears it before each round it wants to judge alone.
  std::vector<int> started;
};

// One controller stays attached through all the rounds. The known animation comes first and has
// run out by the time the cases start, so a player found inactive there was not switched on by
// that case.
TEST_F(TableExtrasTest, TheRoundsAnimationPlaysOneCycleAndTheStartIsReported) {
  controller.Initialize(view, room, player, provider, [this](int id) { started.push_back(id); });
  Mutual(2);  // "vorl_kiss", 3 s
  EXPECT_TRUE(player->sceneObject()->isActive());
  EXPECT_EQ(skeleton()->currentAnimation(0), "animation");
  EXPECT_EQ(started, std::vector<int>{2});
  // The two waits bracket the 3 s cycle: at 2.9 s the player must still be up, at 3.1 s it must be
  // gone.
  Seconds(2.9f);
  EXPECT_TRUE(player->sceneObject()->isActive()) << "the first cycle still plays";
  Seconds(0.2f);
  EXPECT_FALSE(player->sceneObject()->isActive()) << "hidden at the end of the first cycle";

  // Playing and reporting are separate results. Id 0 stops both, while id 9 stops only the picture
  // and still reaches the callback.
  struct Case {
    int id;
    bool shows;
    std::vector<int> started;
    const char* what;
  } cases[] = {
      {0, false, {}, "a round without an animation plays nothing and reports nothing"},
      {9, false, {9}, "an id the table lacks shows nothing, but its start is still reported"},
  };
  for (const Case& c : cases) {
    started.clear();
    Mutual(c.id);
    EXPECT_EQ(player->sceneObject()->isActive(), c.shows) << c.what;
    EXPECT_EQ(started, c.started) << c.what;
  }

  // The round after Clear uses id 2, which played and was reported above. An empty list therefore
  // shows that the controller stopped listening, not that the id was unknown.
  controller.Clear();
  started.clear();
  Mutual(2);
  EXPECT_TRUE(started.empty()) << "a cleared controller hears nothing";
}

TEST_F(TableExtrasTest, TheTutorialRoomPlaysNoMutualAnimation) {
  // Set before Initialize, so the flag is in place whether it is read there or when the event
  // arrives. Id 2 is one that would play in an ordinary room.
  room->isTutorial = true;
  controller.Initialize(view, room, player, provider, [this](int id) { started.push_back(id); });
  Mutual(2);
  EXPECT_FALSE(player->sceneObject()->isActive());
  EXPECT_TRUE(started.empty());
}

TEST_F(TableExtrasTest, ThePromotionSlidesInAndIsGoneAfterTwoPointSixSecondsAndRestartsWhenShownAgain) {
  int pressed = 0;
  // The hint's own object is only switched on and off; this child is the part that moves, so the
  // slide is measured on it.
  auto* container = engine::RectTransform::Of(made->FindChild("_animatedContainer"));
  ASSERT_TRUE(container);
  hint->Show([&] { ++pressed; });
  Seconds(0.6f);
  // At rest the container stands at OFFSET. Shown, it has moved left by exactly its own width, so
  // the expected position follows the prefab's size instead of a fixed number.
  EXPECT_NEAR(container->anchoredPosition().x, MutualVorlAnimatedHint::OFFSET - container->size().x, 0.5f) << "slid in";
  hint->OnPressed();
  EXPECT_EQ(pressed, 1);
  // 1.6 s of the first sequence are now over, so it would end 1.0 s from here. The hint still
  // standing 2.5 s after the second Show proves that the old ending was dropped.
  Seconds(1.0f);
  hint->Show(nullptr);  // shown again while it stands: the sequence starts over
  Seconds(2.5f);
  EXPECT_TRUE(hint->sceneObject()->isActive()) << "the new sequence runs its full 2.6 s";
  // 2.7 s after the second Show, just past the full 2.6 s. The container must be back at OFFSET as
  // well, or the next showing would start from the wrong place.
  Seconds(0.2f);
  EXPECT_FALSE(hint->sceneObject()->isActive());
  EXPECT_NEAR(container->anchoredPosition().x, MutualVorlAnimatedHint::OFFSET, 0.5f) << "slid back out";
}

TEST(MoveToCenterSpineDataTest, AnimationsAreFoundByIdAndAMissingOneIsLogged) {
  // Captures the log from here on, so it has to exist before the lookup of id 6 writes its
  // message.
  vorltest::LogCapture log;
  // Entries are separated by semicolons and read as id=name:duration. The middle one has a word
  // for its id and is dropped without spoiling its neighbours, and the last one has no duration
  // and is still kept.
  const auto data = MoveToCenterSpineData::Parse("4=spin:1.5;bad=x:1;5=jump");
  ASSERT_EQ(data._animationData.size(), 2u) << "an entry whose id is no number is left out";
  ASSERT_TRUE(data.GetSkeletonDataById(4));
  EXPECT_EQ(data.GetSkeletonDataById(4)->animations.front().duration, 1.5f);
  EXPECT_TRUE(data.GetSkeletonDataById(5));
  // A missing id gives an empty result and a log line, not a crash, so callers have to test what
  // they get.
  EXPECT_FALSE(data.GetSkeletonDataById(6));
  EXPECT_TRUE(log.Contains("[MoveToCenterSpineData] SkeletonDataAsset with id: 6 not found"));
}

// With an interval of 30 s the partner badges play 35 s after the start and then every 35 s.
TEST_F(TableExtrasTest, PartnerBadgesPlayAfterTheDelayAndTheIntervalAndAResumedCountGoesOn) {
  RelationshipPartnerAnimator animator;
  // No seats are passed, so only the countdown is tested here. The last argument chooses between a
  // fresh start, false, and going on from the seconds left, true.
  animator.Initialize({}, 30, false);
  // The 5 s delay comes before the count, so the full 30 must still be there when it ends.
  Seconds(5.0f);
  EXPECT_EQ(animator.currentInterval(), 30);
  // Now at 34.5 s: 29.5 s of the count have passed, which is 29 whole seconds, so one is left.
  Seconds(29.5f);
  EXPECT_EQ(animator.currentInterval(), 1);
  Seconds(1.0f);  // 35.5 s: played, and the next cycle waits its delay
  EXPECT_EQ(animator.currentInterval(), 30);
  // Now at 69.5 s. The second cycle began at 35 s and its delay lasted until 40 s, so again 29.5 s
  // have been counted and one second is left.
  Seconds(34.0f);
  EXPECT_EQ(animator.currentInterval(), 1) << "the second cycle also takes 35 s";
  // Resuming goes on from the seconds left instead of starting over.
  animator.Initialize({}, 30, true);
  // One second was left, and a resumed count skips the 5 s delay, so 1.1 s is enough to reach the
  // play and the reset to 30. A fresh start would still be waiting in its delay.
  Seconds(1.1f);
  EXPECT_EQ(animator.currentInterval(), 30) << "played at once from one second left";
  animator.Clear();
  Seconds(40.0f);
  EXPECT_EQ(animator.currentInterval(), 30) << "a cleared count stands still";
}

// ---- The card's season-pass choices

class VorlPassPanelTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The stored choice decides which button stands on top, so a value left by an earlier test
    // would turn the order round.
    engine::Preferences::DeleteKey(VorlPassRequestGivePanel::kModeKey);
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    // The own player's id. The test about a request already made puts this same 77 into the
    // target's list.
    stats->profile().userId = 77;
    engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    Config::ModulesConfig::instance().Setup();
    made = engine::Prefabs::Instantiate("Widgets/hdpi/VorlPassRequestGivePanel", engine::Ui::canvas());
    ASSERT_TRUE(made);
    panel = made->FindComponent<VorlPassRequestGivePanel>();
    target->userId = 500;
  }
  void TearDown() override {
    // The modules live in one shared instance that outlasts the fixture. Without this, the season
    // pass would stay switched on for the tests that run later.
    Config::ModulesConfig::instance().DisableModules({"vorl_pass", "request_vorl_pass"});
    EngineTest::TearDown();
  }
  void Modules(bool ownPremium) {
    // The own pass comes from the module's JSON, not from a profile. For true the pieces join to
    // {"seasonInfo":{"premium":true}}.
    const std::string pass = std::string(R"({"seasonInfo":{"premium":)") + (ownPremium ? "true" : "false") + "}}";
    Config::ModulesConfig::instance().UpdateModules({{"vorl_pass", true, {pass}}, {"request_vorl_pass", true, {"{}"}}});
  }
  // The two passes come from different places, the own one from the modules and the target's from
  // the profile. Both must be set before Setup, which picks the buttons. The target gets new
  // parameters on each call, so nothing carries over from the case before.
  void ShowPanelFor(bool ownPremium, bool targetPremium) {
    Modules(ownPremium);
    target->vorlPassParams = std::make_shared<VorlPassProfileParams>();
    target->vorlPassParams->premium = targetPremium;
    panel->Setup(target->readOnly(), [this](bool give) { choices.push_back(give); });
  }
  // Asks for the state in the whole tree, because a button can be active itself while the
  // sub-panel around it is hidden. A null component counts as not shown.
  static bool Shown(const engine::Component* c) { return c && c->sceneObject()->isActiveInTree(); }
  PlayerStats* stats = nullptr;
  engine::SceneObject* made = nullptr;
  VorlPassRequestGivePanel* panel = nullptr;
  std::shared_ptr<Profile> target = std::make_shared<Profile>();
  // One entry for each choice handed on: true for giving, false for requesting.
  std::vector<bool> choices;
};

TEST_F(VorlPassPanelTest, TheChoicesFollowBothPlayersPasses) {
  // The fourth combination, where neither player has the pass, opens the double choice and is
  // covered by the tests below.
  struct Case {
    bool ownPremium, targetPremium;
    VpRequestPanelState state;
    bool giveBottom, requestBottom;
    const char* what;
  } cases[] = {
      {true, true, VpRequestPanelState::none, false, false, "both premium: no panel"},
      {true, false, VpRequestPanelState::single, true, false, "only the own pass: give, below"},
      {false, true, VpRequestPanelState::single, false, true, "only the target's: request, below"},
  };
  for (const Case& c : cases) {
    ShowPanelFor(c.ownPremium, c.targetPremium);
    EXPECT_EQ(panel->panelState(), c.state) << c.what;
    EXPECT_EQ(made->isActive(), c.state != VpRequestPanelState::none) << c.what;
    // A hidden panel makes no promise about its buttons, so there is nothing more to check in this
    // case.
    if (c.state == VpRequestPanelState::none) continue;
    EXPECT_FALSE(panel->commonTopSubPanel()->isActive()) << c.what;
    EXPECT_EQ(Shown(panel->giveVpBtnBottom()), c.giveBottom) << c.what;
    EXPECT_EQ(Shown(panel->requestVpBtnBottom()), c.requestBottom) << c.what;
  }
}

// The card grows by the panel's own height and the gift shop below the card follows it: a shown
// choice, alone or the other one behind "more", lies within the panel, never above it over the
// card's other buttons nor below it under the shop.
TEST_F(VorlPassPanelTest, EveryShownChoiceLiesWithinThePanel) {
  // Canvas units, y up.
  auto edge = [](const engine::SceneObject* object, bool top) {
    // The const_cast is there only because Of takes a non-const object; the corners are read and
    // nothing is changed.
    const auto corners = engine::RectTransform::Of(const_cast<engine::SceneObject*>(object))->worldCorners();
    // Taking the lowest and highest of all four corners makes the result independent of the order
    // in which they are listed.
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return top ? high : low;
  };
  struct Case {
    bool ownPremium, targetPremium, more;
    const char* what;
  } cases[] = {
      {true, false, false, "give alone"},
      {false, true, false, "request alone"},
      {false, false, true, "the other choice behind more"},
  };
  for (const Case& c : cases) {
    ShowPanelFor(c.ownPremium, c.targetPremium);
    // Only the double choice has a "more" button. Pressing it brings out the other choice, which
    // is the state where two buttons have to fit.
    if (c.more) panel->OnShowMoreButtonPressed(true);
    // Frames and pending interface work must run before the corners are read, or they could still
    // be those of the layout before the switch.
    engine::Engine::Step(2);
    engine::Ui::ProcessPendingUiWork();
    int shown = 0;
    for (engine::Button* button : {panel->giveVpBtnTop(), panel->requestVpBtnTop(), panel->giveVpBtnBottom(), panel->requestVpBtnBottom()}) {
      if (!Shown(button)) continue;
      ++shown;
      EXPECT_GE(edge(button->sceneObject(), false), edge(made, false) - 0.5f) << c.what;
      EXPECT_LE(edge(button->sceneObject(), true), edge(made, true) + 0.5f) << c.what;
    }
    // Without this count the loop would pass just as well with no button shown at all.
    EXPECT_EQ(shown, c.more ? 2 : 1) << c.what;
  }
}

// The order is remembered in the preferences, not in the panel. A press writes the mode, 1 for
// request and 0 for give, and the next Setup reads it to fill the top place.
TEST_F(VorlPassPanelTest, TheChoiceUsedLastStaysOnTopNextTime) {
  ShowPanelFor(false, false);
  ASSERT_EQ(panel->panelState(), VpRequestPanelState::doubleChoice);
  EXPECT_TRUE(Shown(panel->giveVpBtnTop())) << "without a stored choice giving is on top";
  panel->OnRequestButtonPressed();
  EXPECT_EQ(choices, std::vector<bool>{false});
  EXPECT_EQ(engine::Preferences::GetInt(VorlPassRequestGivePanel::kModeKey), 1);
  // The next card shows the request on top.
  ShowPanelFor(false, false);
  EXPECT_TRUE(Shown(panel->requestVpBtnTop()));
  EXPECT_FALSE(Shown(panel->giveVpBtnTop()));
  panel->OnGiveButtonPressed();
  EXPECT_EQ(choices, (std::vector<bool>{false, true}));
  // The default of 5 tells a stored 0 from a missing key. With a default of 0 this check would
  // pass even if nothing had been written.
  EXPECT_EQ(engine::Preferences::GetInt(VorlPassRequestGivePanel::kModeKey, 5), 0);
}

TEST_F(VorlPassPanelTest, APlayerWhoAlreadyAskedSeesTheHintInsteadOfAskingAgain) {
  target->requestVpParams = std::make_shared<RequestVpProfileParams>();
  // The own id 77 stands second on purpose: the whole list has to be searched, not just its first
  // entry.
  target->requestVpParams->alreadyRequestedVpUsers = {12, 77};
  ShowPanelFor(false, true);
  ASSERT_TRUE(panel->alreadyRequested());
  // Only the target has the pass, so the request button is the one at the bottom. The press still
  // works, but it opens the hint and does not reach the callback.
  panel->ClickRequestVpButtonTrigger(panel->requestVpBtnBottom());
  EXPECT_TRUE(choices.empty()) << "no second request";
  auto* hint = made->FindChild("_requestVpHint");
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->isActive());
  auto* text = made->FindChild("_description")->FindComponent<engine::Text>();
  EXPECT_EQ(text->text(), "You already requested Vorl Pass from this player");
}

// ---- Voice views

class VoiceViewsTest : public vorltest::EngineTest {};

TEST_F(VoiceViewsTest, AnEmptyOwnerSlotReadsAsClosedAndASpeakerLightsItWhenLoud) {
  auto* made = engine::Prefabs::Instantiate("Widgets/hdpi/VoicePlayerSlot", engine::Ui::canvas());
  ASSERT_TRUE(made);
  auto* slot = made->FindComponent<VoicePlayerSlotView>();
  std::vector<int> presses;
  Config::VoiceSlot owner;
  owner.slotId = VoicePlayerSlotView::ownerOnlySlot;
  // Not blocked in its data, so the closed look after Reset can only come from the slot being the
  // owner's and empty.
  owner.isBlocked = false;
  slot->InitializeSlot(owner, [&](int at) { presses.push_back(at); });
  slot->Reset();
  EXPECT_TRUE(slot->isBlockedShown()) << "an empty owner slot is closed";
  EXPECT_TRUE(slot->isEmpty());

  Config::SpeakerPlayer speaker;
  speaker.profile = std::make_shared<Profile>();
  // The full id is 12884901929, and its low 32 bits are 41. The slot must keep the full id for
  // playerId() but match voice entries by 41.
  speaker.profile->userId = (uint64_t{3} << 32) | 41;  // only the low 32 bits travel in the voice channel
  speaker.profile->canReceiveFreeNewbieGift = true;
  slot->InitializePlayer(&speaker);
  EXPECT_FALSE(slot->isBlockedShown()) << "filled, whatever the slot data says";
  EXPECT_EQ(slot->playerId(), speaker.profile->userId);
  EXPECT_TRUE(slot->isFreeGiftShown());
  // Blocked and muted arrive in the same update. For the owner's slot the first must be ignored
  // and the second shown.
  owner.isBlocked = true;
  owner.isMuted = true;
  slot->UpdateSlot(owner);
  EXPECT_FALSE(slot->isBlockedShown()) << "the owner's slot is never blocked";
  EXPECT_TRUE(slot->isMutedShown());

  auto* light = slot->voiceIndicator();
  ASSERT_TRUE(light);
  // Each entry pairs the low half of a user id with a loudness. Being listed is not enough; a
  // loudness of 0 leaves the light off.
  slot->UpdateSpeaking({{41, 0}});
  EXPECT_FALSE(light->isLit()) << "a silent entry";
  // The speaker's entry comes second, behind another player's, so the slot has to look through the
  // whole list.
  slot->UpdateSpeaking({{7, 9}, {41, 3}});
  EXPECT_TRUE(light->isLit());
  slot->UpdateSpeaking({});
  Seconds(0.5f);
  slot->UpdateSpeaking({});  // a later silent update does not push the switch-off away
  EXPECT_TRUE(light->isLit());
  // 0.65 s after the last loud entry. Had the second silent update restarted the wait, the light
  // would stay on until about 1.1 s.
  Seconds(0.15f);
  EXPECT_FALSE(light->isLit()) << "off 0.6 s after the last loud entry";

  slot->OnPressed();
  EXPECT_EQ(presses, std::vector<int>{VoicePlayerSlotView::ownerOnlySlot});
  // A null player empties the slot, and the owner's slot then falls back to its closed look.
  slot->InitializePlayer(nullptr);
  EXPECT_TRUE(slot->isEmpty());
  EXPECT_TRUE(slot->isBlockedShown());
}

TEST_F(VoiceViewsTest, ThePanelStartsWithSoundAndMicrophoneOnAndReportsEachFlip) {
  auto* made = engine::Prefabs::Instantiate("Widgets/hdpi/VoicePanel", engine::Ui::canvas());
  ASSERT_TRUE(made);
  auto* panel = made->FindComponent<VoicePanelView>();
  std::vector<std::pair<char, bool>> reported;
  // Both listeners write into one list, so the order of the flips is checked along with their
  // values.
  panel->onSoundSettingChanged.AddListener([&](bool on) { reported.emplace_back('s', on); });
  panel->onMicSettingChanged.AddListener([&](bool on) { reported.emplace_back('m', on); });
  panel->Initialize(false);
  EXPECT_FALSE(made->FindChild("_micButton")->isActive()) << "no microphone switch without micShow";
  panel->OnConnected();
  EXPECT_FALSE(made->FindChild("_micIndicator")->isActiveInTree()) << "nor its picture and light";
  EXPECT_TRUE(made->FindChild("_soundIndicator")->isActiveInTree());
  // The same panel is set up a second time, now with the microphone, so Initialize must also bring
  // back what the first call hid.
  panel->Initialize(true);
  EXPECT_TRUE(panel->isSoundEnabled() && panel->isMicEnabled());
  // The sound is switched through its toggle and the microphone through the press handler, so both
  // ways in must lead to a report. Two microphone presses give off and then on.
  made->FindChild("_soundButton")->FindComponent<engine::Toggle>()->SetIsOn(false);
  panel->OnPressedMic();
  panel->OnPressedMic();
  EXPECT_EQ(reported, (std::vector<std::pair<char, bool>>{{'s', false}, {'m', false}, {'m', true}}));
  // While connecting, the indicators give way to the waiting state, and OnConnected brings them
  // back.
  panel->OnConnection();
  EXPECT_TRUE(panel->isConnecting());
  EXPECT_FALSE(made->FindChild("_soundIndicator")->isActive());
  panel->OnConnected();
  EXPECT_FALSE(panel->isConnecting());
  EXPECT_TRUE(made->FindChild("_micIndicator")->isActive());
}

// ---- The bottle's preview spin

TEST_F(TableExtrasTest, ThePreviewSpinEndsOnItsFixedAngleAndFinishesAfterThreeSeconds) {
  auto* bottle = root->FindComponentInChildren<Bottle>(true);
  ASSERT_TRUE(bottle);
  int finished = 0;
  bottle->onSpinFinished.AddListener([&] { ++finished; });
  bottle->FakeRotate();
  // The turning is over by now, but the finish is reported only after 3 s, so the angle is checked
  // while the count is still 0.
  Seconds(1.1f);
  // fmod keeps the sign of its first argument, so one call could leave a negative angle. Adding a
  // turn and reducing again puts it between 0 and 360: -30 becomes 330, and 750 becomes 30.
  const float fixedEnd = std::fmod(std::fmod(Bottle::kFakeSpinEndAngle, 360.0f) + 360.0f, 360.0f);
  EXPECT_NEAR(bottle->angle(), fixedEnd, 1.0f);
  EXPECT_EQ(finished, 0);
  Seconds(2.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(bottle->currentTargetPosition(), -1) << "no seat is involved";
}


// ---- The change-room menu's panels

TEST(ChangeRoomPremiumTimer, TheWaitIsCountedToTheServersUnixMoment) {
  // The first case leaves 3725 s, which is 1 h, 2 min and 5 s. The last leaves 90000 s and shows
  // 25 hours, because hours do not roll over into days. The server's moment is unsigned, so one
  // already past has to be held at zero and not wrap round to a huge wait.
  struct Case {
    uint64_t next;
    int64_t now;
    const char* shown;
  } cases[] = {
      {1'000'003'725, 1'000'000'000, "1:02:05"},
      {1'000'000'059, 1'000'000'000, "0:00:59"},
      {1'000'000'000, 1'000'000'000, "0:00:00"},
      {999'999'000, 1'000'000'000, "0:00:00"},  // a moment already past
      {1'000'090'000, 1'000'000'000, "25:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeRoomDropdown::PremiumTimerText(c.next, c.now), c.shown) << c.next;
}

TEST_F(TableExtrasTest, TheMenuOffersMatchedPlayersAndRoutePartnersAndThePremiumWait) {
  ChangeRoomDropdown* menu = view->roomDropdown();
  ASSERT_TRUE(menu);
  auto matched = [](uint64_t id, const char* name) {
    Network::MatchedProfileData m;
    m.profile = std::make_shared<ShortProfile>();
    m.profile->userId = id;
    m.profile->firstName = name;
    // The room id repeats the user id, so the room handed on by a press tells which player was
    // pressed.
    m.roomId = static_cast<int32_t>(id);
    return m;
  };
  std::vector<int> chosenRooms;
  MatchedPlayersData data;
  data.players = {matched(31, "Ann"), matched(32, "Bea")};
  data.onProfilePressed = [&](const Network::MatchedProfileData& m) { chosenRooms.push_back(m.roomId); };
  ShortProfile partner;
  partner.userId = 77;
  partner.firstName = "Route";
  const std::vector<ShortProfile> partners = {partner};
  std::vector<uint64_t> partnerPresses;
  menu->onOnboardingPartnerPressed.AddListener([&](const ShortProfile& p) { partnerPresses.push_back(p.userId); });
  PremiumPromoDropdownData promo;
  promo.isNeedShowPromo = true;
  // Despite its name the field holds a moment, not a span: the present Unix time plus one hour.
  promo.timeLeftTillNextAttempt = static_cast<uint64_t>(Utils::DateTime::UtcNow().ClockSeconds()) + 3600;
  menu->Show(false, false, nullptr, &data, VoiceCommunicationInterfaceType::None, RoomPlayTypeEnum::bottleRoom, promo, &partners);
  Step(1);
  EXPECT_EQ(menu->shownMatchedPlayers(), (std::vector<std::string>{"Ann", "Bea"}));
  EXPECT_EQ(menu->shownOnboardingPartners(), std::vector<std::string>{"Route"});
  EXPECT_TRUE(menu->isPremiumPromoShown());
  const std::string wait = menu->premiumPanelTimerText();
  // The clock may tick over between setting the moment and reading the text, so one second less is
  // also right.
  EXPECT_TRUE(wait == "1:00:00" || wait == "0:59:59") << wait;

  std::vector<JoinFriendElementWidget*> elements;
  // Gathers the row widgets themselves, so the press goes through the element and not straight to
  // the callback in data.
  menu->sceneObject()->FindComponentsInChildren(elements, false);
  for (auto* e : elements)
    if (e->user().userId == 32) e->Press();
  EXPECT_EQ(chosenRooms, std::vector<int>{32}) << "a press hands on the matched player it shows";
  // The route partners are the routes' own partner buttons: a press hands on the partner shown.
  ASSERT_NE(menu->partnersBlock(), nullptr);
  const auto partnerButtons = menu->partnersBlock()->buttons();
  ASSERT_EQ(partnerButtons.size(), 1u);
  ASSERT_NE(partnerButtons[0]->sceneObject()->FindComponent<engine::Button>(), nullptr);
  // Clicks the real button, which also proves that it is wired to the menu's event.
  partnerButtons[0]->sceneObject()->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(partnerPresses, std::vector<uint64_t>{77});

  // Shown again without a Hide in between, which is where a list that only adds would end up with
  // the partner twice.
  menu->Show(false, false, nullptr, &data, VoiceCommunicationInterfaceType::None, RoomPlayTypeEnum::bottleRoom, promo, &partners);
  menu->OnMatchedPlayersRefreshed({matched(40, "Cid")});
  Step(1);
  EXPECT_EQ(menu->shownMatchedPlayers(), std::vector<std::string>{"Cid"}) << "a refresh replaces the list";
  EXPECT_EQ(menu->partnersBlock()->buttons().size(), 1u) << "the partners shown again, not added twice";
  menu->ClearMatchedUsers();
  Step(1);
  EXPECT_TRUE(menu->shownMatchedPlayers().empty());
  menu->Hide();
}

// ---- The seat's partner badge, relation heart, emoticons and voice light

TEST_F(TableExtrasTest, ASeatPlaysItsPartnerBadgeShowsItsHeartAndLightsWhileItsPlayerSpeaks) {
  room->InitializeRoom(snapshot, true, true);
  Step(2);
  PlayerSlot* courted = view->playerSlots()[3];
  PlayerSlot* plain = view->playerSlots()[5];
  auto admirer = std::make_shared<ShortProfile>();
  admirer->userId = 123;
  // The admirer inside the flirtation data gives this seat its partner badge. Seat 5 gets no such
  // data and serves as the counterpart throughout.
  profiles[3]->relationship = std::make_shared<Config::RelationshipProfileData>();
  profiles[3]->relationship->flirtation = std::make_shared<Config::FlirtationConfig>();
  profiles[3]->relationship->flirtation->admirer = admirer;
  // Level 2, with 5 of 10 steps done.
  profiles[3]->datingGoalsProgress = std::make_shared<Network::Events::RelationProgressState>(Network::Events::RelationProgressState{2, 5, 10});
  // The profile was changed directly, which tells the seat nothing, so this call makes it read the
  // profile again.
  courted->OnUserUpdated(ServiceType::Advanced);
  plain->OnUserUpdated(ServiceType::Basic);
  ASSERT_TRUE(courted->partnerAnimated());
  EXPECT_TRUE(courted->partnerAnimated()->isShown());
  EXPECT_FALSE(plain->partnerAnimated()->isShown());

  RelationshipPartnerAnimator animator;
  // With an interval of 1 s a cycle takes 6 s, the 5 s delay and one second of count, so 6.1 s
  // holds exactly one play.
  animator.Initialize(view->playerSlots(), 1, false);
  Seconds(6.1f);
  EXPECT_EQ(courted->partnerAnimated()->plays(), 1);
  EXPECT_EQ(plain->partnerAnimated()->plays(), 0) << "a seat without a partner badge plays nothing";
  // Set between two plays. The next cycle ends at 12 s, inside the following wait, and must pass
  // this seat over although its badge data is unchanged.
  profiles[3]->canReceiveFreeNewbieGift = true;
  Seconds(6.0f);
  EXPECT_EQ(courted->partnerAnimated()->plays(), 1) << "the newbie-gift offer stays in front";
  animator.Clear();

  HeartAnimationComponent* heart = courted->GetAnimationComponentByType(ServiceType::Advanced);
  ASSERT_TRUE(heart);
  EXPECT_TRUE(heart->sceneObject()->isActive());
  EXPECT_EQ(heart->shownText(), "2");
  EXPECT_EQ(heart->shownSpriteIndex(), 3) << "half way is the fourth picture";
  EXPECT_EQ(courted->GetAnimationComponentByType(ServiceType::Basic), nullptr) << "only the advanced service has a heart";
  Network::Events::RelationProgressChanged change;
  // Level 3 with 1 of 4 steps done, so both the number and the picture have to change: a quarter
  // of the way gives picture index 2.
  change.toState = std::make_shared<Network::Events::RelationProgressState>(Network::Events::RelationProgressState{3, 1, 4});
  courted->UpdateRelationProgress(change, ServiceType::Advanced);
  // The new state is taken over at once, while the number and the picture are checked only after
  // the animation has come to rest.
  EXPECT_EQ(heart->state().level, 3);
  Seconds(3.0f);
  EXPECT_TRUE(heart->isResting());
  EXPECT_EQ(heart->shownText(), "3");
  EXPECT_EQ(heart->shownSpriteIndex(), 2);
  // There is no heart for this service, so the call must get by without a component to update.
  courted->UpdateRelationProgress(change, ServiceType::Basic);  // nothing for the basic service

  const uint64_t speaker = profiles[5]->userId;
  // The voice channel knows only the low half of the id, so the test cuts it down in the same way.
  plain->UpdateSpeaking({{static_cast<uint32_t>(speaker & 0xffffffffu), 4}});
  EXPECT_TRUE(plain->voiceIndicator()->isLit());
  courted->UpdateSpeaking({{static_cast<uint32_t>(speaker & 0xffffffffu), 4}});
  EXPECT_FALSE(courted->voiceIndicator()->isLit()) << "another player's voice";
}

// ---- The promotion after a mutual animation, as the running table shows it

TEST_F(TableExtrasTest, ThePromotionShowsAConfiguredNumberOfTimesAndOnePressEndsIt) {
  const char* key = PlayerPrefsKeys::mutualVorlAnimationHintShownAmount;
  // The number of showings is kept in the preferences, so the count has to start from nothing
  // here.
  engine::Preferences::DeleteKey(key);
  RoomTableAnimations* animations = view->tableAnimations();
  ASSERT_TRUE(animations && animations->hint());
  Vorl::Game game;
  auto relations = std::make_shared<Config::RelationsConfig>();
  relations->mutualVorlAnimationHintMaxShownAmount = 3;
  // The limit of 3 must be in the service before the animations get their collaborators and ask
  // for it.
  game.relationsService->Initialize(relations);
  animations->OnShow(game.collaborators<Vorl::Room::RoomCollaborators>(), room);
  int shown = 0;
  for (int round = 0; round < 5; ++round) {
    animations->CheckPromoMutualVorlAnimationHint(2);
    if (animations->hint()->sceneObject()->isActive()) ++shown;
    // Longer than the hint's 2.6 s, so a hint seen in the next round was shown by that round and
    // is not left over from this one.
    Seconds(3.0f);
  }
  EXPECT_EQ(shown, 3) << "the first three mutual animations only";
  // Puts the count back to 0, so that the limit already reached above cannot be what hides the
  // hint further down.
  engine::Preferences::SetInt(key, 0);
  animations->CheckPromoMutualVorlAnimationHint(2);
  animations->hint()->OnPressed();
  Seconds(3.0f);
  animations->CheckPromoMutualVorlAnimationHint(2);
  EXPECT_FALSE(animations->hint()->sceneObject()->isActive()) << "one press ends the promotion";
  // One press writes the full limit into the counter, from 1 straight to 3. No separate flag is
  // needed: the ordinary limit check then holds the hint back.
  EXPECT_EQ(engine::Preferences::GetInt(key, 0), 3);
  // Called while the local game, which supplied the collaborators, still exists.
  animations->OnHide();
}

TEST_F(TableExtrasTest, TheHintAnchorsHoldTheTablesRectanglesAndTheCardsOnceSet) {
  auto* helper = root->MakeComponent<RectTransformHelper>();
  EXPECT_EQ(helper->messageButtonUserHudRect(), nullptr) << "none until the view picks its card";
  EXPECT_EQ(helper->subscribeButtonUserHudRect(), nullptr);
  helper->SetupHudRects(view->selectedUserHud());
  ASSERT_TRUE(view->selectedUserHud());
  EXPECT_EQ(helper->messageButtonUserHudRect(), view->selectedUserHud()->messageButtonRect());
  // Needed beside the comparison above, which would also pass if both sides were null.
  EXPECT_NE(helper->messageButtonUserHudRect(), nullptr);
  auto* input = engine::RectTransform::Of(root);
  // The middle rectangle is null on purpose: a missing anchor must come back as null and not shift
  // its neighbours.
  helper->SetupRects(input, nullptr, input);
  EXPECT_EQ(helper->inputRect(), input);
  EXPECT_EQ(helper->chatRoomButton(), nullptr);
  EXPECT_EQ(helper->relationsButtonRect(), input);
}


// ---- The card's season-pass choices and following

TEST_F(TableExtrasTest, TheCardAsksForTheSeasonPassOnceAndFollowingWaitsForItsAnswer) {
  engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  Config::ModulesConfig::instance().Setup();
  // The own player has no pass, and seat 3's profile is given none either, which leads to the
  // double choice below.
  Config::ModulesConfig::instance().UpdateModules(
      {{"vorl_pass", true, {R"({"seasonInfo":{"premium":false}})"}}, {"request_vorl_pass", true, {"{}"}}});
  engine::Preferences::DeleteKey(VorlPassRequestGivePanel::kModeKey);
  room->InitializeRoom(snapshot, true, true);
  Step(2);
  SelectedUserHUD* card = view->selectedUserHud();
  ASSERT_TRUE(card);
  std::vector<std::pair<uint64_t, bool>> asked;
  // A null profile is recorded as id 0, so it would show up as a wrong entry in the list.
  card->onRequestVpPressed.AddListener([&](const ProfileReadOnly* p, bool give) { asked.emplace_back(p ? p->userId() : 0, give); });
  card->Show(view->playerSlots()[3]);
  VorlPassRequestGivePanel* pass = card->vorlPassRequestGivePanel();
  ASSERT_TRUE(pass);
  EXPECT_TRUE(pass->sceneObject()->isActive());
  EXPECT_EQ(pass->panelState(), VpRequestPanelState::doubleChoice);
  pass->OnRequestButtonPressed();
  // The first press has already closed the card, so the second must not send the request again.
  pass->OnRequestButtonPressed();
  EXPECT_EQ(asked, (std::vector<std::pair<uint64_t, bool>>{{profiles[3]->userId, false}})) << "pressed twice, asked once";
  EXPECT_FALSE(card->visible());

  // Gives the card time to finish closing before it is opened for another seat.
  Step(40);
  card->Show(view->playerSlots()[4]);  // the own card offers no season pass
  EXPECT_FALSE(pass->sceneObject()->isActive());
  card->Hide();
  Step(40);

  card->Show(view->playerSlots()[5]);
  std::vector<uint64_t> follows;
  // Keeps the failure callback, so the test decides when the answer arrives and can press again
  // while it is still open.
  std::function<void(const std::string&)> fail;
  card->onSubscribePressed.AddListener(
      [&](uint64_t id, std::function<void()>, std::function<void(const std::string&)> onFailure, const std::string& place) {
        follows.push_back(id);
        fail = onFailure;
        EXPECT_EQ(place, "mini_profile");
      });
  card->OnSubscribePressed();
  card->OnSubscribePressed();
  EXPECT_EQ(follows.size(), 1u) << "the second press waits for the first's answer";
  ASSERT_TRUE(fail);
  // The failure releases the button. The next press adds the same id a second time, which shows
  // that the request really goes out again.
  fail("network");
  card->OnSubscribePressed();
  EXPECT_EQ(follows, (std::vector<uint64_t>{profiles[5]->userId, profiles[5]->userId})) << "a failure lets the player try again";
  Config::ModulesConfig::instance().DisableModules({"vorl_pass", "request_vorl_pass"});
}

// ---- The choice effect on a yes

TEST_F(TableExtrasTest, AYesShowsThePlayersChoiceArrowAndAFullEffectThatFailsToLoadIsLogged) {
  // Has to stand before the effects are tried, since both messages are looked for only at the end.
  vorltest::LogCapture log;
  engine::SceneObject::Create("Resources")->MakeComponent<VorlAddressableResourcesProvider>();
  room->InitializeRoom(snapshot, true, true);
  Step(2);
  auto* place = dynamic_cast<PlayerAnswerPlaceRich*>(view->centralZone()->answerSpinnedPlace());
  ASSERT_TRUE(place);
  PlayerSlot* seat = view->playerSlots()[3];
  // The order of the cases matters. Id 9 has no arrow of its own and must keep the one set by id 1
  // just before it, so moving or removing a case changes what is expected.
  struct Case {
    int effectId;
    const char* arrow;
    bool logged;
    const char* what;
  } cases[] = {
      {0, "emoji:💚", false, "no choice effect: the default arrow"},
      {1, "emoji:💘", false, "an effect that changes the arrow only"},
      {9, "emoji:💘", true, "an effect without an arrow keeps the arrow before"},
      {2, "emoji:💝", true, "a full effect whose animation is not there"},
  };
  for (const Case& c : cases) {
    // Each case starts with no effects, so that only its own effect can apply; id 0 adds none.
    profiles[3]->activeEffects.clear();
    if (c.effectId) {
      ActiveEffect effect;
      effect.effectId = c.effectId;
      effect.effectType = EffectType::PlayerChoose;
      profiles[3]->activeEffects.push_back(effect);
    }
    // The place has to know the seat before the answer comes, because the effect is taken from
    // that seat's player.
    place->SetupSlot(seat);
    place->PlayerAnswered(PlayerAnswer::Yes);
    // Gives the load of the full effect time to fail before the result is read.
    Step(2);
    EXPECT_EQ(place->yesArrowSprite(), c.arrow) << c.what;
    EXPECT_TRUE(place->hasShownAnswer()) << "the answer shows whatever the effect: " << c.what;
    EXPECT_EQ(place->currentEffect(), nullptr) << c.what;
    // Clears the answer between cases but leaves the arrow picture as it was, which the case with
    // id 9 relies on.
    place->Reset();
  }
  EXPECT_TRUE(log.Contains("Arrows id=9 not found in _arrowsConfig!"));
  EXPECT_TRUE(log.Contains("Creating RichEffectView from address rich_effect_2 is failed with error:"));
}
}  // namespace
