/*
 * Fills and opens the bubble over a pressed sticker. Show binds the parts, places the bubble
 * through the base popup, lights the column's marker, then writes the texts and starts loading the
 * picture; Hide puts the marker out before the base popup closes. The held count is read from the
 * current player's records at each Show, so an open bubble keeps the number it opened with.
 */
#include "progress/inventory/AlbumStickerPreviewPopup.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/ui/AppearController.h"
#include "data/config/GameConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

using Widgets::BindPart;

void AlbumStickerPreviewPopup::OnCreated() {
  PopupWithArrow::OnCreated();
  BindParts();
}

void AlbumStickerPreviewPopup::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

int AlbumStickerPreviewPopup::CollectedCount(int32_t collectionId, int32_t stickerId) {
  PlayerStats* stats = PlayerStats::Current();
  if (!stats) return 0;
  // The first record with this collection id decides: if the sticker is not in it, the answer is 0
  // and later records are not looked at.
  for (const Albums::CollectionStickerCollected& collected : stats->albums().collections) {
    if (collected.collectionId != collectionId) continue;
    for (const Albums::CollectedStickers& held : collected.stickers)
      if (held.stickerId == stickerId) return held.count;
    return 0;
  }
  return 0;
}

void AlbumStickerPreviewPopup::Show(engine::Rect at, Utils::IAppearController* lineMarker, const Albums::Collection& collection,
                                    const Albums::Sticker& sticker, const Albums::StickerAction& action) {
  BindParts();
  PopupWithArrow::Show(at, false);
  // Borrowed, not owned: the marker has to outlive the open bubble, because Hide still calls it.
  _lineMarker = lineMarker;
  if (_lineMarker) {
    _lineMarker->sceneObject()->SetActive(true);
    _lineMarker->SetVisible(true);
  }
  auto& texts = Shell::LocalizationData::instance();
  // The names are catalogue text: values of our own templates, shown as typed.
  if (_caption)
    _caption->SetText(Config::ReplaceAll(texts.GetString("album_collection_caption", "Collection\n\"{name}\""), "{name}", collection.name));
  if (_nameAndCount) {
    const int count = isZeroCount ? 0 : CollectedCount(collection.collectionId, sticker.id);
    const std::string ours = texts.GetString("album_sticker_caption_with_count", "<b>{name}</b>\nCollected <color=#e60045FF>{amount} items</color>");
    // The template carries its own tags, hence markup here while the caption above is plain text.
    _nameAndCount->SetMarkup(engine::Markup::Format(ours, {{"{name}", sticker.name}, {"{amount}", std::to_string(count)}}));
  }
  // The action's text marks its number with doubled braces: "Open {{number}} packs" with a count
  // of 3 becomes "Open 3 packs".
  if (_description && !action.description.empty())
    _description->SetText(Config::ReplaceAll(action.description, "{{number}}", std::to_string(action.count)));
  if (_icon && GameConfig::hasInstance())
    if (const auto& albums = GameConfig::instance()->albums) _icon->Load(albums->GetStickerIconURL(sticker.id, false), 0.3f);
}

void AlbumStickerPreviewPopup::Hide() {
  if (_lineMarker) _lineMarker->SetVisible(false);
  // Forgotten once put out, so a second Hide leaves alone a marker that may since belong to
  // another set's line.
  _lineMarker = nullptr;
  PopupWithArrow::Hide();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kAlbumStickerPreviewPopupRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumStickerPreviewPopup>("AlbumStickerPreviewPopup");
  return true;
}();
}  // namespace
