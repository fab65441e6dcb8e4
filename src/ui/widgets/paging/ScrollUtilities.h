#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class RectTransform;
class ScrollPane;
}  // namespace engine

namespace Vorl::Widgets {

class HorizontalPager;

// The data of one element of a vertical list; `type` picks the widget template.
class AScrollElementData {
 public:
  virtual ~AScrollElementData() = default;
  virtual std::string type() const = 0;
};

// The view of one list element.
class AScrollElementWidget : public Vorl::Utils::ValidateComponent {
 public:
  int index = 0;
  std::string type;
  std::function<void(const std::shared_ptr<AScrollElementData>&)> onClicked;

  virtual void SetupData(const std::shared_ptr<AScrollElementData>& data) = 0;
  // Rebuilds the layout at once and returns the height.
  virtual float GetHeight();
  engine::RectTransform* rectTransform();
  void SetRectTransform(engine::RectTransform* rt) { _rectTransform = rt; }

 protected:
  void OnCreated() override { rectTransform(); }

 private:
  engine::RectTransform* _rectTransform = nullptr;
};

// Deactivates list content that lies outside the scroll rect's viewport.
class ScrollRectClippingHelper : public engine::Component {
 public:
  static constexpr int startingDepth = 1;
  int maxDepth = 2;

  void StartUpdateClipping();
  void StopUpdateClipping();
  void ResetClipping();
  // One clipping pass now (each scroll runs one after StartUpdateClipping).
  void UpdateClipping();

 protected:
  void OnCreated() override;
  void OnDestroying() override { StopUpdateClipping(); }

 private:
  void Walk(engine::SceneObject* object, int depth, const engine::Rect& view, bool reset);
  engine::ScrollPane* _scrollRect = nullptr;
  engine::Rect _viewPortWorldRect;
  engine::RectTransform* _viewPortTransform = nullptr;
  int _clippingAction = 0;
};

// A page's height correction for VerticalContentSizer.
class VerticalContentSizerFixer : public engine::Component {
 public:
  float _offsetSize = 0;
  float offsetSize() const;
};

// Makes every page of a vertical list as tall as the viewport.
class VerticalContentSizer : public engine::Component {
 protected:
  void OnCreated() override;
  void Start() override;

 private:
  engine::ScrollPane* _scrollRect = nullptr;
};

// Shows only the pager's current page in a vertical list and fits the viewport to it.
class VerticalScrollSizerByContent : public engine::Component {
 public:
  HorizontalPager* _horizontalPager = nullptr;
  void Fit();

 protected:
  void OnCreated() override;
  void Start() override { Fit(); }
  void OnDestroying() override;

 private:
  void PageChanged(int page);
  engine::ScrollPane* _scrollRect = nullptr;
  float _pageHeight = 0;
  uint64_t _token = 0;
};

// Switches every layout under it off after long content was built, and on before it changes.
class ContentOptimizer : public engine::Component {
 public:
  void EnableAllLayouts(bool enable = true);
  void DisableAllLayouts() { EnableAllLayouts(false); }
};

// The drag threshold adjusted to the screen density.
class AdaptiveEventSystemDragThreshold : public engine::Component {
 public:
  float dragThresholdInInches = 0.12f;
  int minDragThresholdInPixels = 5;
  static int Threshold(float dpi, float inches, int minPixels);
  int pixelDragThreshold() const { return _pixels; }

 protected:
  void OnCreated() override;

 private:
  int _pixels = 0;
};

}  // namespace Vorl::Widgets
