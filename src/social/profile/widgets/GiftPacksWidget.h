#pragma once
// The gift packs form of the profile's gifts block: one cell per gift with the number received,
// the first cells in a preview row and the rest in a grid the player opens and closes. Cells are
// pooled for the screen's life; a refill takes from the pool before it makes new ones.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class LayoutElement;
class Text;
}  // namespace engine

namespace Vorl {

class ProfileReadOnly;
struct GiftPack;

// One gift and how many of it the profile holds.
class GiftPackItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kFadeIn = 0.3f;
  void UpdateView(const GiftPack& pack);
  void UpdateCount(uint32_t count);
  void SetActive(bool active);
  void SetParent(engine::SceneObject* parent);
  void SetSiblingIndex(int index);
  // The number the cell shows.
  const std::string& countText() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _giftCount);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _remoteRawImage);
};

class GiftPacksWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr size_t maxDefaultPlachoderCount = 4;
  static constexpr float _expandBtnRotDuration = 0.5f;
  static constexpr float _packInitDelay = 0.2f;
  static constexpr float kExpandDuration = 1.0f;

  void Initialize(const ProfileReadOnly* profile);
  void Clear();
  void InitializeViews(const std::vector<GiftPack>& packs);
  void InitializeGiftPackView(const GiftPack& pack);
  void CalculateGiftsOrder();
  void OnGiftSent(const std::vector<uint32_t>& giftIds);
  void OnExpandPressed();
  void Expand();
  void Collapse();
  void SetActive(bool active);
  GiftPackItemView* GetFromPool();
  void MoveToPool(GiftPackItemView* cell);

  bool isOpen() const { return _isOpen; }
  // The cell of a gift id, or null.
  GiftPackItemView* CellOf(uint32_t giftId) const;
  // The gift ids of the cells in the preview row and in the grid, in the order they show.
  std::vector<uint32_t> PreviewIds() const;
  std::vector<uint32_t> GridIds() const;
  // The open panel's height now.
  float expandedHeight() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  std::vector<uint32_t> IdsUnder(engine::SceneObject* parent) const;
  engine::Routine CollapseLater();
  VORL_OPTIONAL_PART(engine::SceneObject, _previewPanelPlaceHolder);
  VORL_OPTIONAL_PART(engine::SceneObject, _expandedPanelPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _gridPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyGiftsPlaceholder);
  VORL_OPTIONAL_PART(engine::Button, _expandButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _expandButtonIcon);
  // The expanded panel's height, on the placeholder that holds it.
  struct ExpandedPanelParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::LayoutElement, _expandedPanelSize);
  } _expandedPanel;
  bool _bound = false;
  std::vector<engine::Weak<GiftPackItemView>> _pool;
  std::map<uint32_t, engine::Weak<GiftPackItemView>> _giftPackViews;
  const ProfileReadOnly* _profile = nullptr;
  bool _isOpen = false;
  engine::RoutineHandle _collapseLater;
  engine::Tween _sizeTween;
  engine::Tween _arrowTween;
};

}  // namespace Vorl
