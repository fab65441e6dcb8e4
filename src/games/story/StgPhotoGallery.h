#pragma once
// The story's photo gallery as the player sees it: one tile per photo of the story (a new badge
// until it is opened, a lock, a price for one that can be bought), the gallery page that lists
// them, and the photo's own view that the tiles share. The screen handles the presses.
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/story/PhotoGalleryStgService.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}
class RemoteRawImage;

namespace Vorl {

class SaveTheGirlController;

// A press on a photo: its id, where it was shown, and its button (the one a purchase goes through).
using StgPhotoClicked = std::function<void(const std::string&, StgPhotoShowPlaces, engine::Button*)>;

class StgPhotoView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Loads the photo's picture at `size` from the content host; `onPhotoLoaded` runs once it shows.
  void Init(const Config::StgPhotoData& photo, StgPhotoClicked onClicked, StgPhotoSize size, StgPhotoShowPlaces place,
            std::function<void()> onPhotoLoaded = nullptr);
  // Redraws from the photo when it is this view's.
  void UpdateData(const Config::StgPhotoData& photo, std::function<void()> onLoaded = nullptr);
  void Clear();
  const std::string& id() const { return _id; }
  // A locked or paid photo is never shown clear: it is veiled from the start, before its picture
  // has come, and stays veiled until the server says it is the player's.
  bool blurred() const { return _blurred; }
  // The address of the picture asked for (empty without the configuration's template).
  const std::string& photoUrl() const { return _photoUrl; }
  RemoteRawImage* photo() const { return _photo; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void OnPhotoClicked();

  VORL_PART(engine::SceneObject, _costContainer);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _photo);
  VORL_PART(engine::Text, _costText);
  VORL_PART(engine::SceneObject, _photoEffect);
  VORL_BUTTON(_photoButton, OnPhotoClicked());
  StgPhotoClicked _onPhotoClicked;
  StgPhotoShowPlaces _place = StgPhotoShowPlaces::FromGallery;
  StgPhotoSize _size = StgPhotoSize::Middle;
  std::string _id;
  std::string _photoUrl;
  bool _blurred = false;
};

class StgPhotoGalleryItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // `number` is the photo's place in the gallery, from 1, shown on the tile.
  void Init(const Config::StgPhotoData& photo, StgPhotoClicked onClicked, size_t number);
  void OnPhotoUpdated(const Config::StgPhotoData& photo);
  void Clear();
  const std::string& id() const { return _id; }
  StgPhotoView* photoView() const { return _photoView; }

 private:
  void Draw(const Config::StgPhotoData& photo);

  VORL_PART(StgPhotoView, _photoView);
  VORL_PART(engine::SceneObject, _newBadge);
  VORL_PART(engine::SceneObject, _lockedIcon);
  VORL_OPTIONAL_PART(engine::Text, _number);
  std::string _id;
};

class StgPhotoGalleryView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Spare tiles made at the first listing, and the most kept spare (more are destroyed).
  static constexpr size_t MIN_POOL_SIZE = 10;
  static constexpr size_t MAX_POOL_SIZE = 100;

  // Lists the story's photos (nothing without a gallery); the exit button runs `onExitPressed`.
  void Init(SaveTheGirlController* stg, StgPhotoClicked onPhotoClicked, std::function<void()> onExitPressed);
  // Gives every tile back to the spare ones and stops following the photos.
  void Clear();
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  const std::vector<StgPhotoGalleryItem*>& activeViews() const { return _activeViews; }
  size_t spareCount() const { return _spare.size(); }
  void SetHint(const std::string& text);

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  StgPhotoGalleryItem* TakeItem();
  StgPhotoGalleryItem* MakeItem();

  VORL_PART(engine::SceneObject, _poolContainer);
  VORL_PART(engine::SceneObject, _photoContainer);
  VORL_BUTTON(_exitBtn, OnExit());
  VORL_OPTIONAL_PART(engine::Text, _hintText);
  void OnExit() {
    if (_onExit) _onExit();
  }
  engine::SceneObject* _photoViewPrefab = nullptr;
  SaveTheGirlController* _stg = nullptr;
  std::function<void()> _onExit;
  std::vector<StgPhotoGalleryItem*> _activeViews;
  bool _poolMade = false;
  std::vector<StgPhotoGalleryItem*> _spare;
  uint64_t _photoSubscription = 0;
};

}  // namespace Vorl
