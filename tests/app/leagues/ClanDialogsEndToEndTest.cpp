// The clan dialogs as the app opens them against the sandbox: a full clan's join tells the
// player it is full, a clan is created from the search (a short name refused before anything is
// sent, a taken one refused by the name check before any create), its owner removes a member and hands the clan over on leaving, and an owner alone
// leaves at once.
#include "app/leagues/LeaguesClansAppTest.h"
#include "dialogs/social/ClanCreatingSettingsDialog.h"
#include "dialogs/social/ClanDialogs.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/ClanDialogWidgets.h"
#include "progress/leagues/ClanScreen.h"
#include "progress/leagues/ClanSearchScreen.h"
#include "app/Game.h"
#include "notifications/InGameNotificationController.h"
#include "ui/widgets/paging/Toggles.h"

namespace startup_test {
namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;

// Drives the clan dialogs through their view methods and checks each step from three sides: what
// the view shows, which requests the sandbox server counted, and what the server's world and the
// player's profile hold afterwards. Work in the app goes on over many steps, so an action is
// followed by a wait on a condition, and the checks that rely on it come after. Both tests start
// by clearing the profile's clan id, since joining and creating are tried from outside a clan.
class ClanDialogsEndToEndTest : public LeaguesClansAppTest {
 protected:
  ClanScreenView* ShowClan(int32_t clanId, const std::string& name) {
    UI::VorlUI::instance()->ShowScreenNamed("ClanScreen", std::any(clanId));
    // Waiting for the name as well keeps a clan screen still showing another clan from passing. A
    // timeout is only an EXPECT, because gtest's ASSERT macros need a function returning void, so
    // the result can be null and the caller has to assert it.
    EXPECT_TRUE(StepUntil([&] {
      auto* view = View<ClanScreenView>();
      return At("ClanScreen") && view && view->nameLabel()->text() == name;
    }, 900)) << "the clan screen never showed " << name;
    return View<ClanScreenView>();
  }
  // The error notices shown over the screens, newest last.
  std::vector<std::string> ToastTexts() const { return initializer->game().inGameNotificationController->moderationToasts; }
};

TEST_F(ClanDialogsEndToEndTest, AFullClanSaysSoAndANewClanIsCreatedRunAndLeft) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
  // With the id at 0 beforehand, finding 0 after the refused join shows that the refusal left the
  // profile alone.
  playerStats->profile().clanId = 0;

  // The server refuses a full clan with its code: the player is told, nothing else changes.
  auto* full = ShowClan(sandbox::LeaguesClansWorld::kFullClanId, "Full House");
  ASSERT_TRUE(full);
  full->PressJoin();
  ASSERT_TRUE(StepUntil([&] { return Dialog<ClanNoVacancyDialog, ClanNoVacancyDialogView>() != nullptr; }, 600))
      << "no notice that the clan is full";
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // between the template arguments.
  EXPECT_EQ((Dialog<ClanNoVacancyDialog, ClanNoVacancyDialogView>()->descriptionText()->text()), "There are no free places in the clan");
  EXPECT_EQ(playerStats->profile().clanId, 0);
  EXPECT_FALSE(LoadingVisible()) << "the refused join ends its spinner";
  Dialog<ClanNoVacancyDialog, ClanNoVacancyDialogView>()->HideClick();
  Step(60);

  // Creation from the search: a name too short is refused before anything is sent.
  UI::VorlUI::instance()->TryOpenClanSearchScreen("");
  ASSERT_TRUE(StepUntil([&] { return At("ClanSearchScreen") && View<ClanSearchScreenView>(); }, 900));
  // The cast yields null on another screen, so the wait for ClanSearchScreen has to come first.
  dynamic_cast<ClanSearchScreen*>(uiManager->currentScreen())->CreateClans();
  ASSERT_TRUE(StepUntil([&] { return Dialog<ClanCreatingSettingsDialog, ClanCreatingSettingsDialogView>() != nullptr; }, 300));
  auto* create = Dialog<ClanCreatingSettingsDialog, ClanCreatingSettingsDialogView>();
  EXPECT_TRUE(create->nameShown());
  create->nameField()->SetText("");
  create->OnClanCreateButtonPressed();
  // A few steps give a wrongly sent name check the chance to be counted before the zero is read.
  Step(5);
  EXPECT_TRUE(create->createButton()->interactable()) << "the rules under the inputs say why";
  EXPECT_EQ(server.RequestCount("api/clan/check_name"), 0);

  // A taken name fails the server's check: the player is told, and no create goes out.
  create->nameField()->SetText("Full House");
  create->OnClanCreateButtonPressed();
  // Read with no step in between: the press itself has to switch the button off.
  EXPECT_FALSE(create->createButton()->interactable()) << "off while the service works";
  ASSERT_TRUE(StepUntil([&] { return !ToastTexts().empty(); }, 900)) << "the taken name is not said";
  // Comparing the whole list also proves that neither the full clan nor the empty name added a
  // notice of its own.
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"This name is already taken"}));
  EXPECT_EQ(server.RequestCount("api/clan/check_name"), 1);
  // The create count means something only once the work started by the press has ended.
  ASSERT_TRUE(StepUntil([&] { return !LoadingVisible(); }, 300));
  EXPECT_EQ(server.RequestCount("api/clan/create"), 0);
  EXPECT_TRUE(create->createButton()->interactable());

  // The markup in the name has to reach both the request and the screen's label unchanged.
  create->nameField()->SetText("Owls <b>2</b>");
  create->descriptionField()->SetText("Night players {0}");
  create->privacyToggles()[1]->SetIsOn(true);
  create->SetEmblemId(3);
  create->OnClanCreateButtonPressed();
  create->OnClanCreateButtonPressed();
  ASSERT_TRUE(StepUntil([&] {
    auto* view = View<ClanScreenView>();
    return At("ClanScreen") && view && view->nameLabel()->text() == "Owls <b>2</b>";
  }, 900)) << "the new clan's screen never opened: " << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/clan/create"), 1) << "a second press while creating sends nothing";
  const auto body = server.LastRequest("api/clan/create")->Json();
  EXPECT_EQ(body.value("name", std::string()), "Owls <b>2</b>");
  // The fallbacks here, false and 0, differ from the expected values, so a field missing from the
  // request fails the check.
  EXPECT_EQ(body.value("is_closed", false), true);
  EXPECT_EQ(body.value("icon", 0), 3);
  const int created = world_->playerClanId();
  EXPECT_NE(created, 0);
  EXPECT_EQ(playerStats->profile().clanId, created);
  // The dialog is gone from here on, so the create pointer must not be used any more.
  EXPECT_EQ((Dialog<ClanCreatingSettingsDialog, ClanCreatingSettingsDialogView>()), nullptr);

  // Two members join; the owner removes one through the removal question.
  nlohmann::json* clan = world_->FindClan(created);
  ASSERT_TRUE(clan);
  // The server's record is changed before the push goes out, so a clan record fetched in reply to
  // the push already holds the member. The count is taken from the list after each addition: 2
  // with Kai, 3 with Ivy.
  for (uint64_t id : {5001, 5002}) {
    nlohmann::json member = {{"userId", id}, {"firstName", id == 5001 ? "Kai" : "<i>Ivy</i>"}, {"clan_id", created}};
    (*clan)["users"].push_back(member);
    (*clan)["users_count"] = (*clan)["users"].size();
    socket.Push("clan_join", nlohmann::json{{"user", member}}.dump());
  }
  // Kept for the owner's leaving further down, so the clan screen has to stay open through the
  // removal.
  auto* own = View<ClanScreenView>();
  ASSERT_TRUE(own);
  ASSERT_TRUE(StepUntil([&] { return playerStats->clan && playerStats->clan->users.size() == 3; }, 600));
  Profile ivy;
  ivy.userId = 5002;
  ivy.firstName = "<i>Ivy</i>";
  dynamic_cast<ClanScreen*>(uiManager->currentScreen())->ShowMemberRemoveDialog(ivy);
  ASSERT_TRUE(StepUntil([&] { return Dialog<RemoveClanMemberDialog, RemoveClanMemberDialogView>() != nullptr; }, 300));
  auto* remove = Dialog<RemoveClanMemberDialog, RemoveClanMemberDialogView>();
  EXPECT_EQ(remove->userNameText()->text(), "<i>Ivy</i>");
  // Each opening bracket becomes <lt> and closing ones stay: <i>Ivy</i> turns into
  // <lt>i>Ivy<lt>/i>. The separate name label above holds the raw text.
  EXPECT_EQ(remove->descriptionText()->text(), "Are you sure you want to remove <lt>i>Ivy<lt>/i> from the clan?")
      << "the name shown as the player wrote it, its brackets escaped";
  remove->OnConfirmPressed();
  // The count alone could be reached while the answer is still on its way, so the spinner must be
  // gone too.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/clan/remove_user") == 1 && !LoadingVisible(); }, 600));
  EXPECT_EQ(server.LastRequest("api/clan/remove_user")->Json().value("user_id", uint64_t{0}), 5002u);
  EXPECT_EQ((*world_->FindClan(created))["users"].size(), 2u);
  // The app's own record is waited for separately, as it follows the push and not the answer to
  // the request.
  ASSERT_TRUE(StepUntil([&] { return playerStats->clan && playerStats->clan->users.size() == 2; }, 300))
      << "the removal's push leaves the removed member in the own clan's record";

  // Leaving as owner of a clan with a member: the hand-over waits for a choice.
  own->PressLeave();
  ASSERT_TRUE(StepUntil([&] { return Dialog<ClanChangeOwnerDialog, ClanChangeOwnerDialogView>() != nullptr; }, 300));
  auto* handOver = Dialog<ClanChangeOwnerDialog, ClanChangeOwnerDialogView>();
  // Of the two users left, the owner is not offered, which leaves Kai. This has to be an ASSERT
  // because the first entry is pressed below.
  ASSERT_EQ(handOver->members().size(), 1u);
  EXPECT_FALSE(handOver->confirmInteractable()) << "no member chosen yet";
  // The handler is called directly, past the disabled button, so it has to refuse by itself while
  // nobody is chosen.
  handOver->OnConfirmButtonPressed();
  Step(10);
  EXPECT_EQ(server.RequestCount("api/clan/change_owner"), 0);
  EXPECT_EQ(server.RequestCount("api/clan/leave"), 0);
  handOver->members()[0]->Press();
  EXPECT_TRUE(handOver->confirmInteractable());
  handOver->OnConfirmButtonPressed();
  ASSERT_TRUE(StepUntil([&] { return At("ClanSearchScreen"); }, 900)) << "leaving never reached the search: " << CurrentScreen();
  // 5001 is Kai, the member pressed in the list, so the choice made in the dialog is what the
  // server receives.
  EXPECT_EQ(server.LastRequest("api/clan/change_owner")->Json().value("user_id", uint64_t{0}), 5001u);
  EXPECT_EQ(server.RequestCount("api/clan/leave"), 1);
  EXPECT_EQ(world_->playerClanId(), 0);
  EXPECT_EQ(playerStats->profile().clanId, 0);
}

// Nobody joins the clan created here, so the same leaving dialog opens with an empty list and can
// be confirmed at once.
TEST_F(ClanDialogsEndToEndTest, AnOwnerAloneLeavesWithoutAHandOver) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
  playerStats->profile().clanId = 0;
  UI::VorlUI::instance()->TryOpenClanSearchScreen("");
  ASSERT_TRUE(StepUntil([&] { return At("ClanSearchScreen"); }, 900));
  dynamic_cast<ClanSearchScreen*>(uiManager->currentScreen())->CreateClans();
  ASSERT_TRUE(StepUntil([&] { return Dialog<ClanCreatingSettingsDialog, ClanCreatingSettingsDialogView>() != nullptr; }, 300));
  Dialog<ClanCreatingSettingsDialog, ClanCreatingSettingsDialogView>()->nameField()->SetText("Solo");
  Dialog<ClanCreatingSettingsDialog, ClanCreatingSettingsDialogView>()->OnClanCreateButtonPressed();
  // The leave button is part of the condition because the next action presses it.
  ASSERT_TRUE(StepUntil([&] {
    auto* view = View<ClanScreenView>();
    return At("ClanScreen") && view && view->nameLabel()->text() == "Solo" && view->leaveShown();
  }, 900));
  View<ClanScreenView>()->PressLeave();
  ASSERT_TRUE(StepUntil([&] { return Dialog<ClanChangeOwnerDialog, ClanChangeOwnerDialogView>() != nullptr; }, 300));
  auto* leave = Dialog<ClanChangeOwnerDialog, ClanChangeOwnerDialogView>();
  EXPECT_TRUE(leave->members().empty());
  EXPECT_TRUE(leave->confirmInteractable());
  leave->OnConfirmButtonPressed();
  ASSERT_TRUE(StepUntil([&] { return At("ClanSearchScreen"); }, 900));
  // With no one to hand over to, confirming sends the leave request alone.
  EXPECT_EQ(server.RequestCount("api/clan/change_owner"), 0);
  EXPECT_EQ(server.RequestCount("api/clan/leave"), 1);
}

}  // namespace
}  // namespace startup_test
