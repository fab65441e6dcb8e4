/*
 * Runs the voice game's bottom bar, the red-dot logic behind its profile tab, and the game centre
 * panel. Setup binds the parts, takes over a notify controller, attaches the bar as its observer
 * and asks for a first check; the answer comes back through UpdateNotify, which switches the dot.
 * Tab changes reach onTabSelected either from a toggle's own event or from the two tab setters.
 * The controller is shared state between Setup and Clear, so whatever ends a showing must go
 * through Clear. Game centre buttons keep an action and an active flag, and a press needs both.
 */
#include "games/voice_rooms/VoiceGameFooter.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/timers/Counters.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::Counter);
VORL_PART_BINDING(Vorl::VoiceGameGameCenterButton);

namespace Vorl {

std::string VoiceGameFooterTabName(VoiceGameFooterPanelTab tab) {
  switch (tab) {
    case VoiceGameFooterPanelTab::Home: return "Home";
    case VoiceGameFooterPanelTab::GameCenter: return "GameCenter";
    case VoiceGameFooterPanelTab::Dialogs: return "Dialogs";
    case VoiceGameFooterPanelTab::Profile: return "Profile";
  }
  return {};
}

// ---- Dot sources

namespace {
// The config singleton is tested before it is fetched, so the dot sources can be asked before a
// config exists and get null.
GameConfig* VoiceFooterConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
}  // namespace

bool VorlPassVoiceGameNotify::CheckActive() const {
  const GameConfig* config = VoiceFooterConfig();
  auto pass = config ? config->vorlPassConfig() : nullptr;
  // A waiting reward settles the answer, and the sale switch is not asked. Without a config, a
  // pass or its season, the sale switch alone decides.
  if (pass && pass->seasonInfo && pass->seasonInfo->hasReward) return true;
  return _isActiveSale && _isActiveSale();
}

bool AlbumVoiceGameNotify::CheckActive() const {
  const GameConfig* config = VoiceFooterConfig();
  if (!config || !config->albums) return false;
  // Equal sums end the check before the feature switch is asked. A missing switch counts as albums
  // being off.
  if (config->albums->controlSum() == engine::Preferences::GetString(Albums::AlbumsConfig::kControlSumKey, "")) return false;
  return _isEnabled && _isEnabled();
}

bool GuestVoiceGameNotify::CheckActive() const {
  auto player = UI::PlayerView();
  return player && player->guestCount() != 0;
}

VoiceGameNotifyController::VoiceGameNotifyController(const VoiceRoomsCollaborators* links) {
  // Null links give the sources empty functions, which they read as off; the pass source can then
  // still answer through a waiting reward.
  _voiceGameNotifies.push_back(std::make_unique<VorlPassVoiceGameNotify>(links ? links->isPassSaleActive : nullptr));
  _voiceGameNotifies.push_back(std::make_unique<AlbumVoiceGameNotify>(links ? links->isAlbumsEnabled : nullptr));
  _voiceGameNotifies.push_back(std::make_unique<GuestVoiceGameNotify>());
}

// Observers are raw pointers the controller does not own, so they must detach before they die. One
// attached twice is told twice, and a Detach takes out a single entry.
void VoiceGameNotifyController::Attach(IVoiceGameNotifyObserver* observer) { _observers.push_back(observer); }

void VoiceGameNotifyController::Detach(IVoiceGameNotifyObserver* observer) {
  auto it = std::find(_observers.begin(), _observers.end(), observer);
  if (it != _observers.end()) _observers.erase(it);
}

void VoiceGameNotifyController::Notify() {
  // An observer may detach while told; the list is walked as it stood.
  const std::vector<IVoiceGameNotifyObserver*> observers = _observers;
  for (auto* observer : observers) observer->UpdateNotify(this);
}

// Observers are told even when the value stays the same, so a freshly attached one gets its state
// from the next check.
void VoiceGameNotifyController::SetIsActive(bool value) {
  _isActive = value;
  Notify();
}

void VoiceGameNotifyController::CheckActive() {
  const bool any = std::any_of(_voiceGameNotifies.begin(), _voiceGameNotifies.end(),
                               [](const std::unique_ptr<IVoiceGameNotify>& n) { return n && n->CheckActive(); });
  SetIsActive(any);
}

// ---- Footer

void VoiceGameFooterPanel::OnCreated() { BindParts(); }

// Parts made after the bar's own components are bound at a later call; each toggle is listened
// to once.
void VoiceGameFooterPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // One group keeps one tab on; a tab tapped again stays on.
  auto* group = root->FindComponent<engine::ToggleGroup>();
  if (!group) group = root->MakeComponent<engine::ToggleGroup>();
  // The loop index ties a tab to its flag in _listening. A fifth tab needs an entry here, a larger
  // loop bound, a larger _listening and a case in ToggleOf.
  const VoiceGameFooterPanelTab tabs[] = {VoiceGameFooterPanelTab::Home, VoiceGameFooterPanelTab::GameCenter,
                                          VoiceGameFooterPanelTab::Dialogs, VoiceGameFooterPanelTab::Profile};
  for (int i = 0; i < 4; ++i) {
    engine::Toggle* t = ToggleOf(tabs[i]);
    // A toggle that is not bound yet keeps its flag false, so a later call can still pick it up.
    if (!t || _listening[i]) continue;
    _listening[i] = true;
    t->SetGroup(group);
    // The tab is captured by value because the array is local, and the weak handle turns a late
    // event into nothing once the bar is gone.
    t->onValueChanged.AddListener([self = weak<VoiceGameFooterPanel>(), tab = tabs[i]](bool selected) {
      if (auto* footer = self.get()) footer->OnToggleChange(tab, selected);
    });
  }
}

engine::Toggle* VoiceGameFooterPanel::ToggleOf(VoiceGameFooterPanelTab tab) const {
  switch (tab) {
    case VoiceGameFooterPanelTab::Home: return _homeToggle;
    case VoiceGameFooterPanelTab::GameCenter: return _gameCenterToggle;
    case VoiceGameFooterPanelTab::Dialogs: return _dialogsToggle;
    case VoiceGameFooterPanelTab::Profile: return _profileToggle;
  }
  return nullptr;
}

void VoiceGameFooterPanel::Setup(const VoiceRoomsCollaborators* links) { Setup(std::make_unique<VoiceGameNotifyController>(links)); }

void VoiceGameFooterPanel::Setup(std::unique_ptr<VoiceGameNotifyController> controller) {
  // Binding comes first because the check and the unread count below write to the dot and the
  // counter.
  BindParts();
  // A second showing without a hiding between leaves the earlier controller first.
  Clear();
  _notifyController = std::move(controller);
  // Attaching must come before the check: the check's result reaches the bar through UpdateNotify
  // alone. The controller passed in must not be null.
  _notifyController->Attach(this);
  _notifyController->CheckActive();
  auto player = UI::PlayerView();
  // The two unread counts are added, so 3 and 2 show as 5; without a player the counter gets 0.
  UpdateMessageButton(player ? player->totalUnreadMessageCount() + player->totalUnreadMessageCountWard() : 0);
}

void VoiceGameFooterPanel::UpdateMessageButton(int unreadMessagesCount) {
  // The number is kept even without a counter part, so unreadCount() still answers.
  _unreadCount = unreadMessagesCount;
  if (_unreadMessageCounter) _unreadMessageCounter->SetCount(unreadMessagesCount);
}

void VoiceGameFooterPanel::Clear() {
  // Makes a repeated call harmless: Setup and OnDestroying both come here, with or without a
  // controller. The dot icon keeps its last look.
  if (!_notifyController) return;
  _notifyController->Detach(this);
  _notifyController.reset();
}

void VoiceGameFooterPanel::UpdateNotify(IVoiceGameNotifySubject*) {
  // The subject passed in is ignored; the bar reads the controller it owns, and having none means
  // no dot.
  if (_profileNotifyIcon) _profileNotifyIcon->SetActive(_notifyController && _notifyController->isActive());
}

bool VoiceGameFooterPanel::isProfileDotShown() const { return _profileNotifyIcon && _profileNotifyIcon->isActive(); }

void VoiceGameFooterPanel::SetActiveTab(VoiceGameFooterPanelTab tab) {
  BindParts();
  if (engine::Toggle* t = ToggleOf(tab)) t->SetIsOn(true);
  // The tab is recorded and announced even when its toggle part is absent.
  _currentTab = tab;
  onTabSelected.Invoke(tab);
}

void VoiceGameFooterPanel::SetCurrentTab(VoiceGameFooterPanelTab tab) {
  _currentTab = tab;
  onTabSelected.Invoke(tab);
}

void VoiceGameFooterPanel::OnToggleChange(VoiceGameFooterPanelTab tab, bool selected) {
  // Moving from Home to Dialogs turns one toggle off and another on; dropping the first report
  // leaves Dialogs as the tab that is announced.
  if (!selected) return;
  _currentTab = tab;
  onTabSelected.Invoke(tab);
}

// ---- Game centre

void VoiceGameGameCenterButton::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // A button found once is kept, so repeated Initialize calls do not add a second click listener.
  // If none was found, the next call looks again.
  if (_button) return;
  _button = root->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<VoiceGameGameCenterButton>()] {
      if (auto* b = self.get()) b->OnButtonPressed();
    });
}

void VoiceGameGameCenterButton::Initialize(std::function<void()> onPressed, bool isActive) {
  BindParts();
  _onPressed = std::move(onPressed);
  _isActive = isActive;
  // The two markers are opposites: an active game shows its play button and hides the coming-soon
  // sign.
  if (_playButton) _playButton->SetActive(isActive);
  if (_comingSoon) _comingSoon->SetActive(!isActive);
}

void VoiceGameGameCenterButton::OnButtonPressed() {
  if (_isActive && _onPressed) _onPressed();
}

void VoiceGameGameCenterPanel::Initialize(InitParameters initParameters) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_bottleButton) _bottleButton->Initialize(std::move(initParameters.onBottlePressed), true);
  if (_carromButton) _carromButton->Initialize(nullptr, false);
  if (_ludoButton) _ludoButton->Initialize(nullptr, false);
}

void VoiceGameGameCenterPanel::SetActive(bool value) { sceneObject()->SetActive(value); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kVoiceGameFooterViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameFooterPanel>("VoiceGameFooterPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameGameCenterButton>("VoiceGameGameCenterButton");
  engine::ComponentRegistry::Register<Vorl::VoiceGameGameCenterPanel>("VoiceGameGameCenterPanel");
  return true;
}();
}  // namespace
