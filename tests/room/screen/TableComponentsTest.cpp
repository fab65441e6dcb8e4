// The table's components in the room screen's prefab: the seats in each state, the bottle's turn
// to every seat, the increase-chance button and its steps, and the avatar effects' cache.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/ThreadPool.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "room/game/RoomState.h"
#include "room/screen/ARoomHintController.h"
#include "room/screen/Bottle.h"
#include "data/config/IHintInfoProvider.h"
#include "room/screen/CentralZone.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "net/records/MastersRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "engine/device/Preferences.h"
#include "progress/mentors/MastersSlotButtonView.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "room/screen/FieldGiftAnimator.h"
#include "room/screen/IncreaseChanceButton.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/PlayerSlotStatusView.h"
#include "room/screen/RoomAvatarEffectsCache.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/SelectedUserHUD.h"
#include "sandbox/Sandbox.h"
#include "social/relations/RelationItemsSettings.h"
#include "room/screen/RoomTableTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using Vorl::Room::PlayerSlot;
using Vorl::Room::RoomScreenView;

// Every test here starts from a fresh table: the base builds it with a 7 second spin and men on
// the odd seats, so the local player on seat 4 is a woman and the spinner 9001, on seat 1, is a
// man. Building only prepares the room. A test calls Enter once its profiles are ready, and then
// drives the room, the view or one component and steps frames, 60 to a second.
class TableComponentsTest : public vorltest::RoomTableTest {
 protected:
  // The base SetUp has to come first: BuildTable creates scene objects and instantiates the
  // screen's prefab, which needs the engine the base brings up.
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(7, Gender::Male);
  }
  // Initializes the same snapshot again, now with the last flag true where BuildTable passed
  // false, then runs two frames so the seats have taken in their players before a test reads them.
  // Profile flags a seat should show on entering are set before this call.
  void Enter() {
    room->InitializeRoom(snapshot, true, true);
    Step(2);
  }
  // The index is the place at the table, so it matches the ids of the bots: seat 1 holds 9001 and
  // seat 9 holds 9009. Seat 4 holds the local player, 4242, and seat 7 starts free. There is no
  // range check, so i must stay within 0 to 11.
  PlayerSlot* seat(int i) const { return view->playerSlots()[static_cast<size_t>(i)]; }
};

// The factor is 1 plus the percent over 100, with trailing zeros dropped: 25 gives x1.25, 20 gives
// x1.2 and 100 gives x2 without a point. The 5 percent row guards the zero inside the fraction,
// x1.05 and not x1.5.
TEST(PlayerSlotCaption, TheChanceShowsInItsShortestDecimalForm) {
  const std::vector<std::pair<int, std::string>> cases = {
      {10, "x1.1"}, {20, "x1.2"}, {25, "x1.25"}, {100, "x2"}, {150, "x2.5"}, {5, "x1.05"}, {0, "x1"}};
  for (const auto& [percent, caption] : cases) EXPECT_EQ(PlayerSlot::ChanceCaption(percent), caption) << percent;
}

// What a seat shows, state by state, through the seat's own operations.
TEST_F(TableComponentsTest, ASeatShowsEachOfItsStates) {
  // The flags overlap on purpose, so the marker rows below test priority and not just presence.
  // Seat 2 has a newbie gift and a photo request, seat 3 a photo request and a match, seat 6 both
  // kinds of gift. Seat 5 has the photo request alone and is the plain case.
  profiles[2]->canReceiveFreeNewbieGift = true;
  profiles[2]->isAskPhotoAvailable = true;
  profiles[3]->isAskPhotoAvailable = true;
  profiles[3]->tod = std::make_shared<ToDProfileData>();
  profiles[3]->tod->isMatch = true;
  profiles[5]->isAskPhotoAvailable = true;
  profiles[6]->canReceiveLeagueFreeGift = true;
  profiles[6]->canReceiveFreeNewbieGift = true;
  Enter();
  using Marker = Room::PlayerSlotStatusView::Marker;
  // One row of the walk through the states: act changes the seat and may be empty when entering
  // the room already made the state, while check is always set.
  struct Case {
    const char* name;
    int seat;
    std::function<void(PlayerSlot*)> act;
    std::function<void(PlayerSlot*)> check;
  };
  // The rows run in order on one table, and later rows build on earlier ones. Seat 1 is selected,
  // kicked and then saved, seat 9 has its chance raised and then reset, and seat 4 goes to the
  // answer place and comes back. Moving a row between such a pair changes what it tests.
  const std::vector<Case> cases = {
      {"empty", 7, nullptr, [](PlayerSlot* s) {
         EXPECT_FALSE(s->GetFlag(PlayerSlot::kPresence));
         // A free seat reports -1 and not its index 7, so the position can't be used to find out
         // which seat this is.
         EXPECT_EQ(s->slotPosition(), -1);
         EXPECT_EQ(s->statusView()->shownMarker(), Marker::None);
       }},
      {"occupied", 1, nullptr, [](PlayerSlot* s) {
         EXPECT_TRUE(s->GetFlag(PlayerSlot::kPresence));
         EXPECT_EQ(s->slotPosition(), 1);
         EXPECT_EQ(s->shownName(), "Bot 1");
       }},
      {"spinner", 1, [](PlayerSlot* s) { s->SetSelected(true); },
       [](PlayerSlot* s) { EXPECT_TRUE(s->GetFlag(PlayerSlot::kSelected)); }},
      {"kicked", 1, [](PlayerSlot* s) { s->Kick(false); }, [](PlayerSlot* s) {
         // The two kick flags are separate: a plain kick must leave the golden one off, because
         // the golden one is what survives SaveKick in the row for seat 8.
         EXPECT_TRUE(s->GetFlag(PlayerSlot::kKicked));
         EXPECT_FALSE(s->GetFlag(PlayerSlot::kKickedGold));
       }},
      {"saved from a kick", 1, [](PlayerSlot* s) { s->SaveKick(); },
       [](PlayerSlot* s) { EXPECT_FALSE(s->GetFlag(PlayerSlot::kKicked)); }},
      {"a golden kick stands after a save", 8, [](PlayerSlot* s) { s->Kick(true); s->SaveKick(); },
       [](PlayerSlot* s) { EXPECT_TRUE(s->GetFlag(PlayerSlot::kKickedGold)); }},
      {"raised chance", 9, [](PlayerSlot* s) { s->IncrementChance(10); },
       [](PlayerSlot* s) { EXPECT_EQ(s->shownChance(), "x1.1"); }},
      {"chance reset", 9, [](PlayerSlot* s) { s->ResetChance(); },
       [](PlayerSlot* s) { EXPECT_EQ(s->shownChance(), ""); }},
      {"free gift before ask for photo", 2, nullptr,
       [](PlayerSlot* s) { EXPECT_EQ(s->statusView()->shownMarker(), Marker::FreeGift); }},
      {"a truth-or-dare match hides ask for photo", 3, nullptr,
       [](PlayerSlot* s) { EXPECT_EQ(s->statusView()->shownMarker(), Marker::None); }},
      {"ask for photo", 5, nullptr,
       [](PlayerSlot* s) { EXPECT_EQ(s->statusView()->shownMarker(), Marker::AskForPhoto); }},
      {"league gift first", 6, nullptr,
       [](PlayerSlot* s) { EXPECT_EQ(s->statusView()->shownMarker(), Marker::LeagueOnboarding); }},
      {"in the answer place", 4,
       [this](PlayerSlot* s) { s->MoveToAnswerPlace(view->centralZone()->answerSpinnedToPlace(), false); Step(120); },
       [](PlayerSlot* s) {
         // The move runs over frames, so the row steps 120 of them, two seconds, before the check.
         // By then the goods' alpha has gone all the way to 0, and the next row expects it back at
         // 1.
         EXPECT_TRUE(s->isInAnswerPlace());
         EXPECT_FLOAT_EQ(s->alphaGoodsValue(), 0) << "goods fade out in the centre";
       }},
      {"back at its place", 4, [](PlayerSlot* s) { s->MoveBackFromAnswerPlace(); Step(120); },
       [](PlayerSlot* s) {
         EXPECT_FALSE(s->isInAnswerPlace());
         EXPECT_FLOAT_EQ(s->alphaGoodsValue(), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The guard is needed for the rows with nullptr as their act: calling an empty std::function
    // throws std::bad_function_call.
    if (c.act) c.act(seat(c.seat));
    c.check(seat(c.seat));
  }
}

// Seat 7 is the one free seat, so three players use it in turn, and each phase depends on the one
// before having left it in the expected state. The play trigger count runs on across the phases: 0
// after the rich player, 1 after the classic one.
TEST_F(TableComponentsTest, EnterAndExitEffectsPlayInTurnAndRichOnesNotOnTheSeat) {
  auto config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  // The short duration sets the timing of the waits below. The exit is asked for two frames into
  // the classic effect; 30 frames later the player must still be there, and 180 frames after that
  // the effect and the exit must both be over.
  config->roomAvatareEffectDuration = 1;
  Enter();
  // A rich enter effect is not the seat's: the player shows at once, without one.
  auto rich = std::make_shared<Profile>();
  rich->userId = 7001;
  rich->firstName = "Rich";
  ActiveEffect effect;
  effect.effectId = 3;
  effect.effectType = EffectType::RoomEnter;
  effect.version = EffectVersion::Rich;
  rich->activeEffects.push_back(effect);
  room->OnUserEnter(rich, 7);
  Step(2);
  EXPECT_TRUE(seat(7)->GetFlag(PlayerSlot::kPresence));
  EXPECT_EQ(seat(7)->playTriggers(), 0);

  // A classic enter effect plays; an exit right after waits for its end.
  auto classic = std::make_shared<Profile>(*rich);
  // The copy has its own list of effects, so turning its first one into a classic effect leaves
  // the rich player's profile as it was. The new id keeps the two players apart when the room is
  // told who leaves.
  classic->userId = 7002;
  classic->activeEffects[0].version = EffectVersion::Classic;
  // The rich player has to leave, with frames for the seat to clear, before the classic one is put
  // on the same place.
  room->OnUserExit(7001);
  Step(2);
  room->OnUserEnter(classic, 7);
  Step(2);
  EXPECT_EQ(seat(7)->playTriggers(), 1);
  EXPECT_FALSE(seat(7)->GetFlag(PlayerSlot::kStuffVisible)) << "the goods hide while the effect plays";
  room->OnUserExit(7002);
  Step(30);
  EXPECT_TRUE(seat(7)->GetFlag(PlayerSlot::kPresence)) << "the exit did not wait for the enter effect";
  Step(60 * 3);
  EXPECT_FALSE(seat(7)->GetFlag(PlayerSlot::kPresence));
  EXPECT_TRUE(seat(7)->GetFlag(PlayerSlot::kStuffVisible));

  // The dating-routes tutorial partner never leaves the seat.
  auto partner = std::make_shared<Profile>();
  partner->userId = 7003;
  partner->isDatingRoutesTutorial = true;
  room->OnUserEnter(partner, 7);
  Step(2);
  // The exit goes straight to the seat and not through the room, so it is the seat itself that
  // must refuse it. Ten frames leave room for a delayed removal to show.
  seat(7)->OnUserExit();
  Step(10);
  EXPECT_EQ(seat(7)->userId(), 7003u);
}

// The bottle ends on the chosen seat after several whole clockwise turns, whatever the seat,
// within the time the room gives the spin, pause included.
TEST_F(TableComponentsTest, TheBottleTurnsToEverySeatInTheSpinTime) {
  Enter();
  Room::Bottle* bottle = view->bottle();
  bool finished = false;
  // One listener serves all twelve spins, which is why finished is cleared before each Rotate.
  // Adding a listener inside the loop would pile them up, each holding a reference to the same
  // flag.
  bottle->onSpinFinished.AddListener([&] { finished = true; });
  for (int target = 0; target < 12; ++target) {
    SCOPED_TRACE("seat " + std::to_string(target));
    // The seats sit clockwise from the top about every 30 degrees; angles count counter-clockwise.
    EXPECT_NEAR(bottle->DirectionTo(target), std::fmod(360.0f - 30.0f * target, 360.0f), 8.0f) << "the seats sit on an oval";
    // Each spin starts where the last one stopped, so the twelve spins also cover different
    // starting angles and not just turns from the top.
    const float start = bottle->angle();
    finished = false;
    bottle->Rotate(target, 7);
    int frames = 0;
    float last = start;
    float turned = 0;
    // The limit of 600 frames, ten seconds, makes a bottle that never finishes fail the time check
    // below instead of hanging the test.
    while (!finished && frames < 60 * 10) {
      Step();
      ++frames;
      // Sums the clockwise travel frame by frame. The angle falls as the bottle turns, so last
      // minus the new angle is positive until it wraps past 0. From 5 to 355 the difference is
      // -350; the jump of more than 180 adds 360 and gives the true step of 10 degrees. This holds
      // as long as one frame turns the bottle by less than half a circle.
      turned += last - bottle->angle() + (bottle->angle() > last + 180 ? 360 : 0);
      last = bottle->angle();
    }
    // The finish event has to come 7 seconds after Rotate, give or take 0.1, which is about 6
    // frames. The pause after the turning is inside that time, not added to it.
    EXPECT_NEAR(frames / 60.0f, 7.0f, 0.1f);
    // Two to four whole turns, with a degree of slack at both ends for the summed rounding. The
    // lower bound catches a bottle that takes the short way to a near seat.
    EXPECT_GE(turned, 720 - 1);
    EXPECT_LE(turned, 1440 + 1);
    // Adding 720 keeps the value positive before fmod, and both ends of the circle count as a hit.
    // Stopping at 359.8 for a direction of 0.1 gives 359.7, which is only 0.4 away and passes by
    // the second test; a plain difference would call it nearly a full circle.
    const float off = std::fmod(bottle->angle() - bottle->DirectionTo(target) + 720.0f, 360.0f);
    EXPECT_TRUE(off < 0.5f || off > 359.5f) << "stopped at " << bottle->angle();
    // A finished spin leaves no target behind, so the position reads -1 until the next Rotate.
    EXPECT_EQ(bottle->currentTargetPosition(), -1);
  }
}

// The spin is one second in when the target moves from seat 2 to seat 5, and the call that names
// seat 2 again must not win. The angle is therefore measured against seat 5 alone.
TEST_F(TableComponentsTest, TheBottleFollowsOneChangeOfTargetAndWaitsOutAShortSpin) {
  Enter();
  Room::Bottle* bottle = view->bottle();
  bool finished = false;
  bottle->onSpinFinished.AddListener([&] { finished = true; });
  bottle->Rotate(2, 7);
  Step(60);
  bottle->CheckTargetDirection(5);
  bottle->CheckTargetDirection(2);  // back to the first seat: the remembered target, ignored
  engine::Engine::StepUntil([&] { return finished; }, 60 * 10);
  float off = std::fmod(bottle->angle() - bottle->DirectionTo(5) + 720.0f, 360.0f);
  EXPECT_TRUE(off < 0.5f || off > 359.5f) << "the bottle did not turn on to the new seat";

  // No time to turn: it points at the seat and finishes after the pause.
  finished = false;
  // A spin of 1.5 seconds leaves no time for turns but must not end at once: after 60 frames, one
  // second, it is still running, and within 80 more, about 2.3 seconds in all, it has reported its
  // end.
  bottle->Rotate(9, 1.5f);
  Step(60);
  EXPECT_FALSE(finished);
  engine::Engine::StepUntil([&] { return finished; }, 80);
  EXPECT_TRUE(finished);
}

// The test plays both the shop and the server. Its first callback takes a payment and keeps the
// answer function, so the test decides when and how a step is confirmed; its second only quotes a
// price.
TEST_F(TableComponentsTest, TheChanceButtonOffersStepsToTheOtherSexOnly) {
  Enter();
  std::vector<int> paid;
  bool refuse = false;
  std::function<void(bool)> answer;
  view->centralZone()->Initialize(
      view,
      [&](int step, std::function<void(bool)> ended) -> Room::CentralZone::ChancePrice {
        // An empty price is how the callback says that the payment did not happen. It returns
        // before recording anything, so paid and answer keep their earlier values.
        if (refuse) return {};
        paid.push_back(step);
        answer = std::move(ended);
        // The payment returns the price of the step after the one being paid, which the button
        // shows next. Paying step 0 returns 150 * 2 = 300, while the quote callback gives 150 * 1
        // = 150 for that same step 0.
        return {Products(ProductType::Coins, 150u * (step + 2)), 1};
      },
      [](int step) -> Room::CentralZone::ChancePrice { return {Products(ProductType::Coins, 150u * (step + 1)), 1}; });
  Room::IncreaseChanceButton* button = view->centralZone()->increaseChanceButton();
  ASSERT_TRUE(button);
  // The loop container has to know who spins before the zone is told that the round began: whether
  // the button shows depends on the spinner's sex. 9001 is a man and the local player a woman, so
  // it does.
  room->roomLoopContainer().OnRoundStarted(kSpinner, 5, "r", nullptr, nullptr);
  view->centralZone()->OnRoundStarted();
  ASSERT_TRUE(button->isShown());
  EXPECT_EQ(button->amountText(), "150");
  EXPECT_TRUE(button->isCoinIconShown());
  ASSERT_TRUE(button->button());
  button->button()->Click();
  EXPECT_EQ(paid, std::vector<int>{0});
  EXPECT_EQ(button->amountText(), "300") << "the button offers the next step";
  // The chance grows as soon as the payment is taken, before the server has answered. Each step
  // paid here adds 10 percent, so the first gives x1.1 and the second x1.2.
  EXPECT_EQ(seat(4)->shownChance(), "x1.1");
  button->button()->Click();
  EXPECT_EQ(paid, std::vector<int>{0}) << "a second tap while the step waits for the server";
  // The answer to the first step frees the button. Without this call the next click would be
  // swallowed like the one above, and the caption would stay at x1.1.
  answer(true);
  button->button()->Click();
  EXPECT_EQ(seat(4)->shownChance(), "x1.2");
  answer(false);
  refuse = true;
  button->button()->Click();
  // Two payments were taken, so the step is 2. Neither the answer of false to the second one nor
  // the empty price of the third press moves it.
  EXPECT_EQ(view->centralZone()->incrementChanceStep(), 2) << "a refused payment changed the step";

  // Closing the offer has two stages: presses stop at once, and the button itself is gone after
  // the fade, for which 70 frames are enough.
  view->centralZone()->OnChanceTimeout();
  EXPECT_FALSE(button->isInteractable()) << "a fading button takes presses";
  Step(70);
  EXPECT_FALSE(button->isShown());

  // A player of the spinner's sex cannot be chosen: no button.
  stats->profile().gender = Gender::Male;
  view->centralZone()->TryShowChanceButton();
  EXPECT_FALSE(button->isShown());
}

TEST_F(TableComponentsTest, TheChanceButtonHiddenWhileItsPanelIsOffStaysOffWhenThePanelComesBack) {
  // Truth or dare's stages hide the whole middle panel first and then the button in it.
  Room::IncreaseChanceButton* button = view->centralZone()->increaseChanceButton();
  ASSERT_TRUE(button);
  button->Show(150, true, 1);
  engine::SceneObject* panel = button->sceneObject()->parent();
  ASSERT_TRUE(panel);
  // The order is the point of the test: Hide is called while the button's parent is inactive, when
  // a fade that lives on frames of the active tree can't run. The hidden state has to hold anyway
  // once the parent is active again, and still after the 70 frames a normal fade gets.
  panel->SetActive(false);
  button->Hide();
  panel->SetActive(true);
  Step(70);
  EXPECT_FALSE(button->isShown());
  EXPECT_FALSE(button->isInteractable());
  button->Show(300, true, 1);
  EXPECT_TRUE(button->isInteractable()) << "the next stage that offers it shows it again";
}

TEST_F(TableComponentsTest, TheChanceButtonShowsThePriceItsKindAndTheFactorIcon) {
  Room::IncreaseChanceButton* button = view->centralZone()->increaseChanceButton();
  ASSERT_TRUE(button);
  // The arguments are the price, whether it is in coins, and the chance factor. The price is shown
  // as it is given, and a factor of 1 is no bonus, so it has no icon.
  button->Show(1, false, 1);
  EXPECT_EQ(button->amountText(), "1");
  EXPECT_FALSE(button->isCoinIconShown());
  EXPECT_FALSE(button->isFactorIconShown());
  button->Show(150, true, 2);
  EXPECT_TRUE(button->isCoinIconShown());
  EXPECT_TRUE(button->isFactorIconShown());
  EXPECT_EQ(button->factorIcon(), "emoji:×2") << "the app's relation items give the factor's icon";
  button->Show(150, true, 9);
  EXPECT_FALSE(button->isFactorIconShown()) << "a factor without an icon shows none";

  // The icons are the relation items' entries of the chance increase, and only those.
  RelationItemsSettings items;
  // An icon needs both the id, which is the factor, and the type to match. The entry for 3 has
  // both; the entry for 2 has the right id under another type, so factor 2, which had an icon from
  // the app's own items above, has none with this list.
  items.settingsData.push_back({3, "emoji:🔥", engine::Color::white(), Network::RelationSettingType::IncreaseChance, "", false});
  items.settingsData.push_back({2, "emoji:🎬", engine::Color::white(), Network::RelationSettingType::VorlAnimation, "", false});
  RelationItemsSettings::SetInstanceForTests(&items);
  button->Show(150, true, 3);
  EXPECT_TRUE(button->isFactorIconShown());
  EXPECT_EQ(button->factorIcon(), "emoji:🔥");
  button->Show(150, true, 2);
  EXPECT_FALSE(button->isFactorIconShown()) << "another setting's entry is no chance icon";
  button->Show(150, true, 1);
  EXPECT_FALSE(button->isFactorIconShown());
  // The instance points at items on this test's stack, so it has to be reset before the test
  // returns. The checks since it was set are EXPECTs for the same reason: a failing ASSERT would
  // leave the function and skip this line.
  RelationItemsSettings::SetInstanceForTests(nullptr);
}

TEST(RelationItemsSettings, TheCatalogueReadsItsFileAndFindsValuesByIdAndType) {
  RelationItemsSettings parsed;
  ASSERT_TRUE(RelationItemsSettings::Parse(
      R"({"defaultIcon":"emoji:💞","defaultColor":"#ff0000","settingsData":[{"id":4,"type":40,"icon":"emoji:🌅","color":"#00ff00","isDefault":true},)"
      R"({"id":"bad","type":30},{"id":4,"type":10,"icon":"emoji:🎬","skeletonDataAsset":"kiss"}]})",
      parsed));
  EXPECT_EQ(parsed.GetDefaultIcon(), "emoji:💞");
  // The entry whose id is text still counts: one bad value does not drop its entry or fail the
  // whole catalogue.
  ASSERT_EQ(parsed.settingsData.size(), 3u);
  // Id 4 occurs twice in the list, as type 40 and as type 10, so a search by id alone could return
  // the wrong entry. The two lookups here must find different entries.
  const SettingData* background = parsed.GetItemSettingData(4, Network::RelationSettingType::PrivateBackground);
  ASSERT_TRUE(background);
  EXPECT_EQ(background->icon, "emoji:🌅");
  EXPECT_TRUE(background->isDefault);
  EXPECT_FLOAT_EQ(background->color.g, 1.0f);
  const SettingData* animation = parsed.GetItemSettingData(4, Network::RelationSettingType::VorlAnimation);
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->skeletonDataAsset, "kiss");
  // The animation entry names no colour, so its red channel of 1 comes from the catalogue's
  // default, #ff0000. The background's own #00ff00 was checked above by its green channel.
  EXPECT_FLOAT_EQ(animation->color.r, 1.0f) << "a value without a colour takes the default";
  EXPECT_FALSE(parsed.GetItemSettingData(4, Network::RelationSettingType::IncreaseChance));
  RelationItemsSettings notOne;
  // Two shapes that must fail as a whole: a root that is not an object, and a settingsData that is
  // not a list.
  EXPECT_FALSE(RelationItemsSettings::Parse("[1,2]", notOne));
  EXPECT_FALSE(RelationItemsSettings::Parse("{\"settingsData\":5}", notOne));
}

// Seats that ask for one effect share its download; a failed download is tried again when a seat
// next needs it, up to the bound, and not for ever.
TEST_F(TableComponentsTest, EffectsDownloadOnceAndAFailureIsRetriedWithABound) {
  sandbox::Sandbox server;
  ASSERT_TRUE(server.Start());
  auto config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  auto* cache = Room::RoomAvatarEffectsCache::instance();
  // Downloading and unpacking may run on worker threads, so each poll first lets the pool go idle
  // and then asks whether the reference still waits. Without that the frames could run out before
  // the work is done. The result is false when the limit is reached, which the ASSERTs around it
  // turn into a failure.
  auto wait = [](const Room::AnimationTemplateReference& ref) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return !ref.keepWaiting();
    }, 3000, engine::Engine::kFrameTime, 5);
  };
  config->roomAvatarEffectTemplate = server.baseUrl() + "content/bundle/fx_{type}_{id}_{format}.bundle?assets=Frame&w=8&h=8";
  // Shows the filling in of the address on its own: {type} becomes the name of the effect type,
  // {id} the number and {format} the texture format, so the request counts below can be made by
  // exact path.
  EXPECT_EQ(Room::RoomAvatarEffectsCache::Address("a/{type}/{id}/{format}", 7, EffectType::RoomExit), "a/RoomExit/7/ETC2");
  auto a = cache->GetAnimationTemplate(7, EffectType::RoomEnter);
  // Asked for before a frame has run, so the first download can't have ended yet. This request
  // must join it, which the count of 1 below proves.
  auto b = cache->GetAnimationTemplate(7, EffectType::RoomEnter);
  ASSERT_TRUE(wait(*a));
  EXPECT_FALSE(b->keepWaiting()) << "both waits end together";
  EXPECT_TRUE(a->isReady());
  EXPECT_NE(a->animationTemplate(), nullptr);
  EXPECT_EQ(server.RequestCount("content/bundle/fx_RoomEnter_7_ETC2.bundle"), 1);
  auto exitRef = cache->GetAnimationTemplate(7, EffectType::RoomExit);
  ASSERT_TRUE(wait(*exitRef));
  EXPECT_EQ(server.RequestCount("content/bundle/fx_RoomExit_7_ETC2.bundle"), 1) << "enter and exit are two entries";

  // A bundle without a picture named Frame is ready without a template.
  config->roomAvatarEffectTemplate = server.baseUrl() + "content/bundle/fx_{type}_{id}.bundle?assets=Other";
  // Uses an id not asked for before. Effect 7 is already in the cache, and asking for it again
  // would not show what the new address gives.
  auto other = cache->GetAnimationTemplate(8, EffectType::RoomEnter);
  ASSERT_TRUE(wait(*other));
  EXPECT_TRUE(other->isReady());
  EXPECT_EQ(other->animationTemplate(), nullptr);

  config->roomAvatarEffectTemplate = server.baseUrl() + "content/bundle/fx_{type}_{id}.bundle?status=503";
  const std::string path = "content/bundle/fx_MoveToCenter_9.bundle";
  // Goes two requests past the bound to see that the count stops. If the bound were 3, the server
  // would have seen 1, 2, 3, 3 and 3 requests. The requests past it still end as failed, so a seat
  // is not left waiting for a download that will not be made.
  for (int need = 1; need <= Room::RoomAvatarEffectsCache::kMaxAttempts + 2; ++need) {
    auto ref = cache->GetAnimationTemplate(9, EffectType::MoveToCenter);
    ASSERT_TRUE(wait(*ref));
    EXPECT_TRUE(ref->isFailed());
    EXPECT_EQ(server.RequestCount(path), std::min(need, Room::RoomAvatarEffectsCache::kMaxAttempts)) << "need " << need;
  }
}

}  // namespace

namespace {

using Card = Vorl::Room::SelectedUserHUD;

// The card's buttons by relation, rights, ranks and the room, row by row.
TEST(PlayerCardRules, TheButtonsFollowBothPlayersAndTheRoom) {
  // One case of the rules: the facts about both players and the room, the way the card was opened,
  // and the buttons that must or must not show.
  struct Row {
    const char* name;
    Card::Facts facts;
    Card::Mode mode;
    std::function<void(const Card::Buttons&)> check;
  };
  // Builds the facts of a row from the defaults, so a row names only what differs from an ordinary
  // other player. The first row leaves the defaults untouched and is the base to compare the
  // others with.
  auto f = [](auto set) {
    Card::Facts facts;
    set(facts);
    return facts;
  };
  const std::vector<Row> rows = {
      {"another player", f([](Card::Facts&) {}), Card::Mode::Seat, [](const Card::Buttons& b) {
         // The groups are joined so that one EXPECT covers several buttons: the && fails if any of
         // them is missing, the || below if any of them shows.
         EXPECT_TRUE(b.kick && b.complain && b.profile && b.message && b.privateChat && b.vorlPass);
         EXPECT_FALSE(b.save || b.goldenKick || b.forceKick || b.inventory || b.bonuses || b.messageLocked);
       }},
      {"own card", f([](Card::Facts& x) { x.me = true; }), Card::Mode::Seat, [](const Card::Buttons& b) {
         EXPECT_TRUE(b.inventory && b.bonuses && b.profile);
         EXPECT_FALSE(b.kick || b.complain || b.message || b.privateChat || b.follow || b.vorlPass || b.robber);
       }},
      {"own kicked seat shows the save", f([](Card::Facts& x) { x.me = true; x.kicked = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_TRUE(b.save); }},
      {"a golden kick cannot be saved", f([](Card::Facts& x) { x.kicked = true; x.goldenKicked = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_FALSE(b.save || b.kick || b.goldenKick); }},
      {"the owner force-kicks only", f([](Card::Facts& x) { x.owner = true; x.kicked = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) {
         EXPECT_TRUE(b.forceKick);
         EXPECT_FALSE(b.kick || b.save || b.goldenKick);
       }},
      {"golden kick on an outranked player", f([](Card::Facts& x) { x.outranks = x.canGolden = x.benefit = true; }),
       Card::Mode::Seat, [](const Card::Buttons& b) {
         // The golden kick takes the place of the plain one and is not shown next to it. It needs
         // all three facts: without canGolden the next row falls back to the plain kick, and
         // without outranks the row after that has neither.
         EXPECT_TRUE(b.goldenKick);
         EXPECT_FALSE(b.kick);
       }},
      {"benefit without a golden kick: kick the outranked", f([](Card::Facts& x) { x.outranks = x.benefit = true; }),
       Card::Mode::Seat, [](const Card::Buttons& b) { EXPECT_TRUE(b.kick && !b.goldenKick); }},
      {"benefit and the same rank: no kick at all", f([](Card::Facts& x) { x.benefit = x.canGolden = true; }),
       Card::Mode::Seat, [](const Card::Buttons& b) { EXPECT_FALSE(b.kick || b.goldenKick); }},
      {"kick immune", f([](Card::Facts& x) { x.immune = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_FALSE(b.kick); }},
      {"competition: no kicks", f([](Card::Facts& x) { x.competition = true; x.owner = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_FALSE(b.kick || b.goldenKick || b.forceKick); }},
      {"competition on a blacklisted card still kicks", f([](Card::Facts& x) { x.competition = true; }),
       Card::Mode::BlackList, [](const Card::Buttons& b) {
         // The same competition fact removes the kick from a card opened at a seat, but not from
         // one opened from the blacklist. The mode therefore has to be looked at before the room's
         // rules.
         EXPECT_TRUE(b.kick);
         EXPECT_FALSE(b.profile || b.message || b.save || b.complain || b.follow || b.vorlPass || b.privateChat);
       }},
      {"locked dialog", f([](Card::Facts& x) { x.dialogLocked = x.lockedServiceActive = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_TRUE(b.messageLocked && !b.privateChat); }},
      {"blocked by the target", f([](Card::Facts& x) { x.youBlocked = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_FALSE(b.profile); }},
      {"tutorial", f([](Card::Facts& x) { x.tutorial = x.subscriptionsEnabled = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_FALSE(b.complain || b.follow || b.vorlPass); }},
      {"follow once", f([](Card::Facts& x) { x.subscriptionsEnabled = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_TRUE(b.follow); }},
      {"already followed", f([](Card::Facts& x) { x.subscriptionsEnabled = x.followed = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_FALSE(b.follow); }},
      {"voice room mute", f([](Card::Facts& x) { x.muteEnabled = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_TRUE(b.mute && !b.unmute); }},
      {"muted", f([](Card::Facts& x) { x.muteEnabled = x.muted = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_TRUE(b.unmute && !b.mute); }},
      {"truth-or-dare activities", f([](Card::Facts& x) { x.todRoom = x.hasActivities = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_TRUE(b.activities); }},
      {"robber", f([](Card::Facts& x) { x.robberAllowed = true; }), Card::Mode::Seat,
       [](const Card::Buttons& b) { EXPECT_TRUE(b.robber); }},
      {"a player without a seat gets no actions", f([](Card::Facts& x) { x.robberAllowed = true; }),
       Card::Mode::WithoutSlot, [](const Card::Buttons& b) { EXPECT_EQ(b, Card::Buttons{}); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rules work on the facts and the mode alone, with no card, room or scene, so the rows are
    // independent and can be reordered or extended freely.
    row.check(Card::ButtonRules(row.facts, row.mode));
  }
}

// A tap on a seat opens its card; an action closes it at once, so a double tap acts once.
TEST_F(TableComponentsTest, ACardActionPressedTwiceActsOnce) {
  Enter();
  Card* card = view->selectedUserHud();
  ASSERT_TRUE(card);
  // Raises the seat's click event directly, as a tap would. Seat 7 has no player, so the card must
  // stay closed.
  seat(7)->onClicked.Invoke();
  EXPECT_FALSE(card->visible()) << "an empty seat opened a card";
  profiles[1]->age = 0;
  seat(1)->onClicked.Invoke();
  ASSERT_TRUE(card->visible());
  EXPECT_EQ(card->shownName(), "Bot 1");
  EXPECT_EQ(card->shownAge(), "") << "age 0 shows no age";
  EXPECT_TRUE(card->shownButtons().kick);
  std::vector<uint64_t> kicked;
  // Records the id of each kicked player, with 0 for a null profile, so a kick raised without its
  // player shows up as a wrong value in the list and not as a crash.
  card->onKickPressed.AddListener([&](const ProfileReadOnly* p) { kicked.push_back(p ? p->userId() : 0); });
  auto* kick = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_kickButton");
  ASSERT_TRUE(kick);
  // Both presses come without a frame between them. The first one has to close the card or drop
  // its player before it returns; waiting for the next frame to do so would let the second press
  // kick 9001 again.
  kick->onClick.Invoke();
  kick->onClick.Invoke();
  EXPECT_EQ(kicked, std::vector<uint64_t>{9001});
  EXPECT_FALSE(card->visible());

  // The card of a player who leaves closes.
  seat(2)->onClicked.Invoke();
  ASSERT_TRUE(card->visible());
  // 9002 is the player of seat 2, whose card is open. No frame is stepped before the check, so the
  // card must close within the room's own call.
  room->OnUserExit(9002);
  EXPECT_FALSE(card->visible());
}

}  // namespace

namespace {

using Vorl::Room::FieldGiftAnimator;

// Builds what one receiver gets in a sending, from pairs of gift id and count. The order of the
// packs is kept, and it matters: the animator starts with the last pack.
GiftReceiver GiftsFor(uint64_t receiverId, std::vector<std::pair<uint32_t, uint32_t>> packs) {
  GiftReceiver r;
  r.receiverId = receiverId;
  for (auto [giftId, count] : packs) {
    GiftGoodsPack pack;
    pack.giftId = giftId;
    pack.count = count;
    r.gifts.push_back(pack);
  }
  return r;
}

// Sendings fly in the order they came, in passes of one flight per receiver, whatever the burst;
// a reset drops the queue and leaves one loop serving the next sendings.
TEST_F(TableComponentsTest, GiftFlightsServeSendingsInOrderAndOneLoopAfterAReset) {
  Enter();
  auto* flights = engine::TemplateParts(root).Find<FieldGiftAnimator>("_fieldGiftAnimator");
  ASSERT_TRUE(flights);
  using Flight = FieldGiftAnimator::Flight;
  // Reads the flights as giver's seat, receiver's seat and gift id. The sendings name players by
  // id, so 9001 sending to 9002 reads as 1 to 2.
  auto seq = [&] {
    std::vector<std::tuple<int, int, uint32_t>> out;
    for (const Flight& f : flights->startedFlights()) out.emplace_back(f.from, f.to, f.giftId);
    return out;
  };
  using T = std::vector<std::tuple<int, int, uint32_t>>;
  // Two receivers of 3 and 1 gifts: passes of 2, 1 and 1 flights; the last pack of a receiver first.
  flights->AddGiftsAnimation({GiftsFor(9002, {{5, 2}, {6, 1}}), GiftsFor(9003, {{7, 1}})}, 9001,
                             Widgets::GiftAnimationType::RegularGift);
  // A burst behind it: the older one is served first.
  flights->AddGiftsAnimation({GiftsFor(9005, {{8, 1}})}, 9006, Widgets::GiftAnimationType::RegularGift);
  flights->AddGiftsAnimation({GiftsFor(9005, {{9, 1}})}, 9008, Widgets::GiftAnimationType::RegularGift);
  // A giver who is not seated sends nothing.
  flights->AddGiftsAnimation({GiftsFor(9005, {{10, 1}})}, 1, Widgets::GiftAnimationType::RegularGift);
  Step(60 * 4);
  // The first pass takes one gift for each receiver: 6 for seat 2, from its last pack, and 7 for
  // seat 3. Seat 3 then has none left, so the two gifts 5 for seat 2 fly in passes of their own.
  // Gifts 8 and 9 follow in the order they were sent, and gift 10 of the unseated giver is not in
  // the list.
  EXPECT_EQ(seq(), (T{{1, 2, 6}, {1, 3, 7}, {1, 2, 5}, {1, 2, 5}, {6, 5, 8}, {8, 5, 9}}));
  EXPECT_EQ(flights->queuedGroups(), 0u);

  // A pack of a thousand is cut to 500 flights, one every pass.
  flights->Reset();
  flights->AddGiftsAnimation({GiftsFor(9002, {{5, 1000}})}, 9001, Widgets::GiftAnimationType::RegularGift);
  Step(60);
  // Reset also clears the list of started flights, so this counts the big pack alone and not the
  // six flights from before.
  const size_t inASecond = flights->startedFlights().size();
  // With one receiver each pass is one flight, so 8 to 11 flights in 60 frames mean a pass about
  // every tenth of a second. The range leaves room for where the first pass falls.
  EXPECT_GE(inASecond, 8u);
  EXPECT_LE(inASecond, 11u);

  // A reset mid-sending drops it and the queue; the next sending is served once, by one loop.
  flights->AddGiftsAnimation({GiftsFor(9003, {{7, 1}})}, 9001, Widgets::GiftAnimationType::RegularGift);
  // The big pack is still flying and another sending waits behind it. Two resets in a row are the
  // hard case: if each left a loop of its own running, the sending that follows could be served by
  // both.
  flights->Reset();
  flights->Reset();
  EXPECT_EQ(flights->queuedGroups(), 0u);
  // A pack of two, so the expected list has exactly two equal flights. An old loop still at work
  // or a leftover of the dropped sendings would add to it or change it.
  flights->AddGiftsAnimation({GiftsFor(9003, {{7, 2}})}, 9001, Widgets::GiftAnimationType::RegularGift);
  Step(60 * 2);
  EXPECT_EQ(seq(), (T{{1, 3, 7}, {1, 3, 7}})) << "a sending flew twice or not at all after resets";
}

}  // namespace

namespace {

using Vorl::Room::ChangeRoomDropdown;

// The countdown moves in ticks of half a second, 30 frames, and the buttons follow the ticks. The
// waits below are counted in ticks: 30 frames to go from one to the next, 31 to be sure that at
// least one has passed.
TEST_F(TableComponentsTest, TheChangeRoomCountdownOnlyGrowsAndFreesTheButtonsAtZero) {
  Enter();
  ChangeRoomDropdown* menu = view->roomDropdown();
  ASSERT_TRUE(menu);
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  // Set before the menu is opened, since the check right after the opening expects the button to
  // be missing already.
  config->joinFriendEnable = false;
  view->ShowChangeRoomMenu();
  ASSERT_TRUE(menu->isOpen());
  EXPECT_FALSE(menu->IsButtonShown("_joinFriendButton")) << "joining a friend is off";
  EXPECT_EQ(menu->randomRoomCaption(), "Random room");
  // Just after a tick: 10 s reads "10" at 9.5 and at 9.0 s left, and "1" at 0.5 s.
  Step(1);
  menu->ResetTimer(10, false);
  std::vector<std::string> shown;
  bool freedAtZero = false;
  for (int ticks = 0; ticks < 22; ++ticks) {
    Step(30);
    if (menu->changeTimer() > 0) shown.push_back(ChangeRoomDropdown::CountdownValue(menu->changeTimer()));
    // The flag makes the check run once, on the first tick at or below 0. The 22 ticks last 11
    // seconds, one more than the countdown, so that tick is sure to come within the loop.
    if (menu->changeTimer() <= 0 && !freedAtZero) {
      freedAtZero = true;
      EXPECT_TRUE(menu->IsButtonInteractable("_randomRoomButton")) << "the tick that reaches 0 frees the buttons";
    } else if (menu->changeTimer() > 0) {
      EXPECT_FALSE(menu->IsButtonInteractable("_randomRoomButton"));
      EXPECT_TRUE(menu->IsButtonInteractable("_exitButton")) << "the exit follows its lock alone";
    }
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "10");
  EXPECT_EQ(shown[1], "10");
  EXPECT_EQ(shown.back(), "1");
  EXPECT_NE(menu->timerText().find("sec"), std::string::npos);

  // Only extended, except by force.
  menu->ResetTimer(8, false);
  // With 8 seconds left, a request for 5 would shorten the wait and is ignored; the forced 0
  // further down is obeyed.
  menu->ResetTimer(5, false);
  EXPECT_FLOAT_EQ(menu->changeTimer(), 8);
  EXPECT_TRUE(menu->isTimerIconShown());
  menu->ResetTimer(0, true);
  EXPECT_FALSE(menu->isTimerIconShown()) << "a forced end takes the icon away at once";
  // The forced end removes the icon within the call, but the buttons are freed by the next tick,
  // so one has to pass first.
  Step(31);
  EXPECT_TRUE(menu->IsButtonInteractable("_randomRoomButton"));

  // The exit lock of a round shows as the countdown; the hard-exit popup closes with it.
  view->LockExitFromRoom(2);
  Step(31);
  // About half a second of the 2 second lock has gone, so the exit is still held, though the room
  // buttons were just seen to be free. The two locks are kept apart.
  EXPECT_FALSE(menu->IsButtonInteractable("_exitButton"));
  view->ShowHardExitMenu();
  ASSERT_TRUE(menu->hardExitDrop());
  EXPECT_TRUE(menu->hardExitDrop()->IsShow());
  Step(30);
  EXPECT_NE(menu->hardExitDrop()->timerText().find("sec"), std::string::npos);
  Step(60 * 3);
  EXPECT_FALSE(menu->hardExitDrop()->IsShow()) << "the popup stays after the countdown";
  EXPECT_TRUE(menu->IsButtonInteractable("_exitButton"));

  // The countdown goes on while the menu is closed: closed with 4 s left and opened 5 s later, the
  // room buttons are free, not held by a countdown that stood still while the menu was away.
  menu->ResetTimer(4, true);
  Step(31);
  menu->Hide();
  // Makes sure the menu is really out of the active tree. If it were still active, its own updates
  // would carry the countdown on and the check after the wait would prove nothing.
  ASSERT_FALSE(menu->sceneObject()->isActiveInTree());
  Step(60 * 5);
  EXPECT_LE(menu->changeTimer(), 0);
  view->ShowChangeRoomMenu();
  Step(31);
  EXPECT_TRUE(menu->IsButtonInteractable("_randomRoomButton"));
  EXPECT_FALSE(menu->isTimerIconShown());

  // A choice raises its event and closes the menu.
  int exits = 0;
  menu->onExitRoomPressed.AddListener([&] { ++exits; });
  view->ShowChangeRoomMenu();
  // The button is looked up by its name in the prefab, from the menu's own object. The event has
  // to be raised once and the menu closed within the press, with no frame in between.
  engine::TemplateParts(menu->sceneObject()).Find<engine::Button>("_exitButton")->onClick.Invoke();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(menu->isOpen());
}

// The room uses the menu's photo form when the room settings have the change with photos on, and
// its events follow the form in use.
TEST_F(TableComponentsTest, TheRoomSettingsPickTheMenuFormAndItsEventsFollow) {
  Enter();
  Room::ExitDropDownView* forms = view->dropDownView();
  ASSERT_TRUE(forms);
  ChangeRoomDropdown* standard = view->roomDropdown();
  ASSERT_TRUE(standard);
  EXPECT_FALSE(view->isDatingAppMenu());
  // Subscribes while the standard form is in use, so each change of form in the loop has to take
  // the listeners off the old menu and put them on the new one.
  view->SubscribeDropdownEvents();

  auto settings = std::make_shared<Config::RoomSettingsConfig>();
  settings->roomChange = std::make_shared<Config::RoomChangeConfig>();
  settings->roomChange->withPhoto = std::make_shared<Config::RoomChangeWithPhotoConfig>();
  // The modules are set up before one is asked for. They belong to a shared instance that outlives
  // the test, so what is put in here has to be taken out at the end.
  Config::ModulesConfig::instance().Setup();
  auto* module = Config::ModulesConfig::instance().GetModule<Config::RoomSettingsConfig>();
  ASSERT_TRUE(module);
  struct Case {
    bool isEnabled;
    bool photoForm;
  };
  // On, off and on again: this crosses the switch in both directions and returns to a form used
  // before, where a subscription that was never removed would show as a listener count of 2.
  for (const Case c : {Case{true, true}, Case{false, false}, Case{true, true}}) {
    settings->roomChange->withPhoto->isEnabled = c.isEnabled;
    // Changing the flag is not enough by itself: the module takes the settings again, and
    // InitDropdown then picks the form from them.
    module->Setup(settings, true);
    view->InitDropdown();
    EXPECT_EQ(view->isDatingAppMenu(), c.photoForm);
    ChangeRoomDropdown* menu = view->roomDropdown();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu == forms->GetActiveDropDown(), true);
    EXPECT_EQ(menu != standard, c.photoForm) << "the photo form is a menu of its own";
    ASSERT_TRUE(menu->sceneObject()->parent());
    EXPECT_TRUE(menu->sceneObject()->parent()->isActive()) << "the form in use is shown";
    // The view's handler of the exit is on the menu in use: leaving asks the model, which this
    // table has not; the press is seen closing the menu it was made on.
    view->ShowChangeRoomMenu();
    ASSERT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->onExitRoomPressed.listenerCount(), 1) << "the view listens to the form in use, once";
    engine::TemplateParts(menu->sceneObject()).Find<engine::Button>("_exitButton")->onClick.Invoke();
    EXPECT_FALSE(menu->isOpen());
  }
  // The last case left the photo form in use, so the standard menu must have no listener left from
  // the middle case.
  EXPECT_EQ(standard->onExitRoomPressed.listenerCount(), 0) << "the form left is no longer listened to";
  view->UnsubscribeDropdownEvents();
  // Takes the settings out of the shared module, so later tests don't get the photo form. With no
  // settings the view goes back to the standard menu.
  module->Setup(nullptr, false);
  view->InitDropdown();
  EXPECT_EQ(view->roomDropdown(), standard);
}

// A padawan's seat shows the quest's state; a quest that wants attention points at itself after
// the configured wait, as many times as configured, and a tap on the mark stops a pending hint.
TEST_F(TableComponentsTest, TheMentorMarkShowsTheQuestStateAndItsHintALimitedNumberOfTimes) {
  Enter();
  // The count of shown hints is kept in the preferences, outside the table, so a value left by an
  // earlier run would use up the allowance before the test begins.
  engine::Preferences::DeleteKey("mastersHintShowCount");
  auto masters = std::make_shared<Config::MastersConfig>();
  // The hint waits 2 seconds, which is 120 frames. The loop below looks at 60 frames, before that,
  // and at 140, after it.
  masters->roomHintAppearTime = 2;
  masters->roomHintAppearCount = 1;
  Config::ModulesConfig::instance().Setup();
  auto* module = Config::ModulesConfig::instance().GetModule<Config::MastersConfig>();
  ASSERT_TRUE(module);
  module->Setup(masters, true);
  PlayerSlot* padawan = seat(3);
  MastersSlotButtonView* mark = padawan->mastersButton();
  ASSERT_TRUE(mark);
  const std::vector<std::pair<PadawanQuestIconType, std::string>> states = {
      {PadawanQuestIconType::Waiting, "emoji:⏳"}, {PadawanQuestIconType::Coin, "emoji:🪙"}, {PadawanQuestIconType::Attention, "emoji:❗"}};
  for (const auto& [state, sprite] : states) {
    padawan->CheckPadawanQuestStatus(state);
    EXPECT_TRUE(mark->sceneObject()->isActive());
    EXPECT_EQ(mark->iconSprite(), sprite);
  }
  padawan->CheckPadawanQuestStatus(PadawanQuestIconType::None);
  EXPECT_FALSE(mark->sceneObject()->isActive());

  // Shown counts 0 and 1 are within the bound of 1; the third time no hint comes.
  for (int shown = 0; shown < 3; ++shown) {
    // Setting the state again starts a new wait each time round, which is how one mark can be
    // asked for its hint three times.
    padawan->CheckPadawanQuestStatus(PadawanQuestIconType::Attention);
    Step(60);
    EXPECT_FALSE(mark->isHintShown()) << "the hint waits its time";
    Step(80);
    EXPECT_EQ(mark->isHintShown(), shown < 2) << shown;
    // The count goes 1, 2, 2. It rises when a hint is shown, and the third round, which finds 2
    // stored against a bound of 1, shows none and leaves it alone.
    EXPECT_EQ(engine::Preferences::GetInt("mastersHintShowCount", 0), std::min(shown + 1, 2));
    // The open hint is closed before the next round, whose first check expects none to be showing.
    // The 30 frames after it give the popup time to go.
    if (mark->isHintShown()) engine::TemplateParts(mark->sceneObject()).Find<Widgets::PopupWithArrow>("_hint")->Hide();
    Step(30);
  }
  // The loop has used up the allowance, which alone would keep the hint away. Clearing the count
  // leaves the tap as the only reason for the hint not to come.
  engine::Preferences::DeleteKey("mastersHintShowCount");
  padawan->CheckPadawanQuestStatus(PadawanQuestIconType::Attention);
  engine::TemplateParts(padawan->sceneObject()).Find<engine::Button>("_mastersButtonControl")->onClick.Invoke();
  // 150 frames are 2.5 seconds, past the 2 second wait, so a hint that was still pending would
  // have shown and been counted by now.
  Step(150);
  EXPECT_FALSE(mark->isHintShown()) << "a tap stops the pending hint";
  EXPECT_EQ(engine::Preferences::GetInt("mastersHintShowCount", 0), 0);
  module->Setup(nullptr, false);
}

}  // namespace

namespace {

// A hint source the test can change under the controller: its list of hints and the presence of
// any info at all are public fields, while it always says that it is active.
class TableTestHints : public Vorl::IHintInfoProvider {
 public:
  class Info : public Vorl::Config::IHintInfo {
   public:
    std::vector<std::string> hints;
    const std::vector<std::string>& GetHints() const override { return hints; }
    std::shared_ptr<Vorl::Config::FulfillConditions> GetFulfillConditions() const override { return nullptr; }
  };
  // The info returned is a member, so the pointer is good for as long as this object lives. Null
  // stands for a source that is active but has no hint info.
  const Vorl::Config::IHintInfo* hintInfo() const override { return withInfo ? &info : nullptr; }
  std::string GetStatisticPlc() const override { return "quest"; }
  bool isActive() const override { return true; }
  Info info;
  bool withInfo = true;
};

// Adds nothing to the base, so the behaviour tested is the base controller's own.
class TableTestHintController : public Vorl::Room::ARoomHintController {};

TEST(RoomHintController, AHintBelongsToTheQuestOnlyWhenItsHintsNameIt) {
  TableTestHintController controller;
  EXPECT_FALSE(controller.isActive()) << "a controller without a source is not active";
  EXPECT_FALSE(controller.IsHintInQuest("bottle"));
  TableTestHints hints;
  hints.info.hints = {"bottle", "yes_button"};
  // The controller gets the address of a local that is declared after it and so is destroyed
  // before it. That is why Clear is called at the end, while the source still exists.
  controller.Initialize(nullptr, &hints);
  EXPECT_TRUE(controller.isActive());
  EXPECT_TRUE(controller.IsHintInQuest("yes_button"));
  EXPECT_FALSE(controller.IsHintInQuest("exit_button"));
  // The source changes after Initialize and the answer has to follow, so the controller must ask
  // it again on each query and not keep the info it got at the start.
  hints.withInfo = false;
  EXPECT_FALSE(controller.IsHintInQuest("bottle")) << "without hint info every type answers false";
  controller.Clear();
}

}  // namespace
