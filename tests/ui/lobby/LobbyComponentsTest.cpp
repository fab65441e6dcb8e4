// The lobby's small components: the character-limit filter, the popup layout's size rule, the
// landing page that opens only an https address, the hint popups that keep one open at a time, and
// the text theme that recolours a text and its outline.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUI.h"

#include "core/utils/ui/ColorThemes.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "notifications/EffectPrizeViewWithDuration.h"
#include "ui/lobby/components/BonusesStatHudPanel.h"
#include "ui/lobby/components/EffectsPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/device/Preferences.h"
#include "platform/UrlOpener.h"
#include "support/TestSupport.h"
#include "ui/lobby/LobbyComponents.h"
#include "ui/lobby/LobbyOverlays.h"
#include "ui/widgets/popups/HintPopup.h"

namespace {

using namespace Vorl::UI;
using Edit = CharacterLimitLiveFilter::EditState;
using Merovint::Utils::ColorThemes;

// Filter takes the proposed edit and the last accepted one and returns the edit to keep, text and
// both selection ends together. With a limit of 5, "abcdef" has 6 letters, so the whole previous
// state {"abcd", 4, 4} comes back and the caret does not jump. "abcdé" takes 6 bytes in UTF-8 but
// is 5 letters, so it passes.
TEST(CharacterLimitLiveFilter, RefusesOnlyEditsPastTheLimit) {
  CharacterLimitLiveFilter filter;
  filter._characterLimit = 5;
  const Edit last{"abcd", 4, 4};
  struct Row {
    const char* name;
    Edit next;
    Edit kept;
  };
  const std::vector<Row> rows = {
      {"up to the limit", {"abcde", 5, 5}, {"abcde", 5, 5}},
      {"one past the limit keeps the text and the caret", {"abcdef", 6, 6}, last},
      {"a selection change alone", {"abcd", 1, 3}, {"abcd", 1, 3}},
      {"letters, not bytes", {"abcdé", 5, 5}, {"abcdé", 5, 5}},
      {"deleting", {"ab", 2, 2}, {"ab", 2, 2}},
  };
  for (const auto& row : rows) EXPECT_EQ(filter.Filter(row.next, last), row.kept) << row.name;
}

TEST(BasePopupLayout, TakesTheDesiredSizeUnlessTheScreenIsSmaller) {
  struct Row {
    float desired, screen, margins, expected;
  };
  // The margin counts on both sides and is negative when it narrows the popup: 1200 wanted on 1080
  // with -40 gives 1080 - 2 * 40 = 1000. The last row sits on the boundary, where the desired 1000
  // equals the room left.
  for (const Row& r : std::vector<Row>{{600, 1080, 0, 600}, {1200, 1080, 0, 1080}, {1200, 1080, -40, 1000}, {1000, 1080, -40, 1000}}) {
    // Layout answers through this reference argument, and none of the expected sizes is 0, so a
    // call that left it unwritten would fail.
    float out = 0;
    BasePopupLayout::Layout(r.desired, r.screen, r.margins, out);
    EXPECT_EQ(out, r.expected) << r.desired << " on " << r.screen << " with " << r.margins;
  }
}

// UrlOpener records opened addresses in static state and the module configuration is a singleton,
// so both are reset on each side of a test. The preference is deleted as well, since a press
// writes it.
class LandingPageTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    platform::UrlOpener::ResetForTests();
    engine::Preferences::DeleteKey("landingPageNeedCheck");
    panel = engine::SceneObject::Create("LandingPage")->MakeComponent<LandingPagePanel>();
  }
  void TearDown() override {
    modules.Reset();
    platform::UrlOpener::ResetForTests();
    // Destroys the panel and whatever else the test created before the engine itself is taken
    // down.
    engine::Scene::Clear();
    EngineTest::TearDown();
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  LandingPagePanel* panel = nullptr;
};

TEST_F(LandingPageTest, OpensOnlyAnHttpsAddressFromTheBankRecord) {
  struct Row {
    std::string url;
    bool opened;
  };
  // Only the https row opens anything; other schemes and an empty address leave the opened list
  // empty.
  for (const Row& row : std::vector<Row>{{"https://pay.example/landing", true},
                                         {"http://pay.example/landing", false},
                                         {"javascript:alert(1)", false},
                                         {"file:///etc/passwd", false},
                                         {"", false}}) {
    SCOPED_TRACE(row.url);
    // Starts an empty list of opened addresses, so the comparison below sees this row alone.
    platform::UrlOpener::ResetForTests();
    modules.Reset();
    // The address is pasted into the JSON without escaping, so a row's url must not contain a
    // quote or a backslash.
    modules.UpdateModules({{"bank", true, {R"({"landingPage":{"url":")" + row.url + R"("}})"}}});
    panel->OnVorlButtonPressed();
    // The preference is set by the first press and is still 1 after the presses whose address is
    // refused.
    EXPECT_EQ(engine::Preferences::GetInt("landingPageNeedCheck", 0), 1);
    EXPECT_EQ(platform::UrlOpener::openedForTests(), row.opened ? std::vector<std::string>{row.url} : std::vector<std::string>{});
  }
}

TEST_F(LandingPageTest, HidesUnlessTheLandingPageIsEnabled) {
  // The panel asks the app's landing-page controller, which reads the bank record and the store.
  Vorl::Game game;
  // The controller needs the payments object to learn the store's currency. The same object is
  // initialised or reset in each row below.
  game.landingPageController->mobilePayments = game.mobilePayments.get();
  auto* ui = engine::SceneObject::Create("VorlUI")->MakeComponent<Vorl::UI::VorlUI>();
  ui->SetupDependencies(&game);
  struct Row {
    const char* name;
    const char* landingPage;  // none: no bank record
    bool storeInitialized;
    bool shown;
  };
  // Status 0 hides the panel, and so does having no record. Status 1 shows it even before the
  // store is ready. Status 2 needs the store: it must be initialised and its currency must be in
  // currencyList. The test store answers with EUR, so the same list passes in the last row and
  // fails in the fourth, where the store is not ready.
  const std::vector<Row> rows = {
      {"no bank record", nullptr, true, false},
      {"disabled", R"({"status":0})", true, false},
      {"enabled", R"({"status":1})", false, true},
      {"by currency before the store", R"({"status":2,"currencyList":["EUR"]})", false, false},
      {"by currency without the store's currency", R"({"status":2,"currencyList":["USD"]})", true, false},
      {"by currency with the store's currency", R"({"status":2,"currencyList":["EUR"]})", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    modules.Reset();
    if (row.landingPage) modules.UpdateModules({{"bank", true, {std::string(R"({"landingPage":)") + row.landingPage + "}"}}});
    if (row.storeInitialized) {
      paytest::UseStore();
      ASSERT_TRUE(paytest::InitializeStore(*game.mobilePayments, {"coins.100"}));
    } else {
      // One game serves all the rows, so a store initialised by an earlier row has to be put back
      // to the uninitialised state here.
      game.mobilePayments->Reset();
    }
    panel->Initialize();
    EXPECT_EQ(panel->sceneObject()->isActive(), row.shown);
  }
}

class HintPopupTest : public vorltest::EngineTest {
 protected:
  void TearDown() override {
    engine::Scene::Clear();
    EngineTest::TearDown();
  }
};

// The popups share one "current" hint. Opening one closes the other and also stops its timer,
// while each opening starts three seconds of its own.
TEST_F(HintPopupTest, OneHintIsOpenAtATimeAndEachClosesAfterThreeSeconds) {
  auto* first = engine::SceneObject::Create("First")->MakeComponent<HintPopup>();
  auto* second = engine::SceneObject::Create("Second")->MakeComponent<HintPopup>();
  first->OnHintButtonPressed();
  EXPECT_TRUE(first->visible());
  Step(60, 1.0f / 60);  // one second
  second->OnHintButtonPressed();
  EXPECT_FALSE(first->visible()) << "opening another closes the open one at once";
  EXPECT_TRUE(second->visible());
  EXPECT_EQ(HintPopup::current(), second);
  // By now 3.5 s have passed since the first press but only 2.5 s since the second. A timer left
  // running by the first hint would have fired at 3 s, half a second ago.
  Step(150, 1.0f / 60);  // 2.5 s: the first's stopped timer must not close the second
  EXPECT_TRUE(second->visible());
  // 40 frames add about 0.67 s, which brings the second hint to roughly 3.17 s, just past its
  // limit. current() must then be null, not a pointer to the closed hint.
  Step(40, 1.0f / 60);
  EXPECT_FALSE(second->visible());
  EXPECT_EQ(HintPopup::current(), nullptr);

  // Pressing the open hint's own button restarts its three seconds.
  first->OnHintButtonPressed();
  Step(120, 1.0f / 60);
  first->OnHintButtonPressed();
  // Four seconds after the first press but two after the second, so the hint is open only if the
  // second press restarted the timer. The 70 frames that follow take it to about 3.17 s.
  Step(120, 1.0f / 60);
  EXPECT_TRUE(first->visible());
  Step(70, 1.0f / 60);
  EXPECT_FALSE(first->visible());
}

// The lock and its bubble are separate: the lock panel turns on for any ShowHint, and the bubble
// needs an entry of the requested type in _hintsData.
TEST_F(HintPopupTest, ALockWithAnUnknownHintTypeShowsNoBubble) {
  auto* lock = engine::SceneObject::Create("Lock")->MakeComponent<LobbyTutorialLockPanel>();
  auto* target = engine::SceneObject::Create("Spy");
  Vorl::Widgets::PopupWithTextInfoDataInfo spy;
  spy.type = "SpyHint";
  spy.descriptionDefault = "Play the spy game";
  // "SpyHint" is the only entry, so "Unknown" finds nothing and shownHint stays empty.
  lock->_hintsData._dataInfos = {spy};
  lock->ShowHint("Unknown", target, nullptr, true);
  EXPECT_TRUE(lock->sceneObject()->isActive());
  EXPECT_EQ(lock->shownHint(), "");
  bool closed = false;
  lock->ShowHint("SpyHint", target, [&] { closed = true; }, true);
  EXPECT_EQ(lock->shownHint(), "Play the spy game");
  lock->Hide();
  EXPECT_FALSE(lock->sceneObject()->isActive());
  EXPECT_FALSE(closed) << "hiding the lock drops the bubble without its close action";
}

class TextThemeTest : public vorltest::EngineTest {};

// Under Default, TextTheme judges by the colour already on the element: one near a reference
// colour takes the theme's version of it. An explicit type is looked up directly, and if the theme
// has no such entry the result is the same as for Default.
TEST_F(TextThemeTest, TheTextAndItsOutlineTakeTheBuildThemeAndAnExplicitTypeWins) {
  using engine::Color;
  using Vorl::Utils::ColorType;
  auto* config = engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
  config->buildConfig = std::make_shared<Vorl::BuildConfig>();
  // Just three types are given. Bonus is left out on purpose for the last row, so adding it here
  // would change what that row tests.
  config->buildConfig->textColorTheme.colors = {{ColorType::Bright, Color::FromBytes(0x12, 0xAB, 0xEF)},
                                                {ColorType::LeagueOutline, Color::FromBytes(0x0A, 0x0B, 0x0C)},
                                                {ColorType::DarkGray, Color::FromBytes(0x44, 0x44, 0x44)}};
  struct Row {
    const char* name;
    ColorType textColor, outlineColor;
    Color text, outline;
  };
  const std::vector<Row> rows = {
      {"default types keep the themed forms", ColorType::Default, ColorType::Default, Color::FromBytes(0x12, 0xAB, 0xEF),
       Color::FromBytes(0x0A, 0x0B, 0x0C)},
      {"explicit types win", ColorType::DarkGray, ColorType::Bright, Color::FromBytes(0x44, 0x44, 0x44),
       Color::FromBytes(0x12, 0xAB, 0xEF)},
      {"a type the theme lacks keeps the themed form", ColorType::Bonus, ColorType::Bonus, Color::FromBytes(0x12, 0xAB, 0xEF),
       Color::FromBytes(0x0A, 0x0B, 0x0C)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row builds a new title because recolouring overwrites the starting colour, and the
    // Default rule depends on that colour.
    auto* object = engine::SceneObject::Create("Title", engine::Ui::canvas());
    object->MakeComponent<engine::RectTransform>();
    auto* text = object->MakeComponent<engine::Text>();
    text->SetColor(Color::FromBytes(240, 45, 80));  // near the bright reference colour
    // The outline is never assigned to the theme. It has to be found by this child name, which the
    // check on theme->outline confirms.
    auto* outlineObject = engine::SceneObject::Create("_outline", object);
    outlineObject->MakeComponent<engine::RectTransform>();
    auto* outline = outlineObject->MakeComponent<engine::Image>();
    outline->SetColor(Color::FromBytes(0, 97, 137));  // near the league outline reference colour
    auto* theme = object->MakeComponent<TextTheme>();
    // Both types must be set before the Step, since the recolouring happens when the component
    // starts.
    theme->textColor = row.textColor;
    theme->outlineColor = row.outlineColor;
    Step();  // both steps run at start
    EXPECT_EQ(theme->outline, outline);
    // A maximum distance of 0 over the channels means the colours are equal, not merely close.
    EXPECT_EQ(ColorThemes::GetColorMaxDistance(text->color(), row.text), 0);
    EXPECT_EQ(ColorThemes::GetColorMaxDistance(outline->color(), row.outline), 0);
  }
}

class RewardPanelsTest : public vorltest::EngineTest {};

// InitializeEffects makes a view for each effect in the list, here one room-enter and one
// player-choose effect, so two views with the room-enter one first. effectsViews() covers the
// latest call only, while views from earlier calls stay in the scene; that is why `timed` can
// still be read at the end.
TEST_F(RewardPanelsTest, EffectViewsAreMadeOnePerEffectAndOnlyTheLatestCallsAreListed) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/EffectsPanel", engine::Ui::canvas());
  ASSERT_TRUE(root);
  auto* panel = root->FindComponent<EffectsPanel>();
  ASSERT_TRUE(panel);
  Step();
  Vorl::EffectsList list;
  list.roomEnterEffects.resize(1);
  list.roomEnterEffects[0].effectId = 3;
  list.roomEnterEffects[0].duration = 2 * 86400;
  list.playerChooseEffects.resize(1);
  list.playerChooseEffects[0].effectId = 8;
  // The list is filled by hand here, so CheckTypes is called on it before the panel reads it.
  list.CheckTypes();
  panel->InitializeEffects(list);
  ASSERT_EQ(panel->effectsViews().size(), 2u);
  auto* timed = panel->effectsViews()[0];
  EXPECT_EQ(timed->effect().effectId, 3);
  EXPECT_TRUE(timed->_timePanel->isActive());
  EXPECT_FALSE(timed->_time->text().empty());
  EXPECT_FALSE(panel->effectsViews()[1]->_timePanel->isActive()) << "an effect without a duration shows no time";
  panel->InitializeEffects(Vorl::EffectsList{});
  EXPECT_TRUE(panel->effectsViews().empty()) << "a new call lists only its own views";
  EXPECT_TRUE(timed->sceneObject()->isActive()) << "the earlier views stay where they are";
  panel->AddToAnimateRewards();  // no effects catalogue: nothing flies, nothing breaks
}

// The panel takes the product counts when it is enabled and does not follow later changes to the
// profile.
TEST_F(RewardPanelsTest, BonusCountsAreReadAtEachEnablingInTheShortForm) {
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/BonusesStatHudPanel", engine::Ui::canvas());
  ASSERT_TRUE(root);
  auto* hud = root->FindComponent<BonusesStatHudPanel>();
  ASSERT_TRUE(hud);
  Step();
  EXPECT_EQ(hud->_chancesCount->text(), "0");
  player->profile().products = {{Vorl::ProductType::Chance, 12}, {Vorl::ProductType::Kick, 3}, {Vorl::ProductType::WheelOfFortune, 1500}};
  EXPECT_EQ(hud->_chancesCount->text(), "0") << "read when enabled, not on every change";
  // Switching it off first is needed: an active panel has to go off and on again to be enabled
  // anew.
  hud->SetActive(false);
  hud->SetActive(true);
  EXPECT_EQ(hud->_chancesCount->text(), "12");
  EXPECT_EQ(hud->_kicksCount->text(), "3");
  // 1500 becomes "1K": the fraction of 1.5 is cut and not rounded up.
  EXPECT_EQ(hud->_wheelsCount->text(), "1K");
}

}  // namespace
