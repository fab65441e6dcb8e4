// The about-me and facts flows against the sandbox: the dialogs each step opens with, the saves
// and the generation as sent and answered, the refusals with their codes, and the moderation
// verdicts, which alone change the own about text.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "dialogs/social/AboutQuestionDialogs.h"
#include "dialogs/social/AboutWizardDialogs.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PreloginProfileRecords.h"
#include "net/records/PushEventTable.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/payments/StoreTestSupport.h"
#include "social/profile/AboutController.h"
#include "social/profile/AboutService.h"
#include "social/profile/FactsController.h"
#include "social/profile/FactsService.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest {
namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using nlohmann::json;

// The fixed time that aboutService.now returns. Refill times can then be compared as exact sums
// such as kNow + 500, and a nextGenerationTs of 1000 is long past.
constexpr uint64_t kNow = 1'900'000'000;

// Runs the real controllers and services against a local sandbox server. Requests are checked in
// the records that profiles keeps, the own profile is read through stats, and pushes are fed in
// through dispatch. SetUp leaves the settings unloaded, so that a test can also look at what
// happens before they arrive.
class ProfileEditorsTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    profiles = sandbox::ProfileWorld::Generate("http://127.0.0.1:1/");
    player = sandbox::PlayerWorld::Generate();
    // Set before stats->Load below, which takes a text dump of the profile. A later change to
    // player.profile reaches stats only through another Load, as the test with slots 5 and 0 does.
    player.profile["about"] = "Old text";
    player.profile["facts"] = json::array();
    sandbox::InstallProfileRoutes(server, profiles, player);
    // A fatal failure here ends SetUp; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(server.Start());
    // MakeBackend also fills stats through its last argument, so stats is null until this call and
    // everything that uses it has to come later.
    backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server.baseUrl(), 2, &stats);
    ASSERT_TRUE(stats->Load(player.profile.dump()));
    dispatch.RegisterTable([](auto&& v) { Network::VisitPushEvents(v); });
    aboutController.SetupDependencies(backend);
    aboutService.SetupDependencies(&aboutController, stats);
    aboutService.now = [] { return kNow; };
    factsController.SetupDependencies(backend);
    factsService.SetupDependencies(&factsController, stats);
  }
  void TearDown() override {
    // The services go first because they were given pointers to the controllers. The server stops
    // after both, and the base fixture is torn down last.
    aboutService.Dispose();
    factsService.Dispose();
    aboutController.Clear();
    factsController.Clear();
    server.Stop();
    VorlUITest::TearDown();
  }
  // An options load of the "extended_profile" settings.
  void LoadAbout(const std::string& settings) {
    // The controller is initialised separately from the service: a test that calls only this first
    // half gets pushes handled while the settings are still absent.
    aboutController.Initialize();
    aboutService.Initialize(std::make_shared<Config::AboutSettings>(configtest::Read<Config::AboutSettings>(settings)));
  }
  void LoadFacts(const std::string& settings) {
    factsController.Initialize();
    factsService.Initialize(std::make_shared<Config::FactsSettings>(configtest::Read<Config::FactsSettings>(settings)));
  }
  // Wraps the data in a socket message and gives it to the dispatcher directly. The sandbox server
  // takes no part, so a verdict needs no earlier save and can carry a text that was never sent.
  void Push(const std::string& method, const json& data) {
    dispatch.OnSocketsRecieved(json{{"version", 1}, {"id", method}, {"method", method}, {"data", data}}.dump());
  }
  // The dialogs released since the last call, by name. The test answers for them through the
  // services, as their buttons would, and the answer closes them.
  std::vector<std::string> Opened() {
    // The engine is stepped first, so that a dialog requested just before the call can be released
    // and counted.
    Step(2);
    std::vector<std::string> out(released.begin() + static_cast<long>(seen), released.end());
    seen = released.size();
    // Closing leaves the released list alone, which is why Last can still read a dialog's
    // parameters after Opened has returned.
    CloseDialogs(false);
    return out;
  }
  // Reads the parameters of the newest released dialog, so at least one must have been released.
  // If they are of another type, the failure is recorded and a default T comes back, which lets
  // the test go on without dereferencing null.
  template <class T>
  const T& Last() {
    const T* p = ParameterAt<T>(released.size() - 1);
    EXPECT_NE(p, nullptr) << "the last dialog was " << Released(released.size() - 1);
    static const T none{};
    return p ? *p : none;
  }
  // Runs the engine until the condition holds. The tests assert the result, because the lines that
  // follow read what the answer has changed.
  bool Until(const std::function<bool()>& done) { return engine::Engine::StepUntil(done, 600); }

  sandbox::Sandbox server;
  sandbox::ProfileWorld profiles;
  sandbox::PlayerWorld player;
  Network::BackendConnection* backend = nullptr;
  PlayerStats* stats = nullptr;
  Network::BackendEventDispatch dispatch;
  // Members are destroyed in reverse order, so each service goes before the controller it points
  // to.
  AboutController aboutController;
  AboutService aboutService;
  FactsController factsController;
  FactsService factsService;
  // How many entries of released Opened has already reported. With seen at 2 and three dialogs
  // released, the next call returns just the third and moves seen to 3.
  size_t seen = 0;
};

// One attempt of three is left and a reward of 50 is on offer; the start dialog must show both
// facts, as isGenerationAvailable and as the reward's count.
const char* kAbout = R"({"isEnabled":true,"attemptsAmount":1,"maxAttemptsAmount":3,"nextGenerationTs":0,
  "constitutions":[{"type":1,"text":"Slender"},{"type":3,"text":"Athletic"}],"reward":{"id":1,"count":50}})";

// The steps build on each other through one profile and one service: the first save uses up the
// reward, so the reopened editor has none, and the text accepted midway is the one that the
// refused save must leave in place.
TEST_F(ProfileEditorsTest, TheStartDialogOffersTheOwnTextAndTheRewardUntilASaveAndTheTextChangesOnlyWhenAccepted) {
  aboutService.TryRunDialogSequence("fromProfile", nullptr, false, {});
  EXPECT_TRUE(Opened().empty()) << "nothing opens before the settings";
  LoadAbout(kAbout);
  aboutService.TryRunDialogSequence("fromProfile", nullptr, false, {});
  ASSERT_EQ(Opened(), std::vector<std::string>{"AboutStartDialog"});
  {
    const auto& p = Last<AboutStartDialog::ShowParameters>();
    EXPECT_EQ(p.inputText, "Old text");
    ASSERT_TRUE(p.reward);
    EXPECT_EQ(p.reward->count, 50u);
    EXPECT_EQ(p.cancelButtonText, "Cancel");
    EXPECT_EQ(p.descriptionText, "Fill out a little about yourself to find like-minded people");
    EXPECT_TRUE(p.isGenerationAvailable);
    EXPECT_FALSE(p.isGenerated);
  }

  // Send: the text goes to the moderator; the profile keeps the old text meanwhile.
  bool done = false;
  // The failure callback is left empty, so a refused save never sets done and the wait below
  // fails.
  aboutService.SaveAboutText("I like chess", true, [&] { done = true; }, {});
  ASSERT_TRUE(Until([&] { return done; }));
  ASSERT_EQ(profiles.aboutSaves.size(), 1u);
  EXPECT_EQ(profiles.aboutSaves[0], (json{{"text", "I like chess"}, {"isGenerated", true}}));
  EXPECT_EQ(stats->profile().readOnly()->about(), "Old text");
  EXPECT_EQ(aboutService.GetRewardInfo(), nullptr) << "the reward goes with the first save";

  // A refusal, even one flagged as a result, opens the editor again with the refused text and the code.
  Push("profile.aboutModerationComplete", {{"text", "I like chess"}, {"moderationResult", true}, {"moderationCode", 2},
                                           {"moderationText", "Too personal"}, {"descriptionText", ""}});
  ASSERT_EQ(Opened(), std::vector<std::string>{"AboutStartDialog"});
  {
    const auto& p = Last<AboutStartDialog::ShowParameters>();
    EXPECT_EQ(p.inputText, "I like chess");
    EXPECT_EQ(p.errorCode, 2);
    EXPECT_EQ(p.errorText, "Too personal");
    EXPECT_EQ(p.reward, nullptr);
    EXPECT_EQ(p.descriptionText, "Fill out a little about yourself to find like-minded people");
  }
  EXPECT_EQ(stats->profile().readOnly()->about(), "Old text") << "a refused text never becomes the own text";

  Push("profile.aboutModerationComplete", {{"text", "I like go"}, {"moderationResult", true}, {"moderationCode", 0}});
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(stats->profile().readOnly()->about(), "I like go");

  // A refused save reaches the caller with its code; the text stays.
  AboutGenerateErrorCodes code = AboutGenerateErrorCodes::None;
  // Still true from the first save; without the reset the wait would end at once, before the
  // refusal has arrived.
  done = false;
  aboutService.SaveAboutText(std::string(600, 'a'), false, {}, [&](AboutGenerateErrorCodes c, const std::string&) {
    code = c;
    done = true;
  });
  ASSERT_TRUE(Until([&] { return done; }));
  EXPECT_EQ(code, AboutGenerateErrorCodes::TextTooBig);
  EXPECT_EQ(stats->profile().readOnly()->about(), "I like go");

  // A prompt with a reward shows it even after a save; skipping tells the server.
  Push("profile.showAboutEditPopup", {{"reward", {{"id", 1}, {"count", 20}}}});
  ASSERT_EQ(Opened(), std::vector<std::string>{"AboutUpdateProfileDialog"});
  ASSERT_TRUE(Last<AboutUpdateProfileDialog::ShowParameters>().reward);
  aboutService.SendAboutCancelled();
  // SendAboutCancelled takes no callback here, so the test waits for the sandbox's own count of
  // skips.
  ASSERT_TRUE(Until([&] { return profiles.aboutSkips == 1; }));
}

TEST_F(ProfileEditorsTest, PushesBeforeTheSettingsAreHandled) {
  // The verdict on a text saved in an earlier run still reaches the player; a prompt waits for the settings.
  aboutController.Initialize();
  Push("profile.showAboutEditPopup", {{"reward", nullptr}});
  EXPECT_TRUE(Opened().empty());
  Push("profile.aboutModerationComplete", {{"text", "Hi"}, {"moderationResult", false}, {"moderationCode", 4}, {"moderationText", "No"}});
  ASSERT_EQ(Opened(), std::vector<std::string>{"AboutStartDialog"});
  // With no settings loaded the editor still opens for the verdict, but it must not offer a
  // generation.
  EXPECT_FALSE(Last<AboutStartDialog::ShowParameters>().isGenerationAvailable);
  factsController.Initialize();
  // Unlike the about verdict, a facts verdict with an error opens nothing before the settings;
  // once they are loaded, such a push opens UserFactsDialog.
  Push("profile.factsModerationComplete", {{"facts", {{{"slotId", 0}, {"factId", 1}, {"moderationError", "No"}}}}});
  EXPECT_TRUE(Opened().empty());
}

TEST_F(ProfileEditorsTest, TheQuestionnaireStepsAndTheGenerationAttempts) {
  // Zero attempts, but a refill time of 1000 that lies far before kNow. This is the state in which
  // generation counts as available although no request may go out yet.
  LoadAbout(R"({"isEnabled":true,"attemptsAmount":0,"maxAttemptsAmount":3,"nextGenerationTs":1000,
    "constitutions":[{"type":3,"text":"Athletic"}]})");
  struct StepCase {
    AboutModelFieldType field;
    const char* dialog;
    const char* stepText;
  };
  // The nulls in the last row stand for "no dialog": the name has no step of its own and is shown
  // in the dialog of the City step, filled from the profile's first name.
  const StepCase steps[] = {{AboutModelFieldType::Height, "AboutHeightDialog", "Step 1 from 6"},
                        {AboutModelFieldType::Constitution, "AboutBodyDialog", "Step 2 from 6"},
                        {AboutModelFieldType::Education, "AboutCareerDialog", "Step 3 from 6"},
                        {AboutModelFieldType::City, "AboutOtherDialog", "Step 4 from 6"},
                        {AboutModelFieldType::Description, "AboutDescriptionDialog", "Step 5 from 6"},
                        {AboutModelFieldType::Tone, "AboutToneDialog", "Step 6 from 6"},
                        {AboutModelFieldType::Name, nullptr, nullptr}};
  for (const StepCase& s : steps) {
    aboutService.ShowDialogByField(s.field);
    // Kept in a variable because Opened reports each dialog once; a second call in the same round
    // would return an empty list.
    const auto opened = Opened();
    if (!s.dialog) {
      EXPECT_TRUE(opened.empty()) << "a kind without a step opens nothing";
      continue;
    }
    ASSERT_EQ(opened, std::vector<std::string>{s.dialog});
    // The body and other dialogs are read through their own parameter types, the remaining steps
    // through the shared AboutStepParameters.
    if (s.field == AboutModelFieldType::Constitution) {
      ASSERT_EQ(Last<AboutBodyDialog::ShowParameters>().constitutions.size(), 1u);
      EXPECT_EQ(Last<AboutBodyDialog::ShowParameters>().stepText, s.stepText);
    } else if (s.field == AboutModelFieldType::City) {
      const auto& p = Last<AboutOtherDialog::ShowParameters>();
      ASSERT_TRUE(p.playerName && p.city);
      EXPECT_EQ(p.playerName->value, stats->profile().readOnly()->firstName());
      EXPECT_FALSE(p.city->isEnabled);
    } else {
      EXPECT_EQ(Last<AboutStepParameters>().stepText, s.stepText);
    }
  }

  // No attempt left but the refill time has passed: available, yet nothing is sent before the refill.
  EXPECT_TRUE(aboutService.IsGenerationAvailable());
  bool called = false;
  // Both callbacks set the same flag, so an answer of either kind would be noticed. A request that
  // must not happen cannot be waited for, hence the fixed number of steps before the check.
  aboutService.TryGenerateAboutText([&] { called = true; }, [&](auto, const auto&) { called = true; });
  Step(30);
  EXPECT_TRUE(profiles.aboutGenerations.empty());
  EXPECT_FALSE(called);
  // The refill turns 0 attempts into 1 and moves the next refill to kNow plus the cooldown.
  aboutService.OnTimerEnded();
  ASSERT_TRUE(aboutService.generationInfo.value());
  EXPECT_EQ(aboutService.generationInfo.value()->attemptsCount, 1);
  EXPECT_EQ(aboutService.generationInfo.value()->generateTs, kNow + AboutService::GENERATION_COOLDOWN);
  // The clock still stands at kNow, now before the refill time, so ending the timer again must not
  // move that time by another cooldown.
  aboutService.OnTimerEnded();
  EXPECT_EQ(aboutService.generationInfo.value()->generateTs, kNow + AboutService::GENERATION_COOLDOWN) << "one attempt per refill";

  // The request carries the answers given, nulls for the others and the flags of name, age and gender.
  aboutService.SetField(AboutModelFieldType::Height, "180", true);
  aboutService.SetField(AboutModelFieldType::Constitution, "3", true);
  // Age travels as a flag: switched off here it is sent as useAge false, while the untouched name
  // goes out as useName true.
  aboutService.SetFieldEnabled(AboutModelFieldType::Age, false);
  // The sandbox has one attempt and the generation uses it, so the service must end at 0 of 3. Its
  // refill time must become the server's kNow + 500 in place of the cooldown it had worked out
  // itself.
  profiles.aboutAttempts = 1;
  profiles.aboutNextGenerationTs = kNow + 500;
  aboutService.TryGenerateAboutText([&] { called = true; }, {});
  ASSERT_TRUE(Until([&] { return called; }));
  ASSERT_EQ(profiles.aboutGenerations.size(), 1u);
  const json& sent = profiles.aboutGenerations[0];
  EXPECT_EQ(sent["height"], "180");
  EXPECT_EQ(sent["constitution"], "3");
  EXPECT_TRUE(sent["tone"].is_null());
  EXPECT_EQ(sent["useAge"], false);
  EXPECT_EQ(sent["useName"], true);
  EXPECT_EQ(aboutService.generationInfo.value()->attemptsCount, 0);
  EXPECT_EQ(aboutService.generationInfo.value()->maxAttempts, 3);
  EXPECT_EQ(aboutService.generationInfo.value()->generateTs, kNow + 500);

  // Proposals arrive by push; a chosen one opens the editor as generated.
  Push("profile.aboutGenerationComplete", {{"text", "A calm athlete"}});
  ASSERT_EQ(aboutService.generatedTexts.Count(), 1);
  // Both calls come before a single Opened, so exactly one dialog may result from the pair.
  aboutService.ApplyGeneratedText("A calm athlete", "AboutGenerationDialog");
  aboutService.ApplyGeneratedText("", "AboutGenerationDialog");
  ASSERT_EQ(Opened(), std::vector<std::string>{"AboutStartDialog"});
  EXPECT_TRUE(Last<AboutStartDialog::ShowParameters>().isGenerated);
  EXPECT_EQ(Last<AboutStartDialog::ShowParameters>().inputText, "A calm athlete");

  // The server says no attempt is left: the code reaches the caller and the attempts stay as they were.
  aboutService.OnTimerEnded();
  // The service is given an attempt by hand while the sandbox has none left. With zero attempts on
  // its own side it would hold the request back, and the server's refusal could not be reached.
  aboutService.generationInfo.SetValue(std::make_shared<const GenerationInfo>(GenerationInfo{1, 3, 0}));
  AboutGenerateErrorCodes code = AboutGenerateErrorCodes::None;
  aboutService.TryGenerateAboutText({}, [&](AboutGenerateErrorCodes c, const std::string&) { code = c; });
  ASSERT_TRUE(Until([&] { return code != AboutGenerateErrorCodes::None; }));
  EXPECT_EQ(code, AboutGenerateErrorCodes::NotEnoughAttempt);
  EXPECT_EQ(aboutService.generationInfo.value()->attemptsCount, 1);
}

// Three slots and three questions. The slots exist even when the profile has no facts, so the
// model starts with three empty entries.
const char* kFacts = R"({"isEnabled":true,"slotsAmount":3,"reward":{"id":1,"count":10},"facts":[
  {"factId":11,"factText":"Favourite dish?","exampleText":"Pasta"},
  {"factId":12,"factText":"Dream trip?","exampleText":"Iceland"},
  {"factId":13,"factText":"Pet?","exampleText":"A cat"}]})";

// The callbacks stored in each dialog's parameters stand in for its buttons, and each one opens
// the next dialog of the chain.
TEST_F(ProfileEditorsTest, AFirstFactGoesFromThePickerToTheAnswerToTheListAndIsSaved) {
  LoadFacts(kFacts);
  ASSERT_TRUE(factsService.model());
  EXPECT_EQ(factsService.model()->slotToUserFacts().size(), 3u);
  EXPECT_TRUE(factsService.model()->IsEmptyFacts());
  factsService.ShowFactsInitialDialog(0, false, "fromProfile");
  ASSERT_EQ(Opened(), std::vector<std::string>{"FactsSelectionDialog"});
  // Taken by value, so that its callbacks and facts can be used while further dialogs are
  // released.
  const auto picker = Last<FactsSelectionDialog::ShowParameters>();
  EXPECT_EQ(picker.slotId, 0);
  EXPECT_EQ(picker.facts.size(), 3u);
  EXPECT_EQ(factsService.GetSkipButtonLocKey(false, true), "later");
  ASSERT_TRUE(picker.reward);

  // Index 1 is the second question of kFacts, the one with id 12.
  picker.onFactSelected(picker.facts[1], 0, "");
  ASSERT_EQ(Opened(), std::vector<std::string>{"FactAnswerDialog"});
  const auto answer = Last<FactAnswerDialog::ShowParameters>();
  EXPECT_EQ(answer.factItem.factId, 12);
  // The answer goes into slot 0 of the model only; the server hears of it when TrySaveFacts is
  // called.
  answer.onCompleted(answer.factItem, answer.slotId, "Iceland, twice");
  ASSERT_EQ(Opened(), std::vector<std::string>{"UserFactsDialog"});
  EXPECT_EQ(Last<UserFactsDialog::ShowParameters>().facts[0].answerText, "Iceland, twice");

  // A second question: the picker no longer offers the one in use.
  Last<UserFactsDialog::ShowParameters>().onSlotAction(SlotButtonType::AddNewFact, 1);
  ASSERT_EQ(Opened(), std::vector<std::string>{"FactsSelectionDialog"});
  for (const auto& item : Last<FactsSelectionDialog::ShowParameters>().facts) EXPECT_NE(item.factId, 12);

  bool saved = false;
  factsService.TrySaveFacts([&] { saved = true; });
  ASSERT_TRUE(Until([&] { return saved; }));
  ASSERT_EQ(profiles.factsSaves.size(), 1u);
  // Just the filled slot is sent, without the question's text, although the own profile keeps an
  // entry for each of the three slots.
  EXPECT_EQ(profiles.factsSaves[0], (json::array({{{"factId", 12}, {"slotId", 0}, {"factAnswer", "Iceland, twice"}}})));
  // The own facts change as soon as the save succeeds, whereas the own about text waits for the
  // moderator's verdict.
  const auto* own = stats->profile().readOnly()->facts();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->size(), 3u) << "every slot, the empty ones too";
  EXPECT_EQ(factsService.GetRewardInfo(), nullptr);
  // After the save, with the second argument false, the first argument alone chooses between the
  // two keys.
  EXPECT_EQ(factsService.GetSkipButtonLocKey(false, false), "ostrel_back");
  EXPECT_EQ(factsService.GetSkipButtonLocKey(true, false), "ostrel_skip");
}

TEST_F(ProfileEditorsTest, SlotsAreNamedByTheirIdsAndAVerdictWithErrorsReopensTheList) {
  // The profile's facts sit in slots 5 and 0: the list shows slots 0 to 2 and then 5, and a slot's
  // button names the slot, not its place in the list.
  player.profile["facts"] = json::array({{{"slotId", 5}, {"factId", 13}, {"factText", "Pet?"}, {"answerText", "A cat"}},
                                         {{"slotId", 0}, {"factId", 11}, {"factText", "Favourite dish?"}, {"answerText", "Soup"}}});
  // Must come before LoadFacts, so that the model it builds starts from the profile with the two
  // stored facts.
  ASSERT_TRUE(stats->Load(player.profile.dump()));
  LoadFacts(kFacts);
  factsService.ShowFactsInitialDialog(0, false, "fromProfile");
  ASSERT_EQ(Opened(), std::vector<std::string>{"UserFactsDialog"});
  const auto list = Last<UserFactsDialog::ShowParameters>();
  ASSERT_EQ(list.facts.size(), 4u);
  EXPECT_EQ(list.facts[3].slotId, 5);
  list.onSlotAction(SlotButtonType::EditFact, list.facts[3].slotId);
  ASSERT_EQ(Opened(), std::vector<std::string>{"FactAnswerDialog"});
  EXPECT_EQ(Last<FactAnswerDialog::ShowParameters>().slotId, 5);
  EXPECT_EQ(Last<FactAnswerDialog::ShowParameters>().factItem.exampleText, "A cat") << "the answer to edit";

  list.onSlotAction(SlotButtonType::DeleteFact, 5);
  ASSERT_EQ(Opened(), std::vector<std::string>{"FactDeleteDialog"});
  // The delete button merely opened the confirmation. The fact leaves the model here, by slot id,
  // and one of the two remains.
  Last<FactDeleteDialog::ShowParameters>().onCompleted(5);
  ASSERT_EQ(Opened(), std::vector<std::string>{"UserFactsDialog"});
  EXPECT_EQ(factsService.model()->GetModelAsFactData().size(), 1u);
  // The deletion was never saved, so going back to the stored facts brings slot 5 back.
  factsService.ResetFacts();
  EXPECT_EQ(factsService.model()->GetModelAsFactData().size(), 2u) << "closing the list drops the unsaved deletion";

  // A verdict without errors changes nothing; one with errors shows the refused answers.
  Push("profile.factsModerationComplete", {{"facts", {{{"slotId", 0}, {"factId", 11}, {"answerText", "Soup"}, {"moderationError", ""}}}}});
  EXPECT_TRUE(Opened().empty());
  Push("profile.factsModerationComplete",
       {{"facts", {{{"slotId", 0}, {"factId", 11}, {"factText", "Favourite dish?"}, {"answerText", "Rude"}, {"moderationError", "Rude"}}}}});
  ASSERT_EQ(Opened(), std::vector<std::string>{"UserFactsDialog"});
  EXPECT_EQ(Last<UserFactsDialog::ShowParameters>().fromPlace, "moderation");
  // The refused answer "Rude" is shown from the push; it does not replace what the profile holds.
  EXPECT_EQ(stats->profile().readOnly()->facts()->size(), 2u) << "the stored facts stay";
  // A new answer keeps the moderator's complaint until the model is replaced.
  factsService.TrySetFactAnswer(Config::FactItem{11, "Favourite dish?", ""}, 0, "Soup again");
  EXPECT_EQ(factsService.model()->slotToUserFacts()[0].moderationError, "Rude");

  // Every slot emptied and the picker skipped: an empty list is saved.
  factsService.DeleteFact(0);
  factsService.DeleteFact(5);
  // The two deletions may release more than one dialog, so only the newest counts: once no fact is
  // left, the picker takes the place of the list.
  ASSERT_EQ(Opened().back(), "FactsSelectionDialog");
  Last<FactsSelectionDialog::ShowParameters>().onSkipPressed();
  // A count of exactly one also shows that the edits, the deletion, the reset and the verdicts
  // before it sent no save.
  ASSERT_TRUE(Until([&] { return profiles.factsSaves.size() == 1; }));
  EXPECT_EQ(profiles.factsSaves[0], json::array());
}

}  // namespace
}  // namespace vorltest
