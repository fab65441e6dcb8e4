#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace Vorl::UI {

// The shared steps of the standard dialog views (one copy for every view type).
namespace StandardDialogView {
engine::Animator* FindAnimator(engine::SceneObject* object);
// On, "visible" true, pending routines stopped, lifted onto the top UI layer (optionally).
void Show(IDialogView& view, engine::Animator* animator, bool lift);
// "visible" false, routines stopped, switched off after `disableDelay`, then `onComplete`;
// returned from the top layer at once.
void Hide(IDialogView& view, engine::Animator* animator, float disableDelay, std::function<void()> onComplete, bool pullBack);
// The variation for `key`: that key, else "default" or an empty key; null when none.
const DialogContentNote* ChooseVariation(const std::vector<DialogContentNote>& variations, const std::string& key);
// Makes the chosen content under `container` (the view's own object when missing) and binds it.
ADialogContent* InstantiateContent(IDialogView& view, const DialogContentNote& note, engine::SceneObject* container,
                                   const ADialogContentParams* parameters);
int SubscribeKeyboard(std::function<void(int)> handler);
void UnsubscribeKeyboard(int token);
// Tweens the container's anchored height to `_offset` while the keyboard is open, to 0 after.
engine::Tween MoveForKeyboard(engine::RectTransform* container, int keyboardHeight, float offset, float duration);
// The offset between the centres of the target's and the panel's screen rectangles.
engine::Vector2 CentreOffset(const engine::RectTransform* target, const engine::RectTransform* panel);
// Where a closing dialog flies to reach the offers button; null while the button is not on
// display. The offers' owner names it, so the dialogs know nothing of the offers.
void SetOffersTarget(std::function<engine::RectTransform*()> target);
engine::RectTransform* OffersTarget();
}  // namespace StandardDialogView

// The standard dialog view: "visible" on its animator, lifted onto the top UI layer with the
// model's blur and a darkened background while shown, switched off `disableDelay` after a hide.
template <class T>
class AnimatedAppearDialogView : public ADialogView<T> {
 public:
  float disableDelay = 1;
  std::function<void()> onHidingAnimationComplete = [] {};

  void OnShow() override { StandardDialogView::Show(*this, _animator, true); }
  void OnHide() override { StandardDialogView::Hide(*this, _animator, disableDelay, onHidingAnimationComplete, true); }

 protected:
  void OnCreated() override {
    ADialogView<T>::OnCreated();
    _animator = StandardDialogView::FindAnimator(this->sceneObject());
  }
  engine::Animator* _animator = nullptr;
};

// A standard view that shows one of several contents, chosen by key.
template <class T>
class AnimatedAppearMultiDialogView : public AnimatedAppearDialogView<T>, public IMultiDialogView {
 public:
  std::vector<DialogContentNote> variations;
  ADialogContent* content = nullptr;

  const DialogContentNote* GetDialogContentNote() const override {
    const std::string key = GetContentKey();
    for (const auto& note : variations)
      if (note.key == key) return &note;
    return nullptr;
  }
  void BindTemplateParts(const engine::TemplateParts& parts) override {
    AnimatedAppearDialogView<T>::BindTemplateParts(parts);
    parts.BindOptional(_contentContainer, "_contentContainer");
  }
  void OnShow() override {
    // A kept dialog shown again gets a fresh content, not a second one.
    if (content) {
      engine::SceneObject::Destroy(content->sceneObject());
      content = nullptr;
    }
    if (const DialogContentNote* note = StandardDialogView::ChooseVariation(variations, GetContentKey())) {
      const std::shared_ptr<ADialogContentParams> parameters = GetContentParams();
      content = StandardDialogView::InstantiateContent(*this, *note, _contentContainer, parameters.get());
    }
    AnimatedAppearDialogView<T>::OnShow();
  }

 protected:
  // Which variation to show; the concrete view decides.
  virtual std::string GetContentKey() const { return ""; }
  // What the content receives.
  virtual std::shared_ptr<ADialogContentParams> GetContentParams() const { return nullptr; }
  engine::SceneObject* _contentContainer = nullptr;
};

// A multi-content view that hands out its content as TContent.
template <class T, class TContent>
class AnimatedAppearMultiDialogViewWithContent : public AnimatedAppearMultiDialogView<T> {
 public:
  TContent* GetContent() const { return dynamic_cast<TContent*>(this->content); }
};

// A view that closes itself 3 s after each show; no lift onto the top layer, no blur.
template <class T>
class AutoHideAnimatedAppearDialogView : public ADialogView<T> {
 public:
  float disableDelay = 1;
  static constexpr float delayToHide = 3;

  void OnShow() override {
    StandardDialogView::Show(*this, _animator, false);
    _autoHide = this->StartRoutine(AutoHide());
  }
  void OnHide() override {
    StandardDialogView::Hide(*this, _animator, disableDelay, nullptr, false);
    _autoHide = {};
  }

 protected:
  void OnCreated() override {
    ADialogView<T>::OnCreated();
    _animator = StandardDialogView::FindAnimator(this->sceneObject());
  }
  engine::Animator* _animator = nullptr;

 private:
  engine::Routine AutoHide() {
    co_await engine::WaitSeconds(delayToHide);
    this->Hide();
  }
  engine::RoutineHandle _autoHide;
};

// Lifts `_moveContainer` by `_offset` while the soft keyboard is open. The container is the
// template's "_moveContainer", or else its "_dialogBack"; a template with neither stays put.
template <class TBase>
class KeyboardMoveViewOf : public TBase {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override {
    TBase::BindTemplateParts(parts);
    parts.BindOptional(_moveContainer, "_moveContainer");
    if (!_moveContainer) parts.BindOptional(_moveContainer, "_dialogBack");
  }
  void OnKeyboardHeightChanged(int keyboardHeight) {
    _moveTween.Kill();
    _moveTween = StandardDialogView::MoveForKeyboard(_moveContainer, keyboardHeight, _offset, _animDuration);
  }

 protected:
  void Start() override {
    TBase::Start();
    _keyboardToken = StandardDialogView::SubscribeKeyboard(
        [weak = this->template weak<KeyboardMoveViewOf>()](int height) {
          if (auto* self = weak.get()) self->OnKeyboardHeightChanged(height);
        });
  }
  void OnDestroying() override {
    StandardDialogView::UnsubscribeKeyboard(_keyboardToken);
    _keyboardToken = 0;
    TBase::OnDestroying();
  }
  engine::RectTransform* _moveContainer = nullptr;
  float _offset = 100;
  float _animDuration = 0.2f;

 private:
  int _keyboardToken = 0;
  engine::Tween _moveTween;
};

template <class T>
using KeyboardMoveDialogView = KeyboardMoveViewOf<AnimatedAppearDialogView<T>>;
template <class T>
using KeyboardMoveMultiDialogView = KeyboardMoveViewOf<AnimatedAppearMultiDialogView<T>>;

// A view whose panel flies to a target rectangle (the offers button) while it hides.
template <class TBase>
class CustomVisualizationViewOf : public TBase {
 public:
  static constexpr float _animatedTime = 0.5f;

  // The panel that flies is the template's "_dialogBack"; a template without one stays put.
  void BindTemplateParts(const engine::TemplateParts& parts) override {
    TBase::BindTemplateParts(parts);
    if (!_dialogBack) parts.BindOptional(_dialogBack, "_dialogBack");
  }

  void InitializeCustomAnimation(engine::RectTransform* target) {
    _target = target;
    if (!_target || !_dialogBack) return;
    _beginValue = _dialogBack->anchoredPosition();
    const engine::Vector2 offset = StandardDialogView::CentreOffset(_target, _dialogBack);
    _targetPositionX = offset.x;
    _targetPositionY = offset.y;
  }
  // The multi-content form: the target is the offers controller's, possibly none.
  void InitializeCustomAnimation() { InitializeCustomAnimation(StandardDialogView::OffersTarget()); }

  void OnHide() override {
    if (_target) {
      _isAnimated = true;
      _time = 0;
      // The template centres the panel; from here the flight places it.
      if (_dialogBack) _dialogBack->ReleaseTemplateAnchors();
    }
    TBase::OnHide();
  }

 protected:
  void Update() override {
    TBase::Update();
    if (!_isAnimated || !_dialogBack || !this->sceneObject()->isActiveInTree()) return;
    _time += engine::Time::deltaTime();
    const float t = std::clamp(_time / _animatedTime, 0.0f, 1.0f);
    const engine::Vector2 to{_targetPositionX, _targetPositionY};
    _dialogBack->SetAnchoredPosition(_beginValue + (to - _beginValue) * t);
    // Over the flight's second half the panel shrinks into the target and is gone on arrival,
    // rather than lingering over the button until the view is switched off.
    const float scale = std::clamp(2.0f * (1.0f - t), 0.0f, 1.0f);
    _dialogBack->SetLocalScale({scale, scale, 1});
  }
  void OnHidden() override {
    _isAnimated = false;
    TBase::OnHidden();
  }

  engine::RectTransform* _dialogBack = nullptr;
  engine::RectTransform* _target = nullptr;
  bool _isAnimated = false;
  float _time = 0;
  engine::Vector2 _beginValue;
  float _targetPositionX = 0;
  float _targetPositionY = 0;
};

template <class T>
using CustomVisualizationDialogView = CustomVisualizationViewOf<AnimatedAppearDialogView<T>>;
template <class T>
using CustomVisualizationAnimatedAppearMultiDialogView = CustomVisualizationViewOf<AnimatedAppearMultiDialogView<T>>;

}  // namespace Vorl::UI
