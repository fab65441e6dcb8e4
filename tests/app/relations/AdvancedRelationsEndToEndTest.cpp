// The relations screen as the app runs it against the sandbox's thirty partners: it opens from
// the lobby with the attention points and the first page, the sort menu reloads by level with
// the sort type's number on the wire (and does nothing for the sort already chosen), the bottom
// asks for one page at a time, a row's reward is taken once, and the back button counts once.
// Without the advanced relations the screen goes straight back.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/ui/UiElements.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/RelationsRoutes.h"
#include "social/relations/AdvancedRelationsScreen.h"
#include "social/relations/AttentionPointsInfoDialog.h"
#include "social/relations/UserRelationScrollItemView.h"
#include "dialogs/social/RelationPopupDialogs.h"
#include "ui/widgets/lists/ImageWithText.h"
#include "dialogs/social/RelationSettingsDialog.h"
#include "social/relations/AdvancedRelationsScrollPanel.h"
#include "social/relations/RelationSettingsScreen.h"
#include "social/relations/RelationPointsAnimation.h"
#include "notifications/RewardNotificationsManager.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RewardsBanner.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "ui/dialogs/common/ToastDialog.h"

namespace startup_test {
namespace {

using namespace Vorl;
using Relations::AdvancedRelationsScreen;
using Relations::AdvancedRelationsScreenView;

constexpr const char* kRelationsPage = "api/datingGoals/getWithStage";

class AdvancedRelationsEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    relations = sandbox::RelationsWorld::Generate();
    sandbox::InstallRelationsRoutes(server, relations);
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  void StartWith(bool advanced) {
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    if (advanced) sandbox::PutRelationsIntoOptions(snapshot, static_cast<uint64_t>(world.options.serverTime) + 2 * 24 * 3600);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
    // The real options come after the lobby's first showing.
    if (advanced) {
      ASSERT_TRUE(StepUntil([&] { return Service().IsAdvancedRelationsAvailable(); }, 900)) << "no relations module";
    }
  }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  AdvancedRelationsScreenView* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<AdvancedRelationsScreenView*>(screen->view()) : nullptr;
  }
  AdvancedRelationsScreen* Model() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<AdvancedRelationsScreen*>(screen) : nullptr;
  }
  RelationsService& Service() const { return *initializer->game().relationsService; }
  size_t Rows() const { return Service().GetUserRelationsModel().size(); }
  int ListCount() const {
    auto* view = View();
    return view && view->scrollPanel()->osaList ? view->scrollPanel()->osaList->count() : -1;
  }
  // Opens the relations screen from the lobby and finds a row of level 3 or more (null when the
  // screen or the row is missing, a failure already recorded).
  const auto* OpenOnARowOfLevelThree() {
    UI::VorlUI::instance()->OpenRelationsScreen("from_lobby");
    EXPECT_TRUE(StepUntil([&] { return At("AdvancedRelationsScreen") && ListCount() == 10; }, 900)) << CurrentScreen();
    const auto& items = Service().GetUserRelationsModel().relations();
    auto found = std::find_if(items.begin(), items.end(), [](const auto& item) { return item->GetCurrentProgressLevel() >= 3; });
    EXPECT_NE(found, items.end());
    return found == items.end() ? static_cast<decltype(&*found)>(nullptr) : &*found;
  }
  int Count(const std::string& key, const std::string& value) const {
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(),
                                          [&](const StatisticsLog::Entry& e) { return e.key == key && e.value == value; }));
  }
  sandbox::RelationsWorld relations;
};

TEST_F(AdvancedRelationsEndToEndTest, TheListOpensSortsByLevelPagesOnceAndTakesARewardOnce) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  UI::VorlUI::instance()->OpenRelationsScreen("from_lobby");
  ASSERT_TRUE(StepUntil([&] { return At("AdvancedRelationsScreen") && ListCount() == 10; }, 900)) << CurrentScreen();
  AdvancedRelationsScreenView* view = View();
  EXPECT_EQ(view->counter()->text(), "30");
  // The header with the attention points, not the plain banner.
  EXPECT_TRUE(view->header()->sceneObject()->isActiveInTree());
  EXPECT_FALSE(view->banner()->isActiveInTree());
  ASSERT_TRUE(view->header()->pointsPanel());
  EXPECT_EQ(view->header()->pointsPanel()->progress()->barText()->text(), "7 / 12");
  EXPECT_EQ(view->header()->pointsPanel()->descriptionText()->text(), "Your attention is in demand");
  EXPECT_EQ(server.RequestCount(kRelationsPage), 1);
  EXPECT_EQ(server.LastRequest(kRelationsPage)->Query("order").value_or(""), "0");

  // The menu: by level reloads once, with the number 1 on the wire; the menu fades out.
  view->sortPanel()->AnimateShow(true);
  ASSERT_TRUE(StepUntil([&] { return view->sortPanel()->isShown(); }, 60));
  EXPECT_TRUE(view->sortPanel()->dateButton()->isSelected());
  view->sortPanel()->Press(SortType::Level);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount(kRelationsPage) == 2 && ListCount() == 10 && !view->sortPanel()->isShown(); }, 900));
  EXPECT_EQ(server.LastRequest(kRelationsPage)->Query("order").value_or(""), "1");
  EXPECT_EQ(Model()->currentSortType.value(), SortType::Level);
  EXPECT_TRUE(view->sortPanel()->levelButton()->isSelected());
  // The sort already chosen only closes the menu.
  view->sortPanel()->AnimateShow(true);
  ASSERT_TRUE(StepUntil([&] { return view->sortPanel()->isShown(); }, 60));
  view->sortPanel()->Press(SortType::Level);
  ASSERT_TRUE(StepUntil([&] { return !view->sortPanel()->isShown(); }, 60));
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  EXPECT_EQ(server.RequestCount(kRelationsPage), 2) << "the same sort loaded again";

  // Two bottoms in a row ask for one page; the next page goes on from there.
  Model()->OnBottomReached();
  Model()->OnBottomReached();
  ASSERT_TRUE(StepUntil([&] { return ListCount() == 20; }, 900));
  EXPECT_EQ(server.RequestCount(kRelationsPage), 3);
  EXPECT_EQ(server.LastRequest(kRelationsPage)->Query("offset").value_or(""), "10");
  EXPECT_EQ(Model()->dataOffset(), 20);

  // A row's reward: one request however often it is pressed, and the list keeps its sort.
  const auto& items = Service().GetUserRelationsModel().relations();
  auto found = std::find_if(items.begin(), items.end(), [](const auto& item) { return item->HasUncollectedReward(); });
  ASSERT_NE(found, items.end()) << "the sandbox lists rewards to take";
  auto ready = *found;
  Model()->OnElementPressed(ready, Relations::ButtonType::Reward);
  Model()->OnElementPressed(ready, Relations::ButtonType::Reward);
  auto* relation = dynamic_cast<Relations::UserRelationProgressViewModel*>(ready.get());
  ASSERT_TRUE(relation);
  auto nothingReady = [relation] {
    return std::none_of(relation->stages.begin(), relation->stages.end(), [](const auto& s) { return s.second.IsReadyToCollect(); });
  };
  EXPECT_TRUE(nothingReady()) << "the press shows the rewards taken at once";
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/datingGoals/getReward") == 1; }, 900));
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  EXPECT_EQ(server.RequestCount("api/datingGoals/getReward"), 1);
  EXPECT_TRUE(nothingReady()) << "the server's grant was given back";
  EXPECT_EQ(Service().currentSortType(), SortType::Level);
  EXPECT_EQ(Count(AdvancedRelationsScreen::kButtonClickStat, "Reward"), 2);

  // Back: one statistic, the lobby again.
  const int backs = Count(AdvancedRelationsScreen::kButtonClickStat, "Back");
  Model()->GoToPreviousScreen();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << CurrentScreen();
  EXPECT_EQ(Count(AdvancedRelationsScreen::kButtonClickStat, "Back"), backs + 1);
}

// A row's settings open the pair's settings screen; the chat background's second value, applied
// twice, is sent once and becomes the pair's choice; a locked value cannot be chosen.
TEST_F(AdvancedRelationsEndToEndTest, APairSettingIsChosenFromItsRowAndSentOnce) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  const auto* found = OpenOnARowOfLevelThree();
  ASSERT_NE(found, nullptr);
  const uint64_t partnerId = (*found)->GetProfile()->userId;
  const int partnerLevel = (*found)->GetCurrentProgressLevel();
  const std::string partnerName = (*found)->GetProfile()->firstName;
  const auto partner = *found;
  Model()->OnElementPressed(partner, Relations::ButtonType::Settings);
  Model()->OnElementPressed(partner, Relations::ButtonType::Settings);
  ASSERT_TRUE(StepUntil([&] { return At("RelationSettingsScreen"); }, 900)) << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/datingGoals/getSettings"), 1);
  auto* screen = dynamic_cast<Relations::RelationSettingsScreen*>(uiManager->currentScreen());
  auto* view = screen ? dynamic_cast<Relations::RelationSettingsScreenView*>(screen->view()) : nullptr;
  ASSERT_TRUE(view);
  ASSERT_EQ(view->createdSettings().size(), 4u);
  EXPECT_EQ(view->createdSettings()[3]->titleText()->text(), "Chat background");
  EXPECT_EQ(view->partnerName()->text(), partnerName);

  view->createdSettings()[3]->Press();
  ASSERT_TRUE(StepUntil([&] { return Dialog<FeatureDialogs::RelationSettingsDialog>() != nullptr; }, 300));
  auto* dialog = Dialog<FeatureDialogs::RelationSettingsDialog>();
  auto* values = dynamic_cast<FeatureDialogs::RelationSettingsDialogView*>(dialog->view());
  ASSERT_TRUE(values);
  ASSERT_EQ(values->itemViewModels().size(), 3u);
  ASSERT_TRUE(values->currentItem());
  EXPECT_EQ(values->currentItem()->settingValue.id, 1);
  EXPECT_TRUE(values->itemViewModels()[0].isSelected);
  values->OnItemPressed(values->itemViewModels()[1]);
  EXPECT_EQ(values->currentItem()->settingValue.id, 2);
  EXPECT_TRUE(values->itemViewModels()[1].isSelected);
  EXPECT_FALSE(values->itemViewModels()[0].isSelected);
  values->OnApplyButtonPressed();
  values->OnApplyButtonPressed();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/datingGoals/setSetting") == 1 && !DialogShown("RelationSettingsDialog"); }, 900));
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  EXPECT_EQ(server.RequestCount("api/datingGoals/setSetting"), 1);
  EXPECT_EQ(relations.Find(partnerId)->chosen[40], 2);
  ASSERT_TRUE(StepUntil([&] { return screen->screenParameters().settings[3].currentSettingId == 2; }, 300));

  // Opened again, the dialog shows the new choice; a value the level does not open is previewed
  // but cannot be applied, and applying the current value sends nothing.
  view->createdSettings()[3]->Press();
  ASSERT_TRUE(StepUntil([&] { return Dialog<FeatureDialogs::RelationSettingsDialog>() != nullptr; }, 300));
  dialog = Dialog<FeatureDialogs::RelationSettingsDialog>();
  auto* again = dynamic_cast<FeatureDialogs::RelationSettingsDialogView*>(dialog->view());
  ASSERT_TRUE(again);
  ASSERT_EQ(again->itemViewModels().size(), 3u);
  EXPECT_EQ(again->currentItem()->settingValue.id, 2);
  auto* apply = engine::TemplateParts(again->sceneObject()).Find<engine::Button>("_applyButton");
  ASSERT_TRUE(apply);
  if (partnerLevel < 5) {
    again->OnItemPressed(again->itemViewModels()[2]);
    EXPECT_EQ(again->currentItem()->settingValue.id, 3) << "a locked value is previewed";
    EXPECT_FALSE(apply->interactable()) << "a locked value was offered to apply";
    again->OnApplyButtonPressed();
    for (int i = 0; i < 10; ++i) engine::Engine::Step();
    EXPECT_TRUE(DialogShown("RelationSettingsDialog"));
    again->OnItemPressed(again->itemViewModels()[1]);
  }
  EXPECT_TRUE(apply->interactable());
  again->OnApplyButtonPressed();
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  EXPECT_EQ(server.RequestCount("api/datingGoals/setSetting"), 1);
}

// A pair setting the server refuses keeps the old choice and tells the player; the row can be
// pressed again and the choice sent again.
TEST_F(AdvancedRelationsEndToEndTest, ARefusedPairSettingIsToldAndCanBeSentAgain) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  const auto* found = OpenOnARowOfLevelThree();
  ASSERT_NE(found, nullptr);
  const uint64_t partnerId = (*found)->GetProfile()->userId;
  Model()->OnElementPressed(*found, Relations::ButtonType::Settings);
  ASSERT_TRUE(StepUntil([&] { return At("RelationSettingsScreen"); }, 900)) << CurrentScreen();
  auto* screen = dynamic_cast<Relations::RelationSettingsScreen*>(uiManager->currentScreen());
  auto* view = screen ? dynamic_cast<Relations::RelationSettingsScreenView*>(screen->view()) : nullptr;
  ASSERT_TRUE(view && view->createdSettings().size() == 4u);
  const auto toasts = [&] {
    std::vector<std::string> out;
    for (auto* d : uiManager->visibleDialogs())
      if (auto* toast = dynamic_cast<UI::Dialogs::ToastDialog*>(d)) out.push_back(UI::Dialogs::ToastDialog::TextOf(toast->parameter()));
    return out;
  };
  const auto apply = [&] {
    view->createdSettings()[3]->Press();
    if (!StepUntil([&] { return Dialog<FeatureDialogs::RelationSettingsDialog>() != nullptr; }, 300)) return false;
    auto* values = dynamic_cast<FeatureDialogs::RelationSettingsDialogView*>(Dialog<FeatureDialogs::RelationSettingsDialog>()->view());
    if (!values || values->itemViewModels().size() != 3u) return false;
    values->OnItemPressed(values->itemViewModels()[1]);
    values->OnApplyButtonPressed();
    return true;
  };
  // The pair is gone on the server's side meanwhile: the setting is refused.
  auto gone = std::find_if(relations.partners.begin(), relations.partners.end(), [&](const auto& p) { return p.userId == partnerId; });
  ASSERT_NE(gone, relations.partners.end());
  const auto kept = *gone;
  relations.partners.erase(gone);
  ASSERT_TRUE(apply());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/datingGoals/setSetting") == 1 && !toasts().empty(); }, 900))
      << "the player is not told";
  EXPECT_EQ(toasts(), std::vector<std::string>{"Something went wrong, please try again"});
  EXPECT_EQ(screen->screenParameters().settings[3].currentSettingId, 1) << "the old choice stands";

  relations.partners.push_back(kept);
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("RelationSettingsDialog"); }, 300));
  ASSERT_TRUE(apply());
  ASSERT_TRUE(StepUntil([&] { return screen->screenParameters().settings[3].currentSettingId == 2; }, 900)) << "sent again";
  EXPECT_EQ(server.RequestCount("api/datingGoals/setSetting"), 2);
}

// The room button joins the partner's table once however often it is pressed; a partner the
// server cannot seat the player with says so.
TEST_F(AdvancedRelationsEndToEndTest, ARoomPressJoinsOnceAndAPartnerNotThereSaysSo) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  UI::VorlUI::instance()->OpenRelationsScreen("from_lobby");
  ASSERT_TRUE(StepUntil([&] { return At("AdvancedRelationsScreen") && ListCount() == 10; }, 900)) << CurrentScreen();
  auto partner = Service().GetUserRelationsModel().relations().front();
  Model()->OnElementPressed(partner, Relations::ButtonType::Room);
  Model()->OnElementPressed(partner, Relations::ButtonType::Room);
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CantFindRoomDialog"); }, 900));
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 1);
  const auto join = server.LastRequest("api/room/sit_down_to_friend");
  ASSERT_TRUE(join);
  const nlohmann::json body = join->Json();
  EXPECT_EQ(body.value("friend_id", uint64_t{0}), partner->GetProfile()->userId);
  EXPECT_EQ(body.value("from", std::string()), "AdvancedRelationsScreen");
  EXPECT_FALSE(Service().isJoining());
  EXPECT_EQ(CurrentScreen(), "AdvancedRelationsScreen");
}

// The header's rewards banner: each button shows its kind's hint over the list, another button
// swaps it, the same button again keeps it, and a press outside closes it.
TEST_F(AdvancedRelationsEndToEndTest, TheRewardsBannerShowsOneHintAtATimeAndAPressOutsideClosesIt) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  UI::VorlUI::instance()->OpenRelationsScreen("from_lobby");
  ASSERT_TRUE(StepUntil([&] { return At("AdvancedRelationsScreen") && ListCount() == 10; }, 900)) << CurrentScreen();
  ASSERT_TRUE(View()->header()->rewards());
  auto* banner = View()->header()->rewards()->FindComponent<RewardsBanner>();
  ASSERT_TRUE(banner);
  ASSERT_EQ(banner->buttonSettings.size(), 7u);
  auto shown = [&] {
    int count = 0;
    for (const auto& setting : banner->buttonSettings) count += setting.hint->isActiveInTree() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(shown(), 0);
  ASSERT_TRUE(banner->pressCatcher());
  EXPECT_FALSE(banner->pressCatcher()->isActiveInTree());

  banner->buttonFor(BannerButtonType::Courtship)->Click();
  ASSERT_TRUE(banner->currentHint());
  EXPECT_EQ(banner->currentHint()->buttonType, BannerButtonType::Courtship);
  EXPECT_TRUE(banner->currentHint()->hint->isActiveInTree());
  EXPECT_TRUE(banner->pressCatcher()->isActiveInTree());
  EXPECT_EQ(shown(), 1);
  // Another kind swaps the hint; the same kind again keeps it.
  banner->buttonFor(BannerButtonType::Weddings)->Click();
  EXPECT_EQ(banner->currentHint()->buttonType, BannerButtonType::Weddings);
  EXPECT_EQ(shown(), 1);
  banner->buttonFor(BannerButtonType::Weddings)->Click();
  EXPECT_TRUE(banner->currentHint()->hint->isActiveInTree());
  EXPECT_EQ(shown(), 1);
  // A press outside closes it.
  banner->pressCatcherButton()->Click();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(banner->pressCatcher()->isActiveInTree());
  // A hint without its picture's data hides the picture.
  banner->buttonFor(BannerButtonType::Photo)->Click();
  auto* graphic = banner->buttonSettings.front().hint->FindComponent<HintWithGraphic>();
  ASSERT_TRUE(graphic);
  ASSERT_TRUE(graphic->skeletonGraphic);
  EXPECT_FALSE(graphic->skeletonGraphic->sceneObject()->isActive());
}

// The attention points pushed while the relations screen shows: the header takes them and the
// points bar pops up, counts from the old value to the new one and goes; a second push while it
// plays only moves its target.
TEST_F(AdvancedRelationsEndToEndTest, PushedAttentionPointsPlayThePointsBarOverTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  UI::VorlUI::instance()->OpenRelationsScreen("from_lobby");
  ASSERT_TRUE(StepUntil([&] { return At("AdvancedRelationsScreen") && ListCount() == 10; }, 900)) << CurrentScreen();
  auto* bar = dynamic_cast<RelationPointsAnimation*>(initializer->game().rewardNotificationsManager->relationPointsAnimation());
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->isPlaying());
  const auto push = [&](int points) {
    socket.Push("datingGoals.updateAttentionPoints",
                nlohmann::json{{"currentPoints", points}, {"maxPoints", 12}, {"currentState", 1}}.dump());
  };
  push(9);
  ASSERT_TRUE(StepUntil([&] { return bar->isPlaying(); }, 120));
  EXPECT_EQ(bar->currentValue(), 7);
  EXPECT_EQ(bar->maxValue(), 12);
  Step(18);  // 0.3 s
  push(11);
  ASSERT_TRUE(StepUntil([&] { return bar->targetValue() == 11; }, 60));
  EXPECT_TRUE(bar->isPlaying());
  ASSERT_TRUE(StepUntil([&] { return bar->currentValue() == 11; }, 200));
  EXPECT_TRUE(bar->isPlaying()) << "the bar shows the last value before it goes";
  ASSERT_TRUE(StepUntil([&] { return !bar->isPlaying(); }, 60));
  EXPECT_EQ(bar->pulses(), 4) << "a beat at each point from 7 to 11";
  EXPECT_EQ(View()->header()->pointsPanel()->progress()->barText()->text(), "11 / 12");
}

// The server's popups: each push opens its dialog once with the server's texts shown plain, the
// new level's button closes it and opens the relations, and a warning names the players.
TEST_F(AdvancedRelationsEndToEndTest, PushedPopupsOpenTheirDialogsAndTheNewLevelLeadsToTheRelations) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  const auto shown = [&]<class T>(T*) -> T* {
    for (UI::IDialogViewModel* dialog : uiManager->visibleDialogs())
      if (auto* d = dynamic_cast<T*>(dialog)) return d;
    return nullptr;
  };
  const auto text = [](UI::IDialogViewModel* dialog, const char* part) {
    auto* view = dialog ? dynamic_cast<engine::Component*>(dialog->view()) : nullptr;
    auto* t = view ? engine::TemplateParts(view->sceneObject()).Find<engine::Text>(part) : nullptr;
    return t ? t->text() : std::string("(none)");
  };
  socket.Push("datingGoals.breakupRelationWarning",
              nlohmann::json{{"profiles", {{{"userId", 8101}, {"firstName", "<i>Leo</i>"}}, {{"userId", 8102}, {"firstName", "Noor"}}}}}.dump());
  FeatureDialogs::RelationsWarningDialog* warning = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (warning = shown(static_cast<FeatureDialogs::RelationsWarningDialog*>(nullptr))); }, 300));
  EXPECT_EQ(text(warning, "_text"), "<i>Leo</i>\nNoor");
  // Each player with a photo and the name as typed.
  auto* warningView = dynamic_cast<FeatureDialogs::RelationsWarningDialogView*>(warning->view());
  ASSERT_TRUE(warningView);
  ASSERT_EQ(warningView->players().size(), 2u);
  EXPECT_EQ(warningView->players()[0]->name->_text->text(), "<i>Leo</i>");
  EXPECT_EQ(warningView->players()[1]->name->_text->text(), "Noor");
  dynamic_cast<UI::IDialogView*>(warning->view())->Hide();
  ASSERT_TRUE(StepUntil([&] { return !uiManager->hasVisibleDialogs(); }, 300));

  socket.Push("datingGoals.goToRelationsPopup", nlohmann::json{{"title", "Updated"}, {"text", "See <b>who</b>"}, {"buttonTitle", "Open"}}.dump());
  FeatureDialogs::RelationsUpdatedDialog* updated = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (updated = shown(static_cast<FeatureDialogs::RelationsUpdatedDialog*>(nullptr))); }, 300));
  EXPECT_EQ(text(updated, "_text"), "See <b>who</b>");
  EXPECT_EQ(text(updated, "_buttonText"), "Open");
  dynamic_cast<UI::IDialogView*>(updated->view())->Hide();
  ASSERT_TRUE(StepUntil([&] { return !uiManager->hasVisibleDialogs(); }, 300));

  socket.Push("datingGoals.newLevelPopup", nlohmann::json{{"profile", {{"userId", 8103}, {"firstName", "Mia"}}},
                                                           {"level", 3},
                                                           {"title", "<b>Level 3</b>"},
                                                           {"text", "Closer now"},
                                                           {"buttonTitle", "To my relations"},
                                                           {"type", 0},
                                                           {"productType", 1},
                                                           {"rewardSubId", 0}}
                                                .dump());
  FeatureDialogs::RelationNewLevelDialog* level = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (level = shown(static_cast<FeatureDialogs::RelationNewLevelDialog*>(nullptr))); }, 300));
  EXPECT_EQ(text(level, "_title"), "<b>Level 3</b>");
  EXPECT_EQ(text(level, "_levelText"), "3");
  EXPECT_EQ(text(level, "_levelDescription"), "Closer now");
  EXPECT_EQ(text(level, "_nameText"), "Mia");
  level->OnGetRewardButton();
  ASSERT_TRUE(StepUntil([&] { return At("AdvancedRelationsScreen"); }, 900)) << CurrentScreen();
  EXPECT_EQ(shown(static_cast<FeatureDialogs::RelationNewLevelDialog*>(nullptr)), nullptr);
}

// The header's info button opens the leagues' limits from the options the server sent: each
// league named from the league catalogue, the player's own limit marked, the points on the bar;
// the rows show the pairs' tags, a decline in the bad colours, and their stage markers.
TEST_F(AdvancedRelationsEndToEndTest, TheInfoButtonListsTheLeaguesLimitsAndTheRowsShowTheirTagsAndStages) {
  ASSERT_NO_FATAL_FAILURE(StartWith(true));
  UI::VorlUI::instance()->OpenRelationsScreen("from_lobby");
  ASSERT_TRUE(StepUntil([&] { return At("AdvancedRelationsScreen") && ListCount() == 10; }, 900)) << CurrentScreen();
  std::vector<Relations::UserRelationScrollItemView*> rows;
  ASSERT_TRUE(StepUntil([&] {
    rows.clear();
    View()->sceneObject()->FindComponentsInChildren<Relations::UserRelationScrollItemView>(rows, false);
    return !rows.empty();
  }, 300));
  bool sawDecline = false, sawPlain = false;
  for (Relations::UserRelationScrollItemView* row : rows) {
    ASSERT_FALSE(row->shownTags().empty());
    EXPECT_EQ(row->shownTags()[0]->label()->text(), "Sent a gift");
    const bool declined = row->shownTags().size() > 1;
    if (declined) { EXPECT_EQ(row->shownTags()[1]->type(), Relations::RelationTagType::Bad); }
    EXPECT_EQ(row->colorType(), declined ? Relations::RelationColorType::Bad : Relations::RelationColorType::Default);
    (declined ? sawDecline : sawPlain) = true;
    // Five stages: four markers and the final reward.
    EXPECT_EQ(row->progressPanel->shownStages().size(), 4u);
  }
  EXPECT_TRUE(sawDecline && sawPlain) << "the sandbox gives some pairs a decline";

  auto* info = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("infoButton");
  ASSERT_NE(info, nullptr);
  info->Click();
  info->Click();
  Relations::AttentionPointsInfoDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (UI::IDialogViewModel* shown : uiManager->visibleDialogs())
      if ((dialog = dynamic_cast<Relations::AttentionPointsInfoDialog*>(shown))) return true;
    return false;
  }, 300));
  EXPECT_EQ(uiManager->visibleDialogs().size(), 1u) << "two presses open it once";
  auto* view = dynamic_cast<Relations::AttentionPointsInfoDialogView*>(dialog->view());
  ASSERT_TRUE(view && view->leagues() && view->progress());
  EXPECT_EQ(view->progress()->barText()->text(), "7 / 12");
  EXPECT_EQ(view->leagues()->title()->text(), "Participate in leagues to increase the limit!");
  const auto& items = view->leagues()->items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->nameText()->text(), "League 1");
  EXPECT_EQ(items[0]->points()->text(), "12");
  EXPECT_TRUE(items[0]->isCurrent());
  EXPECT_EQ(items[1]->nameText()->text(), "League 2");
  EXPECT_FALSE(items[1]->isCurrent());
  EXPECT_FALSE(view->leagues()->lastLevelBlock()->isActive());
  // Below the highest limit the leagues are the way up: their button leads there once.
  ASSERT_TRUE(view->goToLeaguesButton() && view->goToLeaguesButton()->sceneObject()->isActiveInTree());
  view->goToLeaguesButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !uiManager->hasVisibleDialogs(); }, 300));
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(),
                          [](const StatisticsLog::Entry& e) { return e.key == "popup_button_click" && e.plc == "go_to_leagues"; }),
            1);
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "LeaguesScreen"; }, 600)) << CurrentScreen();
}

TEST_F(AdvancedRelationsEndToEndTest, WithoutTheAdvancedRelationsTheScreenGoesStraightBack) {
  ASSERT_NO_FATAL_FAILURE(StartWith(false));
  UI::VorlUI::instance()->ShowScreenNamed("AdvancedRelationsScreen", {});
  for (int i = 0; i < 120; ++i) engine::Engine::Step();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << CurrentScreen();
  EXPECT_EQ(server.RequestCount(kRelationsPage), 0);
}

TEST(AttentionPointsBar, FillsWithinTheBarForDegenerateValues) {
  struct Case {
    int current, max;
    float fill;
  } cases[] = {{5, 40, 0.125f}, {0, 40, 0.0f}, {40, 40, 1.0f}, {50, 40, 1.0f}, {-3, 40, 0.0f},
               {3, 0, 1.0f},    {0, 0, 0.0f},  {-1, -1, 0.0f}, {1'000'000, 1, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max));
    EXPECT_FLOAT_EQ(Relations::AttentionPointsProgress::FillOf(c.current, c.max), c.fill);
  }
  EXPECT_EQ(Relations::ButtonTypeName(Relations::ButtonType::Reward), "Reward");
  EXPECT_EQ(Relations::ButtonTypeName(Relations::ButtonType::Settings), "Settings");
  EXPECT_EQ(Relations::ButtonTypeName(static_cast<Relations::ButtonType>(42)), "42");
}

}  // namespace
}  // namespace startup_test
