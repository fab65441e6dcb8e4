#pragma once
// What a retro store purchase brought, as the reward dialog shows it: the kind of prize chosen from
// the bundle, and the item that shows it with its name.

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/effects/PrizeItemView.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

struct PrizesBasic;
class MessageStickerView;
namespace Widgets {
class GoodView;
class PlayerIconGoodView;
}  // namespace Widgets

enum class RetroStoreRewardViewType { None = 0, Frame = 1, Good = 2, Bottle = 3, MessageStickers = 4 };

class RetroStoreRewardItem : public Widgets::PrizeItemView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_playerIconGoodView", "_goodView", "_messageStickerView", "_nameText",
  // "_background".
  void Initialize(RetroStoreRewardViewType kind, const PrizesBasic& prizes, const UI::IMessageStickers* stickers);
  // Initialize with the kind of the bundle's prize.
  void ShowPrizes(const PrizesBasic& prizes, const UI::IMessageStickers* stickers) override;
  // The background grows, then the name fades in.
  void PlayAnimation() override;
  engine::Text* nameText() const { return _nameText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIconGoodView, _playerIconGoodView);
  VORL_DECLARED_OPTIONAL_PART(Widgets::GoodView, _goodView);
  VORL_DECLARED_OPTIONAL_PART(MessageStickerView, _messageStickerView);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _background);
};

class RetroStoreRewardFactory {
 public:
  static RetroStoreRewardViewType KindOf(const PrizesBasic& prizes);
};

}  // namespace Vorl
