#pragma once
// The sticker rush's header: the current level's target with its progress and prize, the album
// collection whose stickers count, and the time left.

#include <string>

#include "engine/loop/Scene.h"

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

class RewardTrackModel;
class StickerRushLine;

class StickerRushHeaderView : public engine::Component {
 public:
  // `collection`: the album collection with `collectionId` in the catalogue, or none (no name, no
  // stickers).
  void Initialize(const RewardTrackModel& model, int32_t collectionId, const Albums::Collection* collection);
  StickerRushLine* stickerLine();
  engine::Text* descriptionText() const { return _descriptionText; }
  const std::string& shownProgress() const;
  float progressFill() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  engine::Text* _descriptionText = nullptr;
  engine::Image* _progressBar = nullptr;
  engine::Text* _progressText = nullptr;
  engine::Text* _targetPrizeIcon = nullptr;
  engine::Text* _targetPrizeCount = nullptr;
  Widgets::Timer* _timer = nullptr;
  StickerRushLine* _stickerLine = nullptr;
  int32_t _collectionId = 0;
};

}  // namespace Vorl
