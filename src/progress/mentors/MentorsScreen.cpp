/*
 * Drives the free mentor's screen from the state published by MentorsService. While shown, the
 * model listens to serviceState and newWardsAmount and passes each change to the view, which picks
 * the welcome, the languages or the header with statistics. Presses travel back through callbacks
 * to the model, which calls the service, opens dialogs or navigates, and reports clicks to
 * Statistic. The Initial state wires the main panels and starts loading; later states refresh the
 * data or the spinner. Callbacks hold the view weakly, and the model's service listeners check
 * _life before using the screen.
 */
#include "progress/mentors/MentorsScreen.h"

#include <stdexcept>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "progress/ProgressCollaborators.h"
#include "progress/mentors/MentorsLanguagePanel.h"
#include "progress/mentors/WardsStatScrollPanel.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PersonalDialogShowParameter.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(MentorsScreen, "MentorsScreen", MentorsScreenView)
VORL_PART_BINDING(WardsStatScrollPanel);

namespace {
// Used both as the place in click statistics and as the prefix of log lines.
constexpr const char* kMentorsPlace = "MentorsScreen";
// Null without an Openers instance; each caller checks it before opening anything.
UI::Openers* MentorsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

// ---- Header

void HeaderDropdownMenu::OnCreated() { Bind(); }

void HeaderDropdownMenu::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Bind may run many times; listeners are attached only once, and not before the refuse button
  // has been found.
  if (_bound || !_menuRefuseButton) return;
  _bound = true;
  auto self = weak<HeaderDropdownMenu>();
  _menuRefuseButton->onClick.AddListener([self] {
    auto* menu = self.get();
    if (!menu) return;
    // The menu closes before the callback runs, so whatever the callback opens does not appear
    // with the menu still open.
    menu->SetOpen(false);
    if (menu->_onRefusePressed) menu->_onRefusePressed();
  });
  if (_menuHideButton)
    _menuHideButton->onClick.AddListener([self] {
      if (auto* menu = self.get()) menu->SetOpen(false);
    });
}

void HeaderDropdownMenu::Init(std::function<void()> onRefusePressed) {
  Bind();
  // The listener reads this field when pressed, so a new callback takes effect without another
  // listener.
  _onRefusePressed = std::move(onRefusePressed);
}

// Open simply means that the menu's scene object is active.
void HeaderDropdownMenu::SetOpen(bool open) { sceneObject()->SetActive(open); }

void MentorsHeaderPanel::OnCreated() { Bind(); }

void MentorsHeaderPanel::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_bound || !_dropdownButton) return;
  _bound = true;
  auto self = weak<MentorsHeaderPanel>();
  _dropdownButton->onClick.AddListener([self] {
    if (auto* header = self.get()) header->ToggleMenu();
  });
  if (_headerBackButton)
    _headerBackButton->onClick.AddListener([self] {
      // The callback may still be unset here, since OnCreated binds the button before Init
      // supplies it.
      if (auto* header = self.get(); header && header->_onBackPressed) header->_onBackPressed();
    });
}

void MentorsHeaderPanel::Init(std::function<void()> onBackPressed, std::function<void()> onRefused) {
  Bind();
  _onBackPressed = std::move(onBackPressed);
  onRefusedPressed = std::move(onRefused);
  if (!_dropdownMenu) return;
  auto self = weak<MentorsHeaderPanel>();
  // The menu is given a forwarder rather than the callback itself, so it uses whichever
  // onRefusedPressed is current when pressed.
  _dropdownMenu->Init([self] {
    if (auto* header = self.get(); header && header->onRefusedPressed) header->onRefusedPressed();
  });
  // Each Init leaves the menu closed, whatever state it was in.
  _dropdownMenu->SetOpen(false);
}

void MentorsHeaderPanel::ToggleMenu() {
  if (_dropdownMenu) _dropdownMenu->SetOpen(!_dropdownMenu->isOpen());
}

// ---- Totals and the list

void UserStatsPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void UserStatsPanel::Show(const UserWardsStatsModel& stats) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_activeWardsText) _activeWardsText->SetText(std::to_string(stats.activeWardsAmount));
  if (_totalWardsText) _totalWardsText->SetText(std::to_string(stats.totalWardsAmount));
  if (_coinsReceivedText) _coinsReceivedText->SetText(std::to_string(stats.rewardsCollectedAmount));
}

void MentorStatsPanel::OnCreated() { Bind(); }

void MentorStatsPanel::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The guard keeps repeated Binds from stacking listeners, which would open the rules several
  // times for one press.
  if (_bound || !_statsRulesButton) return;
  _bound = true;
  auto self = weak<MentorStatsPanel>();
  _statsRulesButton->onClick.AddListener([self] {
    if (auto* panel = self.get()) panel->OnRulesPressed();
  });
}

void MentorStatsPanel::Init(WardPressed onWardPressed, std::function<void()> onBottomReached, std::function<void()> onRulesPressed,
                            std::function<void(const std::vector<uint64_t>&)> onWardsSeen) {
  Bind();
  // Stored before the wards panel check, so the rules button works even in a layout without the
  // list.
  _onRulesPressed = std::move(onRulesPressed);
  if (!_wardsPanel) return;
  _wardsPanel->Initialization(std::move(onWardPressed), std::move(onBottomReached),
                              [onWardsSeen = std::move(onWardsSeen)](const std::vector<Widgets::WardItem>& wards) {
                                // Turns the rows reported as seen into user ids, skipping null
                                // wards; if none remain, onWardsSeen is not called.
                                std::vector<uint64_t> ids;
                                for (const auto& ward : wards)
                                  if (ward) ids.push_back(ward->userId());
                                if (onWardsSeen && !ids.empty()) onWardsSeen(ids);
                              });
}

void MentorStatsPanel::OnRulesPressed() {
  if (_onRulesPressed) _onRulesPressed();
}

void MentorStatsPanel::SetLoading(bool loading) {
  // Init calls this for every service state, possibly before the panel has had its own Init, so it
  // binds first.
  Bind();
  if (_loadingSpinner) _loadingSpinner->SetActive(loading);
}

void MentorStatsPanel::ShowData(const UserWardsStatsModel& stats, const std::vector<std::shared_ptr<WardModel>>& wards, bool firstPage,
                                bool scroll) {
  Bind();
  if (_userStatsPanel) _userStatsPanel->Show(stats);
  // On the first page the list may be empty only because nothing has been loaded yet, so the stub
  // is left as it is until a later update.
  if (!firstPage && _emptyStub) _emptyStub->SetActive(wards.empty());
  // Scrolling needs both a request for it and a later page: new data passes scroll true and
  // firstPage false and scrolls, while Initial and a collected reward do not.
  if (_wardsPanel) _wardsPanel->ShowWards(wards, scroll && !firstPage);
  if (_listTitle) _listTitle->SetActive(!wards.empty());
  if (!wards.empty()) ShowChatHint();
}

// Once an installation: the first ward row's chat button, pointed at.
void MentorStatsPanel::ShowChatHint() {
  // The stored key outlives the screen, so the hint and its statistics event happen once and later
  // calls return here.
  if (engine::Preferences::HasKey(kChatHintShownKey)) return;
  if (_chatHint) {
    if (_chatHintText) _chatHintText->SetText(LocalizationData::instance().GetString(HINT_CHAT_KEY, "Talk to new mentees"));
    _chatHint->SetActive(true);
  }
  Statistic::Send("hint_show", "chat_with_ward_hint", "");
  engine::Preferences::SetInt(kChatHintShownKey, 1);
  // Written out at once instead of waiting for a later save, so the hint does not return after a
  // restart.
  engine::Preferences::Save();
}

void MentorStatsPanel::ShowNewWardsHint(int amount) {
  Bind();
  // Zero means there is nothing to announce: the hint is hidden and the remembered text is cleared
  // with it.
  if (amount == 0) {
    if (_newWardsHint) _newWardsHint->SetActive(false);
    _newWardsHintShown.clear();
    return;
  }
  std::string text = LocalizationData::instance().GetString(HINT_NEW_ITEMS_KEY, "You have {amount} new mentees");
  // 8 is the length of "{amount}". With amount 3 the fallback text becomes "You have 3 new
  // mentees"; a translation without the placeholder is shown unchanged.
  if (auto at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, std::to_string(amount));
  _newWardsHintShown = text;
  if (_newWardsHintLabel) _newWardsHintLabel->SetText(text);
  if (_newWardsHint) _newWardsHint->SetActive(true);
  Statistic::Send("hint_show", "new_wards_hint", "");
}

// ---- Model

MentorsService* MentorsScreen::service() const {
  // Null when the links hold no collaborators record, so callers check the result.
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->mentorsService : nullptr;
}

void MentorsScreen::SendClick(const std::string& value, const std::string& reference) {
  // Without a reference the event is sent with three arguments, not with an empty fourth one.
  if (reference.empty()) Statistic::Send("click_button", value, kMentorsPlace);
  else Statistic::Send("click_button", value, kMentorsPlace, reference);
}

engine::Routine MentorsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  MentorsService* mentors = service();
  if (mentors) {
    // The listeners capture this, so each one tests the token first and ignores changes that
    // arrive after the screen is destroyed.
    std::weak_ptr<char> life = _life;
    _stateSubscription = mentors->serviceState.Subscribe([this, life](const MentorsServiceState& now) {
      if (!life.expired()) UpdateByState(now);
    });
    _newWardsSubscription = mentors->newWardsAmount.Subscribe([this, life](const int& amount) {
      if (!life.expired()) UpdateNewWards(amount);
    });
  }
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine MentorsScreen::OnHiding(UI::ProgressStatePtr state) {
  // Both subscriptions end before SendWardsShown, so changes it may cause in the service no longer
  // reach a screen that is closing.
  _stateSubscription.reset();
  _newWardsSubscription.reset();
  if (MentorsService* mentors = service()) mentors->SendWardsShown();
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

void MentorsScreen::UpdateByState(MentorsServiceState state) {
  MentorsService* mentors = service();
  if (!mentors) return;
  // The view is set up before GetStats is called, so the states that follow from the request find
  // the panel callbacks in place.
  if (auto* view = _view()) view->Init(state, mentors->GetUserStatsModel(), mentors->GetModelData());
  if (state == MentorsServiceState::Initial) mentors->GetStats();
}

void MentorsScreen::UpdateNewWards(int amount) {
  if (auto* view = _view()) view->UpdateNewWards(amount);
}

void MentorsScreen::OnWelcomeAccepted() {
  SendClick("acceptMentorship");
  if (MentorsService* mentors = service()) mentors->AcceptMentorship();
}

void MentorsScreen::OnWelcomeRefused() {
  SendClick("refuse");
  // Takes the service out of Welcome before leaving; on this path the player goes back to the
  // previous screen.
  if (MentorsService* mentors = service()) mentors->SetInitialState();
  GoPreviousScreen();
}

void MentorsScreen::OnLanguagesSelected(const std::vector<std::string>& languages) {
  MentorsService* mentors = service();
  if (!mentors) return;
  // The answer may come after the screen has been destroyed, so the callback checks the token
  // before it touches this.
  std::weak_ptr<char> life = _life;
  mentors->SelectLanguages(languages, [this, life](bool accepted) {
    if (!life.expired()) OnMentorshipAccepted(accepted);
  });
}

void MentorsScreen::OnMentorshipAccepted(bool accepted) {
  // Success needs nothing here, since the screen follows serviceState. A failure is logged and the
  // service is put back to its initial state.
  if (accepted) return;
  Logg::LogError("[MentorsScreen] Unable to accept mentorship!");
  if (MentorsService* mentors = service()) mentors->SetInitialState();
}

void MentorsScreen::OnRefusingMentorship() {
  SendClick("refuseMentorship");
  // Only opens the confirmation dialog; the service is not called from here.
  if (auto* ui = MentorsUi()) ui->ShowDialogOverOthers<UI::FreeMentorsRefuseDialogKey>();
}

void MentorsScreen::OnRulesButtonPressed() {
  SendClick("rules");
  if (auto* ui = MentorsUi()) ui->ShowDialogOverOthers<UI::FreeMentorsRulesDialogKey>();
}

void MentorsScreen::OnWardButtonPressed(const std::shared_ptr<WardModel>& ward, WardItemButtonType type) {
  if (!ward) return;
  // The ward's user id goes along with the click, so the statistics tell which ward was pressed.
  const std::string reference = std::to_string(ward->userId());
  switch (type) {
    case WardItemButtonType::Chat: {
      SendClick("chat", reference);
      // The click has already been counted; without a profile there is nobody to open a dialog
      // with.
      if (!ward->profile) return;
      PersonalDialogScreenParams params;
      params.profile = ward->profile;
      params.isWard = true;
      if (auto* ui = MentorsUi()) ui->ShowScreenNamed("PersonalDialogScreen", std::any(PersonalDialogShowParameter(params)));
      return;
    }
    case WardItemButtonType::Reward:
      if (MentorsService* mentors = service()) mentors->GetWardReward(ward->userId(), {});
      SendClick("reward", reference);
      return;
  }
  // Reached only by a value outside the two cases, since both of them return.
  Logg::LogError(std::string("[") + kMentorsPlace + "] No action implemented for button type: " + std::to_string(static_cast<int>(type)));
}

void MentorsScreen::OnBottomReached() {
  // Reaching the end of the list asks for more through the same call that loads the first page.
  if (MentorsService* mentors = service()) mentors->GetStats();
}

void MentorsScreen::OnWardsSeen(const std::vector<uint64_t>& ids) {
  if (MentorsService* mentors = service()) mentors->MarkWardAsViewed(ids);
}

void MentorsScreen::GoPreviousScreen() {
  if (auto* ui = MentorsUi()) ui->ShowPreviousScreen();
}

// ---- View

void MentorsScreenView::Init(MentorsServiceState state, const UserWardsStatsModel& stats,
                             const std::vector<std::shared_ptr<WardModel>>& wards) {
  const bool welcome = state == MentorsServiceState::Welcome;
  const bool languages = state == MentorsServiceState::ChoseLanguage;
  if (_welcomePanel) _welcomePanel->sceneObject()->SetActive(welcome);
  if (_languagePanel) _languagePanel->sceneObject()->SetActive(languages);
  // The header and the statistics share one condition, so they appear together in every state
  // except Welcome and ChoseLanguage.
  _headerPanel->sceneObject()->SetActive(!welcome && !languages);
  _statsPanel->sceneObject()->SetActive(!welcome && !languages);
  // Set on every state, so any change away from RequestingData also turns the spinner off.
  _statsPanel->SetLoading(state == MentorsServiceState::RequestingData);
  auto self = weak<MentorsScreenView>();
  // Resolves the view and then its model at the time of the press, giving null if either is gone;
  // the callbacks below copy this lambda instead of holding raw pointers.
  auto model = [self]() -> MentorsScreen* {
    auto* v = self.get();
    return v ? v->_viewModel() : nullptr;
  };
  switch (state) {
    case MentorsServiceState::Welcome:
      if (_welcomePanel)
        _welcomePanel->Init(
            [model] {
              if (auto* m = model()) m->OnWelcomeAccepted();
            },
            [model] {
              if (auto* m = model()) m->OnWelcomeRefused();
            });
      return;
    case MentorsServiceState::ChoseLanguage:
      if (_languagePanel)
        _languagePanel->Initialize(
            [self, model](const std::vector<std::string>& codes) {
              auto* v = self.get();
              // Checked again at press time because the view or its optional panel may have gone
              // since the callback was made.
              if (!v || !v->_languagePanel) return;
              // The page the accept opens answers it: one press, one accept.
              v->RunOnce(v->_languagePanel->acceptButton(), [model, codes] {
                if (auto* m = model()) m->OnLanguagesSelected(codes);
              });
            },
            [model] {
              if (auto* m = model()) m->GoPreviousScreen();
            });
      return;
    case MentorsServiceState::Initial:
      // The header and list callbacks are set only in this state, so the data states below rely on
      // Initial having come first.
      _headerPanel->Init(
          [model] {
            if (auto* m = model()) m->GoPreviousScreen();
          },
          [model] {
            if (auto* m = model()) m->OnRefusingMentorship();
          });
      _statsPanel->Init(
          [model](const std::shared_ptr<WardModel>& ward, WardItemButtonType type) {
            if (auto* m = model()) m->OnWardButtonPressed(ward, type);
          },
          [model] {
            if (auto* m = model()) m->OnBottomReached();
          },
          [model] {
            if (auto* m = model()) m->OnRulesButtonPressed();
          },
          [model](const std::vector<uint64_t>& ids) {
            if (auto* m = model()) m->OnWardsSeen(ids);
          });
      // firstPage is true, which leaves the empty stub alone; wards the service already holds are
      // still listed.
      _statsPanel->ShowData(stats, wards, true, false);
      return;
    case MentorsServiceState::RequestingData:
    case MentorsServiceState::NoNewData:
      // The list stays as drawn; only the panel visibility and the spinner set above have changed.
      return;
    case MentorsServiceState::DataUpdated:
      _statsPanel->ShowData(stats, wards, false, true);
      return;
    case MentorsServiceState::RewardCollected:
      // No scrolling, so the list is not moved away from the ward whose reward was just collected.
      _statsPanel->ShowData(stats, wards, false, false);
      return;
  }
  // The cases above all return, so only a state without a case gets here.
  Logg::LogError(std::string("[") + kMentorsPlace + "] Unknown service state: " + std::to_string(static_cast<int>(state)));
}

void MentorsScreenView::UpdateNewWards(int amount) { _statsPanel->ShowNewWardsHint(amount); }

}  // namespace Vorl

namespace {
// Registers the header, menu and statistics components by name during static initialization; the
// constant itself carries no information.
[[maybe_unused]] const bool kMentorsScreenPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::HeaderDropdownMenu>("HeaderDropdownMenu");
  engine::ComponentRegistry::Register<Vorl::MentorsHeaderPanel>("MentorsHeaderPanel");
  engine::ComponentRegistry::Register<Vorl::UserStatsPanel>("UserStatsPanel");
  engine::ComponentRegistry::Register<Vorl::MentorStatsPanel>("MentorStatsPanel");
  return true;
}();
}  // namespace
