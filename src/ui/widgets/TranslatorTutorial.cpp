/*
 * Places the tutorial overlay over the chat and closes it. Show binds the parts, stretches the
 * overlay over its parent and fits the clear window to the message; Hide reports the close and
 * destroys the object.
 */
#include "ui/widgets/TranslatorTutorial.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/PartSwitches.h"

namespace Vorl::Chat {

void FitOver(engine::SceneObject* window, const engine::SceneObject* target) {
  auto* rt = engine::RectTransform::Of(window);
  auto* over = engine::RectTransform::Of(target);
  if (!rt || !over) return;
  // Corners 0 and 2 are opposite: (100, 200) and (400, 260) give a 300 by 60 window at (100, 200).
  // It is measured once and does not follow a target that moves later.
  const auto corners = over->worldCorners();
  rt->SetPivot({0, 0});
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetSize({corners[2].x - corners[0].x, corners[2].y - corners[0].y});
  rt->SetPosition(corners[0]);
}

void TranslatorTutorial::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void TranslatorTutorial::Show(engine::SceneObject* messageObj, std::function<void()> onTutorClose) {
  OnCreated();
  _onTutorClose = std::move(onTutorClose);
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->FillParent();
  if (_messageCanvas) FitOver(_messageCanvas, messageObj);
  Widgets::SetShown(sceneObject(), true);
}

void TranslatorTutorial::Hide() {
  if (_hidden) return;
  // Set before the callback, so a callback that calls Hide again returns at once.
  _hidden = true;
  auto close = std::move(_onTutorClose);
  _onTutorClose = nullptr;
  if (close) close();
  engine::SceneObject::Destroy(sceneObject());
}

[[maybe_unused]] const bool kTranslatorTutorialRegistered = [] {
  engine::ComponentRegistry::Register<TranslatorTutorial>("TranslatorTutorial");
  return true;
}();

}  // namespace Vorl::Chat
