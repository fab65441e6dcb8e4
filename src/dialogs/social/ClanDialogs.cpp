/*
 * Takes a press from a dialog's view to its model and on to the action the opener supplied.
 * Parameters are split between the two: the view's Fill puts the texts on screen, while the
 * model's OnParameter keeps the action until an answer comes. In the three dialogs that carry an
 * action, the model hides the view first and calls the opener last. The owner hand-over adds a
 * selection step and keeps its candidate rows from one fill to the next.
 */
#include "dialogs/social/ClanDialogs.h"
#include "engine/ui/Markup.h"
#include "ui/framework/dialog_keys/ClanDialogKeys.h"

#include <string>

#include "core/utils/text/LocalizationData.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/ClanDialogWidgets.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace {
std::string ClanDialogText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// An empty address resets the image, so a cell that is filled again does not go on showing the
// previous picture. A cell without the image part is skipped.
void LoadClanCardImage(RemoteRawImage* image, const std::string& url) {
  if (!image) return;
  if (url.empty()) image->Reset();
  else image->Load(url, 0.3f);
}
}  // namespace

// ---- ClanNoVacancyDialog

void ClanNoVacancyDialogView::OnInitialized() {
  _descriptionText->SetText(ClanDialogText("ostrel_clan_invite_max_members", "There are no free places in the clan"));
}

VORL_DIALOG_RESOURCE(ClanNoVacancyDialog, "ClanNoVacancyDlg", ClanNoVacancyDialogView)
VORL_DIALOG_ANSWERS(UI::ClanNoVacancyDialogKey, ClanNoVacancyDialog)
VORL_GALLERY_SAMPLE(ClanNoVacancyDialog, "default", [] { return std::any(); })

// ---- ClanChangeDialog

void ClanInfoItemView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  // Parts are looked up from the cell's own object. ClanChangeDialogView holds two of these cells
  // with the same part names, and this keeps their labels apart.
  BindDeclaredParts(engine::TemplateParts(root));
}

void ClanInfoItemView::Init(const std::string& clanUrl, const std::string& clanName, const std::string& leagueUrl,
                            const std::string& leagueName, bool isShowLabel) {
  // Clan and league names are player and server text: shown as they stand.
  if (_clanName) _clanName->SetText(clanName);
  if (_leagueName) {
    _leagueName->SetText(leagueName);
    // A clan without a league name hides the label's object; a later Init with a name shows it
    // again.
    _leagueName->sceneObject()->SetActive(!leagueName.empty());
  }
  LoadClanCardImage(_clanLogo, clanUrl);
  LoadClanCardImage(_clanLeagueIcon, leagueUrl);
  if (_label) _label->SetActive(isShowLabel);
}

void ClanChangeDialog::OnConfirmChangePressed() {
  // Copied to a local before hiding, so the call below does not depend on what hiding does to the
  // model's state.
  auto confirmed = _onChangeConfirmed;
  if (auto* view = _view()) view->Hide();
  if (confirmed) confirmed();
}

void ClanChangeDialog::OnRefuseChangePressed() {
  if (auto* view = _view()) view->Hide();
}

void ClanChangeDialogView::Init(const ClanInfoModelView& oldClan, const ClanInfoModelView& newClan) {
  _oldClanView->Init(oldClan.clanIconUrl, oldClan.name, oldClan.clanLeagueIconUrl, oldClan.leagueName, true);
  _newClanView->Init(newClan.clanIconUrl, newClan.name, newClan.clanLeagueIconUrl, newClan.leagueName, false);
}

void ClanChangeDialogView::OnConfirmPressed() {
  RunOnce(_confirmButton, [this] {
    // The model is looked up when the press runs; without one, nothing happens and the view stays.
    if (auto* m = _model()) m->OnConfirmChangePressed();
  });
}

void ClanChangeDialogView::OnRefusePressed() {
  if (auto* m = _model()) m->OnRefuseChangePressed();
}

VORL_DIALOG_RESOURCE(ClanChangeDialog, "ClanChangeDlg", ClanChangeDialogView)
VORL_DIALOG_ANSWERS(UI::ClanChangeDialogKey, ClanChangeDialog)
VORL_GALLERY_SAMPLE(ClanChangeDialog, "default", [] {
  ClanChangeDialogParameters parameters;
  // Tags and braces in the names must appear literally in the cells, as Init promises.
  parameters.playerClan = ClanInfoModelView::From(11, "Night <i>Owls</i>", 3, 1);
  parameters.playerClan.leagueName = "Iron";
  parameters.newClan = ClanInfoModelView::From(12, "{0} Larks", 5, 2);
  parameters.newClan.leagueName = "Bronze";
  return std::any(parameters);
})

// ---- RemoveClanMemberDialog

void RemoveClanMemberDialog::OnButtonPressed(bool isKick) {
  // Both values are copied before the view hides. Unlike the clan change, a refusal is reported
  // too: cancel reaches the opener as false with the same user id.
  auto answer = _onButtonPressed;
  const uint64_t userId = _userId;
  if (auto* view = _view()) view->Hide();
  if (answer) answer(userId, isKick);
}

void RemoveClanMemberDialogView::Fill(const ClanRemoveMemberData& data) {
  _userNameText->SetText(data.userName);
  // The name goes in as an argument of the format and is not joined to the translated text. For a
  // user named Ada the fallback reads: Are you sure you want to remove Ada from the clan?
  if (_description)
    _description->SetMarkup(engine::Markup::Format(
        LocalizationData::instance().GetString("clan_remove_participants_description", "Are you sure you want to remove {name} from the clan?"),
        {{"{name}", data.userName}}));
}

void RemoveClanMemberDialogView::OnConfirmPressed() {
  RunOnce(_removeButton, [this] {
    if (auto* m = _model()) m->OnButtonPressed(true);
  });
}

void RemoveClanMemberDialogView::OnRejectPressed() {
  RunOnce(_cancelButton, [this] {
    if (auto* m = _model()) m->OnButtonPressed(false);
  });
}

VORL_DIALOG_RESOURCE(RemoveClanMemberDialog, "RemoveClanMemberDlg", RemoveClanMemberDialogView)
VORL_DIALOG_ANSWERS(UI::RemoveClanMemberDialogKey, RemoveClanMemberDialog)
VORL_GALLERY_SAMPLE(RemoveClanMemberDialog, "default", [] {
  return std::any(ClanRemoveMemberData{1102, "<b>Bold</b> {0}", nullptr});
})

// ---- ClanChangeOwnerDialog

void ClanChangeOwnerDialog::OnConfirmPressed(const std::shared_ptr<Profile>& candidate) {
  auto pressed = _onProfileConfirmed;
  if (auto* view = _view()) view->Hide();
  if (pressed) pressed(candidate);
}

void ClanChangeOwnerDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  _candidateTemplate = parts.GetTemplate("_candidateTemplate");
}

void ClanChangeOwnerDialogView::Fill(const ClanChangeOwnerDialogParameters& parameters) {
  _descriptionText->SetText(parameters.description);
  _buttonText->SetText(parameters.buttonText);
  SetUpPlayersList(parameters.candidates);
}

// Rows are pooled: all are hidden, then reused in order, and new ones are made when the pool runs
// short. After a fill with four candidates, one with two reuses rows 0 and 1 and leaves rows 2 and
// 3 hidden.
void ClanChangeOwnerDialogView::SetUpPlayersList(const std::vector<std::shared_ptr<Profile>>& candidates) {
  for (auto* row : _members) row->sceneObject()->SetActive(false);
  size_t used = 0;
  for (const auto& candidate : candidates) {
    // An empty entry takes no row, so the used count can be smaller than the list.
    if (!candidate) continue;
    ClanParticipaterVerticalView* row = nullptr;
    if (used < _members.size()) {
      row = _members[used];
    } else if (_candidateTemplate) {
      engine::SceneObject* made = engine::Instantiate(_candidateTemplate, _candidatesContent);
      row = made->FindComponent<ClanParticipaterVerticalView>();
      if (!row) row = made->MakeComponent<ClanParticipaterVerticalView>();
      _members.push_back(row);
    }
    // The pool is used up and there is no template to make a row from, so later candidates could
    // not be shown either.
    if (!row) break;
    ++used;
    row->sceneObject()->SetActive(true);
    row->Initialize(candidate);
    row->onButtonClick = UI::WhileAlive(this, [](ClanChangeOwnerDialogView& view, engine::SceneObject*,
                                                 const std::shared_ptr<Profile>& user) { view.Select(user); });
  }
  // Judged by the rows shown, not by the list's size: a list of empty entries counts as no
  // candidates. The earlier selection is dropped so that a profile from a previous fill cannot be
  // confirmed.
  _hasCandidates = used > 0;
  _candidatesContent->SetActive(_hasCandidates);
  _selectedProfile = nullptr;
  UpdateConfirm();
}

void ClanChangeOwnerDialogView::Select(const std::shared_ptr<Profile>& candidate) {
  _selectedProfile = candidate;
  // Hidden rows may still hold a user from an earlier fill, hence the check for active ones.
  // Profiles are compared by pointer, not by user id.
  for (auto* row : _members) row->SetSelected(row->sceneObject()->isActive() && row->user() == candidate);
  UpdateConfirm();
}

// With candidates to choose from, the owner picks one before the button acts: a clan left
// without an owner is refused by the server anyway.
void ClanChangeOwnerDialogView::UpdateConfirm() { _confirmButton->SetInteractable(!_hasCandidates || _selectedProfile); }

bool ClanChangeOwnerDialogView::confirmInteractable() const { return _confirmButton->interactable(); }

void ClanChangeOwnerDialogView::OnConfirmButtonPressed() {
  // The same condition as in UpdateConfirm, repeated because this method is public and can be
  // called without the button.
  if (_hasCandidates && !_selectedProfile) return;
  // The choice is captured by value, so the model gets this profile even if the selection changes
  // while the dialog hides.
  RunOnce(_confirmButton, [this, chosen = _selectedProfile] {
    if (auto* m = _model()) m->OnConfirmPressed(chosen);
  });
}

VORL_DIALOG_RESOURCE(ClanChangeOwnerDialog, "ClanChangeOwnerDlg", ClanChangeOwnerDialogView)
VORL_DIALOG_ANSWERS(UI::ClanChangeOwnerDialogKey, ClanChangeOwnerDialog)
VORL_GALLERY_SAMPLE(ClanChangeOwnerDialog, "candidates", [] {
  ClanChangeOwnerDialogParameters parameters;
  parameters.description = "Choose who leads the club after you";
  parameters.buttonText = "Confirm";
  const char* names[] = {"<b>Bold</b>", "{0}{1}", "Ada", "A very long member name"};
  for (int i = 0; i < 4; ++i) {
    auto member = std::make_shared<Profile>();
    // Gives the ids 1102 to 1105; the third member, Ada, is the one with an age.
    member->userId = static_cast<uint64_t>(1102 + i);
    member->firstName = names[i];
    member->age = i == 2 ? 24 : 0;
    parameters.candidates.push_back(member);
  }
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs

namespace {
// The constant exists so that the lambda runs during static initialization and registers the cell
// under its name. Its value is not read. Order against static objects in other source files is not
// fixed, so the lambda should not rely on them.
[[maybe_unused]] const bool kClanDialogPartsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::ClanInfoItemView>("ClanInfoItemView");
  return true;
}();
}  // namespace
