// The enlarged picture of a look-alike line: the server's text, the picture from the zoomed-picture
// address (not the small picture's), the author's photo only when there is one.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "dialogs/games/ToDZoomPicDialog.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::UI::Dialogs::ToDZoomPicDialog;
using Vorl::UI::Dialogs::ToDZoomPicDialogParameters;
using Vorl::UI::Dialogs::ToDZoomPicDialogView;

// Opens the enlarged picture dialog with a text and an image id and checks the text shown and the
// address built for the picture. The address comes from the zoom template in the truth-or-dare
// config module, so each test sets or leaves out that module before opening. A missing module or
// an empty id must give an empty address.
class ToDZoomPicDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  void TearDown() override {
    configtest::ResetModules();
    DialogTest::TearDown();
  }
  ToDZoomPicDialogView* Open(const std::string& text, const std::string& imageId) {
    auto* dialog = Show<ToDZoomPicDialog>(ToDZoomPicDialogParameters{text, imageId, nullptr});
    return dialog ? dialog->view()->sceneObject()->FindComponent<ToDZoomPicDialogView>() : nullptr;
  }
};

TEST_F(ToDZoomPicDialogTest, ShowsTheTextAndTheZoomedPictureOfItsImage) {
  engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
  auto config = std::make_shared<Vorl::Config::ToDConfig>();
  // The small picture's template is filled in too, so that using it by mistake would fail the
  // check for the zoom prefix.
  config->imagesTemplate = "https://cdn.test/tod/small/{id}.png";
  config->zoomAssociationImagesTemplate = "https://cdn.test/tod/zoom/{resolution}/{id}.png";
  configtest::SetModule(config);

  ToDZoomPicDialogView* view = Open("So alike <b>", "face_7");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shownText(), "So alike <b>") << "the server's text as it came";
  EXPECT_NE(view->pictureUrl().find("https://cdn.test/tod/zoom/"), std::string::npos) << view->pictureUrl();
  EXPECT_NE(view->pictureUrl().find("/face_7.png"), std::string::npos) << view->pictureUrl();
  // Only the absence of the placeholder is checked, so the test does not depend on which
  // resolution is chosen.
  EXPECT_EQ(view->pictureUrl().find("{resolution}"), std::string::npos) << view->pictureUrl();
}

TEST_F(ToDZoomPicDialogTest, WithoutTheGamesOptionsOrAnImageThereIsNoAddress) {
  engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
  ToDZoomPicDialogView* view = Open("So alike", "face_7");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->pictureUrl(), "") << "no truth-or-dare options";
  manager->HideDialog(manager->visibleDialogs().front(), false);
  Step(60);

  auto config = std::make_shared<Vorl::Config::ToDConfig>();
  config->zoomAssociationImagesTemplate = "https://cdn.test/tod/zoom/{resolution}/{id}.png";
  configtest::SetModule(config);
  // The template is now present, so the empty id alone accounts for the empty address.
  view = Open("So alike", "");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->pictureUrl(), "") << "no image named";
}

}  // namespace
