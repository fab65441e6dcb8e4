// The named dialog-opening operations and the notification manager.
#include "app/shell/PushNotifications.h"
#include "core/utils/images/PhotoUtils.h"
#include "net/backend/ServerRecords.h"
#include "net/records/StoreProductRecords.h"
#include "platform/GalleryPicker.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/progress/LeagueRewardDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "ui/framework/FooterInfoMessage.h"
#include "notifications/InGameNotificationController.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/NotificationManager.h"
#include "data/player/ModerationController.h"
#include "data/config/GameConfig.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest::facade {
namespace {

using namespace Vorl::FeatureDialogs;

// Adds a typed view of the facade's queue of dialogs waiting to open. Tests read that queue for
// requests that wait, and the released list for dialogs that have already gone out.
class CatalogueTest : public VorlUITest {
 protected:
  // Gives null both when the queue has no entry i and when that entry holds another type, since
  // any_cast on a pointer does not throw. T must be the exact stored type: a parameter stored as
  // int32_t is not found as an enum. The pointer leads into the queue itself, so read it before a
  // Step or another request changes the list.
  template <class T>
  const T* Next(size_t i = 0) const {
    const auto& list = ui->requiredToShowDialogsImmediately();
    return i < list.size() ? std::any_cast<T>(&list[i].parameter) : nullptr;
  }
};

TEST_F(CatalogueTest, VipTrialContentKeyFollowsTheSubscriptionModule) {
  struct Row {
    bool subscription;
    bool redesign;
    const char* key;
  };
  // The options sell a trial, so the dialog stays up waiting for the store.
  auto iaps = std::make_shared<Vorl::Config::ProductsIaps>();
  iaps->superVipTrialPack = std::make_shared<Vorl::Config::VipPacksInfo>();
  iaps->superVipTrialPack->sku = "vip_trial";
  UseConfig()->products = std::make_shared<Vorl::Config::ProductsConfig>(iaps);
  // The design type has an effect on the key only with the module on: off gives "superVip", on
  // with empty settings "vipSubscription", on with design type 1 "vipSubscriptionType3".
  for (const Row row : {Row{false, false, "superVip"}, Row{true, false, "vipSubscription"}, Row{true, true, "vipSubscriptionType3"}}) {
    UseModules({{"vip_subscription", row.subscription, {row.redesign ? R"({"vipSubscriptionDesignType":1})" : "{}"}}});
    ui->ShowVipTrialDialog(false, "plc");
    ASSERT_NE(Next<VipTrialDialogContentParams>(), nullptr);
    EXPECT_EQ(Next<VipTrialDialogContentParams>()->contentKey, row.key);
    EXPECT_EQ(Next<VipTrialDialogContentParams>()->fromPlace, "plc");
    // The queued parameters are checked before this Step, because stepping lets the request leave
    // the queue and become a dialog.
    Step();
    // The dialog opens with the design of that key; it goes before the next row asks again (a
    // second request while it shows opens nothing more).
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->IsDialogVisible(&Vorl::UI::UiTypes::Of<VipTrialDialog>()); }, 300));
    auto* shown = dynamic_cast<VipTrialDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<VipTrialDialog>()));
    ASSERT_TRUE(shown);
    auto* view = dynamic_cast<VipTrialDialogView*>(shown->view());
    ASSERT_TRUE(view && view->GetDialogContentNote());
    // The same key is checked twice on its way: first in the queued parameters, here in the
    // content the view really picked.
    EXPECT_EQ(view->GetDialogContentNote()->key, row.key);
    EXPECT_EQ(shown->fromPlace(), "plc");
    CloseDialogs();
  }
  // The capture starts after the loop, so the message it finds comes from the call with the empty
  // key. That call logs and queues nothing.
  LogCapture log;
  ui->ShowVipTrialDialogByContentKey("", "x");
  EXPECT_TRUE(log.Contains("ShowVipTrialDialogByContentKey: Key is null or empty!"));
  EXPECT_TRUE(ui->requiredToShowDialogsImmediately().empty());
}

TEST_F(CatalogueTest, SubscriptionAccessIsTrueOnlyForSuperVips) {
  EXPECT_FALSE(ui->CheckVipSubscriptionAccess(5)) << "no player: not a super VIP";
  // Whatever the first call asked for is flushed and cleared here, so the queue checks that follow
  // see their own calls alone.
  Step();
  released.clear();
  SetSuperVip(true);
  EXPECT_TRUE(ui->CheckVipSubscriptionAccess(5));
  EXPECT_TRUE(ui->requiredToShowDialogsImmediately().empty());
  SetSuperVip(false);
  EXPECT_FALSE(ui->CheckVipSubscriptionAccess(5));
  EXPECT_EQ(Names(ui->requiredToShowDialogsImmediately()), (std::vector<std::string>{"VipSubscriptionFeatureWallDialog"}));
  // The feature number given to the check travels on as the dialog's parameter, stored as int32_t.
  EXPECT_EQ(*Next<int32_t>(), 5);
  Step();
  // The player is still no super VIP; what changes is the offer. Design type 1, super VIP enabled
  // and showTrial are switched on together, and the refusal then queues the dialog with the slide
  // in place of the wall. The test does not tell which of the three would be enough alone.
  UseModules({{"vip_subscription", true, {R"({"vipSubscriptionDesignType":1})"}}});
  UseConfig()->superVipEnabled = true;
  UseConfig()->superVipConfig = std::make_shared<Vorl::Config::SuperVipConfig>();
  UseConfig()->superVipConfig->showTrial = true;
  EXPECT_FALSE(ui->CheckVipSubscriptionAccess(7));
  EXPECT_EQ(Names(ui->requiredToShowDialogsImmediately()), (std::vector<std::string>{"VipSubscriptionFeatureWithSlideDialog"}));
}

TEST_F(CatalogueTest, SeasonPassNeedsTheStoreAndTheFullScreenPromoComesOncePerSeason) {
  // Without a ready store the call skips the queue and releases the notice at once, so it is
  // looked for in released. With the store initialised the same call queues the pass dialog
  // instead.
  ui->ShowVorlPassDialog(std::string("params"));
  EXPECT_EQ(released, (std::vector<std::string>{"IapsNotInitializedDialog"})) << "direct, before the store is ready";
  paytest::UseStore();
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  ui->ShowVorlPassDialog(std::string("params"));
  EXPECT_EQ(Names(ui->requiredToShowDialogsImmediately()), (std::vector<std::string>{"VorlPassDialog"}));
  Step();
  // Builds the module's settings around the number: season(12) gives
  // {"seasonInfo":{"seasonId":12}}.
  auto season = [](int id) { UseModules({{"vorl_pass", true, {R"({"seasonInfo":{"seasonId":)" + std::to_string(id) + "}}"}}}); };
  season(12);
  ui->CheckFullscreenPromoDialog();
  ASSERT_NE(Next<VpFullScreenOpenParams>(), nullptr);
  EXPECT_FALSE(Next<VpFullScreenOpenParams>()->showCloseCross);
  Step();
  // Season 12 has had its promotion, so this second check must leave the queue empty. Season 13
  // further down differs in nothing but the id, and that is enough to queue one again.
  ui->CheckFullscreenPromoDialog();
  EXPECT_TRUE(ui->requiredToShowDialogsImmediately().empty()) << "same season";
  // The player closes the season's promotion; the next season brings its own.
  CloseDialogs();
  season(13);
  ui->CheckFullscreenPromoDialog();
  EXPECT_EQ(ui->requiredToShowDialogsImmediately().size(), 1u);
}

TEST_F(CatalogueTest, TheUnclaimedLeagueAndContestRewardsOfThePlayerOpenTheirDialogs) {
  ui->CheckLeaguesReward(true, nullptr);
  ui->CheckContestRewards();
  EXPECT_TRUE(ui->requiredToShowDialogsImmediately().empty()) << "no player state: nothing to claim";
  game->playerStats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  // One default-constructed reward in each list is enough to count as unclaimed; its content is
  // not looked at.
  game->playerStats->league().rewards.resize(1);
  game->playerStats->contestStats().rewards.resize(1);
  // This flag belongs to the season pass module, yet it comes out in the league reward's
  // parameters as isVorlPassPointsLeagueReward.
  UseModules({{"vorl_pass", true, {R"({"experimentInfo":{"isVorlPassLeagueReward":true}})"}}});
  ui->CheckLeaguesReward(true, nullptr);
  ui->CheckContestRewards();
  // The queue keeps the order of the two calls, league first, which is why Next without an index
  // reads the league's parameters below.
  EXPECT_EQ(Names(ui->requiredToShowDialogsImmediately()),
            (std::vector<std::string>{"LeagueRewardDialog", "ContestRewardsDialog"}));
  ASSERT_NE(Next<LeagueRewardParameter>(), nullptr);
  EXPECT_TRUE(Next<LeagueRewardParameter>()->isAutoShow);
  EXPECT_TRUE(Next<LeagueRewardParameter>()->isVorlPassPointsLeagueReward) << "the season pass's experiment";
  EXPECT_TRUE(Next<LeagueRewardParameter>()->reward.has_value());
}

TEST_F(CatalogueTest, ThePushPetitionRestsThePromptAndStartsPushMessagingWithoutAccess) {
  game->pushNotifications = engine::SceneObject::Create("Push")->MakeComponent<Vorl::Notifications::PushNotifications>();
  int started = 0;
  // Counts starts of push messaging, and has to be added before the petition opens or the start
  // would be missed.
  game->pushNotifications->onInitialized.Add([&] { ++started; });
  ui->ShowPushPetitionDialog();
  ASSERT_EQ(released, (std::vector<std::string>{"MessageDialog"}));
  EXPECT_EQ(ParameterAt<Vorl::UI::Dialogs::MessageDialogData>(0)->title, "Enable notifications?");
  // Nobody has pressed a button on the message yet: both the cooldown and the single start of push
  // messaging follow from showing the petition, not from the player's answer.
  EXPECT_TRUE(game->pushNotifications->IsIOSPopupsCooldownActive());
  EXPECT_EQ(started, 1);
}

TEST_F(CatalogueTest, AGalleryPickWithoutPermissionExplainsWhyTheAppAsks) {
  // The first value says that access is not held yet, the second that asking for it succeeds. The
  // explanation is therefore shown although the permission is then granted.
  platform::GalleryPicker::SetPermissionForTests(false, true);
  Vorl::Utils::PhotoUtils::GetPhoto([](const Vorl::Network::FileVorl&, bool) {});
  ASSERT_EQ(released, (std::vector<std::string>{"MessageDialog"}));
  EXPECT_EQ(ParameterAt<Vorl::UI::Dialogs::MessageDialogData>(0)->title, "Need permission");
  // Granted on request, the picker opened over the app: the player cancels it, or it would take
  // the touches of every later test in the process.
  platform::GalleryPicker::CancelPick();
  Step();
  // Read before the reset, so it shows that the cancel itself ended the pick.
  EXPECT_FALSE(platform::GalleryPicker::IsPicking());
  platform::GalleryPicker::ResetForTests();
}

TEST_F(CatalogueTest, TaskListOpensTheDailyTabAndReportsTheClick) {
  std::vector<std::string> stats;
  // The listener writes into a local vector, so it has to be removed before the test returns.
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) { stats.push_back(line); });
  UseConfig();
  UseModules({{"daily_quests", true, {"{}"}}});
  // The tab goes in as a plain int32_t and is queued as DailyTaskTabPanel, so Next must be asked
  // for the enum; asking for int32_t would give null.
  ui->ShowTaskListDialog({}, "auto", static_cast<int32_t>(DailyTaskTabPanel::NoviceTasks), 1);
  ASSERT_NE(Next<DailyTaskTabPanel>(), nullptr);
  EXPECT_EQ(*Next<DailyTaskTabPanel>(), DailyTaskTabPanel::NoviceTasks);
  EXPECT_EQ(stats.size(), 1u);
  FrameworkStatistics::SetListenerForTests(nullptr);
}

TEST_F(CatalogueTest, NotEnoughMoneyFallsBackToThePlainMessageWithoutTheBank) {
  // The 4 is the reason, which arrives as NotEnoughMoneyReason::BuyGift below, and 250 is the
  // missing amount, which the plain message puts into its text.
  ui->ShowNotEnoughMoneyDialog(4, 250);
  ASSERT_EQ(released, (std::vector<std::string>{"MessageDialog"}));
  const auto* data = ParameterAt<Vorl::UI::Dialogs::MessageDialogData>(0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->title, "Buy coins");
  EXPECT_EQ(data->description,
            "You are short of 250 Coins\n\nSorry, but we can't show the coins store now, try later");
  paytest::UseStore();
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  ui->ShowNotEnoughMoneyDialog(4, 250);
  // released still holds the plain message at index 0, so the same request made with the store
  // ready is found at index 1.
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(Released(1), "NotEnoughMoneyDialog");
  EXPECT_EQ(ParameterAt<NotEnoughMoneyDialog::Parameters>(1)->value, 250);
  EXPECT_EQ(ParameterAt<NotEnoughMoneyDialog::Parameters>(1)->reason, NotEnoughMoneyReason::BuyGift);
}

TEST_F(CatalogueTest, BannedDialogQuitsFromTheButtonAndFromClosing) {
  int quits = 0;
  // A counter takes the place of the application's quit link, so a press can be observed and the
  // test process keeps running.
  links.quitApp = [&] { ++quits; };
  ui->ShowYouBannedDialog();
  const auto* data = ParameterAt<Vorl::UI::Dialogs::MessageDialogData>(0);
  ASSERT_NE(data, nullptr);
  // Closing is covered by this flag, which gives the hide button the same logic as the main one;
  // the test itself calls the button's handler alone.
  EXPECT_TRUE(data->isSameLogicForHideButton);
  data->onButtonPressed();
  EXPECT_EQ(quits, 1);
}

TEST_F(CatalogueTest, ConfirmationsCarryTheirFixedColoursAndKeys) {
  using Vorl::UI::Dialogs::MessageConfirmationDialogData;
  // The last argument has no effect: the statistics key checked below is the fixed
  // "unsubscribe_warning_shown". The leave warning, by contrast, uses the key it is given.
  ui->ShowSubscriptionDeleteWarning("Mia", nullptr, nullptr, "ignored");
  ui->ShowMiniGameLeaveMatchWarning("back.png", nullptr, nullptr, "carrom_leave");
  EXPECT_EQ(released.size(), 1u) << "a confirmation on display takes no second one";
  ASSERT_NE(ParameterAt<MessageConfirmationDialogData>(0), nullptr);
  // A copy, because the checks on it run after the dialog is closed and another one released, when
  // a pointer to the first parameter need not be valid any more.
  const MessageConfirmationDialogData kept = *ParameterAt<MessageConfirmationDialogData>(0);
  const auto* unsubscribe = &kept;
  CloseDialogs();
  ui->ShowMiniGameLeaveMatchWarning("back.png", nullptr, nullptr, "carrom_leave");
  // Index 1 belongs to the third request, as the refused second one left no entry in released.
  const auto* leave = ParameterAt<MessageConfirmationDialogData>(1);
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(unsubscribe->description, "Are you sure want to unsubscribe Mia?");
  EXPECT_EQ(unsubscribe->onShownStatisticKey, "unsubscribe_warning_shown");
  EXPECT_TRUE(unsubscribe->colorYesButton == engine::Color::FromBytes(245, 52, 98, 255));
  EXPECT_TRUE(leave->colorTitle == engine::Color::FromBytes(255, 255, 255, 255));
  EXPECT_TRUE(leave->blockHideFromBackClick);
  EXPECT_EQ(leave->backSprite, "back.png");
  EXPECT_EQ(leave->onShownStatisticKey, "carrom_leave");
}

TEST_F(CatalogueTest, LeaveMatchWarningsAreWhiteOnlyOnTheirBackgroundPicture) {
  // White texts on the dialog's own light background could not be read: they stand on a picture only.
  using Vorl::UI::Dialogs::MessageConfirmationDialogData;
  using Vorl::UI::Dialogs::MessageConfirmationDialogExtendedData;
  const engine::Color white = engine::Color::FromBytes(255, 255, 255, 255);
  // A default-constructed record supplies the dialog's own colours, so the cases without a picture
  // compare with the defaults and not with copied numbers.
  const MessageConfirmationDialogData plain;
  struct Case {
    std::string back;
    bool withReward;
  };
  // Each pass releases one dialog and the list is not cleared between passes, so this count is
  // also the index of the newest entry.
  size_t shown = 0;
  for (const Case& c : {Case{"back.png", false}, Case{"", false}, Case{"back.png", true}, Case{"", true}}) {
    SCOPED_TRACE(c.back + (c.withReward ? " with reward" : ""));
    if (c.withReward) {
      ui->ShowMiniGameLeaveMatchWarningWithReward(c.back, "emoji:🏆", "-500", nullptr, nullptr, "carrom_leave");
    } else {
      ui->ShowMiniGameLeaveMatchWarning(c.back, nullptr, nullptr, "carrom_leave");
    }
    ASSERT_EQ(released.size(), shown + 1);
    const MessageConfirmationDialogData* d = nullptr;
    if (c.withReward) {
      // The reward variant carries another parameter type that wraps the ordinary record in
      // dialogData. Each branch asks for its own type and leaves d on the common part, so the
      // colour rules are checked once for both.
      const auto* extended = ParameterAt<MessageConfirmationDialogExtendedData>(shown);
      ASSERT_NE(extended, nullptr);
      EXPECT_EQ(extended->extText, "-500");
      d = &extended->dialogData;
    } else {
      d = ParameterAt<MessageConfirmationDialogData>(shown);
    }
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->backSprite, c.back);
    const bool onPicture = !c.back.empty();
    EXPECT_TRUE(d->colorTitle == (onPicture ? white : plain.colorTitle));
    EXPECT_TRUE(d->colorDescription == (onPicture ? white : plain.colorDescription));
    // Needed before the next pass: while a confirmation is on display a second one is not taken,
    // and the size check would fail.
    CloseDialogs();
    ++shown;
  }
}

TEST_F(VorlUITest, NoticesGoToTheFooterOrAToastWithTheirBounds) {
  // The notices pipeline and the settings footer the facade hands its error notices.
  Vorl::InGameNotificationController notices;
  Vorl::FooterInfoMessage footer;
  // Both names are references to the live lists, so they show each new notice without being read
  // again.
  const std::vector<std::string>& toasts = notices.moderationToasts;
  const std::vector<int>& footers = footer.shownCodes;
  // The upper bound in the message is one below the adult age: 18 gives "more than 17", while the
  // minimum of 14 appears as it is.
  UseConfig()->adultAge = 18;
  Vorl::GameConfig::minAge = 14;
  // A message ban of two hours, as the moderation module loads it.
  game->moderationController = std::make_unique<Vorl::ModerationController>();
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  // The 7200 s of the message ban become "2h." in the toast below. The module data must be in
  // place before Initialize, which loads the bans from it.
  UseModules({{"moderation", true, {R"({"bansTimeLeft":{"image":0,"message":7200,"name":0}})"}}});
  game->moderationController->Initialize();
  // The manager receives plain pointers; the pipeline and the footer are declared earlier in this
  // scope and so outlive it.
  NotificationManager m(&notices, &footer);
  m.ShowAccordingError(SettingsErrorType::photoSuccess);
  EXPECT_TRUE(toasts.empty());
  // A success goes to the footer as code 8 and raises no toast, while the four errors that follow
  // each add one toast in call order.
  EXPECT_EQ(footers, (std::vector<int>{8}));
  m.ShowAccordingError(SettingsErrorType::photoLimit);
  m.ShowAccordingError(SettingsErrorType::cantOlder);
  m.ShowAccordingError(SettingsErrorType::banMessage);
  // This overload path takes an error name as text instead of the enum, and ends in a toast like
  // the others.
  m.ShowErrorNotification("big_file");
  ASSERT_EQ(toasts.size(), 4u);
  EXPECT_EQ(toasts[0], "You have reached all available photo upload attempts");
  EXPECT_EQ(toasts[1], "You can not set an age less than 14 or more than 17 years");
  EXPECT_EQ(toasts[2], "Sending messages is temporarily blocked for violating the rules of the application. Remaining: 2h.");
  EXPECT_EQ(toasts[3], "Invalid image to send");
  // With the controller gone the text keeps its wording and stops after "Remaining: ", so a
  // missing controller costs the time and not the notice.
  game->moderationController.reset();
  EXPECT_EQ(NotificationManager::MessageOf(SettingsErrorType::banName),
            "Name change is temporarily blocked for violating application rules. Remaining: ")
      << "no moderation controller: no time";
  // minAge is static and outlives the test, so the 14 set above must not stay behind for later
  // ones.
  Vorl::GameConfig::minAge = 18;
}

}  // namespace
}  // namespace vorltest::facade
