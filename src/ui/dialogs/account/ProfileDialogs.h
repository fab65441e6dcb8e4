#pragma once
// A new player's name, age and photo (also the sign-up form on the device account), and the
// sex choice of an account that has none yet.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "engine/ui/Geometry.h"
#include "net/backend/ServerRecords.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// The error kinds the personal-data dialog shows (VorlUI.ShowAccordingError).
enum class SettingsErrorKind { nameLength = 1, cantBaby = 5, photoReject = 6, photoLimit = 7, photoSuccess = 8, other = 9, moderationTitle = 16 };

// The start button is enabled only while all four are true.
struct CheckErrorFields {
  bool isPhotoOk = true;
  bool isNameOk = true;
  bool isAgeOk = false;
  bool isSexOk = true;
  bool IsAllOk() const { return isPhotoOk && isNameOk && isAgeOk && isSexOk; }
};

// Reloads the own user record ("api/me/get") into the player state and refreshes the own card.
engine::Routine ReloadUser(Merovint::Utils::ProgressStatePtr state);

// ---- PersonalDataDialog

struct PersonalDataDialogParameters {
  std::function<void()> tutorialContinue;
  std::function<void()> tutorialBreak;
};

class PersonalDataDialogView;
class PersonalDataDialog : public ADialogWith<PersonalDataDialogParameters, PersonalDataDialogView> {
 public:
  VORL_UI_MODEL(PersonalDataDialog)
  using ShowParameters = PersonalDataDialogParameters;
  bool queued() const override { return false; }
  bool canClose() const override { return false; }
  // The back key logs out while the dialog is up.
  engine::Routine OnShowWith(ProgressStatePtr state, const PersonalDataDialogParameters* given) override;
  void Logout();
  void GetPhoto();
  engine::Routine SendPersonalData(Vorl::PersonalData data);
  engine::Routine SendPhoto(Network::FileVorl file);
  // The sign-in and link flow of one provider press.
  engine::Routine LinkSocialNetwork(ProgressStatePtr state, SocnetType type);
  const std::function<void()>& tutorialContinue() const { return _parameter.tutorialContinue; }
};

class PersonalDataDialogView : public AnimatedAppearDialogView<PersonalDataDialog> {
 public:
  static constexpr float _delayHiding = 3.0f;
  static constexpr float _shadowFillMax = 1.0f;
  static constexpr float _shadowFillMin = 0.25f;
  static constexpr int _maxNameLengthDefault = 20;

  void Fill(const PersonalDataDialogParameters&) {}
  void OnShow() override;
  void SetDialogMode();
  void InitDropDownAge();
  void OnPlayButtonPressed();
  void OnUpdatePhotoButtonPressed();
  void OnExitButtonPressed();
  void OnNameInputEndEditing(const std::string& name);
  void OnAgeDropListChange();
  void ShowErrors(SettingsErrorKind type);
  void ShowLoader(bool show);
  void SetLimitPhoto();
  void ShowPhoto();
  CheckErrorFields& checkErrorFields() { return _checkErrorFields; }
  const Vorl::PersonalData& personalData() const { return _personalData; }

  engine::Color _normalColor{0, 0, 0, 1};
  engine::Color _errorColor{1, 0.04f, 0.27f, 1};
  engine::Color _commentColor{0.74f, 0.74f, 0.74f, 1};
  float _heigthUnderlineNormal = 1;
  float _heigthUnderlineError = 2;
  std::string _avatarBorderStandart = "Sprites/avatar_border.png";
  std::string _avatarBorderError = "Sprites/avatar_border_error.png";
  int32_t connectRetryCount = 5;
  std::vector<int32_t> connectRetryDelay{1, 2, 5, 10, 15, 20};

 protected:
  void Update() override;

 private:
  engine::Routine HideErrors();
  void PressProvider(SocnetType type);
  VORL_PART(engine::Image, _avatar);
  VORL_PART(engine::Image, _avatarBorder);
  VORL_OPTIONAL_BUTTON(_photoButton, OnUpdatePhotoButtonPressed());
  VORL_PART(engine::InputField, _nameInputField);
  VORL_PART(engine::Text, _nameTitle);
  VORL_PART(engine::Image, _nameUnderline);
  VORL_PART(engine::Text, _ageTitle);
  VORL_PART(engine::Dropdown, _dropdownAge);
  VORL_PART(engine::Image, _changeLabel);
  VORL_PART(engine::Text, _changeLabelTxt);
  VORL_PART(engine::SceneObject, _loadingSpinner);
  VORL_OPTIONAL_BUTTON(_startBtn, OnPlayButtonPressed());
  VORL_PART(engine::Text, _startBtnText);
  VORL_PART(engine::Text, _dialogTitle);
  VORL_PART(engine::SceneObject, _dialogDescription);
  VORL_PART(engine::SceneObject, _authPanel);
  VORL_BUTTON(_closeBtn, OnExitButtonPressed());
  VORL_BUTTON(_ggBtn, PressProvider(SocnetType::Google));
  VORL_BUTTON(_vkBtn, PressProvider(SocnetType::VKontakte));
  VORL_BUTTON(_aiButton, PressProvider(SocnetType::Apple));
  VORL_BUTTON(_okBtn, PressProvider(SocnetType::Odnoklassninki));
  // The two pages open without the view, so their presses capture nothing.
  UI::DeclaredButton _termsButton{this, "_termsButton", false, [] { OpenTermsPage(); }};
  UI::DeclaredButton _policyButton{this, "_policyButton", false, [] { OpenPolicyPage(); }};
  Vorl::PersonalData _personalData;
  CheckErrorFields _checkErrorFields;
  int _nameToken = 0;
  int _ageToken = 0;
  bool _logNameSended = false;
  bool _logAgeSended = false;
  bool _logPhotoSended = false;
  bool _photoLimited = false;

  friend class PersonalDataDialog;
};

// ---- SexSelectDialog

class SexSelectDialogView;
// The parameter is the opener's wait, released once the choice is taken.
class SexSelectDialog : public ADialogWith<std::shared_ptr<Merovint::Utils::WaitCallback>, SexSelectDialogView> {
 public:
  VORL_UI_MODEL(SexSelectDialog)
  bool queued() const override { return false; }
  bool canClose() const override { return false; }
  // Sends the choice; the dialog hides once the server took it.
  engine::Routine SendSelectedSex(int32_t sex);
  void Logout();

 private:
  static engine::Routine SendSex(std::weak_ptr<IDialogViewModel> dialog, int32_t sex);
};

class SexSelectDialogView : public AnimatedAppearDialogView<SexSelectDialog> {
 public:
  void Fill(const std::shared_ptr<Merovint::Utils::WaitCallback>&) {}
  void OnShow() override;
  void OnMaleButtonPressed();
  void OnFemaleButtonPressed();
  void OnExitButtonPressed();

 private:
  void Choose(engine::Button* button, int32_t sex);
  VORL_BUTTON(_closeBtn, OnExitButtonPressed());
  VORL_OPTIONAL_BUTTON(_maleButton, OnMaleButtonPressed());
  VORL_OPTIONAL_BUTTON(_femaleButton, OnFemaleButtonPressed());
};

}  // namespace Vorl::UI::Dialogs
