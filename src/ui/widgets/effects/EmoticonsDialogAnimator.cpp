/*
 * Moves the dialog between its closed, editor and edit selection looks with tweens inserted at
 * time 0, so that they run together. Start records the positions and text sizes of the layout and
 * then flattens both texts, which gives later motions their targets. Each Play method takes a
 * sequence from Restart, fills it and hands it to Keep. Restart finishes the previous motion
 * first, so a new one begins from end values and not from halfway.
 */
#include "ui/widgets/effects/EmoticonsDialogAnimator.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::OpacityGroup);
VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::Widgets {

namespace {
engine::RectTransform* RectOf(engine::Text* text) { return text ? text->rectTransform() : nullptr; }
// A step that keeps the sequence's timing when its target is missing from the template.
engine::Tween Nothing(float duration) { return engine::Tweens::Value(0, 1, duration, [](float) {}); }
}  // namespace

void EmoticonsDialogAnimator::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void EmoticonsDialogAnimator::Start() {
  if (_editorRt) _editorDefaultPos = _editorRt->anchoredPosition();
  if (_dialogRt) _dialogDefaultPos = _dialogRt->anchoredPosition();
  // The text sizes must be read before the loop below sets the heights to 0; otherwise the
  // recorded sizes would be flat and the texts could not open again.
  if (auto* rt = RectOf(_editorTitle)) _editorTitleDefaultSize = rt->sizeDelta();
  if (auto* rt = RectOf(_editorCaption)) _editorCaptionDefaultSize = rt->sizeDelta();
  for (engine::Text* text : {_editorTitle.get(), _editorCaption.get()}) {
    if (!text) continue;
    text->SetAlpha(0);
    engine::RectTransform* rt = text->rectTransform();
    // The width is kept: a size of 300 by 40 becomes 300 by 0, while the recorded default stays
    // 300 by 40.
    rt->SetSizeDelta({rt->sizeDelta().x, 0});
  }
}

engine::Sequence EmoticonsDialogAnimator::Restart() {
  engine::Sequence running = _playableSequence;
  // The member is emptied before Complete because completing can call the owner's onCompleted. If
  // that starts another motion here, the nested Restart finds no active sequence and does not
  // complete the same one again.
  _playableSequence = engine::Sequence();
  if (running.IsActive()) running.Complete();
  return engine::Sequence();
}

// Stores the filled sequence so that isPlaying, the next Restart and OnDestroying can reach it.
void EmoticonsDialogAnimator::Keep(engine::Sequence& sequence) {
  sequence.SetLink(this);
  _playableSequence = sequence;
}

engine::Tween EmoticonsDialogAnimator::Height(engine::Text* text, float height, float duration) const {
  engine::RectTransform* rt = RectOf(text);
  // A missing text gives an empty tween of the same length, so callers can insert the result
  // without a check.
  if (!rt) return Nothing(duration);
  return engine::Tweens::Size(rt, {rt->sizeDelta().x, height}, duration);
}

void EmoticonsDialogAnimator::PlayEditorModeOpen() {
  engine::Sequence sequence = Restart();
  const float d = _editorOpenDuration;
  const float maskHeight = _editorMaskRt ? _editorMaskRt->rect().height : 0.0f;
  const float panelHeight = _editorRt ? _editorRt->rect().height : 0.0f;
  // The targets are positions, not offsets: with a mask height of 400 the editor panel goes to
  // -(400 - 3) = -397, and with a panel height of 300 the dialog goes to 150.
  if (_editorRt) sequence.Insert(0, engine::Tweens::MoveY(_editorRt, -(maskHeight - EDITOR_VERTICAL_MOVE_OFFSET), d));
  if (_dialogRt) sequence.Insert(0, engine::Tweens::MoveY(_dialogRt, panelHeight / 2, d));
  if (_editorBack) sequence.Insert(0, engine::Tweens::Fade(_editorBack, 1, d));
  if (_editorCaption) {
    sequence.Insert(0, engine::Tweens::Fade(_editorCaption, 1, d));
    // The caption reaches its height in half the time of its fade: with a duration of 0.5 it is
    // fully open after 0.25.
    sequence.Insert(0, engine::Tweens::Size(_editorCaption->rectTransform(), _editorCaptionDefaultSize, d / 2));
  }
  Keep(sequence);
}

void EmoticonsDialogAnimator::PlayEditorModeClose(std::function<void()> onCompleted) {
  engine::Sequence sequence = Restart();
  const float d = _editorCloseDuration;
  // Returns to the y recorded in Start, so repeated opening and closing does not make the panel
  // drift.
  if (_editorRt) sequence.Insert(0, engine::Tweens::MoveY(_editorRt, _editorDefaultPos.y, d));
  if (_dialogRt) sequence.Insert(0, engine::Tweens::MoveY(_dialogRt, _dialogDefaultPos.y, d));
  sequence.Insert(0, Height(_editorCaption, 0, d / 2));
  if (_editorCaption) sequence.Insert(0, engine::Tweens::Fade(_editorCaption, 0, d));
  if (_editorBack) sequence.Insert(0, engine::Tweens::Fade(_editorBack, 0, d));
  // The full length even when the template lacks every target, so the callback keeps its time.
  sequence.Insert(0, Nothing(d));
  // Also runs early when another motion begins first, since Restart completes this one.
  // Destruction kills the sequence without completing it, so the callback is not made then.
  if (onCompleted) sequence.OnComplete(std::move(onCompleted));
  Keep(sequence);
}

void EmoticonsDialogAnimator::PlayEditSelectionModeOpen() {
  engine::Sequence sequence = Restart();
  const float d = _editSelectionOpenDuration;
  // The title is made active before its tweens so that they can be seen. The closing motion only
  // flattens and fades it and leaves the object active.
  if (_editorTitle) _editorTitle->sceneObject()->SetActive(true);
  sequence.Insert(0, Height(_editorCaption, 0, d / 2));
  if (_editorTitle) sequence.Insert(0, engine::Tweens::Size(_editorTitle->rectTransform(), _editorTitleDefaultSize, d / 2));
  if (_editorCaption) sequence.Insert(0, engine::Tweens::Fade(_editorCaption, 0, d));
  if (_editorTitle) sequence.Insert(0, engine::Tweens::Fade(_editorTitle, 1, d));
  Keep(sequence);
}

void EmoticonsDialogAnimator::PlayEditSelectionModeClose() {
  engine::Sequence sequence = Restart();
  const float d = _editSelectionCloseDuration;
  if (_editorCaption)
    sequence.Insert(0, engine::Tweens::Size(_editorCaption->rectTransform(), _editorCaptionDefaultSize, d / 2));
  // The title ends at height 0 and alpha 0, the same values Start gave it, ready for the next
  // opening.
  sequence.Insert(0, Height(_editorTitle, 0, d / 2));
  if (_editorCaption) sequence.Insert(0, engine::Tweens::Fade(_editorCaption, 1, d));
  if (_editorTitle) sequence.Insert(0, engine::Tweens::Fade(_editorTitle, 0, d));
  Keep(sequence);
}

void EmoticonsDialogAnimator::OnDestroying() { _playableSequence.Kill(false); }

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kEmoticonsDialogAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::EmoticonsDialogAnimator>("EmoticonsDialogAnimator");
  return true;
}();
}  // namespace
