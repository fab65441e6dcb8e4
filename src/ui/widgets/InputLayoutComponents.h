#pragma once
#include <functional>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {
class HorizontalPager;
}

namespace Vorl::UI {

// A button that tells a tap from a long press. The pointer handlers are public so that a view
// can pass its own events; the component also follows the primary pointer over its rectangle.
class ButtonWithLongTap : public Vorl::Utils::ValidateComponent {
 public:
  float _holdTime = 1.0f;
  Vorl::Utils::Event<> onTap;
  Vorl::Utils::Event<> onLongTap;

  void OnTap() { onTap.Invoke(); }
  void OnLongTap();
  virtual void OnPointerDown(engine::Vector2 position);
  virtual void OnPointerUp(engine::Vector2 position);
  virtual void OnPointerExit();

 protected:
  void Update() override;

 private:
  engine::Routine Hold();
  engine::RoutineHandle _holdRoutine;
  bool _isHold = false;
  bool _pressed = false;
  bool _inside = false;
  engine::Vector2 _holdPosition;
};

// Shrinks a panel by the height of the on-screen keyboard, or by a height a screen sets by hand.
class MobileKeyboardListener : public Vorl::Utils::ValidateComponent, public virtual DeclaredParts {
 public:
  // The panel that shrinks: set by code, else the named one, else the listener's own.
  engine::RectTransform* _uiRectangle = nullptr;
  float _bottomOffset = 20.0f;

  void SetManuallyChange(int height);
  void CancelManualChanging();
  // The keyboard's height in canvas units (0 where the device reports none).
  int KeyboardHeight() const;

 protected:
  void Start() override;
  void Update() override;
  void OnHidden() override { _isManuallyChange = false; }

 private:
  float _startY = 0;
  bool _isManuallyChange = false;
  int _manuallyHeight = 0;
  float _canvasAspect = 1.0f;
  bool _started = false;
  ::Vorl::UI::DeclaredPart<engine::RectTransform, true> _uiRectanglePart{this, "_uiRectangle", false};
};

// Spreads children over row containers, a fixed number per row.
class VerticalGridLayout : public Vorl::Utils::ValidateComponent {
 public:
  int _columnCount = 1;
  std::vector<engine::RectTransform*> _horizontalContainers;

  // Without containers set in code, the object's own children are the rows and its prefab's
  // "columnCount" the number per row.
  void Initialize(const std::vector<engine::SceneObject*>& childs);
};

// Animates a pager's height to the height of its current page.
class ScrollHeightResizer : public Vorl::Utils::ValidateComponent {
 public:
  float _transitionSpeed = 10.0f;
  Vorl::Widgets::HorizontalPager* _horizontalPager = nullptr;

  bool isResizing() const { return _isResise; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void OnPageChanged(const int& index);
  engine::RectTransform* _pageRT = nullptr;
  bool _isResise = false;
  engine::RectTransform* _scrollRT = nullptr;
};

}  // namespace Vorl::UI
