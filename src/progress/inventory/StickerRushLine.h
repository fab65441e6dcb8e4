#pragma once
// A sticker of an album collection, and the line that shows a whole collection as collected
// (the sticker rush header's row).

#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/AlbumsRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

// Template parts: "_image" (RemoteRawImage), "_newIcon", "_name" (the sticker's name, shown when
// the picture has not come), "_count" (optional: how many the player holds, shown from two up), a Button on the root, an OpacityGroup on the root for the dimmed look.
class AlbumSticker : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Albums::Sticker& sticker, int collectedCount, bool isNew, std::function<void(AlbumSticker*)> onPressed);
  void OnPressed();
  const Albums::Sticker& sticker() const { return _sticker; }
  bool collected() const { return _collectedCount > 0; }
  int collectedCount() const { return _collectedCount; }
  bool newShown() const;
  engine::RectTransform* imageRectTransform() const;
  float _disabledAlpha = 0.8f;
  // The saturation an uncollected sticker's picture is drawn with (grey).
  float _grayscale = 0.0f;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::SceneObject, _newIcon);
  VORL_OPTIONAL_PART(engine::Text, _name);
  VORL_OPTIONAL_PART(engine::Text, _count);
  engine::Button* _button = nullptr;
  engine::OpacityGroup* _group = nullptr;
  Albums::Sticker _sticker;
  int _collectedCount = 0;
  std::function<void(AlbumSticker*)> _onPressed;
};

// One sticker view per column, found among the line's children in order; a collection must not
// hold more stickers than the line has views (the rest are left out), and unused views hide.
class StickerRushLine : public engine::Component {
 public:
  using StickerPressed = std::function<void(AlbumSticker*, const Albums::Collection&, int index)>;
  void Initialize(const Albums::Collection& config, StickerPressed onStickerPressed);
  const std::vector<AlbumSticker*>& stickers() const { return _stickers; }
  // The views that show a sticker of the collection.
  int shownCount() const { return _shown; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  std::vector<AlbumSticker*> _stickers;
  Albums::Collection _collection;
  StickerPressed _onStickerPressed;
  int _shown = 0;
};

}  // namespace Vorl
