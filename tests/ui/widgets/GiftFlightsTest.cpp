/*
 * Follows gifts from a request to their landing on a seat. FlyingItemsAnimator draws flights as
 * particles in batches, and the gift animators choose how a gift flies. SimpleGiftAnimator queues
 * several copies and launches them one after another. Pictures come from a local server started in
 * SetUp, so a test first pumps the engine until the particles exist and then steps on to a known
 * moment of the flight. The queue tests check that copies which never fly still leave the queue,
 * and that waiting callers hear of it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/reactive/WaitCallback.h"
#include "core/utils/images/ImageTestSupport.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"
#include "engine/ui/ParticleBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "data/config/GameConfig.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "room/extras/GiftAnimator.h"

namespace {

using namespace Vorl::Widgets;

// With no sideways distance the path is the line between the two points. A flight takes 0.5 s and
// then rests 0.5 s, which leaves time to read positions at the target before the landing.
AnimationParameters Straight(const std::string& type, float time) {
  AnimationParameters p;
  p.type = type;
  p.time = time;
  p.normalDistance = 0;
  p.moveCurveXMin = p.moveCurveXMax = Curve::Linear(0, 1);
  p.moveCurveYMin = p.moveCurveYMax = Curve::Constant(0);
  p.beginDelayRange = 0;
  p.disappearDelay = 0.5f;  // each rests at its end for a while before it lands
  return p;
}

class GiftFlightsTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    imagetest::ImageTest::SetUp();
    // A failed assertion in SetUp makes gtest skip the test body, so no test runs without the
    // server.
    ASSERT_TRUE(server.Start());
    engine::SceneObject* host = engine::SceneObject::Create("Animators", engine::Ui::canvas());
    host->MakeComponent<engine::RectTransform>();
    flying = host->MakeComponent<FlyingItemsAnimator>();
    // All the animation types get the same times, so the step counts below hold whichever of them
    // an animator picks.
    for (const char* type : {"regular", "slow", "animatedVorlGift", "randomOffset", "randomOffsetCollections"})
      flying->animationTypesParameters.push_back(Straight(type, 0.5f));
    from = Place("from", {50, 50});
    to = Place("to", {400, 700});
  }
  engine::RectTransform* Place(const std::string& name, engine::Vector2 at) {
    auto* rt = engine::SceneObject::Create(name, engine::Ui::canvas())->MakeComponent<engine::RectTransform>();
    rt->SetSize({60, 60});
    rt->SetPosition({at.x, at.y, 0});
    return rt;
  }
  // A different name gives a different address and so a different picture, which is what puts
  // flights into separate batches.
  std::string Picture(const std::string& name, const char* query = "w=16&h=16") {
    return server.baseUrl() + "content/image/" + name + ".png?" + query;
  }
  // Pictures arrive over a connection and through worker threads, so a fixed number of steps can't
  // tell when they are there. This steps until done holds or the limit is reached, and the tests
  // assert the result.
  bool Pump(const std::function<bool()>& done) {
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      return done();
    }, 3000, engine::Engine::kFrameTime, 5);
  }
  sandbox::Sandbox server;
  FlyingItemsAnimator* flying = nullptr;
  engine::RectTransform* from = nullptr;
  engine::RectTransform* to = nullptr;
};

// A batch is shared by flights with the same picture and the same gift type. Two roses, a bear and
// a rose of another gift type make three batches for four flights.
TEST_F(GiftFlightsTest, OnePictureAndTypeShareOneBatch) {
  int landed = 0;
  auto count = [&] { ++landed; };
  flying->AnimateWithParticles(Picture("rose"), nullptr, GiftAnimationType::RegularGift, "regular", from, to, nullptr, count);
  flying->AnimateWithParticles(Picture("rose"), nullptr, GiftAnimationType::RegularGift, "regular", from, to, nullptr, count);
  flying->AnimateWithParticles(Picture("bear"), nullptr, GiftAnimationType::RegularGift, "regular", from, to, nullptr, count);
  flying->AnimateWithParticles(Picture("rose"), nullptr, GiftAnimationType::GiftFromShop, "regular", from, to, nullptr, count);
  // Holds the numbers as they were at launch, while the batch pointers let the test watch the
  // particles change.
  auto groups = flying->particleGroups();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].items, 2) << "the second rose joins the first's batch";
  EXPECT_EQ(groups[0].sortingOrder, 16) << "the first batch sits above 15";
  EXPECT_EQ(groups[1].sortingOrder, 17);
  EXPECT_EQ(groups[2].sortingOrder, 18) << "the same picture with another gift type gets its own";
  // The particles appear once the picture has loaded, so the 35 steps below start from here and
  // not from the request.
  ASSERT_TRUE(Pump([&] { return groups[0].batch->particleCount() == 2; }));
  EXPECT_NE(groups[0].batch->texture(), nullptr);
  // Past the half second of flight and within the rest after it: the pieces are at the target and
  // none has landed yet.
  Step(35);
  std::vector<engine::Particle> particles;
  ASSERT_EQ(groups[0].batch->GetParticles(particles), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(particles[i].position.x, 400, 0.5f);
    EXPECT_NEAR(particles[i].position.y, 700, 0.5f);
    EXPECT_FLOAT_EQ(particles[i].position.z, 0.001f * i) << "later items drawn above earlier ones";
  }
  EXPECT_EQ(landed, 0);
  // Each flight reports its own landing, so the count goes to 4 and not to 3, the number of
  // batches.
  ASSERT_TRUE(Pump([&] { return landed == 4; }));
  ASSERT_TRUE(Pump([&] { return flying->particleGroups().empty(); })) << "an empty batch is put away";
  EXPECT_EQ(flying->pooledGroupCount(), 3);
}

TEST_F(GiftFlightsTest, ThePoolKeepsAtMostTenBatchesAndAResetStartsClean) {
  // Twelve names make twelve batches, two more than the pool can hold.
  for (int i = 0; i < 12; ++i)
    flying->AnimateWithParticles(Picture("g" + std::to_string(i)), nullptr, GiftAnimationType::RegularGift, "regular", from, to,
                                 nullptr, nullptr);
  EXPECT_EQ(flying->particleGroups().size(), 12u);
  flying->Reset();
  EXPECT_TRUE(flying->particleGroups().empty());
  EXPECT_EQ(flying->pooledGroupCount(), FlyingItemsAnimator::MaxPoolSize) << "at most 10, one more is destroyed";

  int landed = 0;
  flying->AnimateWithParticles(Picture("next"), nullptr, GiftAnimationType::RegularGift, "regular", from, to, nullptr,
                               [&] { ++landed; });
  auto groups = flying->particleGroups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].items, 1) << "a pooled batch brings none of its old items";
  // The new flight took its batch from the ten in the pool, which leaves nine.
  EXPECT_EQ(flying->pooledGroupCount(), 9);
  ASSERT_TRUE(Pump([&] { return landed == 1; }));
}

TEST_F(GiftFlightsTest, AFailedPictureDropsItsFlightsWithoutLanding) {
  int landed = 0;
  flying->AnimateWithParticles(server.baseUrl() + "content/image/missing.png?status=404", nullptr, GiftAnimationType::RegularGift,
                               "regular", from, to, nullptr, [&] { ++landed; });
  // The landing callback does not come for a failed picture, so the test waits for the batch to
  // disappear.
  ASSERT_TRUE(Pump([&] { return flying->particleGroups().empty(); }));
  EXPECT_EQ(landed, 0);
}

TEST_F(GiftFlightsTest, ResetCalledFromALandingWaitsForTheEndOfTheStep) {
  int landed = 0;
  // Both flights start together and land in the same step. If Reset ran at once, the first landing
  // would remove the second flight and landed would stay at 1.
  for (int i = 0; i < 2; ++i)
    flying->AnimateWithParticles(Picture("rose"), nullptr, GiftAnimationType::RegularGift, "regular", from, to, nullptr, [&] {
      ++landed;
      flying->Reset();
    });
  ASSERT_TRUE(Pump([&] { return landed > 0; }));
  EXPECT_EQ(landed, 2) << "both landed in the same step before the reset ran";
  EXPECT_TRUE(flying->particleGroups().empty());
}

TEST_F(GiftFlightsTest, RandomOffsetScattersAroundTheSeatAndHatsFlyStraight) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  // GiftImageUrl takes its pattern from the game config and puts the gift id in place of {giftId},
  // so gift 7 becomes gift7.png on the test server.
  config->giftUrlTemplate = server.baseUrl() + "content/image/gift{giftId}.png?w=16&h=16";
  EXPECT_EQ(IGiftAnimator::GiftImageUrl(7), server.baseUrl() + "content/image/gift7.png?w=16&h=16");
  engine::SceneObject* host = flying->sceneObject();
  auto* offset = host->MakeComponent<GiftAnimatorRandomOffset>();
  auto* common = host->MakeComponent<GiftAnimatorCommon>();
  // These twenty and the one from the common animator have the same picture and gift type, so they
  // share a batch of 21. The hat differs in gift type and gets its own.
  for (int i = 0; i < 20; ++i) offset->CreateGiftAnimationElement(7, host, from, to, GiftAnimationType::RegularGift, nullptr, nullptr, nullptr);
  common->CreateGiftAnimationElement(7, host, from, to, GiftAnimationType::RegularGift, nullptr, nullptr, nullptr);
  offset->CreateGiftAnimationElement(7, host, from, to, GiftAnimationType::GiftFromShopHat, nullptr, nullptr, nullptr);
  const auto groups = flying->particleGroups();
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups[0].items, 21);
  ASSERT_TRUE(Pump([&] { return groups[0].batch->particleCount() == 21 && groups[1].batch->particleCount() == 1; }));
  Step(35);
  std::vector<engine::Particle> particles;
  ASSERT_EQ(groups[0].batch->GetParticles(particles), 21);
  // The largest offset on one axis, turned from world units into the units the particles are
  // placed in.
  const float reach = GiftAnimatorRandomOffset::kOffset * GiftAnimatorRandomOffset::unitsPerWorldUnit;
  int apart = 0;
  for (int i = 0; i < 20; ++i) {
    EXPECT_LE(std::abs(particles[i].position.x - 400), reach + 0.01f);
    EXPECT_LE(std::abs(particles[i].position.y - 700), reach + 0.01f);
    // Counts gifts visibly off the centre in x. The offsets are random and a few may fall near 0,
    // so the test asks for more than 10 of the 20.
    apart += std::abs(particles[i].position.x - 400) > 0.5f ? 1 : 0;
  }
  EXPECT_GT(apart, 10) << "scattered, not stacked";
  // Particles keep the order of launch, so index 20 is the gift of the common animator.
  EXPECT_NEAR(particles[20].position.x, 400, 0.5f) << "the default animator flies to the seat itself";
  ASSERT_EQ(groups[1].batch->GetParticles(particles), 1);
  EXPECT_NEAR(particles[0].position.x, 400, 0.5f) << "a hat flies to its place without offset";
  EXPECT_NEAR(particles[0].position.y, 700, 0.5f);
  engine::SceneObject::Destroy(config->sceneObject());
}

TEST_F(GiftFlightsTest, EntryPointAsksTheSpecialAnimatorsFirstAndTheShopQueueCancels) {
  engine::SceneObject* host = flying->sceneObject();
  // The host stays off while the animators are added, so all of them, with the pictures for gift
  // 336 set, are in place before it goes active.
  host->SetActive(false);
  host->MakeComponent<GiftAnimatorCommon>();
  auto* multi = host->MakeComponent<GiftAnimatorMultiVorl>();
  multi->_spriteCollection336 = {"emoji:💐", "emoji:🌷"};
  host->MakeComponent<GiftAnimatorRandomOffset>();
  auto* gifts = host->MakeComponent<GiftAnimator>();
  host->SetActive(true);
  gifts->CreateGiftAnimationElement(336, host, from, to, GiftAnimationType::RegularGift, nullptr, nullptr, nullptr);
  // Flights drawn as separate pictures are counted here, and flights drawn as particles appear in
  // the groups, so the two counters show which animator took the gift.
  EXPECT_EQ(flying->flyingCount(), 1) << "the multi-picture gift flies as a picture of its own";
  EXPECT_TRUE(flying->particleGroups().empty());
  gifts->CreateGiftAnimationElement(5, host, from, to, GiftAnimationType::RegularGift, nullptr, nullptr, nullptr);
  EXPECT_EQ(flying->particleGroups().size(), 1u) << "any other gift: the default animator";
  Step(75);  // 0.5 s of flight and 0.5 s at rest
  EXPECT_EQ(flying->flyingCount(), 0);
  EXPECT_EQ(multi->pooled(), 1u) << "the picture went back to its pool";

  auto* shop = engine::SceneObject::Create("Shop", engine::Ui::canvas())->MakeComponent<SimpleGiftAnimator>();
  // A request becomes one queue entry per copy. After these four the queue reads 7, 7, 9, 7, 7, 7,
  // 9, and no step runs before the cancel, so none has left.
  shop->AnimateGift(from, to, 7, 2, nullptr, nullptr);
  shop->AnimateGift(from, to, 9, 1, nullptr, nullptr);
  shop->AnimateGift(from, to, 7, 3, nullptr, nullptr);
  shop->AnimateGift(from, to, 9, 1, nullptr, nullptr);
  // Cancelling takes copies from the front and across requests: both 7s of the first and one of
  // the third go, which leaves 9, 7, 7, 9. The order of the rest is kept.
  shop->CancelGiftAnimation(7, 3);
  std::vector<uint32_t> left;
  for (const GiftInfo& g : shop->giftsQueue()) left.push_back(g.giftId);
  EXPECT_EQ(left, (std::vector<uint32_t>{9, 7, 7, 9}));

  Vorl::Utils::Event<> shopHidden;
  shop->OnShow(&shopHidden);
  EXPECT_TRUE(shop->giftsQueue().empty()) << "a shown shop starts with empty queues";
  shop->AnimateGift(from, to, 5, 3, nullptr, nullptr);
  Step(1);
  EXPECT_EQ(shop->giftsQueue().size(), 2u) << "one copy launched, the next waits 0.1 s";
  // Seven more steps are about 0.117 s, enough for the second copy and too short for the third.
  Step(7);
  EXPECT_EQ(shop->giftsQueue().size(), 1u);
  // The event passed to OnShow is what empties the queue here, before OnHide is called.
  shopHidden.Invoke();
  EXPECT_TRUE(shop->giftsQueue().empty());
  shop->OnHide();
  EXPECT_TRUE(flying->particleGroups().empty()) << "hiding the shop clears every flight";
}

// A shop cell is recycled by its list (or a receiver leaves) while copies of its gift wait in the
// queue: those copies never fly and nothing is drawn from the freed place.
TEST_F(GiftFlightsTest, QueuedCopiesOfAGoneCellNeverFlyAndStillReportTheirEnd) {
  engine::SceneObject* host = flying->sceneObject();
  host->SetActive(false);
  host->MakeComponent<GiftAnimatorCommon>();
  host->MakeComponent<GiftAnimator>();
  host->SetActive(true);
  auto* shop = engine::SceneObject::Create("Shop", engine::Ui::canvas())->MakeComponent<SimpleGiftAnimator>();
  Vorl::Utils::Event<> shopHidden;
  shop->OnShow(&shopHidden);
  engine::RectTransform* cell = Place("cell", {80, 80});
  int ended = 0;
  shop->AnimateGift(cell, to, 5, 3, [&] { ++ended; }, nullptr);
  // A request for zero copies puts nothing in the queue, so its callback adds nothing to the 3
  // expected below.
  shop->AnimateGift(cell, to, 5, 0, [&] { ++ended; }, nullptr);
  // The cell goes before any copy leaves.
  engine::SceneObject::Destroy(cell->sceneObject());
  // Frees the cell now and not in the next step, so the queue meets a place that is already gone
  // when it tries its first launch.
  engine::Scene::ProcessDestroyed();
  Step(10);
  EXPECT_TRUE(shop->giftsQueue().empty()) << "the copies of a freed place leave the queue";
  // The callback is called once per copy, also for copies that are dropped.
  EXPECT_EQ(ended, 3) << "each dropped copy ends, so nothing waits for it";
  shopHidden.Invoke();
  // The hide event lives on this test's stack: the shop lets go of it before the test ends.
  shop->OnHide();
}

TEST_F(GiftFlightsTest, AHatFlightThatNeverFliesStillLetsTheNewHatLoad) {
  auto* shop = engine::SceneObject::Create("Shop", engine::Ui::canvas())->MakeComponent<SimpleGiftAnimator>();
  int arrived = 0;
  auto loaded = std::make_shared<Merovint::Utils::WaitCallback>();
  // The two copies share one wait object. It must stop waiting even though neither of them flies.
  shop->AnimateHat(from, to, 10, 2, [&] { ++arrived; }, loaded);
  shop->AnimateHat(from, to, 20, 1, [&] { ++arrived; }, nullptr);
  // Cancelling calls the callbacks at once, without a step: two for the cancelled hat 10, while
  // hat 20 stays queued.
  shop->CancelHatAnimation(10, 2);
  EXPECT_EQ(arrived, 2) << "the receiver's hat waits for these calls";
  EXPECT_FALSE(loaded->keepWaiting());
  EXPECT_EQ(shop->hatsQueue().size(), 1u);
  // The remaining hat gets its call from the clearing, which brings the count to 3.
  shop->ClearQueues();
  EXPECT_EQ(arrived, 3) << "a cleared queue lets go too";
  EXPECT_TRUE(shop->hatsQueue().empty());
}

}  // namespace

#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/facade/VorlUI.h"

namespace {

// Here OnShow gets no event, so the queue listens to the hide event of the shop view that it
// reaches through VorlUI.
TEST_F(GiftFlightsTest, AShownGiftQueueEmptiesWhenTheAppsShopViewHides) {
  auto* view = engine::SceneObject::Create("ShopView")->MakeComponent<Vorl::GiftsAndCollectionsShopView>();
  auto* ui = engine::SceneObject::Create("VorlUI")->MakeComponent<Vorl::UI::VorlUI>();
  // Has to be set before OnShow, which needs the view to attach to its event.
  ui->giftsAndCollectionsShop = std::make_shared<Vorl::GiftsAndCollectionsShop>(view);
  auto* shop = engine::SceneObject::Create("Shop", engine::Ui::canvas())->MakeComponent<SimpleGiftAnimator>();
  shop->OnShow();
  // No step runs in this test, so the copies are still queued when the view hides.
  shop->AnimateGift(from, to, 5, 3, nullptr, nullptr);
  ASSERT_FALSE(shop->giftsQueue().empty());
  view->onHide.Invoke();
  EXPECT_TRUE(shop->giftsQueue().empty()) << "the shop view's hide empties the queues";
  shop->OnHide();
  // Gifts can still be queued after OnHide. That the second hide event leaves them there shows the
  // subscription has ended.
  shop->AnimateGift(from, to, 5, 2, nullptr, nullptr);
  view->onHide.Invoke();
  EXPECT_FALSE(shop->giftsQueue().empty()) << "a hidden queue listens no more";
}

}  // namespace
