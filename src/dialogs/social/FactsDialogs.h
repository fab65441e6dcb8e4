#pragma once
// The facts editors: the list of the profile's fact slots, the choice of a question from the
// catalogue, the answer to it and the confirmation of a deletion. Edits stay in the facts
// service's copy until the list's save sends every slot at once. A slot is named by its slot id,
// never by its place in the list.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ExperimentRecords.h"
#include "net/records/ProductBasic.h"
#include "engine/loop/Scene.h"
#include "data/player/ProfileFactsModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::FeatureDialogs {

// What a slot of the list shows.
enum class FactSlotState : int32_t { Empty = 0, Answered = 10, ModerationError = 20 };

// One slot of the list: the question and the answer, or the add button of an empty slot; a
// refused answer carries its mark.
class FactSlot : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(int32_t slotId, const UserFactModel& model, std::function<void(int32_t, SlotButtonType)> onButtonPressed);
  FactSlotState currentState() const { return _currentState; }
  int32_t slotId() const { return _slotId; }
  // A press of one of its buttons, as a tap would.
  void Press(SlotButtonType type);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _factText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _answerText);
  VORL_OPTIONAL_PART(engine::Button, _addButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _contentGroup);
  VORL_OPTIONAL_PART(engine::Button, _editButton);
  VORL_OPTIONAL_PART(engine::Button, _deleteButton);
  VORL_OPTIONAL_PART(engine::Button, _replaceButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _error);
  int32_t _slotId = 0;
  std::function<void(int32_t, SlotButtonType)> _onButtonPressed;
  FactSlotState _currentState = FactSlotState::Empty;
};

// One question of the catalogue with its example answer.
class FactItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Config::FactItem& factItem, std::function<void(const Config::FactItem&)> onItemPressed);
  void OnItemPressed();
  const Config::FactItem& factItem() const { return _factItem; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _exampleText);
  std::function<void(const Config::FactItem&)> _onItemPressed;
  Config::FactItem _factItem;
};

// ---- The list of slots

struct UserFactsDialogParameters {
  std::vector<UserFactModel> facts;
  std::shared_ptr<ProductBasic> reward;
  // A slot's button: its kind and the slot's `slotId`.
  std::function<void(SlotButtonType, int32_t slotId)> onSlotAction;
  std::string fromPlace;
};

class UserFactsDialogView;
class UserFactsDialog : public UI::ADialogWith<UserFactsDialogParameters, UserFactsDialogView> {
 public:
  VORL_UI_MODEL(UserFactsDialog)
  using ShowParameters = UserFactsDialogParameters;
  bool queued() const override { return false; }
  void OnSlotAction(int32_t slotId, SlotButtonType type);
  // Drops the unsaved edits.
  void Close();
  // Saves first: once the server took the slots, a reward shown on the button flies from `from`
  // and the dialog hides; a failed save keeps the dialog, its edits and an error, and gives the
  // button back through `failed`.
  void Save(engine::RectTransform* from, std::function<void()> done, std::function<void(const std::string&)> failed);

 protected:
  void OnParameter(const UserFactsDialogParameters& parameters) override {
    _customStatPlc = parameters.fromPlace;
    _onSlotAction = parameters.onSlotAction;
  }

 private:
  std::function<void(SlotButtonType, int32_t)> _onSlotAction;
};

class UserFactsDialogView : public UI::AnimatedAppearDialogView<UserFactsDialog> {
 public:
  static constexpr const char* LOC_KEY_SAVE = "save";
  void Fill(const UserFactsDialogParameters& parameters);
  // The slots shown, by slot id.
  const std::map<int32_t, engine::Weak<FactSlot>>& factSlots() const { return _factSlots; }
  // "Save", or "Save + 30" with a reward.
  static std::string SaveText(const std::shared_ptr<ProductBasic>& reward);
  static constexpr const char* LOC_KEY_SAVE_ERROR = "ostrel_facts_save_error";
  // An empty text hides the error line.
  void ShowSaveError(const std::string& text);

 private:
  void OnSaveButtonPressed();
  void OnCloseButtonPressed();
  VORL_PART(engine::Text, _saveButtonText);
  VORL_BUTTON(_saveButton, OnSaveButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnCloseButtonPressed());
  VORL_PART(engine::SceneObject, _factsContainer);
  VORL_OPTIONAL_PART(engine::Text, _saveErrorText);
  std::shared_ptr<ProductBasic> _reward;
  std::map<int32_t, engine::Weak<FactSlot>> _factSlots;
};

// ---- The choice of a question

struct FactsSelectionDialogParameters {
  int32_t slotId = 0;
  std::vector<Config::FactItem> facts;
  std::shared_ptr<ProductBasic> reward;
  std::function<void(const Config::FactItem&, int32_t slotId, const std::string& errorText)> onFactSelected;
  std::function<void()> onSkipPressed;
  std::string skipButtonText;
  std::string fromPlace;
};

class FactsSelectionDialogView;
class FactsSelectionDialog : public UI::ADialogWith<FactsSelectionDialogParameters, FactsSelectionDialogView> {
 public:
  VORL_UI_MODEL(FactsSelectionDialog)
  using ShowParameters = FactsSelectionDialogParameters;
  bool queued() const override { return false; }
  void OnFactSelected(const Config::FactItem& fact);
  void Skip();

 protected:
  void OnParameter(const FactsSelectionDialogParameters& parameters) override {
    _customStatPlc = parameters.fromPlace;
    _slotId = parameters.slotId;
    _onFactSelected = parameters.onFactSelected;
    _onSkipPressed = parameters.onSkipPressed;
  }

 private:
  int32_t _slotId = 0;
  std::function<void(const Config::FactItem&, int32_t, const std::string&)> _onFactSelected;
  std::function<void()> _onSkipPressed;
};

class FactsSelectionDialogView : public UI::AnimatedAppearDialogView<FactsSelectionDialog> {
 public:
  static constexpr const char* LOC_KEY_REWARD = "reward";
  void Fill(const FactsSelectionDialogParameters& parameters);
  // The questions offered, by fact id.
  const std::map<int32_t, engine::Weak<FactItemView>>& factViews() const { return _factViews; }

 private:
  void OnSkipButtonPressed();
  VORL_PART(engine::SceneObject, _rewardContainer);
  VORL_PART(engine::Text, _rewardText);
  VORL_PART(engine::Text, _skipButtonText);
  VORL_BUTTON(_skipButton, OnSkipButtonPressed());
  VORL_PART(engine::SceneObject, _factsContainer);
  std::map<int32_t, engine::Weak<FactItemView>> _factViews;
};

// ---- The answer

struct FactAnswerDialogParameters {
  int32_t slotId = 0;
  Config::FactItem factItem;
  std::string errorText;
  // The slot's answer when an answered slot is edited; the input starts with it.
  std::string answerText;
  std::function<void(const Config::FactItem&, int32_t slotId, const std::string& answer)> onCompleted;
  std::function<void()> onBackPressed;
};

class FactAnswerDialogView;
class FactAnswerDialog : public UI::ADialogWith<FactAnswerDialogParameters, FactAnswerDialogView> {
 public:
  VORL_UI_MODEL(FactAnswerDialog)
  using ShowParameters = FactAnswerDialogParameters;
  bool queued() const override { return false; }
  // Any answer is taken, even an empty one.
  void Apply(const std::string& answer);
  void Back();
};

class FactAnswerDialogView : public UI::AnimatedAppearDialogView<FactAnswerDialog> {
 public:
  void Fill(const FactAnswerDialogParameters& parameters);
  void Init(const std::string& factText, const std::string& exampleText, const std::string& errorText);
  engine::InputField* inputField() const { return _inputField; }

 private:
  void OnSenButtonPressed();
  void OnBackButtonPressed();
  VORL_PART(engine::Text, _factText);
  VORL_PART(engine::InputField, _inputField);
  VORL_PART(engine::SceneObject, _errorTextContainer);
  VORL_PART(engine::Text, _errorText);
  VORL_BUTTON(_sendButton, OnSenButtonPressed());
  VORL_BUTTON(_backButton, OnBackButtonPressed());
};

// ---- The confirmation of a deletion

struct FactDeleteDialogParameters {
  int32_t slotId = 0;
  std::function<void(int32_t slotId)> onCompleted;
  std::function<void()> onBackPressed;
};

class FactDeleteDialogView;
class FactDeleteDialog : public UI::ADialogWith<FactDeleteDialogParameters, FactDeleteDialogView> {
 public:
  VORL_UI_MODEL(FactDeleteDialog)
  using ShowParameters = FactDeleteDialogParameters;
  bool queued() const override { return false; }
  void Delete();
  void Cancel();
};

class FactDeleteDialogView : public UI::AnimatedAppearDialogView<FactDeleteDialog> {
 public:
  void Fill(const FactDeleteDialogParameters&) {}

 private:
  void OnDeleteButtonPressed();
  void OnCancelButtonPressed();
  VORL_BUTTON(_deleteButton, OnDeleteButtonPressed());
  VORL_BUTTON(_cancelButton, OnCancelButtonPressed());
};

}  // namespace Vorl::FeatureDialogs
