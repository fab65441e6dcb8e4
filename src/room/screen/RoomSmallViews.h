#pragma once
// Small components of the room screen that each do one thing: the hall-of-fame hint that points
// at a seat, the free-gift hint, the chat's draw-order switch, the albums button's registry and
// the ward panel's close action.

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {
class PopupWithButton;
}

namespace Vorl::Room {

class PlayerSlot;

// A hint bubble at a seat naming the table's best player; the seat is drawn above the dimmed
// table while the bubble shows.
class RoomHallOfFameTutorial : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kSeatDrawOrder = 2;

  void Show(PlayerSlot* playerSlot, const std::string& text, std::function<void()> onButtonPressed);
  void Hide();
  // The hint's title for the seat's player: "{name} best player", localised.
  static std::string Title(const std::string& firstName);
  bool isShown() const;
  PlayerSlot* playerSlot() const { return _playerSlot.get(); }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithButton, _hallOffFameTutorialHint);
  engine::Weak<PlayerSlot> _playerSlot;
  // The seat's layer and draw order before the bubble lifted it.
  int _seatLayer = 0;
};

class FreeGiftHint : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kDisableDelay = 1.0f;
  void Show();
  void Hide();

 protected:
  void OnCreated() override;

 private:
  engine::Routine DisableLater();
  // The hint's own animator, else the template's "_popupAnimator".
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Animator, _templatePopupAnimator, "_popupAnimator");
  engine::Animator* _popupAnimator = nullptr;
  engine::RoutineHandle _disable;
};

// Lifts the listed elements onto a layer of their own (the room chat's, over the table) or puts
// them back.
class CanvasSortingOverrider : public engine::Component {
 public:
  std::vector<engine::RectTransform*> _overrideCanvases;
  std::string _sortingLayerName = "Top";
  int _sortingOrder = 0;
  void Setup(bool overrideSorting);
};

// The albums button alive in the scene, for those that point at it.
class AlbumsButton : public engine::Component {
 public:
  static AlbumsButton* instance() { return _instance.get(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  static inline engine::Weak<AlbumsButton> _instance;
};

class RoomWardPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(std::function<void()> onClosePressed) { _onClosePressed = std::move(onClosePressed); }
  void OnClosePressed();

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _closeButton);
  std::function<void()> _onClosePressed;
};

}  // namespace Vorl::Room
