// The button base's own picture, the navigation row's button with its countdown, the game banner
// and the tutorial overlays, each made from the pool as the builders make them; and where the
// shipped definition places them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/images/SpriteRef.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/procedural/OneLineOfferInfo.h"
#include "ui/procedural/ProceduralComponents.h"
#include "engine/ui/UiControls.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralRowWidgets.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/procedural/ProceduralTutorials.h"
#include "ui/procedural/ProceduralUIPool.h"
#include "ui/widgets/TimerBase.h"

namespace {

using Vorl::Procedural::AProceduralComponent;
using Vorl::Procedural::ProceduralEventRouter;

class ProceduralWidgetsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    wasReady = ::SpriteRef::isBundleReady;
    ::SpriteRef::isBundleReady = true;
    start = Vorl::Utils::DateTime::FromCivil(2026, 5, 1, 12, 0, 0);
    Vorl::Widgets::TimerBase::SetClockForTests(
        [this] { return start.AddTicks(static_cast<int64_t>(engine::Time::time() * 1e7)); });
    host = engine::SceneObject::Create("Host");
    pool = std::make_unique<Vorl::Procedural::ProceduralUIPool>(1, 20, Vorl::Procedural::ProceduralComponentTemplates(), host);
    ASSERT_TRUE(Vorl::Procedural::ProceduralStylesDictionary::Parse(R"({"colors":[{"name":"gold","color":"#ffc940"}]})", styles));
    raising = router.Subscribe("go", ProceduralEventRouter::SimpleHandler([this](const std::string& p) { raised.push_back(p); }));
  }
  void TearDown() override {
    pool.reset();
    Vorl::Widgets::TimerBase::SetClockForTests(nullptr);
    ::SpriteRef::isBundleReady = wasReady;
    EngineTest::TearDown();
  }
  template <class T>
  T* Make(const char* type, const Vorl::Procedural::AProceduralComponentData& data, AProceduralComponent* parent = nullptr,
          engine::SceneObject* under = nullptr) {
    auto* made = dynamic_cast<T*>(pool->Get(type));
    if (!made) return nullptr;
    AProceduralComponent* component = made;
    if (under) component->RectT()->SetParent(under, false);
    component->SetDependencies(&router, &storage, pool.get(), nullptr, component->MakeRuntimeData());
    component->HandleCreate(&data, parent, &styles);
    component->HandleSetup();
    component->HandleStart();
    return made;
  }
  // The picture a component part shows once its load has ended; empty for none.
  static std::string ShownUrl(const Vorl::Procedural::PImage* image) {
    Step(3);
    return image && image->Image() && image->Image()->hasPicture() ? image->Image()->url() : std::string();
  }

  bool wasReady = false;
  Vorl::Utils::DateTime start;
  engine::SceneObject* host = nullptr;
  ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  Vorl::Procedural::ProceduralStylesDictionary styles;
  std::unique_ptr<Vorl::Procedural::ProceduralUIPool> pool;
  std::vector<std::string> raised;
  std::shared_ptr<Vorl::RX::IDisposable> raising;
};

// The buttons' base binds its own picture; a press raises the call line once per cooldown; a
// reused button without a picture shows none of the one before.
TEST_F(ProceduralWidgetsTest, TheButtonBaseShowsItsOwnPictureRaisesItsLineAndAReusedOneShowsNoOldPicture) {
  Vorl::Procedural::PRichButtonData data;
  data.componentType = "PButtonWithText";
  data.buttonCallLine = "go Messages";
  data.image.reset(std::make_unique<Vorl::Procedural::PImageData>());
  data.image->imageUrl = "local://Procedural/{resolution}/icon_go";
  data.image->imageColor = "gold";
  auto* button = Make<Vorl::Procedural::PButtonWithText>("PButtonWithText", data);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->image(), nullptr);
  EXPECT_NE(ShownUrl(button->image()).find("icon_go"), std::string::npos);
  EXPECT_EQ(button->image()->Image()->color(), engine::Color(1.0f, 201 / 255.0f, 64 / 255.0f, 1));
  button->OnButtonPressed();
  button->OnButtonPressed();
  EXPECT_EQ(raised, std::vector<std::string>{"Messages"});

  button->Reset();
  pool->Return(button);
  Vorl::Procedural::PRichButtonData bare;
  bare.componentType = "PButtonWithText";
  auto* again = Make<Vorl::Procedural::PButtonWithText>("PButtonWithText", bare);
  ASSERT_EQ(again, button) << "the pool hands the same instance back";
  EXPECT_EQ(ShownUrl(again->image()), "");
  EXPECT_EQ(again->heldImageCount() + again->image()->heldImageCount(), 0u);
  pool->Return(again);
}

// A row button's countdown shows only for a time ahead, raises its line once when it runs out
// however often the same time is delivered, and a reset leaves no handler behind.
TEST_F(ProceduralWidgetsTest, ARowButtonsCountdownShowsForATimeAheadAndRaisesItsLineOnceWhenItEnds) {
  Vorl::RX::ReactiveProperty<Vorl::Utils::DateTime> end{start.AddSeconds(-5)};
  storage.ProvideData("DEnd", &end);
  engine::SceneObject* row = engine::SceneObject::Create("Row");
  row->MakeComponent<engine::RectTransform>()->SetSize({600, 120});
  Vorl::Procedural::PRichButtonData data;
  data.componentType = "PNavigationRowButton";
  data.buttonCallLine = "go Vip";
  data.timerDataSource = "DEnd";
  data.timerEndedCallLine = "go VipEnded";
  data.text.reset(std::make_unique<Vorl::Procedural::PTextData>());
  data.text->defaultText = "Super <b>VIP</b>";
  auto* first = Make<Vorl::Procedural::PNavigationRowButton>("PNavigationRowButton", data, nullptr, row);
  auto* second = Make<Vorl::Procedural::PNavigationRowButton>("PNavigationRowButton", data, nullptr, row);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->ResizeTextContainer();
  EXPECT_NEAR(first->text()->RectT()->size().x, 300, 0.5f) << "two buttons share the row";
  {
    const engine::Rect caption = first->text()->RectT()->rectInParent();
    const engine::Rect button = first->RectT()->rect();
    EXPECT_NEAR(caption.x + caption.width / 2, button.width / 2, 0.5f) << "the caption keeps to the button's middle";
  }
  EXPECT_EQ(first->text()->text()->text(), "Super <b>VIP</b>") << "shown plain";
  EXPECT_FALSE(first->timerShown()) << "a time passed shows no countdown";

  end.SetValue(start.AddSeconds(2));
  EXPECT_TRUE(first->timerShown());
  end.SetValue(start.AddSeconds(2).AddTicks(1));  // delivered again, a tick apart
  Step(4 * 60);
  EXPECT_FALSE(first->timerShown());
  EXPECT_EQ(raised, (std::vector<std::string>{"VipEnded", "VipEnded"})) << "each button raised once";

  raised.clear();
  Step(60);  // past the cooldown
  end.SetValue(start.AddSeconds(static_cast<int64_t>(engine::Time::time()) + 2));
  first->Reset();
  EXPECT_FALSE(first->timerShown());
  Step(4 * 60);
  EXPECT_EQ(raised.size(), 1u) << "only the button not reset raised";
  second->Reset();
  pool->Return(first);
  pool->Return(second);
}

// The banner shows the play arrow or the "coming soon" caption by its record; a press raises
// its line; a reused banner shows neither caption nor pictures of before.
TEST_F(ProceduralWidgetsTest, AGameBannerShowsPlayOrComingSoonByItsRecordAndAReusedOneStartsClean) {
  struct Case {
    bool arrow;
    bool soon;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.arrow) + std::to_string(c.soon));
    Vorl::Procedural::PGameBannerData data;
    data.componentType = "PGameBanner";
    data.bannerCallLine = "go Carrom";
    data.isComingSoon = c.soon;
    data.mainImage.reset(std::make_unique<Vorl::Procedural::PImageData>());
    data.mainImage->imageUrl = "local://Procedural/{resolution}/icon_timer";
    if (c.arrow) {
      data.playArrowImage.reset(std::make_unique<Vorl::Procedural::PImageData>());
      data.playArrowImage->imageUrl = "local://Procedural/{resolution}/icon_go";
    }
    auto* banner = Make<Vorl::Procedural::PGameBanner>("PGameBanner", data);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->playButtonShown(), c.arrow);
    EXPECT_EQ(banner->comingSoonShown(), c.soon);
    EXPECT_NE(ShownUrl(banner->mainImage()).find("icon_timer"), std::string::npos);
    banner->OnBannerPressed();
    banner->Reset();
    EXPECT_FALSE(banner->comingSoonShown());
    EXPECT_EQ(ShownUrl(banner->mainImage()), "");
    pool->Return(banner);
    Step(30);  // past the cooldown
  }
  EXPECT_EQ(raised, (std::vector<std::string>{"Carrom", "Carrom", "Carrom"}));
}

// A tutorial lays a copy of the component it is built on over it on the overlay layer and keeps
// it there as the component moves; the hand goes onto the copy at loader hiding only while the
// tutorial's source is true; a reset gives the copy back and takes the hand home.
TEST_F(ProceduralWidgetsTest, ATutorialsCopyFollowsItsComponentAndTheHandComesOnlyWhileItsSourceIsTrue) {
  engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  ASSERT_NE(screen, nullptr);
  engine::SceneObject* root = engine::SceneObject::Create("Root");
  root->SetParent(screen->sceneObject());
  root->MakeComponent<engine::RectTransform>()->FillParent();
  engine::SceneObject* content = engine::SceneObject::Create("Content");
  content->SetParent(root);
  content->MakeComponent<engine::RectTransform>()->FillParent();
  engine::SceneObject* overlay = engine::SceneObject::Create("_overlayParent");
  overlay->SetParent(root);
  overlay->MakeComponent<engine::RectTransform>()->FillParent();

  Vorl::RX::ReactiveProperty<bool> active{false};
  storage.ProvideData("DTutorial", &active);
  for (bool hard : {false, true}) {
    for (bool on : {false, true}) {
      SCOPED_TRACE(std::string(hard ? "hard lock" : "hand") + (on ? ", on" : ", off"));
      active.SetValue(on);
      Vorl::Procedural::PButtonData buttonData;
      buttonData.componentType = "PButton";
      buttonData.buttonCallLine = "go Tasks";
      auto* button = Make<Vorl::Procedural::PButton>("PButton", buttonData, nullptr, content);
      ASSERT_NE(button, nullptr);
      button->RectT()->SetSize({200, 80});
      button->RectT()->SetAnchoredPosition({40, -300});

      Vorl::Procedural::PHandTutorialData handData;
      handData.componentType = "PHandTutorial";
      handData.enabledDataSource = "DTutorial";
      handData.handPosition = {30, -10};
      Vorl::Procedural::PHardLockTutorialData lockData;
      lockData.componentType = "PHardLockTutorial";
      lockData.enabledDataSource = "DTutorial";
      lockData.handPosition = {30, -10};
      AProceduralComponent* tutorial =
          hard ? static_cast<AProceduralComponent*>(Make<Vorl::Procedural::PHardLockTutorial>("PHardLockTutorial", lockData, button))
               : Make<Vorl::Procedural::PHandTutorial>("PHandTutorial", handData, button);
      ASSERT_NE(tutorial, nullptr);
      auto clone = [&] {
        return hard ? static_cast<Vorl::Procedural::PHardLockTutorial*>(tutorial)->parentClone()
                    : static_cast<Vorl::Procedural::PHandTutorial*>(tutorial)->parentClone();
      };
      auto hand = [&] {
        return hard ? static_cast<Vorl::Procedural::PHardLockTutorial*>(tutorial)->hand()
                    : static_cast<Vorl::Procedural::PHandTutorial*>(tutorial)->hand();
      };
      EXPECT_EQ(tutorial->sceneObject()->parent(), overlay);
      ASSERT_NE(clone(), nullptr);
      EXPECT_NE(clone(), button);
      EXPECT_EQ(tutorial->sceneObject()->isActive(), on) << "the tutorial shows while its source is true";

      auto copyCoversTheButton = [&] {
        const engine::Rect wanted = Vorl::Utils::Extensions::GetScreenRect(button->RectT());
        const engine::Rect copied = Vorl::Utils::Extensions::GetScreenRect(clone()->RectT());
        EXPECT_NEAR(copied.x, wanted.x, 0.5f);
        EXPECT_NEAR(copied.y, wanted.y, 0.5f);
        EXPECT_NEAR(copied.width, wanted.width, 0.5f);
        EXPECT_NEAR(copied.height, wanted.height, 0.5f);
      };
      button->RectT()->SetAnchoredPosition({90, -500});
      Step(2);
      if (on) copyCoversTheButton();

      tutorial->HandleLoaderHide();
      ASSERT_NE(hand(), nullptr);
      EXPECT_EQ(hand()->sceneObject()->parent() == clone()->sceneObject(), on);
      if (on) {
        EXPECT_NEAR(hand()->anchoredPosition().x, 30, 0.01f);
        EXPECT_NEAR(hand()->anchoredPosition().y, -10, 0.01f);
      } else {
        // Shown later, the copy lies over the component at once.
        active.SetValue(true);
        copyCoversTheButton();
      }

      // The copy is a button of its own: its press raises the component's line.
      static_cast<Vorl::Procedural::PButton*>(clone())->OnButtonPressed();
      Step(30);
      engine::RectTransform* pointer = hand();
      tutorial->Reset();
      EXPECT_EQ(pointer->sceneObject()->parent(), tutorial->sceneObject());
      EXPECT_EQ(hard ? static_cast<Vorl::Procedural::PHardLockTutorial*>(tutorial)->parentClone()
                     : static_cast<Vorl::Procedural::PHandTutorial*>(tutorial)->parentClone(),
                nullptr);
      EXPECT_EQ(tutorial->bindingCount(), 0u);
      pool->Return(tutorial);
      button->Reset();
      pool->Return(button);
    }
  }
  EXPECT_EQ(raised, (std::vector<std::string>{"Tasks", "Tasks", "Tasks", "Tasks"}));
}

class ProceduralShippedWidgetsTest : public vorltest::ProceduralBuilderFixture {};

// The shipped homes place the banner, the row and the daily tasks' hand: each is built and, after
// a hundred rebuilds, nothing of them is left over.
TEST_F(ProceduralShippedWidgetsTest, TheBottleHomesBannerAndRowAndTheCarromHomesHandAreBuiltFromTheDefinition) {
  Vorl::RX::ReactiveProperty<bool> dailyTasks{true};
  Vorl::RX::ReactiveProperty<bool> tutorial{true};
  storage.ProvideData("DIsCarromDailyTasksActive", &dailyTasks);
  storage.ProvideData("DCarromLobbyDailyTasksTutorialActive", &tutorial);
  controller->BuildScreen("BottleLobby", hostRect);
  Step(3);
  auto* banner = Find<Vorl::Procedural::PGameBanner>("CarromBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->playButtonShown());
  auto* ratings = Find<Vorl::Procedural::PNavigationRowButton>("RatingsShortcut");
  auto* vip = Find<Vorl::Procedural::PNavigationRowButton>("SuperVipShortcut");
  ASSERT_NE(ratings, nullptr);
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(ratings->text()->text()->text(), "Ratings");
  EXPECT_FALSE(vip->timerShown()) << "no super VIP: the epoch, no countdown";

  controller->BuildScreen("CarromLobby", hostRect);
  Step(40);
  auto* hand = Find<Vorl::Procedural::PHandTutorial>("DailyTasksHand");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(hand->parentClone(), nullptr);
  EXPECT_EQ(hand->hand()->sceneObject()->parent(), hand->parentClone()->sceneObject());
  EXPECT_EQ(hand->sceneObject()->parent()->name(), "_overlayParent");

  for (int i = 0; i < 100; ++i) {
    controller->BuildScreen(i % 2 ? "CarromLobby" : "BottleLobby", hostRect);
    Step(2);
  }
  controller->Reset();
  Step(3);
  EXPECT_EQ(Find<Vorl::Procedural::PHandTutorial>("DailyTasksHand"), nullptr);
}

// The headers' back and info controls and the coins panel's coin and plus show the pictures the
// definition names, and a rebuild over the pooled parts shows them again.
TEST_F(ProceduralShippedWidgetsTest, TheHeadersAndTheCoinsPanelsIconsShowTheirOwnPictures) {
  const bool wasReady = ::SpriteRef::isBundleReady;
  ::SpriteRef::isBundleReady = true;
  struct Case {
    const char* screen;
    const char* part;
  };
  const Case cases[] = {{"CarromBetsLobby", "_backIcon"}, {"CarromLobby", "_coinIcon"}, {"CarromLobby", "_plusIcon"},
                        {"CarromBetsLobby", "_backIcon"}, {"CarromLobby", "_coinIcon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.part);
    controller->BuildScreen(c.screen, hostRect);
    Step(5);
    engine::SceneObject* part = host->FindChild(c.part, true);
    ASSERT_NE(part, nullptr);
    Vorl::Procedural::PImageExWrapper* picture = Vorl::Procedural::PImageExWrapper::Of(part);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->hasPicture());
  }
  ::SpriteRef::isBundleReady = wasReady;
}

// The carrom home's coins panel follows the offers' one line: hidden without one; with one its
// strip shows the line as sent on its colour, and each press runs the line's action at once.
TEST_F(ProceduralShippedWidgetsTest, TheCoinsPanelsOfferStripShowsTheOffersLineAndEachPressRunsItsAction) {
  Vorl::RX::ReactiveProperty<Vorl::Offers::OneLineOfferInfoPtr> line{nullptr};
  storage.ProvideData("DOneLineOfferInfo", &line);
  controller->BuildScreen("CarromLobby", hostRect);
  Step(40);
  auto* panel = Find<Vorl::Procedural::PCoinsPanel>("CoinsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->offerStripShown());

  int pressed = 0;
  auto info = std::make_shared<Vorl::Offers::OneLineOfferInfo>();
  info->localizedText = "<b>Bonus</b> coins 1h 2m";
  info->bgColor[0] = 1;
  info->bgColor[2] = 0.5f;
  info->onClickAction = [&pressed] { ++pressed; };
  line.SetValue(info);
  EXPECT_TRUE(panel->offerStripShown());
  EXPECT_EQ(panel->offerText()->text(), "<b>Bonus</b> coins 1h 2m");
  EXPECT_FALSE(panel->offerText()->showsMarkup());
  auto* strip = host->FindChild("_offerParent", true)->FindComponent<engine::Image>();
  EXPECT_EQ(strip->color(), engine::Color(1, 0, 0.5f, 1));
  auto* button = host->FindChild("_offerButton", true)->FindComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->Click();
  button->Click();
  EXPECT_EQ(pressed, 2) << "no cooldown between presses";

  line.SetValue(nullptr);
  EXPECT_FALSE(panel->offerStripShown());
  button->Click();
  EXPECT_EQ(pressed, 2) << "a hidden strip has no action";

  // A reused panel starts without the strip and without the old action.
  line.SetValue(info);
  controller->Reset();
  Step(3);
  controller->BuildScreen("BottleLobby", hostRect);
  Step(40);
  auto* again = Find<Vorl::Procedural::PCoinsPanel>("CoinsPanel");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->offerStripShown()) << "the line still stands";
  line.SetValue(nullptr);
  EXPECT_FALSE(again->offerStripShown());
}

// The hall of fame's icons follow the month's top: two users show two icons and hide the third,
// an empty top hides all three, a top of none leaves them as they are, and a full top again shows
// each icon with its user's photo.
TEST_F(ProceduralShippedWidgetsTest, TheHallOfFameShowsAnIconPerUserOfTheTopAndHidesTheRest) {
  controller->BuildScreen("CarromLobby", hostRect);
  Step(40);
  auto* hall = Find<Vorl::Procedural::PHallOfFameWidget>("HallOfFame");
  ASSERT_NE(hall, nullptr);
  auto top = [](int users) {
    Vorl::Config::HallOfFameConfig config;
    for (int i = 0; i < users; ++i) {
      Vorl::Config::HallOfFameUserTop user;
      user.shortProfile = std::make_shared<Vorl::ShortProfile>();
      user.shortProfile->photo = std::make_shared<Vorl::UserPhoto>();
      user.shortProfile->photo->x100 = "local://Procedural/icon_coin";
      config.usersTop.push_back(user);
    }
    return config;
  };
  struct Case {
    int users;  // -1: a record of none
    std::vector<bool> shown;
  };
  const Case cases[] = {{2, {true, true, false}}, {-1, {true, true, false}}, {0, {false, false, false}},
                        {3, {true, true, true}}, {5, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.users);
    const Vorl::Config::HallOfFameConfig config = top(std::max(c.users, 0));
    hall->LoadUsers(c.users < 0 ? nullptr : &config);
    Step(3);
    for (int place = 0; place < Vorl::Procedural::PHallOfFameWidget::kPlayerIcons; ++place) {
      EXPECT_EQ(hall->playerIconShown(place), c.shown[static_cast<size_t>(place)]) << place;
      if (c.users > place) { EXPECT_EQ(hall->playerIcon(place)->url(), "local://Procedural/icon_coin") << place; }
    }
  }
  EXPECT_EQ(hall->playerIcon(3), nullptr);
}

}  // namespace
