// The builder over the shipped definition: screens assembled behind their loader on the next
// frame, cross-faded, reset and rebuilt; popups and blocks; the pool's reuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "ui/procedural/AProceduralComponent.h"
#include "ui/procedural/Copier.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/procedural/ProceduralUIPool.h"

namespace {

using Vorl::ProceduralUIController;
using Vorl::Procedural::AProceduralComponent;
using Vorl::Procedural::PCoinsPanel;
using Vorl::Procedural::ProceduralDataSourceStorage;
using Vorl::Procedural::ProceduralEventRouter;
using Vorl::Procedural::ProceduralUIBuilder;

// Adds nothing to the fixture, which supplies the controller, router, storage, host and Step; it
// only gives these tests a suite name of their own.
class ProceduralUIBuilderTest : public vorltest::ProceduralBuilderFixture {};

TEST_F(ProceduralUIBuilderTest, HomeScreenIsAssembledBehindItsLoaderOnTheNextFrame) {
  ASSERT_NE(builder(), nullptr);
  std::string money = "1 234 567";
  Vorl::RX::ReactiveProperty<std::string> coins{money};
  // The storage is handed the property's address, so a later SetValue on it reaches the panel
  // without being provided again.
  storage.ProvideData("DMoney", &coins);

  controller->BuildScreen("CarromLobby", hostRect);
  // The name and the root flag are set within the call, while the components wait for a later
  // frame.
  EXPECT_EQ(controller->activeProcScreenName(), "CarromLobby");
  EXPECT_TRUE(controller->isShowingRootScreen());
  // Nothing is bound before the next frame: components are not named yet.
  EXPECT_EQ(Find<PCoinsPanel>("CoinsPanel"), nullptr);
  Step(3);
  auto* panel = Find<PCoinsPanel>("CoinsPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->countText(), nullptr);
  EXPECT_EQ(panel->countText()->text(), "1 234 567");
  // No Step follows: a bound text changes within SetValue itself.
  coins.SetValue("7");
  EXPECT_EQ(panel->countText()->text(), "7");
  EXPECT_TRUE(builder()->activeScreenBuilder()->initialized());
  // The loader fades out once every layer's init has ended.
  engine::SceneObject* loader = host->FindChild("Loader", true);
  ASSERT_NE(loader, nullptr);
  Step(30);
  EXPECT_FALSE(loader->isActiveInTree());
  // The scroll's children are laid out in its column, each with its height.
  engine::SceneObject* banner = host->FindChild("BottleBanner", true);
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(banner->parent(), nullptr);
  // The banner hangs under the scroll's inner column, not directly under "Content".
  EXPECT_EQ(banner->parent()->name(), "_children");
  // Runs the queued UI work first, so the sizes below do not depend on whether a frame has already
  // done it.
  engine::Ui::ProcessPendingUiWork();
  EXPECT_GT(engine::RectTransform::Of(banner)->height(), 100);
  EXPECT_GT(engine::RectTransform::Of(banner)->width(), 600);
  EXPECT_GT(engine::RectTransform::Of(banner->parent())->width(), 600);
  engine::SceneObject* content = host->FindChild("Content", true);
  ASSERT_NE(content, nullptr);
  EXPECT_GT(engine::RectTransform::Of(content)->height(), 500);
  EXPECT_GT(engine::RectTransform::Of(content)->width(), 500);
}

TEST_F(ProceduralUIBuilderTest, PressRaisesTheCallLineOnceWithinTheCooldown) {
  std::vector<std::string> opened;
  auto sub = router.Subscribe("gotoScreen", ProceduralEventRouter::SimpleHandler([&](const std::string& p) { opened.push_back(p); }));
  controller->BuildScreen("CarromLobby", hostRect);
  Step(3);
  auto* icon = Find<Vorl::Procedural::PPlayerIcon>("PlayerIcon");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->button(), nullptr);
  // No frame passes between these two clicks, so the second falls inside the cooldown. The 30
  // frames further down are half a second, which is enough for a third click to count.
  icon->button()->Click();
  icon->button()->Click();
  EXPECT_EQ(opened, std::vector<std::string>{"ProfileInfo"});
  Step(30);
  icon->button()->Click();
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ProceduralUIBuilderTest, CrossFadeResetsTheOutgoingScreenOnceTheNewOneIsReady) {
  controller->BuildScreen("CarromLobby", hostRect);
  Step(3);
  // The same builder object moves from active to previous on the next build. It keeps its
  // components until the new screen is ready, which is why builtCount is still above 0 before the
  // Step.
  auto* first = builder()->activeScreenBuilder();
  controller->BuildScreen("ChatLobby", hostRect);
  EXPECT_EQ(builder()->prevScreenBuilder(), first);
  EXPECT_GT(first->builtCount(), 0);
  Step(3);
  EXPECT_EQ(builder()->prevScreenBuilder(), nullptr);
  EXPECT_EQ(first->builtCount(), 0);
  EXPECT_EQ(controller->activeProcScreenName(), "ChatLobby");
  // The outgoing root is switched off rather than destroyed, so it can still be reached here.
  ASSERT_NE(builder()->prevScreenRoot(), nullptr);
  EXPECT_FALSE(builder()->prevScreenRoot()->isActive());
}

TEST_F(ProceduralUIBuilderTest, QuickSuccessionResetsTheOldestAtOnceAndIgnoresStaleInitialisation) {
  controller->BuildScreen("CarromLobby", hostRect);
  // The three builds come without a Step between them. After the second, s1 is the previous
  // builder and s2 the active one. The third makes s2 the previous, and s1, left with no place,
  // has to be reset within that call.
  auto* s1 = builder()->activeScreenBuilder();
  controller->BuildScreen("ChatLobby", hostRect);
  auto* s2 = builder()->activeScreenBuilder();
  controller->BuildScreen("BottleLobby", hostRect);
  // S1 was still pending when S3 came: reset now, and its next-frame step finds nothing to do.
  EXPECT_EQ(s1->builtCount(), 0);
  EXPECT_EQ(builder()->prevScreenBuilder(), s2);
  Step(3);
  EXPECT_EQ(s1->builtCount(), 0);
  // An initialisation left over from before the reset would have turned this true during the three
  // frames.
  EXPECT_FALSE(s1->initialized());
  EXPECT_EQ(s2->builtCount(), 0);
  EXPECT_TRUE(builder()->activeScreenBuilder()->initialized());
}

TEST_F(ProceduralUIBuilderTest, BuildingAndResettingAHundredTimesEndsWhereItBegan) {
  controller->BuildScreen("CarromLobby", hostRect);
  Step(3);
  controller->Reset();
  Step(2);
  // The baseline is taken after one full round, so whatever the first build creates once and keeps
  // is already counted.
  const int created = builder()->pool()->createdCount();
  const size_t handlers = router.HandlerCount();
  const size_t proxies = storage.proxyCount();
  for (int i = 0; i < 100; ++i) {
    // Even rounds show BottleLobby and odd ones CarromLobby, 50 of each. The next build follows a
    // Reset with no frame between, so a reset must leave the builder ready at once.
    controller->BuildScreen(i % 2 ? "CarromLobby" : "BottleLobby", hostRect);
    Step(2);
    controller->Reset();
  }
  Step(2);
  // Each component taken from the pool has to be back in it; a handler or proxy left behind by a
  // round would show up a hundredfold in the next two counts.
  EXPECT_EQ(builder()->pool()->outstandingCount(), 0);
  EXPECT_EQ(router.HandlerCount(), handlers);
  EXPECT_EQ(storage.proxyCount(), proxies);
  // BottleLobby needs no class CarromLobby did not: nothing new was made after the first round.
  EXPECT_LE(builder()->pool()->createdCount(), created + 20);
  const int afterFirstHundred = builder()->pool()->createdCount();
  for (int i = 0; i < 20; ++i) {
    controller->BuildScreen("CarromLobby", hostRect);
    Step(2);
    controller->Reset();
  }
  // The check above leaves room for 20 new instances; once the pool is warm, the count may not
  // grow at all.
  EXPECT_EQ(builder()->pool()->createdCount(), afterFirstHundred);
  EXPECT_EQ(controller->activeProcScreenName(), "");
}

TEST_F(ProceduralUIBuilderTest, AHeaderShowsItsTitleAndItsInfoButtonOnlyWhereTheRecordAsks) {
  std::vector<std::string> raised;
  auto help = router.Subscribe("showLeagueHelp", ProceduralEventRouter::SimpleHandler([&](const std::string& p) {
    raised.push_back("showLeagueHelp " + p);
  }));
  struct Case {
    const char* screen;
    const char* title;
    bool info;
  };
  for (const Case& c : {Case{"ProfileInfo", "Profile", false}, Case{"Competition", "Competition", true}}) {
    SCOPED_TRACE(c.screen);
    raised.clear();
    // Without the reset, Find could meet the "Header" of the case before.
    controller->Reset();
    controller->BuildScreen(c.screen, hostRect);
    Step(30);  // built, and past the cooldown of the case before
    auto* header = Find<Vorl::Procedural::PScreenHeader>("Header");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->titleText(), nullptr);
    EXPECT_EQ(header->titleText()->text(), c.title);
    EXPECT_EQ(header->infoShown(), c.info);
    // The handler is called directly, even where the button is hidden, so the component itself has
    // to refuse the press when the record asks for no info.
    header->OnInfoPressed();
    // The trailing space comes from the test's own handler, which joins the event name and the
    // parameter; the parameter is empty here.
    EXPECT_EQ(raised, c.info ? std::vector<std::string>{"showLeagueHelp "} : std::vector<std::string>{});
  }
}

TEST_F(ProceduralUIBuilderTest, TheBellsMarkerFollowsNewNoticesAndAPressOpensThemOrShowsTheBalloonForAMoment) {
  // Two separate sources: hasNew drives the marker, hasNone decides what a press does. The test
  // sets them independently, so the marker can be on while a press still shows the balloon.
  Vorl::RX::ReactiveProperty<bool> hasNew{false};
  Vorl::RX::ReactiveProperty<bool> hasNone{true};
  storage.ProvideData("DLazyNotificationsNew", &hasNew);
  storage.ProvideData("DNoLazyNotifications", &hasNone);
  std::vector<std::string> popups;
  auto shown = router.Subscribe("showPopup", ProceduralEventRouter::SimpleHandler([&](const std::string& p) {
    popups.push_back(p);
  }));
  controller->BuildScreen("CarromLobby", hostRect);
  Step(3);
  auto* bell = Find<Vorl::Procedural::PLazyNotificationBell>("Bell");
  ASSERT_NE(bell, nullptr);
  EXPECT_FALSE(bell->markerShown());
  EXPECT_FALSE(bell->noticeShown());
  // The shipped bell stands drawn at rest until the marker comes on; then it swings once.
  engine::SkeletonAnimation* skeleton = bell->animation();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_TRUE(skeleton->hasSkeletonData());
  EXPECT_GT(skeleton->drawnRuns(), 0);
  // No track is playing although something is drawn: the resting pose needs no animation.
  EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
  int swings = 0;
  // Each completed swing adds 1. The listener holds a reference to the local counter, so its token
  // is kept and the listener is removed before the test ends.
  const int swingsToken = skeleton->onComplete.AddListener([&](const std::string& name) { swings += name == "animation"; });
  hasNew.SetValue(true);
  EXPECT_TRUE(bell->markerShown());
  ASSERT_NE(skeleton->GetCurrent(0), nullptr);
  EXPECT_EQ(skeleton->currentAnimation(0), "animation");
  EXPECT_FALSE(skeleton->GetCurrent(0)->loop);
  Step(150);  // 2.5 s: past the swing's 1.2 s, and it does not come again
  EXPECT_EQ(swings, 1);
  hasNew.SetValue(false);
  EXPECT_FALSE(bell->markerShown());
  // Off and on again starts a new swing: the marker's change is what plays it, not the first
  // showing.
  hasNew.SetValue(true);
  EXPECT_EQ(skeleton->currentAnimation(0), "animation");
  skeleton->onComplete.RemoveListener(swingsToken);

  // No notices: the balloon says so for 1.4 s, a press within restarts it, nothing opens.
  bell->OnClicked();
  EXPECT_TRUE(bell->noticeShown());
  ASSERT_NE(bell->balloon(), nullptr);
  EXPECT_EQ(bell->balloon()->text()->text()->text(), "No new notices");
  Step(60);  // 1 s
  bell->OnClicked();
  // The second press came at 1 s, so this is 2 s after the first. Without the restart the balloon
  // would have gone at 1.4 s. The 30 frames that follow bring it to 1.5 s after the second press,
  // and it is hidden.
  Step(60);
  EXPECT_TRUE(bell->noticeShown());
  Step(30);
  EXPECT_FALSE(bell->noticeShown());
  EXPECT_TRUE(popups.empty());

  // With notices a press opens their popup.
  hasNone.SetValue(false);
  bell->OnClicked();
  EXPECT_EQ(popups, std::vector<std::string>{"LazyNotifications"});

  // A reset ends the balloon and its pending hide.
  hasNone.SetValue(true);
  bell->OnClicked();
  // The bell can still be read after this because a reset gives components back to the pool for
  // reuse.
  controller->Reset();
  Step(3);
  EXPECT_FALSE(bell->noticeShown());
  EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
  // Two seconds, longer than the balloon's 1.4, so a hide that outlived the reset would run here,
  // on a component no longer in use.
  Step(120);
}

TEST_F(ProceduralUIBuilderTest, PopupsAndBlocks) {
  std::vector<std::string> seen;
  auto sub = router.Subscribe("lazyNotificationsSeen", ProceduralEventRouter::SimpleHandler([&](const std::string& p) { seen.push_back(p); }));
  controller->BuildScreen("CarromLobby", hostRect);
  Step(3);
  // The line is split at the space: the event is showPopup and its handler gets the popup's name.
  // The popup's builder is there on return, before any frame.
  router.RaiseCallLine("showPopup LazyNotifications", nullptr);
  ASSERT_NE(builder()->activePopupBuilder(), nullptr);
  Step(3);
  // Building the popup raises this event, and only once over the three frames.
  EXPECT_EQ(seen.size(), 1u);
  // A popup leaves the screen as it was.
  EXPECT_TRUE(builder()->activeScreenBuilder()->initialized());
  router.RaiseCallLine("hidePopup", nullptr);
  // Hiding takes effect within the call; the popup's root stays, switched off, for the next one.
  EXPECT_EQ(builder()->activePopupBuilder(), nullptr);
  ASSERT_NE(builder()->popupRoot(), nullptr);
  EXPECT_FALSE(builder()->popupRoot()->isActive());

  // A block resets the procedural screen the builder showed.
  controller->BuildBlock("BBottomNavPanel", hostRect);
  EXPECT_EQ(builder()->activeScreenBuilder(), nullptr);
  vorltest::LogCapture log;
  controller->BuildBlock("NoSuchBlock", hostRect);
  EXPECT_TRUE(log.Contains("[ProceduralUIBuilder] Build requested for an unknown block 'NoSuchBlock'"));
}

TEST_F(ProceduralUIBuilderTest, AChildMadeWhileItsParentStartsIsStartedOnce) {
  // The bottom bar makes its buttons as it starts, when the shown screen's name is already known;
  // another screen and back makes them again after the start. Both rounds bind alike.
  storage.SetDataValue<std::string>("DActiveProcScreen", "ChatLobby");
  storage.SetDataValue<bool>("DProfileInfoHasNewChanges", true);
  controller->BuildBlock("BBottomNavPanel", hostRect);
  Step(2);
  auto* bar = host->FindComponentInChildren<Vorl::Procedural::PBottomNavigationPanel>(true);
  ASSERT_NE(bar, nullptr);
  std::vector<size_t> first;
  // Only the counts are kept, not the buttons, since the change of screen below makes the buttons
  // anew.
  for (auto* button : bar->buttons()) first.push_back(button->bindingCount());
  ASSERT_FALSE(first.empty());
  // Leaving for another screen and coming back takes the other path, where the bar has long
  // started when it makes the buttons.
  storage.SetDataValue<std::string>("DActiveProcScreen", "CarromLobby");
  Step(2);
  storage.SetDataValue<std::string>("DActiveProcScreen", "ChatLobby");
  Step(2);
  std::vector<size_t> again;
  for (auto* button : bar->buttons()) again.push_back(button->bindingCount());
  EXPECT_EQ(first, again);
  EXPECT_GE(first.back(), 2u) << "the press and the red bubble";
  // A button started twice would hold its press and its bubble twice, 4 bindings, and go over this
  // limit. Comparing the two rounds alone would miss a doubling that happened in both.
  EXPECT_LE(first.back(), 3u);
}

TEST_F(ProceduralUIBuilderTest, UnknownScreensAndTheDisabledEditionOnlyLog) {
  vorltest::LogCapture log;
  controller->BuildScreen("NoSuchScreen", hostRect);
  EXPECT_TRUE(log.Contains("[ProceduralUIBuilder] Build requested for an unknown screen 'NoSuchScreen'"));

  ProceduralEventRouter otherRouter;
  ProceduralDataSourceStorage otherStorage;
  ProceduralUIBuilder* orphan = ProceduralUIController::MakeBuilderObject();
  // Held weakly: the object is freed within the frame, so a plain pointer would read freed memory.
  engine::Weak<engine::SceneObject> orphanObject = orphan->sceneObject()->weak();
  ProceduralUIController disabled(orphan, false);
  // The second argument above, false, is what disables this edition; the router and storage are
  // its own, so the fixture's enabled controller cannot answer for it.
  disabled.SetupDependencies(nullptr, &otherRouter, &otherStorage);
  // The object goes at the frame's end, not within SetupDependencies, so one frame has to pass.
  Step();
  EXPECT_EQ(orphanObject.get(), nullptr) << "the disabled edition destroys the builder's object";
  EXPECT_EQ(disabled.builder(), nullptr);
  // The screen names are published in every edition.
  EXPECT_NE(otherStorage.GetDataSourceProxy<std::string>("DActiveProcScreen"), nullptr);
  // Drops what the steps above logged, so the next check can be met only by this call.
  log.Clear();
  otherRouter.RaiseCallLine("showPopup LazyNotifications", nullptr);
  EXPECT_TRUE(log.Contains("[ProceduralUIController] Trying to build popup LazyNotifications but builder is disabled"));
  EXPECT_FALSE(disabled.isShowingRootScreen());
}

TEST_F(ProceduralUIBuilderTest, ThePoolKeepsTwentyIdleInstancesAndDestroysTheRest) {
  // A pool apart from the builder's, so its counts start from nothing and no screen takes part in
  // them.
  Vorl::Procedural::ProceduralUIPool pool(1, 20, Vorl::Procedural::ProceduralComponentTemplates(), host);
  std::vector<AProceduralComponent*> out;
  // All 21 are taken before any is returned; returning them one by one would hand out the same
  // instance again.
  for (int i = 0; i < 21; ++i) out.push_back(pool.Get("PText"));
  for (AProceduralComponent* c : out) ASSERT_NE(c, nullptr);
  engine::Weak<engine::SceneObject> last = out.back()->sceneObject()->weak();
  // The first 20 fill the idle list and the 21st, the one held weakly, finds it full. It no longer
  // counts as outstanding even though it is not kept.
  for (AProceduralComponent* c : out) pool.Return(c);
  EXPECT_EQ(pool.IdleCount("PText"), 20);
  EXPECT_EQ(pool.outstandingCount(), 0);
  // Destruction waits for the end of the frame; from here on the last pointer in out must not be
  // used.
  Step();
  EXPECT_EQ(last.get(), nullptr) << "the instance past the idle limit is destroyed";
  // A returned instance is handed out again before a new one is made.
  const int made = pool.createdCount();
  pool.Return(pool.Get("PText"));
  EXPECT_EQ(pool.createdCount(), made);
  vorltest::LogCapture log;
  // An unknown type gives null and a log line, so callers have to check what Get returns.
  EXPECT_EQ(pool.Get("PNoSuchComponent"), nullptr);
  EXPECT_TRUE(log.Contains("[ProceduralUIPool] Trying to get pool for unknown component type PNoSuchComponent"));
}

// The nested record is held by an owning pointer, so a copy has to make a record of its own. The
// test checks both the address and that a change to the copy leaves the sample's text at "0". A
// null sample gives a null copy.
TEST(ProceduralCopierTest, ACopyOwnsItsNestedRecordsAndLeavesTheSampleAlone) {
  Vorl::Procedural::PCoinsPanelData sample;
  sample.countText.reset(std::make_unique<Vorl::Procedural::PTextData>());
  sample.countText->defaultText = "0";
  auto copy = Vorl::Procedural::Copier::CopyAs(&sample);
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->countText);
  EXPECT_NE(copy->countText.get(), sample.countText.get());
  copy->countText->defaultText = "changed";
  EXPECT_EQ(sample.countText->defaultText, "0");
  EXPECT_EQ(Vorl::Procedural::Copier::Copy(nullptr), nullptr);
}

// Digits are grouped in threes from the right, so 1234567 splits into 1, 234 and 567. Up to 999
// there is no space, and a minus sign stays attached to the first group.
TEST(ProceduralCountTextTest, GroupsThousandsWithSpaces) {
  EXPECT_EQ(Vorl::Procedural::ProceduralGroupedCount(0), "0");
  EXPECT_EQ(Vorl::Procedural::ProceduralGroupedCount(999), "999");
  EXPECT_EQ(Vorl::Procedural::ProceduralGroupedCount(1000), "1 000");
  EXPECT_EQ(Vorl::Procedural::ProceduralGroupedCount(1234567), "1 234 567");
  EXPECT_EQ(Vorl::Procedural::ProceduralGroupedCount(-12345), "-12 345");
}

}  // namespace
