#pragma once
// What a retro store purchase brought, as the reward dialog shows it: the kind of prize chosen from
// the bundle, and the item that shows it with its name.

#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

struct PrizesBasic;
class MessageStickerView;
class MessageStickersController;
namespace Widgets {
class GoodView;
class PlayerIconGoodView;
}  // namespace Widgets

enum class RetroStoreRewardViewType { None = 0, Frame = 1, Good = 2, Bottle = 3, MessageStickers = 4 };

class RetroStoreRewardItem : public engine::Component {
 public:
  // Template parts: "_playerIconGoodView", "_goodView", "_messageStickerView", "_nameText",
  // "_background".
  void Initialize(RetroStoreRewardViewType kind, const PrizesBasic& prizes, const MessageStickersController* stickers);
  // The background grows, then the name fades in.
  void PlayAnimation();
  engine::Text* nameText() const { return _nameText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  Widgets::PlayerIconGoodView* _playerIconGoodView = nullptr;
  Widgets::GoodView* _goodView = nullptr;
  MessageStickerView* _messageStickerView = nullptr;
  engine::Text* _nameText = nullptr;
  engine::RectTransform* _background = nullptr;
};

class RetroStoreRewardFactory {
 public:
  static RetroStoreRewardViewType KindOf(const PrizesBasic& prizes);
  // An item from `itemTemplate` under `placeholder`, showing the bundle's prize.
  static RetroStoreRewardItem* Create(const PrizesBasic& prizes, engine::SceneObject* itemTemplate, engine::SceneObject* placeholder,
                                      const MessageStickersController* stickers);
};

}  // namespace Vorl
