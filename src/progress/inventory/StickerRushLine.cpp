/*
 * Draws single album stickers and a row that presents a whole collection. The row hands each of
 * its child stickers one entry of its own copy of the collection, and a press travels from the
 * button through the sticker's callback to the row's callback, gaining the collection and the
 * position on the way. Both types bind lazily, so Initialize can be called again with new data.
 */
#include "progress/inventory/StickerRushLine.h"

#include "data/config/GameConfig.h"
#include "engine/ui/PictureSaturation.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl {

namespace {
// Returns null when there is no config or it has no albums; the object stays owned by the config.
const Albums::AlbumsConfig* StickerRushAlbums() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->albums ? config->albums.get() : nullptr;
}
}  // namespace

void AlbumSticker::OnCreated() { Bind(); }

void AlbumSticker::OnDestroying() { _onPressed = nullptr; }

void AlbumSticker::Bind() {
  // Made with its prefab, the sticker is created before its picture's components are: a part
  // missing at creation is looked up again when the sticker is given its data.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The click listener must be added only once: without this flag, a second Initialize would make
  // one press call OnPressed twice.
  if (_bound) return;
  _bound = true;
  _button = sceneObject()->FindComponent<engine::Button>();
  _group = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (_button) _button->onClick.AddListener([this] { OnPressed(); });
}

void AlbumSticker::Initialize(const Albums::Sticker& sticker, int collectedCount, bool isNew, std::function<void(AlbumSticker*)> onPressed) {
  Bind();
  _sticker = sticker;
  _collectedCount = collectedCount;
  _onPressed = std::move(onPressed);
  if (_name) _name->SetText(sticker.name);
  if (_image) {
    const Albums::AlbumsConfig* albums = StickerRushAlbums();
    // Without an album config the URL is empty, and the picture is then reset rather than loaded.
    const std::string url = albums ? albums->GetStickerIconURL(sticker.id, true) : std::string();
    if (url.empty()) _image->Reset();
    else _image->Load(url, 0.3f);
  }
  // An uncollected sticker is grey and dimmed; a collected one shows in colour at full opacity.
  if (_group) _group->SetAlpha(collected() ? 1.0f : _disabledAlpha);
  if (engine::RawPicture* picture = _image ? _image->rawImage() : nullptr) engine::SetSaturation(*picture, collected() ? 1.0f : _grayscale);
  if (_newIcon) _newIcon->SetActive(isNew);
  if (_count) {
    // A count of 3 reads "x3"; 0 and 1 give an empty, hidden label.
    _count->SetText(collectedCount > 1 ? "x" + std::to_string(collectedCount) : std::string());
    _count->sceneObject()->SetActive(collectedCount > 1);
  }
}

void AlbumSticker::OnPressed() {
  if (_onPressed) _onPressed(this);
}

bool AlbumSticker::newShown() const { return _newIcon && _newIcon->isActive(); }

engine::RectTransform* AlbumSticker::imageRectTransform() const {
  return engine::RectTransform::Of(_image ? _image->sceneObject() : sceneObject());
}

void StickerRushLine::OnCreated() { Bind(); }

void StickerRushLine::OnDestroying() { _onStickerPressed = nullptr; }

void StickerRushLine::Bind() {
  // The children are gathered once, so views added after a successful search are not picked up.
  if (!_stickers.empty()) return;
  sceneObject()->FindComponentsInChildren<AlbumSticker>(_stickers, true);
}

void StickerRushLine::Initialize(const Albums::Collection& config, StickerPressed onStickerPressed) {
  Bind();
  _collection = config;
  _onStickerPressed = std::move(onStickerPressed);
  _shown = 0;
  // With 5 views and 3 stickers, views 0 to 2 are filled, 3 and 4 are hidden and _shown ends at 3.
  for (size_t i = 0; i < _stickers.size(); ++i) {
    AlbumSticker* view = _stickers[i];
    const bool used = i < _collection.stickers.size();
    view->sceneObject()->SetActive(used);
    if (!used) continue;
    ++_shown;
    // Every sticker of the set shows as collected: the line tells which stickers count.
    const int index = static_cast<int>(i);
    // A count of 1 makes collected() true yet keeps the count label hidden. The callback passes
    // the member copy, since the config argument may be gone by the time of a press.
    view->Initialize(_collection.stickers[i], 1, false, [this, index](AlbumSticker* pressed) {
      if (_onStickerPressed) _onStickerPressed(pressed, _collection, index);
    });
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStickerRushLineRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumSticker>("AlbumSticker");
  engine::ComponentRegistry::Register<Vorl::StickerRushLine>("StickerRushLine");
  return true;
}();
}  // namespace
