#pragma once
// The emoticon picker of the player's seat: six slots to send from and, when every slot is filled
// and more emoticons are owned, an editor that swaps owned emoticons into the slots.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Geometry.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/effects/EmoticonEditorCellView.h"
#include "ui/widgets/effects/EmoticonsDialogAnimator.h"
#include "ui/widgets/effects/EmoticonsOsaListAdapter.h"
#include "ui/widgets/effects/EmoticonsTabsView.h"
#include "ui/widgets/lists/SnapperFocusedItemInfo.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class EmoticonSlotView;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

struct EmoticonsDialogParameters {
  std::vector<EmoticonModel> emoticons;
  Widgets::EmoticonAnimations emoticonAnimations;
  std::function<void(int)> onEmoticonSelected;
};

class EmoticonsDialogView;

class EmoticonsDialog : public UI::ADialogWith<EmoticonsDialogParameters, EmoticonsDialogView> {
 public:
  VORL_UI_MODEL(EmoticonsDialog)
  using ShowParameters = EmoticonsDialogParameters;

  // The working copies in a slot (slot id above 0), in order, and the others.
  std::vector<EmoticonModel> GetSlotEmoticons() const;
  std::vector<EmoticonModel> GetUnequippedEmoticons() const;
  const Widgets::EmoticonAnimations& GetEmoticonAnimations() const { return _emoticonAnimations; }
  bool CheckEmoticonAvailable(int id) const;
  // Puts the emoticon into the slot; the one that sat there leaves it (slot 0) and is given back.
  bool TryEquipEmoticon(int emoticonId, int selectedSlotId, EmoticonModel& oldEquipped);
  // The working copies again as last saved (as given, until a save succeeds).
  void DiscardEditorChanges();
  // Sends the equipped working copies as the new slots; `onDone` tells the view whether the save
  // held (on a failure the copies are already back to the last saved set). A save while one runs
  // is refused.
  bool SaveEditorChanges(std::function<void(bool saved)> onDone);
  bool saving() const { return _saving; }
  const std::vector<EmoticonModel>& savedEmoticons() const { return _emoticonModels; }
  void OnEmoticonSelected(int id);
  // Opens the season pass, where locked emoticons are won, and closes.
  void GoToVorlPassScreen();
  // Exactly six in slots and an available one left over.
  bool editorEnabled() const;
  bool isZeroState() const { return GetSlotEmoticons().empty(); }
  const EmoticonModel* Find(int id) const;

 protected:
  // The editor changes copies only; the opener's list stays as it was given.
  void OnParameter(const EmoticonsDialogParameters& parameters) override;

 private:
  void SetupViewModels(const std::vector<EmoticonModel>& emoticons);
  std::function<void(int)> _onEmoticonSelected;
  Widgets::EmoticonAnimations _emoticonAnimations;
  std::vector<EmoticonModel> _emoticons;
  // The set the server holds: the given list, then each save it accepted.
  std::vector<EmoticonModel> _emoticonModels;
  bool _saving = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class EmoticonsDialogView : public UI::AnimatedAppearDialogView<EmoticonsDialog> {
 public:
  static constexpr int MAX_GRID_SIZE = 8;
  static constexpr int MAX_SLOTS_COUNT = 6;
  static constexpr const char* HINT_LOC_KEY = "ostrel_emoticons_dlg_hint";
  static constexpr const char* DLG_TITLE_LOC_KEY = "ostrel_emoticons_dlg_title";
  static constexpr const char* EDITOR_TITLE_LOC_KEY = "ostrel_emoticon_editor_title";

  VORL_PART(engine::Text, _title);
  VORL_PART(Widgets::EmoticonsDialogAnimator, _dialogAnimator);
  VORL_PART(engine::SceneObject, _slotsContainer);
  VORL_PART(Widgets::EmoticonsOsaListAdapter, _emoticonEditorOsa);
  // The page marks, shown while the editor's grid has more than one page.
  VORL_OPTIONAL_PART(Widgets::EmoticonsTabsView, _tabs);
  // On the grid's own list: the page it rests on.
  Widgets::SnapperFocusedItemInfo* _snapperFocusedItemInfo = nullptr;
  VORL_OPTIONAL_BUTTON(_openEditorButton, OnEditorOpenPressed());
  VORL_OPTIONAL_BUTTON(_goToVorlPassButton, OnGoToVorlPassPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnCrossButtonPressed());
  VORL_OPTIONAL_BUTTON(_saveChangesButton, OnSavePressed());
  // The locked emoticon's hint: where it is won.
  VORL_OPTIONAL_PART(engine::SceneObject, _hintPopup);
  VORL_OPTIONAL_PART(engine::Text, _hintText);
  engine::SceneObject* _slotPrefab = nullptr;

  // The slot template is no part but a template the view makes slots from.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const EmoticonsDialogParameters& parameters) { Initialize(static_cast<int>(parameters.emoticons.size())); }
  void Initialize(int count);
  void OnGoToVorlPassPressed();
  void OnSlotPressed(int id, int slotId, engine::Rect rect);
  void OnEditorOpenPressed();
  void OnCellPressed(int id, bool isAvailable, engine::Rect rect);
  void OnCrossButtonPressed();
  void OnSavePressed();
  // The slots rebuilt from the working copies (after a discard or a failed save).
  void OnSlotsReset();
  void CloseEditor();
  engine::Button* saveChangesButton() const { return _saveChangesButton; }
  Widgets::EmoticonDialogViewState currentState() const { return _currentState; }
  int selectedSlotId() const { return _selectedSlotId; }
  Widgets::EmoticonSlotView* SlotView(int slotKey) const;
  bool hintShown() const { return _hintPopup && _hintPopup->isActive(); }

 private:
  void InitSlots(int count);
  void ActualizeViews();
  void OpenSelection(int slotId);
  void CloseSelection();
  void FillEditor();
  void SetSaveInteractable(bool value);
  void ShowHint();
  void ShowSaveButton(bool value);
  void ShowTabs(int pages);
  void HideTabs();
  // The marks following the grid's pages, while the editor shows more than one.
  RX::SubscriptionPtr _tabsFollowing;
  std::map<int, Widgets::EmoticonSlotView*> _slots;
  Widgets::EmoticonDialogViewState _currentState = Widgets::EmoticonDialogViewState::Playable;
  int _selectedSlotId = -1;
  int _count = 0;
};

}  // namespace Vorl::FeatureDialogs
