#pragma once
// The horizontal pager of the procedural screens (a dynamic container that pages with snapping
// and arrows) and the carrom stakes' cards it shows, each with its info lines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/ui/Tween.h"
#include "ui/procedural/IProceduralMiniGames.h"
#include "ui/procedural/ProceduralCollectionComponents.h"

namespace engine {
class Button;
class ScrollPane;
}  // namespace engine

namespace Vorl::Procedural {

class PImage;
class PText;

// Pages its elements sideways: a drag snaps to the element nearest the middle, a fling moves one
// page, the arrows and the scroll-to source move to a page; the current element is selected.
class PHorizontalPagerDynamicContainer : public AProceduralDynamicContainer<PHorizontalPagerDynamicContainerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PHorizontalPagerDynamicContainer)
  static constexpr float HALF_COEFF = 0.5f;
  // The scroll-to source is bound this long after the start.
  static constexpr float kScrollToDelay = 0.2f;
  // Closer than this to its target the snap ends on it.
  static constexpr float kSnapEpsilon = 0.1f;
  // How an arrow that goes nowhere is drawn.
  static constexpr float kDisabledArrowAlpha = 0.35f;

  Vorl::Utils::Event<> onScroll;

  void ScrollTo(int index);
  void OnLeftButtonPressed();
  void OnRightButtonPressed();
  void SetScrollLocked(bool isLocked);
  void UpdateSelection(int newSelectionIndex) override;
  void Reset() override;
  // The engine's drag events on the pager's scroll view.
  void OnDragBegin();
  void OnDragEnd();
  // -1 without elements; on equal distance the earlier one.
  int FindNearestChildIndex() const;

  engine::ScrollPane* scrollRect() const;
  engine::Button* leftButton() const;
  engine::Button* rightButton() const;
  bool arrowsShown() const;
  // An arrow's opacity as drawn: faded while it goes nowhere.
  static float arrowAlpha(const engine::Button* arrow);
  bool isLerping() const { return _isLerping; }
  bool isLocked() const { return _isLocked; }
  float contentX() const;

 protected:
  void CreateWith(const PHorizontalPagerDynamicContainerData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
  void Update() override;

 private:
  int LastIndex() const { return static_cast<int>(_instances.size()) - 1; }
  // An element's centre and width in the content's own units.
  float ElementCentre(int index) const;
  engine::Vector2 CalculateTargetPos() const;
  void MoveTo(int index);
  static void SetArrowEnabled(engine::Button* arrow, bool enabled);
  void Detach();
  engine::Routine BindScrollToLater();

  bool _isLerping = false;
  bool _isLocked = false;
  engine::Vector2 _startPos;
  engine::Vector2 _targetPos;
  double _startTime = 0;
  engine::RoutineHandle _delayedScrollTo;
  engine::ScrollPane* _attachedScroll = nullptr;
  std::vector<int> _dragTokens;
};

// A line of a stake's card: its icon, caption and value.
class PBetsInfoItem : public ATypedProceduralComponent<PBetsInfoItemData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PBetsInfoItem)
  // Written as it is, never localised.
  void SetTextValue(const std::string& text);
  std::string valueText() const;
  void Reset() override;

 protected:
  void CreateWith(const PBetsInfoItemData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;

 private:
  PImage* image() const;
  PText* Line(const char* part) const;
};

// A carrom stake's card in the bets pager: the stake's picture and colours, its prize, charge and
// players online; selected it grows to full size and its stake becomes the current one.
class PCarromBetsPagerElement : public AProceduralCollectionElement<PCarromBetsPagerElementData, ProceduralCarromBet> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PCarromBetsPagerElement)
  static constexpr float ANIM_DURATION = 0.2f;
  static constexpr float kUnselectedScale = 0.8f;

  void Select() override;
  void Unselect() override;
  void Reset() override;
  uint32_t betId() const { return _betId; }
  float containerScale() const;
  PBetsInfoItem* infoItem(const char* part) const;
  engine::Color backgroundColor() const;
  std::string betImageUrl() const;

 protected:
  void CreateWith(const PCarromBetsPagerElementData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void OnDataElementChanged(const ProceduralCarromBet& bet) override;

 private:
  void ScaleTo(float scale);
  PImage* Picture(const char* part) const;
  std::unique_ptr<PImageData> _betImageDataCopy;
  uint32_t _betId = 0;
  std::weak_ptr<IProceduralCarromBets> _stakes;
  engine::Tween _scaleTween;
};

}  // namespace Vorl::Procedural
