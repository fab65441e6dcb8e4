// The face-checked photo step against the sandbox: an upload the server refuses, the moderator's
// refusal with the attempts left, another photo's verdict ignored, a verdict that never comes
// ending the wait with a new try, and a verified photo saved with the counts.
#include <filesystem>
#include <functional>
#include <fstream>

#include "app/startup/StartupTestSupport.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/social/ChangePhotoVerifiedDialog.h"
#include "engine/ui/UiControls.h"
#include "platform/GalleryPicker.h"
#include "sandbox/Content.h"
#include "sandbox/ProfileEditRoutes.h"
#include "sandbox/ProfileRoutes.h"
#include "ui/facade/VorlUI.h"
#include "support/GalleryChoice.h"

namespace startup_test {
namespace {

using namespace Vorl;
using FeatureDialogs::ChangePhotoVerifiedDialog;
using FeatureDialogs::ChangePhotoVerifiedDialogView;

// Plays both the server and the moderator against the running photo dialog. Pick writes a
// generated PNG, queues it as the gallery's next choice and has the dialog fetch it; the sandbox
// lists accepted uploads in profiles, and Verdict pushes the moderator's answer over the socket.
// LastUrl is built from that list, so a test waits for isWaitingForVerdict before it answers.
// Outcomes are read from the view's texts, the dialog's counters and the onDone callback.
class ChangePhotoVerifiedEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    sandbox::InstallProfileRoutes(server, profiles, world.player);
    sandbox::InstallProfileEditRoutes(server, edits);
    // The picker's state is static and outlives a fixture, so it is cleared on both sides of a
    // test.
    platform::GalleryPicker::ResetForTests();
  }
  void TearDown() override {
    // The app stops first, while the picker and the base fixture it runs on are still in place.
    StopApp();
    platform::GalleryPicker::ResetForTests();
    StartupTest::TearDown();
  }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  // Null once the dialog has left the screen, which is how the tests notice that the step has
  // ended.
  ChangePhotoVerifiedDialog* Shown() const {
    for (auto* d : uiManager->visibleDialogs())
      if (auto* m = dynamic_cast<ChangePhotoVerifiedDialog*>(d)) return m;
    return nullptr;
  }
  ChangePhotoVerifiedDialogView* ViewOf(ChangePhotoVerifiedDialog* d) const {
    return d ? dynamic_cast<ChangePhotoVerifiedDialogView*>(d->view()) : nullptr;
  }
  void Pick(ChangePhotoVerifiedDialog* dialog, const std::string& name) {
    const auto path = std::filesystem::path(vorltest::TestDataRoot()) / name;
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the gallery hands out its path.
    std::ofstream(path, std::ios::binary) << sandbox::MakePng(64, 48, 3);
    gallery.ChooseNext(path.string());
    dialog->GetPhoto("text_button");
  }
  // An empty error approves the photo, any other text refuses it; limitCount is the number shown
  // as attempts left.
  void Verdict(const std::string& error, const std::string& url, int limitCount) {
    socket.Push("moderation.photo", nlohmann::json{{"error", error}, {"url", url}, {"limitCount", limitCount}}.dump());
  }
  // Refused uploads are not in the list: after one refused and one accepted upload its size is 1,
  // giving photo_upload_1.jpg.
  std::string LastUrl() const { return "content/host/uploads/photo_upload_" + std::to_string(profiles.uploadedPhotos.size()) + ".jpg"; }
  sandbox::ProfileWorld profiles;
  sandbox::ProfileEditWorld edits;
  vorltest::GalleryChoice gallery;
};

TEST_F(ChangePhotoVerifiedEndToEndTest, VerdictsAreCountedAWaitEndsAndOnlyTheOwnPhotosVerdictCounts) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  std::vector<std::string> results;
  // No real count is -1, so an onDone that never ran cannot pass the checks at the end.
  int successful = -1, unsuccessful = -1;
  ChangePhotoVerifiedDialog::ShowParameters p;
  p.onDone = [&](const std::string& result, int ok, int refused) {
    results.push_back(result);
    successful = ok;
    unsuccessful = refused;
  };
  UI::VorlUI::instance()->ShowDialogImmediately<ChangePhotoVerifiedDialog>(p);
  ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; }, 300));
  auto* dialog = Shown();
  auto* view = ViewOf(dialog);
  EXPECT_EQ(view->titleText(), "Upload your photo");

  // The server refuses the upload itself: the general refusal, one unsuccessful verification.
  profiles.nextUploads = {sandbox::ProfileWorld::kRefusedUpload};
  Pick(dialog, "first.png");
  ASSERT_TRUE(StepUntil([&] { return !view->errorDescription().empty(); }, 600));
  EXPECT_EQ(view->titleText(), "Photo dont verified");
  EXPECT_EQ(view->errorDescription(), "The photo did not pass verification, there is something wrong with it, you need to choose another photo");
  EXPECT_EQ(dialog->unsuccessfulVerifications(), 1);

  // Accepted for moderation; another photo's verdict is not this one's; the moderator refuses it.
  Pick(dialog, "second.png");
  ASSERT_TRUE(StepUntil([&] { return dialog->isWaitingForVerdict(); }, 600));
  // This is an approval on purpose: if the url were not compared, the wait would end and the
  // successful count would rise to 1.
  Verdict("", "content/image/someone_else.png", 0);
  Step(30);
  EXPECT_TRUE(dialog->isWaitingForVerdict()) << "another photo's verdict is skipped";
  EXPECT_EQ(dialog->successfulVerifications(), 0);
  Verdict("rejected", LastUrl(), 2);
  ASSERT_TRUE(StepUntil([&] { return !dialog->isWaitingForVerdict(); }, 600));
  Step(5);
  EXPECT_EQ(view->errorDescription(), "The photo did not pass verification, you need to choose another photo. Attempts left - 2");
  EXPECT_EQ(dialog->unsuccessfulVerifications(), 2);

  // A verdict that never comes: the wait ends and the photo buttons take a new try.
  Pick(dialog, "third.png");
  ASSERT_TRUE(StepUntil([&] { return dialog->isWaitingForVerdict(); }, 600));
  // Seconds become frames at 60 a second, with 120 frames to spare: a wait of 10 seconds would
  // allow 720 steps.
  ASSERT_TRUE(StepUntil([&] { return !dialog->isWaitingForVerdict(); },
                        static_cast<int>(ChangePhotoVerifiedDialog::kModerationWaitSeconds * 60) + 120))
      << "the moderation wait never ends";
  EXPECT_EQ(view->titleText(), "Photo dont verified");
  EXPECT_EQ(dialog->unsuccessfulVerifications(), 2) << "no verdict is no refusal";

  // Verified: the photo shows with its save, which ends the step with the counts.
  Pick(dialog, "fourth.png");
  ASSERT_TRUE(StepUntil([&] { return dialog->isWaitingForVerdict(); }, 600));
  Verdict("", LastUrl(), 0);
  ASSERT_TRUE(StepUntil([&] { return view->titleText() == "Photo verified"; }, 600));
  auto* save = view->sceneObject()->FindChild("_saveButton")->FindComponent<engine::Button>();
  ASSERT_TRUE(StepUntil([&] { return save->sceneObject()->isActiveInTree() && save->interactable(); }, 600));
  // Two presses with no frame between them must still report a single result.
  save->Click();
  save->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown() == nullptr; }, 300));
  EXPECT_EQ(results, (std::vector<std::string>{"verified"}));
  EXPECT_EQ(successful, 1);
  // The refused upload and the moderator's refusal make two; the wait that ran out added nothing.
  EXPECT_EQ(unsuccessful, 2);
  EXPECT_EQ(profiles.faceChecks.back(), "true") << "uploaded for face validation";

  // A verdict after the dialog closed reaches no dialog.
  Verdict("rejected", LastUrl(), 1);
  Step(30);
  // A second entry here would mean that the late verdict had called onDone again.
  EXPECT_EQ(results.size(), 1u);
}

// The skip ends the step only once the standard picture is set: a failed or refused request keeps
// the dialog with the error, and the skip takes another press.
TEST_F(ChangePhotoVerifiedEndToEndTest, TheSkipEndsOnlyWithTheStandardPictureSet) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  std::vector<std::string> results;
  ChangePhotoVerifiedDialog::ShowParameters p;
  p.onDone = [&](const std::string& result, int, int) { results.push_back(result); };
  // Set before the dialog is shown, because the skip button is checked as soon as it is up.
  Config::ModulesConfig::instance().UpdateModules({Config::Module{"dating", true, {R"({"canSkipUploadPhoto":true})"}}});
  UI::VorlUI::instance()->ShowDialogImmediately<ChangePhotoVerifiedDialog>(p);
  ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; }, 300));
  auto* dialog = Shown();
  auto* view = ViewOf(dialog);
  auto* skip = view->sceneObject()->FindChild("_skipButton")->FindComponent<engine::Button>();
  ASSERT_TRUE(skip->sceneObject()->isActiveInTree()) << "the dating module lets the photo be skipped";

  struct Row {
    const char* name;
    std::function<void()> arrange;
  };
  const Row rows[] = {
      {"refused", [&] { edits.defaultPhotoError = "not_allowed"; }},
      {"failed", [&] {
         // Drops the first row's refusal, so that this error can come only from the failing
         // request.
         edits.defaultPhotoError.clear();
         edits.failing = {"api/me/setDefaultPhoto"};
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.arrange();
    ASSERT_TRUE(StepUntil([&] { return skip->interactable(); }, 900));
    skip->Click();
    skip->Click();
    // The button is awaited along with the text because the next row, and the last press after the
    // loop, need it live again.
    ASSERT_TRUE(StepUntil([&] { return !view->errorDescription().empty() && skip->interactable(); }, 1800))
        << "the skip takes presses again after the error";
    EXPECT_EQ(view->errorDescription(), "Saving profile error, please try later");
    EXPECT_EQ(Shown(), dialog) << "the step stays";
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(edits.defaultPhotos, 0);
  }

  // The refusal was already cleared by the second row, so this leaves nothing in the way of the
  // request.
  edits.failing.clear();
  skip->Click();
  ASSERT_TRUE(StepUntil([&] { return Shown() == nullptr; }, 600));
  EXPECT_EQ(results, (std::vector<std::string>{"skipped"}));
  // Of five presses in all, two in each row and this last one, just one set the picture.
  EXPECT_EQ(edits.defaultPhotos, 1);
}

}  // namespace
}  // namespace startup_test
