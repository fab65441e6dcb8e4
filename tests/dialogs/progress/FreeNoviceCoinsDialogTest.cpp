// The free novice bonus dialog against the sandbox: the day cards and their captions laid out in
// the grid's rows, one pick-up request however often it is pressed, the flight and the hide, a
// refused gift, the close request, the extended VIP layout and a show while the bonus is off.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/progress/FreeNoviceCoinsDialog.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/DailyRewardViews.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::FreeNoviceCoinsDialog;
using Vorl::FeatureDialogs::FreeNoviceCoinsDialogView;

// Each test writes a bonus straight into the game config, shows the dialog and then reads the
// outcome in the view's cards, the stored preference under this key and the sandbox's request
// counts. Showing the dialog clears the config's needToShow flag, so Bonus builds a new config
// before every dialog that is expected to appear. Gone steps the engine until the dialog has
// hidden, and request counts are read only after that.
constexpr const char* kShownKey = "freeNoviceCoinsDialogShownFirstTime";

class FreeNoviceCoinsDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Vorl::Config::ModulesConfig::instance().Setup();
    // ModulesConfig is one shared instance, so a module switched on by one test, such as the VIP
    // one below, would change the next test's layout. It is cleared on both sides of each test.
    Vorl::Config::ModulesConfig::instance().Reset();
    engine::Preferences::DeleteKey(kShownKey);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    StartBackend();
    // The handler reads granting through the fixture when a request arrives, so a test can change
    // the answer between rows without installing a new handler.
    server->SetHandler("api/offers/free_products_novice", [this](const sandbox::ReceivedRequest&) {
      return sandbox::Answer::Envelope(nlohmann::json{{"success", granting}});
    });
    server->SetHandler("api/offers/set_free_coins_popup_closed",
                       [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Envelope(nlohmann::json{{"result", true}}); });
  }
  void TearDown() override {
    Vorl::Config::ModulesConfig::instance().Reset();
    DialogTest::TearDown();
  }
  // Days count from zero, currentDay included. Each day holds one coin product that grows by 100:
  // day 0 gives 100 and day 6 gives 700.
  void Bonus(int currentDay, int days, const std::string& descriptionKey = "free_desc") {
    auto data = std::make_shared<Vorl::Config::FreeNoviceBonusOffersData>();
    data->currentDay = currentDay;
    data->descriptionKey = descriptionKey;
    for (int day = 0; day < days; ++day) {
      Vorl::Config::FreeNoviceBonusItemData coins;
      coins.productType = Vorl::ProductType::Coins;
      coins.quantity = 100 * (day + 1);
      data->freeNoviceBonuses.push_back({"DayCard", day, {coins}});
    }
    config->freeNoviceBonusEnabled = true;
    config->freeNoviceBonusConfig = std::make_shared<Vorl::Config::FreeNoviceBonusConfig>();
    config->freeNoviceBonusConfig->needToShow = true;
    config->freeNoviceBonusConfig->freeNoviceBonusOffersData = data;
  }
  // Gives null for a null dialog as well as for a view of another class, so one ASSERT_NE in the
  // test covers both.
  static FreeNoviceCoinsDialogView* View(FreeNoviceCoinsDialog* dialog) {
    return dialog ? dynamic_cast<FreeNoviceCoinsDialogView*>(dialog->view()) : nullptr;
  }
  // Stops at the first step that finds the dialog hidden, and returns false if it is still visible
  // after 300.
  bool Gone() { return engine::Engine::StepUntil([&] { return Visible<FreeNoviceCoinsDialog>() == nullptr; }, 300); }

  Vorl::GameConfig* config = nullptr;
  bool granting = true;
};

TEST_F(FreeNoviceCoinsDialogTest, TheDaysShowTheirCaptionsInRowsAndOnePickUpFliesTodaysCard) {
  // Day index 2 is the third of seven cards: two days lie behind it, and the caption of a later
  // card is its index plus one, so index 4 reads "Day 5".
  Bonus(2, 7);
  auto* dialog = Show<FreeNoviceCoinsDialog>();
  ASSERT_NE(dialog, nullptr);
  FreeNoviceCoinsDialogView* view = View(dialog);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(config->freeNoviceBonusConfig->needToShow) << "shown once per options load";
  EXPECT_EQ(TextOf(dialog, "_titleText"), "Free coins every day!");
  EXPECT_TRUE(Shown(dialog, "_descText"));

  const auto& cards = view->dailyRewardViews();
  ASSERT_EQ(cards.size(), 7u);
  // The first two entries only keep the indexes aligned. Those cards are already collected and
  // their captions are not compared.
  const char* captions[] = {"Today", "Today", "Today", "Tomorrow", "Day 5", "Day 6", "Day 7"};
  std::vector<engine::SceneObject*> rows;
  for (size_t day = 0; day < cards.size(); ++day) {
    ASSERT_NE(cards[day], nullptr) << day;
    EXPECT_EQ(cards[day]->collectedMark->isActive(), day < 2) << "day " << day;
    if (day >= 2) { EXPECT_EQ(cards[day]->dayCountText->text(), captions[day]) << "day " << day; }
    // A card's parent is its row, so comparing parents tells which cards share one.
    rows.push_back(cards[day]->sceneObject()->parent());
  }
  // Seven cards split into indexes 0 to 3 and 4 to 6. Comparing both sides of the break at 3 and 4
  // catches a row that is too long or too short.
  EXPECT_EQ(rows[0], rows[3]) << "four cards a row";
  EXPECT_NE(rows[3], rows[4]);
  EXPECT_EQ(rows[4], rows[6]);

  Click(dialog, "_pickUpButton");
  Click(dialog, "_pickUpButton");
  // The third attempt goes past the button, so a guard that only disabled the button would not
  // keep the request count at one.
  view->StartPickUp();
  // Checked before any step, so the key has to be written during the press itself and not when the
  // answer or the flight is over.
  EXPECT_TRUE(engine::Preferences::HasKey(kShownKey)) << "remembered at the press";
  ASSERT_TRUE(Gone()) << "the flight ends and the dialog hides";
  Settle();
  EXPECT_EQ(server->RequestCount("api/offers/free_products_novice"), 1) << "one request for three presses";
  EXPECT_EQ(server->RequestCount("api/offers/set_free_coins_popup_closed"), 0);
}

TEST_F(FreeNoviceCoinsDialogTest, ARefusedGiftAndACloseBothEndTheDialog) {
  struct Row {
    const char* name;
    const char* button;
    bool granting;
    int closeRequests;
  };
  const Row rows[] = {{"refused pick-up", "_pickUpButton", false, 0}, {"close", "_closeButton", true, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The key and the request log are cleared for each row. Otherwise the second row would find
    // the key written by the first and pass without writing it.
    engine::Preferences::DeleteKey(kShownKey);
    server->ClearRequests();
    granting = row.granting;
    // Day 0 of three, with an empty description key in place of the default one.
    Bonus(0, 3, "");
    auto* dialog = Show<FreeNoviceCoinsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(dialog, "_descText")) << "no description key, no description";
    Click(dialog, row.button);
    ASSERT_TRUE(Gone());
    Settle();
    EXPECT_TRUE(engine::Preferences::HasKey(kShownKey));
    EXPECT_EQ(server->RequestCount("api/offers/set_free_coins_popup_closed"), row.closeRequests);
  }
}

TEST_F(FreeNoviceCoinsDialogTest, TheExtendedVipLayoutHidesThePickUpAndAnOffBonusShowsNothing) {
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {Vorl::Config::Module{"vip_system", true, {R"({"currentLevel":1,"isExtendedUi":true,"levels":[{"levelId":1}]})"}}});
  Bonus(1, 3);
  auto* dialog = Show<FreeNoviceCoinsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog, "_pickUpButton")) << "the cards carry their own buttons";
  // Bonus was called with its default description key here, so it is the layout that hides the
  // text, not a missing key.
  EXPECT_FALSE(Shown(dialog, "_descText"));
  EXPECT_EQ(View(dialog)->dailyRewardViews().size(), 3u);
  EXPECT_FALSE(dialog->canClose()) << "the back key leaves it up";
  // With the pick-up button hidden and the back key refused, the test hides the dialog through its
  // view.
  dialog->view()->Hide();
  ASSERT_TRUE(Gone());

  config->freeNoviceBonusEnabled = false;
  EXPECT_EQ(Show<FreeNoviceCoinsDialog>(), nullptr) << "nothing to show: it goes away instead of hanging";
}

}  // namespace
}  // namespace vorltest::dialogs
