// The change-photo dialog against the sandbox: what the gallery hands over is refused with a
// message and nothing sent, or uploaded within the bound and shown; the server's refusals keep
// the dialog; an upload outlives a closed dialog; the standard picture ends it only when taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Game.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "notifications/InGameNotificationController.h"
#include "platform/SocialSdk.h"
#include "sandbox/DialogsRoutes.h"
#include "support/ScriptedStartup.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/VorlUI.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/social/ChangePhotoDialog.h"
#include "dialogs/social/DatingSimChangeDialogs.h"
#include "dialogs/social/GeneratedAvatarDialog.h"
#include "engine/media/Texture.h"
#include "platform/GalleryPicker.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileEditRoutes.h"
#include "sandbox/ProfileRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/facade/NotificationManager.h"

namespace {

namespace fs = std::filesystem;
using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using platform::GalleryPicker;

// Runs the photo dialogs against a sandbox server, with scripted gallery picks in place of a real
// picker. Test pictures are written to a folder, picked through the dialog's own buttons and
// uploaded; the tests then compare request counts, uploaded bytes, error lines and callbacks.
// `profiles` steers the upload answers and `edits` those for standard and generated pictures.
// Gallery, texts and module configuration are process-wide, so SetUp and TearDown both put them
// into a known state.
class ChangePhotoDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    GalleryPicker::ResetForTests();
    UI::ISettingsErrorTexts::Set(std::make_shared<UI::NotificationManagerTexts>());
    StartBackend();
    engine::SceneObject::Create("Config")->MakeComponent<GameConfig>();
    Config::ModulesConfig::instance().Setup();
    sandbox::InstallDialogsRoutes(*server);
    sandbox::InstallPlayerRoutes(*server, player);
    sandbox::InstallProfileRoutes(*server, profiles, player);
    // Points into the fixture's player, so profile edits and the player routes work on one record.
    // `player` has to stay in place while the routes are in use.
    edits.profile = &player.profile;
    sandbox::InstallProfileEditRoutes(*server, edits);
    std::string error;
    // The error text is printed on failure. A fatal failure in SetUp keeps the test body from
    // running on an empty profile.
    ASSERT_TRUE(playerStats->Load(player.profile.dump(), &error)) << error;
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The module configuration is a singleton: avatars set up by ConfigureAvatars() would
    // otherwise still be there for the next test.
    Config::ModulesConfig::instance().UpdateModules({{"user_profile", false, {"{}"}}});
    GalleryPicker::ResetForTests();
    // The texts stay as the app installs them: without them every later error line is empty.
    UI::ISettingsErrorTexts::Set(std::make_shared<UI::NotificationManagerTexts>());
    DialogTest::TearDown();
  }
  std::string File(const std::string& name, const std::string& bytes) {
    const auto path = dir / name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is returned. An existing file of that name is overwritten.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string Picture(int w, int h, bool png) {
    auto t = engine::Texture::Create(w, h);
    // One flat colour keeps even a 4000 by 3000 picture small once encoded, so such a file is
    // large in pixels, not in bytes.
    t->Fill({120, 60, 200, 255});
    return png ? t->EncodeToPNG() : t->EncodeToJPG(90);
  }
  static ChangePhotoDialogContent* Content(ChangePhotoDialog* dialog) {
    // A null dialog or a view of another type gives null instead of a crash. PickThroughDialog()
    // does not check for it, so the dialog must be open with its content.
    auto* view = dialog ? dynamic_cast<ChangePhotoDialogView*>(dialog->view()) : nullptr;
    return view ? view->GetContent() : nullptr;
  }
  // Picks `path` through the dialog's pick button and steps until the pick was handled.
  void PickThroughDialog(ChangePhotoDialog* dialog, const std::string& path) {
    // Set before the click, because the click is what asks the picker for a file.
    GalleryPicker::SetNextPickForTests(path);
    // Which button is active depends on whether a photo was already uploaded; the one the player
    // could press is clicked.
    Content(dialog)->selectPhotoButton()->sceneObject()->isActive() ? Click(dialog, "_selectPhotoButton")
                                                                      : Click(dialog, "_selectOtherPhotoButton");
    Step(3);
  }

  sandbox::PlayerWorld player = sandbox::PlayerWorld::Generate();
  sandbox::ProfileWorld profiles;
  sandbox::ProfileEditWorld edits;
  fs::path dir = fs::path(vorltest::TestDataRoot()) / "change_photo";
};

TEST_F(ChangePhotoDialogTest, PickedFilesAreRefusedWithAMessageOrUploadedWithinTheBoundAndShown) {
  // `make` writes the file under the given name and returns its path. Width and height are the
  // size expected at the server and stay 0 for rows that send nothing.
  struct Row {
    std::string name;
    std::function<std::string(const std::string&)> make;
    bool sent;
    int width = 0, height = 0;
  };
  // Both sides shrink by one factor. The strip goes from 20000 to 2560, a factor of 0.128, and 100
  // times that is 12.8, cut to 12. The camera picture goes from 4000 to 1920, a factor of 0.48,
  // and 3000 becomes 1440.
  const std::vector<Row> rows{
      {"huge.jpg",
       [&](const std::string& name) {
         // Starts as a real 16 by 16 JPEG and is then stretched to 30 << 20 = 31457280 bytes, so
         // its beginning is still a valid picture and its size is what stands out.
         const std::string path = File(name, Picture(16, 16, false));
         fs::resize_file(path, uintmax_t{30} << 20);
         return path;
       },
       false},
      {"x.gif", [&](const std::string& name) { return File(name, "plain text, named like a picture"); }, false},
      {"photo.webp", [&](const std::string& name) { return File(name, std::string("RIFF\x24\0\0\0WEBPVP8 ", 16) + "data"); }, false},
      {"strip.png", [&](const std::string& name) { return File(name, Picture(100, 20000, true)); }, true, 12, 2560},
      {"camera.jpg", [&](const std::string& name) { return File(name, Picture(4000, 3000, false)); }, true, 1920, 1440},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int done = 0;
    ChangePhotoDialogParameters p;
    // An own photo adds 1 and a standard picture 100, so a final value of 1 proves one ending of
    // the right kind. A doubled save would give 2.
    p.onDone = [&](bool isDefault) { done += isDefault ? 100 : 1; };
    auto* dialog = Show<ChangePhotoDialog>(p);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(Content(dialog), nullptr);
    // The server counts over all rows, so each row compares with the count at its start.
    const int before = server->RequestCount("api/me/update_photo");
    PickThroughDialog(dialog, row.make(row.name));
    if (!row.sent) {
      // Lets a request that should not exist show itself before the count is compared.
      Settle(5);
      EXPECT_EQ(server->RequestCount("api/me/update_photo"), before) << "nothing sent";
      EXPECT_EQ(Content(dialog)->errorText(), "Invalid photo, try again");
      EXPECT_NE(Visible<ChangePhotoDialog>(), nullptr) << "the dialog stays for another pick";
    } else {
      ASSERT_TRUE(WaitForRequests("api/me/update_photo", before + 1));
      ASSERT_TRUE(engine::Engine::StepUntil([&] { return Content(dialog)->saveButton()->sceneObject()->isActiveInTree(); }, 600))
          << "the uploaded photo is shown with its save";
      const auto request = server->LastRequest("api/me/update_photo");
      ASSERT_TRUE(request);
      const sandbox::FormPart* photo = request->Part("photo");
      ASSERT_NE(photo, nullptr);
      EXPECT_EQ(photo->fileName, "photo.jpg") << "the picked file's name stays on the device";
      // Decodes the bytes the server received, so the size is checked on the upload itself and not
      // on the picture in memory.
      auto sent = engine::Texture::FromImageBytes(photo->data);
      ASSERT_TRUE(sent) << "JPEG bytes";
      EXPECT_EQ(sent->width(), row.width);
      EXPECT_EQ(sent->height(), row.height);
      EXPECT_FALSE(Content(dialog)->selectPhotoButton()->sceneObject()->isActiveInTree());
      EXPECT_GT(server->RequestCount("api/me/get"), 0) << "the own record was loaded again";
      Click(dialog, "_saveButton");
      // The second press comes before the dialog has had a step to close, and must not report a
      // second ending.
      Click(dialog, "_saveButton");
      Step(40);
      EXPECT_EQ(done, 1) << "one save, no standard picture";
      EXPECT_EQ(Visible<ChangePhotoDialog>(), nullptr);
    }
    // Refused rows leave their dialog open. It is closed here so that the next row starts with a
    // new one.
    if (Visible<ChangePhotoDialog>()) {
      manager->HideDialog(Visible<ChangePhotoDialog>(), false);
      Step(40);
    }
  }
  EXPECT_EQ(profiles.uploadedPhotos, (std::vector<std::string>{"photo.jpg", "photo.jpg"}));
  // Counts the picks, not the uploads: five rows were picked and two of them sent.
  EXPECT_EQ(CountStatistic("avatar_uploaded_click||text_button|"), 5);
}

TEST_F(ChangePhotoDialogTest, ServerRefusalsKeepTheDialogAndAnUploadOutlivesItsDialog) {
  auto* dialog = Show<ChangePhotoDialog>(ChangePhotoDialogParameters{});
  ASSERT_NE(dialog, nullptr);
  // Moderation refuses the picture, then the attempts run out: each is said, the dialog stays.
  profiles.nextUploads = {sandbox::ProfileWorld::kRefusedUpload};
  PickThroughDialog(dialog, File("me.jpg", Picture(64, 64, false)));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !Content(dialog)->errorText().empty(); }, 600));
  EXPECT_EQ(Content(dialog)->errorText(), "Invalid photo, try again");
  profiles.photoUploadsLeft = 0;
  PickThroughDialog(dialog, File("me.jpg", Picture(64, 64, false)));
  // The moderated picture had reached the server as well, so this upload is the second request.
  ASSERT_TRUE(WaitForRequests("api/me/update_photo", 2));
  // Any text ends this wait; the exact comparison after it tells the attempts message from the
  // earlier refusal.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !Content(dialog)->errorText().empty(); }, 600));
  EXPECT_EQ(Content(dialog)->errorText(), "You have reached all available photo upload attempts");
  EXPECT_FALSE(Content(dialog)->saveButton()->sceneObject()->isActiveInTree()) << "no photo to save";
  EXPECT_NE(Visible<ChangePhotoDialog>(), nullptr);

  // An upload the player leaves by closing the dialog still lands and loads the new record.
  profiles.photoUploadsLeft = 5;
  const int reloads = server->RequestCount("api/me/get");
  // Done by hand because PickThroughDialog() runs three steps. A single step leaves the upload
  // under way, as the loader shows, when the dialog is hidden.
  GalleryPicker::SetNextPickForTests(File("late.jpg", Picture(64, 64, false)));
  Click(dialog, "_selectPhotoButton");
  Step(1);
  EXPECT_TRUE(Content(dialog)->isLoaderShown());
  manager->HideDialog(dialog, false);
  // The third request in this test: the refused one, the one without attempts left, and this one.
  ASSERT_TRUE(WaitForRequests("api/me/update_photo", 3));
  ASSERT_TRUE(WaitForRequests("api/me/get", reloads + 1)) << "the record is loaded after a closed dialog's upload";
  Settle();
  // Three requests, one stored photo: the two refusals left nothing behind.
  EXPECT_EQ(profiles.uploadedPhotos, (std::vector<std::string>{"photo.jpg"}));
}

TEST_F(ChangePhotoDialogTest, TheStorysPhotoSceneUploadsAPickShowsItAndCompletesOnlyOnSave) {
  // The scene's opening state depends on this flag, and SetUp has already loaded the profile, so
  // the changed record is loaded again.
  player.profile["isPlayerWithDefaultPhoto"] = true;
  std::string error;
  ASSERT_TRUE(playerStats->Load(player.profile.dump(), &error)) << error;
  // Both callbacks write into one list, so a single comparison shows which came, how often and in
  // what order.
  std::vector<std::string> events;
  DatingSimChangeDialogsParameters p;
  p.isDatingRoutes = true;
  p.onSceneCompleted = [&](InternalLinkType) { events.push_back("completed"); };
  p.onHideUncompleted = [&](InternalLinkType) { events.push_back("uncompleted"); };
  auto* photo = Show<DatingSimChangePhotoDialog>(p);
  ASSERT_NE(photo, nullptr);
  auto* view = dynamic_cast<DatingSimChangePhotoDialogView*>(photo->view());
  ASSERT_NE(view, nullptr);
  auto* content = view->GetContent();
  ASSERT_NE(content, nullptr) << "the default content";
  EXPECT_TRUE(Shown(photo, "_selectPhotoButton"));
  EXPECT_FALSE(Shown(photo, "_saveButton"));

  // A file that is no picture is refused before anything is sent.
  GalleryPicker::SetNextPickForTests(File("x.gif", "plain text, named like a picture"));
  Click(photo, "_selectPhotoButton");
  Settle(5);
  EXPECT_EQ(server->RequestCount("api/me/update_photo"), 0);
  EXPECT_EQ(content->errorText(), "Invalid photo, try again");

  // A refused upload says why and shows nothing new.
  profiles.photoUploadsLeft = 0;
  GalleryPicker::SetNextPickForTests(File("me.jpg", Picture(64, 64, false)));
  Click(photo, "_selectPhotoButton");
  ASSERT_TRUE(WaitForRequests("api/me/update_photo", 1));
  // The earlier refusal also left a text, so the loader has to be gone too before the message is
  // compared.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !content->errorText().empty() && !content->isLoaderShown(); }, 600));
  EXPECT_EQ(content->errorText(), "You have reached all available photo upload attempts");
  EXPECT_FALSE(Shown(photo, "_saveButton"));

  // An accepted upload shows the photo; the scene waits for the save.
  profiles.photoUploadsLeft = 5;
  const int reloads = server->RequestCount("api/me/get");
  GalleryPicker::SetNextPickForTests(File("camera.jpg", Picture(640, 480, false)));
  // The plus button is another way to the same picker; the statistic checked further on records
  // which one was used.
  Click(photo, "_plusButton");
  ASSERT_TRUE(WaitForRequests("api/me/update_photo", 2));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Shown(photo, "_saveButton"); }, 600)) << "the uploaded photo with its save";
  EXPECT_GT(server->RequestCount("api/me/get"), reloads) << "the own record was loaded again";
  EXPECT_TRUE(Shown(photo, "_avatar"));
  EXPECT_FALSE(Shown(photo, "_addPhotoIcon"));
  EXPECT_FALSE(Shown(photo, "_selectPhotoButton"));
  EXPECT_TRUE(Shown(photo, "_selectOtherPhotoButton"));
  EXPECT_TRUE(Shown(photo, "_selectAvatarButton")) << "the skip stays as it was";
  EXPECT_TRUE(events.empty()) << "an upload completes no scene";
  EXPECT_TRUE(HasStatistic("avatar_uploaded_click|default|plus_button|"));
  Click(photo, "_saveButton");
  // Pressed twice, yet the list must hold a single "completed" and no "uncompleted" from the
  // closing dialog.
  Click(photo, "_saveButton");
  Step(40);
  EXPECT_EQ(events, (std::vector<std::string>{"completed"}));
  EXPECT_EQ(Visible<DatingSimChangePhotoDialog>(), nullptr);
}

TEST_F(ChangePhotoDialogTest, TheStandardPictureEndsTheDialogOnlyOnceTheServerTookIt) {
  std::vector<bool> done;
  ChangePhotoDialogParameters p;
  p.onDone = [&](bool isDefault) { done.push_back(isDefault); };
  auto* dialog = Show<ChangePhotoDialog>(p);
  ASSERT_NE(dialog, nullptr);
  // Makes the sandbox refuse the standard picture until the text is cleared again.
  edits.defaultPhotoError = "not_allowed";
  Click(dialog, "_selectAvatarButton");
  // Pressed while the first request is still open, so it must not send another.
  Click(dialog, "_selectAvatarButton");
  ASSERT_TRUE(WaitForRequests("api/me/setDefaultPhoto", 1));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !Content(dialog)->errorText().empty(); }, 600));
  EXPECT_EQ(Content(dialog)->errorText(), "Saving profile error, please try later");
  EXPECT_TRUE(done.empty()) << "a refused standard picture is no ending";
  EXPECT_NE(Visible<ChangePhotoDialog>(), nullptr);
  EXPECT_EQ(server->RequestCount("api/me/setDefaultPhoto"), 1) << "one press, one request";

  edits.defaultPhotoError.clear();
  // The button has to come back after the refusal; a click before that would do nothing and the
  // wait below would run out.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Part<engine::Button>(dialog, "_selectAvatarButton")->interactable(); }, 300));
  Click(dialog, "_selectAvatarButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !done.empty(); }, 600));
  EXPECT_EQ(done, (std::vector<bool>{true}));
  // The sandbox counts accepted pictures only: two requests were made and one was taken.
  EXPECT_EQ(edits.defaultPhotos, 1);
  Step(40);
  EXPECT_EQ(Visible<ChangePhotoDialog>(), nullptr);
}

// Men: race (3) x beard (3) x hair (2); women: race (3) x hair length (3).
void ConfigureAvatars(const std::string& femaleTemplate = "https://cdn.test/av/{gender}_{race}_{hair_length}.png") {
  // Builds one filter entry with a locale key for the filter and one for each value. No
  // translations exist for these keys, so captions fall back to the names in words.
  auto filter = [](const std::string& name, std::vector<std::string> values) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& v : values) list.push_back({{"name", v}, {"locale", "ostrel_gen_avatar_" + name + "_" + v}});
    return nlohmann::json{{"filter", {{"name", name}, {"locale", "ostrel_gen_avatar_" + name}}}, {"values", list}};
  };
  // Gives 3 x 3 x 2 = 18 pictures for men and 3 x 3 = 9 for women. The names in braces in each
  // template match that gender's filters, apart from {gender}.
  const nlohmann::json avatars = {
      {"assumedRace", "asian"},
      {"maleAvatarUrlTemplate", "https://cdn.test/av/{gender}_{race}_{beard_length}_{hair_color}.png"},
      {"femaleAvatarUrlTemplate", femaleTemplate},
      {"maleFilters", {filter("race", {"african", "asian", "white"}), filter("beard_length", {"mustache", "beard", "shaved"}),
                       filter("hair_color", {"light", "dark"})}},
      {"femaleFilters", {filter("race", {"african", "asian", "white"}), filter("hair_length", {"long", "short", "curly"})}}};
  // The module is switched on and takes its parameters as JSON text, hence the dump(). TearDown
  // switches it off again.
  Config::ModulesConfig::instance().UpdateModules({{"user_profile", true, {nlohmann::json{{"generatedAvatars", avatars}}.dump()}}});
}

// Tests the grid alone, without a dialog or server. Matching() takes one index per filter, in
// filter order, where -1 leaves that filter open.
TEST(GeneratedAvatarGridTest, CombinationsUrlsAndPinsFollowTheFilters) {
  std::vector<Config::GenAvatarFilter> filters;
  for (const auto& [name, values] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"race", {"a", "b", "c"}}, {"hair", {"x", "y"}}}) {
    Config::GenAvatarFilter f;
    f.filter = std::make_shared<Config::NameLocalePair>(Config::NameLocalePair{name, ""});
    for (const auto& v : values) f.values.push_back({v, ""});
    filters.push_back(f);
  }
  GeneratedAvatarGrid grid;
  ASSERT_TRUE(grid.Build("u/{gender}/{race}-{hair}", filters, Gender::Bot));
  EXPECT_EQ(grid.Matching({-1, -1}), (std::vector<std::string>{"u/male/a-x", "u/male/a-y", "u/male/b-x", "u/male/b-y", "u/male/c-x", "u/male/c-y"}))
      << "the first filter changes slowest; a bot counts as male";
  // Index 1 of race is "b" and index 0 of hair is "x".
  EXPECT_EQ(grid.Matching({1, 0}), (std::vector<std::string>{"u/male/b-x"})) << "every filter pinned: one picture";
  // Only hair is pinned, to "y", which leaves a-y, b-y and c-y. The short list is repeated, 3 x 2
  // = 6, while a single match above stays single.
  EXPECT_EQ(grid.Matching({-1, 1}).size(), 6u) << "three matches are listed twice";
  // The way back from a picture's address to the values it was built from.
  ASSERT_NE(grid.FiltersOf("u/male/c-y"), nullptr);
  EXPECT_EQ(grid.FiltersOf("u/male/c-y")->at("race"), "c");
  // Building again replaces the earlier grid: the pinned match now carries the other gender.
  ASSERT_TRUE(grid.Build("u/{gender}/{race}-{hair}", filters, Gender::Female));
  EXPECT_EQ(grid.Matching({0, 0}), (std::vector<std::string>{"u/female/a-x"}));

  // A grid past ten thousand pictures, or a filter without values, is no configuration to show.
  Config::GenAvatarFilter wide;
  wide.filter = std::make_shared<Config::NameLocalePair>(Config::NameLocalePair{"n", ""});
  // Two filters of 101 values make 101 x 101 = 10201 pictures, just past the limit.
  for (int i = 0; i < 101; ++i) wide.values.push_back({std::to_string(i), ""});
  // Copying the filter shares its name object, so the copy gets a new one; otherwise both filters
  // would be called "n".
  EXPECT_FALSE(grid.Build("{n}{m}", {wide, [&] { auto m = wide; m.filter = std::make_shared<Config::NameLocalePair>(Config::NameLocalePair{"m", ""}); return m; }()},
                          Gender::Male));
  // A failed build also drops the grid that stood before, so no pictures of an earlier
  // configuration remain.
  EXPECT_EQ(grid.size(), 0u);
  Config::GenAvatarFilter empty;
  empty.filter = std::make_shared<Config::NameLocalePair>(Config::NameLocalePair{"e", ""});
  EXPECT_FALSE(grid.Build("{e}", {empty}, Gender::Male));
}

TEST_F(ChangePhotoDialogTest, AnAvatarIsTheProfilePhotoOnlyOnceTheServerAcceptedIt) {
  ConfigureAvatars();
  // Selects the men's template and filters, which the 18 listed pictures below rely on.
  player.profile["sex"] = 1;
  std::string error;
  ASSERT_TRUE(playerStats->Load(player.profile.dump(), &error)) << error;
  struct Row {
    const char* name;
    std::function<void()> arrange;
    bool accepted;
  };
  // The rows run in this order in one dialog and build on each other: the last one sends only
  // because the row before it has cleared the failing route.
  const std::vector<Row> rows{
      {"failed", [&] { edits.failing = {"api/me/setGeneratedPhoto"}; }, false},
      {"success false", [&] {
         edits.failing.clear();
         edits.refuseGeneratedPhoto = true;
       }, false},
      {"ok", [&] { edits.refuseGeneratedPhoto = false; }, true},
  };
  std::vector<bool> done;
  int cancels = 0;
  GeneratedAvatarDialog::ShowParams p;
  p.doneCallback = [&](bool isDefault) { done.push_back(isDefault); };
  p.cancelCallback = [&] { ++cancels; };
  auto* dialog = Show<GeneratedAvatarDialog>(p);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<GeneratedAvatarDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  Step(30);
  EXPECT_EQ(view->listed().size(), 18u);
  // The assumed race only decides which picture is selected; its filter stays open, as the caption
  // and the full list of 18 show.
  EXPECT_EQ(view->selectedAvatar().at("race"), "asian") << "the assumed race";
  // Without translations a caption is its name in words, never the bare key.
  EXPECT_EQ(view->FilterCaption(0), "Race") << "no value pinned: the filter's own caption";
  EXPECT_EQ(view->FilterCaption(1), "Beard length");
  // Backwards from any value pins the last; forwards from the last is any value again.
  view->OnFilterPrevPressed(1);
  EXPECT_EQ(view->selectedAvatar().at("beard_length"), "shaved");
  EXPECT_EQ(view->FilterCaption(1), "Shaved") << "a pinned value's caption";
  // Beard is pinned, so 3 races x 2 hair colours remain.
  EXPECT_EQ(view->listed().size(), 6u);
  EXPECT_TRUE(HasStatistic("gen_avatars_filter_button_click|beard_length|left|shaved"));
  view->OnFilterNextPressed(1);
  // The indices run from -1 to the last value and wrap in both directions: back from -1 gives 2,
  // and forward from 2 gives -1 again.
  EXPECT_EQ(view->selectedFilterIndices()[1], -1);
  EXPECT_EQ(view->listed().size(), 18u);
  // Each filter moves from -1 to index 0, its first value: african, mustache, light.
  view->OnFilterNextPressed(0);
  view->OnFilterNextPressed(1);
  view->OnFilterNextPressed(2);
  ASSERT_EQ(view->listed().size(), 1u) << "every filter pinned";
  EXPECT_EQ(view->listed()[0], "https://cdn.test/av/male_african_mustache_light.png");
  view->OnFilterPrevPressed(9);  // no such row: nothing

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.arrange();
    // Counted from here because earlier rows, and the retries in the first one, have already added
    // requests.
    const int before = server->RequestCount("api/me/setGeneratedPhoto");
    Click(dialog, "_saveButton");
    Click(dialog, "_saveButton");
    ASSERT_TRUE(WaitForRequests("api/me/setGeneratedPhoto", before + 1));
    Settle();
    // A server error is retried by the client's request policy; an answer is taken as it is.
    if (std::string(row.name) != "failed") { EXPECT_EQ(server->RequestCount("api/me/setGeneratedPhoto"), before + 1) << "one press, one request"; }
    if (!row.accepted) {
      // The answer is taken once it arrives, behind the avatar pictures' downloads.
      EXPECT_TRUE(engine::Engine::StepUntil([&] { return view->saveButton()->interactable(); }, 600)) << "another try";
      EXPECT_TRUE(done.empty());
      EXPECT_NE(Visible<GeneratedAvatarDialog>(), nullptr) << "the dialog stays with the error";
      EXPECT_EQ(TextOf(dialog, "_text"), "Saving profile error, please try later");
      continue;
    }
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !done.empty(); }, 600));
    // A generated avatar is reported as not being the standard picture, and two presses give one
    // report.
    EXPECT_EQ(done, (std::vector<bool>{false}));
    // The refused attempts stored nothing. What is sent are the avatar's filter values by name,
    // not its address.
    ASSERT_EQ(edits.generatedPhotos.size(), 1u);
    EXPECT_EQ(edits.generatedPhotos[0],
              (nlohmann::json{{"race", "african"}, {"beard_length", "mustache"}, {"hair_color", "light"}}));
    Step(40);
    EXPECT_EQ(Visible<GeneratedAvatarDialog>(), nullptr);
  }
  EXPECT_EQ(cancels, 0);

  // An unusable configuration (no women's template) cancels at once, whatever the gender.
  ConfigureAvatars("");
  // The player is still male and his template is intact; the empty one for women alone makes the
  // configuration unusable.
  dialog = Show<GeneratedAvatarDialog>(p);
  Step(40);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(Visible<GeneratedAvatarDialog>(), nullptr);
}

// The account link signs in through the app's login providers (a provider's sign-in stand-in) with
// the facade standing, as in the app.
class ChangePhotoLinkTest : public ChangePhotoDialogTest {
 protected:
  // Adds a login provider, a game and the interface facade to the photo fixture. Signing in comes
  // last because it uses the provider, and each test starts from the device account.
  void SetUp() override {
    ChangePhotoDialogTest::SetUp();
    // These keys are stored outside the fixture, so values left by an earlier test would change
    // how this one begins.
    for (const char* key : {"mobileDeviceLinked", "lastUsedNetwork"}) engine::Preferences::DeleteKey(key);
    platform::ResetSocialSdksForTests();
    provider = engine::SceneObject::Create("SocialNetwork")->MakeComponent<Merovint::Socnet::SocialNetwork>();
    game = std::make_unique<Vorl::Game>();
    game->inGameNotificationController = std::make_unique<Vorl::InGameNotificationController>();
    game->startupConnection = &startup;
    // Replaces the app's sign-out and sign-in: it notes the requested network and reports success
    // at once. A call without a network is noted as Disconnected.
    startup.logoutAndSignIn = [this](Merovint::Utils::ProgressStatePtr state, std::optional<Vorl::SocnetType> type) -> engine::Routine {
      signInsAgain.push_back(type.value_or(SocnetType::Disconnected));
      state->Complete();
      co_return;
    };
    facade = engine::SceneObject::Create("VorlUI")->MakeComponent<UI::VorlUI>();
    facade->SetupDependencies(game.get());
    SignIn(SocnetType::MobileDevice);
  }
  void TearDown() override {
    // The worker has to finish before the state it may still be using is reset.
    platform::GoogleSignIn::JoinWorkerForTests();
    platform::ResetSocialSdksForTests();
    ChangePhotoDialogTest::TearDown();
  }
  void SignIn(SocnetType type) {
    auto login = std::make_shared<Merovint::Utils::ProgressState>();
    engine::RoutineHandle handle = engine::Routines::Start(nullptr, provider->LoginAsync(type, login));
    // A fatal failure here leaves only this helper; the caller goes on, and its later checks fail
    // as well.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 600));
    ASSERT_TRUE(login->isSuccess()) << login->error();
  }
  Merovint::Socnet::SocialNetwork* provider = nullptr;
  std::unique_ptr<Vorl::Game> game;
  UI::VorlUI* facade = nullptr;
  vorltest::ScriptedStartup startup;
  std::vector<SocnetType> signInsAgain;
};

TEST_F(ChangePhotoLinkTest, EveryLinkEndingButAMergeOrSwitchSignsBackInWithTheDeviceAccount) {
  struct Row {
    const char* socialId;
    bool linked;       // merged or switched: the app signs in again with the network
    bool staysOpen;    // a failed or refused link stays with the error
    bool mergeDenied;  // a conflict says the accounts cannot be merged
  };
  const Row rows[] = {
      {"failing-1", false, true, false},
      {"error-1", false, true, false},
      {"unknown-1", false, true, false},
      {"absent-1", false, true, false},
      {"conflict-1", false, false, true},
      {"merged-1", true, false, false},
      {"switched-1", true, false, false},
  };
  // Running total over all rows. Each link adds exactly one request, so a repeated one would break
  // the comparison below.
  int sent = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.socialId);
    // A linked row leaves this at 1, and the rows expecting 0 would then fail.
    engine::Preferences::DeleteKey("mobileDeviceLinked");
    signInsAgain.clear();
    platform::GoogleSignIn::script().account.userId = row.socialId;
    platform::GoogleSignIn::script().account.idToken = "merge-token";
    auto* dialog = Show<ChangePhotoDialog>(ChangePhotoDialogParameters{true});
    ASSERT_NE(dialog, nullptr);
    dialog->LinkSocialNetwork(SocnetType::Google);
    ASSERT_TRUE(WaitForRequests("api/session/merge_account", ++sent));
    const SocnetType expected = row.linked ? SocnetType::Google : SocnetType::MobileDevice;
    // The provider starts on the device account, so for unlinked rows the network alone would
    // match at once. The dialog's state decides: open with an error text, or gone.
    ASSERT_TRUE(engine::Engine::StepUntil([&] {
      auto* shown = Visible<ChangePhotoDialog>();
      return provider->currentSocnet() == expected && (!row.staysOpen || (shown && !Content(shown)->errorText().empty())) &&
             (row.staysOpen || !shown);
    }, 900)) << "the link never ended as expected";
    Settle(30);
    EXPECT_EQ(server->RequestCount("api/session/merge_account"), sent) << "the token's request is sent once";
    EXPECT_EQ(server->LastRequest("api/session/merge_account")->Query("mSocialId").value_or(""), row.socialId);
    if (row.linked) {
      // One sign-in with the linked network, neither repeated nor made without a network.
      EXPECT_EQ(signInsAgain, (std::vector<SocnetType>{SocnetType::Google}));
      EXPECT_EQ(engine::Preferences::GetInt("mobileDeviceLinked"), 1);
      EXPECT_EQ(provider->currentSocnet(), SocnetType::Google);
    } else {
      EXPECT_TRUE(signInsAgain.empty()) << "the session stays the device account's";
      EXPECT_EQ(engine::Preferences::GetInt("mobileDeviceLinked"), 0);
      EXPECT_EQ(provider->currentSocnet(), SocnetType::MobileDevice) << "signed back in with the device account";
    }
    EXPECT_EQ(Visible<ChangePhotoDialog>() != nullptr, row.staysOpen);
    if (row.staysOpen) {
      EXPECT_EQ(Content(Visible<ChangePhotoDialog>())->errorText(), "Saving profile error, please try later");
    }
    if (row.mergeDenied) {
      EXPECT_FALSE(manager->visibleDialogs().empty()) << "the merge-denied message";
    }
    // Works on a copy of the list, since hiding a dialog changes the one the manager keeps.
    for (auto* shown : std::vector<UI::IDialogViewModel*>(manager->visibleDialogs())) manager->HideDialog(shown, false);
    Step(60);
    // Linked rows end on the other network, and the next row has to start from the device account
    // again.
    if (provider->currentSocnet() != SocnetType::MobileDevice) SignIn(SocnetType::MobileDevice);
  }
}

TEST_F(ChangePhotoLinkTest, TheStorysPhotoSceneGoesToTheAvatarsAndCompletesOnlyOnceOneIsAccepted) {
  ConfigureAvatars();
  std::vector<std::string> events;
  DatingSimChangeDialogsParameters p;
  p.isDatingRoutes = true;
  p.onSceneCompleted = [&](InternalLinkType) { events.push_back("completed"); };
  // Should stay silent throughout: the photo scene closes on the way to the avatars, yet the final
  // list holds "completed" alone.
  p.onHideUncompleted = [&](InternalLinkType) { events.push_back("uncompleted"); };
  auto* photo = Show<DatingSimChangePhotoDialog>(p);
  ASSERT_NE(photo, nullptr);
  Click(photo, "_selectAvatarButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<GeneratedAvatarDialog>() != nullptr; }, 300));
  Step(40);
  EXPECT_EQ(Visible<DatingSimChangePhotoDialog>(), nullptr);
  EXPECT_TRUE(events.empty()) << "on the way to the avatars the scene is not reported unfinished";

  // The story's avatars save from the bottom button too; a refusal completes nothing.
  auto* avatars = Visible<GeneratedAvatarDialog>();
  // The refusal leaves the scene open, so the same avatar dialog can be used for the accepted try
  // below.
  edits.refuseGeneratedPhoto = true;
  Click(avatars, "_bottomButton");
  ASSERT_TRUE(WaitForRequests("api/me/setGeneratedPhoto", 1));
  Settle();
  EXPECT_TRUE(events.empty());
  EXPECT_NE(Visible<GeneratedAvatarDialog>(), nullptr);
  edits.refuseGeneratedPhoto = false;
  // The save button returns only after the refusal has been handled; clicked earlier, it would
  // send nothing.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Part<engine::Button>(avatars, "_saveButton")->interactable(); }, 300));
  Click(avatars, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !events.empty(); }, 600));
  Step(40);
  EXPECT_EQ(events, (std::vector<std::string>{"completed"}));
  // Two saves were pressed, from two different buttons, and only the accepted one is stored.
  EXPECT_EQ(edits.generatedPhotos.size(), 1u);
}

}  // namespace
