// The profile photo from a social network's albums, and the photo upload service: rows of three
// in the reverse of the provider's order, one mark on the whole screen, a save that shows the
// photo at once and takes it back when the server refuses it, and the two photo pushes.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PushEventTable.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/UserPhotoUpdateController.h"
#include "social/profile/widgets/PhotoAlbumsScreen.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl;
using nlohmann::json;

// Ids run from "1" to count, and every photo has two links: size 100 ending in _100.png and size
// 1200 ending in .png. A test can therefore tell from an address alone which photo and which link
// was used: p4.png is the 1200 link of photo 4. A count of 0 gives an empty list.
std::vector<Photo> Photos(int count) {
  std::vector<Photo> out;
  for (int i = 1; i <= count; ++i)
    out.emplace_back(std::to_string(i), std::vector<PhotodData>{{100, "https://cdn.example.invalid/p" + std::to_string(i) + "_100.png"},
                                                               {1200, "https://cdn.example.invalid/p" + std::to_string(i) + ".png"}});
  return out;
}

// Only the last row may be short: 7 photos give 3, 3 and 1. No photos give no row at all, not one
// empty row.
TEST(PhotoRowsTest, PhotosAreCutIntoRowsOfThree) {
  struct Case {
    int photos;
    std::vector<size_t> rows;
  };
  for (const Case& c : {Case{0, {}}, Case{3, {3}}, Case{7, {3, 3, 1}}, Case{8, {3, 3, 2}}}) {
    const auto rows = PhotosScreen::GenerateRowData(Photos(c.photos));
    std::vector<size_t> sizes;
    for (const auto& row : rows) {
      sizes.push_back(row->photoItemsData.size());
      // An index of -1 means that no photo in the row is marked, and every row must start that
      // way, or a fresh screen would already have a choice to save.
      EXPECT_EQ(row->GetChosenPhotoIndex(), -1);
    }
    EXPECT_EQ(sizes, c.rows) << c.photos << " photos";
  }
}

// Runs the photo screens against the sandbox server. Requests go through the backend to the
// profile routes, which note them in profiles, while pushes are fed straight into the dispatcher.
// Tests then compare what the server received with what the player's own profile shows.
class PhotoAlbumsScreenTest : public vorltest::dialogs::DialogTest {
 protected:
  // The order matters: the profiles are built on the server's address, the routes need the
  // profiles, and the game is handed to the manager only after its members are set.
  void SetUp() override {
    DialogTest::SetUp();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    StartBackend();
    profiles = sandbox::ProfileWorld::Generate(server->baseUrl());
    sandbox::InstallProfileRoutes(*server, profiles, player);
    ASSERT_TRUE(playerStats->Load(player.profile.dump()));
    dispatch.RegisterTable([](auto&& v) { Network::VisitPushEvents(v); });
    game = std::make_unique<Game>();
    game->playerStats = playerStats;
    game->backendConnection = backend;
    game->uiManager = manager;
    manager->SetupDependencies(game.get());
  }
  // The manager was given game.get(), a pointer that owns nothing, so the game is released only
  // after the base teardown has run.
  void TearDown() override {
    DialogTest::TearDown();
    game.reset();
  }
  // Opening a screen is asynchronous. The task is stepped until it is processed or failed, with a
  // limit of 300, and ten more steps let the view settle. The result is the manager's current
  // screen cast to T, so it is null when another kind of screen is current, and callers check for
  // that first.
  template <class T>
  T* ShowScreen(std::any parameter = {}) {
    using Merovint::Utils::AsyncTask;
    auto task = manager->ShowScreen<T>(std::move(parameter));
    engine::Engine::StepUntil(
        [&] { return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed; }, 300);
    Step(10);
    return dynamic_cast<T*>(manager->currentScreen());
  }
  // Wraps the data in the socket message's envelope, using the method name as the id too, and
  // hands it to the dispatcher without a real socket.
  void Push(const std::string& method, const json& data) {
    dispatch.OnSocketsRecieved(json{{"version", 1}, {"id", method}, {"method", method}, {"data", data}}.dump());
  }
  // Reads the rows from the scroller's visible widgets, so a row scrolled out of view is not in
  // the result. A missing scroller gives an empty list, and widgets of other kinds are passed
  // over.
  std::vector<PhotoItemsRow*> Rows(PhotosScreenView* view) {
    std::vector<PhotoItemsRow*> out;
    auto* scroller = engine::TemplateParts(view->sceneObject()).Find<Widgets::VerticalScrollerOsaAdapter>("_verticalScroller");
    if (!scroller) return out;
    for (auto* w : scroller->visibleWidgets())
      if (auto* row = dynamic_cast<PhotoItemsRow*>(w)) out.push_back(row);
    return out;
  }

  sandbox::ProfileWorld profiles;
  sandbox::PlayerWorld player = sandbox::PlayerWorld::Generate();
  Network::BackendEventDispatch dispatch;
  std::unique_ptr<Game> game;
};

TEST_F(PhotoAlbumsScreenTest, AnEmptyAlbumGetsNoCellAndACellCountsItsPhotos) {
  PhotoAlbumsList list;
  // The empty album stands in the middle, so finding the third album in the second cell shows that
  // the empty one was skipped and not that the list was cut short.
  list.albums = {PhotoAlbum("1", "Summer", 24, std::nullopt), PhotoAlbum("2", "Empty", 0, std::nullopt),
                 PhotoAlbum("3", "<b>Friends</b>", 2, std::nullopt)};
  auto* screen = ShowScreen<PhotoAlbumsScreen>(list);
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<PhotoAlbumsScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->items().size(), 2u);
  PhotoAlbumItem* first = view->items()[0].get();
  ASSERT_NE(first, nullptr);
  engine::TemplateParts parts(first->sceneObject());
  EXPECT_EQ(parts.Find<engine::Text>("_countText")->text(), "24 photo");
  EXPECT_EQ(view->items()[1].get()->photoAlbum().title, "<b>Friends</b>");
  EXPECT_EQ(parts.Find<engine::Text>("_titleText")->text(), "Summer");
}

TEST_F(PhotoAlbumsScreenTest, OneMarkOnTheScreenAndASaveThatTheServerRefusesPutsTheOldPhotoBack) {
  auto* screen = ShowScreen<PhotosScreen>(PhotoAlbum("1", "Summer", 7, std::nullopt));
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<PhotosScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->rowsData().empty()) << "no login provider answers here";
  // The rows are set by hand, since the screen gets no photos of its own in this test.
  view->SetRowsData(PhotosScreen::GenerateRowData(Photos(7)));
  Step(10);
  auto rows = Rows(view);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[2]->shownItems().size(), 1u);

  // The save does nothing before a photo is marked.
  const auto oldPhoto = playerStats->profile().photo;
  view->OnSaveButtonPressed();
  Settle();
  EXPECT_EQ(server->RequestCount("api/me/editPhoto"), 0);

  rows[0]->shownItems()[1]->OnClick();
  rows[0]->shownItems()[2]->OnClick();
  Step(5);
  // The rows are fetched anew after the clicks, so the checks read the widgets that are on the
  // screen now.
  rows = Rows(view);
  EXPECT_FALSE(rows[0]->shownItems()[1]->isChosen());
  EXPECT_TRUE(rows[0]->shownItems()[2]->isChosen()) << "the mark moves within the row";
  rows[1]->shownItems()[0]->OnClick();
  Step(5);
  rows = Rows(view);
  int marked = 0;
  for (auto* row : rows)
    for (auto* item : row->shownItems()) marked += item->isChosen();
  EXPECT_EQ(marked, 1) << "one mark on the whole screen";
  EXPECT_TRUE(rows[1]->shownItems()[0]->isChosen());
  ASSERT_TRUE(view->chosenPhoto());
  // Seven photos are cut into 1 to 3, 4 to 6 and 7, so the first item of the second row is photo
  // 4.
  EXPECT_EQ(view->chosenPhoto()->photo.id, "4");

  // Refused: the chosen photo shows at once and the old one comes back with the refusal.
  profiles.failing = {"api/me/editPhoto"};
  view->OnSaveButtonPressed();
  // The profile is read before the test waits for the request, so the new photo must be in place
  // without any answer from the server.
  ASSERT_TRUE(playerStats->profile().photo);
  EXPECT_EQ(playerStats->profile().photo->original, "https://cdn.example.invalid/p4.png");
  ASSERT_TRUE(WaitForRequests("api/me/editPhoto", 1));
  Settle();
  // The whole optional is compared, so a profile that had no photo must get back to having none.
  EXPECT_EQ(playerStats->profile().photo, oldPhoto);
}

TEST_F(PhotoAlbumsScreenTest, ASavedPhotoReachesTheServerInItsSizes) {
  auto* screen = ShowScreen<PhotosScreen>(PhotoAlbum("1", "Summer", 3, std::nullopt));
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<PhotosScreenView*>(screen->view());
  view->SetRowsData(PhotosScreen::GenerateRowData(Photos(3)));
  Step(10);
  auto rows = Rows(view);
  ASSERT_EQ(rows.size(), 1u);
  rows[0]->shownItems()[0]->OnClick();
  view->OnSaveButtonPressed();
  ASSERT_TRUE(WaitForRequests("api/me/editPhoto", 1));
  Settle();
  ASSERT_EQ(profiles.editedPhotos.size(), 1u);
  // The limit is strict: the link of size 100 does not count as larger than 100, so the 1200 link
  // serves as the small address as well as the original.
  EXPECT_EQ(profiles.editedPhotos[0]["smallUrl"], "https://cdn.example.invalid/p1.png") << "the first link larger than 100";
  EXPECT_EQ(profiles.editedPhotos[0]["originalUrl"], "https://cdn.example.invalid/p1.png");
  ASSERT_TRUE(playerStats->profile().photo);
  EXPECT_EQ(playerStats->profile().photo->original, "https://cdn.example.invalid/p1.png") << "an accepted photo stays";
}

TEST_F(PhotoAlbumsScreenTest, TheUploadServiceRelaysThePhotoPushesAndSendsTheFaceCheck) {
  UserPhotoUpdateController photos;
  photos.SetupDependencies(backend);
  std::vector<std::pair<std::string, int32_t>> verdicts;
  std::vector<std::string> gallery;
  photos.onPhotoUpdated += [&](const std::string& error, const int32_t& limit) { verdicts.emplace_back(error, limit); };
  photos.onPhotoGalleryUpdated += [&](const std::string& url) { gallery.push_back(url); };
  // The first verdict has neither field and must still be reported, as an empty error and a limit
  // of 0. The second passes on its error and its limit of 2. Gallery pushes go to their own event,
  // so neither list receives the other's entries.
  Push("moderation.photo", json::object());
  Push("moderation.photo", {{"error", "savedAndRejectedFace"}, {"url", "x"}, {"limitCount", 2}});
  Push("photo.updateGallery", {{"photoOriginal", "https://cdn.example.invalid/g.png"}});
  ASSERT_EQ(verdicts.size(), 2u);
  EXPECT_EQ(verdicts[0], (std::pair<std::string, int32_t>{"", 0})) << "a verdict without data";
  EXPECT_EQ(verdicts[1], (std::pair<std::string, int32_t>{"savedAndRejectedFace", 2}));
  EXPECT_EQ(gallery, std::vector<std::string>{"https://cdn.example.invalid/g.png"});

  // The optional tells a call that has not answered yet from one that finished without an error,
  // which reports an empty string.
  std::optional<std::string> completed;
  photos.SendPhoto(Network::FileVorl{"me.png", {'p', 'n', 'g'}}, true, [&](const std::string& e) { completed = e; }, {});
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed.has_value(); }, 600));
  EXPECT_EQ(*completed, "");
  ASSERT_EQ(profiles.faceChecks.size(), 1u);
  // The true passed to SendPhoto arrives at the server as text.
  EXPECT_EQ(profiles.faceChecks[0], "true");
  photos.Clear();
  Push("photo.updateGallery", {{"photoOriginal", "https://cdn.example.invalid/h.png"}});
  EXPECT_EQ(gallery.size(), 1u) << "nothing is heard after Clear";
}

}  // namespace
