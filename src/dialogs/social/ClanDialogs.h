#pragma once
// The clan membership dialogs: the notice that a clan is full, the change from one clan to
// another, the removal of a member and the owner's hand-over before leaving.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/dialog_keys/ClanDialogKeys.h"
#include "progress/leagues/ClanModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

class RemoteRawImage;

namespace Vorl {
class Profile;
class ClanParticipaterVerticalView;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// ---- ClanNoVacancyDialog

class ClanNoVacancyDialogView;
class ClanNoVacancyDialog : public UI::ADialogWithStatistics<ClanNoVacancyDialogView> {
 public:
  VORL_UI_MODEL(ClanNoVacancyDialog)
};

class ClanNoVacancyDialogView : public UI::AnimatedAppearDialogView<ClanNoVacancyDialog> {
 public:
  engine::Text* descriptionText() const { return _descriptionText; }

 protected:
  void OnInitialized() override;

 private:
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_okButton, HideClick());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// ---- ClanChangeDialog

// One clan's cell: emblem, name, its clan league's cup and name, and the label that marks the
// player's present clan.
class ClanInfoItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const std::string& clanUrl, const std::string& clanName, const std::string& leagueUrl,
            const std::string& leagueName, bool isShowLabel);
  engine::Text* nameLabel() const { return _clanName; }
  engine::Text* leagueLabel() const { return _leagueName; }
  engine::SceneObject* label() const { return _label; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _clanName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _leagueName);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _clanLogo);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _clanLeagueIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _label);
};

using ClanChangeDialogParameters = Vorl::ClanChangeDialogParameters;

class ClanChangeDialogView;
class ClanChangeDialog : public UI::ADialogWith<ClanChangeDialogParameters, ClanChangeDialogView> {
 public:
  VORL_UI_MODEL(ClanChangeDialog)
  using ShowParameters = ClanChangeDialogParameters;
  // The move confirmed: the opener's action, once, and the dialog hides.
  void OnConfirmChangePressed();
  // The move refused: the dialog hides, nothing else.
  void OnRefuseChangePressed();

 protected:
  void OnParameter(const ClanChangeDialogParameters& parameters) override { _onChangeConfirmed = parameters.onChangeConfirmed; }

 private:
  std::function<void()> _onChangeConfirmed;
};

class ClanChangeDialogView : public UI::AnimatedAppearDialogView<ClanChangeDialog> {
 public:
  void Fill(const ClanChangeDialogParameters& parameters) { Init(parameters.playerClan, parameters.newClan); }
  // The present clan's cell carries the label; the new one's does not.
  void Init(const ClanInfoModelView& oldClan, const ClanInfoModelView& newClan);
  ClanInfoItemView* oldClanView() const { return _oldClanView; }
  ClanInfoItemView* newClanView() const { return _newClanView; }
  void OnConfirmPressed();
  void OnRefusePressed();

 private:
  VORL_PART(ClanInfoItemView, _oldClanView);
  VORL_PART(ClanInfoItemView, _newClanView);
  VORL_BUTTON(_confirmButton, OnConfirmPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnRefusePressed());
};

// ---- RemoveClanMemberDialog

using ClanRemoveMemberData = UI::ClanRemoveMemberData;

class RemoveClanMemberDialogView;
class RemoveClanMemberDialog : public UI::ADialogWith<ClanRemoveMemberData, RemoveClanMemberDialogView> {
 public:
  VORL_UI_MODEL(RemoveClanMemberDialog)
  using ShowParameters = ClanRemoveMemberData;
  // The dialog hides, then the opener learns the owner's choice (true: remove).
  void OnButtonPressed(bool isKick);

 protected:
  void OnParameter(const ClanRemoveMemberData& data) override {
    _onButtonPressed = data.onButtonPressed;
    _userId = data.userId;
  }

 private:
  std::function<void(uint64_t, bool)> _onButtonPressed;
  uint64_t _userId = 0;
};

class RemoveClanMemberDialogView : public UI::AnimatedAppearDialogView<RemoveClanMemberDialog> {
 public:
  void Fill(const ClanRemoveMemberData& data);
  engine::Text* userNameText() const { return _userNameText; }
  engine::Text* descriptionText() const { return _description; }
  void OnConfirmPressed();
  void OnRejectPressed();

 private:
  VORL_PART(engine::Text, _userNameText);
  // The question with the member's name in it, as the player wrote it.
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_BUTTON(_removeButton, OnConfirmPressed());
  VORL_BUTTON(_cancelButton, OnRejectPressed());
};

// ---- ClanChangeOwnerDialog

using ClanChangeOwnerDialogParameters = UI::ClanChangeOwnerDialogParameters;

class ClanChangeOwnerDialogView;
class ClanChangeOwnerDialog : public UI::ADialogWith<ClanChangeOwnerDialogParameters, ClanChangeOwnerDialogView> {
 public:
  VORL_UI_MODEL(ClanChangeOwnerDialog)
  using ShowParameters = ClanChangeOwnerDialogParameters;
  // The chosen candidate (none when there were none to choose) to the opener; the dialog hides.
  void OnConfirmPressed(const std::shared_ptr<Profile>& candidate);

 protected:
  void OnParameter(const ClanChangeOwnerDialogParameters& parameters) override {
    _onProfileConfirmed = parameters.onButtonPressed;
  }

 private:
  std::function<void(const std::shared_ptr<Profile>&)> _onProfileConfirmed;
};

class ClanChangeOwnerDialogView : public UI::AnimatedAppearDialogView<ClanChangeOwnerDialog> {
 public:
  void Fill(const ClanChangeOwnerDialogParameters& parameters);
  // One cell per candidate, in order; with none the button confirms at once.
  void SetUpPlayersList(const std::vector<std::shared_ptr<Profile>>& candidates);
  void Select(const std::shared_ptr<Profile>& candidate);
  void OnConfirmButtonPressed();
  const std::vector<ClanParticipaterVerticalView*>& members() const { return _members; }
  const std::shared_ptr<Profile>& selectedProfile() const { return _selectedProfile; }
  engine::Text* descriptionText() const { return _descriptionText; }
  bool confirmInteractable() const;

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  void UpdateConfirm();
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::Text, _buttonText);
  VORL_PART(engine::SceneObject, _candidatesContent);
  VORL_BUTTON(_confirmButton, OnConfirmButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  engine::SceneObject* _candidateTemplate = nullptr;
  std::vector<ClanParticipaterVerticalView*> _members;
  std::shared_ptr<Profile> _selectedProfile;
  bool _hasCandidates = false;
};

}  // namespace Vorl::FeatureDialogs
