/*
 * Carries the non-template work of the dialog view templates, so each function takes the view,
 * animator or container it acts on. Show and Hide are a pair: both set the animator's "visible"
 * flag and move the view on or off the manager's top layer, while a delayed routine kept on the
 * view does the final switch-off. The rest picks and builds dialog content, moves panels for the
 * keyboard and finds the rectangle a closing dialog flies to.
 */
#include "ui/framework/AnimatedAppearDialogView.h"

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "platform/SoftKeyboard.h"
#include "ui/framework/UIManager.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::UI::StandardDialogView {

namespace {
// Falls back to a scene search when no instance is registered. The result can still be null, so
// callers check it and skip the layer change.
UIManager* Manager() {
  return UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindFirstOfType<UIManager>(true);
}
}  // namespace

engine::Animator* FindAnimator(engine::SceneObject* object) {
  if (!object) return nullptr;
  if (auto* animator = object->FindComponent<engine::Animator>()) return animator;
  return object->FindComponentInChildren<engine::Animator>(true);
}

void Show(IDialogView& view, engine::Animator* animator, bool lift) {
  engine::SceneObject* object = view.sceneObject();
  object->SetActive(true);
  if (animator) animator->SetBool("visible", true);
  // A hide that is still switching the view off must not win over this show. Only that routine
  // stops: the model fills the view before its show, and what the fill started runs on.
  view.StopHidingRoutine();
  if (!lift) return;
  if (UIManager* manager = Manager()) {
    // A view without a model is lifted with blur on.
    const IDialogViewModel* model = view.model();
    manager->BringUIToTop(object, false, model ? model->blurBackground() : true, true);
  }
}

void Hide(IDialogView& view, engine::Animator* animator, float disableDelay, std::function<void()> onComplete, bool pullBack) {
  if (animator) animator->SetBool("visible", false);
  // This must come before the new routine starts, or it would stop that one too.
  view.StopAllRoutines();
  engine::Weak<engine::SceneObject> object = view.sceneObject()->weak();
  // A hide started is finished whoever is signed in: stopped halfway, the dialog would stay up
  // and its manager would wait for it for good.
  view.KeepHidingRoutine(engine::StartAppWide([&] {
    // The lambda captures nothing and takes its state as parameters, which are copied into the
    // coroutine frame. Captures would die with the temporary lambda, before the delay ends.
    return view.StartRoutine([](engine::Weak<engine::SceneObject> object, float delay, std::function<void()> onComplete) -> engine::Routine {
      co_await engine::WaitSeconds(delay);
      // The object may be destroyed during the delay, hence the weak reference; onComplete runs
      // even then, and otherwise after the switch-off.
      if (auto* o = object.get()) o->SetActive(false);
      if (onComplete) onComplete();
    }(object, disableDelay, std::move(onComplete)));
  }));
  // The blur and shadow go as the hide animation starts.
  if (pullBack)
    if (UIManager* manager = Manager()) manager->PullUIBack(view.sceneObject());
}

const DialogContentNote* ChooseVariation(const std::vector<DialogContentNote>& variations, const std::string& key) {
  // Two passes let an exact match win over an earlier fallback: with notes "default", "gift" and
  // key "gift", the second is returned. The pointer refers into the caller's vector and is valid
  // only while that vector is unchanged.
  for (const auto& note : variations)
    if (note.key == key) return &note;
  for (const auto& note : variations)
    if (note.key == "default" || note.key.empty()) return &note;
  return nullptr;
}

ADialogContent* InstantiateContent(IDialogView& view, const DialogContentNote& note, engine::SceneObject* container,
                                   const ADialogContentParams* parameters) {
  if (!container) {
    Logg::LogError("[" + ShortName(typeid(view)) + "] _contentContainer is not set; the content goes on the view itself");
    container = view.sceneObject();
  }
  if (!note.contentTemplate) {
    Logg::LogError("[" + ShortName(typeid(view)) + "] Variation \"" + note.key + "\" has no content template");
    return nullptr;
  }
  engine::SceneObject* made = engine::Instantiate(note.contentTemplate, container);
  made->SetActive(true);
  auto* content = made->FindComponent<ADialogContent>();
  if (!content) {
    Logg::LogError("[" + ShortName(typeid(view)) + "] Variation \"" + note.key + "\" has no ADialogContent component");
    return nullptr;
  }
  // The content gets its model and view first, so Initialize can rely on them; parameters may be
  // null.
  content->OnInstantiate(view.model(), &view);
  content->Initialize(parameters);
  return content;
}

int SubscribeKeyboard(std::function<void(int)> handler) {
  return platform::SoftKeyboard::onKeyboardHeightChanged().AddListener(std::move(handler));
}

void UnsubscribeKeyboard(int token) { platform::SoftKeyboard::onKeyboardHeightChanged().RemoveListener(token); }

engine::Tween MoveForKeyboard(engine::RectTransform* container, int keyboardHeight, float offset, float duration) {
  if (!container) return {};
  // Only whether the keyboard is open matters, not its height: with offset 100, heights 300 and
  // 600 both give 100, and 0 gives 0.
  const float target = keyboardHeight >= 1 ? offset : 0.0f;
  return engine::Tweens::MoveY(container, target, duration).SetEase(engine::Ease::InOutQuad);
}

engine::Vector2 CentreOffset(const engine::RectTransform* target, const engine::RectTransform* panel) {
  const engine::Rect t = Vorl::Utils::Extensions::GetScreenRect(target);
  const engine::Rect p = Vorl::Utils::Extensions::GetScreenRect(panel);
  // Target centre minus panel centre: a 40x40 target at (10, 20) and a 100x200 panel at (0, 0)
  // give (30 - 50, 40 - 100) = (-20, -60).
  return {(t.x + t.width * 0.5f) - (p.x + p.width * 0.5f), (t.y + t.height * 0.5f) - (p.y + p.height * 0.5f)};
}

namespace {
std::function<engine::RectTransform*()>& OffersTargetSource() {
  static std::function<engine::RectTransform*()> source;
  return source;
}
}  // namespace

void SetOffersTarget(std::function<engine::RectTransform*()> target) { OffersTargetSource() = std::move(target); }

// The source is asked anew on each call, so the answer follows the button's current state; with no
// source set it is null.
engine::RectTransform* OffersTarget() { return OffersTargetSource() ? OffersTargetSource()() : nullptr; }

}  // namespace Vorl::UI::StandardDialogView
