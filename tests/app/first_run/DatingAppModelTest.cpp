// The first-run model: pages built from the pre-login pages, the flow's states and the progress
// kept under "datingAppProgress" between runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/first_run/DatingAppModel.h"
#include "app/first_run/DatingAppService.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/mapping/RecordReader.h"
#include "core/utils/common/Resolution.h"
#include "net/records/UserProfileRecords.h"
#include "engine/device/Preferences.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl::DatingApp;
using Vorl::Config::DatingAppConfig;
using nlohmann::json;

constexpr const char* kKey = "datingAppProgress";

// Runs the questions through the same reader that parses records, so the tests work on parsed
// configurations and not on hand-filled ones. A reader error is a non-fatal failure: the test is
// marked failed, but it goes on with whatever was read into the configuration.
std::shared_ptr<DatingAppConfig> Config(const json& questions) {
  auto config = std::make_shared<DatingAppConfig>();
  std::string error;
  EXPECT_TRUE(Vorl::Records::ReadJson(questions.dump(), *config, error)) << error;
  return config;
}

// Fills in the three keys these tests give a page. At(2) gives stepId 2, stepName "s2" and bgName
// "bg2.png"; extra fields are passed in first, so the same three keys in them would be
// overwritten.
json At(int id, json fields = json::object()) {
  fields["stepId"] = id;
  fields["stepName"] = "s" + std::to_string(id);
  fields["bgName"] = "bg" + std::to_string(id) + ".png";
  return fields;
}

json Pages(json steps) { return {{"steps", std::move(steps)}}; }

// Steps 1 single, 2 two-button, 3 popup (name), 4 two-button, 5 sign-in, 6 popup (photo), given
// out of order so the sort shows.
json SampleFlow() {
  return {{"bgUrlTemplate", "https://cdn/{resolution}/{imgName}"},
          {"newBgUrlTemplate", "https://cdn/new/{imgName}"},
          {"twoButtonPages", Pages(json::array({At(4, {{"buttons", json::array()}}), At(2, {{"buttons", json::array()}})}))},
          {"singleButtonPages", Pages(json::array({At(1, {{"titleText", "Hi"}, {"buttons", json::array({{{"id", 7}, {"type", 60}}})}})}))},
          {"popupPages", Pages(json::array({At(6, {{"popupType", 2}}), At(3, {{"popupType", 0}})}))},
          {"registrationPage", Pages(json::array({At(5)}))}};
}

// With nothing stored, the default text "null" parses to a null JSON value. A lookup such as
// Stored()["completedSteps"] then fails the comparison instead of throwing on empty text.
json Stored() { return json::parse(Vorl::PlayerPrefs::GetString(kKey, "null")); }

class DatingAppModelTest : public vorltest::EngineTest {
 protected:
  // The model reads its progress from the preferences while it is constructed, so a record left by
  // another test would change where the next flow starts. That is why they are wiped both before
  // and after a test.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
  }
  void TearDown() override {
    engine::Preferences::DeleteAll();
    EngineTest::TearDown();
  }
  // Call this before constructing the model: a model that already exists has done its loading and
  // does not see the new record.
  static void Store(const json& progress) { Vorl::PlayerPrefs::SetString(kKey, progress.dump()); }
};

// The two-button list gives 4 before 2 and the popup list 6 before 3, so the order 1 to 6 can come
// only from sorting the merged lists by step id.
TEST_F(DatingAppModelTest, PagesAreBuiltFromEveryListAndSortedByStep) {
  DatingAppModel model(Config(SampleFlow()));
  ASSERT_TRUE(model.IsValid());
  std::vector<int> ids;
  std::vector<PageType> types;
  for (const auto& page : model.GetPageModels()) {
    ids.push_back(page->GetStepId());
    types.push_back(page->GetPageType());
  }
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(types, (std::vector<PageType>{PageType::SingleButton, PageType::TwoButton, PageType::Popup, PageType::TwoButton,
                                          PageType::Auth, PageType::Popup}));
  // An id that names no page gives a null pointer, so callers have to check the result before
  // using it.
  EXPECT_EQ(model.GetByStepId(9), nullptr);
  auto single = std::dynamic_pointer_cast<SingleButtonPageModel>(model.GetByStepId(1));
  ASSERT_TRUE(single);
  EXPECT_EQ(single->button.id, 7);
  // The number 60 in the button's JSON is read as ButtonType::GoTo.
  EXPECT_EQ(single->button.type, ButtonType::GoTo);
  EXPECT_EQ(single->GetBgUrl(), "https://cdn/" + Vorl::Utils::Resolution::currentName() + "/bg1.png");
  // Nothing stored: the flow starts in None with nothing completed, and building writes nothing.
  EXPECT_EQ(model.GetState(), DatingAppState::None);
  EXPECT_FALSE(engine::Preferences::HasKey(kKey));
}

// With nothing stored, the service's two answers follow the model's validity, so one expected
// value per row covers the model and the service alike.
TEST_F(DatingAppModelTest, ValidityNeedsAConfigurationWithAPage) {
  struct Case {
    const char* name;
    // The optional separates a configuration that is absent (nullopt, handed to the model as a
    // null pointer) from one that is present but empty.
    std::optional<json> questions;
    bool valid;
  };
  const Case cases[] = {
      {"no questions object", std::nullopt, false},
      {"an empty object", json::object(), false},
      {"lists without steps", {{{"infoPages", {{"steps", json::array()}}}}}, false},
      {"only a sign-in page", {{{"registrationPage", Pages(json::array({At(1)}))}}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DatingAppModel model(c.questions ? Config(*c.questions) : nullptr);
    EXPECT_EQ(model.IsValid(), c.valid);
    DatingAppService service;
    service.SetModel(std::make_shared<DatingAppModel>(c.questions ? Config(*c.questions) : nullptr));
    EXPECT_EQ(service.IsActive(), c.valid);
    EXPECT_EQ(service.IsEnabled(), c.valid);
  }
  // A service that was given no model answers that it is inactive instead of dereferencing a null
  // pointer.
  EXPECT_FALSE(DatingAppService().IsActive()) << "no model set";
}

// Active and enabled part ways at Finished: the pages no longer run, yet the flow still counts as
// enabled, while Exited switches both off.
TEST_F(DatingAppModelTest, TheStoredStateDecidesWhetherTheFlowRuns) {
  struct Case {
    DatingAppState stored;
    bool active, enabled;
  };
  const Case cases[] = {{DatingAppState::None, true, true},
                        {DatingAppState::Active, true, true},
                        {DatingAppState::Finished, false, true},
                        {DatingAppState::Exited, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    // The record is overwritten before the row's model is built, since the state is taken over
    // during construction.
    Store({{"completedSteps", json::array()}, {"newBgInfo", json::array()}, {"datingAppState", static_cast<int>(c.stored)}});
    DatingAppService service;
    service.SetModel(std::make_shared<DatingAppModel>(Config(SampleFlow())));
    EXPECT_EQ(service.IsActive(), c.active);
    EXPECT_EQ(service.IsEnabled(), c.enabled);
  }
}

// Of the stored steps 3, 99 and 1, step 99 names no page and is dropped. Of the stored
// backgrounds, 42 is dropped for the same reason and 1 because it belongs to a single-button page;
// the one for step 2 stays.
TEST_F(DatingAppModelTest, LoadingKeepsOnlyWhatTheConfigurationStillHas) {
  Store({{"completedSteps", {3, 99, 1}},
         {"newBgInfo", json::array({{{"stepId", 2}, {"bgUrl", "u2"}}, {{"stepId", 1}, {"bgUrl", "u1"}}, {{"stepId", 42}, {"bgUrl", "x"}}})},
         {"datingAppState", 10}});
  DatingAppModel model(Config(SampleFlow()));
  // The stored order is the order of completion and is kept as it was, so the list reads 3, 1 and
  // is not sorted.
  EXPECT_EQ(model.completedSteps(), (std::vector<int>{3, 1}));
  EXPECT_TRUE(model.GetByStepId(3)->IsCompleted());
  EXPECT_FALSE(model.GetByStepId(2)->IsCompleted());
  EXPECT_EQ(model.GetByStepId(2)->GetBgUrl(), "u2") << "a two-button page takes its stored background";
  EXPECT_NE(model.GetByStepId(1)->GetBgUrl(), "u1") << "other pages keep theirs";
  EXPECT_EQ(model.updatedBgUrls(), (std::vector<BgInfo>{{2, "u2"}}));
  // The rewritten record keeps only what the current pages have, with its keys in order.
  EXPECT_EQ(Vorl::PlayerPrefs::GetString(kKey), R"({"completedSteps":[3,1],"newBgInfo":[{"stepId":2,"bgUrl":"u2"}],"datingAppState":10})");
}

// The text breaks off before its closing brace, so parsing fails as a whole and no part of it is
// taken over. The model then stands as if nothing had been stored, and the failure is logged.
TEST_F(DatingAppModelTest, ADamagedRecordStartsTheFlowAfresh) {
  Vorl::PlayerPrefs::SetString(kKey, "{\"completedSteps\":\"oops\"");
  // The capture has to exist before the model does, because the message is written during
  // construction.
  vorltest::LogCapture log;
  DatingAppModel model(Config(SampleFlow()));
  EXPECT_TRUE(model.completedSteps().empty());
  EXPECT_EQ(model.GetState(), DatingAppState::None);
  EXPECT_TRUE(log.Contains("[DatingAppModel] The saved progress could not be read"));
}

// The arguments of SetStepCompleted are the step, the new flag and whether to stay silent. A
// silent change lives in memory until some later call saves the whole record: step 2 is completed
// silently, and it reaches the preferences with the save for step 1, giving [2,1].
TEST_F(DatingAppModelTest, CompletingStepsSavesUnlessSilent) {
  DatingAppModel model(Config(SampleFlow()));
  model.SetStepCompleted(77, true, false);
  EXPECT_FALSE(engine::Preferences::HasKey(kKey)) << "an unknown step changes and writes nothing";
  model.SetStepCompleted(2, true, true);
  EXPECT_FALSE(engine::Preferences::HasKey(kKey)) << "silent";
  model.SetStepCompleted(1, true, false);
  // Completing a step again adds no second entry to the list.
  model.SetStepCompleted(1, true, false);
  EXPECT_EQ(Stored()["completedSteps"], json({2, 1})) << "in the order of completion, once";
  model.SetStepCompleted(2, false, false);
  EXPECT_EQ(Stored()["completedSteps"], json({1}));
  EXPECT_FALSE(model.GetByStepId(2)->IsCompleted());
  // Changing the state saves at once, and leaving the flow by Exited also counts as completed for
  // the model.
  model.SetState(DatingAppState::Exited);
  EXPECT_EQ(Stored()["datingAppState"], 30);
  EXPECT_TRUE(model.IsCompleted());
}

// The number in the new image name is the position in the given list, counted from 1, and not the
// step id. For the list 4, 1, 2 with prefix "a", step 4 gets a_1, step 1 gets a_2 and step 2 gets
// a_3. Step 1 is a single-button page, so it uses up a number and is recorded in updatedBgUrls,
// but its own background stays.
TEST_F(DatingAppModelTest, AChoiceReplacesTheBackgroundsOfTheListedSteps) {
  DatingAppModel model(Config(SampleFlow()));
  model.UpdateBgNamePrefix({4, 1, 2}, "https://cdn/new/{imgName}", "a");
  EXPECT_EQ(model.GetByStepId(4)->GetBgUrl(), "https://cdn/new/a_1.png");
  EXPECT_EQ(model.GetByStepId(2)->GetBgUrl(), "https://cdn/new/a_3.png");
  EXPECT_NE(model.GetByStepId(1)->GetBgUrl(), "https://cdn/new/a_2.png") << "only two-button pages change";
  EXPECT_EQ(model.updatedBgUrls(), (std::vector<BgInfo>{{4, "https://cdn/new/a_1.png"}, {1, "https://cdn/new/a_2.png"}, {2, "https://cdn/new/a_3.png"}}));
  EXPECT_FALSE(engine::Preferences::HasKey(kKey)) << "the next save carries them";
  // UpdateBgNamePrefix changes memory alone; this call is what writes the new backgrounds, which
  // the second model then loads.
  model.SetState(DatingAppState::Active);
  // The next run restores the two-button pages' choice.
  DatingAppModel again(Config(SampleFlow()));
  EXPECT_EQ(again.GetByStepId(4)->GetBgUrl(), "https://cdn/new/a_1.png");
}

TEST_F(DatingAppModelTest, UrlTemplates) {
  const std::string res = Vorl::Utils::Resolution::currentName();
  struct Case {
    const char* urlTemplate;
    const char* name;
    std::string url;
  };
  // Every occurrence of a placeholder is replaced, so "b" gives b/b in the second row. An empty
  // template or an empty name gives an empty URL and not a half-filled one, and a template without
  // placeholders comes back unchanged.
  const Case cases[] = {{"https://cdn/{resolution}/{imgName}", "a.png", "https://cdn/" + res + "/a.png"},
                        {"https://cdn/{imgName}/{imgName}", "b", "https://cdn/b/b"},
                        {"", "a.png", ""},
                        {"https://cdn/{imgName}", "", ""},
                        {"https://cdn/fixed.png", "a.png", "https://cdn/fixed.png"}};
  for (const Case& c : cases) EXPECT_EQ(ButtonModel::GetUrlFromTemplate(c.urlTemplate, c.name), c.url) << c.urlTemplate;
}

// Panel type 10 asks for 4 players and type 0 for 5. Type 3 makes the reader return false, yet the
// page is still built with the default panel and so asks for 5 as well.
TEST_F(DatingAppModelTest, ProfilesCountFollowsThePanelType) {
  for (auto [panelType, count] : {std::pair{10, 4}, std::pair{0, 5}, std::pair{3, 5}}) {
    // A type the client does not know keeps the default, and is a reader error.
    auto config = std::make_shared<DatingAppConfig>();
    std::string error;
    const json questions = {{"profilePages", Pages(json::array({At(1, {{"panelType", panelType}})}))}};
    EXPECT_EQ(Vorl::Records::ReadJson(questions.dump(), *config, error), panelType != 3) << error;
    DatingAppModel model(config);
    auto page = std::dynamic_pointer_cast<ProfilesPageModel>(model.GetByStepId(1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetProfilesCount(), count) << panelType;
  }
}

// Step 3 is stored as completed first, so the call has to clear one flag (name needed) and set
// another (photo not needed). Afterwards a page's own flag can differ from completedSteps: step 3
// is open although the list still holds it.
TEST_F(DatingAppModelTest, UserDataMarksThePopupPagesTheServerDoesNotNeed) {
  DatingAppModel model(Config(SampleFlow()));
  model.SetStepCompleted(3, true, false);
  const std::string saved = Vorl::PlayerPrefs::GetString(kKey);
  Vorl::Config::UserInfoTutorialData data;
  data.isNameNeed = true;
  data.isPhotoNeed = false;
  model.TryCompleteStepsByUserData(data);
  EXPECT_FALSE(model.GetByStepId(3)->IsCompleted()) << "the name is still needed";
  EXPECT_TRUE(model.GetByStepId(6)->IsCompleted()) << "the photo is not";
  EXPECT_FALSE(model.GetByStepId(2)->IsCompleted()) << "other pages are left alone";
  EXPECT_EQ(Vorl::PlayerPrefs::GetString(kKey), saved) << "flags only: the list and the record stay";
  EXPECT_EQ(model.completedSteps(), (std::vector<int>{3}));
}

// A page given without a buttons list gets a default button of type Next. Its target 0 names no
// particular step, so the flow goes to the page that follows.
TEST_F(DatingAppModelTest, PagesWithoutButtonsStillOfferOneThatMovesOn) {
  DatingAppModel model(Config({{"infoPages", Pages(json::array({At(1)}))}, {"twoButtonPages", Pages(json::array({At(2)}))}}));
  auto info = std::dynamic_pointer_cast<InfoPageModel>(model.GetByStepId(1));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->button.type, ButtonType::Next);
  EXPECT_EQ(info->button.nextStepId, 0);
}

}  // namespace
