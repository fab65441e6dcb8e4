#pragma once
// The clan creation and settings dialog. Shown without parameters it creates a clan: name,
// description, privacy and emblem, checked against the clans options and the player's coins
// before the service is asked, and the new clan's screen opens once it exists. Shown with a save
// action it edits the player's own clan: description, privacy and emblem, handed to that action.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/dialog_keys/ClanDialogKeys.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Vorl {
class ClanEmblemElementWidget;
class ClansService;
struct EmblemData;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

using ClanCreatingSettingsDialogParameters = UI::ClanCreatingSettingsDialogParameters;

// What the form holds when its button is pressed.
struct ClanSettingsEntries {
  std::string name;
  std::string description;
  bool isPrivate = false;
  int32_t emblemId = 0;
};

class ClanCreatingSettingsDialogView;
class ClanCreatingSettingsDialog
    : public UI::ADialogWith<ClanCreatingSettingsDialogParameters, ClanCreatingSettingsDialogView> {
 public:
  VORL_UI_MODEL(ClanCreatingSettingsDialog)
  using ShowParameters = ClanCreatingSettingsDialogParameters;
  ~ClanCreatingSettingsDialog() override;

  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OnHide() override;
  bool settingsMode() const { return static_cast<bool>(_parameter.onSaveSettingButtonPressed); }

  // The message that stops the entries from being sent; empty when they may go.
  std::string Check(const ClanSettingsEntries& entries) const;
  // A new clan: `done` once it exists (its screen then opens), `failed` with the message shown.
  void Create(const ClanSettingsEntries& entries, std::function<void()> done, std::function<void(const std::string&)> failed);
  void Save(const ClanSettingsEntries& entries);
  // Opens the emblem chooser over this dialog with the configured emblems; the chosen one is set
  // on the form and the chooser hides.
  void SwitchEmblem();
  // The message of a refused creation; the cooldown has a dialog of its own and shows none.
  static std::string FailureMessage(const std::string& error);

 private:
  ClansService* Service() const;
  void Unsubscribe();
  uint64_t _createdRegistration = 0;
  ClansService* _subscribed = nullptr;
  std::function<void()> _pendingDone;
};

class ClanCreatingSettingsDialogView : public UI::AnimatedAppearDialogView<ClanCreatingSettingsDialog> {
 public:
  void Fill(const ClanCreatingSettingsDialogParameters& parameters);
  // The form for a new clan or, in the settings mode, for the own clan as it stands.
  void Setup(bool settingsMode);
  void PressButton();
  void SetEmblemId(int32_t icon);
  void SelectEmblem(int32_t icon) { SetEmblemId(icon); }
  void OnEmblemSwitchButtonPressed();
  void ShowError(const std::string& message);

  engine::InputField* nameInput() const { return _nameInput; }
  engine::InputField* descriptionInput() const { return _descriptionInput; }
  engine::Toggle* privateToggle() const { return _privateToggle; }
  engine::Text* errorText() const { return _errorText; }
  int32_t selectedEmblem() const { return _selectedEmblem; }
  bool nameShown() const;

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  ClanSettingsEntries Entries() const;
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::SceneObject, _namePanel);
  VORL_PART(engine::InputField, _nameInput);
  VORL_PART(engine::InputField, _descriptionInput);
  VORL_PART(engine::Toggle, _privateToggle);
  VORL_DECLARED_PART(ClanEmblemElementWidget, _emblem);
  VORL_BUTTON(_emblemSwitchButton, OnEmblemSwitchButtonPressed());
  VORL_PART(engine::Text, _errorText);
  VORL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _costPanel);
  VORL_OPTIONAL_PART(engine::Text, _costText);
  VORL_BUTTON(_button, PressButton());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  int32_t _selectedEmblem = 0;
};

}  // namespace Vorl::FeatureDialogs
