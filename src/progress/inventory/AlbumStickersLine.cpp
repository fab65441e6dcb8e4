#include "progress/inventory/AlbumStickersLine.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/inventory/StickerRushLine.h"

namespace Vorl {

void AlbumStickersLine::OnCreated() { Bind(); }

void AlbumStickersLine::OnDestroying() {
  _onExchangePressed = nullptr;
  _onExchangeInfoPressed = nullptr;
  _onStickerPressed = nullptr;
}

void AlbumStickersLine::Bind() {
  // A list's row reports itself before its inner items and their components exist: whatever is
  // not found yet is looked for again at the next bind.
  _stickers.clear();
  sceneObject()->FindComponentsInChildren<AlbumSticker>(_stickers, true);
  if (_caption && _exchangeBtn && _exchangeInfoBtn && _animationSourceRt) return;
  engine::TemplateParts parts(sceneObject());
  if (!_caption) _caption = parts.Find<engine::Text>("_caption");
  if (!_animationSourceRt)
    if (engine::SceneObject* source = parts.FindObject("_animationSourceRt")) _animationSourceRt = engine::RectTransform::Of(source);
  if (!_exchangeBtn && (_exchangeBtn = parts.Find<engine::Button>("_exchangeBtn")))
    _exchangeBtn->onClick.AddListener([this] {
      if (_onExchangePressed) _onExchangePressed(this);
    });
  if (!_exchangeInfoBtn && (_exchangeInfoBtn = parts.Find<engine::Button>("_exchangeInfoBtn")))
    _exchangeInfoBtn->onClick.AddListener([this] {
      if (_onExchangeInfoPressed) _onExchangeInfoPressed(this);
    });
}

engine::RectTransform* AlbumStickersLine::animationSource() const {
  if (_animationSourceRt) return _animationSourceRt;
  return _exchangeBtn ? engine::RectTransform::Of(_exchangeBtn->sceneObject()) : nullptr;
}

void AlbumStickersLine::Initialize(const Albums::Collection& collection, const Albums::CollectionStickerCollected* record,
                                   const std::vector<int32_t>& newStickers, LinePressed onExchangePressed,
                                   LinePressed onExchangeInfoPressed, StickerPressed onStickerPressed) {
  Bind();
  _collection = collection;
  _onExchangePressed = std::move(onExchangePressed);
  _onExchangeInfoPressed = std::move(onExchangeInfoPressed);
  _onStickerPressed = std::move(onStickerPressed);
  // The set's name comes from the server: shown as typed, never as markup.
  if (_caption) _caption->SetText(collection.name);
  if (collection.stickers.size() > _stickers.size())
    Logg::LogWarning("Album set " + std::to_string(collection.collectionId) + " holds " + std::to_string(collection.stickers.size()) +
                  " stickers; the line shows the first " + std::to_string(_stickers.size()));
  _complete = true;
  for (size_t i = 0; i < _stickers.size(); ++i) {
    AlbumSticker* view = _stickers[i];
    const bool used = i < collection.stickers.size();
    view->sceneObject()->SetActive(used);
    if (!used) continue;
    const Albums::Sticker& sticker = collection.stickers[i];
    int count = 0;
    bool isNew = false;
    if (record) {
      auto held = std::find_if(record->stickers.begin(), record->stickers.end(),
                               [&](const Albums::CollectedStickers& s) { return s.stickerId == sticker.id; });
      if (held != record->stickers.end()) {
        count = held->count;
        isNew = std::find(newStickers.begin(), newStickers.end(), sticker.id) != newStickers.end();
      }
    }
    if (count <= 0) _complete = false;
    const int column = static_cast<int>(i);
    view->sceneObject()->SetName("_sticker_" + std::to_string(sticker.id));
    view->Initialize(sticker, count, isNew, [this, column](AlbumSticker* pressed) {
      if (_onStickerPressed) _onStickerPressed(this, pressed, _collection, column);
    });
  }
  // A set with stickers the line cannot show is never offered for exchange from it.
  if (collection.stickers.size() > _stickers.size()) _complete = false;
  if (_exchangeBtn) _exchangeBtn->sceneObject()->SetActive(_complete);
  if (_exchangeInfoBtn) _exchangeInfoBtn->sceneObject()->SetActive(!_complete);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kAlbumStickersLineRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumStickersLine>("AlbumStickersLine");
  return true;
}();
}  // namespace
