#pragma once
// The sticker rush's header: the current level's target with its progress and prize, the album
// collection whose stickers count, and the time left.

#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl {

namespace Albums {
struct Collection;
}

class AlbumSticker;
class AlbumStickerPreviewPopup;
class RewardTrackModel;
class RewardTrackPrizeView;
class StickerRushLine;

class StickerRushHeaderView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // `collection`: the album collection with `collectionId` in the catalogue, or none (no name, no
  // stickers).
  void Initialize(const RewardTrackModel& model, int32_t collectionId, const Albums::Collection* collection);
  StickerRushLine* stickerLine();
  // A sticker of the line pressed: its preview, when the album has an action for its column.
  void OnStickerPressed(AlbumSticker* view, const Albums::Collection& collection, int index);
  AlbumStickerPreviewPopup* stickerPreviewPopup() const { return _stickerPreviewPopup; }
  RewardTrackPrizeView* targetPrizeView() const { return _targetPrizeView; }
  engine::Text* descriptionText() const { return _descriptionText; }
  const std::string& shownProgress() const;
  float progressFill() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressBar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  RewardTrackPrizeView* _targetPrizeView = nullptr;
  AlbumStickerPreviewPopup* _stickerPreviewPopup = nullptr;
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  StickerRushLine* _stickerLine = nullptr;
  int32_t _collectionId = 0;
};

}  // namespace Vorl
