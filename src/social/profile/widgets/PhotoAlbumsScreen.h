#pragma once
// The profile photo from the albums of the social network the player signed in with: the list of
// albums (`PhotoAlbumsScreen`) and the photos of one album, three to a row, one of which the player
// marks and saves (`PhotosScreen`).

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/AccountsRecords.h"
#include "ui/framework/Framework.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
namespace Widgets {
class VerticalScrollerOsaAdapter;
}
}  // namespace Vorl

namespace Vorl {

// ---- Albums

// One album of the list: its cover, title and photo count.
class PhotoAlbumItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetPhotoAlbum(const PhotoAlbum& album);
  void Setup();
  void OnClick();
  const PhotoAlbum& photoAlbum() const { return _photoAlbum; }
  std::function<void(const PhotoAlbum&)> onClick;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _coverImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  PhotoAlbum _photoAlbum;
};

// Albums shown as they stand until the provider's list arrives.
struct PhotoAlbumsList {
  std::vector<PhotoAlbum> albums;
};

class PhotoAlbumsScreenView;
class PhotoAlbumsScreen : public UI::AScreenWith<PhotoAlbumsList, PhotoAlbumsScreenView> {
 public:
  VORL_UI_MODEL(PhotoAlbumsScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  void GoToPhotosScreen(const PhotoAlbum& album);
  void ShowPreviousScreen();
};

class PhotoAlbumsScreenView : public UI::SpinnerLoadingScreen<PhotoAlbumsScreen> {
 public:
  void Fill(const PhotoAlbumsList& given) { SetAlbums(given.albums); }
  void SetAlbums(std::vector<PhotoAlbum> albums);
  void Setup();
  void ClearCurrentItems();
  void OnAlbumClicked(const PhotoAlbum& album);
  const std::vector<engine::Weak<PhotoAlbumItem>>& items() const { return _items; }

 private:
  void OnBackButtonPressed();
  VORL_PART(engine::SceneObject, _itemsGrid);
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  std::vector<PhotoAlbum> _albums;
  std::vector<engine::Weak<PhotoAlbumItem>> _items;
};

// ---- Photos of one album

// A photo of a row.
class PhotoItemData : public Widgets::AScrollElementData {
 public:
  explicit PhotoItemData(Photo p) : photo(std::move(p)) {}
  std::string type() const override { return "PhotoItem"; }
  Photo photo;
};

// Up to three photos side by side; at most one of them marked.
class PhotoItemsRowData : public Widgets::AScrollElementData {
 public:
  static constexpr size_t maxItemsCount = 3;
  std::string type() const override { return "PhotoItemsRow"; }
  void ClearChosenPhotoIndex() { _chosenPhotoIndex = -1; }
  int32_t GetChosenPhotoIndex() const { return _chosenPhotoIndex; }
  void ChangeChosenPhotoIndex(int32_t index) { _chosenPhotoIndex = index; }

  std::vector<std::shared_ptr<PhotoItemData>> photoItemsData;
  std::function<void(const std::shared_ptr<PhotoItemData>&, const std::shared_ptr<PhotoItemsRowData>&)> onClick;

 private:
  int32_t _chosenPhotoIndex = -1;
};

// The cell of one photo with its mark.
class PhotoItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data);
  void SetChosen(bool isChosen);
  void OnClick();
  bool isChosen() const;
  std::function<void(const std::shared_ptr<PhotoItemData>&)> onClick;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedImage);
  std::shared_ptr<PhotoItemData> _photoData;
};

class PhotoItemsRow : public Widgets::AScrollElementWidget, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  // The cells in use, in the row's order.
  std::vector<PhotoItem*> shownItems() const;

 private:
  void Setup();
  VORL_OPTIONAL_PART(engine::SceneObject, _itemsContainer);
  std::vector<engine::Weak<PhotoItem>> _items;
  std::shared_ptr<PhotoItemsRowData> _rowData;
};

class PhotosScreenView;
class PhotosScreen : public UI::AScreenWith<PhotoAlbum, PhotosScreenView> {
 public:
  VORL_UI_MODEL(PhotosScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  // In order, a new row after every three photos.
  static std::vector<std::shared_ptr<PhotoItemsRowData>> GenerateRowData(const std::vector<Photo>& photos);
  // Puts the photo on the own profile at once and tells the server; a refusal puts the old one back.
  void SavePhoto(const Photo& photo);
  void ShowPreviousScreen();
  const std::optional<PhotoAlbum>& album() const { return _album; }

 protected:
  void OnParameter(const PhotoAlbum& album) override { _album = album; }

 private:
  std::optional<PhotoAlbum> _album;
};

class PhotosScreenView : public UI::SpinnerLoadingScreen<PhotosScreen> {
 public:
  void SetRowsData(std::vector<std::shared_ptr<PhotoItemsRowData>> rows);
  void SetScreenTitle(const std::string& title);
  void OnPhotoInRowClicked(const std::shared_ptr<PhotoItemData>& photoData, const std::shared_ptr<PhotoItemsRowData>& rowData);
  void OnSaveButtonPressed();
  const std::vector<std::shared_ptr<PhotoItemsRowData>>& rowsData() const { return _rowsData; }
  const std::shared_ptr<PhotoItemData>& chosenPhoto() const { return _chosenPhoto; }

 private:
  void OnBackButtonPressed();
  void RebuildRow(const std::shared_ptr<PhotoItemsRowData>& row);
  VORL_PART(engine::Text, _titleText);
  VORL_PART(Widgets::VerticalScrollerOsaAdapter, _verticalScroller);
  VORL_BUTTON(_saveButton, OnSaveButtonPressed());
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  std::vector<std::shared_ptr<PhotoItemsRowData>> _rowsData;
  std::shared_ptr<PhotoItemsRowData> _lastChosenRowData;
  std::shared_ptr<PhotoItemData> _chosenPhoto;
};

}  // namespace Vorl
