#pragma once
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/ui/AppearController.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Animator;
class Button;
class OpacityGroup;
class Image;
}  // namespace engine

namespace Vorl::Widgets {

// The indicator a pager drives: told the page count and the current page.
class IPagerIndexView : public engine::Component {
 public:
  virtual void SetPagesCount(int pagesCount) { (void)pagesCount; }
  virtual void SetCurrentPage(int pageIdx) { (void)pageIdx; }
};

// One dot of a toggle panel.
class PagerToggle : public engine::Component {
 public:
  std::string _offSprite = "emoji:⚪";
  std::string _onSprite = "emoji:🟣";

  virtual void SetOn(bool on);
  bool isOn() const { return _on; }
  engine::Image* sourceImage() const { return _sourceImage; }

 protected:
  void OnCreated() override;
  engine::Image* _sourceImage = nullptr;
  bool _on = false;
};

// A dot that changes colour instead of picture.
class PagerToggleColor : public PagerToggle {
 public:
  PagerToggleColor() {
    _offSprite.clear();
    _onSprite.clear();
  }
  engine::Color _offColor = engine::Color(1, 1, 1, 0.4f);
  engine::Color _onColor = engine::Color::white();
  void SetOn(bool on) override;
};

// A row of dots made from a template, one per page; pressing one reports its index.
class PagerTogglePanel : public IPagerIndexView {
 public:
  engine::SceneObject* _pagerToggleTemplate = nullptr;
  Vorl::Utils::Event<int> onTogglePressed;

  void SetPagesCount(int count) override;
  void SetCurrentPage(int index) override;
  const std::vector<PagerToggle*>& toggles() const { return _toggles; }

 protected:
  void OnCreated() override;

 private:
  std::vector<PagerToggle*> _toggles;
};

// Two arrows that stop taking input at the ends.
class ArrowButtonsIndexView : public IPagerIndexView {
 public:
  engine::Button* _leftArrowBtn = nullptr;
  engine::Button* _rightArrowBtn = nullptr;

  void SetPagesCount(int count) override { _pagesCount = count; }
  void SetCurrentPage(int index) override;

 protected:
  void OnShown() override;

 private:
  void Apply(int index);
  int _lastSavedPageIndex = 0;
  int _pagesCount = 0;
};

// Tab headers whose animators take "active"; inactive headers take no index.
class AnimatorPageIndexView : public IPagerIndexView {
 public:
  std::vector<engine::Animator*> animatorTabs;
  void SetCurrentPage(int index) override;
};

class AnimatorCustomPageIndexView : public IPagerIndexView {
 public:
  std::vector<engine::Animator*> animatorTabsStandart;
  std::vector<engine::Animator*> animatorTabsSuperleague;
  // 0: the standard headers; any other value: the super-league ones.
  void SetAnimatorType(int type);
  void SetCurrentPage(int index) override;

 protected:
  void OnCreated() override { _currentAnimatorTabs = &animatorTabsStandart; }

 private:
  std::vector<engine::Animator*>* _currentAnimatorTabs = &animatorTabsStandart;
};

class AppearControllerPageIndexView : public IPagerIndexView {
 public:
  std::vector<Vorl::Utils::IAppearController*> tabs;
  void SetCurrentPage(int index) override;
};

// Appears through the alpha of the canvas group on its own object.
class CanvasGroupAppearController : public Vorl::Utils::IAppearController {
 public:
  float alpha() { return GetAlpha(); }
  void SetAlphaValue(float a) { SetAlpha(a); }

 protected:
  void SetAlpha(float alpha) override;
  float GetAlpha() override;

 private:
  engine::OpacityGroup* Group();
  engine::OpacityGroup* _canvasGroupRef = nullptr;
};

// Sets the boolean animator parameter on the k-th active animator of a list (k == index).
void SetActiveAmongActive(const std::vector<engine::Animator*>& animators, int index, const std::string& parameter);

}  // namespace Vorl::Widgets
