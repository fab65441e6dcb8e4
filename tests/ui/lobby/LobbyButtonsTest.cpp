// Lobby buttons, the top buttons panel, the profile panel, the sale strip and the story cards:
// their looks by state and module, counters with and without a profile, and the strip's items
// kept, trimmed and dropped as the slides change.
#include <any>

#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesSliderController.h"
#include "support/TestSupport.h"
#include "ui/framework/LobbyControllers.h"
#include "app/Game.h"
#include "ui/lobby/LobbyNavigationWatch.h"
#include "ui/lobby/widgets/LobbyButtons.h"
#include "ui/lobby/widgets/ProfilePanel.h"
#include "ui/lobby/widgets/SaleSlides.h"
#include "ui/lobby/widgets/StoryLobbyWidgets.h"

namespace {

using namespace Vorl::UI;
using Vorl::Config::Module;

// The module configuration, the preferences and LobbyControllers are shared by the whole process,
// so the fixture clears what it touches before and after each test. `modules` is a reference to
// the singleton, not a copy, and a module set by one test would otherwise change the widgets of
// the next.
class LobbyButtonsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    engine::Preferences::DeleteKey(WeddingLobbyButton::kHintShownKey);
    game = std::make_unique<Vorl::Game>();
    watch = std::make_unique<vorltest::lobby::LobbyNavigationWatch>(game.get());
  }
  void TearDown() override {
    // The sale strip test puts the address of a local slider into the shared LobbyControllers.
    // That slider ends with the test body, so the set has to be reset before another test reads
    // it.
    LobbyControllers::Reset();
    modules.Reset();
    engine::Preferences::DeleteKey(WeddingLobbyButton::kHintShownKey);
    EngineTest::TearDown();
    // The watch goes before the game because its VorlUI was set up with a pointer to that game.
    watch.reset();
    game.reset();
  }
  // Without a parent the object goes under the UI canvas. The name matters: the tests mostly
  // assign no fields, and the widgets find their parts by these names. The 60 by 60 size gives
  // each part a real rectangle.
  static engine::SceneObject* Object(const char* name, engine::SceneObject* parent = nullptr) {
    auto* o = engine::SceneObject::Create(name, parent ? parent : engine::Ui::canvas());
    o->MakeComponent<engine::RectTransform>()->SetSize({60, 60});
    return o;
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  // What the taps asked the app's screens and dialogs to show, through the facade.
  std::unique_ptr<Vorl::Game> game;
  std::unique_ptr<vorltest::lobby::LobbyNavigationWatch> watch;
};

TEST_F(LobbyButtonsTest, WeddingIconsFollowTheStateAndTheHintShowsOncePerInstallation) {
  using S = Vorl::Config::WeddingState;
  auto* root = Object("Wedding");
  auto* heart = Object("_heartIcon", root);
  auto* waiting = Object("_waitingIcon", root);
  // Added after its icons exist, because nothing here hands them over; the button has to find
  // `_heartIcon` and `_waitingIcon` by name.
  auto* button = root->MakeComponent<WeddingLobbyButton>();
  struct Case {
    S state;
    bool heart, waiting;
  };
  // Both icons start on so that the first row can tell "left alone" from "switched off".
  // LowLevelToPropose expects the pair already in place: on/on from these two lines in row one,
  // and on/off after ProposalReceived in row four.
  heart->SetActive(true);
  waiting->SetActive(true);
  for (const Case c : {Case{S::LowLevelToPropose, true, true}, Case{S::WaitingResponse, false, true},
                       Case{S::ProposalReceived, true, false}, Case{S::LowLevelToPropose, true, false},
                       Case{S::None, false, false}, Case{S::Lonely, false, false}}) {
    button->SetupWeddingState(c.state);
    EXPECT_EQ(heart->isActive(), c.heart) << static_cast<int>(c.state);
    EXPECT_EQ(waiting->isActive(), c.waiting) << static_cast<int>(c.state);
  }
  EXPECT_EQ(engine::Preferences::GetInt(WeddingLobbyButton::kHintShownKey, 0), 1) << "remembered after the first time";
}

// The panel has two layouts: long rating and hall of fame buttons alone, or their short forms
// beside the relations button. A short button reports the same ButtonType as its long form, so the
// receiver need not know which layout is up.
TEST_F(LobbyButtonsTest, TheTopButtonsPanelShowsShortFormsBesideRelations) {
  auto* root = Object("Buttons");
  // The engine Button is added before the LobbyButton component, and the clicks below go through
  // it. HallOfFameLobbyButton comes back through its LobbyButton base, so both kinds are handled
  // alike.
  auto button = [root](const char* name, bool hallOfFame) -> LobbyButton* {
    auto* o = Object(name, root);
    o->MakeComponent<engine::Button>();
    if (hallOfFame) return o->MakeComponent<HallOfFameLobbyButton>();
    return o->MakeComponent<LobbyButton>();
  };
  LobbyButton* rating = button("_ratingButton", false);
  LobbyButton* hall = button("_hallOfFameButton", true);
  LobbyButton* hallShort = button("_hallOfFameShortButton", true);
  LobbyButton* ratingShort = button("_ratingsShortButton", false);
  LobbyButton* relations = button("_relationsButton", false);
  auto* panel = root->MakeComponent<LobbyTopPanelButtonsPanel>();
  std::vector<LobbyTopPanelButtonsPanel::ButtonType> pressed;
  // The order false, true matters: the loop ends with relations on, which leaves the short buttons
  // active for the clicks that follow.
  for (bool withRelations : {false, true}) {
    panel->Initialize(nullptr, [&](LobbyTopPanelButtonsPanel::ButtonType t) { pressed.push_back(t); }, withRelations);
    EXPECT_EQ(rating->sceneObject()->isActive(), !withRelations);
    EXPECT_EQ(hall->sceneObject()->isActive(), !withRelations);
    EXPECT_EQ(relations->sceneObject()->isActive(), withRelations);
    EXPECT_EQ(hallShort->sceneObject()->isActive(), withRelations);
    EXPECT_EQ(ratingShort->sceneObject()->isActive(), withRelations);
  }
  ratingShort->sceneObject()->FindComponent<engine::Button>()->Click();
  hallShort->sceneObject()->FindComponent<engine::Button>()->Click();
  relations->sceneObject()->FindComponent<engine::Button>()->Click();
  using T = LobbyTopPanelButtonsPanel::ButtonType;
  // Initialize ran twice with a callback, yet three clicks must give exactly three entries. If the
  // second call added a handler instead of replacing the first, there would be six.
  EXPECT_EQ(pressed, (std::vector<T>{T::Rating, T::HallOfFame, T::Relations}));
}

class ProfilePanelTest : public LobbyButtonsTest {
 protected:
  // Builds the tree from the leaves up: each count text before its StatPanel, and all the stat
  // panels before the ProfilePanel. Every component then finds its named children already in
  // place. A counter added to the panel needs its name in this list.
  ProfilePanel* MakePanel() {
    auto* root = Object("Profile");
    for (const char* name : {"_vorlesStatsPanel", "_todPointsStatsPanel", "_giftsStatsPanel", "_kickStatsPanel", "_chancesStatsPanel",
                             "_wheelsStatsPanel", "_robberStatsPanel"}) {
      auto* o = Object(name, root);
      Object("_countText", o)->MakeComponent<engine::Text>();
      o->MakeComponent<StatPanel>();
    }
    return root->MakeComponent<ProfilePanel>();
  }
};

TEST_F(ProfilePanelTest, CountersShowTheProfileOrZeroAndTheRobberFollowsItsModule) {
  ProfilePanel* panel = MakePanel();
  Step();
  panel->Initialize();
  EXPECT_FALSE(panel->_robberStatsPanel->sceneObject()->isActive()) << "no robber module";
  panel->UpdateStats();
  // No PlayerStats component exists yet, so UpdateStats has no profile to read and must fall back
  // to 0 instead of failing.
  for (StatPanel* s : {panel->_vorlesStatsPanel, panel->_giftsStatsPanel, panel->_kickStatsPanel, panel->_wheelsStatsPanel})
    EXPECT_EQ(s->count(), 0u) << "no profile: every counter at 0";

  auto* stats = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  Step();
  // These fields are written directly, so the test calls UpdateStats to bring them to the
  // counters.
  stats->profile().vorlesCount = 1520;
  stats->profile().giftsCount = 7;
  panel->UpdateStats();
  EXPECT_EQ(panel->_vorlesStatsPanel->count(), 1520u);
  EXPECT_EQ(panel->_giftsStatsPanel->count(), 7u);
  EXPECT_TRUE(panel->_vorlesStatsPanel->sceneObject()->isActive());
  EXPECT_FALSE(panel->_todPointsStatsPanel->sceneObject()->isActive()) << "the vorl counter outside the party edition";
  // The counter keeps the full 1520 while its text is shortened: 1520 / 1000 = 1.52, and the
  // fraction is cut, giving "1K" and not a rounded "2K".
  EXPECT_EQ(panel->_vorlesStatsPanel->_countText->text(), "1K") << "shortened with no decimals";

  // An empty JSON object is enough, since the module's presence is what counts here. Initialize
  // runs again because the first call was made without the module.
  modules.UpdateModules({Module{"product_robber", true, {"{}"}}});
  panel->Initialize();
  EXPECT_TRUE(panel->_robberStatsPanel->sceneObject()->isActive());
}

TEST_F(LobbyButtonsTest, TheSaleStripKeepsTrimsAndDropsItsItems) {
  Vorl::SalesSliderController slider;
  // The strip is not handed a slider; it reads this one through LobbyControllers. Each change
  // below therefore takes two calls in order: slider.Initialize with the new slides, then
  // scroll->Initialize to bring the items into line.
  LobbyControllers::Get().salesSlider = &slider;
  auto* offersObject = engine::SceneObject::Create("Offers");
  auto* offers = offersObject->MakeComponent<Vorl::Offers::OffersController>();
  // This flag decides the fate of an "offers_block" slide: dropped while false, kept while true.
  offers->isActive = false;

  auto* root = Object("Strip");
  auto* container = Object("_saleContainer", root);
  auto* templ = Object("_itemTemplate", root);
  templ->MakeComponent<engine::Button>();
  templ->MakeComponent<SaleSlidesItem>();
  // The template only serves as the pattern for items, so it is kept inactive and does not show as
  // a slide itself.
  templ->SetActive(false);
  auto* scroll = root->MakeComponent<SaleSlidesScroll>();
  scroll->_itemTemplate = templ;
  std::vector<std::string> pressed;
  scroll->onSaleSlidePressed.Add([&](const Vorl::Config::SaleSlide& s) { pressed.push_back(s.type); });

  auto slides = [](std::vector<std::string> types) {
    std::vector<Vorl::Config::SaleSlide> list;
    for (auto& t : types) list.push_back({t, "", t + " title"});
    return std::make_shared<Vorl::Config::SaleSlidesConfig>("http://127.0.0.1/{type}_{resolution}.png", list);
  };
  slider.Initialize(slides({"coins", "league", "album", "vorl_pass", "magicbox", "win_streak", "reward_track"}));
  scroll->Initialize();
  ASSERT_EQ(scroll->items().size(), 7u);
  slider.Initialize(slides({"coins", "offers_block", "album", "vorl_pass", "magicbox"}));
  scroll->Initialize();
  // A frame runs before the container's children are counted, so the count is of the objects left
  // once the removals are done. From 7 items, 5 slides leave 5, and the offers slide then goes,
  // leaving 4.
  Step();
  EXPECT_EQ(scroll->items().size(), 4u) << "two trimmed first, then the inactive offers slide dropped";
  EXPECT_EQ(container->children().size(), 4u);
  std::vector<std::string> types;
  for (SaleSlidesItem* item : scroll->items()) types.push_back(item->saleType);
  EXPECT_EQ(types, (std::vector<std::string>{"coins", "album", "vorl_pass", "magicbox"}));
  // In the first list index 1 was "league". Now "album" has moved up into the dropped offers
  // slide's place, so the press must report the new slide, and once only although the strip was
  // initialised twice.
  scroll->items()[1]->_button->Click();
  EXPECT_EQ(pressed, (std::vector<std::string>{"album"}));

  offers->isActive = true;
  slider.Initialize(slides({"offers_block"}));
  scroll->Initialize();
  EXPECT_EQ(scroll->items().size(), 1u) << "an active offers slide stays";
}

TEST_F(LobbyButtonsTest, TheDatingRoutesCardFollowsTheRoutes) {
  auto* root = Object("Dating");
  auto* title = Object("_titleText", root)->MakeComponent<engine::Text>();
  auto* alert = Object("_alertIcon", root);
  auto* card = root->MakeComponent<DatingRoutesLobbyWidget>();
  Vorl::DatingRoutesController controller;
  // The capture has to be alive before Initialize, which writes the message. The controller passed
  // is real, so it is the missing module configuration that triggers it.
  vorltest::LogCapture log;
  card->Initialize(&controller);
  EXPECT_TRUE(log.Contains("[DatingRoutesLobbyWidget] datingRoutesConfig is null or _datingRoutesController is null"));
  card->OnPress();
  EXPECT_TRUE(watch->requests.empty()) << "no configuration: no tap handler";
  struct Case {
    const char* config;
    const char* title;
    bool alert;
  };
  // The dialog in progress is the current character's, looked up in the record.
  const Case cases[] = {
      {R"({"isProgressAvailable":false,"isShowAlertIcon":true})", "Coming soon", false},
      {R"({"isProgressAvailable":true,"isShowAlertIcon":true,"currentLocationId":"park","locations":[{"id":"park",
          "currentGirl":"mira","girls":[{"id":"mira","currentDialogCode":"d1","dialogs":[{"code":"d1","status":1}]}]}]})",
       "Complete the task", false},
      {R"({"isProgressAvailable":true,"isShowAlertIcon":true})", "Mira is waiting for you", true},
      {R"({"isProgressAvailable":true,"isForWoman":true})", "Theo is waiting for you", false},
  };
  // Progress not available wins over everything: row one asks for the alert and still gets none.
  // In row two the current dialog has status 1, so the task line shows and the alert stays hidden
  // despite its flag. Row three has no location to look in and falls back to the waiting line with
  // the alert. Row four changes the name through isForWoman and, with no alert flag, shows no
  // icon.
  for (const auto& c : cases) {
    modules.UpdateModules({Module{"dating_routes", true, {c.config}}});
    card->Initialize(&controller);
    EXPECT_EQ(title->text(), c.title) << c.config;
    EXPECT_EQ(alert->isActive(), c.alert) << c.config;
  }
  // The card has been initialised with a configuration four times by now. Two presses must give
  // exactly two requests, so a repeated Initialize may not stack tap handlers.
  card->OnPress();
  card->OnPress();
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"screen DatingRoutesScreen", "screen DatingRoutesScreen"}));
  // Calling back() on an empty vector is undefined, so the test stops here if no text parameter
  // was recorded.
  ASSERT_FALSE(watch->texts.empty());
  EXPECT_EQ(watch->texts.back(), "from_meta");
}

}  // namespace
