#pragma once
#include <functional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RectTransform;
class ScrollPane;
class UiControl;
}  // namespace engine

namespace Vorl::Widgets {

// A thin vertical scrollbar that follows a scroll rect and shows only while the content moves.
class VerticalScrollbar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  enum class Direction { ToTop = 0, ToBottom = 1 };
  engine::ScrollPane* _scrollRect = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _handleRect);
  Direction direction = Direction::ToBottom;
  float speedOfHandleScale = 10;
  float speedOfHandleMove = 5;

  void ResetBar();
  // The handle's target height and position ratio for a viewport and the largest content seen:
  // a content no taller than the viewport (or none at all) gives a full handle and ratio 1.
  static float HandleHeight(float viewport, float maxContent);
  static float PositionRatio(float contentY, float maxContent, float viewport);

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  engine::Routine HideWatcher();
  engine::RectTransform* _viewportRect = nullptr;
  engine::RectTransform* _contentRect = nullptr;
  engine::Animator* _animator = nullptr;
  float _maxContentHeight = 0;
};

// Scrolls a list of choices so that the chosen one is in sight.
class ScrollRectAutoScroll : public engine::Component {
 public:
  // The choices on the scroll rect's content, in order.
  std::vector<engine::UiControl*> m_Selectables;
  engine::ScrollPane* m_ScrollRect = nullptr;
  // The vertical normalized position that shows choice `index` of `count` (1 at the top).
  static float PositionFor(int index, int count);
  // Jumps to the selected choice (the event system's selection); without quickScroll nothing
  // moves.
  void ScrollToSelected(bool quickScroll);

 protected:
  void OnCreated() override;
  void OnShown() override { FillSelectables(); }
  void Start() override;

 private:
  void FillSelectables();
};

// A menu panel that slides up by its own height to show and back down to hide.
class SlidingMenuPanelBase : public engine::Component {
 public:
  static constexpr float ANIM_DURATION = 0.2f;
  engine::SceneObject* _closeField = nullptr;

  void ShowBase(std::function<void()> onShowEnd);
  void HideBase(std::function<void()> onHideEnd);
  bool isHidden() const { return _isHide; }

 protected:
  void OnCreated() override;
  virtual float ShownY(float height) const { return height; }
  virtual float HiddenY(float height) const {
    (void)height;
    return 0;
  }

 private:
  engine::RectTransform* _rt = nullptr;
  bool _isHide = true;
  engine::Tween _tween;
};

// The same sliding from below its place: shown at 0, hidden one height down.
class SlidingMenuPanelBaseInvert : public SlidingMenuPanelBase {
 protected:
  float ShownY(float height) const override {
    (void)height;
    return 0;
  }
  float HiddenY(float height) const override { return -height; }
};

}  // namespace Vorl::Widgets
