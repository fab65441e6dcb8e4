/*
 * Lays an overlay over one chat line and slides that line's content sideways in a loop until the
 * player presses the hand or closes the overlay. Show remembers the content's resting position,
 * and StopSlide puts it back on each way out: the press, Hide and destruction.
 */
#include "room/chat/ReplyTutorial.h"

#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/ChatParts.h"
#include "ui/widgets/TranslatorTutorial.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::Chat {

void ReplyTutorial::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  BindOptionalButton(parts, "_tutorHandButton", [this] { OnContainerPressed(); });
  BindOptionalButton(parts, "_closeButton", [this] { Hide(); });
}

void ReplyTutorial::Show(engine::SceneObject* lineView, std::function<void()> onTutorClose) {
  _onTutorClose = std::move(onTutorClose);
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->FillParent();
  // Without a line there is nothing to slide, but the close callback is already stored, so Hide
  // still reports the closing.
  if (!lineView) return;
  FitOver(_messageCanvas, lineView);
  FitOver(_tutorHandContainer, lineView);
  UI::Dialogs::SetShown(_tutorHandContainer, true);
  // The line's content moves as a swipe would move it; the row itself stays where the list put it.
  engine::SceneObject* content = engine::TemplateParts(lineView).FindObject("_replyScrollPlaceholder");
  auto* rt = engine::RectTransform::Of(content ? content : lineView);
  if (!rt) return;
  _messageRt = rt->weak<engine::RectTransform>();
  _defPos = rt->anchoredPosition();
  // Content resting at x 20 moves to 120 within a second, then starts again from 20.
  _slide = engine::Tweens::MoveX(rt, _defPos.x + kSlide, kSlideTime).SetLoops(-1, engine::LoopType::Restart).SetLink(rt);
}

void ReplyTutorial::StopSlide() {
  _slide.Kill();
  if (auto* rt = _messageRt.get()) rt->SetAnchoredPosition(_defPos);
  // Emptying the reference makes a second call harmless to the position, as when Hide is followed
  // by OnDestroying.
  _messageRt = {};
}

void ReplyTutorial::OnContainerPressed() {
  StopSlide();
  UI::Dialogs::SetShown(_tutorHandContainer, false);
}

void ReplyTutorial::Hide() {
  // Both a repeated press and a call from inside the close callback end here, so the callback runs
  // once.
  if (_hidden) return;
  _hidden = true;
  StopSlide();
  auto close = std::move(_onTutorClose);
  _onTutorClose = nullptr;
  if (close) close();
  engine::Preferences::SetInt(PlayerPrefsKeys::chatReplyTutorialRoomShown, 1);
  engine::SceneObject::Destroy(sceneObject());
}

void ReplyTutorial::OnDestroying() { StopSlide(); }

[[maybe_unused]] const bool kReplyTutorialRegistered = [] {
  engine::ComponentRegistry::Register<ReplyTutorial>("ReplyTutorial");
  return true;
}();

}  // namespace Vorl::Chat
