#include "games/room_games/ToDTutorialLockPanel.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/FollowTransform.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"

namespace Vorl {

namespace {
// The shade's draw order among the loop panel's parts: above the task's parts in the tutorial
// (the table's middle is lifted above it), at the game field's order otherwise.
constexpr float kToDLockPanelTutorialDrawOrder = 10;
}  // namespace

void ToDTutorialLockPanel::OnCreated() { BindParts(); }

void ToDTutorialLockPanel::OnDestroying() {
  // The lock's routine runs on the task host: it must not call into a panel that is gone.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_lockRoutine);
  _life.reset();
}

void ToDTutorialLockPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  // The hand points at the chat's vote buttons, which are drawn over the table: the screen holds it
  // over both, and the panel finds it there when its own template has none.
  engine::SceneObject* root = sceneObject();
  while (root->parent()) root = root->parent();
  for (engine::SceneObject* holder : {sceneObject(), root}) {
    engine::TemplateParts parts(holder);
    if (!_followObject) _followObject = parts.FindObject("_followTransform");
    if (!_handAnim) _handAnim = parts.FindObject("_handAnim");
  }
  if (_followObject) {
    _followTransform = _followObject->FindComponent<Utils::FollowTransform>();
    if (!_followTransform) _followTransform = _followObject->MakeComponent<Utils::FollowTransform>();
  }
  if (auto text = engine::TemplateValue(sceneObject(), "hintsData")) Widgets::PopupWithTextInfoData::Parse(*text, _hintsData);
}

const Widgets::PopupWithTextInfoData& ToDTutorialLockPanel::hintsData() {
  BindParts();
  return _hintsData;
}

engine::SceneObject* ToDTutorialLockPanel::handAnim() {
  BindParts();
  return _handAnim;
}

engine::SceneObject* ToDTutorialLockPanel::followObject() {
  BindParts();
  return _followObject;
}

Utils::FollowTransform* ToDTutorialLockPanel::followTransform() {
  BindParts();
  return _followTransform;
}

void ToDTutorialLockPanel::Show() {
  BindParts();
  sceneObject()->SetActive(true);
  _isShown = true;
}

void ToDTutorialLockPanel::Hide() {
  if (_isLocked) return;
  sceneObject()->SetActive(false);
  _isShown = false;
}

void ToDTutorialLockPanel::SetupTutorial() {
  _sortingLayer = "Tutorial";
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetDrawOrder(kToDLockPanelTutorialDrawOrder + TUTORIAL_SORTING_ORDER);
}

void ToDTutorialLockPanel::SetupGameField() {
  _sortingLayer = "GameField";
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetDrawOrder(GAME_FIELD_SORTING_ORDER);
}

void ToDTutorialLockPanel::Lock(float seconds, std::function<void()> onUnlock) {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_lockRoutine);
  _isLocked = true;
  _lockRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(LockRoutine(seconds, std::move(onUnlock)));
}

engine::Routine ToDTutorialLockPanel::LockRoutine(float seconds, std::function<void()> onUnlock) {
  std::weak_ptr<char> life = _life;
  co_await engine::WaitSeconds(seconds);
  if (life.expired()) co_return;
  _isLocked = false;
  if (onUnlock) onUnlock();
}

void ToDTutorialLockPanel::Unlock() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_lockRoutine);
  _lockRoutine = {};
  _isLocked = false;
  Hide();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kToDTutorialLockPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToDTutorialLockPanel>("ToDTutorialLockPanel");
  return true;
}();
}  // namespace
