#pragma once
// The routes screen's gallery tab: the reward photos in groups, one group per gallery item of the
// routes' record. Groups and photos are pooled and never destroyed. A photo reads its record again
// by id at every redraw, so a refresh that replaced the record leaves no photo pointing at the old
// one; it follows the controller's completed quests and received photos while it is shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "games/dating/DatingRoutesViewPool.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class DatingRoutesController;
namespace Config {
struct DatingRoutesPhoto;
struct DatingRoutesPhotoGallery;
struct DatingRoutesPhotoGalleryItem;
}  // namespace Config

class DatingRoutesGalleryPhotoView : public virtual UI::DeclaredParts {
 public:
  using ClickCallback = std::function<void(engine::Rect, const std::string& photoId)>;
  // `object` is a copy of the photo template; without one the view keeps its state only.
  explicit DatingRoutesGalleryPhotoView(engine::SceneObject* object);
  ~DatingRoutesGalleryPhotoView();
  DatingRoutesGalleryPhotoView(const DatingRoutesGalleryPhotoView&) = delete;
  DatingRoutesGalleryPhotoView& operator=(const DatingRoutesGalleryPhotoView&) = delete;

  void Initialize(const Config::DatingRoutesPhoto& photo, DatingRoutesController* controller, ClickCallback clickPhoto);
  void ReturnToPool();
  void UpdateStatus(const std::string& photoId);
  void UpdatePaidInfo();
  // The price of a photo still to be bought, as the server gives it, with the coins' icon.
  void InitializePriceInfo(const ProductBasic& product);
  void OnClickPhoto();
  bool isLocked() const;

  const std::string& photoId() const { return _photoId; }
  bool shown() const { return _shown; }
  bool lockShown() const { return _lockShown; }
  bool hotShown() const { return _hotShown; }
  bool newShown() const { return _newShown; }
  bool priceShown() const { return _priceShown; }
  const std::string& priceText() const { return _priceText; }
  // The address the picture loads from; empty while locked or without a template.
  const std::string& pictureUrl() const { return _pictureUrl; }
  engine::SceneObject* sceneObject() const { return _object; }

 private:
  const Config::DatingRoutesPhoto* photo() const;
  void AddListeners();
  void RemoveListeners();
  engine::SceneObject* _object = nullptr;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rawImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _newSticker);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _hotImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _priceInfoContainer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceButtonText);
  engine::Button* _button = nullptr;
  int _buttonToken = 0;
  DatingRoutesController* _controller = nullptr;
  DatingRoutesController* _listening = nullptr;
  uint64_t _questCompleted = 0, _photoReceived = 0;
  // The photo as it was given, read when no controller holds the record (the gallery's sample).
  std::shared_ptr<Config::DatingRoutesPhoto> _given;
  std::string _photoId;
  bool _isHot = false;
  ClickCallback _onClickPhoto;
  bool _shown = false, _lockShown = false, _hotShown = false, _newShown = false, _priceShown = false;
  std::string _priceText, _pictureUrl;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

class DatingRoutesGalleryItemView : public virtual UI::DeclaredParts {
 public:
  DatingRoutesGalleryItemView(engine::SceneObject* object, engine::SceneObject* photoTemplate);
  void Initialize(const Config::DatingRoutesPhotoGalleryItem& item, DatingRoutesController* controller,
                  const DatingRoutesGalleryPhotoView::ClickCallback& clickPhoto);
  void ReturnToPool();
  void MoveItemsToPool();
  DatingRoutesGalleryPhotoView& GetPhotoViewItem();

  const std::string& title() const { return _titleValue; }
  bool shown() const { return _shown; }
  engine::SceneObject* sceneObject() const { return _object; }
  // The photos shown, in the item's order.
  std::vector<DatingRoutesGalleryPhotoView*> photos() const;

 private:
  engine::SceneObject* _object = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  engine::SceneObject* _prefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _photosParent);
  DatingRoutesViewPool<DatingRoutesGalleryPhotoView> _pool;
  std::string _titleValue;
  bool _shown = false;
};

class DatingRoutesGalleryPanel {
 public:
  // What a tap on a photo did.
  enum class Tap { nothing, opened, paidDialog, hint, tripleOffer };
  using HintCallback = std::function<void(engine::Rect)>;

  // The groups' parent and the two templates; all may be missing (then only the state is kept).
  void Bind(engine::SceneObject* content, engine::SceneObject* groupTemplate, engine::SceneObject* photoTemplate);
  void Initialize(const Config::DatingRoutesPhotoGallery& gallery, DatingRoutesController* controller, HintCallback showHint);
  void Clear();
  Tap OnPhotoItemClick(engine::Rect rect, const std::string& photoId);

  std::vector<DatingRoutesGalleryItemView*> groups() const;
  // The shown photo view of `photoId` (the first group's, when several show it).
  DatingRoutesGalleryPhotoView* FindPhoto(const std::string& photoId) const;
  Tap lastTap() const { return _lastTap; }

 private:
  void MoveItemsToPool();
  DatingRoutesGalleryItemView& GetGalleryItemView();
  const Config::DatingRoutesPhoto* FindRecordPhoto(const std::string& photoId) const;
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _prefab = nullptr;
  engine::SceneObject* _photoPrefab = nullptr;
  DatingRoutesController* _controller = nullptr;
  HintCallback _showHint;
  std::shared_ptr<Config::DatingRoutesPhotoGallery> _given;
  DatingRoutesViewPool<DatingRoutesGalleryItemView> _pool;
  Tap _lastTap = Tap::nothing;
  // Ends with the panel: a tap arriving after it is gone does nothing.
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
