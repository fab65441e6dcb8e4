/*
 * Tests the widget effects: splitting a prize into flying pieces, curve evaluation, single flights
 * and prize sequences, the seven-segment digits with their countdown clock, and the room's button
 * panel. The split, curve and digit tests call plain functions, while the others build scene
 * objects and, where time matters, advance it with Step, so results depend on the number of frames
 * and not on real time. Flight and clock tests share a fixture whose animator knows one
 * transition, "regular". Callbacks are counted rather than just flagged, which catches one that
 * runs twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/FlightTestSupport.h"

namespace {

using namespace Vorl::Widgets;

TEST(PrizeSplitTest, AmountsFlyInLargeMiddleAndSmallPieces) {
  const PrizeCfg cfg;
  struct Case {
    int64_t value;
    std::vector<int64_t> parts;
  };
  const std::vector<int64_t> tenTens(10, 10);
  // 1000 gives three pieces of 300, and the remaining 100 goes out as ten pieces of 10, not as one
  // piece of 100. The parts add up to the amount: 3 * 300 + 10 * 10 = 1000.
  std::vector<int64_t> thousand{300, 300, 300};
  thousand.insert(thousand.end(), tenTens.begin(), tenTens.end());
  // The last piece carries what does not fill a small part, as 35 gives 10, 10, 10 and 5. Zero and
  // negative amounts give no pieces at all.
  const Case cases[] = {
      {1000, thousand},
      {250, {100, 100, 10, 10, 10, 10, 10}},
      {35, {10, 10, 10, 5}},
      {7, {7}},
      {0, {}},
      {-5, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(cfg.Split(c.value), c.parts) << c.value;
  PrizeCfg zero;
  // 40 would otherwise go out in small parts; with no part size to divide by, it stays one piece.
  zero.smallPartSize = 0;
  EXPECT_EQ(zero.Split(40), (std::vector<int64_t>{40})) << "a part size of 0 cannot loop for ever";
}

// Between keys the value is interpolated: 0.25 lies half-way from (0, 0) to (0.5, 1) and gives
// 0.5. Before the first key and after the last the end key's value holds, and a curve without keys
// gives 0.
TEST(CurveTest, LinearBetweenKeysAndFlatOutside) {
  const Curve c{{{0, 0}, {0.5f, 1}, {1, 0}}};
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 0);
  EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.3f), 0);
}

using vorltest::flights::Straight;

// Puts a FlyingItemsAnimator on a host that fills the canvas. Only the transition "regular" is
// registered, so a flight asking for "nothing" takes the unknown-name path.
class EffectsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* host = engine::SceneObject::Create("FlyingItems", engine::Ui::canvas());
    host->MakeComponent<engine::RectTransform>()->FillParent();
    mover = host->MakeComponent<FlyingItemsAnimator>();
    mover->animationTypesParameters = {Straight("regular")};
  }
  // Makes a 20 by 20 picture directly on the canvas. The tests' free callbacks only count and do
  // not destroy it, so its position can still be read after the flight has ended.
  engine::Graphic* Piece() {
    auto* go = engine::SceneObject::Create("piece", engine::Ui::canvas());
    go->MakeComponent<engine::RectTransform>()->SetSize({20, 20});
    return go->MakeComponent<engine::Image>();
  }
  FlyingItemsAnimator* mover = nullptr;
};

TEST_F(EffectsTest, AFlightEndsOnItsTargetOnceAndIsFreed) {
  int completed = 0, freed = 0;
  engine::Graphic* piece = Piece();
  // 200 units at 100 units per 0.5 s: one second.
  mover->Animate("regular", piece, {100, 100}, {300, 100}, nullptr, [&](engine::Graphic*) { ++freed; }, nullptr,
                 [&] { ++completed; });
  // 30 frames of 1/60 s are half a second, so x is 100 + 200 * 0.5 = 200.
  Step(30, 1.0f / 60);
  EXPECT_NEAR(piece->rectTransform()->position().x, 200, 1.0) << "half-way at half the time";
  // Now 70 frames, about 1.17 s, have passed. The surplus frames show that the piece rests on its
  // target and that neither callback runs again.
  Step(40, 1.0f / 60);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(mover->flyingCount(), 0);
  EXPECT_NEAR(piece->rectTransform()->position().x, 300, 0.01);
  // No Step follows this call, so the free callback must run inside Animate itself; otherwise the
  // caller would wait for a picture that never flies.
  int unknown = 0;
  mover->Animate("nothing", Piece(), {0, 0}, {1, 1}, nullptr, [&](engine::Graphic*) { ++unknown; }, nullptr, nullptr);
  EXPECT_EQ(unknown, 1) << "an unknown transition gives the picture straight back";
}

TEST_F(EffectsTest, PrizeFlightsFinishOnceAndKeepAtMostTenPieces) {
  auto* targetObject = engine::SceneObject::Create("coins", engine::Ui::canvas());
  targetObject->MakeComponent<engine::RectTransform>()->SetSize({40, 40});
  // Prize flights find their end point by item type: "coins" here matches the type passed to
  // Animate below, while "missing" matches no target.
  auto* target = targetObject->MakeComponent<FlyingItemsTarget>();
  target->SetItemsType("coins");
  auto* startObject = engine::SceneObject::Create("start", engine::Ui::canvas());
  auto* start = startObject->MakeComponent<engine::RectTransform>();
  start->SetPosition({270, 100, 0});
  auto* prizes = engine::SceneObject::Create("prizes", engine::Ui::canvas())->MakeComponent<FlyingPrizesAnimator>();
  prizes->sceneObject()->MakeComponent<engine::RectTransform>()->FillParent();

  int finished = 0, completed = 0, sequenceDone = 0;
  prizes->Animate("", "coins", start, 250, [&] { ++sequenceDone; });
  prizes->Animate("", "coins", start, 1000, nullptr);
  // Flush follows both sequences and takes two callbacks of its own, apart from the one given to
  // the first Animate. The second sequence passes null for its callback, which is allowed.
  prizes->Flush([&] { ++completed; }, [&] { ++finished; });
  // Ten seconds of frames let both sequences land, so the counts below are final.
  Step(600, 1.0f / 60);
  EXPECT_EQ(finished, 1) << "the last sequence's finish runs once, not once per late piece";
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(sequenceDone, 1);
  EXPECT_LE(prizes->pooledPieces(), FlyingPrizesAnimator::kMaxPooledPieces);
  EXPECT_EQ(mover->flyingCount(), 0);

  int nothing = 0;
  prizes->Flush(nullptr, [&] { ++nothing; });
  EXPECT_EQ(nothing, 1) << "an empty flush finishes at once";
  // A skipped sequence does not call its own callback either, so the count stays at 1 from the
  // empty flush.
  prizes->Animate("", "missing", start, 10, [&] { ++nothing; });
  EXPECT_EQ(nothing, 1) << "no target: the sequence is skipped";
}

}  // namespace

#include "engine/ui/Prefab.h"
#include "ui/widgets/effects/DigitalClock.h"

namespace {

TEST(SevenSegmentTest, DigitPatterns) {
  using Vorl::Widgets::DigitalNumberConverter;
  // Each string lists the lit segments of the digit at its index. Letters stand for positions in
  // the converter's result, 'a' being index 0, so digit 1 with "bc" has only indices 1 and 2 on.
  const std::array<const char*, 10> lit{"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
  for (int d = 0; d < 10; ++d) {
    const auto on = DigitalNumberConverter::ConvertIntToBoolValues(d);
    std::string segments;
    for (int s = 0; s < 7; ++s)
      if (on[static_cast<size_t>(s)]) segments += static_cast<char>('a' + s);
    EXPECT_EQ(segments, lit[static_cast<size_t>(d)]) << d;
  }
  // The capture has to exist before the out-of-range call, whose message it checks.
  vorltest::LogCapture log;
  const auto none = DigitalNumberConverter::ConvertIntToBoolValues(12);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
  EXPECT_TRUE(log.Contains("Value must be between 0-9; value=12"));
  // Digits come lowest first, so 150 gives 0, 5, 1. Zero and negative numbers give an empty list,
  // which leaves any padding with zeros to the user of the list.
  EXPECT_EQ(DigitalNumberConverter::GetIntArray(150), (std::vector<int>{0, 5, 1}));
  EXPECT_TRUE(DigitalNumberConverter::GetIntArray(0).empty());
  EXPECT_TRUE(DigitalNumberConverter::GetIntArray(-3).empty());
}

TEST_F(EffectsTest, DigitalClockCountsDownWithLeadingZerosAndLowDigits) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/DigitalClock", engine::Ui::canvas());
  auto* clock = root->FindComponent<Vorl::Widgets::DigitalClock>();
  // The units sit in digit1 and the tens in digit0, the reverse of the order in which GetIntArray
  // lists digits.
  auto* units = root->FindChild("digit1")->FindComponent<Vorl::Widgets::DigitalNumber>();
  auto* tens = root->FindChild("digit0")->FindComponent<Vorl::Widgets::DigitalNumber>();
  clock->SetTime(150);
  EXPECT_EQ(tens->value() * 10 + units->value(), 50) << "only the lowest digits show";
  // One second takes the countdown from 150 to 149, of which the two digits show 49.
  Step(60, 1.0f / 60);
  EXPECT_EQ(tens->value() * 10 + units->value(), 49);
  clock->SetTime(2);
  EXPECT_EQ(tens->value(), 0) << "a new time replaces the countdown at once, padded with zeros";
  EXPECT_EQ(units->value(), 2);
  // Three seconds pass for a time of 2, so the clock must stop at 0 and not run below it.
  Step(180, 1.0f / 60);
  EXPECT_EQ(units->value(), 0) << "ends showing 0";
}

}  // namespace

#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/widgets/effects/RoomButtonPanel.h"

namespace {

// Needs only the engine, not the flying-items host of EffectsTest.
class ButtonPanelTest : public vorltest::EngineTest {};

// The panel shows at most eight buttons. When it is full, a new button replaces the one of lowest
// priority, but only if its own priority is higher; among equals the one activated first gives
// way.
TEST_F(ButtonPanelTest, TheLeastImportantButtonGivesWayNeverToAnEqualOne) {
  using namespace Vorl::Widgets;
  auto* panelObject = engine::SceneObject::Create("panel");
  auto* panel = panelObject->MakeComponent<RoomButtonPanel>();
  // Shown in this order with these priorities, then two more types of priority 4 and 3.
  const uint32_t shown[] = {5, 3, 3, 7, 9, 4, 6, 8};
  // Each type's number equals its index in _roomButtons, so _roomButtons[1] below is the button of
  // type 1.
  for (int i = 0; i < 10; ++i) {
    auto* obj = engine::SceneObject::Create("button" + std::to_string(i), panelObject);
    panel->_roomButtons.push_back({static_cast<ButtonTypes>(i), obj, i < 8 ? shown[i] : (i == 8 ? 4u : 3u)});
  }
  // Starts from no button shown, so the active states checked later come from the activations that
  // follow.
  panel->HideAll();
  for (int i = 0; i < 8; ++i) panel->ActivateButton(static_cast<ButtonTypes>(i));
  panel->ActivateButton(static_cast<ButtonTypes>(0));
  ASSERT_EQ(panel->activatedButtons().size(), 8u) << "the same type twice shows once";

  // The lowest priority shown is 3, held by types 1 and 2. Since 4 is higher than 3, type 1 is
  // hidden and type 8 joins at the end of the list.
  panel->ActivateButton(static_cast<ButtonTypes>(8));  // priority 4
  std::vector<int> order;
  for (const auto& b : panel->activatedButtons()) order.push_back(static_cast<int>(b.type));
  EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8})) << "the first of the two 3s gave way, the new one is last";
  EXPECT_FALSE(panel->_roomButtons[1].buttonObj->isActive());

  panel->ActivateButton(static_cast<ButtonTypes>(9));  // priority 3 against the remaining 3
  EXPECT_EQ(panel->activatedButtons().size(), 8u);
  EXPECT_FALSE(panel->_roomButtons[9].buttonObj->isActive()) << "an equal priority never displaces";

  // Frees a place, leaving seven shown. The panel does not refill it with the displaced type 1,
  // and deactivating the same type again changes nothing.
  panel->DeactivateButton(static_cast<ButtonTypes>(4));
  EXPECT_FALSE(panel->_roomButtons[1].buttonObj->isActive()) << "a displaced button stays hidden";
  panel->DeactivateButton(static_cast<ButtonTypes>(4));
  EXPECT_EQ(panel->activatedButtons().size(), 7u);

  auto* submenu = panelObject->MakeComponent<SubmenuButtonElementView>();
  // The entry is added before the view is set up and updated, so the panel has a submenu button to
  // show. With seven buttons active there is a free place, and its low priority of 1 has to
  // displace nobody.
  panel->_roomButtons.push_back({ButtonTypes::submenu, engine::SceneObject::Create("submenu", panelObject), 1});
  submenu->SetupButtonPanel(panel);
  submenu->Init(nullptr);
  submenu->UpdateButton();
  EXPECT_TRUE(panel->_roomButtons.back().buttonObj->isActive()) << "the sub-menu shows at once and stays";
}

}  // namespace
