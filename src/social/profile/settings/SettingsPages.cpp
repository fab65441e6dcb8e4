/*
 * Runs the four pages of the profile settings and the smaller widgets inside them. A page binds
 * its controls when created, then `Init` gives it the shared settings record, the button events
 * and the save callback, and fills the controls. A user's change is written into the record first
 * and then saved; actions that need another screen or request go out through the button events.
 * Values are shown with notifications suppressed or handlers silenced, so displaying them doesn't
 * save them. Panels inside nested parts are looked up at `Init`, since they may be made later than
 * the page.
 */
#include "social/profile/settings/SettingsPages.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <iterator>
#include <random>
#include <regex>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/AccountRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/AccountsRecords.h"
#include "platform/DatePicker.h"
#include "social/profile/ProfileSettingsScreen.h"
#include "social/profile/settings/ProfileSettingsRules.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/framework/FooterInfoMessage.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/Toggles.h"
#include "auth/providers/SocialNetwork.h"
#include "core/mapping/RecordMapping.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

using UI::SettingsErrorType;
using Widgets::BindPart;

namespace {
std::string PageLoc(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
void ShowObject(engine::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}
void ShowControl(engine::Component* part, bool on) {
  if (part) part->sceneObject()->SetActive(on);
}
void ShowText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
// The module record may be absent, so callers test it, and then each nested section, before
// reading a flag.
std::shared_ptr<Config::UserProfileConfig> ProfileModule() { return GameConfig::ModuleConfig<Config::UserProfileConfig>(); }
std::shared_ptr<Config::AuthConfig> AuthModule() { return GameConfig::ModuleConfig<Config::AuthConfig>(); }
// Runs `set` with the page's handlers quiet, so that showing a stored value saves nothing.
template <class F>
void Quietly(bool& silent, F&& set) {
  // The earlier value is put back instead of plain false, so a quiet block inside another one
  // doesn't end the outer silence early.
  const bool was = silent;
  silent = true;
  set();
  silent = was;
}
int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

// ---- Base

void SettingsPageBase::OnCreated() { BindControls(sceneObject()); }

// Runs after `BindControls`, so a handler can fire while `settings` is still null and has to check
// it. The record is shared with the caller, which sees edits at once. `events` is a plain pointer
// that the page doesn't own; it must stay valid as long as the page uses it.
void SettingsPageBase::Init(std::shared_ptr<ProfileSettingsData> settingsData, ProfileSettingsButtonEvents* events,
                            std::function<void()> save, bool tutorial) {
  settings = std::move(settingsData);
  buttonEvents = events;
  trySave = std::move(save);
  isTutorial = tutorial;
}

// ---- Gender and couple panels

void GenderSelectPanel::OnCreated() { Bind(); }

void GenderSelectPanel::Bind() {
  // `OnCreated` and `Initialize` both come here, in whichever order they happen. The radio
  // component marks the work as done, so a second toggle group is never made.
  if (_radio) return;
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // One of the two is always chosen: tapping the chosen one again keeps it.
  _group = root->MakeComponent<engine::ToggleGroup>();
  for (engine::Toggle* toggle : {_femaleToggle.get(), _maleToggle.get()})
    if (toggle) toggle->SetGroup(_group);
  _radio = root->MakeComponent<Widgets::RadioButtonBlockable>();
  // The order fixes the indexes: 0 is female, 1 is male. `Initialize` and its listener both rely
  // on it.
  _radio->_toggles = {{_femaleToggle, nullptr}, {_maleToggle, nullptr}};
}

// Drops the panel's own registration on the radio component. `Initialize` calls it before
// registering again, so one tap is reported once however often the page is rebuilt.
void GenderSelectPanel::Clear() {
  if (_radio) _radio->onToggleSelected.RemoveRegistration(_token);
  _token = 0;
}

void GenderSelectPanel::Initialize(Gender gender, bool isLocked) {
  Bind();
  Clear();
  // Any value other than `Female` is shown as male.
  const bool male = gender != Gender::Female;
  _radio->Init(male ? 1 : 0);
  auto self = weak<GenderSelectPanel>();
  // Registered after the starting choice is set, so that choice is not reported as a change by the
  // user.
  _token = _radio->onToggleSelected.Add([self](const int& index) {
    if (auto* panel = self.get()) panel->onGenderChanged.Invoke(index == 0 ? Gender::Female : Gender::Male);
  });
  // While locked, only the container of the current gender stays visible and the separator goes. A
  // locked male profile shows the male container alone.
  ShowObject(_genderSeparator, !isLocked);
  ShowObject(_maleContainer, !isLocked || male);
  ShowObject(_femaleContainer, !isLocked || !male);
}

void RelationshipSettingsPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The title is switched separately from the panel's own object, so both have to be set to show or
// hide the section.
void RelationshipSettingsPanel::SetActive(bool active) {
  ShowObject(_relationshipTitle, active);
  sceneObject()->SetActive(active);
}

void RelationshipSettingsPanel::Initialize(std::function<void()> onDivorcePressed) {
  if (!_divorceButton) return;
  // `Init` of the page can run again, and each run passes a new action; without this, one press
  // would run all of them.
  _divorceButton->onClick.RemoveAllListeners();
  _divorceButton->onClick.AddListener([action = std::move(onDivorcePressed)] {
    if (action) action();
  });
}

// ---- Profile page

void SettingsPageProfile::BindControls(engine::SceneObject* root) {
  BindDeclaredParts(engine::TemplateParts(root));
  // The listeners hold the page weakly, so a control that outlives it calls nothing.
  auto self = weak<SettingsPageProfile>();
  if (_nameField)
    _nameField->onEndEdit.AddListener([self](const std::string& text) {
      if (auto* page = self.get()) page->OnNameInputEndEditing(text);
    });
  if (_ageButton)
    _ageButton->onClick.AddListener([self] {
      if (auto* page = self.get()) page->OnAgeButtonPressed();
    });
  if (_deleteAccountButton)
    _deleteAccountButton->onClick.AddListener([self] {
      if (auto* page = self.get()) page->OnDeleteAccountPressed();
    });
}

void SettingsPageProfile::FindPanels() {
  // The panels are components of the page's own parts, which may be made after the page.
  auto* root = sceneObject();
  // Once found, the panel is kept and this branch is skipped, so the gender listener is registered
  // once. If the panel isn't there yet, the next `Init` looks again.
  if (!_genderPanel)
    if (auto* part = root->FindChild("_genderPanel"); part && (_genderPanel = part->FindComponent<GenderSelectPanel>())) {
      auto self = weak<SettingsPageProfile>();
      _genderToken = _genderPanel->onGenderChanged.Add([self](const Gender& gender) {
        if (auto* page = self.get()) page->OnGenderValueChanged(static_cast<int>(gender));
      });
    }
  if (!_relationshipPanel)
    if (auto* part = root->FindChild("_relationshipPanel")) _relationshipPanel = part->FindComponent<RelationshipSettingsPanel>();
}

// Fills the page from the record. It can be called repeatedly: controls are set anew, and the
// listeners made in `BindControls` are left alone.
void SettingsPageProfile::Init(std::shared_ptr<ProfileSettingsData> settingsData, ProfileSettingsButtonEvents* events,
                               std::function<void()> save, bool tutorial) {
  SettingsPageBase::Init(std::move(settingsData), events, std::move(save), tutorial);
  if (!settings) return;
  FindPanels();
  auto record = ProfileModule();
  // Account deletion is offered only when the module record has the section and it is enabled; a
  // missing record hides the button.
  ShowControl(_deleteAccountButton, record && record->accountDelete && record->accountDelete->isEnabled);
  // Set without notifying, so the stored name is not treated as an edit.
  if (_nameField) _nameField->SetTextWithoutNotify(settings->firstName);
  InitializeGenderPanel();
  ShowText(_ageText, std::to_string(settings->age));
  if (_relationshipPanel) {
    _relationshipPanel->SetActive(settings->isRelationshipEnabled);
    if (settings->isRelationshipEnabled) {
      auto self = weak<SettingsPageProfile>();
      _relationshipPanel->Initialize([self] {
        auto* page = self.get();
        // The handler is looked up at the press, so the divorce action assigned at that moment
        // runs.
        if (page && page->buttonEvents && page->buttonEvents->onDivorcePressed) page->buttonEvents->onDivorcePressed();
      });
    }
  }
}

// A missing record or section means not locked.
bool SettingsPageProfile::isGenderLocked() const {
  auto record = ProfileModule();
  return record && record->sexChangeData && record->sexChangeData->isLocked;
}

void SettingsPageProfile::InitializeGenderPanel() {
  if (settings && _genderPanel) _genderPanel->Initialize(settings->gender, isGenderLocked());
}

// Shows which field an error belongs to. An error of neither kind, `none` included, clears both
// warnings, so calling this after every check keeps them up to date.
void SettingsPageProfile::CheckErrorIcons(SettingsErrorType errorType) {
  const bool name = errorType == SettingsErrorType::nameLength || errorType == SettingsErrorType::nameOther ||
                    errorType == SettingsErrorType::banName || errorType == SettingsErrorType::moderationName;
  const bool age = errorType == SettingsErrorType::cantOlder || errorType == SettingsErrorType::cantYounger;
  ShowObject(_nameWarning, name);
  ShowObject(_ageWarning, age);
}

void SettingsPageProfile::OnNameInputEndEditing(const std::string& text) {
  // Leaving the field without a change must not trigger a save.
  if (!settings || text == settings->firstName) return;
  settings->firstName = text;
  // An earlier message is taken down before saving, so a message raised by the save itself is not
  // hidden.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->footer()->Hide();
  Save();
  if (isTutorial) {
    Statistic::SendTutorial("profile_edit_name_changed");
    // An empty name is still stored and passed to the save; the tutorial only records it as an
    // extra event.
    if (text.empty()) Statistic::SendTutorial("profile_edit_empty_name_error");
  }
}

void SettingsPageProfile::OnGenderValueChanged(int gender) {
  ChangeSex(gender);
  if (isTutorial) Statistic::SendTutorial("profile_edit_sex_changed");
}

// Either saves at once or asks first. The question needs both the warning flag in the module
// record and a UI instance; if either is missing, the change is saved without a dialog.
void SettingsPageProfile::ChangeSex(int gender) {
  Statistic::Send("click_button", "change_sex", "");
  auto record = ProfileModule();
  if (!(record && record->sexChangeData && record->sexChangeData->isShowWarningDialog) || !UI::Openers::hasInstance()) {
    SaveGender(gender);
    return;
  }
  UI::Dialogs::MessageConfirmationDialogData data;
  data.title = PageLoc("ostrel_change_sex_warning_title", "You can only change your gender once, are you sure?");
  data.hideAnyway = true;
  data.colorTitle = engine::Color::FromBytes(28, 28, 28, 255);
  data.colorYesButton = engine::Color::FromBytes(245, 52, 98, 255);
  data.colorNoButton = engine::Color::FromBytes(140, 225, 30, 255);
  auto self = weak<SettingsPageProfile>();
  data.onButtonYesPressed = [self, gender] {
    Statistic::Send("click_button", "change_sex", "confirmation");
    // The dialog may outlive the page, so the choice is captured by value and the page is checked
    // again when the button is pressed.
    if (auto* page = self.get()) page->SaveGender(gender);
  };
  // Whatever closes the dialog, the panel shows the record's gender again: a refusal puts back the old one.
  data.onHide = [self] {
    if (auto* page = self.get()) page->InitializeGenderPanel();
  };
  UI::Openers::instance()->ShowDialogImmediately<UI::Dialogs::MessageConfirmationDialog>(std::move(data), true, false);
}

void SettingsPageProfile::SaveGender(int gender) {
  if (!settings) return;
  // The lock follows a successful save only (the screen sets it): a refused change stays open.
  settings->gender = gender == 0 ? Gender::Female : Gender::Male;
  Save();
  // Redraws from the record after the save, so the panel follows whatever the record and the lock
  // say by then.
  InitializeGenderPanel();
}

void SettingsPageProfile::OnAgeButtonPressed() {
  const std::time_t now = static_cast<std::time_t>(NowSeconds());
  std::tm today{};
  gmtime_r(&now, &today);
  auto self = weak<SettingsPageProfile>();
  // `std::tm` counts years from 1900 and months from 0, while the picker works with calendar
  // numbers. The opening date is today's in UTC, the same calendar that `CalendarAge` uses.
  platform::DatePicker::Show(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday,
                             [self](std::optional<platform::DatePicker::Date> picked) {
                               auto* page = self.get();
                               if (!page) return;
                               if (!picked) {
                                 page->OnPickerCancelled();
                                 return;
                               }
                               // Converts the picked date back: 15 June 2000 becomes year 100,
                               // month 5, day 15. `timegm` reads it as UTC midnight, giving
                               // 961027200. A conversion through local time could land on the
                               // neighbouring UTC day and shift the age by one around a birthday.
                               std::tm date{};
                               date.tm_year = picked->year - 1900;
                               date.tm_mon = picked->month - 1;
                               date.tm_mday = picked->day;
                               page->OnDatePicked(static_cast<int64_t>(timegm(&date)));
                             });
}

int32_t SettingsPageProfile::AgeOf(int64_t birthday) { return CalendarAge(birthday, NowSeconds()); }

// Updates birth date and age together, so the two agree in the record that is saved. The label is
// redrawn before the save.
void SettingsPageProfile::OnDatePicked(int64_t birthday) {
  if (!settings) return;
  // Compared to the second, so picking the stored date again sends nothing.
  if (birthday == settings->birthday) {
    Logg::Log("old birthday data == birthday from calender so we dont send change to server");
    return;
  }
  settings->birthday = birthday;
  // Calendar years: the age goes up on the birthday itself.
  settings->age = AgeOf(birthday);
  ShowText(_ageText, std::to_string(settings->age));
  Save();
  if (isTutorial) Statistic::SendTutorial("profile_edit_age_changed");
}

void SettingsPageProfile::OnDeleteAccountPressed() {
  if (buttonEvents && buttonEvents->onAccountDeletePressed) buttonEvents->onAccountDeletePressed();
}

// Takes one of four fixed birth dates at random and sends it down the same path as a picked date.
// Drawing the date already stored changes nothing.
void SettingsPageProfile::TryChangeAge() {
  static constexpr int64_t kBirthdays[] = {631152000, 0, 694224000, 788918400};  // 1 Jan 1990, 1970, 1992, 1995 UTC
  static std::mt19937 random{std::random_device{}()};
  OnDatePicked(kBirthdays[std::uniform_int_distribution<size_t>(0, std::size(kBirthdays) - 1)(random)]);
}

// Takes the page's listeners off the name field and the gender panel. The panel also drops its own
// registration on the radio component, so a late event finds nobody to call.
void SettingsPageProfile::OnDestroying() {
  if (_nameField) _nameField->onEndEdit.RemoveAllListeners();
  if (_genderPanel) {
    _genderPanel->onGenderChanged.RemoveRegistration(_genderToken);
    _genderPanel->Clear();
  }
}

// ---- Privacy page

std::pair<int, std::string> SettingsPagePrivacy::SetupVipLinkText(const std::string& localised) {
  // The first mention sets the level, and every mention is rewritten to it: "VIP9 or VIP12" gives
  // level 9 and "VIP9 or VIP9". Leading zeros go, so "VIP007" becomes "VIP7". Without a mention
  // the text stays as it is and the level is `DEFAULT_VIP_LEVEL`.
  static const std::regex pattern("VIP[0-9]+");
  std::smatch match;
  int level = DEFAULT_VIP_LEVEL;
  // The 3 skips the letters "VIP", leaving the digits for `atoi`.
  if (std::regex_search(localised, match, pattern)) level = std::atoi(match.str().c_str() + 3);
  return {level, std::regex_replace(localised, pattern, "VIP" + std::to_string(level))};
}

void SettingsPagePrivacy::BindControls(engine::SceneObject* root) {
  BindDeclaredParts(engine::TemplateParts(root));
  for (int i = 0; i < 3; ++i) {
    engine::Toggle* toggle = nullptr;
    engine::SceneObject* lock = nullptr;
    engine::Text* text = nullptr;
    BindPart(toggle, root, "_receiveToggle" + std::to_string(i));
    BindPart(lock, root, "_receiveLock" + std::to_string(i));
    BindPart(text, root, "_receiveText" + std::to_string(i));
    // Pushed even when the part is null, so index `i` means the same option in the toggle, lock
    // and text lists. Users of the lists test each pointer.
    _receiveToggles.push_back(toggle);
    _receiveLocks.push_back(lock);
    _receiveTexts.push_back(text);
  }
  for (int i = 0; i < 3; ++i) {
    engine::Toggle* toggle = nullptr;
    engine::Text* text = nullptr;
    engine::SceneObject* lock = nullptr;
    BindPart(toggle, root, "_anonymousToggle" + std::to_string(i));
    BindPart(text, root, "_anonymousText" + std::to_string(i));
    BindPart(lock, root, "_anonymousLock" + std::to_string(i));
    _anonymousToggles.push_back(toggle);
    _anonymousTexts.push_back(text);
    _anonymousLocks.push_back(lock);
  }
  auto self = weak<SettingsPagePrivacy>();
  if (_ageToggle)
    _ageToggle->onValueChanged.AddListener([self](bool on) {
      auto* page = self.get();
      // `_silent` is set while the page itself moves the switches; without the check, showing a
      // stored value would save it again.
      if (!page || page->_silent || !page->settings) return;
      page->settings->isAgeHidden = on;
      page->Save();
    });
  if (_cityToggle)
    _cityToggle->onValueChanged.AddListener([self](bool on) {
      auto* page = self.get();
      if (!page || page->_silent || !page->settings) return;
      page->settings->isCityHidden = on;
      page->Save();
    });
  for (size_t i = 0; i < _receiveToggles.size(); ++i)
    if (_receiveToggles[i])
      _receiveToggles[i]->onValueChanged.AddListener([self, i](bool on) {
        auto* page = self.get();
        if (!page || page->_silent || !page->settings) return;
        // The option's index is stored directly as the enum value, so the order of the toggles has
        // to match `PrivacyReceiveMsgType`.
        if (on) page->settings->privacyReceiveMessages = static_cast<PrivacyReceiveMsgType>(i);
        // One choice stays marked, the record's.
        const auto chosen = static_cast<size_t>(page->settings->privacyReceiveMessages);
        // Setting the toggles calls this same handler again; the silence stops that from recursing
        // or saving. Tapping the chosen option turns it off, and this loop turns it back on.
        Quietly(page->_silent, [&] {
          for (size_t k = 0; k < page->_receiveToggles.size(); ++k)
            if (page->_receiveToggles[k]) page->_receiveToggles[k]->SetIsOn(k == chosen);
        });
        // Only switching an option on is a new choice. The off event of a repeated tap restores
        // the mark and saves nothing.
        if (on) page->Save();
      });
  for (size_t i = 0; i < _anonymousToggles.size(); ++i)
    if (_anonymousToggles[i])
      _anonymousToggles[i]->onValueChanged.AddListener([self, i](bool on) {
        auto* page = self.get();
        if (!page || page->_silent) return;
        // The panel keeps the new choice until the page is built again; a tap never clears it.
        if (on) page->_anonymousChoice = static_cast<int32_t>(i);
        // Redraws all three options, so a tap on the current one, which switches it off, is undone
        // at once.
        page->SetupAnonymousPanel();
        // The mode isn't written to the record here; the index goes to the screen's handler, and
        // only for an option switched on.
        if (on && page->buttonEvents && page->buttonEvents->onChangeAnonymousMode)
          page->buttonEvents->onChangeAnonymousMode(static_cast<int>(i));
      });
  if (_vipLinkText)
    _vipLinkText->onLinkClicked.AddListener([self](const std::string& id) {
      auto* page = self.get();
      // The id must equal the one given to the link when `Init` builds the text.
      if (page && id == "vip" && page->buttonEvents && page->buttonEvents->onVipLinkPressed)
        page->buttonEvents->onVipLinkPressed(page->vipLevel);
    });
}

void SettingsPagePrivacy::Init(std::shared_ptr<ProfileSettingsData> settingsData, ProfileSettingsButtonEvents* events,
                               std::function<void()> save, bool tutorial) {
  SettingsPageBase::Init(std::move(settingsData), events, std::move(save), tutorial);
  if (!settings) return;
  // All stored values are set in one silent block, so none of the handlers takes them for a user's
  // change.
  Quietly(_silent, [&] {
    if (_ageToggle) _ageToggle->SetIsOn(settings->isAgeHidden);
    if (_cityToggle) _cityToggle->SetIsOn(settings->isCityHidden);
    const auto chosen = static_cast<size_t>(settings->privacyReceiveMessages);
    for (size_t i = 0; i < _receiveToggles.size(); ++i)
      if (_receiveToggles[i]) _receiveToggles[i]->SetIsOn(i == chosen);
  });
  CheckPrivacyReceiveMessagesAvailable();
  CheckFollowersOptionsTexts();
  // Rebuilding the page drops a choice that was only tapped and returns to the record's. The id is
  // used as an index into the options, as `SetupAnonymousPanel` compares it with `i`.
  _anonymousChoice = settings->anonymousPrivacyData ? settings->anonymousPrivacyData->currentId : 0;
  SetupAnonymousPanel();
  auto [level, text] = SetupVipLinkText(PageLoc("ostrel_options_text_anonymus_description", "Available to players with VIP9"));
  vipLevel = level;
  if (_vipLinkText) {
    // The text is ours; only the level mention becomes the link.
    engine::Markup markup;
    // Built the same way as in `SetupVipLinkText`, so the search finds each rewritten mention.
    const std::string mention = "VIP" + std::to_string(level);
    size_t at = 0;
    // Cuts the text into plain pieces and links. In "Available to players with VIP9" the mention
    // is found at 26: the first 26 characters go in as plain text, the link follows, and `at`
    // becomes 30, the end.
    for (size_t found = text.find(mention); found != std::string::npos; found = text.find(mention, at)) {
      markup += engine::Markup::Plain(text.substr(at, found - at));
      markup += Widgets::RichText::Link(Widgets::RichText::Color(engine::Markup::Plain(mention), "#EF2058"), "vip");
      at = found + mention.size();
    }
    // Adds what follows the last mention, or the whole text when there was none. `at` never passes
    // the end, so `substr` is valid and may give an empty piece.
    markup += engine::Markup::Plain(text.substr(at));
    _vipLinkText->SetMarkup(markup);
  }
}

void SettingsPagePrivacy::CheckPrivacyReceiveMessagesAvailable() {
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // League 19 is still locked and 20 is the first open one. Without player stats the options count
  // as locked.
  const bool locked = !stats || stats->league().leagueId <= 19;
  // Starts at 1, because the first option is open to everybody.
  for (size_t i = 1; i < _receiveLocks.size(); ++i) ShowObject(_receiveLocks[i], locked);
  for (size_t i = 1; i < _receiveToggles.size(); ++i)
    if (_receiveToggles[i]) _receiveToggles[i]->SetInteractable(!locked);
}

// Options 1 and 2 speak of subscriptions when followers are enabled and their config is present,
// and of contacts otherwise. The text of option 0 is left alone.
void SettingsPagePrivacy::CheckFollowersOptionsTexts() {
  GameConfig* config = engine::Scene::FindFirstOfType<GameConfig>(true);
  const bool followers = config && config->followersEnabled() && config->followersConfig();
  ShowText(_receiveTexts.size() > 1 ? _receiveTexts[1] : nullptr,
          followers ? PageLoc("ostrel_privacy_option_subscribes_players", "Your subscriptions and players from the room")
                    : PageLoc("ostrel_privacy_option_contacts_players", "Your contacts and players from the room"));
  ShowText(_receiveTexts.size() > 2 ? _receiveTexts[2] : nullptr,
          followers ? PageLoc("ostrel_privacy_option_subscribes_only", "Only your subscriptions")
                    : PageLoc("ostrel_privacy_option_contacts_only", "Only your contacts"));
}

// Draws the panel from `_anonymousChoice`, not from the record's current id, so a fresh tap shows
// before the record changes. Without anonymous data the whole panel is hidden.
void SettingsPagePrivacy::SetupAnonymousPanel() {
  auto data = settings ? settings->anonymousPrivacyData : nullptr;
  ShowObject(_anonymousPanel, data != nullptr);
  if (!data) return;
  Quietly(_silent, [&] {
    for (size_t i = 0; i < _anonymousToggles.size(); ++i) {
      // There are three controls; with two options from the server the third is hidden. A fourth
      // option would have no control.
      const bool exists = i < data->settings.size();
      ShowControl(_anonymousToggles[i], exists);
      if (!exists) continue;
      ShowText(_anonymousTexts[i], data->settings[i].name);
      const bool current = static_cast<int32_t>(i) == _anonymousChoice;
      if (_anonymousToggles[i]) {
        _anonymousToggles[i]->SetIsOn(current);
        // The current option stays usable and shows no lock even when the server marks it locked,
        // so a player is not shut out of the mode already in use.
        _anonymousToggles[i]->SetInteractable(current || !data->settings[i].isLocked);
      }
      ShowObject(_anonymousLocks[i], !current && data->settings[i].isLocked);
    }
  });
}

// ---- Notifications page

void SettingsPageNotifications::BindControls(engine::SceneObject* root) {
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<SettingsPageNotifications>();
  if (_soundToggle)
    _soundToggle->onValueChanged.AddListener([self](bool on) {
      auto* page = self.get();
      if (!page || page->_silent || !page->settings) return;
      page->settings->isSoundOff = on;
      page->Save();
    });
  // Makes the handler for one position in the push list. The position is fixed when the handler is
  // made, but the list is read at the tap, so a replaced or shorter list is handled.
  auto push = [self](size_t index) {
    return [self, index](bool on) {
      auto* page = self.get();
      if (!page || page->_silent || !page->settings || !page->settings->pushSettings) return;
      auto& list = *page->settings->pushSettings;
      // A list shorter than the switch's position has nothing to store, so nothing is saved.
      if (index >= list.size()) return;
      list[index].value = on;
      page->Save();
    };
  };
  if (_guestsPushToggle) _guestsPushToggle->onValueChanged.AddListener(push(0));
  if (_leaguesPushToggle) _leaguesPushToggle->onValueChanged.AddListener(push(1));
  if (_fruitRouletteToggle)
    _fruitRouletteToggle->onValueChanged.AddListener([self](bool on) {
      auto* page = self.get();
      if (!page || page->_silent) return;
      // This switch bypasses the record and the save; the new state goes straight to the screen's
      // handler.
      if (page->buttonEvents && page->buttonEvents->onFruitRouletteNotificationsPressed)
        page->buttonEvents->onFruitRouletteNotificationsPressed(on);
    });
}

void SettingsPageNotifications::Init(std::shared_ptr<ProfileSettingsData> settingsData, ProfileSettingsButtonEvents* events,
                                     std::function<void()> save, bool tutorial) {
  SettingsPageBase::Init(std::move(settingsData), events, std::move(save), tutorial);
  if (!settings) return;
  ShowObject(_fruitRouletteContainer, settings->isFruitRouletteNotificationsEnabled);
  Quietly(_silent, [&] {
    // The switch carries `isSoundOff` without negation, here and in its handler.
    if (_soundToggle) _soundToggle->SetIsOn(settings->isSoundOff);
    if (_fruitRouletteToggle) _fruitRouletteToggle->SetIsOn(settings->isFruitRouletteNotificationsOn);
  });
  SetupPushSettings();
}

// Meaning goes by position: entry 0 is guests, entry 1 leagues. With one entry only the guests row
// shows; without a list both are hidden. `settings` must be set, which `Init` checks before
// calling.
void SettingsPageNotifications::SetupPushSettings() {
  const size_t pushes = settings->pushSettings ? settings->pushSettings->size() : 0;
  ShowObject(_guestsPushContainer, pushes >= 1);
  ShowObject(_leaguesPushContainer, pushes >= 2);
  Quietly(_silent, [&] {
    if (pushes >= 1 && _guestsPushToggle) _guestsPushToggle->SetIsOn((*settings->pushSettings)[0].value);
    if (pushes >= 2 && _leaguesPushToggle) _leaguesPushToggle->SetIsOn((*settings->pushSettings)[1].value);
  });
}

// ---- Binding widget

void SettingsBindUserDataWidget::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<SettingsBindUserDataWidget>();
  if (_bindButton)
    _bindButton->onClick.AddListener([self] {
      if (auto* w = self.get()) w->OnBindPressed();
    });
  if (_changeButton)
    _changeButton->onClick.AddListener([self] {
      if (auto* w = self.get()) w->OnChangePressed();
    });
}

// Shows one contact in one of three states. An empty value offers only the bind button; an
// unconfirmed value adds the warning mark and the change button; a confirmed one shows its mark
// and no buttons. It can be called again whenever the account data changes.
void SettingsBindUserDataWidget::Initialize(std::optional<Record> record, std::function<void()> onEmptyPressed,
                                            std::function<void()> onPressed, std::function<void()> onChangePressed,
                                            uint64_t confirmationReward) {
  _onEmptyPressed = std::move(onEmptyPressed);
  _onPressed = std::move(onPressed);
  _onChangePressed = std::move(onChangePressed);
  // No record at all hides the whole widget, unlike a record with an empty value, which shows the
  // placeholder.
  sceneObject()->SetActive(record.has_value());
  if (!record) return;
  _hasValue = !record->value.empty();
  ShowObject(_warningMark, _hasValue && !record->isConfirmed);
  ShowObject(_confirmedMark, record->isConfirmed);
  ShowObject(_descriptionText, !record->isConfirmed);
  ShowControl(_bindButton, !record->isConfirmed);
  ShowControl(_changeButton, _hasValue && !record->isConfirmed);
  ShowText(_changeButtonText, LocalizationData::instance().GetString(changeButtonLocaleKey, changeButtonDefault));
  const std::string bind = LocalizationData::instance().GetString(buttonLocaleKey, buttonDefault);
  if (_bindButtonText) {
    // "{0} +:coins:{1}": the text as it stands, the coin picture and the reward.
    if (confirmationReward > 0)
      _bindButtonText->SetMarkup(engine::Markup::Plain(bind) + engine::Markup(" +:coins:") +
                                 engine::Markup::Plain(std::to_string(confirmationReward)));
    else _bindButtonText->SetText(bind);
  }
  ShowText(_valueText, _hasValue ? valuePrefix + record->value
                                : LocalizationData::instance().GetString(placeholderLocaleKey, placeholderDefault));
}

void SettingsBindUserDataWidget::OnBindPressed() {
  // One button serves two steps: without a value it starts linking a contact, with one it runs the
  // action for the value already entered.
  const auto& action = _hasValue ? _onPressed : _onEmptyPressed;
  if (action) action();
}

void SettingsBindUserDataWidget::OnChangePressed() {
  if (_onChangePressed) _onChangePressed();
}

// ---- Accounts page

void SettingsPageAccounts::BindControls(engine::SceneObject* root) {
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<SettingsPageAccounts>();
  if (_changePasswordButton)
    _changePasswordButton->onClick.AddListener([self] {
      if (auto* page = self.get()) page->OnChangePasswordPressed();
    });
  if (_logoutButton)
    _logoutButton->onClick.AddListener([self] {
      if (auto* page = self.get()) page->OnLogoutPressed();
    });
}

// Unlike the other pages this one doesn't stop without a settings record, because it reads the
// player's stats and the account module instead.
void SettingsPageAccounts::Init(std::shared_ptr<ProfileSettingsData> settingsData, ProfileSettingsButtonEvents* events,
                                std::function<void()> save, bool tutorial) {
  SettingsPageBase::Init(std::move(settingsData), events, std::move(save), tutorial);
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // The widget is a component of a nested template, made after the page's own parts: found here.
  if (!_socialIdWidget)
    if (auto* part = sceneObject()->FindChild("_socialIdWidget")) _socialIdWidget = part->FindComponent<SettingsSocialIdWidget>();
  if (_socialIdWidget) _socialIdWidget->Initialize(stats ? stats->profile().platform : std::string());
  OnUpdateAccountData();
  if (buttonEvents) {
    auto self = weak<SettingsPageAccounts>();
    // Lets the holder of the events ask for a redraw after the account data changes. There is one
    // slot, so the last page initialised gets the call.
    buttonEvents->onUpdateAccountDataCallback = [self] {
      if (auto* page = self.get()) page->OnUpdateAccountData();
    };
  }
  // With no social network service present, `device` is false and the logout button is shown.
  const bool device = Merovint::Socnet::SocialNetwork::hasInstance() && Merovint::Socnet::SocialNetwork::instance()->currentSocnet() == SocnetType::MobileDevice;
  ShowControl(_logoutButton, !device);
}

void SettingsPageAccounts::FindBindWidgets() {
  // The widgets are components of nested templates, made after the page's own parts.
  auto* root = sceneObject();
  if (!_phoneWidget)
    if (auto* phone = root->FindChild("_phoneWidget")) _phoneWidget = phone->FindComponent<SettingsBindUserDataWidget>();
  if (!_emailWidget)
    if (auto* email = root->FindChild("_emailWidget"); email && (_emailWidget = email->FindComponent<SettingsBindUserDataWidget>())) {
      // The same component class serves phone and e-mail, so the e-mail wording is set here,
      // before `Initialize` reads the keys.
      _emailWidget->buttonLocaleKey = "settings_bind_email";
      _emailWidget->buttonDefault = "Bind e-mail";
      _emailWidget->changeButtonLocaleKey = "settings_change_email";
      _emailWidget->changeButtonDefault = "Change e-mail";
      _emailWidget->placeholderLocaleKey = "settings_email_not_specified";
      _emailWidget->placeholderDefault = "E-mail not specified";
    }
}

// Rebuilds both contact widgets and the password button from the current account module. It runs
// from `Init` and again from the callback in the button events, so it looks for widgets that
// weren't found earlier.
void SettingsPageAccounts::OnUpdateAccountData() {
  FindBindWidgets();
  auto auth = AuthModule();
  // A missing contact becomes `nullopt`, which hides its widget.
  auto record = [](const std::shared_ptr<Config::AuthInfoConfig>& info) -> std::optional<SettingsBindUserDataWidget::Record> {
    if (!info) return std::nullopt;
    return SettingsBindUserDataWidget::Record{info->value, info->isConfirmed};
  };
  const uint64_t reward = auth ? auth->confirmationReward : 0;
  // Wraps a member of the events, not its present value: the handler is read at the press, so one
  // assigned later still works and an unset one does nothing.
  auto event = [this](std::function<void()> ProfileSettingsButtonEvents::*member) {
    return [this, member] {
      if (buttonEvents && buttonEvents->*member) (buttonEvents->*member)();
    };
  };
  if (_phoneWidget)
    _phoneWidget->Initialize(auth ? record(auth->phone) : std::nullopt, event(&ProfileSettingsButtonEvents::onLinkPhonePressed),
                             event(&ProfileSettingsButtonEvents::onSendCodePhonePressed),
                             event(&ProfileSettingsButtonEvents::onChangePhonePressed), reward);
  if (_emailWidget)
    _emailWidget->Initialize(auth ? record(auth->email) : std::nullopt, event(&ProfileSettingsButtonEvents::onLinkEmailPressed),
                             event(&ProfileSettingsButtonEvents::onSendCodeEmailPressed),
                             event(&ProfileSettingsButtonEvents::onchangeEmailPressed), reward);
  // Changing the password needs at least one confirmed contact, phone or e-mail.
  bool password = false;
  if (auth && auth->phone && auth->phone->isConfirmed) password = true;
  else if (auth && auth->email && auth->email->isConfirmed) password = true;
  ShowControl(_changePasswordButton, password);
}

void SettingsPageAccounts::OnLogoutPressed() {
  if (buttonEvents && buttonEvents->onLogoutPressed) buttonEvents->onLogoutPressed();
}

void SettingsPageAccounts::OnChangePasswordPressed() {
  if (buttonEvents && buttonEvents->onChangePasswordPressed) buttonEvents->onChangePasswordPressed();
}

void SettingsPageAccounts::OnDestroying() {
  // The events can outlive the page, so the callback is removed from them with it.
  if (buttonEvents) buttonEvents->onUpdateAccountDataCallback = nullptr;
}

// ---- Social account row

SettingsSocialIdWidget::SettingsSocialIdWidget()
    : icons{{SocnetType::VKontakte, "emoji:💙", engine::Color::FromBytes(0, 119, 255)},
            {SocnetType::Odnoklassninki, "emoji:🧡", engine::Color::FromBytes(238, 130, 8)},
            {SocnetType::Facebook, "emoji:📘", engine::Color::FromBytes(59, 89, 152)},
            {SocnetType::Google, "emoji:🌐", engine::Color::FromBytes(219, 68, 55)},
            {SocnetType::Apple, "emoji:🍎", engine::Color::FromBytes(28, 28, 30)}} {}

void SettingsSocialIdWidget::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void SettingsSocialIdWidget::Initialize(const std::string& platform) {
  // The row is hidden for device and own-auth accounts, which aren't social networks.
  const bool shown = PlatformToSocialMap::IsSocialNetwork(platform);
  sceneObject()->SetActive(shown);
  if (!shown) return;
  const SocnetType type = PlatformToSocialMap::PlatformToSocnetType(platform);
  const auto found = std::find_if(icons.begin(), icons.end(), [type](const SocialIdIconsData& d) { return d.socnetType == type; });
  if (_icon) _icon->SetSprite(found != icons.end() ? found->icon : std::string());
  // A network without an entry in `icons` gets an opaque black background and no picture, but its
  // title is still shown.
  if (_background) _background->SetColor(found != icons.end() ? found->backgroundColor : engine::Color(0, 0, 0, 1));
  ShowText(_socialIdTitle, PlatformToSocialMap::GetTextBySocnetType(type));
}

// ---- Platforms

SocnetType PlatformToSocialMap::PlatformToSocnetType(const std::string& platform) {
  if (platform == "vk") return SocnetType::VKontakte;
  if (platform == "ok") return SocnetType::Odnoklassninki;
  if (platform == "gg") return SocnetType::Google;
  if (platform == "md") return SocnetType::MobileDevice;
  if (platform == "ai") return SocnetType::Apple;
  if (platform == "auth") return SocnetType::Auth;
  // Any code not listed above is taken as Facebook, so `IsSocialNetwork` answers true for an
  // unknown platform too. A new non-social platform needs its own line here and in that check.
  return SocnetType::Facebook;
}

bool PlatformToSocialMap::IsSocialNetwork(const std::string& platform) {
  const SocnetType type = PlatformToSocnetType(platform);
  return type != SocnetType::MobileDevice && type != SocnetType::Auth;
}

std::string PlatformToSocialMap::GetTextBySocnetType(SocnetType type) {
  // A value without a name falls back to "Facebook", which gives the key
  // "ostrel_social_id_name_facebook" and the same word as default text.
  const char* known = Records::EnumName(type);
  std::string name = known ? known : "Facebook";
  std::string lower = name;
  // The cast to `unsigned char` matters: `std::tolower` is undefined for negative values other
  // than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return LocalizationData::instance().GetString("ostrel_social_id_name_" + lower, name);
}

// ---- Factory

void SettingsPageInstance::Clear() {
  // Nulling the pointer makes a second call harmless.
  if (instance) engine::SceneObject::Destroy(instance);
  instance = nullptr;
}

SettingsPageFactory::SettingsPageFactory()
    : pagesData{{SettingsPageType::profile, "Widgets/hdpi/Settings/SettingsPageProfile", "settings_profile", "Profile"},
                {SettingsPageType::privacy, "Widgets/hdpi/Settings/SettingsPagePrivacy", "settings_privacy", "Privacy"},
                {SettingsPageType::notifications, "Widgets/hdpi/Settings/SettingsPageNotifications", "settings_notifications",
                 "Notifications"},
                {SettingsPageType::accounts, "Widgets/hdpi/Settings/SettingsPageAccounts", "settings_accounts", "Accounts"}} {}

// Instantiates the page's prefab under the container and resolves its title in the current
// language. The page isn't usable until its `Init` is called. A type missing from `pagesData`
// gives `nullopt`.
std::optional<SettingsPageInstance> SettingsPageFactory::CreatePage(SettingsPageType type, engine::SceneObject* pageContainer) const {
  for (const auto& data : pagesData) {
    if (data.type != type) continue;
    SettingsPageInstance page;
    page.instance = engine::Prefabs::Instantiate(data.prefab, pageContainer);
    page.titleText = LocalizationData::instance().GetString(data.titleLocKey, data.titleLocDef);
    return page;
  }
  return std::nullopt;
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation and registers each class under the name by which
// the component registry knows it. A new page or widget class needs its line here.
[[maybe_unused]] const bool kSettingsPagesRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SettingsPageProfile>("SettingsPageProfile");
  engine::ComponentRegistry::Register<Vorl::SettingsPagePrivacy>("SettingsPagePrivacy");
  engine::ComponentRegistry::Register<Vorl::SettingsPageNotifications>("SettingsPageNotifications");
  engine::ComponentRegistry::Register<Vorl::SettingsPageAccounts>("SettingsPageAccounts");
  engine::ComponentRegistry::Register<Vorl::SettingsBindUserDataWidget>("SettingsBindUserDataWidget");
  engine::ComponentRegistry::Register<Vorl::GenderSelectPanel>("GenderSelectPanel");
  engine::ComponentRegistry::Register<Vorl::RelationshipSettingsPanel>("RelationshipSettingsPanel");
  engine::ComponentRegistry::Register<Vorl::SettingsSocialIdWidget>("SettingsSocialIdWidget");
  return true;
}();
}  // namespace
