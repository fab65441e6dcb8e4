#include "dialogs/social/ClanCreatingSettingsDialog.h"
#include "ui/framework/dialog_keys/ClanDialogKeys.h"

#include <algorithm>
#include <limits>

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/Utf8.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/social/ClanEmblemChoosingDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/ClanDialogWidgets.h"
#include "progress/leagues/ClansService.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(ClanEmblemElementWidget);

namespace {
std::string ClanSettingsText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

const GameConfig* ClanSettingsConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
const Config::ClansConfig* ClanSettingsOptions() {
  const GameConfig* config = ClanSettingsConfig();
  return config ? config->clans.get() : nullptr;
}
UI::Openers* ClanSettingsFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Without clans options a description takes up to 80 characters.
int32_t ClanDescriptionLimit() {
  const auto* clans = ClanSettingsOptions();
  return clans && clans->maxDescriptionLength > 0 ? clans->maxDescriptionLength : 80;
}

std::string ClanSettingsTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

std::string ClanSettingsWithNumber(std::string text, int64_t number) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}
}  // namespace

// ---- Model

ClanCreatingSettingsDialog::~ClanCreatingSettingsDialog() { Unsubscribe(); }

ClansService* ClanCreatingSettingsDialog::Service() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->clansService : nullptr; }

engine::Routine ClanCreatingSettingsDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  // A show without a save action creates a clan, whatever an earlier show edited.
  _parameter = {};
  _pendingDone = nullptr;
  co_await ADialogWith::OnShow(std::move(state), std::move(parameter));
  if (auto* view = _view()) view->Setup(settingsMode());
}

void ClanCreatingSettingsDialog::OnHide() {
  Unsubscribe();
  ADialogWith::OnHide();
}

void ClanCreatingSettingsDialog::Unsubscribe() {
  if (_subscribed) _subscribed->onUserCreatedClan.RemoveRegistration(_createdRegistration);
  _subscribed = nullptr;
  _createdRegistration = 0;
  _pendingDone = nullptr;
}

std::string ClanCreatingSettingsDialog::Check(const ClanSettingsEntries& entries) const {
  const auto* clans = ClanSettingsOptions();
  if (!settingsMode()) {
    const auto length = static_cast<int64_t>(Utils::Utf8::Length(entries.name));
    const int64_t shortest = std::max<int64_t>(1, clans ? clans->minNameLength : 1);
    const int64_t longest = clans && clans->maxNameLength > 0 ? clans->maxNameLength : std::numeric_limits<int32_t>::max();
    if (length < shortest) return ClanSettingsWithNumber(ClanSettingsText("clan_name_too_short", "The name needs at least {0} characters"), shortest);
    if (length > longest) return ClanSettingsWithNumber(ClanSettingsText("clan_name_too_long", "The name takes at most {0} characters"), longest);
  }
  if (static_cast<int64_t>(Utils::Utf8::Length(entries.description)) > ClanDescriptionLimit())
    return ClanSettingsWithNumber(ClanSettingsText("clan_description_too_long", "The description takes at most {0} characters"), ClanDescriptionLimit());
  return {};
}

std::string ClanCreatingSettingsDialog::FailureMessage(const std::string& error) {
  struct Known {
    const char* error;
    const char* fallback;
  };
  static const Known known[] = {
      {"duplicate_clan_name_error", "This name is taken: choose another one"},
      {"moderation_name_error", "The name did not pass moderation"},
      {"moderation_description_error", "The description did not pass moderation"},
      {"not_enough_money_error", "Not enough coins to create a club"},
      {"already_in_clan_error", "You are already in a club"},
  };
  for (const Known& k : known)
    if (error == k.error) return ClanSettingsText(k.error, k.fallback);
  return ClanSettingsText("clan_creating_error", "The club could not be created. Try again later");
}

void ClanCreatingSettingsDialog::Create(const ClanSettingsEntries& entries, std::function<void()> done,
                                        std::function<void(const std::string&)> failed) {
  ClansService* service = Service();
  if (!service) {
    failed(FailureMessage(""));
    return;
  }
  const auto* clans = ClanSettingsOptions();
  PlayerStats* stats = service->playerStats() ? service->playerStats() : PlayerStats::Current();
  const uint64_t cost = clans && clans->createCost > 0 ? static_cast<uint64_t>(clans->createCost) : 0;
  const uint64_t held = stats ? stats->money().value() : 0;
  if (held < cost) {
    if (auto* ui = ClanSettingsFacade())
      ui->ShowNotEnoughMoneyDialog(static_cast<int32_t>(NotEnoughMoneyReason::CreateClan), static_cast<int64_t>(cost - held));
    failed("");
    return;
  }
  Unsubscribe();
  _pendingDone = std::move(done);
  _subscribed = service;
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  _createdRegistration = service->onUserCreatedClan.Add([this, self](const int32_t& clanId, const int32_t&, const std::string&) {
    if (self.expired()) return;
    auto finished = std::move(_pendingDone);
    Unsubscribe();
    if (finished) finished();
    if (auto* view = _view()) view->Hide();
    if (auto* ui = ClanSettingsFacade()) ui->ShowScreenNamed("ClanScreen", std::any(int32_t{clanId}));
  });
  service->CheckAndCreateClan(entries.name, entries.description, entries.isPrivate, entries.emblemId,
                              [this, self, failed](const std::string& error) {
                                if (self.expired()) return;
                                Logg::LogError("[ClanCreatingSettingsDialog] Create clan failed: " + error);
                                Unsubscribe();
                                if (error == "clan_cooldown_error") {
                                  if (auto* ui = ClanSettingsFacade()) ui->ShowClanCooldownErrorDialog();
                                  failed("");
                                  return;
                                }
                                failed(FailureMessage(error));
                              });
}

void ClanCreatingSettingsDialog::Save(const ClanSettingsEntries& entries) {
  auto save = _parameter.onSaveSettingButtonPressed;
  if (auto* view = _view()) view->Hide();
  if (save) save(entries.emblemId, entries.description, entries.isPrivate);
}

void ClanCreatingSettingsDialog::SwitchEmblem() {
  const auto* clans = ClanSettingsOptions();
  ClanEmblemChoosingData data;
  if (clans)
    for (int32_t icon : clans->availableIcons) data.FreeEmblemsForChoosing.push_back(EmblemData{"", icon});
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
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

void ClanCreatingSettingsDialogView::Fill(const ClanCreatingSettingsDialogParameters& parameters) { (void)parameters; }

void ClanCreatingSettingsDialogView::Setup(bool settingsMode) {
  const auto* clans = ClanSettingsOptions();
  PlayerStats* stats = PlayerStats::Current();
  const ClanData* own = settingsMode && stats && stats->clan ? stats->clan.get() : nullptr;
  _titleText->SetText(settingsMode ? ClanSettingsText("clan_setting", "Club setting")
                                   : ClanSettingsText("clan_create", "Club creating"));
  _buttonText->SetText(settingsMode ? ClanSettingsText("save", "Save") : ClanSettingsText("create", "Create"));
  _namePanel->SetActive(!settingsMode);
  _nameInput->SetText("");
  if (clans && clans->maxNameLength > 0) _nameInput->SetCharacterLimit(clans->maxNameLength);
  _descriptionInput->SetCharacterLimit(ClanDescriptionLimit());
  _descriptionInput->SetText(own ? own->description : std::string());
  _privateToggle->SetIsOnWithoutNotify(own ? own->isClosed : false);
  if (_costPanel) _costPanel->SetActive(!settingsMode && clans && clans->createCost > 0);
  if (_costText && clans) _costText->SetText(std::to_string(clans->createCost));
  ShowError("");

  SetEmblemId(own ? own->icon : (clans ? clans->defaultClanIcon : 0));
}

void ClanCreatingSettingsDialogView::SetEmblemId(int32_t icon) {
  _selectedEmblem = icon;
  _emblem->Initialize(EmblemData{"", icon});
}

void ClanCreatingSettingsDialogView::OnEmblemSwitchButtonPressed() {
  if (auto* model = _model()) model->SwitchEmblem();
}

void ClanCreatingSettingsDialogView::ShowError(const std::string& message) {
  _errorText->SetText(message);
  _errorText->sceneObject()->SetActive(!message.empty());
}

bool ClanCreatingSettingsDialogView::nameShown() const { return _namePanel->isActive(); }

ClanSettingsEntries ClanCreatingSettingsDialogView::Entries() const {
  ClanSettingsEntries entries;
  entries.name = ClanSettingsTrimmed(_nameInput->text());
  entries.description = ClanSettingsTrimmed(_descriptionInput->text());
  entries.isPrivate = _privateToggle->isOn();
  entries.emblemId = _selectedEmblem;
  return entries;
}

void ClanCreatingSettingsDialogView::PressButton() {
  auto* model = _model();
  if (!model) return;
  const ClanSettingsEntries entries = Entries();
  const std::string refused = model->Check(entries);
  ShowError(refused);
  if (!refused.empty()) return;
  if (model->settingsMode()) {
    RunOnce(_button, [this, entries] {
      if (auto* m = _model()) m->Save(entries);
    });
    return;
  }
  StartCallbackRequest(_button, [this, entries](std::function<void()> done, std::function<void(const std::string&)> failed) {
    auto* m = _model();
    if (!m) return failed("");
    m->Create(entries, std::move(done), UI::WhileAlive(this, [failed](ClanCreatingSettingsDialogView& view, const std::string& message) {
      view.ShowError(message);
      failed(message);
    }));
  });
}

VORL_DIALOG_RESOURCE(ClanCreatingSettingsDialog, "ClanCreatingSettingsDlg", ClanCreatingSettingsDialogView)
VORL_DIALOG_ANSWERS(UI::ClanCreatingSettingsDialogKey, ClanCreatingSettingsDialog)

namespace {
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
  return std::any();
})
VORL_GALLERY_SAMPLE(ClanCreatingSettingsDialog, "settings", [] {
  GalleryClanSettingsOptions();
  return std::any(ClanCreatingSettingsDialogParameters{[](int32_t, const std::string&, bool) {}});
})

}  // namespace Vorl::FeatureDialogs
