// The settings screen against the sandbox, as the app runs it: each change of the profile page is
// checked, then saved, and a refused one shows the stored values again; the one gender change is
// spent only when the server takes it; deleting the account always asks first; a server-described
// switch is saved and comes back when its save fails; the anonymous-visit mode is kept only once
// the server has it; the accounts page names the provider the player signed in with; the push
// switches follow the entries the profile has; the black list shows the server's list and
// unblocks row by row.
#include "core/utils/common/Extensions.h"
#include "app/Game.h"
#include "data/config/AccountRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/UserProfileRecords.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/player/SocialStores.h"
#include "engine/ui/UiLayout.h"
#include "room/chat/TranslationService.h"
#include "data/player/ModerationController.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/ProfileSettingsScreen.h"
#include "social/profile/settings/BlackListScreen.h"
#include "social/profile/settings/ProfileSettingPageView.h"
#include "social/profile/settings/SettingsPages.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {
namespace {

using namespace Vorl;

// Fixture that runs the real app against the sandbox server. Every test opens the settings screen,
// works its widgets by part name, steps the app until a condition holds, and then compares three
// sides: what the view shows, what playerStats stores and which requests `profiles` recorded. The
// helpers look the current screen up on every call instead of keeping a view, so they stay right
// when the screen changes or a page is built again.
class ProfileSettingsEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Comes after the base set-up because the generated world needs the server's base URL. The
    // routes then record into this same `profiles` object, which is how the tests see what was
    // sent.
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    sandbox::InstallProfileRoutes(server, profiles, world.player);
  }
  void TearDown() override {
    // The app stops first, while the server and the rest of the base fixture still exist.
    StopApp();
    StartupTest::TearDown();
  }
  Game& game() const { return initializer->game(); }
  // Null when no screen is open or the current one is not the settings screen; Part, Shown and the
  // component getters pass that on as null or false, so they can be polled while screens change.
  ProfileSettingsScreenView* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<ProfileSettingsScreenView*>(screen->view()) : nullptr;
  }
  void OpenSettings() {
    StartApp();
    // The settings are opened only from a lobby that has finished loading. Each wait is bounded by
    // a number of steps, so a stuck start ends in a failed assertion and not in a hang.
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    UI::VorlUI::instance()->ShowScreenNamed("ProfileSettingsScreen", {});
    ASSERT_TRUE(StepUntil([&] { return View() && View()->isVisible() && !LoadingVisible(); }, 900)) << "no settings";
  }
  // Finds a part whether or not it is visible. Null means its page is not built yet, which the
  // tests use as the signal to wait for after pressing a page button.
  engine::SceneObject* Part(const std::string& name) const {
    auto* view = View();
    return view ? view->sceneObject()->FindChild(name) : nullptr;
  }
  // False both for a hidden part and for one that does not exist. Where that difference matters,
  // Part has to be checked as well.
  bool Shown(const std::string& name) const {
    auto* part = Part(name);
    return part && part->isActiveInTree();
  }
  void Press(const std::string& name) {
    auto* part = Part(name);
    ASSERT_TRUE(part) << name;
    // The named part must carry a Button, since the found component is used directly.
    part->FindComponent<engine::Button>()->Click();
  }
  engine::InputField* NameField() const {
    auto* part = Part("_nameField");
    return part ? part->FindComponent<engine::InputField>() : nullptr;
  }
  // Types a name and leaves the field, as the player does.
  void EnterName(const std::string& name) {
    auto* field = NameField();
    ASSERT_TRUE(field);
    field->SetText(name);
    // Raises the end-edit event with the field's own text and not with `name`, so listeners get
    // whatever the field really holds.
    field->onEndEdit.Invoke(field->text());
  }
  engine::Toggle* ToggleOf(const std::string& name) const {
    auto* part = Part(name);
    return part ? part->FindComponent<engine::Toggle>() : nullptr;
  }
  // Steps until every save the screen sent has been answered.
  bool SavesEnd() {
    // The count of open saves lives on the screen itself, not on its view. With nothing in flight
    // the condition holds already, so this also serves after a change that was refused locally.
    // Returns false on a timeout or when another screen is current.
    auto* model = dynamic_cast<ProfileSettingsScreen*>(uiManager->currentScreen());
    return model && StepUntil([&] { return model->savesInFlight() == 0; }, 900);
  }
  UI::Dialogs::MessageConfirmationDialog* Confirmation() {
    // Null after 300 steps without a dialog, and also when the front dialog is of another kind, so
    // a caller's ASSERT_TRUE covers both cases.
    if (!StepUntil([&] { return uiManager->hasVisibleDialogs(); }, 300)) return nullptr;
    return dynamic_cast<UI::Dialogs::MessageConfirmationDialog*>(uiManager->visibleDialogs().front());
  }
  engine::Text* TextOf(const std::string& name) const {
    auto* part = Part(name);
    return part ? part->FindComponent<engine::Text>() : nullptr;
  }
  // Opens a built-in page from the main list, after going back from the one that is open.
  void OpenPage(const std::string& button, const std::string& part) {
    // The open page must be gone before the button is pressed. When the same page is opened twice
    // in a row, the old page's part would otherwise satisfy the wait below at once, and the test
    // would read values from before the change.
    if (View()->currentPage()) {
      Press("_backButton");
      ASSERT_TRUE(StepUntil([&] { return !View()->currentPage(); }, 120));
    }
    Press(button);
    // Waits for the part to exist, not to be visible, because some callers open a page to check
    // that this very part is hidden.
    ASSERT_TRUE(StepUntil([&] { return Part(part) != nullptr; }, 60)) << part;
  }
  static void Answer(UI::Dialogs::MessageConfirmationDialog* dialog, bool yes) {
    dialog->view()->sceneObject()->FindChild(yes ? "_yesButton" : "_noButton")->FindComponent<engine::Button>()->Click();
  }

  // The server's side of the profile: the saves it accepted, in order, and `failing`, the routes
  // that are to fail. A failed settings or guest-privacy save is not recorded, so those lists hold
  // only what was taken.
  sandbox::ProfileWorld profiles;
};

TEST_F(ProfileSettingsEndToEndTest, EachNameIsCheckedBeforeItIsSentAndARefusalShowsTheStoredName) {
  OpenSettings();
  Press("_profilePageButton");
  ASSERT_TRUE(StepUntil([&] { return NameField() != nullptr; }, 60));
  EXPECT_EQ(NameField()->text(), playerStats->profile().firstName);

  struct Row {
    // Label for the trace of a failing row, not the name that is typed.
    const char* name;
    std::string entered;
    // Whether the name passes the client's own check and goes out; a row with false must leave the
    // number of saves unchanged.
    bool sent;
    bool nameMarked;
  };
  // The limit is twenty letters, not bytes: the Cyrillic row has 9 + 1 + 9 + 1 = 20 characters but
  // takes 38 bytes in UTF-8, and it must pass with its trailing space kept. The rows share one
  // app, so order matters: the 21-letter name gives way to the twenty z's saved by the row before
  // it.
  const std::vector<Row> rows = {
      {"a plain name", "Zoe Quill", true, false},
      {"twenty letters", std::string(20, 'z'), true, false},
      {"twenty-one letters", std::string(21, 'z'), false, true},
      {"only spaces", "    ", false, true},
      {"twenty Cyrillic letters", "Анастасия Анастасия ", true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Both values are read before the entry, since an accepted save replaces the stored name and
    // the recorded saves pile up from row to row.
    const std::string stored = playerStats->profile().firstName;
    const size_t saves = profiles.meSaves.size();
    EnterName(row.entered);
    ASSERT_TRUE(SavesEnd());
    EXPECT_EQ(profiles.meSaves.size(), saves + (row.sent ? 1 : 0));
    EXPECT_EQ(playerStats->profile().firstName, row.sent ? row.entered : stored);
    EXPECT_EQ(NameField()->text(), row.sent ? row.entered : stored) << "a refused name gives way to the stored one";
    // This also checks that the mark goes away: the Cyrillic row follows two refused names and
    // must end without a warning.
    EXPECT_EQ(Shown("_nameWarning"), row.nameMarked);
    if (row.sent) {
      // The part named for errors carries the success message too.
      auto* bar = Part("_errorText");
      ASSERT_TRUE(bar) << "the screen has no bar for its messages";
      EXPECT_EQ(bar->FindComponent<engine::Text>()->text(), "Save successful");
    }
  }

  // The server's moderation refuses a name: the stored one comes back, marked.
  const std::string stored = playerStats->profile().firstName;
  server.SetHandler("api/me/save", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Envelope({{"result", false}, {"error", "moderation_name_error"}});
  });
  EnterName("Rude");
  // The mark was off after the last accepted row, so seeing it now together with the old name
  // means the server's refusal has arrived and been handled.
  ASSERT_TRUE(StepUntil([&] { return Shown("_nameWarning") && NameField()->text() == stored; }, 900));
  EXPECT_EQ(playerStats->profile().firstName, stored);
  // Puts the normal save route back in place of the refusing one; without this the gender save
  // further down would never be recorded.
  sandbox::InstallProfileRoutes(server, profiles, world.player);

  // During a name ban a new name is refused here, but the other fields still save.
  socket.Push("moderation.nameBan", R"({"banTimeLeft":120})");
  // The ban arrives over the socket, so the test waits until the controller knows of it. A name
  // entered earlier would be sent as usual.
  ASSERT_TRUE(StepUntil([&] { return game().moderationController->isNameBanActive(); }, 600));
  const size_t saves = profiles.meSaves.size();
  EnterName("Renamed");
  ASSERT_TRUE(SavesEnd());
  EXPECT_EQ(profiles.meSaves.size(), saves) << "a rename during the ban is not sent";
  EXPECT_TRUE(Shown("_nameWarning"));
  EXPECT_EQ(NameField()->text(), stored);
  // The generated profile may have either gender, so the toggle that means a change is chosen from
  // the stored one.
  auto* other = ToggleOf(playerStats->profile().gender == Gender::Female ? "_maleToggle" : "_femaleToggle");
  ASSERT_TRUE(other);
  other->SetIsOn(true);
  auto* dialog = Confirmation();
  ASSERT_TRUE(dialog) << "the one gender change asks first";
  Answer(dialog, true);
  ASSERT_TRUE(StepUntil([&] { return profiles.meSaves.size() == saves + 1; }, 900)) << "the unchanged name saves during the ban";
  // A gender save carries the first name along, so the ban has to stop only a changed name and let
  // the stored one through.
  EXPECT_EQ(profiles.meSaves.back()["firstName"], stored);
}

TEST_F(ProfileSettingsEndToEndTest, TheOneGenderChangeIsSpentOnlyWhenTheServerTakesIt) {
  OpenSettings();
  Press("_profilePageButton");
  ASSERT_TRUE(StepUntil([&] { return ToggleOf("_maleToggle") != nullptr; }, 60));
  const Gender before = playerStats->profile().gender;
  const std::string otherName = before == Gender::Female ? "_maleToggle" : "_femaleToggle";
  const std::string ownName = before == Gender::Female ? "_femaleToggle" : "_maleToggle";

  // Refused in the dialog: the old choice is back and nothing is sent.
  ToggleOf(otherName)->SetIsOn(true);
  auto* dialog = Confirmation();
  ASSERT_TRUE(dialog);
  Answer(dialog, false);
  // The toggles are compared only once the dialog has closed.
  ASSERT_TRUE(StepUntil([&] { return !uiManager->hasVisibleDialogs(); }, 300));
  EXPECT_TRUE(ToggleOf(ownName)->isOn());
  EXPECT_FALSE(ToggleOf(otherName)->isOn());
  EXPECT_TRUE(profiles.meSaves.empty());

  // Confirmed, but the save fails: the stored gender shows and the change is still open.
  profiles.failing = {"api/me/save"};
  // The dialog has to come up again here, which shows that the declined attempt did not use up the
  // change.
  ToggleOf(otherName)->SetIsOn(true);
  dialog = Confirmation();
  ASSERT_TRUE(dialog);
  Answer(dialog, true);
  ASSERT_TRUE(SavesEnd());
  EXPECT_EQ(playerStats->profile().gender, before);
  EXPECT_TRUE(ToggleOf(ownName)->isOn());
  // The separator stands for a panel that still offers both choices; once the change is spent it
  // is hidden, as checked at the end.
  EXPECT_TRUE(Shown("_genderSeparator")) << "not locked after a failed save";

  // Confirmed and taken: the panel locks to the new gender.
  profiles.failing.clear();
  ToggleOf(otherName)->SetIsOn(true);
  dialog = Confirmation();
  ASSERT_TRUE(dialog);
  Answer(dialog, true);
  // Waits for the stored gender first, since it changes only on success, and then for the save to
  // finish before looking at the panel.
  ASSERT_TRUE(StepUntil([&] { return playerStats->profile().gender != before; }, 900));
  ASSERT_TRUE(SavesEnd());
  EXPECT_FALSE(Shown("_genderSeparator"));
  EXPECT_FALSE(Shown(before == Gender::Female ? "_femaleContainer" : "_maleContainer")) << "only the chosen gender shows";
}

TEST_F(ProfileSettingsEndToEndTest, DeletingTheAccountAlwaysAsksFirst) {
  OpenSettings();
  Press("_profilePageButton");
  ASSERT_TRUE(StepUntil([&] { return Shown("_deleteAccountButton"); }, 60)) << "the module offers deletion";
  Press("_deleteAccountButton");
  auto* dialog = Confirmation();
  ASSERT_TRUE(dialog) << "asked although the module does not ask for the warning";
  Answer(dialog, false);
  // Nothing is expected to happen, so there is no condition to wait for; the steps give a request
  // sent by mistake time to reach the server.
  Step(30);
  EXPECT_EQ(profiles.accountDeletions, 0);

  // Two stored preferences, one that must survive the deletion and one that must not.
  engine::Preferences::SetString("auth_url", "https://auth.example/");
  engine::Preferences::SetInt("some_setting", 3);
  Press("_deleteAccountButton");
  dialog = Confirmation();
  ASSERT_TRUE(dialog);
  Answer(dialog, true);
  ASSERT_TRUE(StepUntil([&] { return profiles.accountDeletions == 1; }, 900));
  // The vanished setting shows that the local wipe has run. Only after that does finding
  // `auth_url` still in place prove that it was spared.
  ASSERT_TRUE(StepUntil([&] { return !engine::Preferences::HasKey("some_setting"); }, 900));
  EXPECT_EQ(engine::Preferences::GetString("auth_url", ""), "https://auth.example/");
}

TEST_F(ProfileSettingsEndToEndTest, AServerDescribedSwitchIsSavedAndComesBackWhenItsSaveFails) {
  OpenSettings();
  ASSERT_TRUE(Shown("_communicationButton"));
  ASSERT_TRUE(Shown("_decorButton"));
  Press("_communicationButton");
  // Kept for the whole test: the same page view is read again after going back, when it must be
  // inactive and hold no groups.
  auto* page = View()->pageView();
  ASSERT_TRUE(page && page->isActive);
  ASSERT_EQ(page->groupInstances().size(), 2u);
  EXPECT_EQ(page->groupInstances()[0]->toggles().size(), 3u) << "an id the client does not name still shows";
  // Separators stand between switches, so three switches give two.
  EXPECT_EQ(page->groupInstances()[0]->separators(), 2);
  EXPECT_EQ(page->groupInstances()[1]->separators(), 0);

  auto* translate = page->groupInstances()[0]->toggles()[0];
  ASSERT_EQ(translate->id, Config::ProfileSettingsType::AutoTranslation);
  EXPECT_FALSE(game().translationService->isAutoTranslationOn());
  translate->toggle()->SetIsOn(true);
  ASSERT_TRUE(StepUntil([&] { return profiles.settingsSaves.size() == 1 && !LoadingVisible(); }, 900));
  // Both ids and the value travel as strings, with "1" for on.
  EXPECT_EQ(profiles.settingsSaves[0], (nlohmann::json{{"groupId", "10"}, {"settingId", "2"}, {"value", "1"}}));
  EXPECT_TRUE(game().translationService->isAutoTranslationOn());

  profiles.failing = {"api/settings/save"};
  translate->toggle()->SetIsOn(false);
  // The switch was just turned off, so it can be on again only because the failed save put it
  // back.
  ASSERT_TRUE(StepUntil([&] { return translate->toggle()->isOn(); }, 900)) << "the switch returns to the stored value";
  Step(30);
  EXPECT_EQ(profiles.settingsSaves.size(), 1u) << "putting it back sends nothing";
  EXPECT_TRUE(game().translationService->isAutoTranslationOn());

  // Back: the list again, and the page view empties.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return !page->isActive; }, 120));
  EXPECT_TRUE(page->groupInstances().empty());
  EXPECT_EQ(CurrentScreen(), "ProfileSettingsScreen");
}

TEST_F(ProfileSettingsEndToEndTest, TheAnonymousVisitModeIsKeptOnlyOnceTheServerHasIt) {
  OpenSettings();
  auto record = GameConfig::ModuleConfig<Config::UserProfileConfig>();
  ASSERT_TRUE(record && record->guests && record->guests->anonymous);
  // A reference into the app's own configuration record, so the unlocking below reaches the app
  // and the mode the app stores later can be read here.
  auto& anonymous = *record->guests->anonymous;
  // Mode 1 is unlocked before the page opens, so that the panel is built with it open to choice.
  anonymous.settings[1].isLocked = false;
  Press("_privacyPageButton");
  ASSERT_TRUE(StepUntil([&] { return ToggleOf("_anonymousToggle1") != nullptr; }, 60));
  EXPECT_EQ(TextOf("_anonymousText1")->text(), "Visit anonymously");

  profiles.failing = {"api/guest/privacy"};
  ToggleOf("_anonymousToggle1")->SetIsOn(true);
  // A fixed number of steps, because the expected result is that the stored mode does not change.
  Step(60);
  EXPECT_EQ(anonymous.currentId, 0) << "a refused change keeps the stored mode";
  EXPECT_TRUE(ToggleOf("_anonymousToggle1")->isOn()) << "the panel keeps the choice until the page is built again";

  profiles.failing.clear();
  // Mode 1 still shows as chosen after the refusal, so switching it on again would change nothing.
  // Choosing 0 first makes the next choice of 1 a real change; 0 is sent although it equals the
  // stored mode.
  ToggleOf("_anonymousToggle0")->SetIsOn(true);
  // The first save has to arrive before the second choice is made, which fixes the recorded order
  // as 0, 1.
  ASSERT_TRUE(StepUntil([&] { return profiles.guestPrivacySaves.size() == 1; }, 900));
  ToggleOf("_anonymousToggle1")->SetIsOn(true);
  ASSERT_TRUE(StepUntil([&] { return anonymous.currentId == 1; }, 900));
  EXPECT_EQ(profiles.guestPrivacySaves, (std::vector<int>{0, 1})) << "each choice is sent as its index";
  EXPECT_TRUE(profiles.settingsSaves.empty() && profiles.meSaves.empty()) << "the mode is no field of the profile save";
}

TEST_F(ProfileSettingsEndToEndTest, TheAccountsPageShowsTheProviderThePlayerSignedInWith) {
  OpenSettings();
  struct Row {
    const char* platform;
    bool shown;
    std::string title;
    std::string icon;
  };
  // `vk` and `ai` have titles of their own, `xyz` shows as Facebook, and `md` and `auth` hide the
  // widget, so their title and icon stay empty and are not compared.
  const std::vector<Row> rows = {
      {"vk", true, "VKontakte", "emoji:💙"},
      {"ai", true, "Apple", "emoji:🍎"},
      {"xyz", true, "Facebook", "emoji:📘"},
      {"md", false, "", ""},
      {"auth", false, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.platform);
    // Written straight into the stored profile; OpenPage then leaves and rebuilds the page, so
    // each row shows its own platform.
    playerStats->profile().platform = row.platform;
    OpenPage("_accountsPageButton", "_socialIdWidget");
    EXPECT_EQ(Shown("_socialIdWidget"), row.shown);
    if (!row.shown) continue;
    EXPECT_EQ(TextOf("_socialIdTitle")->text(), row.title);
    EXPECT_EQ(Part("_socialIdWidget")->FindChild("_icon")->FindComponent<engine::Image>()->sprite(), row.icon);
  }

  // A phone without a number: the placeholder, the bind button with its reward in coins, no mark.
  auto auth = GameConfig::ModuleConfig<Config::AuthConfig>();
  ASSERT_TRUE(auth);
  // A default phone entry, put in place before the page is opened again so that the new widgets
  // are built from it.
  auth->phone = std::make_shared<Config::AuthInfoConfig>();
  OpenPage("_accountsPageButton", "_phoneWidget");
  auto* phone = Part("_phoneWidget");
  ASSERT_TRUE(phone && phone->isActiveInTree());
  EXPECT_EQ(phone->FindChild("_valueText")->FindComponent<engine::Text>()->text(), "Number not specified");
  EXPECT_FALSE(phone->FindChild("_warningMark")->isActiveInTree());
  // A result of 0 means that the text starts with this phrase. The reward is looked for
  // separately, so whatever stands between the two is left open.
  EXPECT_EQ(phone->FindChild("_bindButtonText")->FindComponent<engine::Text>()->renderedText().find("Bind phone +"), 0u);
  EXPECT_NE(phone->FindChild("_bindButtonText")->FindComponent<engine::Text>()->renderedText().find("🪙20"), std::string::npos);
  EXPECT_FALSE(Shown("_changePasswordButton")) << "no confirmed phone or e-mail";
}

TEST_F(ProfileSettingsEndToEndTest, ThePushSwitchesFollowTheProfilesEntriesAndSaveTheirOwn) {
  OpenSettings();
  // A reference to the stored list, so each assignment below changes the profile itself; the
  // screen follows only after ResetData.
  auto& pushes = playerStats->profile().pushSettings;
  // The screen's record is built from the stored profile again, as after a refused save.
  pushes = {PushSetting("guests", "guest", true)};
  View()->ResetData();
  OpenPage("_notificationsPageButton", "_guestsPushToggle");
  EXPECT_TRUE(Shown("_guestsPushContainer"));
  EXPECT_FALSE(Shown("_leaguesPushContainer")) << "one entry binds only the guest-visit switch";
  EXPECT_TRUE(ToggleOf("_guestsPushToggle")->isOn());
  // Building the page sets the switches from the profile, and that must not count as a change by
  // the player.
  EXPECT_TRUE(profiles.meSaves.empty()) << "showing the stored values saves nothing";

  pushes = {PushSetting("guests", "guest", true), PushSetting("leagues", "league", false)};
  View()->ResetData();
  OpenPage("_notificationsPageButton", "_leaguesPushToggle");
  EXPECT_TRUE(Shown("_leaguesPushContainer"));
  EXPECT_FALSE(ToggleOf("_leaguesPushToggle")->isOn());
  ToggleOf("_leaguesPushToggle")->SetIsOn(true);
  ASSERT_TRUE(SavesEnd());
  ASSERT_EQ(profiles.meSaves.size(), 1u);
  // Still two entries: the change went into the existing league entry instead of adding another,
  // and the guest entry kept its value. The list is read from the profile anew after the save.
  ASSERT_EQ(playerStats->profile().pushSettings.size(), 2u);
  EXPECT_TRUE(playerStats->profile().pushSettings[0].value);
  EXPECT_TRUE(playerStats->profile().pushSettings[1].value) << "the league entry took the change";
}

TEST_F(ProfileSettingsEndToEndTest, AFixedBirthDateTriedOnTheProfilePageIsSavedAsPicked) {
  OpenSettings();
  Press("_profilePageButton");
  ASSERT_TRUE(StepUntil([&] { return Part("_ageText") != nullptr; }, 60));
  // The page component is fetched because the test calls its method directly instead of pressing a
  // button.
  auto* page = View()->sceneObject()->FindComponentInChildren<SettingsPageProfile>();
  ASSERT_TRUE(page);
  // The values a draw may give. The pick is not known beforehand, so the test checks membership; 0
  // is a valid pick and must not be taken for a missing date.
  const std::vector<int64_t> fixed = {631152000, 0, 694224000, 788918400};
  page->TryChangeAge();
  ASSERT_TRUE(SavesEnd());
  if (profiles.meSaves.empty()) {
    // Drawn the date already stored: nothing goes out, so draw until one differs.
    for (int i = 0; i < 20 && profiles.meSaves.empty(); ++i) {
      // Each draw waits for its save to end before the loop looks at the recorded saves again, so
      // it stops at the first one that was sent.
      page->TryChangeAge();
      ASSERT_TRUE(SavesEnd());
    }
  }
  ASSERT_FALSE(profiles.meSaves.empty());
  const int64_t sent = profiles.meSaves.back()["birthday"];
  EXPECT_NE(std::find(fixed.begin(), fixed.end(), sent), fixed.end()) << sent;
  EXPECT_EQ(TextOf("_ageText")->text(), std::to_string(playerStats->profile().age));
}

TEST_F(ProfileSettingsEndToEndTest, TheBlackListShowsTheServersListAndUnblocksRowByRow) {
  // Set before the app starts, in both places: the list the server keeps, which unblocking
  // shortens, and the copy inside the profile data.
  world.player.blackList = {77, 610};
  world.player.profile["black_list"] = {77, 610};
  OpenSettings();
  ASSERT_TRUE(Shown("_blackListButton")) << "the own black list is not empty";
  Press("_blackListButton");
  // Looked up on each call, and null until the black list screen is the current one, so it can be
  // polled while the screens change.
  auto blackList = [&]() -> BlackListScreenView* {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<BlackListScreenView*>(screen->view()) : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return blackList() && blackList()->users().size() == 2 && !LoadingVisible(); }, 900));
  // The rows in sight (the list keeps rows it no longer shows for reuse).
  auto rows = [&] {
    std::vector<BlackListPlayerSlot*> slots;
    // The rows belong to the list inside the adapter. Going by visible indices skips rows kept for
    // reuse, and an index without a view is passed over.
    auto* list = blackList()->sceneObject()->FindChild("_listAdapter")->FindComponent<BlackLstOsaListAdapter>()->list();
    for (int index : list->VisibleIndices())
      if (auto* view = list->ViewForIndex(index)) slots.push_back(view->FindComponent<BlackListPlayerSlot>());
    return slots;
  };
  // The users can be loaded some steps before their rows are laid out, hence a second wait.
  ASSERT_TRUE(StepUntil([&] { return rows().size() == 2; }, 60));
  std::vector<std::string> names;
  for (auto* row : rows()) names.push_back(row->sceneObject()->FindChild("_nameText")->FindComponent<engine::Text>()->text());
  // Names as typed, cut to the longest name the options allow.
  const std::string hostile = Vorl::Utils::Extensions::GetShortString(std::string("<img src=x onerror=alert(1)>"), Vorl::GameConfig::instance()->maxNameLength);
  // Compares order as well as text: the rows follow the server's list, and the name with angle
  // brackets appears as plain characters.
  EXPECT_EQ(names, (std::vector<std::string>{"Blocked Bob", hostile}));

  // Unblocking the first row: it leaves the screen and the list at once, and the server hears of it.
  rows()[0]->sceneObject()->FindChild("_removeButton")->FindComponent<engine::Button>()->Click();
  // Checked without a step in between, so the local removal cannot depend on the server's answer;
  // the server's own list is awaited below.
  EXPECT_FALSE(playerStats->blackList().IsPlayerInBlackList(77));
  ASSERT_EQ(blackList()->users().size(), 1u);
  EXPECT_EQ(blackList()->users()[0].userId, 610u);
  ASSERT_TRUE(StepUntil([&] { return world.player.blackList == std::vector<uint64_t>{610}; }, 900));
  ASSERT_TRUE(StepUntil([&] { return rows().size() == 1; }, 60));

  // The remaining row must show the second player, not what the removed first row displayed.
  EXPECT_EQ(rows()[0]->sceneObject()->FindChild("_nameText")->FindComponent<engine::Text>()->text(), hostile);
  // The last row too: the screen stays, empty.
  rows()[0]->sceneObject()->FindChild("_removeButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return world.player.blackList.empty(); }, 900));
  EXPECT_TRUE(blackList()->users().empty());
  ASSERT_TRUE(StepUntil([&] { return rows().empty(); }, 60));
  // Emptying the list does not close the screen or lead back to the settings.
  EXPECT_EQ(CurrentScreen(), "BlackListScreen");
}

}  // namespace
}  // namespace startup_test
