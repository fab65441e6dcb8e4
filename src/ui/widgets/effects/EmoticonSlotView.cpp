/*
 * Shows one slot's emoticon and switches its look between playing, editing and edit selection. The
 * three SetTo methods start from ResetView, so badges of the previous state are cleared, and then
 * ask CheckAvailable, which gives a locked slot the same dimmed look in all of them. Setup leaves
 * the slot neutral, so the owner calls a SetTo method after it. A press reports the ids and the
 * slot's place on screen.
 */
#include "ui/widgets/effects/EmoticonSlotView.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {

namespace {
void EmoticonSlotViewShow(engine::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

void EmoticonSlotView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  if (!_rt) _rt = root->FindComponent<engine::RectTransform>();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_canvasGroup) _canvasGroup = root->FindComponent<engine::OpacityGroup>();
  if (auto* button = root->FindComponent<engine::Button>()) {
    auto self = weak<EmoticonSlotView>();
    button->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnPressed();
    });
  }
}

void EmoticonSlotView::Setup(const EmoticonModel& model, Pressed onPressed) {
  _onPressed = std::move(onPressed);
  UpdateData(model);
  ResetView();
}

// Changes the data and the picture but not the badges or opacity, so a change of availability
// shows at the next SetTo call.
void EmoticonSlotView::UpdateData(const EmoticonModel& model) {
  _id = model.id;
  _slotId = model.slotId;
  _isAvailable = model.isAvailable;
  if (_emoticonImage) _emoticonImage->Load(model.url, 0.3f, nullptr, nullptr, ALPHA_FULL);
}

void EmoticonSlotView::SetAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void EmoticonSlotView::ResetView() {
  SetAlpha(ALPHA_FULL);
  EmoticonSlotViewShow(_editorBack, false);
  EmoticonSlotViewShow(_editBadge, false);
  EmoticonSlotViewShow(_rejectBadge, false);
  EmoticonSlotViewShow(_lockIcon, false);
}

// Clears the picture and the look but keeps the ids, the availability and the callback, so a press
// is still reported afterwards.
void EmoticonSlotView::ResetState() {
  if (_emoticonImage) _emoticonImage->Reset();
  ResetView();
}

void EmoticonSlotView::SetToPlayableState() {
  ResetView();
  CheckAvailable();
}

// Only adds the locked look and does not remove an old one, which is why the callers run ResetView
// first.
bool EmoticonSlotView::CheckAvailable() {
  if (_isAvailable) return true;
  EmoticonSlotViewShow(_lockIcon, true);
  SetAlpha(ALPHA_HALF);
  return false;
}

void EmoticonSlotView::SetToEditorState() {
  ResetView();
  if (!CheckAvailable()) return;
  EmoticonSlotViewShow(_editBadge, true);
  EmoticonSlotViewShow(_editorBack, true);
}

void EmoticonSlotView::SetToEditSelectionState(int selectedSlotId) {
  ResetView();
  if (!CheckAvailable()) return;
  // With selectedSlotId 2, the slot whose _slotId is 2 stays at full opacity and gets the reject
  // badge, while slot 3 drops to 0.5 without a badge.
  if (selectedSlotId == _slotId) {
    EmoticonSlotViewShow(_rejectBadge, true);
    EmoticonSlotViewShow(_editorBack, true);
  } else {
    SetAlpha(ALPHA_HALF);
  }
}

void EmoticonSlotView::OnPressed() {
  // Locked slots report presses as well, and the callback gets no availability flag; the owner can
  // read isAvailable().
  if (_onPressed) _onPressed(_id, _slotId, Vorl::Utils::Extensions::GetScreenRect(_rt));
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kEmoticonSlotViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::EmoticonSlotView>("EmoticonSlotView");
  return true;
}();
}  // namespace
