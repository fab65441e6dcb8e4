#include "dialogs/games/EmoticonsDialog.h"

#include <algorithm>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ObjectPool.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/effects/EmoticonSlotView.h"
#include "ui/widgets/effects/EmoticonsDialogAnimator.h"

namespace Vorl::FeatureDialogs {

using Widgets::EmoticonDialogViewState;
using Vorl::Utils::Pooling::ObjectPool;

namespace {
std::string EmoticonsDialogText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
}  // namespace

// ---- model

std::vector<EmoticonModel> EmoticonsDialog::GetSlotEmoticons() const {
  std::vector<EmoticonModel> out;
  for (const EmoticonModel& e : _emoticons)
    if (e.slotId > 0) out.push_back(e);
  return out;
}

std::vector<EmoticonModel> EmoticonsDialog::GetUnequippedEmoticons() const {
  std::vector<EmoticonModel> out;
  for (const EmoticonModel& e : _emoticons)
    if (e.slotId == 0) out.push_back(e);
  return out;
}

const EmoticonModel* EmoticonsDialog::Find(int id) const {
  auto it = std::find_if(_emoticons.begin(), _emoticons.end(), [id](const EmoticonModel& e) { return e.id == id; });
  return it == _emoticons.end() ? nullptr : &*it;
}

bool EmoticonsDialog::CheckEmoticonAvailable(int id) const {
  const EmoticonModel* e = Find(id);
  return e && e->isAvailable;
}

bool EmoticonsDialog::editorEnabled() const {
  if (GetSlotEmoticons().size() != static_cast<size_t>(EmoticonsDialogView::MAX_SLOTS_COUNT)) return false;
  for (const EmoticonModel& e : GetUnequippedEmoticons())
    if (e.isAvailable) return true;
  return false;
}

bool EmoticonsDialog::TryEquipEmoticon(int emoticonId, int selectedSlotId, EmoticonModel& oldEquipped) {
  auto chosen = std::find_if(_emoticons.begin(), _emoticons.end(), [&](const EmoticonModel& e) { return e.id == emoticonId; });
  auto sitting = std::find_if(_emoticons.begin(), _emoticons.end(), [&](const EmoticonModel& e) { return e.slotId == selectedSlotId; });
  if (chosen == _emoticons.end() || sitting == _emoticons.end() || selectedSlotId <= 0) return false;
  sitting->slotId = 0;
  chosen->slotId = selectedSlotId;
  oldEquipped = *sitting;
  return true;
}

void EmoticonsDialog::DiscardEditorChanges() { _emoticons = _parameter.emoticons; }

void EmoticonsDialog::GoToVorlPassScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(statsName());
  if (auto* view = _view()) view->Hide();
}

void EmoticonsDialog::OnEmoticonSelected(int id) {
  if (_parameter.onEmoticonSelected) _parameter.onEmoticonSelected(id);
}

// ---- view

void EmoticonsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<EmoticonsDialog>::BindTemplateParts(parts);
  _slotPrefab = parts.GetTemplate("_slotPrefab");
}

void EmoticonsDialogView::OnGoToVorlPassPressed() {
  RunOnce(_goToVorlPassButton, [this] {
    if (EmoticonsDialog* model = _model()) model->GoToVorlPassScreen();
  });
}

Widgets::EmoticonSlotView* EmoticonsDialogView::SlotView(int slotKey) const {
  auto it = _slots.find(slotKey);
  return it == _slots.end() ? nullptr : it->second;
}

void EmoticonsDialogView::Initialize(int count) {
  EmoticonsDialog* model = _model();
  if (!model) return;
  _count = count;
  InitSlots(count);
  if (model->editorEnabled() && _emoticonEditorOsa) _emoticonEditorOsa->Initialization(nullptr);
  if (_openEditorButton) _openEditorButton->sceneObject()->SetActive(model->editorEnabled());
  if (_goToVorlPassButton) _goToVorlPassButton->sceneObject()->SetActive(model->isZeroState());
  if (_title) _title->SetText(EmoticonsDialogText("ostrel_emoticons_dlg_title", "Choose emoticons"));
  ActualizeViews();
}

void EmoticonsDialogView::InitSlots(int count) {
  for (auto& [key, slot] : _slots)
    if (slot && !slot->isDestroyed()) {
      slot->ResetState();
      ObjectPool::ReturnOrDestroy(slot->sceneObject());
    }
  _slots.clear();
  EmoticonsDialog* model = _model();
  if (!model || !_slotPrefab || !_slotsContainer) return;
  // The equipped ones first, then the others, so a player with none equipped still sees six.
  std::vector<EmoticonModel> shown = model->GetSlotEmoticons();
  for (const EmoticonModel& e : model->GetUnequippedEmoticons()) shown.push_back(e);
  auto handle = weak<EmoticonsDialogView>();
  for (int i = 0; i < std::min(count, MAX_SLOTS_COUNT) && i < static_cast<int>(shown.size()); ++i) {
    engine::SceneObject* made = ObjectPool::Take(_slotPrefab, _slotsContainer);
    auto* slot = made ? made->FindComponent<Widgets::EmoticonSlotView>() : nullptr;
    if (!slot) continue;
    const EmoticonModel& e = shown[static_cast<size_t>(i)];
    slot->Setup(e, [handle](int id, int slotId, engine::Rect rect) {
      if (auto* v = handle.get()) v->OnSlotPressed(id, slotId, rect);
    });
    // An unequipped one goes under its place; where an equipped slot id already holds that key
    // (equipped slots with gaps), under the next free one, so no shown slot is lost to the map.
    int key = e.slotId > 0 ? e.slotId : i + 1;
    while (_slots.count(key)) ++key;
    _slots[key] = slot;
  }
}

void EmoticonsDialogView::ActualizeViews() {
  if (_emoticonEditorOsa) _emoticonEditorOsa->ActualizeViewState(_currentState);
  for (auto& [key, slot] : _slots) {
    if (!slot) continue;
    if (_currentState == EmoticonDialogViewState::Playable) slot->SetToPlayableState();
    else if (_currentState == EmoticonDialogViewState::Editor) slot->SetToEditorState();
    else slot->SetToEditSelectionState(_selectedSlotId);
  }
}

void EmoticonsDialogView::OnSlotPressed(int id, int slotId, engine::Rect) {
  EmoticonsDialog* model = _model();
  if (!model || !model->CheckEmoticonAvailable(id)) return;
  switch (_currentState) {
    case EmoticonDialogViewState::Playable:
      model->OnEmoticonSelected(id);
      Hide();
      break;
    case EmoticonDialogViewState::Editor:
      OpenSelection(slotId);
      break;
    case EmoticonDialogViewState::EditSelection:
      if (slotId == _selectedSlotId) CloseSelection();
      break;
  }
}

void EmoticonsDialogView::OpenSelection(int slotId) {
  _currentState = EmoticonDialogViewState::EditSelection;
  _selectedSlotId = slotId;
  ActualizeViews();
  if (_dialogAnimator) _dialogAnimator->PlayEditSelectionModeOpen();
}

void EmoticonsDialogView::CloseSelection() {
  _currentState = EmoticonDialogViewState::Editor;
  _selectedSlotId = -1;
  ActualizeViews();
  if (_dialogAnimator) _dialogAnimator->PlayEditSelectionModeClose();
}

void EmoticonsDialogView::FillEditor() {
  EmoticonsDialog* model = _model();
  if (!model || !_emoticonEditorOsa) return;
  const std::vector<EmoticonModel> free = model->GetUnequippedEmoticons();
  auto handle = weak<EmoticonsDialogView>();
  std::vector<Widgets::EmoticonOsaGridData> pages;
  for (size_t at = 0; at < free.size(); at += MAX_GRID_SIZE) {
    Widgets::EmoticonOsaGridData page;
    page.emoticons.assign(free.begin() + static_cast<long>(at),
                          free.begin() + static_cast<long>(std::min(free.size(), at + MAX_GRID_SIZE)));
    page.onCellPressed = [handle](int id, bool isAvailable, engine::Rect rect) {
      if (auto* v = handle.get()) v->OnCellPressed(id, isAvailable, rect);
    };
    page.emoticonAnimations = model->GetEmoticonAnimations();
    pages.push_back(std::move(page));
  }
  _emoticonEditorOsa->Initialization(nullptr);
  _emoticonEditorOsa->SetData(pages);
}

void EmoticonsDialogView::OnEditorOpenPressed() {
  EmoticonsDialog* model = _model();
  if (!model || model->GetUnequippedEmoticons().empty()) return;
  _currentState = EmoticonDialogViewState::Editor;
  if (_title) _title->SetText(EmoticonsDialogText("ostrel_emoticon_editor_title", "Emoticons editor"));
  FillEditor();
  ActualizeViews();
  if (_openEditorButton) _openEditorButton->sceneObject()->SetActive(false);
  if (_dialogAnimator) _dialogAnimator->PlayEditorModeOpen();
}

void EmoticonsDialogView::OnCellPressed(int id, bool isAvailable, engine::Rect) {
  EmoticonsDialog* model = _model();
  if (!model || !isAvailable || _currentState != EmoticonDialogViewState::EditSelection) return;
  EmoticonModel old;
  if (!model->TryEquipEmoticon(id, _selectedSlotId, old)) return;
  if (auto* slot = SlotView(_selectedSlotId))
    if (const EmoticonModel* chosen = model->Find(id)) slot->UpdateData(*chosen);
  // The pressed cell now offers the emoticon that left the slot.
  if (_emoticonEditorOsa) _emoticonEditorOsa->UpdateCellData(id, old);
  CloseSelection();
}

void EmoticonsDialogView::CloseEditor() {
  _currentState = EmoticonDialogViewState::Playable;
  _selectedSlotId = -1;
  if (_title) _title->SetText(EmoticonsDialogText("ostrel_emoticons_dlg_title", "Choose emoticons"));
  ActualizeViews();
  auto handle = weak<EmoticonsDialogView>();
  auto reopen = [handle] {
    auto* v = handle.get();
    if (v && v->_openEditorButton) v->_openEditorButton->sceneObject()->SetActive(true);
  };
  if (_dialogAnimator) _dialogAnimator->PlayEditorModeClose(reopen);
  else reopen();
  if (_emoticonEditorOsa) _emoticonEditorOsa->ClearData();
}

void EmoticonsDialogView::OnCrossButtonPressed() {
  switch (_currentState) {
    case EmoticonDialogViewState::Playable:
      HideClick();
      break;
    case EmoticonDialogViewState::Editor:
      if (EmoticonsDialog* model = _model()) model->DiscardEditorChanges();
      InitSlots(_count);
      CloseEditor();
      break;
    case EmoticonDialogViewState::EditSelection:
      CloseSelection();
      break;
  }
}

VORL_DIALOG_RESOURCE(EmoticonsDialog, "EmoticonsDlg", EmoticonsDialogView)

VORL_GALLERY_SAMPLE(EmoticonsDialog, "slots", [] {
  EmoticonsDialog::ShowParameters parameters;
  for (int i = 1; i <= 9; ++i) parameters.emoticons.push_back({i, "", i <= 6 ? i : 0, i != 4});
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
