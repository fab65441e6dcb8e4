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
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

class SocialLinkFlow;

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

class PersonalDataDialogView;
class PersonalDataDialog : public ADialogWithStatistics<PersonalDataDialogView> {
 public:
  VORL_UI_MODEL(PersonalDataDialog)
  struct ShowParameters {
    std::function<void()> tutorialContinue;
    std::function<void()> tutorialBreak;
  };
  bool queued() const override { return false; }
  bool canClose() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void Logout();
  void GetPhoto();
  engine::Routine SendPersonalData(Vorl::PersonalData data);
  engine::Routine SendPhoto(Network::FileVorl file);
  void LinkSocialNetwork(SocnetType type);
  const std::function<void()>& tutorialContinue() const { return _tutorialContinue; }

 private:
  std::function<void()> _tutorialContinue;
  std::function<void()> _tutorialBreak;
};

class PersonalDataDialogView : public AnimatedAppearDialogView<PersonalDataDialog> {
 public:
  static constexpr float _delayHiding = 3.0f;
  static constexpr float _shadowFillMax = 1.0f;
  static constexpr float _shadowFillMin = 0.25f;
  static constexpr int _maxNameLengthDefault = 20;

  void BindTemplateParts(const engine::TemplateParts& parts) override;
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
  engine::Image* _avatar = nullptr;
  engine::Image* _avatarBorder = nullptr;
  engine::Button* _photoButton = nullptr;
  engine::InputField* _nameInputField = nullptr;
  engine::Text* _nameTitle = nullptr;
  engine::Image* _nameUnderline = nullptr;
  engine::Text* _ageTitle = nullptr;
  engine::Dropdown* _dropdownAge = nullptr;
  engine::Image* _changeLabel = nullptr;
  engine::Text* _changeLabelTxt = nullptr;
  engine::SceneObject* _loadingSpinner = nullptr;
  engine::Button* _startBtn = nullptr;
  engine::Text* _startBtnText = nullptr;
  engine::Text* _dialogTitle = nullptr;
  engine::SceneObject* _dialogDescription = nullptr;
  engine::SceneObject* _authPanel = nullptr;
  engine::SceneObject* _closeBtn = nullptr;
  engine::SceneObject* _ggBtn = nullptr;
  engine::SceneObject* _vkBtn = nullptr;
  engine::SceneObject* _aiButton = nullptr;
  engine::SceneObject* _okBtn = nullptr;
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
class SexSelectDialog : public ADialogWithStatistics<SexSelectDialogView> {
 public:
  VORL_UI_MODEL(SexSelectDialog)
  bool queued() const override { return false; }
  bool canClose() const override { return false; }
  // The parameter is the opener's std::shared_ptr<Merovint::Utils::WaitCallback>.
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  // Sends the choice; the dialog hides once the server took it.
  engine::Routine SendSelectedSex(int32_t sex);
  void Logout();

 private:
  static engine::Routine SendSex(std::weak_ptr<IDialogViewModel> dialog, int32_t sex);
  std::shared_ptr<Merovint::Utils::WaitCallback> _tutorialCb;
};

class SexSelectDialogView : public AnimatedAppearDialogView<SexSelectDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void OnMaleButtonPressed();
  void OnFemaleButtonPressed();
  void OnExitButtonPressed();

 private:
  void Choose(engine::Button* button, int32_t sex);
  engine::SceneObject* _closeBtn = nullptr;
  engine::Button* _maleButton = nullptr;
  engine::Button* _femaleButton = nullptr;
};

}  // namespace Vorl::UI::Dialogs
