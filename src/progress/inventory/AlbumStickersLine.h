#pragma once
// One set of the sticker album: its name, one sticker view per column (dimmed while not held,
// with how many the player holds), what the set pays (its products, and a button that shows its
// goods), and the exchange button, shown only when every sticker of the set is held; the info
// button stands in its place until then.

#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/AlbumsRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class AlbumSticker;

// What a complete set pays in products: the product's picture and "+" its count.
class AlbumRewardProductCell : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Setup(const Albums::Products& productReward);
  engine::Text* amountText() const { return _productAmount; }

 private:
  void Bind();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Text, _productAmount);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _productRewardIcon);
};

// Template parts: "_caption" (the set's name, plain text), "_exchangeBtn", "_exchangeInfoBtn"
// (Buttons, their pictures "_exchangeBtnImg" and "_exchangeBtnInfoImg"), AlbumSticker views
// among its children in column order, the set's products ("_productCellPlaceholder", cells made
// from the template "_productCellPrefab"), the goods' button ("_additionalReward" holding
// "_additionalRewardButtonRect"), and the season-pass look ("_vpLineCaption", "_lockIcon",
// "_lockIcon2", "_background", the overlay button "_vpOverlayBtn").
class AlbumStickersLine : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using LinePressed = std::function<void(AlbumStickersLine*)>;
  using StickerPressed = std::function<void(AlbumStickersLine*, AlbumSticker*, const Albums::Collection&, int column)>;

  // `record`: the player's stickers of the set, none when the player holds none of it. A set with
  // more stickers than the line has views shows the first ones and logs the rest. The pass line
  // is the set only season-pass holders exchange: its buttons take the pass's look, and while
  // the season is not premium its locks and the overlay (which opens the pass) show.
  void Initialize(const Albums::Collection& collection, const Albums::CollectionStickerCollectedReadOnly* record,
                  LinePressed onAdditionalInfoPressed, LinePressed onExchangeInfoPressed, LinePressed onExchangePressed,
                  std::function<void()> onPassLinePressed, StickerPressed onStickerPressed, const std::vector<int32_t>& newStickers,
                  bool isPassLine);
  void OnInfoPressed();
  void OnExchangeInfoPressed();
  void OnExchangePressed();
  void OnPassLinePressed();

  const Albums::Collection& collection() const { return _collection; }
  // The set's prize goods, shown in the prize popup.
  const std::vector<Albums::Good>& additionalGoods() const { return _additionalGoods; }
  bool complete() const { return _complete; }
  bool isPassLine() const { return _isPassLine; }
  const std::vector<AlbumSticker*>& stickers() const { return _stickers; }
  // The product cells shown, in the prizes' order.
  std::vector<AlbumRewardProductCell*> productCells() const;
  engine::Button* exchangeButton() const { return _exchangeBtn; }
  engine::Button* exchangeInfoButton() const { return _exchangeInfoBtn; }
  engine::Button* additionalRewardButton() const;
  engine::Button* passOverlayButton() const { return _vpOverlayBtn; }
  engine::Text* caption() const { return _caption; }
  bool additionalRewardShown() const;
  bool passCaptionShown() const;
  bool locksShown() const;
  engine::Rect exchangeButtonRect() const;
  engine::Rect additionalPrizesButtonRect() const;
  // Where the set's coins start their flight: "_animationSourceRt", else the exchange button.
  engine::RectTransform* animationSource() const;

  // The buttons' badge pictures of a standard line (none) and of the pass line, and the pass
  // line's colour.
  std::string _standardBtnImg;
  std::string _vorlPassBtnImg = "emoji:\U0001F451";
  engine::Color _vpBgColor = engine::Color::FromBytes(255, 201, 64, 56);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  void InitializeReward();
  void InitializePassLook();
  std::vector<AlbumSticker*> _stickers;
  VORL_OPTIONAL_PART(engine::Text, _caption);
  VORL_OPTIONAL_BUTTON(_exchangeBtn, OnExchangePressed());
  VORL_OPTIONAL_BUTTON(_exchangeInfoBtn, OnExchangeInfoPressed());
  VORL_OPTIONAL_BUTTON(_vpOverlayBtn, OnPassLinePressed());
  VORL_NAMED_OPTIONAL_BUTTON(_additionalRewardButton, "_additionalRewardButtonRect", OnInfoPressed());
  VORL_OPTIONAL_PART(engine::Image, _exchangeBtnImg);
  VORL_OPTIONAL_PART(engine::Image, _exchangeBtnInfoImg);
  VORL_OPTIONAL_PART(engine::Image, _background);
  VORL_OPTIONAL_PART(engine::SceneObject, _additionalReward);
  VORL_OPTIONAL_PART(engine::SceneObject, _vpLineCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockIcon2);
  VORL_OPTIONAL_PART(engine::SceneObject, _productCellPlaceholder);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _animationSourceRt);
  engine::RectTransform* _additionalRewardButtonRect = nullptr;
  Albums::Collection _collection;
  std::vector<Albums::Good> _additionalGoods;
  bool _complete = false;
  bool _isPassLine = false;
  LinePressed _onAdditionalInfoPressed, _onExchangePressed, _onExchangeInfoPressed;
  std::function<void()> _onPassLinePressed;
  StickerPressed _onStickerPressed;
};

}  // namespace Vorl
