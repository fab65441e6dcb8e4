/*
 * Fills a row with one item per reward and reuses items between fills. RewardsPanel::Initialize
 * moves the shown items back to the idle list, hides them all, then takes items from the front of
 * that list and calls NewItem when it runs out. Each item type draws its product in its own
 * Initialize and names, through animatedRect, the rectangle a flight starts from.
 */
#include "ui/widgets/RewardsPanel.h"

#include "core/utils/log/Logg.h"
#include "core/utils/common/Extensions.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "data/player/ProductTexts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);

namespace Vorl {

void ARewardItem::BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// The first rectangle found is kept, and later calls return it whatever component they pass.
// Without a component the item's own object is used.
engine::RectTransform* ARewardItem::CachedRect(engine::Component* of) {
  if (!_animatedRect) _animatedRect = engine::RectTransform::Of(of ? of->sceneObject() : sceneObject());
  return _animatedRect;
}

void TextRewardItem::Initialize(const ProductBasic& reward) {
  BindParts();
  ARewardItem::Initialize(reward);
  SetActive(true);
  if (_text) _text->SetText(_prefix + std::to_string(reward.count));
}
engine::RectTransform* TextRewardItem::animatedRect() { return CachedRect(_text); }

void TMPRewardItem::Initialize(const ProductBasic& reward) {
  // Parts are bound again here, before the text is written, and not only on creation.
  BindParts();
  ARewardItem::Initialize(reward);
  SetActive(true);
  // The product's picture is our own sprite tag; the prefix and count go in as plain values.
  if (_text)
    _text->SetMarkup(engine::Markup::Format("{prefix}{product} {count}",
                                            {{"{prefix}", _prefix},
                                             {"{product}", engine::Markup(Vorl::Utils::Extensions::ProductToTextWithImages(reward.id))},
                                             {"{count}", std::to_string(reward.count)}}));
}
engine::RectTransform* TMPRewardItem::animatedRect() { return CachedRect(_text); }

void RemoteIconTextRewardItem::BindParts() {
  ARewardItem::BindParts();
}

void RemoteIconTextRewardItem::Initialize(const ProductBasic& reward) {
  BindParts();
  ARewardItem::Initialize(reward);
  SetActive(true);
  if (_text) _text->SetText(_prefix + std::to_string(reward.count));
  // Without a game config there is no picture address, so the item shows its count alone.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_rewardImage && config) _rewardImage->Load(config->GetProductImageUrl(static_cast<int>(reward.id), _size), 0.3f);
}
engine::RectTransform* RemoteIconTextRewardItem::animatedRect() { return CachedRect(_rewardImage); }

void RewardsPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A container set beforehand wins, then the one the template names, then the panel's own object.
  if (!_rewardsContainer) _rewardsContainer = _rewardsContainerPart;
  if (!_rewardsContainer) _rewardsContainer = sceneObject();
}

// Gives null when the prefab cannot be made, which is logged, or when it carries no ARewardItem.
ARewardItem* RewardsPanel::NewItem() {
  try {
    engine::SceneObject* made = engine::Prefabs::Instantiate(_itemTemplate, _rewardsContainer);
    return made->FindComponent<ARewardItem>();
  } catch (const engine::PrefabError& e) {
    Logg::LogError(std::string("[RewardsPanel] ") + e.what());
    return nullptr;
  }
}

void RewardsPanel::Initialize(const std::vector<ProductBasic>& rewards) {
  // Items placed in the scene beforehand join the idle ones the first time.
  if (_items.empty() && _itemsPool.empty() && _rewardsContainer)
    for (engine::SceneObject* child : _rewardsContainer->children())
      if (auto* item = child->FindComponent<ARewardItem>()) _itemsPool.push_back(item);
  // Taken from the front, so the items keep their order in the idle list. With A and B shown and C
  // idle the list becomes C, A, B; two new rewards then use C and A, and B stays hidden.
  while (!_items.empty()) {
    ARewardItem* item = _items.front();
    _itemsPool.push_back(item);
    item->ReturnToPool();
    _items.erase(_items.begin());
  }
  for (ARewardItem* item : _itemsPool) item->SetActive(false);
  for (const ProductBasic& reward : rewards) {
    ARewardItem* item = nullptr;
    if (!_itemsPool.empty()) {
      item = _itemsPool.front();
      _itemsPool.erase(_itemsPool.begin());
    } else {
      item = NewItem();
    }
    // A reward without an item is skipped, so rewardItems() can be shorter than the rewards and
    // its indexes need not match theirs.
    if (!item) continue;
    _items.push_back(item);
    item->Initialize(reward);
    // Done for each item in reward order, so the order among the children depends on the rewards
    // and not on the order in the idle list.
    item->sceneObject()->MoveToFront();
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRewardsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::TextRewardItem>("TextRewardItem");
  engine::ComponentRegistry::Register<Vorl::TMPRewardItem>("TMPRewardItem");
  engine::ComponentRegistry::Register<Vorl::RemoteIconTextRewardItem>("RemoteIconTextRewardItem");
  engine::ComponentRegistry::Register<Vorl::RewardsPanel>("RewardsPanel");
  return true;
}();
}  // namespace
