#pragma once
// The page marks of the emoticon editor's paged grid: one mark per page, the focused page's mark
// widened and coloured; and the editor's save button with its two looks.

#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Vorl::Widgets {

class EmoticonTabView : public engine::Component {
 public:
  engine::Color selectedColor{1, 1, 1, 1};
  engine::Color unselectedColor{1, 1, 1, 0.4f};
  float animDuration = 0.2f;
  float tabSelectedWidth = 24.0f;

  // Records the current size as the default one and takes the unselected colour.
  void Initialize();
  void ResetState();
  // Over animDuration; `onComplete` when done.
  void AnimateSelected(bool selected, std::function<void()> onComplete);
  // Ends a running animation at its final state, without its completion.
  void JumpTo(bool selected);
  engine::Vector2 size() const;
  engine::Color color() const;

 private:
  engine::RectTransform* Rect() const;
  engine::Graphic* Image() const;
  engine::Vector2 _defaultSize;
};

class EmoticonsTabsView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_container" and the mark template "_tabTemplate". At least one tab.
  void Initialize(int tabSize, int currentSelected);
  void OnElementScrolled(int index);
  void SelectTab(int index);
  int currentSelectedIndex() const { return _currentSelectedIndex; }
  const std::vector<EmoticonTabView*>& tabs() const { return _tabs; }

 protected:
  void OnDestroying() override;

 private:
  struct Selection {
    int from = -1;
    int to = -1;
    bool running = false;
  };
  void Reset();
  void CompleteRunning();
  EmoticonTabView* TabAt(int index) const;
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  std::vector<EmoticonTabView*> _tabs;
  int _currentSelectedIndex = 0;
  Selection _selection;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class EmoticonSaveButton : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_activeImage", "_inactiveImage"; the root's Button.
  void SetInteractable(bool isInteractable);
  engine::Button* button() const;
  bool isInteractable() const;

 protected:
  void OnCreated() override;

 private:
  engine::Button* _button = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _activeImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _inactiveImage);
};

}  // namespace Vorl::Widgets
