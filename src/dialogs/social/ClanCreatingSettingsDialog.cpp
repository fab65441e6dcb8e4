/*
 * Runs one form for two jobs: creating a clan and editing the settings of the player's own. The
 * view holds the entries and checks them against the clans options; the model talks to the clans
 * service. A creation passes the field and money checks, then stays a pending request until the
 * service's created event or its error callback ends it through _createDone or _createFailed. In
 * settings mode the entries go straight to the opener's save action and the dialog hides. The
 * options, the player's stats and the error facade may each be absent, so the helpers return null
 * or a default.
 */
#include "dialogs/social/ClanCreatingSettingsDialog.h"
#include "ui/framework/dialog_keys/ClanDialogKeys.h"

#include <algorithm>
#include <cstdio>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/Utf8.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/social/ClanEmblemChoosingDialog.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendResponseErrors.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/Profile.h"
#include "progress/leagues/ClanDialogWidgets.h"
#include "progress/leagues/ClansService.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/Toggles.h"
#include "ui/widgets/popups/TextPopups.h"

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);

namespace Vorl::FeatureDialogs {

namespace {
std::string ClanSettingsText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// Null in two cases: there is no GameConfig yet, or it has no clans options. Callers check the
// result on each use.
const Config::ClansConfig* ClanSettingsOptions() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config ? config->clans.get() : nullptr;
}
// Without the facade the error dialogs are skipped silently.
UI::Openers* ClanSettingsFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Without clans options a description takes up to 80 characters.
int32_t ClanDescriptionLimit() {
  const auto* clans = ClanSettingsOptions();
  return clans ? clans->maxDescriptionLength : 80;
}

// The server counts lengths in UTF-16 code units: a character beyond the basic plane counts two.
int64_t ClanTextUnits(const std::string& text) {
  int64_t units = 0;
  // The loop has no step of its own: Next moves `pos` past the character it read. The text "aé😀"
  // gives 1 + 1 + 2 = 4 units, though it takes seven bytes.
  for (size_t pos = 0; pos < text.size();) units += Utils::Utf8::Next(text, pos) >= 0x10000 ? 2 : 1;
  return units;
}

// Works on its own copy and replaces each occurrence, so "{min}" with 3 becomes "3". The search
// resumes at the inserted digits, which cannot contain a braced placeholder, so the loop ends. The
// placeholder must not be empty, as an empty one would match forever.
std::string ClanRuleWithNumber(std::string text, const std::string& placeholder, int64_t number) {
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
    text.replace(at, placeholder.size(), std::to_string(number));
  return text;
}

// What the player lacks for a new clan; never below nothing, whatever the two figures say.
int64_t MissingForClan() {
  // With a cost of 500 and 320 held the result is 180; with 700 held the difference is -200 and
  // the result 0. Missing options count as a cost of 0, missing stats as no money. The 64-bit
  // signed types let the difference go below zero before it is clamped.
  const auto* clans = ClanSettingsOptions();
  const PlayerStats* stats = PlayerStats::Current();
  const int64_t cost = clans ? clans->createCost : 0;
  const int64_t held = stats ? static_cast<int64_t>(stats->money().value()) : 0;
  return std::max<int64_t>(0, cost - held);
}

void ShowNotEnoughForClan(int64_t missing) {
  if (auto* ui = ClanSettingsFacade())
    ui->ShowNotEnoughMoneyDialog(static_cast<int32_t>(NotEnoughMoneyReason::CreateClan), missing);
}

void ShowClanError(UI::SettingsErrorType type) {
  if (auto* ui = ClanSettingsFacade()) ui->ShowAccordingError(static_cast<int32_t>(type));
}
}  // namespace

// ---- Model

ClanCreatingSettingsDialog::~ClanCreatingSettingsDialog() { Unsubscribe(); }

// Looked up anew on each call, so the result can differ between calls and can be null.
ClansService* ClanCreatingSettingsDialog::Service() const {
  auto* links = DialogsCollaborators::Of(_links);
  return links ? links->clansService : nullptr;
}

engine::Routine ClanCreatingSettingsDialog::OnShowWith(UI::ProgressStatePtr state, const ClanCreatingSettingsDialogParameters* given) {
  // A show without a save action creates a clan, whatever an earlier show edited.
  if (!given) _parameter = {};
  // Drops the registration of an earlier show; a second one beside it would run the completion
  // twice for one clan.
  Unsubscribe();
  if (ClansService* service = Service()) {
    // Remembers the very service subscribed to, so the removal reaches that object even if
    // Service() returns another by then.
    _subscribed = service;
    // The callback holds a plain `this`, so it checks the weak pointer before touching the dialog.
    std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
    _createdRegistration = service->onUserCreatedClan.Add(
        [this, self](const int32_t& clanId, const int32_t& emblemId, const std::string& clanName) {
          if (!self.expired()) OnCreateClanCompleted(clanId, emblemId, clanName);
        });
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Filled only after the base has shown the dialog. A null record means creating; otherwise the
  // view gets a pointer to the kept member, not to `given`.
  if (auto* view = _view()) view->Initialize(this, settingsMode() ? &_parameter : nullptr);
}

// Once hidden, the dialog no longer reacts to a created clan, so a late answer doesn't open the
// clan screen from here.
void ClanCreatingSettingsDialog::OnHide() {
  Unsubscribe();
  ADialogWith::OnHide();
}

// Can be called repeatedly: show, hide and destructor each call it, and with _subscribed null
// nothing is removed.
void ClanCreatingSettingsDialog::Unsubscribe() {
  if (_subscribed) _subscribed->onUserCreatedClan.RemoveRegistration(_createdRegistration);
  _subscribed = nullptr;
  _createdRegistration = 0;
}

void ClanCreatingSettingsDialog::CreateClan(const std::string& name, const std::string& description, bool isPrivateClan,
                                            int32_t emblemId) {
  ClansService* service = Service();
  if (!service) {
    // Takes the same path as a server failure, so the view's pending request is ended here too.
    OnCreateClanFailed("no clans service");
    return;
  }
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  // The callback reports failure only; success arrives through the onUserCreatedClan registration
  // made in OnShowWith.
  service->CheckAndCreateClan(name, description, isPrivateClan, emblemId, [this, self](const std::string& error) {
    if (!self.expired()) OnCreateClanFailed(error);
  });
}

void ClanCreatingSettingsDialog::OnCreateClanCompleted(int32_t clanId, int32_t emblemId, const std::string& clanName) {
  (void)emblemId;
  (void)clanName;
  if (auto* view = _view()) {
    // The pending request is finished before the view hides, while its button is still on show.
    view->OnCreateClanCompleted();
    view->Hide();
  }
  // std::any hands back only the exact type put in, so the id is spelled out as int32_t for the
  // receiver's cast.
  if (auto* ui = ClanSettingsFacade()) ui->ShowScreenNamed("ClanScreen", std::any(int32_t{clanId}));
}

void ClanCreatingSettingsDialog::OnCreateClanFailed(const std::string& error) {
  Logg::LogError("[ClanCreatingSettingsDialog] Create clan failed: " + error);
  // The view turns the error text into a message and ends the request; without a view only the log
  // line remains.
  if (auto* view = _view()) view->ShowServerError(error);
}

// Offers the icons listed in the clans options; without options the chooser opens with an empty
// list. The choice returns through the callback and only changes the form, as nothing is sent
// until the player creates or saves.
void ClanCreatingSettingsDialog::SwitchEmblem() {
  const auto* clans = ClanSettingsOptions();
  ClanEmblemChoosingData data;
  if (clans)
    for (int32_t icon : clans->availableIcons) data.FreeEmblemsForChoosing.push_back(EmblemData{"", icon});
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  // The chooser keeps this callback and may outlast the dialog. It is therefore hidden first in
  // either case, and the emblem is set only if the dialog can still be locked; the lock also keeps
  // it alive during the call.
  data.onButtonPressed = [self](const EmblemData& emblem) {
    if (UI::UIManager::hasInstance()) UI::UIManager::instance()->HideDialog<ClanEmblemChoosingDialog>();
    auto dialog = std::dynamic_pointer_cast<ClanCreatingSettingsDialog>(self.lock());
    if (auto* view = dialog ? dialog->_view() : nullptr) view->SetEmblemId(emblem.icon);
  };
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->ShowDialog<ClanEmblemChoosingDialog>(std::move(data));
}

// ---- View

void ClanCreatingSettingsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
}

void ClanCreatingSettingsDialogView::OnInitialized() {
  // Emptied first, so a repeated initialization doesn't list the toggles twice.
  _privacyToggles.clear();
  std::vector<engine::SceneObject*> pending{sceneObject()};
  // Walks the whole object tree with an explicit stack instead of recursion.
  while (!pending.empty()) {
    engine::SceneObject* object = pending.back();
    pending.pop_back();
    int parameter = -1;
    // Toggles are found by object name: "_privacyToggle1" yields parameter 1, while a name without
    // a number gives no conversion and is passed over. Renaming these objects in the template
    // would cut them off from the form.
    if (auto* toggle = object->FindComponent<Widgets::TogglePlus>();
        toggle && std::sscanf(object->name().c_str(), "_privacyToggle%d", &parameter) == 1) {
      toggle->parameter = parameter;
      _privacyToggles.push_back(toggle);
    }
    for (engine::SceneObject* child : object->children()) pending.push_back(child);
  }
  // The stack visits the last child first, so the order found is not the order of the numbers.
  std::sort(_privacyToggles.begin(), _privacyToggles.end(),
            [](const Widgets::TogglePlus* a, const Widgets::TogglePlus* b) { return a->parameter < b->parameter; });
  // Takes a group already on the root or adds one. SwitchOnPrivacy only turns one toggle on and
  // leaves the others to this group.
  auto* group = sceneObject()->FindComponent<engine::ToggleGroup>();
  if (!group) group = sceneObject()->MakeComponent<engine::ToggleGroup>();
  for (Widgets::TogglePlus* toggle : _privacyToggles) {
    toggle->SetGroup(group);
    // View and toggle are both held weakly, since either may be destroyed while the listener still
    // exists.
    toggle->onValueChanged.AddListener([self = weak<ClanCreatingSettingsDialogView>(), t = toggle->weak<Widgets::TogglePlus>()](bool) {
      auto* view = self.get();
      if (view && t.get()) view->OnClanPrivacySelected(t.get());
    });
  }
}

// Does what both modes share, then hands over to one of them. The character limit is set before
// the mode fills the description field, and the rule texts get their numbers from the options: 3
// and 16 give "at least 3 and not more than 16".
void ClanCreatingSettingsDialogView::Initialize(ClanCreatingSettingsDialog* controller,
                                                const ClanCreatingSettingsDialogParameters* record) {
  (void)controller;
  const auto* clans = ClanSettingsOptions();
  std::string nameRule = ClanSettingsText(
      "clan_naming_error", "The name of the clan must be at least {min} and not more than {max} character in length");
  if (clans) nameRule = ClanRuleWithNumber(ClanRuleWithNumber(nameRule, "{min}", clans->minNameLength), "{max}", clans->maxNameLength);
  _errorName->SetText(nameRule);
  std::string descriptionRule = ClanSettingsText(
      "clan_descripting_error", "The description of the clan must be no more than {max} characters in length");
  _errorDescription->SetText(ClanRuleWithNumber(descriptionRule, "{max}", ClanDescriptionLimit()));
  _descriptionField->SetCharacterLimit(ClanDescriptionLimit());
  // Callbacks of an earlier showing are dropped, so an answer in this one cannot end an old
  // request.
  _createDone = nullptr;
  _createFailed = nullptr;
  if (_hint) _hint->Hide();
  if (record) SetSettingMode(*record);
  else SetCreatingMode();
}

// Sets each panel explicitly, because the same view may have been in settings mode before. The
// visibility calls here and in SetSettingMode mirror each other; a part added to one needs its
// opposite in the other.
void ClanCreatingSettingsDialogView::SetCreatingMode() {
  const auto* clans = ClanSettingsOptions();
  _onSaveSettingButtonPressed = nullptr;
  _namePanel->SetActive(true);
  _errorName->sceneObject()->SetActive(true);
  _comment->sceneObject()->SetActive(true);
  _createPanel->SetActive(true);
  _saveSettingBtn->sceneObject()->SetActive(false);
  _title->SetText(ClanSettingsText("clan_create", "Club creating"));
  _nameField->SetText("");
  _descriptionField->SetText("");
  _emblemId = clans ? clans->defaultClanIcon : 0;
  LoadEmblem(_emblemId);
  // Set by hand, because SwitchOnPrivacy changes the toggle without notifying the listener that
  // would otherwise update this flag.
  _isPrivateClan = false;
  SwitchOnPrivacy(0);
  _createCost->SetText(std::to_string(clans ? clans->createCost : 0));
  // An earlier request may have left the button disabled.
  _createButton->SetInteractable(true);
}

void ClanCreatingSettingsDialogView::SetSettingMode(const ClanCreatingSettingsDialogParameters& record) {
  const auto* clans = ClanSettingsOptions();
  const PlayerStats* stats = PlayerStats::Current();
  // Null without stats or without a clan; the form then shows an open clan with an empty
  // description.
  const ClanData* own = stats && stats->clan ? stats->clan.get() : nullptr;
  _onSaveSettingButtonPressed = record.onSaveSettingButtonPressed;
  _namePanel->SetActive(false);
  _errorName->sceneObject()->SetActive(false);
  _comment->sceneObject()->SetActive(false);
  _createPanel->SetActive(false);
  _saveSettingBtn->sceneObject()->SetActive(true);
  _title->SetText(ClanSettingsText("clan_setting", "Club setting"));
  if (clans && stats) {
    _emblemId = stats->profile().clanIconId;
    LoadEmblem(_emblemId);
  }
  // The flag is set first and the toggle follows from it: a closed clan selects toggle 1, an open
  // one toggle 0.
  _isPrivateClan = own && own->isClosed;
  SwitchOnPrivacy(_isPrivateClan ? 1 : 0);
  _descriptionField->SetText(own ? own->description : std::string());
}

// Sends no change event, so the caller has to keep _isPrivateClan in step. If no toggle has the
// number, nothing changes.
void ClanCreatingSettingsDialogView::SwitchOnPrivacy(int parameter) {
  for (Widgets::TogglePlus* toggle : _privacyToggles)
    if (toggle->parameter == parameter) {
      toggle->SetIsOnWithoutNotify(true);
      break;
    }
}

void ClanCreatingSettingsDialogView::OnSaveSettingButtonPressed() {
  if (!_onSaveSettingButtonPressed) return;
  RunOnce(_saveSettingBtn, [this] {
    // The action is copied because it may show this dialog again and replace the member while it
    // is still running.
    auto save = _onSaveSettingButtonPressed;
    save(_emblemId, _descriptionField->text(), _isPrivateClan);
    // The action returns nothing, so the dialog closes without waiting for an outcome.
    Hide();
  });
}

void ClanCreatingSettingsDialogView::OnClanPrivacySelected(Widgets::TogglePlus* toggle) {
  // A change event also comes from a toggle being turned off; only the one now on decides the
  // privacy.
  if (!toggle || !toggle->isOn()) return;
  if (toggle->parameter == 0 || toggle->parameter == 1) _isPrivateClan = toggle->parameter == 1;
}

void ClanCreatingSettingsDialogView::ShowHint() {
  if (!_hint) return;
  const engine::RectTransform* at = engine::RectTransform::Of(_hintButton->sceneObject());
  const std::string text = ClanSettingsText(
      "clan_creating_hint",
      "Anyone who wishes to enter the club can enter. As a rule, this allows you to fill the club with players as quickly as "
      "possible.\nIn the closed same players can only get at the invitation of the club owner. In this version, you will "
      "only play with those with whom you want.");
  // If the button has no rectangle, the hint gets an empty one in place of its screen position.
  _hint->Show(at ? Utils::Extensions::GetScreenRect(at) : engine::Rect{}, engine::Markup::Plain(text), false, false, nullptr);
}

void ClanCreatingSettingsDialogView::LoadEmblem(int32_t id) {
  const auto* clans = ClanSettingsOptions();
  // The address of the picture is built by the options, so without them the image stays as it was.
  if (clans) _emblem->Load(clans->GetClanEmblemUrl(id), 0.3f);
}

// Changes the id and the picture together, so the emblem sent is the one the player sees.
void ClanCreatingSettingsDialogView::SetEmblemId(int32_t id) {
  _emblemId = id;
  LoadEmblem(id);
}

void ClanCreatingSettingsDialogView::OnEmblemSwitchButtonPressed() {
  if (auto* model = _model()) model->SwitchEmblem();
}

// Counts as the server does: with limits of 3 and 16 a name of two emoji has 4 units and passes.
// Without options any name that isn't empty passes.
bool ClanCreatingSettingsDialogView::IsNameCorrect() const {
  const auto* clans = ClanSettingsOptions();
  const int64_t length = ClanTextUnits(_nameField->text());
  return clans ? length >= clans->minNameLength && length <= clans->maxNameLength : length > 0;
}

// An empty description passes, as there is only an upper limit.
bool ClanCreatingSettingsDialogView::IsDescriptionCorrect() const {
  return ClanTextUnits(_descriptionField->text()) <= ClanDescriptionLimit();
}

bool ClanCreatingSettingsDialogView::CheckFieldsValid() const { return IsNameCorrect() && IsDescriptionCorrect(); }

void ClanCreatingSettingsDialogView::OnClanCreateButtonPressed() {
  // The rules stand under the inputs already: a wrong entry needs no other word.
  if (!CheckFieldsValid()) return;
  // Checked here to spare a request that the held money cannot cover. The server may still refuse
  // for money, which ShowServerError handles.
  if (const int64_t missing = MissingForClan(); missing > 0) {
    ShowNotEnoughForClan(missing);
    return;
  }
  const std::string name = _nameField->text();
  const std::string description = _descriptionField->text();
  // The request stays open until one of the two callbacks runs. They are kept in members because
  // the answer comes back through the model, in OnCreateClanCompleted or ShowServerError.
  StartCallbackRequest(_createButton, [this, name, description](std::function<void()> done,
                                                                std::function<void(const std::string&)> failed) {
    _createDone = std::move(done);
    _createFailed = std::move(failed);
    // Without a model nobody would answer, so the request is failed at once.
    if (auto* model = _model()) model->CreateClan(name, description, _isPrivateClan, _emblemId);
    else ShowServerError("");
  });
}

void ClanCreatingSettingsDialogView::OnCreateClanCompleted() {
  _createFailed = nullptr;
  // Moved into a local before the call, so a new request started from within can store its own
  // callback.
  if (auto done = std::move(_createDone)) done();
}

// Turns the service's error text into the matching message, with a general one for texts it
// doesn't know. Each branch goes on to the end of the method, where the request is closed; an
// early return would leave it pending.
void ClanCreatingSettingsDialogView::ShowServerError(const std::string& error) {
  using UI::SettingsErrorType;
  if (error == ClanCreateErrors::ALREADY_IN_CLAN) ShowClanError(SettingsErrorType::alreadyInClan);
  else if (error == ClanCreateErrors::DUPLICATE_CLAN_NAME) ShowClanError(SettingsErrorType::clanNameDublicate);
  else if (error == ClanCreateErrors::NOT_ENOUGH_MONEY) ShowNotEnoughForClan(MissingForClan());
  else if (error == ClanCreateErrors::CLAN_COOLDOWN) {
    if (auto* ui = ClanSettingsFacade()) ui->ShowClanCooldownErrorDialog();
  } else if (error == Network::BackendResponseErrors::moderationNameError) ShowClanError(SettingsErrorType::moderationTitle);
  else if (error == Network::BackendResponseErrors::moderationDescriptionError) ShowClanError(SettingsErrorType::moderationDescription);
  else ShowClanError(SettingsErrorType::clanCreateOther);
  _createDone = nullptr;
  // With a request pending its failure callback ends it; otherwise the button is enabled directly.
  if (auto failed = std::move(_createFailed)) failed(error);
  else _createButton->SetInteractable(true);
}

// True in creating mode and false in settings mode, as only those two methods set the panel.
bool ClanCreatingSettingsDialogView::nameShown() const { return _namePanel->isActive(); }

VORL_DIALOG_RESOURCE(ClanCreatingSettingsDialog, "ClanCreatingSettingsDlg", ClanCreatingSettingsDialogView)
VORL_DIALOG_ANSWERS(UI::ClanCreatingSettingsDialogKey, ClanCreatingSettingsDialog)

namespace {
// Sets up figures that tell the two samples apart: creating shows the default icon 2 and a cost of
// 500, while settings shows icon 5, the closed toggle and the clan's description. The "{0}" in
// that description shows that the field leaves such text as it is.
void GalleryClanSettingsOptions() {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* config = holder->MakeComponent<GameConfig>();
  auto clans = std::make_shared<Config::ClansConfig>();
  clans->createCost = 500;
  clans->minNameLength = 3;
  clans->maxNameLength = 16;
  clans->maxDescriptionLength = 80;
  clans->defaultClanIcon = 2;
  clans->availableIcons = {1, 2, 3, 4, 5, 6, 7, 8};
  config->clans = clans;
  auto* player = holder->MakeComponent<PlayerStats>();
  player->profile().userId = 4242;
  player->profile().clanId = 11;
  player->profile().clanIconId = 5;
  auto own = std::make_shared<ClanData>();
  own->id = 11;
  own->name = "Night <i>Owls</i>";
  own->description = "We play every night. {0} no bots";
  own->icon = 5;
  own->isClosed = true;
  player->clan = own;
}
}  // namespace

VORL_GALLERY_SAMPLE(ClanCreatingSettingsDialog, "create", [] {
  GalleryClanSettingsOptions();
  // An empty value carries no record, so the dialog opens for creating.
  return std::any();
})
VORL_GALLERY_SAMPLE(ClanCreatingSettingsDialog, "settings", [] {
  GalleryClanSettingsOptions();
  // The action does nothing but has to be present, since a show without one creates a clan.
  return std::any(ClanCreatingSettingsDialogParameters{[](int32_t, const std::string&, bool) {}});
})

}  // namespace Vorl::FeatureDialogs
