#pragma once
// A toast's panel on the toast layer: it waits out of sight above the top edge, slides down to
// show and back up to hide; a flick upwards collapses it.

#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "notifications/InGameNotificationSetting.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class RectTransform;
}  // namespace engine

namespace Vorl {
namespace Utils {
class DragEventsHandler;
}

class BaseNotificationView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Extra distance above the panel's own height at which it waits hidden.
  float offset = 1;

  void Init(SharedNotificationSettings* sharedSettings);
  void Show();
  void Hide();
  virtual void OnClickCloseButton();
  void RemoveAllListeners();
  void Move(float x, float y, bool isShowAfterAnimation);

  float hiddenY() const;
  float positionY() const;
  bool interactable() const;
  engine::Button* closeButton() const { return _closeButton; }

  void OnCollapseBeginDrag(const engine::PointerInput& data);
  void OnCollapseDrag(const engine::PointerInput& data);
  void OnCollapseEndDrag(const engine::PointerInput& data);

 protected:
  void OnCreated() override;
  // Runs after the kinds' declared parts are bound: again at Init, since the parts' components are
  // made after the panel's.
  virtual void BindParts() {}
  // The statistics name of the view ("MessageNotificationView").
  virtual std::string viewName() const = 0;
  void SetInteractable(bool value);

  Utils::DragEventsHandler* _dragEventsHandler = nullptr;
  engine::RectTransform* _rectTransform = nullptr;
  engine::OpacityGroup* _canvasGroup = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _closeButton);
  SharedNotificationSettings* _sharedSettings = nullptr;

 private:
  engine::Routine Slide(engine::Vector2 destination, bool isShowAfterAnimation);
  engine::RoutineHandle _moveTask;
  float _collapseDragOffsetToCursor = 0;
  double _collapseDragBeginTime = 0;
  float _collapseDragBeginPos = 0;
};

// A kind's view over its invoker: fills itself on the show command, slides out on the hide command
// (and, for most kinds, on the tap), and sends its kind's close command from its close button.
template <class M>
class NotificationView : public BaseNotificationView {
 public:
  using Invoker = NotificationCommandsInvoker<M>;

  void Init(Invoker* invoker, SharedNotificationSettings* sharedSettings) {
    BaseNotificationView::Init(sharedSettings);
    if (_commandsInvoker && _registration && !_invokerLife.expired()) _commandsInvoker->RemoveOnUpdated(_registration);
    _commandsInvoker = invoker;
    _invokerLife = invoker ? invoker->lifeToken() : std::weak_ptr<void>();
    if (invoker)
      _registration = invoker->AddOnUpdated(Vorl::Utils::Delegate<void(const INotificationCommand<M>* const&, M* const&)>::Guarded(
          this, [this](const INotificationCommand<M>* const& command, M* const& model) { OnUpdated(*command, *model); }));
    BindTaps();
  }
  void OnClickCloseButton() override {
    if (!interactable()) return;
    BaseNotificationView::OnClickCloseButton();
    SendCloseCommand();
  }
  Invoker* commandsInvoker() const { return _invokerLife.expired() ? nullptr : _commandsInvoker; }

 protected:
  void OnDestroying() override {
    if (_commandsInvoker && _registration && !_invokerLife.expired()) _commandsInvoker->RemoveOnUpdated(_registration);
    _registration = 0;
  }
  virtual void OnShowCommand(const M& model) = 0;
  virtual void OnOtherCommand(const INotificationCommand<M>&, const M&) {}
  virtual void SendCloseCommand() { Execute(NotificationCommandClose<M>()); }
  // The kind's tap buttons: each sends the kind's tap command.
  virtual void BindTaps() {}
  virtual bool hidesOnTap() const { return true; }
  void Execute(const INotificationCommand<M>& command) {
    if (_commandsInvoker && !_invokerLife.expired()) _commandsInvoker->Execute(command);
  }
  void ExecuteTap() { Execute(NotificationCommandTap<M>()); }

 private:
  void OnUpdated(const INotificationCommand<M>& command, const M& model) {
    switch (command.role()) {
      case NotificationCommandRole::Show: OnShowCommand(model); break;
      case NotificationCommandRole::Hide: Hide(); break;
      case NotificationCommandRole::Tap:
        if (hidesOnTap()) Hide();
        OnOtherCommand(command, model);
        break;
      default: OnOtherCommand(command, model); break;
    }
  }
  Invoker* _commandsInvoker = nullptr;
  std::weak_ptr<void> _invokerLife;
  uint64_t _registration = 0;
};

}  // namespace Vorl
