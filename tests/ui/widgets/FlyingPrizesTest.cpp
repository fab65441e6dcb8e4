// Prize flights: collection and flush, part sizes as pieces land, targets by name, the pulse.
#include <gtest/gtest.h>

#include <vector>

#include "net/records/ProductBasic.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestController.h"
#include "support/TestSupport.h"
#include "progress/events/EventContestAnimator.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/effects/IFlyingItem.h"
#include "ui/widgets/FlightTestSupport.h"

namespace {

using namespace Vorl::Widgets;
using Vorl::ProductType;

using vorltest::flights::Straight;

// Wires the two animators by hand: prizes turns amounts into pieces and mover flies them. Targets
// made through Target write what lands on them into landings, which the tests read back with
// AmountsAt.
class FlyingPrizesTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* host = engine::SceneObject::Create("FlyingItems", engine::Ui::canvas());
    host->MakeComponent<engine::RectTransform>()->FillParent();
    mover = host->MakeComponent<FlyingItemsAnimator>();
    // Both types fly for half a second in a straight line with no random start delay, which is why
    // the tests can count pieces at fixed frames.
    mover->animationTypesParameters = {Straight("regular"), Straight("bigAppear")};
    auto* prizesObject = engine::SceneObject::Create("Prizes", engine::Ui::canvas());
    prizesObject->MakeComponent<engine::RectTransform>()->FillParent();
    prizes = prizesObject->MakeComponent<FlyingPrizesAnimator>();
    auto* holder = engine::SceneObject::Create("cachedImages", prizesObject);
    holder->MakeComponent<engine::RectTransform>();
    // The holder of the template pictures sits under the prizes object, beside the pieces made
    // later. Clear has to tell the two apart.
    prizes->cachedImages = holder;
    auto* coinObject = engine::SceneObject::Create("coinPicture", holder);
    coinObject->MakeComponent<engine::RectTransform>();
    coin = coinObject->MakeComponent<engine::Image>();
    coin->SetSprite("emoji:🪙");
    ProductCfg coins;
    coins.type = "coins";
    coins.productType = ProductType::Coins;
    coins.image = coin;
    // Coins go in the list with a picture and chances in the remote list without one. Other
    // products, such as Kick, are in neither.
    prizes->_productsConfigs = {coins};
    ProductCfgShort chances;
    chances.type = "chances";
    chances.productType = ProductType::Chance;
    prizes->_remoteProductsConfigs = {chances};
    start = Rect("start", {270, 100});
  }
  engine::RectTransform* Rect(const std::string& name, engine::Vector2 at) {
    auto* o = engine::SceneObject::Create(name, engine::Ui::canvas());
    auto* rt = o->MakeComponent<engine::RectTransform>();
    rt->SetSize({40, 40});
    rt->SetPosition({at.x, at.y, 0});
    return rt;
  }
  // A target can be found under its name while it is enabled. The name is therefore set while the
  // object is off, and switching it on comes last.
  FlyingItemsTarget* Target(const std::string& name, engine::Vector2 at = {270, 400}) {
    engine::SceneObject* object = Rect("target_" + name, at)->sceneObject();
    object->SetActive(false);
    auto* target = object->MakeComponent<FlyingItemsTarget>();
    target->SetItemsType(name);
    object->SetActive(true);
    // Called once per landing, with 0 when the landing only pulses the target.
    target->onValueAdded = [this, target](int64_t v) { landings.push_back({target, v}); };
    return target;
  }
  // Keeps the landing order, so a test can compare the sequence of parts and not just their sum.
  std::vector<int64_t> AmountsAt(FlyingItemsTarget* t) const {
    std::vector<int64_t> out;
    for (const auto& [target, v] : landings)
      if (target == t) out.push_back(v);
    return out;
  }
  FlyingItemsAnimator* mover = nullptr;
  FlyingPrizesAnimator* prizes = nullptr;
  engine::Image* coin = nullptr;
  engine::RectTransform* start = nullptr;
  std::vector<std::pair<FlyingItemsTarget*, int64_t>> landings;
};

// 250 splits into two parts of 100 and five of 10, seven pieces in all. The last leaves at 0.6 s,
// and the 187 frames run here last about 3.1 s, enough for it to land.
TEST_F(FlyingPrizesTest, AProductFliesItsPartsATenthApartAndCountsThemAsTheyLand) {
  FlyingItemsTarget* coins = Target("coins");
  int finished = 0, launched = 0;
  // Animate only collects the sequence. Nothing flies until Flush.
  prizes->Animate(ProductType::Coins, start, 250, [&] { ++launched; });
  ASSERT_EQ(prizes->collectedSequences(), 1u);
  prizes->Flush(nullptr, [&] { ++finished; });
  EXPECT_EQ(mover->flyingCount(), 1) << "the first piece leaves at once";
  // Seven frames are about 0.117 s: past the second launch at 0.1 s, before the third at 0.2 s.
  Step(7, 1.0f / 60);
  EXPECT_EQ(mover->flyingCount(), 2) << "the second 0.1 s later";
  Step(180, 1.0f / 60);
  EXPECT_EQ(AmountsAt(coins), (std::vector<int64_t>{100, 100, 10, 10, 10, 10, 10}));
  EXPECT_EQ(coins->addedTotal(), 250);
  // The launch callback belongs to the sequence and the finish callback to the flush, so seven
  // pieces still give one call of each.
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(prizes->pooledPieces(), 7u) << "the pieces wait for the next flight";
  // Pieces are added after the picture holder from SetUp, so the last child is a piece.
  auto* piece = prizes->sceneObject()->children().back()->FindComponent<ImageFlyingItem>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->sprite(), "emoji:🪙") << "product pieces show the configured picture";
}

TEST_F(FlyingPrizesTest, TargetsAreFoundByNameThenTheCatchAllThenTheDefault) {
  // One row of the lookup table: the targets switched on, the type asked for, whether the default
  // may be used, and the name of the target expected back.
  struct Case {
    const char* name;
    std::vector<std::string> enabled;
    std::string type;
    bool fallback;
    std::string found;  // empty: none
  };
  const Case cases[] = {
      {"own name", {"coins", "all"}, "coins", false, "coins"},
      {"catch-all", {"all", "default"}, "coins", true, "all"},
      {"default only with the fallback", {"default"}, "coins", true, "default"},
      {"no default without it", {"default"}, "coins", false, ""},
      {"nothing", {}, "coins", true, ""},
  };
  for (const Case& c : cases) {
    std::vector<FlyingItemsTarget*> made;
    for (const auto& n : c.enabled) made.push_back(Target(n));
    FlyingItemsTarget* found = FlyingItemsTarget::Find(c.type, c.fallback);
    EXPECT_EQ(found ? found->itemsType() : std::string(), c.found) << c.name;
    for (auto* t : made) {
      // Switching off ends the registration at once. If this relied on Destroy alone, the next
      // case could still find a target of this one.
      t->sceneObject()->SetActive(false);
      engine::SceneObject::Destroy(t->sceneObject());
    }
  }
}

TEST_F(FlyingPrizesTest, ACatchAllTargetOnlyPulsesAndUnknownProductsFlyNothing) {
  FlyingItemsTarget* all = Target("all");
  // No target is named coins, so the pieces go to the catch-all. 35 makes four pieces, and each
  // reports 0 in place of its part.
  prizes->Animate(ProductType::Coins, start, 35, nullptr);
  prizes->Animate(ProductType::Kick, start, 35, nullptr);
  EXPECT_EQ(prizes->collectedSequences(), 1u) << "a product in neither list produces nothing";
  prizes->Flush(nullptr, nullptr);
  Step(120, 1.0f / 60);
  EXPECT_EQ(AmountsAt(all), (std::vector<int64_t>{0, 0, 0, 0})) << "four pieces land, no counter changes";
}

TEST_F(FlyingPrizesTest, AnEmptyFlushFinishesAtOnceFlyFirstAndAnUrlSequenceFinishesOnce) {
  std::vector<std::string> calls;
  // Nothing was collected, so both callbacks run inside the call itself. The second argument is
  // called before the first.
  prizes->Flush([&] { calls.push_back("sequences"); }, [&] { calls.push_back("fly"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"fly", "sequences"}));

  FlyingItemsTarget* album = Target("albumsSticker");
  int finished = 0;
  // This overload names its target directly and needs no product entry. 45 makes five pieces.
  prizes->Animate("", "albumsSticker", start, 45, nullptr, "bigAppear", 0.75f);
  prizes->Flush(nullptr, [&] { ++finished; });
  Step(60, 1.0f / 60);
  EXPECT_EQ(mover->flyingCount(), 2) << "the album's own delay between pieces";
  Step(300, 1.0f / 60);
  EXPECT_EQ(AmountsAt(album).size(), 5u);
  EXPECT_EQ(finished, 1) << "once, not once per piece landing after the last launch";
}

// A landing during a pulse must keep the scale up instead of starting again from 1, or a quick row
// of pieces would make the counter flicker.
TEST_F(FlyingPrizesTest, LandingsInARowHoldThePulseNearItsTop) {
  FlyingItemsTarget* coins = Target("coins");
  auto scale = [&] { return engine::RectTransform::Of(coins->sceneObject())->localScale().x; };
  coins->Animate();
  Step(6, 1.0f / 60);  // the top: 1.3 after the growing 0.1 s
  EXPECT_NEAR(scale(), 1.3f, 0.02f);
  float lowest = scale();
  // Three rounds of two frames make 0.1 s. The scale is sampled just before each new landing,
  // where it has had the longest time to shrink.
  for (int i = 0; i < 3; ++i) {
    Step(2, 1.0f / 60);
    lowest = std::min(lowest, scale());
    // Adding 0 pulses the target without changing its count.
    coins->AddValue(0);
  }
  EXPECT_GT(lowest, 1.25f) << "three landings within 0.1 s keep it near 1.3";
  Step(60, 1.0f / 60);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// Targets of one name are kept side by side and the latest enabled one wins. Disabling removes
// just that target, whether or not it is the one being found.
TEST_F(FlyingPrizesTest, ADisabledTargetKeepsTheRegistrationOfAnotherOfItsName) {
  FlyingItemsTarget* first = Target("coins");
  FlyingItemsTarget* second = Target("coins");
  EXPECT_EQ(FlyingItemsTarget::Find("coins"), second) << "the later one replaces the earlier";
  first->sceneObject()->SetActive(false);
  EXPECT_EQ(FlyingItemsTarget::Find("coins"), second);
  second->sceneObject()->SetActive(false);
  EXPECT_EQ(FlyingItemsTarget::Find("coins"), nullptr) << "findable only while enabled";
  // The earlier one, still enabled, is found again once the later one goes: a screen's counter
  // that hides leaves the catch-all of the layer above it.
  first->sceneObject()->SetActive(true);
  // Enabled second, this one is the latest again. When it goes, the first must come back without
  // being enabled anew.
  second->sceneObject()->SetActive(true);
  second->sceneObject()->SetActive(false);
  EXPECT_EQ(FlyingItemsTarget::Find("coins"), first);
  second->sceneObject()->SetActive(true);
  // Destroyed while still enabled, so the destruction itself has to end the registration. The step
  // after it lets the destruction take effect.
  engine::SceneObject::Destroy(second->sceneObject());
  Step(1);
  EXPECT_EQ(FlyingItemsTarget::Find("coins"), first) << "and once it is destroyed";
}

TEST_F(FlyingPrizesTest, GrantedEventCurrencyFliesToItsPanel) {
  FlyingItemsTarget* currency = Target("eventCurrency");
  Vorl::EventContestController contest;
  auto* animator = Rect("eventStart", {100, 100})->sceneObject()->MakeComponent<EventContestAnimator>();
  animator->SetupDependencies(&contest);
  // The reward is of type Coins, yet its pieces go to the target named eventCurrency. 25 makes
  // three of them.
  contest.onAddCurrency.Invoke(Vorl::ProductBasic{25, ProductType::Coins});
  Step(180, 1.0f / 60);
  EXPECT_EQ(AmountsAt(currency), (std::vector<int64_t>{0, 0, 0}))
      << "25 flies as three pieces that pulse the panel; the count itself comes from the server";
  animator->sceneObject()->SetActive(false);
  // With the animator off this reward launches nothing, so the count of landings stays at three.
  contest.onAddCurrency.Invoke(Vorl::ProductBasic{5, ProductType::Coins});
  Step(60, 1.0f / 60);
  EXPECT_EQ(AmountsAt(currency).size(), 3u) << "it listens only while enabled";
}

TEST_F(FlyingPrizesTest, ClearDropsEveryPieceButKeepsTheTemplates) {
  Target("coins");
  prizes->Animate(ProductType::Coins, start, 35, nullptr);
  prizes->Flush(nullptr, nullptr);
  // The fourth piece leaves at 0.3 s and the first lands after 0.5 s. 25 frames, about 0.42 s,
  // fall between the two.
  Step(25, 1.0f / 60);  // all four launched, none landed
  ASSERT_EQ(mover->flyingCount(), 4);
  // Pieces in flight are dropped and not put back in the pool, so the pool ends empty too.
  prizes->Clear();
  EXPECT_EQ(mover->flyingCount(), 0);
  EXPECT_EQ(prizes->pooledPieces(), 0u);
  // Gives the dropped pieces a step to leave the list of children before it is counted.
  Step(1);
  ASSERT_EQ(prizes->sceneObject()->children().size(), 1u);
  EXPECT_EQ(prizes->sceneObject()->children()[0], coin->sceneObject()->parent()) << "only the picture holder stays";
}

}  // namespace

namespace {

// Uses the wiring of the prefab instead of the one from SetUp and looks at rendered pixels, since
// a piece can fly and land correctly without being visible.
TEST_F(FlyingPrizesTest, ThePrefabsPiecesAreDrawnInFlight) {
  auto* sample = engine::Prefabs::Instantiate("Widgets/hdpi/FlyingPrizesSample", engine::Ui::canvas());
  auto* stagePrizes = sample->FindComponentInChildren<FlyingPrizesAnimator>(true);
  ASSERT_NE(stagePrizes, nullptr);
  engine::SceneObject* stage = stagePrizes->sceneObject();
  Step(2);
  auto* begin = engine::RectTransform::Of(sample->FindChild("prizeStart"));
  stagePrizes->Animate(ProductType::Coins, begin, 10, nullptr);
  stagePrizes->Flush(nullptr, nullptr);
  // 0.2 s into a short flight, while a piece is still on its way.
  Step(12, 1.0f / 60);
  engine::SceneObject* piece = nullptr;
  for (engine::SceneObject* c : stage->children())
    if (c->name() == "FlyingPiece") piece = c;
  ASSERT_NE(piece, nullptr);
  const engine::Vector3 at = engine::RectTransform::Of(piece)->position();
  const engine::Color drawn = engine::Ui::SampleRenderedPixel({at.x, at.y});
  // A point 200 units to the side serves as background. Comparing the two spares the test from
  // knowing either colour: the channel differences only have to add up to more than 0.1.
  const engine::Color beside = engine::Ui::SampleRenderedPixel({at.x + 200, at.y});
  EXPECT_GT(std::abs(drawn.r - beside.r) + std::abs(drawn.g - beside.g) + std::abs(drawn.b - beside.b), 0.1f)
      << "the coin shows where the piece is";
}

}  // namespace
