// The name and age dialogs against the sandbox, in their plain form (the tutorials' and the first
// run's) and as the dating story's scenes: the checks of what is typed, one save a press, a
// refusal that keeps the dialog, and what each tells its opener once the server took the change.
#include <gtest/gtest.h>

#include <ctime>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/social/ChangeProfileDialogs.h"
#include "dialogs/social/DatingSimChangeDialogs.h"
#include "engine/ui/UiControls.h"
#include "net/backend/ServerTime.h"
#include "net/backend/BackendConnection.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "sandbox/ProfileEditRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using nlohmann::json;

TEST(ProfileChangeChecksTest, TypedAgesAndNamesAreReadAsTheFieldsSay) {
  const int64_t now = 1'700'000'000;
  struct AgeCase {
    const char* typed;
    bool valid;
    int32_t age;
    const char* error;
  };
  const AgeCase ages[] = {
      {"17", false, 17, "You can not set an age less than 18 years"},
      {"18", true, 18, ""},
      {"\xD9\xA1\xD9\xA8", true, 18, ""},             // Arabic-Indic digits
      {"\xDB\xB2\xDB\xB0", true, 20, ""},             // extended Arabic-Indic
      {"\xEF\xBC\x93\xEF\xBC\x95", true, 35, ""},     // full-width
      {" 30 ", true, 30, ""},
      {"120", true, 120, ""},
      {"121", false, 121, "You can not set an age more than 120 years"},
      {"99999999999", false, 0, "You can not set an age less than 18 years"},  // no 32-bit wrap
      {"2147483647", false, 0, "You can not set an age less than 18 years"},
      {"-20", false, 0, "You can not set an age less than 18 years"},
      {"twenty", false, 0, "You can not set an age less than 18 years"},
      {"", false, 0, "You can not set an age less than 18 years"},
  };
  for (const AgeCase& c : ages) {
    SCOPED_TRACE(c.typed);
    const AgeEntryCheck check = CheckAgeEntry(c.typed, now, 18);
    EXPECT_EQ(check.valid, c.valid);
    EXPECT_EQ(check.age, c.age);
    EXPECT_EQ(check.error, c.error);
    EXPECT_EQ(check.birthday, now - static_cast<int64_t>(c.age) * 31556926);
  }
  EXPECT_EQ(CheckAgeEntry("20", now, 21).error, "You can not set an age less than 21 years") << "the minimum in force";

  struct NameCase {
    std::string typed;
    int32_t limit;
    bool accepted;
    bool tooLong;
  };
  const NameCase names[] = {
      {std::string(25, 'a'), 20, false, true}, {std::string(20, 'a'), 20, true, false}, {std::string(15, 'b'), 12, false, true},
      {"Ann", 12, true, false},                {"   ", 20, false, false},              {"", 20, false, false},
      // Counted as the field counts, in UTF-16 units: ten emoji are twenty.
      {[] { std::string s; for (int i = 0; i < 10; ++i) s += "\xF0\x9F\x98\x80"; return s; }(), 19, false, true},
      {"\xD0\x90\xD0\xBD\xD1\x8F", 3, true, false},  // three Cyrillic letters
  };
  for (const NameCase& c : names) {
    SCOPED_TRACE(c.typed);
    const NameEntryCheck check = CheckNameEntry(c.typed, c.limit);
    EXPECT_EQ(check.accepted, c.accepted);
    EXPECT_EQ(check.tooLong, c.tooLong);
  }
}

class ChangeProfileDialogsTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ChangeNameDialog::ResetForTests();
    ChangeAgeDialog::ResetForTests();
    StartBackend();
    config = engine::SceneObject::Create("Config")->MakeComponent<GameConfig>();
    config->maxNameLength = 12;
    player.profile["firstName"] = "Robin";
    sandbox::InstallPlayerRoutes(*server, player);
    edits.profile = &player.profile;
    sandbox::InstallProfileEditRoutes(*server, edits);
    ReloadOwnRecord();
    Config::ModulesConfig::instance().Setup();
  }
  void TearDown() override {
    Config::ModulesConfig::instance().UpdateModules({Config::Module{"dating_routes", false, {"{}"}}});
    DialogTest::TearDown();
  }
  void ReloadOwnRecord() {
    std::string error;
    ASSERT_TRUE(playerStats->Load(player.profile.dump(), &error)) << error;
  }
  // Ends the editing of a field as the keyboard's enter does.
  static void EndEditing(UI::IDialogViewModel* model, const std::string& input, const std::string& text) {
    engine::TemplateParts parts(model->view()->sceneObject());
    auto* field = parts.Find<engine::InputField>(input);
    ASSERT_NE(field, nullptr) << input;
    field->SetText(text);
    field->onEndEdit.Invoke(text);
  }
  // Types into a field without ending the editing: the field tells each change.
  static void Type(UI::IDialogViewModel* model, const std::string& input, const std::string& text) {
    engine::TemplateParts parts(model->view()->sceneObject());
    auto* field = parts.Find<engine::InputField>(input);
    ASSERT_NE(field, nullptr) << input;
    field->SetText(text);
  }
  static bool SaveOn(UI::IDialogViewModel* model) { return Part<engine::Button>(model, "_saveButton")->interactable(); }
  static std::string ErrorOf(UI::IDialogViewModel* model) {
    return Shown(model, "_validateInfo") ? TextOf(model, "_text") : std::string();
  }

  GameConfig* config = nullptr;
  sandbox::PlayerWorld player = sandbox::PlayerWorld::Generate();
  sandbox::ProfileEditWorld edits;
};

TEST_F(ChangeProfileDialogsTest, TheNameIsSavedOnceAndOnlyAnAcceptedOneReleasesTheTutorial) {
  auto tutorial = std::make_shared<Merovint::Utils::WaitCallback>();
  int updates = 0, closed = 0;
  ChangeNameDialogParameters p{tutorial, [&] { ++updates; }, [&] { ++closed; }};
  auto* dialog = Show<ChangeNameDialog>(p);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(ChangeNameDialog::CanShow()) << "once a run";
  EXPECT_FALSE(dialog->canClose());
  EXPECT_FALSE(SaveOn(dialog));
  Step(40);
  EXPECT_EQ(Part<engine::InputField>(dialog, "_nameInputField")->text(), "Robin") << "the own name, half a second later";
  EXPECT_EQ(Part<engine::InputField>(dialog, "_nameInputField")->characterLimit(), 20);

  // Longer than the options' 12: the limit in force is quoted and the last name comes back.
  EndEditing(dialog, "_nameInputField", "Bartholomewxy");
  EXPECT_EQ(ErrorOf(dialog), "The name can not be longer than 12 characters");
  EXPECT_EQ(Part<engine::InputField>(dialog, "_nameInputField")->text(), "Robin");
  EndEditing(dialog, "_nameInputField", "   ");
  EXPECT_EQ(Part<engine::InputField>(dialog, "_nameInputField")->text(), "Robin");

  // Refused by the moderator: the dialog stays, the tutorial waits.
  edits.moderatedNames = {"Badname"};
  EndEditing(dialog, "_nameInputField", "Badname");
  ASSERT_TRUE(SaveOn(dialog));
  Click(dialog, "_saveButton");
  Click(dialog, "_saveButton");
  ASSERT_TRUE(WaitForRequests("api/me/confirm_name", 1));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return SaveOn(dialog); }, 600)) << "another try";
  Settle();
  EXPECT_EQ(server->RequestCount("api/me/confirm_name"), 1) << "one press, one save";
  EXPECT_NE(Visible<ChangeNameDialog>(), nullptr);
  EXPECT_TRUE(tutorial->keepWaiting());
  EXPECT_EQ(updates, 0);

  // A refused entry after a good one keeps the button and saves the good one.
  EndEditing(dialog, "_nameInputField", "Alice");
  EndEditing(dialog, "_nameInputField", "Alice Wonderlandish");
  EXPECT_TRUE(SaveOn(dialog));
  Click(dialog, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !tutorial->keepWaiting(); }, 600));
  EXPECT_EQ(edits.names, (std::vector<std::string>{"Alice"}));
  EXPECT_EQ(updates, 1);
  Step(60);
  EXPECT_EQ(Visible<ChangeNameDialog>(), nullptr);
  EXPECT_EQ(closed, 0) << "a saved name is no closing without one";

  // A lost connection is said, not only logged: the dialog stays for another try.
  ChangeNameDialog::ResetForTests();
  dialog = Show<ChangeNameDialog>(ChangeNameDialogParameters{});
  edits.failing = {"api/me/confirm_name"};
  EndEditing(dialog, "_nameInputField", "Bob");
  Click(dialog, "_saveButton");
  ASSERT_TRUE(WaitForRequests("api/me/confirm_name", 3));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return SaveOn(dialog); }, 600)) << "another try";
  EXPECT_NE(Visible<ChangeNameDialog>(), nullptr);
}

TEST_F(ChangeProfileDialogsTest, TheAgeIsCheckedBeforeItIsSentAndARefusalIsShownUnderTheField) {
  std::vector<int> steps;
  auto tutorial = std::make_shared<Merovint::Utils::WaitCallback>();
  ChangeAgeDialogParameters p;
  p.tutorialCb = tutorial;
  p.sendStepStatistic = [&](TutorialStep step) { steps.push_back(static_cast<int>(step)); };
  auto* dialog = Show<ChangeAgeDialog>(p);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(ChangeAgeDialog::CanShow());
  EXPECT_FALSE(SaveOn(dialog));
  EXPECT_EQ(TextOf(dialog, "_helloText"), "How old are you?");

  EndEditing(dialog, "_inputField", "17");
  EXPECT_EQ(ErrorOf(dialog), "You can not set an age less than 18 years");
  EXPECT_FALSE(SaveOn(dialog));
  Click(dialog, "_saveButton");
  Settle(5);
  EXPECT_EQ(server->RequestCount("api/me/confirm_birthday"), 0);

  // The server refuses: its text under the field, the dialog stays, the button comes back.
  edits.ageError = "age_change_limit";
  EndEditing(dialog, "_inputField", "\xD9\xA1\xD9\xA8");
  ASSERT_TRUE(SaveOn(dialog));
  Click(dialog, "_saveButton");
  ASSERT_TRUE(WaitForRequests("api/me/confirm_birthday", 1));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return SaveOn(dialog); }, 600)) << "another try";
  EXPECT_EQ(ErrorOf(dialog), "age_change_limit");
  EXPECT_NE(Visible<ChangeAgeDialog>(), nullptr);
  EXPECT_TRUE(tutorial->keepWaiting());

  edits.ageError.clear();
  const int64_t before = static_cast<int64_t>(Network::ServerTime::time());
  Click(dialog, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !tutorial->keepWaiting(); }, 600));
  ASSERT_EQ(edits.birthdays.size(), 1u);
  EXPECT_EQ(edits.birthdays[0]["age"], 18);
  EXPECT_EQ(edits.birthdays[0]["isAgeHidden"], false);
  EXPECT_NEAR(static_cast<double>(edits.birthdays[0]["birthday"].get<int64_t>()), static_cast<double>(before - 18 * 31556926LL), 5.0);
  EXPECT_TRUE(HasStatistic("age_to_change_saved|18|not_hided|"));
  EXPECT_EQ(steps, (std::vector<int>{541, 542, 542, 543}));
  Step(60);
  EXPECT_EQ(Visible<ChangeAgeDialog>(), nullptr);
}

// The server's one minimum age: the pre-login answer names it, the dialog refuses a younger age
// before sending it, and both saves of an age refuse one for a client that still holds an older
// minimum. The refusal is the server's text under the field; the dialog stays for another try.
TEST_F(ChangeProfileDialogsTest, TheServersMinimumAgeIsTheDialogsAndBothSavesHoldIt) {
  struct MinimumAgeGuard {
    ~MinimumAgeGuard() {
      sandbox::SetPreloginMinAge(16);
      GameConfig::minAge = 18;
    }
  } restore;
  sandbox::SetPreloginMinAge(17);
  server->SetHandler("pre_login/get", [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Envelope(sandbox::MakePreloginData()); });
  sandbox::ProfileWorld profiles = sandbox::ProfileWorld::Generate(server->baseUrl());
  sandbox::InstallProfileRoutes(*server, profiles, player);
  GameConfigDependencies dependencies = config->dependencies();
  dependencies.backendConnection = backend;
  dependencies.playerStats = playerStats;
  config->SetupDependencies(dependencies);
  auto loaded = std::make_shared<Merovint::Utils::ProgressState>();
  bool done = false;
  config->StartRoutine([](GameConfig* c, Merovint::Utils::ProgressStatePtr state, bool* end) -> engine::Routine {
    co_await c->PreloginData(state);
    *end = true;
  }(config, loaded, &done));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return done; }, 600));
  ASSERT_TRUE(loaded->isSuccess()) << loaded->error();
  EXPECT_EQ(GameConfig::minAge, 17) << "read from the pre-login answer";

  auto tutorial = std::make_shared<Merovint::Utils::WaitCallback>();
  ChangeAgeDialogParameters p;
  p.tutorialCb = tutorial;
  auto* dialog = Show<ChangeAgeDialog>(p);
  ASSERT_NE(dialog, nullptr);
  EndEditing(dialog, "_inputField", "16");
  EXPECT_EQ(ErrorOf(dialog), "You can not set an age less than 17 years");
  EXPECT_FALSE(SaveOn(dialog));
  Settle(5);
  EXPECT_EQ(server->RequestCount("api/me/confirm_birthday"), 0);

  // A client that holds an older, lower minimum sends 16: the server refuses it in its own words.
  GameConfig::minAge = 14;
  EndEditing(dialog, "_inputField", "16");
  ASSERT_TRUE(SaveOn(dialog));
  Click(dialog, "_saveButton");
  ASSERT_TRUE(WaitForRequests("api/me/confirm_birthday", 1));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return SaveOn(dialog); }, 600)) << "another try";
  EXPECT_EQ(ErrorOf(dialog), "You can not set an age less than 17 years");
  EXPECT_TRUE(edits.birthdays.empty());
  EXPECT_TRUE(tutorial->keepWaiting());
  EXPECT_NE(Visible<ChangeAgeDialog>(), nullptr);

  EndEditing(dialog, "_inputField", "17");
  Click(dialog, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !tutorial->keepWaiting(); }, 600));
  ASSERT_EQ(edits.birthdays.size(), 1u);
  EXPECT_EQ(edits.birthdays[0]["age"], 17);

  // The settings' save of a birth date holds the same minimum, counting years as the client does:
  // the birthday the client computes for exactly 17 is 17.
  struct SaveRow {
    const char* name;
    int64_t laterBy;  // seconds after the client's birthday for 17
    bool saved;
  };
  const SaveRow rows[] = {{"a day short of 17", 86400, false},
                          {"a minute short of 17", 60, false},
                          {"exactly 17", 0, true},
                          {"a day past 17", -86400, true}};
  for (const SaveRow& row : rows) {
    SCOPED_TRACE(row.name);
    Network::MeSaveRequest save;
    save.firstName = "Robin";
    save.birthday = CheckAgeEntry("17", static_cast<int64_t>(std::time(nullptr)), 17).birthday + row.laterBy;
    auto answer = std::make_shared<Network::ResponseState<Network::MeSaveResponse>>();
    bool answered = false;
    config->StartRoutine([](Network::BackendConnection* b, Network::MeSaveRequest r, decltype(answer) a, bool* end) -> engine::Routine {
      co_await b->SendServerRequestAsync<Network::MeSaveRequest, Network::MeSaveResponse>(a, std::move(r));
      *end = true;
    }(backend, save, answer, &answered));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return answered; }, 600));
    ASSERT_TRUE(answer->result());
    EXPECT_EQ(answer->result()->result, row.saved);
    EXPECT_EQ(answer->result()->error, row.saved ? "" : "cantBaby");
  }
}

TEST_F(ChangeProfileDialogsTest, TheStorysNameAndAgeScenesCompleteOnceTheServerTookTheChange) {
  std::vector<InternalLinkType> completed;
  DatingSimChangeDialogsParameters p;
  p.isDatingRoutes = true;
  p.onSceneCompleted = [&](InternalLinkType type) { completed.push_back(type); };

  // The character's line, or the scene's own title.
  auto* name = Show<DatingSimChangeNameDialog>(p);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(TextOf(name, "_descriptionText"), "Help Mira remember your name");
  EXPECT_FALSE(name->canClose());
  Step(40);
  EXPECT_EQ(Part<engine::InputField>(name, "_nameInputField")->text(), "Robin");

  // The own name unchanged: nothing sent, the scene done.
  EndEditing(name, "_nameInputField", "Robin");
  Click(name, "_saveButton");
  Step(60);
  EXPECT_EQ(server->RequestCount("api/me/confirm_name"), 0);
  EXPECT_EQ(completed, (std::vector<InternalLinkType>{InternalLinkType::DatingSimChangeNameDialog}));
  EXPECT_EQ(Visible<DatingSimChangeNameDialog>(), nullptr);

  // A new name: saved, the own record reloaded, the scene reported once.
  p.titleText = "Hi! What's your <b>name</b>?";
  name = Show<DatingSimChangeNameDialog>(p);
  EXPECT_EQ(TextOf(name, "_titleText"), "Hi! What's your <b>name</b>?");
  EXPECT_FALSE(Shown(name, "_descriptionText"));
  EndEditing(name, "_nameInputField", "Alice");
  Click(name, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed.size() == 2; }, 600));
  EXPECT_EQ(edits.names, (std::vector<std::string>{"Alice"}));
  EXPECT_EQ(playerStats->profile().firstName, "Alice") << "the record reloaded";
  EXPECT_TRUE(HasStatistic("dating_sim_name_changed|||"));
  Step(60);
  EXPECT_EQ(Visible<DatingSimChangeNameDialog>(), nullptr);

  // The age's reload fails: the change was taken, so the scene still completes and the dialog closes.
  Config::ModulesConfig::instance().UpdateModules({Config::Module{"dating_routes", true, {R"({"isForWoman":true})"}}});
  p.titleText.clear();
  auto* age = Show<DatingSimChangeAgeDialog>(p);
  ASSERT_NE(age, nullptr);
  EXPECT_EQ(TextOf(age, "_descriptionText"), "Tell Theo how old are you");
  player.failing = {"api/me/get"};
  EndEditing(age, "_inputField", "25");
  Click(age, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed.size() == 3; }, 600));
  EXPECT_EQ(completed.back(), InternalLinkType::DatingSimChangeAgeDialog);
  EXPECT_TRUE(HasStatistic("dating_sim_age_to_change_saved|25|not_hided|"));
  Step(60);
  EXPECT_EQ(Visible<DatingSimChangeAgeDialog>(), nullptr);

  // Opened by a message's link, with no record: saved and closed, no scene reported.
  player.failing.clear();
  name = Show<DatingSimChangeNameDialog>(std::string("fromMessage"));
  EXPECT_EQ(TextOf(name, "_descriptionText"), "Help Theo remember your name");
  EndEditing(name, "_nameInputField", "Carol");
  Click(name, "_saveButton");
  ASSERT_TRUE(WaitForRequests("api/me/confirm_name", 2));
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<DatingSimChangeNameDialog>() == nullptr; }, 600));
  Settle();
  EXPECT_EQ(completed.size(), 3u);
}

// The story's name and age steps answer what is typed before the keyboard's enter: a name the
// server would take turns save on at once, a blank one off again; the age's save follows the
// typed age, its verdict comes when editing ends, and a field left empty says nothing.
TEST_F(ChangeProfileDialogsTest, TheStorysSavesFollowWhatIsTypedAndAnEmptyAgeSaysNothing) {
  DatingSimChangeDialogsParameters p;
  p.isDatingRoutes = true;
  auto* name = Show<DatingSimChangeNameDialog>(p);
  ASSERT_NE(name, nullptr);
  Step(40);
  ASSERT_NO_FATAL_FAILURE(Type(name, "_nameInputField", ""));
  EXPECT_FALSE(SaveOn(name));
  ASSERT_NO_FATAL_FAILURE(Type(name, "_nameInputField", "Alex"));
  EXPECT_TRUE(SaveOn(name)) << "a typed name waits for the enter key";
  ASSERT_NO_FATAL_FAILURE(Type(name, "_nameInputField", "  "));
  EXPECT_FALSE(SaveOn(name));
  ASSERT_NO_FATAL_FAILURE(Type(name, "_nameInputField", "Alex"));
  Click(name, "_saveButton");
  ASSERT_TRUE(WaitForRequests("api/me/confirm_name", 1));
  Settle();
  EXPECT_EQ(edits.names, (std::vector<std::string>{"Alex"}));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<DatingSimChangeNameDialog>() == nullptr; }, 600));

  auto* age = Show<DatingSimChangeAgeDialog>(p);
  ASSERT_NE(age, nullptr);
  Step(40);
  // The focus leaves the field before anything is typed.
  ASSERT_NO_FATAL_FAILURE(EndEditing(age, "_inputField", ""));
  EXPECT_EQ(ErrorOf(age), "") << "an error before anything was typed";
  EXPECT_FALSE(SaveOn(age));
  ASSERT_NO_FATAL_FAILURE(Type(age, "_inputField", "2"));
  EXPECT_FALSE(SaveOn(age));
  EXPECT_EQ(ErrorOf(age), "") << "no verdict while the age is being typed";
  ASSERT_NO_FATAL_FAILURE(Type(age, "_inputField", "25"));
  EXPECT_TRUE(SaveOn(age)) << "a typed age waits for the enter key";
  ASSERT_NO_FATAL_FAILURE(EndEditing(age, "_inputField", "2"));
  EXPECT_FALSE(SaveOn(age));
  EXPECT_NE(ErrorOf(age), "") << "a refused age is said when editing ends";
}

TEST_F(ChangeProfileDialogsTest, TheStorysPhotoSceneCompletesOnlyWithAPhotoAndTellsAClosingWithout) {
  std::vector<std::string> events;
  DatingSimChangeDialogsParameters p;
  p.isDatingRoutes = true;
  p.onSceneCompleted = [&](InternalLinkType) { events.push_back("completed"); };
  p.onHideUncompleted = [&](InternalLinkType type) {
    events.push_back(type == InternalLinkType::DatingSimChangePhotoDialog ? "uncompleted" : "other");
  };
  // The player has no photo of their own: the standard picture is the way on.
  player.profile["isPlayerWithDefaultPhoto"] = true;
  ReloadOwnRecord();
  auto* photo = Show<DatingSimChangePhotoDialog>(p);
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(TextOf(photo, "_titleText"), "Robin, I'm really looking forward to your photo :-).");
  EXPECT_FALSE(Shown(photo, "_saveButton"));
  EXPECT_TRUE(Shown(photo, "_addPhotoIcon")) << "the circle waits for a photo";
  EXPECT_FALSE(Shown(photo, "_avatar"));
  EXPECT_TRUE(Shown(photo, "_selectAvatarButton"));
  EXPECT_EQ(TextOf(photo, "_selectAvatarButtonText"), "Skip");
  Click(photo, "_selectAvatarButton");
  Click(photo, "_selectAvatarButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !events.empty(); }, 600));
  Step(60);
  EXPECT_EQ(edits.defaultPhotos, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"completed"})) << "no uncompleted report after the standard picture";
  EXPECT_EQ(Visible<DatingSimChangePhotoDialog>(), nullptr);

  // The game's onboarding: no way back, no skip; a refused standard picture keeps the dialog.
  p.canClose = false;
  p.isHideSkipButton = true;
  photo = Show<DatingSimChangePhotoDialog>(p);
  EXPECT_FALSE(photo->canClose());
  EXPECT_FALSE(Shown(photo, "_selectAvatarButton"));
  photo->view()->Hide();
  Step(60);
  EXPECT_EQ(events, (std::vector<std::string>{"completed", "uncompleted"}));

  // Closed another way, before its scene: told once, with the dialog's type.
  events.clear();
  p.canClose = true;
  p.isHideSkipButton = false;
  photo = Show<DatingSimChangePhotoDialog>(p);
  edits.failing = {"api/me/setDefaultPhoto"};
  Click(photo, "_selectAvatarButton");
  ASSERT_TRUE(WaitForRequests("api/me/setDefaultPhoto", 2));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Part<engine::Button>(photo, "_selectAvatarButton")->interactable(); }, 600));
  EXPECT_NE(Visible<DatingSimChangePhotoDialog>(), nullptr);
  EXPECT_TRUE(events.empty());
  photo->view()->HideClick();
  Step(60);
  EXPECT_EQ(events, (std::vector<std::string>{"uncompleted"}));

  // A photo of one's own is kept by save.
  player.profile["isPlayerWithDefaultPhoto"] = false;
  ReloadOwnRecord();
  events.clear();
  photo = Show<DatingSimChangePhotoDialog>(p);
  EXPECT_TRUE(Shown(photo, "_saveButton"));
  EXPECT_TRUE(Shown(photo, "_avatar")) << "the circle shows the profile's photo";
  EXPECT_FALSE(Shown(photo, "_addPhotoIcon"));
  Click(photo, "_saveButton");
  Step(60);
  EXPECT_EQ(events, (std::vector<std::string>{"completed"}));
}

}  // namespace
