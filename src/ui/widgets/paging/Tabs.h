#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/paging/PageIndexViews.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace Vorl::Widgets {

enum class TabParamState { inactive = 0, active = 1 };

// Style data of a tab header; each header kind reads its own kind and ignores the others.
struct TabParams {
  virtual ~TabParams() = default;
};
struct TabParamsColors : TabParams {
  engine::Color textColor;
};
struct TabParamsPairColors : TabParams {
  engine::Color bgColor;
  engine::Color textColor;
};
struct TabParamsTrioColors : TabParams {
  engine::Color bgColor;
  engine::Color text1Color;
  engine::Color text2Color;
};
struct TabParamsSpriteState : TabParams {
  engine::Color textColor;
  TabParamState tabState = TabParamState::inactive;
};

// One tab header.
class TabChangerElementBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_PART_OR_OWN(engine::Button, _btn);
  virtual void SetOn(const TabParams* parameters) = 0;

 protected:
  void OnCreated() override;
};

class TabColors : public TabChangerElementBase {
 public:
  engine::Text* _text = nullptr;
  void SetOn(const TabParams* parameters) override;
};

class TabPairColors : public TabChangerElementBase {
 public:
  VORL_PART_OR_OWN(engine::Image, _bg);
  VORL_OPTIONAL_PART(engine::Text, _text);
  void SetOn(const TabParams* parameters) override;
};

class TabTrioColors : public TabChangerElementBase {
 public:
  engine::Image* _bg = nullptr;
  engine::Text* _text1 = nullptr;
  engine::Text* _text2 = nullptr;
  void SetOn(const TabParams* parameters) override;
};

class TabCustomSpritesWithText : public TabChangerElementBase {
 public:
  engine::Image* _bg = nullptr;
  std::string _active;
  std::string _inactive;
  engine::Text* _text = nullptr;
  void SetOn(const TabParams* parameters) override;
};

// A row of tab headers of which one is active; also a pager's index view.
class TabChanger : public IPagerIndexView {
 public:
  std::shared_ptr<TabParams> _activeParams;
  std::shared_ptr<TabParams> _inactiveParams;
  std::vector<TabChangerElementBase*> _tabs;
  Vorl::Utils::Event<int> onTabChanged;

  // Wires the headers' buttons (done on waking; again after the headers were set by code).
  void BindTabs();
  void ManualTabSet(int tabIdx);
  void SetCurrentPage(int pageIdx) override;

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  void CollectTabs();
  void Restyle(int index);
  void Pressed(int index);
};

// Pill tabs: the lit one filled pink with white text, the others `inactiveBg` with
// `inactiveText`. A changer that has its colours already keeps them.
void StylePinkPillTabs(TabChanger* tabs, engine::Color inactiveBg = engine::Color(1, 1, 1, 0),
                       engine::Color inactiveText = engine::Color(1, 1, 1, 0.6f));

// Shows the container of the toggle that is on.
class TabView : public engine::Component {
 public:
  std::vector<engine::Toggle*> _toggles;
  std::vector<engine::SceneObject*> _containers;
  Vorl::Utils::Event<int> onTabChanged;

  void SelectTab(int tab);

 protected:
  void Start() override;
  void OnDestroying() override;

 private:
  void Apply(int i);
  std::vector<int> _tokens;
};

// A tab header with a caption (the shop's category lists).
class AnimatedTabButton : public engine::Component {
 public:
  engine::Text* _caption = nullptr;
  engine::Button* button() const;
  engine::Animator* animator() const;
  std::string caption() const;
  void SetCaption(const std::string& text);
};

}  // namespace Vorl::Widgets
