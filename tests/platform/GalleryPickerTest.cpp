// The device's gallery on this machine: the pictures of one folder, chosen in the app's own window.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "platform/GalleryPicker.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder as the gallery, named to the picker through
// VORL_GALLERY_DIR. Pictures go in through Picture, Pick opens the chooser, Tap presses a part of
// it, and answers keeps every callback result in order, so a test can see both what was answered
// and how often.
class GalleryPickerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::GalleryPicker::ResetForTests();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
    folder = fs::path(vorltest::TestDataRoot()) / "gallery";
    // A picture left by an earlier test would change the order of the photos and fill the gallery
    // that has to be empty.
    fs::remove_all(folder);
    fs::create_directories(folder);
    setenv("VORL_GALLERY_DIR", folder.c_str(), 1);
  }
  void TearDown() override {
    // A test may end with a chooser still open, and its callback writes into this fixture.
    // Cancelling and stepping here lets that last answer arrive while the fixture still exists.
    platform::GalleryPicker::CancelPick();
    Step(2);
    unsetenv("VORL_GALLERY_DIR");
    EngineTest::TearDown();
  }
  // A red picture of 2 by 2 pixels, whatever the name says.
  std::string Picture(const std::string& name, int secondsAgo) {
    static const char kPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00"
        "\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x0c\x10\x0a\x00\x1f\xee"
        "\x03\xfd\x8b\x5f\x14\xd4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    const fs::path path = folder / name;
    // The literal adds a closing zero byte that is not part of the picture, hence the minus one.
    // The unnamed stream closes at the end of this statement, so the time set next is not changed
    // by a late write.
    std::ofstream(path, std::ios::binary).write(kPng, sizeof kPng - 1);
    // Files made in quick succession could carry nearly the same time; setting it by hand makes
    // the order certain.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    return path.string();
  }
  void Pick() {
    platform::GalleryPicker::PickImage("", "image/*", [this](const std::string& path) { answers.push_back(path); });
    Step(2);
  }
  void Tap(const std::string& part) {
    const auto at = engine::UiProbe::TapPointOfObject(part);
    // A failed assertion leaves Tap but not the test that called it.
    ASSERT_TRUE(at) << part << " cannot be pressed";
    engine::PointerEvents::SendPointerDown(*at);
    engine::PointerEvents::SendPointerUp(*at);
    Step(2);
  }
  fs::path folder;
  std::vector<std::string> answers;
};

// The newest picture comes first; a tap on one answers its path once, and the chooser is gone.
TEST_F(GalleryPickerTest, TheNewestPictureComesFirstAndATapAnswersItsPathOnce) {
  const std::string older = Picture("beach.png", 60);
  const std::string newer = Picture("me smiling.jpg", 5);
  EXPECT_EQ(platform::GalleryPicker::GalleryFiles(), (std::vector<std::string>{newer, older}));
  Pick();
  ASSERT_TRUE(platform::GalleryPicker::IsPicking());
  EXPECT_TRUE(engine::UiProbe::IsTextShown("Choose a photo"));
  EXPECT_TRUE(answers.empty()) << "nothing is answered before the player chooses";
  // Photos are numbered from 0 in gallery order: 0 is the one 5 seconds old, 1 the one 60 seconds
  // old.
  Tap("_pickerPhoto1");
  EXPECT_EQ(answers, (std::vector<std::string>{older}));
  EXPECT_FALSE(platform::GalleryPicker::IsPicking());
  EXPECT_FALSE(engine::UiProbe::IsObjectShown("_pickerPhoto0"));
}

// Cancel, the back key's way out, and an empty gallery each answer "" once; a second chooser
// cancels the first.
TEST_F(GalleryPickerTest, CancellingAndAnEmptyGalleryAnswerNothingChosen) {
  Pick();
  EXPECT_TRUE(engine::UiProbe::IsTextShown("No photos in the gallery"));
  Tap("_pickerCancelButton");
  EXPECT_EQ(answers, (std::vector<std::string>{""}));

  Picture("one.png", 1);
  Pick();
  platform::GalleryPicker::CancelPick();
  Step(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"", ""}));

  Pick();
  Pick();
  Step(2);
  // Two answers from before plus one for the replaced chooser make three; the chooser still open
  // has not answered.
  EXPECT_EQ(answers.size(), 3u) << "the first chooser was cancelled by the second";
  EXPECT_EQ(answers.back(), "");
  EXPECT_TRUE(platform::GalleryPicker::IsPicking());
}

}  // namespace
