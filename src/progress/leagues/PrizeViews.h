#pragma once
// Small views of what a place, a league or a contest gives: the prize icon with its time, level
// and rarity, the product cell (with a button for one chosen product), the prize details panel
// under a contest's prizes button, one additional prize, and the opening data of the loot-box
// prizes dialog. They only display.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "net/records/ProductType.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Basic {
struct Prizes;
}

namespace Vorl {

class ShortProfile;
struct Artifact;
struct ContestPrizes;
struct RangePrizes;
struct RewardProduct;
struct Place;

namespace PrizeTexts {
// The player's gender for gendered pictures: the own profile's, male without one.
Gender PlayerGender();
// The picture of a good of the inventory catalogue (a large icon, a hat or frame for the player's
// gender); empty for another kind or without the catalogue.
std::string GoodImageUrl(const Artifact& good);
// ":time: " and the time left to a unix second with at most two parts; empty under a second.
std::string TimeLeftTo(uint64_t finishTime);
// "level {value}", empty under level 1.
std::string Level(int32_t level);
// A product's count as a cell shows it: the premium product counts seconds and shows whole days.
std::string ProductCount(ProductType productType, int64_t count);
}  // namespace PrizeTexts

class PrizeIcon : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::string& caption, const std::string& imageUrl, const std::string& time, const std::string& level,
                  uint32_t rarity);
  void Initialize(const std::string& caption, const std::string& imageUrl, uint64_t finishTime, int32_t level, uint32_t rarity);
  void InitializeRarity(uint32_t rarity);
  engine::Text* caption() const { return _caption; }
  engine::Text* timeText() const { return _time; }
  engine::Text* levelText() const { return _level; }
  bool rarityShown() const;

 protected:
  void OnCreated() override;
  void Bind();

 private:
  VORL_OPTIONAL_PART(engine::Text, _caption);
  VORL_OPTIONAL_PART(engine::Text, _time);
  VORL_OPTIONAL_PART(engine::Text, _level);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::Image, _rarityBg);
};

// The contest's prize icon with a count.
class PrizeIconWithCounter : public PrizeIcon {
 public:
  void Initialize(const std::string& text, const std::string& imageUrl, int64_t count);
  engine::Text* counter() const { return _counter; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counter);
};

class ProductRewardSlot : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(ProductType productType, int32_t count, ProductSize size);
  ProductType productType() const { return _productType; }
  int32_t count() const { return _count; }
  engine::Text* textCountComponent() const { return _textCountComponent; }

 protected:
  void OnCreated() override;
  void Bind();

  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  // The product's sign under its picture, seen until the picture has come.
  VORL_OPTIONAL_PART(engine::Text, _glyph);
  VORL_OPTIONAL_PART(engine::Text, _textCountComponent);
  ProductType _productType = ProductType::Unknown;
  int32_t _count = 0;
};

// The reward dialogs' product row: a slot a product at small size under `container`, the spare
// slots reused from the end and new ones made from `prefab`. A count beyond what a slot shows is
// shown at its largest (the booking keeps the full count).
std::vector<ProductRewardSlot*> FillProductRewardSlots(engine::SceneObject* container, engine::SceneObject* prefab,
                                                       const std::vector<RewardProduct>& products);

// A product cell that, for one chosen product, is a button: pressing it hands the count and the
// button's object to the owner.
class ProductRewardSlotButton : public ProductRewardSlot {
 public:
  using PressAction = std::function<void(int32_t count, engine::SceneObject* buttonRect)>;
  static constexpr float kSideInset = 6;

  void Initialize(ProductType productTypeId, int32_t count, ProductSize size, PressAction onButtonPressed,
                  ProductType targetProduct);
  void OnPressed();
  bool buttonShown() const;
  float sideInset() const { return _inset; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _button);
  engine::Color _defaultColor = engine::Color::white();
  engine::Color _buttonTextColor = engine::Color::FromBytes(255, 214, 77);
  PressAction _onButtonPressed;
  float _inset = 0;
};

// The prizes of a contest place (or any prize bundle) as icons, shown under the button that asked.
class PrizeDetailsPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Show(const ContestPrizes& prizes, engine::SceneObject* anchor);
  void Show(const Basic::Prizes& prizes, engine::SceneObject* anchor);
  void Hide();
  bool isShown() const { return sceneObject()->isActive(); }
  // The shown icons' captions, in order.
  std::vector<std::string> shownCaptions() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void Setup(engine::SceneObject* anchor);
  PrizeIcon* AddIcon(const std::string& caption, const std::string& imageUrl, uint64_t finishTime, int32_t level);
  engine::SceneObject* _iconTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _iconContainer);
  engine::Animator* _animator = nullptr;
  std::vector<engine::SceneObject*> _pool;
  std::vector<PrizeIcon*> _shown;
  engine::RoutineHandle _hiding;
};

// One prize of the league reward dialog's onboarding: a picture with its rarity.
class AdditionalPrizePanel : public engine::Component {
 public:
  void Initialize(const std::string& url, uint32_t rarity);

 protected:
  void OnCreated() override;

 private:
  PrizeIcon* _prizeIcon = nullptr;
};

// A list of rating places: a row per place, a separator between rows.
class PlayersTop : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::vector<Place>& places);

 protected:
  void OnCreated() override;

 private:
  engine::SceneObject* _ratingPlayerSlotTemplate = nullptr;
  engine::SceneObject* _separatorTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _slotContainer);
};

// What the loot-box prizes dialog opens with.
struct LootDataForPopup {
  LootDataForPopup() = default;
  LootDataForPopup(int32_t levelPlaceId, std::shared_ptr<RangePrizes> lootPrizes, engine::Button* button,
                   std::shared_ptr<ShortProfile> profile)
      : LevelPlaceId(levelPlaceId), LootPrizes(std::move(lootPrizes)), Button(button), Profile(std::move(profile)) {}
  int32_t LevelPlaceId = 0;
  std::shared_ptr<RangePrizes> LootPrizes;
  engine::Button* Button = nullptr;
  std::shared_ptr<ShortProfile> Profile;
};

}  // namespace Vorl
