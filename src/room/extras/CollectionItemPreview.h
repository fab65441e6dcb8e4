#pragma once
// The collections tab's reward preview: a bubble beside a card that shows the receiver wearing
// each good the collection gives, one slot per good, with a frame's level under it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "ui/widgets/player/GoodsAvatarSlot.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/popups/PopupWithArrow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

struct ExpiredGood;
struct UserPhoto;
class ProfileReadOnly;
class CollectionItemView;
class ExpiredGoodReadOnly;
class ValueOffersGoodView;
enum class Gender;
namespace Widgets {
class PlayerIcon;
class RaritySticker;
}  // namespace Widgets

// A good's level under its picture ("Level 3"); hidden for level 0.
class ShopLevelWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Show(uint32_t level);
  void Hide();
  engine::Text* levelText();

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
};

// One avatar wearing the frame, hat and name icon given.
class CollectionItemPreviewSlot : public Widgets::GoodsAvatarSlot, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name, const ExpiredGood* frame,
                  const ExpiredGood* hat, const ExpiredGood* icon, uint32_t rarity) override;
  Widgets::PlayerIcon* icon() const { return _icon; }
  engine::Text* nameField() const { return _nameField; }

 protected:
  void OnCreated() override;
  void Bind();

  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameField);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rarityBg);
};

// The same slot as its text-mesh twin in the templates that use it.
class CollectionItemPreviewSlotTMP : public CollectionItemPreviewSlot {};

// A slot that names its frame when pressed, with where the slot sits on screen.
class CollectionItemPreviewSlotWithHint : public CollectionItemPreviewSlotTMP {
 public:
  using Pressed = std::function<void(const ExpiredGoodReadOnly*, engine::Rect)>;
  using CollectionItemPreviewSlotTMP::Initialize;
  void Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name, const ExpiredGood* frame,
                  const ExpiredGood* hat, const ExpiredGood* icon, uint32_t rarity, Pressed onPressed);
  void OnPressed();

 private:
  Pressed _onPressed;
  std::shared_ptr<ExpiredGood> _frame;
  bool _pressBound = false;
};

// A slot of the goods alone: a frame, hat and name icon view, each shown when its good is given
// and naming it when tapped.
class CollectionItemMultiplePreviewSlot : public CollectionItemPreviewSlotTMP {
 public:
  using Pressed = std::function<void(const ExpiredGoodReadOnly*, engine::Rect)>;
  using CollectionItemPreviewSlotTMP::Initialize;
  void Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name, const ExpiredGood* frame,
                  const ExpiredGood* hat, const ExpiredGood* icon, uint32_t rarity, Pressed onPressed);
  void OnClickItem(const ExpiredGoodReadOnly* good, engine::Rect rect);
  ValueOffersGoodView* frameView() const { return _frameView; }
  ValueOffersGoodView* hatView() const { return _hatView; }
  ValueOffersGoodView* iconView() const { return _iconView; }

 private:
  void BindViews();
  bool _viewsBound = false;
  VORL_DECLARED_OPTIONAL_PART(ValueOffersGoodView, _frameView);
  VORL_DECLARED_OPTIONAL_PART(ValueOffersGoodView, _hatView);
  VORL_DECLARED_OPTIONAL_PART(ValueOffersGoodView, _iconView);
  Pressed _onPressed;
};

class CollectionItemPreview : public Widgets::PopupWithArrow {
 public:
  using Widgets::PopupWithArrow::Show;
  // Template parts: "_container" (the slots' parent), the slot template "_itemPrefab",
  // "_dialogBackground", "_raritySticker", "_dialogRect".
  void Show(engine::Rect point, const ProfileReadOnly* profile, const std::vector<ExpiredGood>& goods, uint32_t rarity,
            CollectionItemView* collectionItemView);
  // The slots of the last showing, in order.
  std::vector<CollectionItemPreviewSlot*> shownSlots() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  engine::SceneObject* _itemPrefab = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _dialogBackground);
  VORL_DECLARED_OPTIONAL_PART(Widgets::RaritySticker, _raritySticker);
};

}  // namespace Vorl
