/*
 * Lets the player pick a profile photo from a social network album. The albums screen loads the
 * list and makes one cell per album that has photos; a click opens the photos screen with that
 * album. There the photos are loaded, reversed, cut into rows and given to a scroller whose cells
 * are reused, so the mark is kept in the row data and not in the cell. Clicks travel from cell to
 * row to view through callbacks that hold weak handles. Saving changes the own profile first,
 * sends the request, and goes back two screens without waiting for the reply.
 */
#include "social/profile/widgets/PhotoAlbumsScreen.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/AppLinks.h"
#include "auth/providers/SocialNetwork.h"
#include "data/player/PlayerStats.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);

VORL_SCREEN_RESOURCE(PhotoAlbumsScreen, "PhotoAlbumsScreen", PhotoAlbumsScreenView)
VORL_SCREEN_RESOURCE(PhotosScreen, "PhotosScreen", PhotosScreenView)

using UI::Dialogs::Loc;
using UI::Dialogs::ReplaceAll;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
namespace {
// Runs during static initialization; the bool exists only so that the lambda is called.
[[maybe_unused]] const bool kPhotoWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<PhotoAlbumItem>("PhotoAlbumItem");
  engine::ComponentRegistry::Register<PhotoItem>("PhotoItem");
  engine::ComponentRegistry::Register<PhotoItemsRow>("PhotoItemsRow");
  return true;
}();

constexpr float kPhotoAlbumsScreenFadeIn = 0.3f;

// Null while there is no instance; both loads then fail their sub-progress and still complete the
// screen.
Merovint::Socnet::SocialNetwork* Providers() {
  return Merovint::Socnet::SocialNetwork::hasInstance() ? Merovint::Socnet::SocialNetwork::instance() : nullptr;
}

// A photo's link for the picture's width on screen.
std::string LinkFor(const Photo& photo, const engine::Component* picture) {
  const engine::RectTransform* rt = picture ? engine::RectTransform::Of(picture->sceneObject()) : nullptr;
  const float width = rt ? rt->width() : 0.0f;
  // The width loses its fraction, so 127.6 asks for 127. With no picture, no rect or no width yet,
  // 0 is asked for. A photo without a link gives an empty string, which callers must check before
  // loading.
  return photo.GetPhotoLinkBySize(width > 0 ? static_cast<uint32_t>(width) : 0).value_or(std::string());
}

// Goes back `depth` screens under the loading screen; its bar only when the screen one step back
// is no longer loaded.
void BackUnderLoading(const UI::AppLinks* links, int depth) {
  auto* manager = links ? links->uiManager : nullptr;
  if (!manager) return;
  UI::Dialogs::RunUnderLoadingScreen([manager, depth](UI::ProgressStatePtr state) { return manager->ShowPreviousScreen(state, depth); },
                                     !manager->IsPreviousScreenCached(1), false);
}

}  // namespace

VORL_GALLERY_SAMPLE(PhotoAlbumsScreen, "default", [] {
  PhotoAlbumsList list;
  // The album with a count of 0 gets no cell, so these four albums show as three.
  list.albums = {PhotoAlbum("1", "Summer 2026", 24, std::nullopt), PhotoAlbum("2", "<b>Friends</b> & family", 7, std::nullopt),
                 PhotoAlbum("3", "Empty", 0, std::nullopt), PhotoAlbum("4", "Profile pictures", 3, std::nullopt)};
  return std::any(list);
})
VORL_GALLERY_SAMPLE(PhotosScreen, "default", [] { return std::any(PhotoAlbum("1", "Summer 2026", 7, std::nullopt)); })

// ---- Album item

void PhotoAlbumItem::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (auto* button = root->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<PhotoAlbumItem>()] {
      if (auto* item = self.get()) item->OnClick();
    });
}

void PhotoAlbumItem::SetPhotoAlbum(const PhotoAlbum& album) {
  _photoAlbum = album;
  Setup();
}

void PhotoAlbumItem::Setup() {
  SetText(_titleText, _photoAlbum.title);
  // With the fallback text, a count of 24 reads "24 photo".
  SetText(_countText, ReplaceAll(Loc("n_photo", "{amount} photo"), "{amount}", std::to_string(_photoAlbum.count)));
  if (_coverImage && _photoAlbum.coverPhoto) {
    const std::string link = LinkFor(*_photoAlbum.coverPhoto, _coverImage);
    if (!link.empty()) _coverImage->Load(link, kPhotoAlbumsScreenFadeIn);
  }
}

void PhotoAlbumItem::OnClick() {
  if (onClick) onClick(_photoAlbum);
}

// ---- Albums

engine::Routine PhotoAlbumsScreen::OnPostShowing(UI::ProgressStatePtr state) {
  // The screen may be gone when the load ends. After the co_await it is reached only by locking
  // this pointer, never through `this`; `state` is a by-value parameter and lives in the
  // coroutine's frame.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  auto albums = state->SeparateSubProgressWithResult<std::vector<PhotoAlbum>>(1.0f);
  if (auto* providers = Providers()) co_await providers->LoadPhotoAlbumsAsync(albums);
  else albums->OnFailed("no login provider");
  // A failed load leaves the grid as it was; the screen completes either way.
  if (albums->isSuccess())
    if (auto screen = std::static_pointer_cast<PhotoAlbumsScreen>(self.lock()))
      if (auto* view = screen->_view()) view->SetAlbums(albums->result());
  state->Complete();
}

void PhotoAlbumsScreen::GoToPhotosScreen(const PhotoAlbum& album) {
  auto* manager = _links ? _links->uiManager : nullptr;
  if (!manager) return;
  // The album is captured by value, because the reference comes from a cell that can be destroyed
  // before the loading task runs.
  UI::Dialogs::RunUnderLoadingScreen(
      [manager, album](UI::ProgressStatePtr state) { return manager->ShowScreenAsync<PhotosScreen>(state, album); }, true, false);
}

void PhotoAlbumsScreen::ShowPreviousScreen() { BackUnderLoading(_links, 1); }

// Called with the albums the screen was opened with and again when the provider's list arrives;
// each call replaces the whole list and all its cells.
void PhotoAlbumsScreenView::SetAlbums(std::vector<PhotoAlbum> albums) {
  _albums = std::move(albums);
  Setup();
}

// The handles are weak, so a cell already destroyed elsewhere is skipped.
void PhotoAlbumsScreenView::ClearCurrentItems() {
  for (auto& weak : _items)
    if (auto* item = weak.get()) engine::SceneObject::Destroy(item->sceneObject());
  _items.clear();
}

void PhotoAlbumsScreenView::Setup() {
  // The old cells go before the template and grid are checked, so when either is missing the grid
  // ends up empty.
  ClearCurrentItems();
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_itemPrefab");
  if (!tmpl || !_itemsGrid) return;
  auto self = weak<PhotoAlbumsScreenView>();
  for (const PhotoAlbum& album : _albums) {
    // An empty album has nothing to choose from.
    if (album.count == 0) continue;
    engine::SceneObject* made = engine::Instantiate(tmpl, _itemsGrid);
    auto* item = made ? made->FindComponent<PhotoAlbumItem>() : nullptr;
    if (!item) continue;
    made->SetActive(true);
    // The handler goes through the view to its model, and does nothing once the view is gone.
    item->onClick = [self](const PhotoAlbum& chosen) {
      if (auto* view = self.get()) view->OnAlbumClicked(chosen);
    };
    item->SetPhotoAlbum(album);
    _items.push_back(item->weak<PhotoAlbumItem>());
  }
}

void PhotoAlbumsScreenView::OnAlbumClicked(const PhotoAlbum& album) {
  if (auto* model = _viewModel()) model->GoToPhotosScreen(album);
}

void PhotoAlbumsScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->ShowPreviousScreen();
}

// ---- Photo cell and row

void PhotoItem::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (auto* button = root->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<PhotoItem>()] {
      if (auto* item = self.get()) item->OnClick();
    });
}

// Data of another type is ignored and the cell keeps its earlier photo.
void PhotoItem::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto photo = std::dynamic_pointer_cast<PhotoItemData>(data);
  if (!photo) return;
  _photoData = std::move(photo);
  if (!_image) return;
  const std::string link = LinkFor(_photoData->photo, _image);
  // The cell may have shown another photo before; without the reset that picture would stay under
  // the new data.
  if (link.empty()) _image->Reset();
  else _image->Load(link, kPhotoAlbumsScreenFadeIn);
}

void PhotoItem::SetChosen(bool isChosen) { SetShown(_selectedImage, isChosen); }

bool PhotoItem::isChosen() const { return _selectedImage && _selectedImage->isActive(); }

// Passes on the shared data object itself, since the view later finds the photo in its row by
// pointer.
void PhotoItem::OnClick() {
  if (_photoData && onClick) onClick(_photoData);
}

void PhotoItemsRow::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto row = std::dynamic_pointer_cast<PhotoItemsRowData>(data);
  if (!row) return;
  _rowData = std::move(row);
  Setup();
}

// Runs for every row this widget is given, so it must undo what the last row left. After a row of
// three, a row with one photo shows the first cell and leaves the other two hidden.
void PhotoItemsRow::Setup() {
  // Cells are reused: all hidden, then taken in order; more are made when the row needs them.
  for (auto& weak : _items)
    if (auto* item = weak.get()) item->sceneObject()->SetActive(false);
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_itemPrefab");
  // Has to come before `_itemsContainer` is read. With no container, new cells go under the row's
  // own object.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::SceneObject* cells = _itemsContainer;
  const auto& photos = _rowData->photoItemsData;
  for (size_t i = 0; i < photos.size(); ++i) {
    if (i >= _items.size()) {
      engine::SceneObject* made = tmpl ? engine::Instantiate(tmpl, cells ? cells : sceneObject()) : nullptr;
      auto* cell = made ? made->FindComponent<PhotoItem>() : nullptr;
      // Stopping here keeps slot i of `_items` matched to photo i, since a new cell is only ever
      // added at the end.
      if (!cell) break;
      _items.push_back(cell->weak<PhotoItem>());
    }
    PhotoItem* cell = _items[i].get();
    if (!cell) continue;
    cell->sceneObject()->SetActive(true);
    cell->SetupData(photos[i]);
    // The mark comes from the row data, so it returns when the row scrolls back into view on other
    // cells. An index of -1 matches no cell.
    cell->SetChosen(static_cast<int32_t>(i) == _rowData->GetChosenPhotoIndex());
    // `_rowData` is read at the time of the click, so a reused widget reports the row it shows
    // then and not the one it was set up with.
    cell->onClick = [self = weak<PhotoItemsRow>()](const std::shared_ptr<PhotoItemData>& photo) {
      auto* row = self.get();
      if (row && row->_rowData && row->_rowData->onClick) row->_rowData->onClick(photo, row->_rowData);
    };
  }
}

// Setup hides cells it does not need rather than destroying them, so being active is what tells a
// cell in use.
std::vector<PhotoItem*> PhotoItemsRow::shownItems() const {
  std::vector<PhotoItem*> out;
  for (auto& weak : _items)
    if (auto* item = weak.get(); item && item->sceneObject()->isActive()) out.push_back(item);
  return out;
}

// ---- Photos

engine::Routine PhotosScreen::OnPostShowing(UI::ProgressStatePtr state) {
  if (!_album) {
    state->Complete();
    co_return;
  }
  // Copied into the coroutine's frame, because the id and title are needed around a load that the
  // screen may not outlive.
  const PhotoAlbum album = *_album;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // The load takes 0.8 of the progress; the final Complete closes the rest.
  auto photos = state->SeparateSubProgressWithResult<std::vector<Photo>>(0.8f);
  if (auto* providers = Providers()) co_await providers->LoadPhotosInAlbumAsync(photos, album.id);
  else photos->OnFailed("no login provider");
  auto screen = std::static_pointer_cast<PhotosScreen>(self.lock());
  if (auto* view = screen ? screen->_view() : nullptr) {
    // A failed load is shown as an empty list under the album's title, unlike the albums screen,
    // which keeps its grid.
    std::vector<Photo> list = photos->isSuccess() ? photos->result() : std::vector<Photo>{};
    // The provider lists the oldest first.
    std::reverse(list.begin(), list.end());
    view->SetRowsData(GenerateRowData(list));
    view->SetScreenTitle(album.title);
  }
  state->Complete();
}

// Seven photos give rows of 3, 3 and 1; no photos give no rows. A row is only added when there is
// a photo to put in it, so none is empty.
std::vector<std::shared_ptr<PhotoItemsRowData>> PhotosScreen::GenerateRowData(const std::vector<Photo>& photos) {
  std::vector<std::shared_ptr<PhotoItemsRowData>> rows;
  for (const Photo& photo : photos) {
    if (rows.empty() || rows.back()->photoItemsData.size() >= PhotoItemsRowData::maxItemsCount)
      rows.push_back(std::make_shared<PhotoItemsRowData>());
    rows.back()->photoItemsData.push_back(std::make_shared<PhotoItemData>(photo));
  }
  return rows;
}

void PhotosScreen::SavePhoto(const Photo& photo) {
  PlayerStats* stats = _links ? _links->playerStats : nullptr;
  auto* backend = _links ? _links->backendConnection : nullptr;
  if (stats && backend) {
    auto chosen = std::make_shared<UserPhoto>(photo);
    // Must be read before the update below, or there would be no old photo to go back to.
    std::shared_ptr<UserPhoto> previous = stats->profile().photo;
    stats->UpdateProfilePhoto(chosen);
    // The photo shows at once; a refusal puts the old one back, unless another change came since.
    auto handle = stats->weak<PlayerStats>();
    backend->SendServerRequestAsync<Network::MeEditPhoto, Network::AStatusResponse>(
        Network::MeEditPhoto(photo), nullptr, [handle, chosen, previous](const std::string& error) {
          Logg::LogError("[PhotosScreen] The chosen photo was not saved: " + error);
          auto* p = handle.get();
          // Compared by pointer, not by content: each save makes its own object, so picking the
          // same photo again also counts as a later change. In that case neither the photo nor the
          // error dialog is touched.
          if (!p || p->profile().photo != chosen) return;
          p->UpdateProfilePhoto(previous);
          if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::other));
        });
  }
  // Past the album list, back to where the change began.
  BackUnderLoading(_links, 2);
}

void PhotosScreen::ShowPreviousScreen() { BackUnderLoading(_links, 1); }

void PhotosScreenView::SetRowsData(std::vector<std::shared_ptr<PhotoItemsRowData>> rows) {
  _rowsData = std::move(rows);
  // The old mark and choice belong to the rows just replaced. Without the reset, saving could send
  // a photo that is no longer listed.
  _lastChosenRowData.reset();
  _chosenPhoto.reset();
  auto self = weak<PhotosScreenView>();
  // Set before the scroller gets the rows. The row arrives as an argument instead of being
  // captured, so a row does not hold itself alive through its own callback.
  for (auto& row : _rowsData)
    row->onClick = [self](const std::shared_ptr<PhotoItemData>& photo, const std::shared_ptr<PhotoItemsRowData>& owner) {
      if (auto* view = self.get()) view->OnPhotoInRowClicked(photo, owner);
    };
  if (!_verticalScroller) return;
  std::vector<Widgets::VerticalScrollerOsaAdapter::Data> data(_rowsData.begin(), _rowsData.end());
  _verticalScroller->SetData(data);
}

void PhotosScreenView::SetScreenTitle(const std::string& title) { SetText(_titleText, title); }

// The row is looked up by pointer in the scroller's own data, because the widget update takes an
// index there. A row not found is left alone.
void PhotosScreenView::RebuildRow(const std::shared_ptr<PhotoItemsRowData>& row) {
  if (!_verticalScroller) return;
  const auto& shown = _verticalScroller->data();
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == row) _verticalScroller->UpdateDataInWidget(static_cast<int>(i));
}

void PhotosScreenView::OnPhotoInRowClicked(const std::shared_ptr<PhotoItemData>& photoData,
                                           const std::shared_ptr<PhotoItemsRowData>& rowData) {
  if (!photoData || !rowData) return;
  // The old mark is cleared first, and the order matters when both photos are in one row: clearing
  // afterwards would wipe the new mark. With photo 2 of row 0 marked, a click on photo 0 of row 1
  // sets row 0 to -1 and row 1 to 0. Clicking the marked photo again keeps it marked.
  if (_lastChosenRowData) {
    _lastChosenRowData->ClearChosenPhotoIndex();
    RebuildRow(_lastChosenRowData);
  }
  const auto& photos = rowData->photoItemsData;
  const auto at = std::find(photos.begin(), photos.end(), photoData);
  // A photo that is not in the row gives -1, which marks no cell.
  rowData->ChangeChosenPhotoIndex(at == photos.end() ? -1 : static_cast<int32_t>(at - photos.begin()));
  RebuildRow(rowData);
  _lastChosenRowData = rowData;
  _chosenPhoto = photoData;
}

void PhotosScreenView::OnSaveButtonPressed() {
  // Nothing is sent until a photo has been marked.
  if (!_chosenPhoto) return;
  // Copied, so the save does not depend on `_chosenPhoto`, which SetRowsData resets.
  const Photo photo = _chosenPhoto->photo;
  RunOnce(_saveButton, [this, photo] {
    if (auto* model = _viewModel()) model->SavePhoto(photo);
  });
}

void PhotosScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->ShowPreviousScreen();
}

}  // namespace Vorl
