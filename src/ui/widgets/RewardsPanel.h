#pragma once
// A row of reward items, one per product of a reward, recycled between fills; callers start the
// products' flights from each item's rectangle.

#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "net/records/ProductBasic.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class ARewardItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  const ProductBasic& rewardProduct() const { return _reward; }
  virtual void Initialize(const ProductBasic& reward) { _reward = reward; }
  // Where the product's flight starts.
  virtual engine::RectTransform* animatedRect() = 0;
  virtual void ReturnToPool() { SetActive(false); }
  void SetActive(bool value) { sceneObject()->SetActive(value); }

 protected:
  void OnCreated() override { BindParts(); }
  virtual void BindParts();
  engine::RectTransform* CachedRect(engine::Component* of);

  ProductBasic _reward;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);

 public:
  std::string _prefix;

 private:
  engine::RectTransform* _animatedRect = nullptr;
};

// The count as text.
class TextRewardItem : public ARewardItem {
 public:
  void Initialize(const ProductBasic& reward) override;
  engine::RectTransform* animatedRect() override;
};

// The product's inline picture, a blank and the count.
class TMPRewardItem : public ARewardItem {
 public:
  void Initialize(const ProductBasic& reward) override;
  engine::RectTransform* animatedRect() override;
};

// The product's picture from the content server and the count.
class RemoteIconTextRewardItem : public ARewardItem {
 public:
  ProductSize _size = ProductSize::middle;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rewardImage);
  void Initialize(const ProductBasic& reward) override;
  engine::RectTransform* animatedRect() override;

 protected:
  void BindParts() override;
};

class RewardsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::SceneObject* _rewardsContainer = nullptr;
  // The prefab of a new item when the idle ones run out.
  std::string _itemTemplate = "Widgets/hdpi/RewardItems";
  std::vector<ARewardItem*> _itemsPool;

  void Initialize(const std::vector<ProductBasic>& rewards);
  const std::vector<ARewardItem*>& rewardItems() const { return _items; }

 protected:
  void OnCreated() override;

 private:
  ARewardItem* NewItem();
  std::vector<ARewardItem*> _items;
  // The container as the template names it; the public field keeps one set first.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _rewardsContainerPart, "_rewardsContainer");
};

}  // namespace Vorl
