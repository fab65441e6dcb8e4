// The albums' promo: the albums' own title and text (without its ":question:" marks), the server
// told it was shown; without the albums' record it closes itself, its reports sent all the same.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "dialogs/progress/AlbumsPromoDialog.h"
#include "net/records/AlbumsRecords.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::AlbumsPromoDialog;

// Shows the albums' promo with and without the albums' record in GameConfig, against a running
// test backend. Both rows expect the same report to the server and the same statistics; after
// that, the row without a record expects the dialog to close by itself, and the other checks its
// texts and its button.
class AlbumsPromoDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  }
  Vorl::GameConfig* config = nullptr;
};

TEST_F(AlbumsPromoDialogTest, ThePromoShowsTheAlbumsOwnWordsAndClosesWithoutThem) {
  for (bool withAlbums : {true, false}) {
    SCOPED_TRACE(withAlbums ? "with the albums' record" : "without it");
    server->ClearRequests();
    statistics->lines.clear();
    // The config is shared by both rows, so the record of the first must go before the second.
    config->albums.reset();
    if (withAlbums) {
      config->albums = std::make_shared<Vorl::Albums::AlbumsConfig>();
      config->albums->promo.title = "Albums <b>are back</b>";
      config->albums->promo.promoDescription = ":question:Fill :question:the albums";
      config->albums->promo.promoImageUrl = "https://content.example/albums/{resolution}/promo.png";
    }
    manager->ShowDialog<AlbumsPromoDialog>();
    Step(4);
    // This may be null in the row without a record, as that dialog closes itself, so it is checked
    // only after that row has left the loop.
    auto* dialog = Visible<AlbumsPromoDialog>();
    ASSERT_TRUE(WaitForRequests("api/popup/save_shown", 1));
    EXPECT_EQ(server->LastRequest("api/popup/save_shown")->Json()["popup"], "album_may2");
    EXPECT_TRUE(HasStatistic("popup_show|AlbumsPromoDialog||"));
    EXPECT_TRUE(HasStatistic("albums_promo_popup_shown|||"));
    if (!withAlbums) {
      Step(60);
      EXPECT_EQ(Visible<AlbumsPromoDialog>(), nullptr) << "nothing to show: it closes";
      continue;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_title"), "Albums <b>are back</b>") << "the server's text is shown as it stands";
    auto* title = engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Text>("_title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->showsMarkup()) << "its tags style the title, never shown as letters";
    // Both marks are cut out wherever they stand, and the spaces around the words are kept.
    EXPECT_EQ(TextOf(dialog, "_description"), "Fill the albums");
    Click(dialog, "_toAlbumsButton");
    Click(dialog, "_toAlbumsButton");
    Step(60);
    EXPECT_EQ(Visible<AlbumsPromoDialog>(), nullptr);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
