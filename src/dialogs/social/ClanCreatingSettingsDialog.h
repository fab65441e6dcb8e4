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
class Button;
class InputField;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class ClansService;
}  // namespace Vorl

namespace Vorl::Widgets {
class PopupWithText;
class TogglePlus;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

using ClanCreatingSettingsDialogParameters = UI::ClanCreatingSettingsDialogParameters;

// The clan service's refusals of a new clan that the dialog tells apart.
struct ClanCreateErrors {
  static constexpr const char* DUPLICATE_CLAN_NAME = "duplicate_clan_name_error";
  static constexpr const char* ALREADY_IN_CLAN = "already_in_clan_error";
  static constexpr const char* NOT_ENOUGH_MONEY = "not_enough_money_error";
  static constexpr const char* CLAN_COOLDOWN = "clan_cooldown_error";
};

class ClanCreatingSettingsDialogView;
class ClanCreatingSettingsDialog
    : public UI::ADialogWith<ClanCreatingSettingsDialogParameters, ClanCreatingSettingsDialogView> {
 public:
  VORL_UI_MODEL(ClanCreatingSettingsDialog)
  using ShowParameters = ClanCreatingSettingsDialogParameters;
  ~ClanCreatingSettingsDialog() override;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ClanCreatingSettingsDialogParameters* given) override;
  void OnHide() override;
  bool settingsMode() const { return static_cast<bool>(_parameter.onSaveSettingButtonPressed); }

  // Opens the emblem chooser over this dialog with the configured emblems; the chosen one is set
  // on the form and the chooser hides.
  void SwitchEmblem();
  // Asks the clan service to check the name and create the clan; the answer comes back through
  // OnCreateClanCompleted or OnCreateClanFailed.
  void CreateClan(const std::string& name, const std::string& description, bool isPrivateClan, int32_t emblemId);
  // The new clan exists: its screen opens and the dialog hides.
  void OnCreateClanCompleted(int32_t clanId, int32_t emblemId, const std::string& clanName);
  void OnCreateClanFailed(const std::string& error);

 private:
  ClansService* Service() const;
  void Unsubscribe();
  uint64_t _createdRegistration = 0;
  ClansService* _subscribed = nullptr;
};

class ClanCreatingSettingsDialogView : public UI::AnimatedAppearDialogView<ClanCreatingSettingsDialog> {
 public:
  // The rules under the inputs, then the form for a new clan (no record) or for the own clan as
  // it stands (a record).
  void Initialize(ClanCreatingSettingsDialog* controller, const ClanCreatingSettingsDialogParameters* record);
  // The record is read once the show has it (Initialize).
  void Fill(const ClanCreatingSettingsDialogParameters&) {}
  void SetEmblemId(int32_t id);

  // Lengths in UTF-16 code units, as the server counts them; nothing is trimmed.
  bool IsNameCorrect() const;
  bool IsDescriptionCorrect() const;
  bool CheckFieldsValid() const;

  void OnEmblemSwitchButtonPressed();
  void OnClanCreateButtonPressed();
  void OnClanPrivacySelected(Widgets::TogglePlus* toggle);
  void ShowHint();
  // The message of a refused creation; the create button takes presses again.
  void ShowServerError(const std::string& error);
  // The model's word that the clan exists: the running create ends as a success.
  void OnCreateClanCompleted();

  engine::InputField* nameField() const { return _nameField; }
  engine::InputField* descriptionField() const { return _descriptionField; }
  engine::Button* createButton() const { return _createButton; }
  engine::Button* saveSettingBtn() const { return _saveSettingBtn; }
  engine::Text* errorName() const { return _errorName; }
  engine::Text* errorDescription() const { return _errorDescription; }
  Widgets::PopupWithText* hint() const { return _hint; }
  const std::vector<Widgets::TogglePlus*>& privacyToggles() const { return _privacyToggles; }
  bool isPrivateClan() const { return _isPrivateClan; }
  int32_t emblemId() const { return _emblemId; }
  bool nameShown() const;

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnInitialized() override;

 private:
  void SetCreatingMode();
  void SetSettingMode(const ClanCreatingSettingsDialogParameters& record);
  void OnSaveSettingButtonPressed();
  void SwitchOnPrivacy(int parameter);
  void LoadEmblem(int32_t id);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::SceneObject, _namePanel);
  VORL_PART(engine::InputField, _nameField);
  VORL_PART(engine::InputField, _descriptionField);
  VORL_PART(engine::Text, _comment);
  VORL_DECLARED_PART(::RemoteRawImage, _emblem);
  VORL_BUTTON(_emblemSwitchButton, OnEmblemSwitchButtonPressed());
  VORL_PART(engine::Text, _errorName);
  VORL_PART(engine::Text, _errorDescription);
  VORL_DECLARED_PART(Widgets::PopupWithText, _hint);
  VORL_BUTTON(_hintButton, ShowHint());
  VORL_PART(engine::SceneObject, _createPanel);
  VORL_PART(engine::Text, _createCost);
  VORL_BUTTON(_createButton, OnClanCreateButtonPressed());
  VORL_BUTTON(_saveSettingBtn, OnSaveSettingButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // The privacy choice: "_privacyToggle<parameter>", 0 open and 1 closed, one of them on.
  std::vector<Widgets::TogglePlus*> _privacyToggles;
  bool _isPrivateClan = false;
  int32_t _emblemId = 0;
  // The settings mode's hand-back; empty when creating.
  std::function<void(int32_t, const std::string&, bool)> _onSaveSettingButtonPressed;
  // The running create's ends, from the request helper: the create button stays off until one runs.
  std::function<void()> _createDone;
  std::function<void(const std::string&)> _createFailed;
};

}  // namespace Vorl::FeatureDialogs
