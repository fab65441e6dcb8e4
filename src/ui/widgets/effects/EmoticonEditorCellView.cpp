/*
 * Shows one emoticon picture as a pressable cell and plays its animation in place of the picture
 * when pressed in the preview state. Setup takes the model, the press callback and the animation
 * map; one of the two SetTo methods then picks the look from the availability that UpdateData
 * stored. A press tries the preview first and then reports to the owner. The picture is
 * transparent during a preview and the animation's completion fades it back in; Dispose ends both
 * early so the cell can go back to a pool.
 */
#include "ui/widgets/effects/EmoticonEditorCellView.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "ui/widgets/effects/EmoticonsAnimationComponent.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {

namespace {
void Show(engine::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}
engine::Graphic* PictureOf(RemoteRawImage* image) {
  return image ? image->sceneObject()->FindComponent<engine::Graphic>() : nullptr;
}
}  // namespace

void EmoticonEditorCellView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  if (!_rt) _rt = root->FindComponent<engine::RectTransform>();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_canvasGroup) _canvasGroup = root->FindComponent<engine::OpacityGroup>();
  if (!_animation) _animation = root->FindComponentInChildren<EmoticonsAnimationComponent>(true);
  if (auto* button = root->FindComponent<engine::Button>()) {
    // The listener holds a weak handle, so a click that arrives after the cell is gone finds null
    // and does nothing.
    auto self = weak<EmoticonEditorCellView>();
    button->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnItemPressed();
    });
  }
}

void EmoticonEditorCellView::Setup(const EmoticonModel& model, Pressed onPressed, EmoticonAnimations animations) {
  UpdateData(model);
  // Leaves the cell neutral with previews off; it plays nothing until SetToPreviewState is called.
  ResetView();
  _onPressed = std::move(onPressed);
  _animations = std::move(animations);
}

void EmoticonEditorCellView::UpdateData(const EmoticonModel& model) {
  _id = model.id;
  _isAvailable = model.isAvailable;
  if (_emoticonImage) _emoticonImage->Load(model.url, 0.3f, nullptr, nullptr, ALPHA_FULL);
}

void EmoticonEditorCellView::SetAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void EmoticonEditorCellView::ResetView() {
  _canPlayPreview = false;
  SetAlpha(ALPHA_FULL);
  Show(_editBack, false);
  Show(_lockedIcon, false);
}

void EmoticonEditorCellView::SetToPreviewState() {
  ResetView();
  _canPlayPreview = true;
  Show(_lockedIcon, !_isAvailable);
  SetAlpha(_isAvailable ? ALPHA_FULL : ALPHA_HALF);
}

void EmoticonEditorCellView::SetToEditSelectionState() {
  ResetView();
  Show(_editBack, _isAvailable);
  Show(_lockedIcon, !_isAvailable);
  SetAlpha(_isAvailable ? ALPHA_FULL : ALPHA_HALF);
}

void EmoticonEditorCellView::Dispose() {
  _id = -1;
  ResetView();
  // The fade is ended before the picture is reset, so it cannot go on changing the opacity of a
  // cell that has been given up.
  _appear.Kill(false);
  // A preview still playing ends here: a pooled cell shown again for another emoticon never
  // carries the last one's animation or has its picture faded by it.
  if (_animation) _animation->Stop();
  if (_emoticonImage) _emoticonImage->Reset();
  _onPressed = nullptr;
}

void EmoticonEditorCellView::OnItemPressed() {
  // A locked emoticon is reported as well: the preview is refused, but the callback still runs
  // with false as its second argument.
  TryPlayPreview();
  if (_onPressed) _onPressed(_id, _isAvailable, Vorl::Utils::Extensions::GetScreenRect(_rt));
}

void EmoticonEditorCellView::TryPlayPreview() {
  if (!_canPlayPreview || !_isAvailable) return;
  auto it = _animations.find(_id);
  // The id may be missing from the map or be stored with a null asset; in both cases the press has
  // no preview.
  if (it == _animations.end() || !it->second) return;
  PlayAnimation(*it->second);
}

void EmoticonEditorCellView::PlayAnimation(const EmoticonDataAsset& asset) {
  // Without a player to show the animation the picture stays (it would never come back).
  if (!_animation) return;
  engine::Graphic* picture = PictureOf(_emoticonImage);
  // A fade-in left from the previous preview would raise the opacity again while the new animation
  // plays, so it ends before the picture is hidden.
  _appear.Kill(false);
  if (picture) picture->SetAlpha(0);
  auto self = weak<EmoticonEditorCellView>();
  _animation->PlayAnimation(asset, [self] {
    auto* v = self.get();
    if (!v) return;
    // The picture is looked up again at completion, since a raw pointer captured at the start
    // could be stale by then.
    if (engine::Graphic* still = PictureOf(v->_emoticonImage)) {
      v->_appear = engine::Tweens::Fade(still, ALPHA_FULL, APPEAR_DURATION);
      v->_appear.SetLink(v);
    }
  });
}

void EmoticonEditorCellView::OnDestroying() { _appear.Kill(false); }

}  // namespace Vorl::Widgets

namespace {
// The flag exists so that its initialiser runs at static initialisation and registers the class
// under this name.
[[maybe_unused]] const bool kEmoticonEditorCellViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::EmoticonEditorCellView>("EmoticonEditorCellView");
  return true;
}();
}  // namespace
