/*
 * Lets a player pick an emoticon to send and, in an editor, swap the ones sitting in the slots for
 * others from a paged grid. The model keeps a working list that swaps change at once and a second
 * list that is the last opened or saved set; discarding or a failed save copies the second over
 * the first. The view is driven by its current state, Playable, Editor or EditSelection, and every
 * change of it must be followed by ActualizeViews so that slots and grid agree. Slot views are
 * built from the working list, so a discard has to come before they are rebuilt.
 */
#include "dialogs/games/EmoticonsDialog.h"

#include <algorithm>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ObjectPool.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Routine.h"
#include "ui/framework/EmoticonSlotsSaving.h"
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
  // Keeps the order of the working list, which after a swap need not be slot order. Callers that
  // depend on slots must sort or read slotId themselves.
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

// The pointer leads into the working list, so it must not be kept across a discard, a failed save
// or a new set of parameters, all of which reassign that list. An unknown id gives null.
const EmoticonModel* EmoticonsDialog::Find(int id) const {
  auto it = std::find_if(_emoticons.begin(), _emoticons.end(), [id](const EmoticonModel& e) { return e.id == id; });
  return it == _emoticons.end() ? nullptr : &*it;
}

bool EmoticonsDialog::CheckEmoticonAvailable(int id) const {
  const EmoticonModel* e = Find(id);
  return e && e->isAvailable;
}

// Editing is a one-for-one swap, so it needs every slot filled and at least one available emoticon
// outside them. One empty slot, or spares that are all unavailable, is enough to turn it off.
bool EmoticonsDialog::editorEnabled() const {
  if (GetSlotEmoticons().size() != static_cast<size_t>(EmoticonsDialogView::MAX_SLOTS_COUNT)) return false;
  for (const EmoticonModel& e : GetUnequippedEmoticons())
    if (e.isAvailable) return true;
  return false;
}

// Swaps the chosen emoticon with the one in the selected slot, in the working list only. With
// emoticon 3 in slot 3 and 8 unequipped, equipping 8 there leaves 8 with slot 3 and 3 with slot 0,
// and oldEquipped receives emoticon 3.
bool EmoticonsDialog::TryEquipEmoticon(int emoticonId, int selectedSlotId, EmoticonModel& oldEquipped) {
  auto chosen = std::find_if(_emoticons.begin(), _emoticons.end(), [&](const EmoticonModel& e) { return e.id == emoticonId; });
  auto sitting = std::find_if(_emoticons.begin(), _emoticons.end(), [&](const EmoticonModel& e) { return e.slotId == selectedSlotId; });
  // All checks come before the first write, so a refusal leaves the list as it was. The test on
  // selectedSlotId matters because 0 would match any unequipped emoticon as the one sitting there,
  // and -1 means that no slot is selected.
  if (chosen == _emoticons.end() || sitting == _emoticons.end() || selectedSlotId <= 0) return false;
  sitting->slotId = 0;
  chosen->slotId = selectedSlotId;
  // Copied after its slot was cleared, so the caller gets the emoticon already marked as
  // unequipped and can put it straight into the grid.
  oldEquipped = *sitting;
  return true;
}

void EmoticonsDialog::OnParameter(const EmoticonsDialogParameters& parameters) {
  _onEmoticonSelected = parameters.onEmoticonSelected;
  _emoticonAnimations = parameters.emoticonAnimations;
  SetupViewModels(parameters.emoticons);
}

// Both lists start equal: _emoticons takes the edits, _emoticonModels is what a discard returns
// to.
void EmoticonsDialog::SetupViewModels(const std::vector<EmoticonModel>& emoticons) {
  _emoticonModels = emoticons;
  _emoticons = emoticons;
  _saving = false;
}

void EmoticonsDialog::DiscardEditorChanges() { _emoticons = _emoticonModels; }

// Returns false only while an earlier save is still under way, and onDone is then never called.
// Otherwise it returns true, even without a service: in that case the edits are dropped and
// onDone(false) runs before this method returns, so callers must be ready for an immediate answer.
bool EmoticonsDialog::SaveEditorChanges(std::function<void(bool)> onDone) {
  if (_saving) return false;
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  UI::IEmoticonSlotsSaving* service = game ? game->emoticonsService : nullptr;
  if (!service) {
    Logg::LogError("[EmoticonsDialog] No emoticons service to save the slots");
    DiscardEditorChanges();
    if (onDone) onDone(false);
    return true;
  }
  _saving = true;
  // A snapshot of what is being sent, since the working list can change again before the answer
  // arrives.
  const std::vector<EmoticonModel> saving = _emoticons;
  // The callbacks capture a bare this, so they must test this token before touching any member;
  // once it has expired only onDone may be used.
  std::weak_ptr<char> life = _life;
  // Shared because both the failure and the success callback need the same onDone, which may also
  // be empty.
  auto done = std::make_shared<std::function<void(bool)>>(std::move(onDone));
  // In slot order: the server puts the n-th id into slot n, whatever order the copies stand in.
  std::vector<EmoticonModel> equipped = GetSlotEmoticons();
  std::stable_sort(equipped.begin(), equipped.end(), [](const EmoticonModel& a, const EmoticonModel& b) { return a.slotId < b.slotId; });
  // The caller hears every end, even one that comes after this model went (its spinner waits on it).
  service->SaveEquippedEmoticons(
      equipped,
      [this, life, done] {
        if (life.expired()) {
          if (*done) (*done)(false);
          return;
        }
        _saving = false;
        // Back to what the server holds, not to the opening list: an earlier save stands.
        _emoticons = _emoticonModels;
        if (*done) (*done)(false);
      },
      [this, life, done, saving] {
        if (life.expired()) {
          if (*done) (*done)(true);
          return;
        }
        _saving = false;
        // Takes the snapshot and not the working list, so a swap made while the request was
        // running does not count as saved and can still be discarded.
        _emoticonModels = saving;
        if (*done) (*done)(true);
      });
  return true;
}

void EmoticonsDialog::GoToVorlPassScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(statsName());
  if (auto* view = _view()) view->Hide();
}

void EmoticonsDialog::OnEmoticonSelected(int id) {
  if (_onEmoticonSelected) _onEmoticonSelected(id);
}

// ---- view

void EmoticonsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<EmoticonsDialog>::BindTemplateParts(parts);
  _slotPrefab = parts.GetTemplate("_slotPrefab");
  // The snapper sits on the same scene object as the grid. It stays null when the template has no
  // grid or no such component, and ShowTabs then shows the tabs without following the scroll.
  if (_emoticonEditorOsa) _snapperFocusedItemInfo = _emoticonEditorOsa->sceneObject()->FindComponent<Widgets::SnapperFocusedItemInfo>();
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

// Puts the dialog into its opening look for the current model. The count is remembered because
// OnSlotsReset later rebuilds the slots with the same number.
void EmoticonsDialogView::Initialize(int count) {
  EmoticonsDialog* model = _model();
  if (!model) return;
  _count = count;
  InitSlots(count);
  if (model->editorEnabled() && _emoticonEditorOsa) _emoticonEditorOsa->Initialization(nullptr);
  if (_openEditorButton) _openEditorButton->sceneObject()->SetActive(model->editorEnabled());
  if (_goToVorlPassButton) _goToVorlPassButton->sceneObject()->SetActive(model->isZeroState());
  if (_title) _title->SetText(EmoticonsDialogText(DLG_TITLE_LOC_KEY, "Choose emoticons"));
  SetSaveInteractable(false);
  ShowSaveButton(false);
  if (_hintPopup) _hintPopup->SetActive(false);
  HideTabs();
  ActualizeViews();
}

// Rebuilds all slot views from the working list. Old views are reset before going back to the
// pool, so that the next user does not inherit their state, and the map is cleared even when
// nothing can be built afterwards.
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
    // The slot gets a weak handle instead of this, so a press that comes after the view has gone
    // does nothing.
    slot->Setup(e, [handle](int id, int slotId, engine::Rect rect) {
      if (auto* v = handle.get()) v->OnSlotPressed(id, slotId, rect);
    });
    // An unequipped one goes under its place; where an equipped slot id already holds that key
    // (equipped slots with gaps), under the next free one, so no shown slot is lost to the map.
    int key = e.slotId > 0 ? e.slotId : i + 1;
    while (_slots.count(key)) ++key;
    // With equipped slots 1 and 3, the third emoticon shown is an unequipped one that would take
    // key 3; that is in use, so it lands under 4.
    _slots[key] = slot;
    // Named by its place, so a scripted tap finds the slot whichever emoticon it holds.
    made->SetName("emoticonSlot" + std::to_string(key));
  }
}

// Pushes _currentState and _selectedSlotId out to the grid and the slots. Freshly built slots know
// neither, so this must also follow each InitSlots.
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
  if (!model) return;
  if (_hintPopup) _hintPopup->SetActive(false);
  // Tested before the state, so an unavailable emoticon gives the hint in every mode, even when it
  // sits in a slot, as number 4 does in the "slots" sample.
  if (!model->CheckEmoticonAvailable(id)) {
    ShowHint();
    return;
  }
  switch (_currentState) {
    case EmoticonDialogViewState::Playable:
      model->SendPopupButtonClick("emoticon_selected", std::to_string(id));
      model->OnEmoticonSelected(id);
      Hide();
      break;
    case EmoticonDialogViewState::Editor:
      model->SendPopupButtonClick("emoticon_edit_selection_open_click");
      OpenSelection(slotId);
      break;
    case EmoticonDialogViewState::EditSelection:
      // While a replacement is being chosen, only the selected slot responds, and pressing it
      // again cancels the choice. Presses on the other slots are ignored.
      if (slotId != _selectedSlotId) break;
      model->SendPopupButtonClick("emoticon_edit_selection_close_click");
      CloseSelection();
      break;
  }
}

// Both fields are set before ActualizeViews, which hands the selected id to each slot.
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

// Cuts the unequipped emoticons, unavailable ones included, into pages of at most MAX_GRID_SIZE
// and gives them to the grid.
void EmoticonsDialogView::FillEditor() {
  EmoticonsDialog* model = _model();
  if (!model || !_emoticonEditorOsa) return;
  const std::vector<EmoticonModel> free = model->GetUnequippedEmoticons();
  auto handle = weak<EmoticonsDialogView>();
  std::vector<Widgets::EmoticonOsaGridData> pages;
  for (size_t at = 0; at < free.size(); at += MAX_GRID_SIZE) {
    Widgets::EmoticonOsaGridData page;
    // The end is capped at the list's size, so the last page holds just the remainder. With no
    // unequipped emoticons the loop does not run and the grid gets no pages.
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
  ShowTabs(static_cast<int>(pages.size()));
}

// Starts by dropping the former subscription, so refilling the grid never leaves two followers. A
// single page needs no tabs and leaves them hidden. The grid is used here without a null check
// because FillEditor, the caller, has already returned if there is none.
void EmoticonsDialogView::ShowTabs(int pages) {
  HideTabs();
  if (!_tabs || pages <= 1) return;
  _tabs->sceneObject()->SetActive(true);
  _tabs->Initialize(pages, 0);
  if (!_snapperFocusedItemInfo) return;
  // A grid filled anew starts on its first page; the snapper may still hold the last filling's.
  _emoticonEditorOsa->ScrollToStart();
  _snapperFocusedItemInfo->Refresh();
  auto handle = weak<EmoticonsDialogView>();
  _tabsFollowing = _snapperFocusedItemInfo->focusedItemIndex().Subscribe(RX::ReadOnlyReactiveProperty<int>::ChangeHandler([handle](const int& page) {
    auto* v = handle.get();
    if (v && v->_tabs) v->_tabs->OnElementScrolled(page);
  }));
}

void EmoticonsDialogView::HideTabs() {
  if (_tabsFollowing) _tabsFollowing->Dispose();
  _tabsFollowing.reset();
  if (_tabs) _tabs->sceneObject()->SetActive(false);
}

void EmoticonsDialogView::OnEditorOpenPressed() {
  EmoticonsDialog* model = _model();
  // Looks only for unequipped emoticons, available or not; the stricter editorEnabled decides in
  // Initialize whether the button is shown.
  if (!model || model->GetUnequippedEmoticons().empty()) return;
  _currentState = EmoticonDialogViewState::Editor;
  if (_title) _title->SetText(EmoticonsDialogText(EDITOR_TITLE_LOC_KEY, "Emoticons editor"));
  FillEditor();
  ActualizeViews();
  if (_openEditorButton) _openEditorButton->sceneObject()->SetActive(false);
  SetSaveInteractable(false);
  ShowSaveButton(true);
  if (_dialogAnimator) _dialogAnimator->PlayEditorModeOpen();
}

void EmoticonsDialogView::OnCellPressed(int id, bool isAvailable, engine::Rect) {
  EmoticonsDialog* model = _model();
  if (!model) return;
  if (_hintPopup) _hintPopup->SetActive(false);
  if (!isAvailable) {
    ShowHint();
    return;
  }
  // A cell has an effect only once a slot was chosen to receive it; in plain Editor state an
  // available cell does nothing.
  if (_currentState != EmoticonDialogViewState::EditSelection) return;
  EmoticonModel old;
  if (!model->TryEquipEmoticon(id, _selectedSlotId, old)) return;
  // The slot view is refreshed in place, which keeps its key in the map. This has to happen before
  // CloseSelection, which sets _selectedSlotId to -1.
  if (auto* slot = SlotView(_selectedSlotId))
    if (const EmoticonModel* chosen = model->Find(id)) slot->UpdateData(*chosen);
  // The pressed cell now offers the emoticon that left the slot.
  if (_emoticonEditorOsa) _emoticonEditorOsa->UpdateCellData(id, old);
  SetSaveInteractable(true);
  CloseSelection();
}

// Returns the view to Playable without touching the model's lists, so it serves both a save and a
// discard; the caller settles the data first.
void EmoticonsDialogView::CloseEditor() {
  ShowSaveButton(false);
  _currentState = EmoticonDialogViewState::Playable;
  _selectedSlotId = -1;
  if (_title) _title->SetText(EmoticonsDialogText(DLG_TITLE_LOC_KEY, "Choose emoticons"));
  ActualizeViews();
  auto handle = weak<EmoticonsDialogView>();
  auto reopen = [handle] {
    auto* v = handle.get();
    if (v && v->_openEditorButton) v->_openEditorButton->sceneObject()->SetActive(true);
  };
  // The editor button comes back only when the closing animation reports its end, or at once when
  // there is no animator.
  if (_dialogAnimator) _dialogAnimator->PlayEditorModeClose(reopen);
  else reopen();
  if (_emoticonEditorOsa) _emoticonEditorOsa->ClearData();
  HideTabs();
}

void EmoticonsDialogView::ShowHint() {
  if (_hintText) _hintText->SetText(EmoticonsDialogText(HINT_LOC_KEY, "Emoticon is available in Vorl Pass"));
  if (_hintPopup) _hintPopup->SetActive(true);
}

void EmoticonsDialogView::SetSaveInteractable(bool value) {
  if (_saveChangesButton) _saveChangesButton->SetInteractable(value);
}

void EmoticonsDialogView::ShowSaveButton(bool value) {
  if (_saveChangesButton) _saveChangesButton->sceneObject()->SetActive(value);
}

// Shows the model's working list again after it was rolled back, by a discard or by a failed save.
void EmoticonsDialogView::OnSlotsReset() {
  InitSlots(_count);
  ActualizeViews();
}

void EmoticonsDialogView::OnSavePressed() {
  EmoticonsDialog* model = _model();
  // The button's interactable flag doubles as the mark of unsaved changes: a swap sets it, and
  // saving or discarding clears it.
  if (!model || _currentState == EmoticonDialogViewState::Playable || !_saveChangesButton ||
      !_saveChangesButton->interactable() || model->saving())
    return;
  model->SendPopupButtonClick("emoticon_save_click");
  SetSaveInteractable(false);
  // Shared by the spinner's task, which waits for it to turn true, and by the save callback, which
  // sets it. Being held by both, it does not depend on the view staying alive.
  auto finished = std::make_shared<bool>(false);
  auto wait = std::make_shared<Merovint::Utils::FunctionalTask>([finished](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
    auto answered = [finished] { return *finished; };
    co_await engine::WaitUntil(answered);
    state->Complete();
  });
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (ui) ui->ShowLoadingSpinner(wait);
  auto handle = weak<EmoticonsDialogView>();
  model->SaveEditorChanges([handle, finished, ui](bool saved) {
    *finished = true;
    // The answer may arrive late, so the instance is checked again before the captured pointer is
    // used.
    if (ui && UI::Openers::hasInstance()) ui->HideLoadingSpinner();
    auto* view = handle.get();
    // On success the slots already show the saved set, so only a failure, after which the model
    // has gone back to its last saved list, needs a rebuild.
    if (!saved && view) view->OnSlotsReset();
  });
  // The editor closes at once; the slots already show the set being saved.
  CloseEditor();
}

// Steps back one level at a time: from the choice of a replacement to the editor, from the editor
// to the picker, and from there out of the dialog.
void EmoticonsDialogView::OnCrossButtonPressed() {
  switch (_currentState) {
    case EmoticonDialogViewState::Playable:
      HideClick();
      break;
    case EmoticonDialogViewState::Editor:
      // The discard must precede OnSlotsReset, which would otherwise rebuild the slots with the
      // rejected swaps.
      if (EmoticonsDialog* model = _model()) model->DiscardEditorChanges();
      SetSaveInteractable(false);
      OnSlotsReset();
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
  // Emoticons 1 to 6 fill the slots of the same number and 7 to 9 stay outside with slot 0; only 4
  // is unavailable, so a locked emoticon is seen in a slot.
  for (int i = 1; i <= 9; ++i) parameters.emoticons.push_back({i, "", i <= 6 ? i : 0, i != 4});
  return std::any(parameters);
})

// Six in the slots and ten more: the editor's grid has two pages (opened by the gallery's step).
VORL_GALLERY_SAMPLE(EmoticonsDialog, "editor_pages", [] {
  EmoticonsDialog::ShowParameters parameters;
  // Here the unavailable one is 12, which is unequipped, so the locked look appears in the
  // editor's grid instead of in a slot.
  for (int i = 1; i <= 16; ++i) parameters.emoticons.push_back({i, "", i <= 6 ? i : 0, i != 12});
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
