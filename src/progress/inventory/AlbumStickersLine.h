#pragma once
// One set of the sticker album: its name, one sticker view per column (dimmed while not held,
// with how many the player holds), and the exchange button, shown only when every sticker of the
// set is held; the info button stands in its place until then.

#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/AlbumsRecords.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class AlbumSticker;

// Template parts: "_caption" (the set's name, plain text), "_exchangeBtn", "_exchangeInfoBtn"
// (Buttons), and AlbumSticker views among its children, in column order.
class AlbumStickersLine : public engine::Component {
 public:
  using LinePressed = std::function<void(AlbumStickersLine*)>;
  using StickerPressed = std::function<void(AlbumStickersLine*, AlbumSticker*, const Albums::Collection&, int column)>;

  // `record`: the player's stickers of the set, none when the player holds none of it. A set with
  // more stickers than the line has views shows the first ones and logs the rest.
  void Initialize(const Albums::Collection& collection, const Albums::CollectionStickerCollected* record,
                  const std::vector<int32_t>& newStickers, LinePressed onExchangePressed, LinePressed onExchangeInfoPressed,
                  StickerPressed onStickerPressed);
  const Albums::Collection& collection() const { return _collection; }
  bool complete() const { return _complete; }
  const std::vector<AlbumSticker*>& stickers() const { return _stickers; }
  engine::Button* exchangeButton() const { return _exchangeBtn; }
  engine::Button* exchangeInfoButton() const { return _exchangeInfoBtn; }
  engine::Text* caption() const { return _caption; }
  // Where the set's coins start their flight: "_animationSourceRt", else the exchange button.
  engine::RectTransform* animationSource() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  std::vector<AlbumSticker*> _stickers;
  engine::Text* _caption = nullptr;
  engine::Button* _exchangeBtn = nullptr;
  engine::Button* _exchangeInfoBtn = nullptr;
  engine::RectTransform* _animationSourceRt = nullptr;
  Albums::Collection _collection;
  bool _complete = false;
  LinePressed _onExchangePressed, _onExchangeInfoPressed;
  StickerPressed _onStickerPressed;
};

}  // namespace Vorl
