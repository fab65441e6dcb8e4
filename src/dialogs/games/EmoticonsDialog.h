#pragma once
// The emoticon picker of the player's seat: six slots to send from and, when every slot is filled
// and more emoticons are owned, an editor that swaps owned emoticons into the slots.
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/Geometry.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/effects/EmoticonEditorCellView.h"
#include "ui/widgets/effects/EmoticonsDialogAnimator.h"
#include "ui/widgets/effects/EmoticonsOsaListAdapter.h"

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
  const Widgets::EmoticonAnimations& GetEmoticonAnimations() const { return _parameter.emoticonAnimations; }
  bool CheckEmoticonAvailable(int id) const;
  // Puts the emoticon into the slot; the one that sat there leaves it (slot 0) and is given back.
  bool TryEquipEmoticon(int emoticonId, int selectedSlotId, EmoticonModel& oldEquipped);
  // The working copies again as they were given.
  void DiscardEditorChanges();
  void OnEmoticonSelected(int id);
  // Opens the season pass, where locked emoticons are won, and closes.
  void GoToVorlPassScreen();
  // Exactly six in slots and an available one left over.
  bool editorEnabled() const;
  bool isZeroState() const { return GetSlotEmoticons().empty(); }
  const EmoticonModel* Find(int id) const;

 protected:
  // The editor changes copies only; the opener's list stays as it was given.
  void OnParameter(const EmoticonsDialogParameters& parameters) override { _emoticons = parameters.emoticons; }

 private:
  std::vector<EmoticonModel> _emoticons;
};

class EmoticonsDialogView : public UI::AnimatedAppearDialogView<EmoticonsDialog> {
 public:
  static constexpr int MAX_GRID_SIZE = 8;
  static constexpr int MAX_SLOTS_COUNT = 6;

  VORL_PART(engine::Text, _title);
  VORL_PART(Widgets::EmoticonsDialogAnimator, _dialogAnimator);
  VORL_PART(engine::SceneObject, _slotsContainer);
  VORL_PART(Widgets::EmoticonsOsaListAdapter, _emoticonEditorOsa);
  VORL_OPTIONAL_BUTTON(_openEditorButton, OnEditorOpenPressed());
  VORL_OPTIONAL_BUTTON(_goToVorlPassButton, OnGoToVorlPassPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnCrossButtonPressed());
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
  void CloseEditor();
  Widgets::EmoticonDialogViewState currentState() const { return _currentState; }
  int selectedSlotId() const { return _selectedSlotId; }
  Widgets::EmoticonSlotView* SlotView(int slotKey) const;

 private:
  void InitSlots(int count);
  void ActualizeViews();
  void OpenSelection(int slotId);
  void CloseSelection();
  void FillEditor();
  std::map<int, Widgets::EmoticonSlotView*> _slots;
  Widgets::EmoticonDialogViewState _currentState = Widgets::EmoticonDialogViewState::Playable;
  int _selectedSlotId = -1;
  int _count = 0;
};

}  // namespace Vorl::FeatureDialogs
