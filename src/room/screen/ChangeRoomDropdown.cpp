/*
 * Drives the menu for changing or leaving a room, its hard-exit popup, and the holder that picks
 * one of two menu forms. Show fills the menu from the room's state and the data passed in; a press
 * raises a signal for the owner to act on and, except for the matched players refresh, closes the
 * menu. A countdown started by Init lowers the change timer on a persistent host, so it runs on
 * while the menu is closed, and ResetTimer sets its length. Show and Tick both derive the buttons'
 * state from that timer, so a change to one usually needs the same change in the other.
 */
#include "room/screen/ChangeRoomDropdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/reactive/CoroutinesHost.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/ShortProfile.h"
#include "dialogs/social/FriendListDialogData.h"
#include "games/dating/DatingRoutesOnboardingWidgets.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/UiElements.h"
#include "net/records/RoomStateRecords.h"
#include "ui/widgets/player/JoinFriendElementWidget.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(InteractionsListView);

namespace {
namespace CH = Merovint::Utils;

// The buttons that a running countdown disables.
const char* const kRoomButtons[] = {"_randomRoomButton", "_playTodButton", "_voiceButton", "_internationalButton",
                                    "_joinFriendButton"};

engine::Markup CountdownMarkup(const std::string& key, const std::string& defaultText, float changeTimer) {
  // The template is ours (with its colour and clock mark); the seconds are a number.
  return engine::Markup::Format(UI::Dialogs::Loc(key, defaultText), {{"{value}", ChangeRoomDropdown::CountdownValue(changeTimer)}});
}
}  // namespace

// ---- Hard-exit popup

void HardExitDropdown::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void HardExitDropdown::Show() {
  // Binds the parts again, so the popup works even when it is shown before its own creation step
  // has run.
  OnCreated();
  _shown = true;
  sceneObject()->SetActive(true);
}

void HardExitDropdown::Hide() {
  _shown = false;
  sceneObject()->SetActive(false);
}

std::string HardExitDropdown::timerText() const { return _timerText ? _timerText->text() : ""; }

// ---- Recent partners

void InteractionsListView::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
}

// Rebuilds the whole list on each call. Missing data, no players or a player already waiting to
// join a friend hide the block, after the old rows have been removed.
void InteractionsListView::Initialize(const FriendListDialogData* data, std::function<void()> hideMenuAction, bool inJoinQueue) {
  // A missing list part is taken to mean that the parts are not bound yet, as can happen when the
  // block is filled before it was created.
  if (!_playersList) OnCreated();
  _hideMenuAction = std::move(hideMenuAction);
  // The rows are held weakly, so one that was destroyed together with its parent reads as null and
  // is skipped.
  for (auto& element : _elements)
    if (element) engine::SceneObject::Destroy(element->sceneObject());
  _elements.clear();
  if (!data || data->players.empty() || inJoinQueue) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // A negative count is raised to 0 before the cast; as a size_t it would become a huge number and
  // lift the limit. With 12 players, a count of 5 gives 5 rows, -1 gives none, and no
  // configuration gives all 12.
  const size_t most = config && config->interactionsTopConfig ? static_cast<size_t>(std::max(0, config->interactionsTopConfig->count))
                                                              : data->players.size();
  const size_t count = std::min(data->players.size(), most);
  engine::SceneObject* container = _playersList ? _playersList : sceneObject();
  for (size_t i = 0; i < count; ++i) {
    engine::SceneObject* made = engine::Prefabs::Instantiate(JoinFriendElementWidget::kPrefab, container);
    auto* element = made ? made->FindComponent<JoinFriendElementWidget>() : nullptr;
    if (!element) continue;
    element->Initialize(data->players[i]);
    element->onButtonClick = data->onUserPressed;
    // The row may still call back after this list is gone, so it holds the list weakly. The hide
    // action is read at the moment of the press, so a newer one set by Initialize is used.
    auto self = weak<InteractionsListView>();
    element->onButtonClickHideMenu = [self] {
      if (self && self->_hideMenuAction) self->_hideMenuAction();
    };
    _elements.push_back(element->weak<JoinFriendElementWidget>());
  }
}

// Without an opacity group there is nothing to dim or block, and isInteractive then reports true.
void InteractionsListView::SetInteractive(bool enable) {
  if (!_canvasGroup) return;
  _canvasGroup->SetAlpha(enable ? 1.0f : 0.5f);
  _canvasGroup->SetInteractable(enable);
}

JoinFriendElementWidget* InteractionsListView::element(size_t i) const { return i < _elements.size() ? _elements[i].get() : nullptr; }
bool InteractionsListView::isShown() const { return sceneObject()->isActive(); }
bool InteractionsListView::isInteractive() const { return !_canvasGroup || _canvasGroup->interactable(); }

// ---- The menu

std::string ChangeRoomDropdown::CountdownValue(float changeTimer) {
  // Rounds so that a running countdown does not show 0: 4.2 reads as 5 and 0.3 as 1. An exact
  // whole number reads one higher, so 5.0 shows 6.
  return std::to_string(static_cast<long long>(std::floor(changeTimer + 1)));
}

// Needs both the module switch and its configuration, since the switch alone does not prove that
// the configuration is there.
bool ChangeRoomDropdown::isToDEnabled() {
  auto& modules = Config::ModulesConfig::instance();
  return modules.GetModuleEnabled<Config::ToDConfig>() && modules.GetModuleConfig<Config::ToDConfig>() != nullptr;
}

// The queue has no state of its own here: a friend set in the player's stats means that the player
// is waiting to join.
bool ChangeRoomDropdown::isInJoinQueue() {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats && stats->friendToJoin != nullptr;
}

void ChangeRoomDropdown::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _hardExitDrop = _templateHardExitDrop;
  // A button missing from the template is skipped, so the two menu forms need not contain the same
  // set.
  auto bind = [&](const char* name, void (ChangeRoomDropdown::*handler)()) {
    if (auto* button = parts.Find<engine::Button>(name)) button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  bind("_randomRoomButton", &ChangeRoomDropdown::OnRandomRoomPressed);
  bind("_playTodButton", &ChangeRoomDropdown::OnTodRoomPressed);
  bind("_voiceButton", &ChangeRoomDropdown::OnVoicePressed);
  bind("_internationalButton", &ChangeRoomDropdown::OnInternationalRoomPressed);
  bind("_exitButton", &ChangeRoomDropdown::OnExitRoomPressed);
  bind("_joinFriendButton", &ChangeRoomDropdown::OnJoinFriendPressed);
  bind("_leaveQueueButton", &ChangeRoomDropdown::OnLeaveQueuePressed);
  // The standard and the redesigned premium buttons share one handler.
  bind("_getPremiumButton", &ChangeRoomDropdown::OnGetPremiumPressed);
  bind("_getPremiumRedesignedButton", &ChangeRoomDropdown::OnGetPremiumPressed);
  bind("_matchedPlayersRefreshButton", &ChangeRoomDropdown::OnMatchedPlayersRefreshPressed);
  bind("_closeButton", &ChangeRoomDropdown::Hide);
}

void ChangeRoomDropdown::OnRandomRoomPressed() {
  onRandomRoomPressed.Invoke(false);
  // Blocks the button beyond this press. It comes back when the next Show, or a Tick while the
  // menu is on screen, works it out again from the timer.
  SetInteractable("_randomRoomButton", false);
  Hide();
}

void ChangeRoomDropdown::OnTodRoomPressed() {
  onPlayTodPressed.Invoke();
  SetInteractable("_playTodButton", false);
  Hide();
}

// One button with two meanings. Without a voice type it searches for a speakers room; with any
// other it asks for a random room with true, where the random room button passes false.
void ChangeRoomDropdown::OnVoicePressed() {
  if (_voiceType != VoiceCommunicationInterfaceType::None) onRandomRoomPressed.Invoke(true);
  else onSearchSpeakersRoomPressed.Invoke();
  Hide();
}

void ChangeRoomDropdown::OnInternationalRoomPressed() {
  onInternationalRoomPressed.Invoke();
  SetInteractable("_internationalButton", false);
  Hide();
}

void ChangeRoomDropdown::OnExitRoomPressed() {
  onExitRoomPressed.Invoke();
  Hide();
}

void ChangeRoomDropdown::OnJoinFriendPressed() {
  onJoinToFriendPressed.Invoke();
  Hide();
}

void ChangeRoomDropdown::OnLeaveQueuePressed() {
  onLeaveJoiningQueuePressed.Invoke();
  Hide();
}

void ChangeRoomDropdown::OnGetPremiumPressed() {
  onGetPremiumPressed.Invoke();
  Hide();
}

// The menu stays open here, because the refreshed players are shown inside it.
void ChangeRoomDropdown::OnMatchedPlayersRefreshPressed() {
  // One refresh at a time: the button comes back with the answer, whichever it is.
  _presses.StartCallback(
      _matchedPlayersRefreshButton,
      [this](std::function<void()> done, std::function<void(const std::string&)>) {
        const std::function<void()> answered = [done] { done(); };
        onMatchedUsersRefreshPressed.Invoke(answered);
      },
      UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }}, UI::AfterSuccess::TakesPresses);
}

void ChangeRoomDropdown::OnDatingRoutesOnboardingPartnerPressed(const ShortProfile& partner) {
  onOnboardingPartnerPressed.Invoke(partner);
  Hide();
}

// ---- Matched players, route partners and the premium promotion

void ChangeRoomDropdown::ShowMatchedPlayers(engine::SceneObject* panel, const std::vector<Network::MatchedProfileData>& players) {
  if (!panel) return;
  // A panel without a separate list holds the rows itself, and its other children must then
  // survive; that is why only children with the row widget are destroyed below.
  engine::SceneObject* list = engine::TemplateParts(panel).FindObject("_matchedPlayersList");
  if (!list) list = panel;
  // Works on a copy, as destroying a child may change the parent's own list during the loop.
  const std::vector<engine::SceneObject*> old = list->children();
  for (engine::SceneObject* child : old)
    if (child->FindComponent<JoinFriendElementWidget>()) engine::SceneObject::Destroy(child);
  for (const auto& matched : players) {
    if (!matched.profile) continue;
    engine::SceneObject* made = engine::Prefabs::Instantiate(JoinFriendElementWidget::kPrefab, list);
    auto* element = made ? made->FindComponent<JoinFriendElementWidget>() : nullptr;
    if (!element) continue;
    element->Initialize(*matched.profile);
    auto self = weak<ChangeRoomDropdown>();
    // Keeps the id rather than a reference into the list, which a refresh may replace. The press
    // looks the player up in the current list and does nothing when the id is no longer there.
    const uint64_t userId = matched.profile->userId;
    element->onButtonClick = [self, userId](const ShortProfile&) {
      ChangeRoomDropdown* menu = self.get();
      if (!menu || !menu->_matchedUsers.onProfilePressed) return;
      for (const auto& m : menu->_matchedUsers.players)
        if (m.profile && m.profile->userId == userId) {
          // Copied because the callback may refresh or clear the matched players, which would
          // leave the loop's reference dangling. The return right after the call keeps the loop
          // from going on over a changed list.
          const Network::MatchedProfileData chosen = m;
          menu->_matchedUsers.onProfilePressed(chosen);
          return;
        }
    };
  }
  panel->SetActive(!players.empty());
}

void ChangeRoomDropdown::InitMatchedPlayersPanel(const MatchedPlayersData* matchedUsers) {
  // Both forms are hidden first, so a change of design between two openings cannot leave the other
  // panel on screen.
  UI::Dialogs::SetShown(_matchedPlayersPanel, false);
  UI::Dialogs::SetShown(_matchedPlayersPanelRedesigned, false);
  if (!matchedUsers || matchedUsers->players.empty()) return;
  // Kept as a copy: the rows use it on a later press, when the caller's object may be gone.
  _matchedUsers = *matchedUsers;
  const bool redesigned = isVipTrialRedesigned();
  // Each opening with players frees the refresh button again, even if an earlier refresh was not
  // answered.
  if (redesigned && _matchedPlayersRefreshButton) _matchedPlayersRefreshButton->SetInteractable(true);
  ShowMatchedPlayers(redesigned ? _matchedPlayersPanelRedesigned : _matchedPlayersPanel, _matchedUsers.players);
}

// Drops the players but keeps the press callback, so a later OnMatchedPlayersRefreshed can fill
// the panel again with working rows.
void ChangeRoomDropdown::ClearMatchedUsers() {
  _matchedUsers.players.clear();
  ShowMatchedPlayers(isVipTrialRedesigned() ? _matchedPlayersPanelRedesigned : _matchedPlayersPanel, {});
}

void ChangeRoomDropdown::OnMatchedPlayersRefreshed(const std::vector<Network::MatchedProfileData>& players) {
  // Stored before the rows are built, since a press searches this list and not the one passed in.
  // An empty answer hides the panel.
  _matchedUsers.players = players;
  const bool redesigned = isVipTrialRedesigned();
  ShowMatchedPlayers(redesigned ? _matchedPlayersPanelRedesigned : _matchedPlayersPanel, players);
}

std::vector<std::string> ChangeRoomDropdown::shownMatchedPlayers() const {
  std::vector<std::string> names;
  for (engine::SceneObject* panel : {_matchedPlayersPanel.get(), _matchedPlayersPanelRedesigned.get()}) {
    if (!panel || !panel->isActive()) continue;
    std::vector<JoinFriendElementWidget*> elements;
    // Rows that ShowMatchedPlayers has destroyed may still be found in the tree, so they are
    // filtered out below.
    panel->FindComponentsInChildren(elements, false);
    for (auto* e : elements)
      if (!e->sceneObject()->isDestroyed()) names.push_back(e->user().firstName);
  }
  return names;
}

void ChangeRoomDropdown::ShowOnboardingPartners(const std::vector<ShortProfile>* partners) {
  if (!_onboardingPartnersPanel) return;
  // The block is given a pointer to this member, so the partners must be copied here and not left
  // with the caller. A null list counts as empty.
  _onboardingPartners = partners ? *partners : std::vector<ShortProfile>{};
  // Made and bound once, on first use; later calls only refill it.
  if (!_partnersBlock) {
    engine::SceneObject* list = engine::TemplateParts(_onboardingPartnersPanel).FindObject("_onboardingPartnersList");
    _partnersBlock = std::make_shared<DatingRoutesOnboardingPartnersBlock>();
    _partnersBlock->Bind(list ? list : _onboardingPartnersPanel, engine::Prefabs::FindTemplate(sceneObject(), "_onboardingPartnerButtonPrefab"));
  }
  // Removes the former partners' buttons before new ones are made. It also runs for an empty list,
  // which is how old buttons disappear then.
  _partnersBlock->Dispose();
  auto self = weak<ChangeRoomDropdown>();
  if (!_onboardingPartners.empty())
    _partnersBlock->Initialize(&_onboardingPartners, [self](const ShortProfile& partner) {
      if (auto* menu = self.get()) menu->OnDatingRoutesOnboardingPartnerPressed(partner);
    });
  _onboardingPartnersPanel->SetActive(!_onboardingPartners.empty());
}

std::vector<std::string> ChangeRoomDropdown::shownOnboardingPartners() const {
  std::vector<std::string> names;
  if (!_onboardingPartnersPanel || !_onboardingPartnersPanel->isActive()) return names;
  for (const ShortProfile& p : _onboardingPartners) names.push_back(p.firstName);
  return names;
}

// The hours are not wrapped into days: 3725 seconds left give "1:02:05" and 90000 give "25:00:00".
// A moment already past counts as 0 and gives "0:00:00".
std::string ChangeRoomDropdown::PremiumTimerText(uint64_t nextAttemptTime, int64_t nowUnixSeconds) {
  const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(nextAttemptTime) - nowUnixSeconds);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(left / 3600), static_cast<long long>(left / 60 % 60),
                static_cast<long long>(left % 60));
  return text;
}

void ChangeRoomDropdown::InitPremiumPromoPanel(const PremiumPromoDropdownData& premiumPromoData) {
  const bool redesigned = isVipTrialRedesigned();
  UI::Dialogs::SetShown(_premiumPanel, !redesigned && premiumPromoData.isNeedShowPromo);
  UI::Dialogs::SetShown(_premiumPanelRedesigned, redesigned && premiumPromoData.isNeedShowPromo);
  // In spite of the source field's name this is a moment in Unix seconds, not a duration; 0 means
  // that there is no timer to show.
  _nextAttemptTime = premiumPromoData.timeLeftTillNextAttempt;
  // Must follow the two panel switches above, because the timer is shown only while one of those
  // panels is active.
  UpdatePremiumTimer();
}

void ChangeRoomDropdown::UpdatePremiumTimer() {
  if (!_premiumPanelTimer) return;
  // The server sends the moment of the next free change as Unix seconds, a moment in UTC: it is
  // compared with the UTC clock, so the wait reads the same in every time zone.
  const bool shown = _nextAttemptTime > 0 && isPremiumPromoShown();
  UI::Dialogs::SetShown(_premiumPanelTimer->sceneObject(), shown);
  if (shown) _premiumPanelTimer->SetText(PremiumTimerText(_nextAttemptTime, Utils::DateTime::UtcNow().ClockSeconds()));
}

std::string ChangeRoomDropdown::premiumPanelTimerText() const {
  return _premiumPanelTimer && _premiumPanelTimer->sceneObject()->isActive() ? _premiumPanelTimer->text() : "";
}


// The countdown runs on while the menu is closed (the room buttons it frees are read on the next
// opening); it ends with the menu.
void ChangeRoomDropdown::OnDestroying() { StopCountdown(); }

void ChangeRoomDropdown::StopCountdown() {
  if (!_countdown.empty()) CH::CoroutinesHost::StopCoroutine(_countdown);
  // Emptying the handle makes a second stop do nothing, so Init and OnDestroying can both call
  // this freely.
  _countdown = {};
}

void ChangeRoomDropdown::Init() {
  // Two loops would each subtract a tick and run the timer at double speed, so the old one is
  // stopped before a new one starts.
  StopCountdown();
  // On the persistent host: the countdown goes on while the menu is closed.
  _countdown = CH::CoroutinesHost::StartCoroutine(CountdownLoop());
}

engine::Button* ChangeRoomDropdown::ButtonPart(const std::string& name) const {
  return engine::TemplateParts(sceneObject()).Find<engine::Button>(name);
}

void ChangeRoomDropdown::SetInteractable(const char* name, bool interactable) {
  // A button that the template lacks is passed over, so callers need not know which form they are
  // in.
  if (engine::Button* button = ButtonPart(name)) button->SetInteractable(interactable);
}

void ChangeRoomDropdown::SetShown(const char* name, bool shown) {
  UI::Dialogs::SetShown(engine::TemplateParts(sceneObject()).FindObject(name), shown);
}

bool ChangeRoomDropdown::IsButtonShown(const std::string& name) const {
  engine::SceneObject* object = engine::TemplateParts(sceneObject()).FindObject(name);
  return object && object->isActive();
}

bool ChangeRoomDropdown::IsButtonInteractable(const std::string& name) const {
  engine::Button* button = ButtonPart(name);
  return button && button->interactable();
}

bool ChangeRoomDropdown::isTimerIconShown() const { return _buttonTimerIcon && _buttonTimerIcon->isActive(); }
std::string ChangeRoomDropdown::timerText() const { return _timerText ? _timerText->text() : ""; }
std::string ChangeRoomDropdown::randomRoomCaption() const { return _randomRoomCaption ? _randomRoomCaption->text() : ""; }
std::string ChangeRoomDropdown::voiceCaption() const { return _voiceCaption ? _voiceCaption->text() : ""; }

void ChangeRoomDropdown::Show(bool internationalAvailable, bool speakersRoomEnabled, VoiceCommunicationInterfaceType voiceType,
                              RoomPlayTypeEnum roomType) {
  // The missing lists act differently: no matched players and no partners hide their panels, while
  // no interaction data leaves the recent partners' rows as the last full Show made them.
  Show(internationalAvailable, speakersRoomEnabled, nullptr, nullptr, voiceType, roomType, {}, nullptr);
}

bool ChangeRoomDropdown::isPremiumPromoShown() const {
  return (_premiumPanel && _premiumPanel->isActive()) || (_premiumPanelRedesigned && _premiumPanelRedesigned->isActive());
}

void ChangeRoomDropdown::Show(bool internationalAvailable, bool speakersRoomEnabled, const FriendListDialogData* interactionUsersData,
                              const MatchedPlayersData* matchedUsers, VoiceCommunicationInterfaceType voiceType, RoomPlayTypeEnum roomType,
                              PremiumPromoDropdownData premiumPromoData, const std::vector<ShortProfile>* onboardingPartners) {
  _speakersRoomEnabled = speakersRoomEnabled;
  _voiceType = voiceType;
  _open = true;
  sceneObject()->SetActive(true);
  // The timer rests at or below 0 once it has run out, so this means that a room change is
  // allowed. The exit button does not depend on it and follows its own lock.
  const bool free = _changeTimer <= 0;
  SetShown("_internationalButton", internationalAvailable);
  SetInteractable("_internationalButton", free);
  SetInteractable("_exitButton", !_lockExit);
  SetInteractable("_randomRoomButton", free);
  // Not offered to a player who is already in such a room.
  SetShown("_playTodButton", isToDEnabled() && roomType != RoomPlayTypeEnum::todRoom);
  SetInteractable("_playTodButton", free);
  SetInteractable("_voiceButton", free);
  // Sets the voice button's visibility and both captions together, so that each voice type below
  // gives a complete state and nothing remains from the last opening.
  auto captions = [&](bool voiceShown, const char* randomKey, const char* randomDefault, const char* voiceKey,
                      const char* voiceDefault) {
    SetShown("_voiceButton", voiceShown);
    if (_randomRoomCaption) _randomRoomCaption->SetText(UI::Dialogs::Loc(randomKey, randomDefault));
    if (_voiceCaption) _voiceCaption->SetText(UI::Dialogs::Loc(voiceKey, voiceDefault));
  };
  switch (voiceType) {
    case VoiceCommunicationInterfaceType::None:
      captions(speakersRoomEnabled, "random_room", "Random room", "ostrel_speaker_room_main_title", "Speakers room");
      break;
    case VoiceCommunicationInterfaceType::Elders:
      captions(true, "ostrel_bottle_voice_rooms_with_chat", "Chat rooms", "ostrel_bottle_voice_rooms_with_voice", "Voice rooms");
      break;
    // Here the voice button carries the "Random room" caption and the random button "Chat rooms".
    // Only the texts change; each button keeps its own handler.
    case VoiceCommunicationInterfaceType::Novices:
      captions(true, "ostrel_bottle_voice_rooms_with_chat", "Chat rooms", "random_room", "Random room");
      break;
    case VoiceCommunicationInterfaceType::Improve:
      captions(speakersRoomEnabled, "random_room", "Random room", "ostrel_speaker_room_main_title", "Speakers room");
      break;
  }
  UI::Dialogs::SetShown(_buttonTimerIcon, _changeTimer > 0);
  UI::Dialogs::SetShown(_timerText ? _timerText->sceneObject() : nullptr, _changeTimer > 0);
  if (_changeTimer > 0 && _timerText)
    _timerText->SetMarkup(CountdownMarkup("room_exit_timer", "Room change will be available after: :time: <color=#EF2058FF>{value} sec</color>",
                                          _changeTimer));
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_interactionsListBlock) {
    if (config && config->interactionTopEnabled) {
      if (interactionUsersData) {
        auto self = weak<ChangeRoomDropdown>();
        _interactionsListBlock->Initialize(interactionUsersData, [self] {
          if (self) self->Hide();
        }, isInJoinQueue());
      }
      // Applied even when no new data came, so rows left from an earlier opening still follow the
      // countdown.
      _interactionsListBlock->SetInteractive(free);
    } else {
      _interactionsListBlock->sceneObject()->SetActive(false);
    }
  }
  UpdateJoinFriendState();
  ShowOnboardingPartners(onboardingPartners);
  InitMatchedPlayersPanel(matchedUsers);
  InitPremiumPromoPanel(premiumPromoData);
}

// Decides which of the two panel designs is used for matched players and for the premium
// promotion. It is read anew each time, so filling and clearing go to the same panel only while
// the configuration stays the same.
bool ChangeRoomDropdown::isVipTrialRedesigned() {
  auto& modules = Config::ModulesConfig::instance();
  auto vip = modules.GetModuleConfig<Config::VipSubscriptionConfig>();
  return modules.GetModuleEnabled<Config::VipSubscriptionConfig>() && vip &&
         vip->vipSubscriptionDesignType == Config::VipRedesignType::redesign;
}

// Without a configuration, or with the feature off, both the button and the queue block are
// hidden. Otherwise exactly one is meant to be visible: the block while waiting for a friend, the
// button when not.
void ChangeRoomDropdown::UpdateJoinFriendState() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->joinFriendEnable) {
    SetShown("_joinFriendButton", false);
    UI::Dialogs::SetShown(_joinQueueBlock, false);
    return;
  }
  const bool inQueue = isInJoinQueue();
  if (inQueue) {
    auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
    const ShortProfile* friendToJoin = stats ? stats->friendToJoin.get() : nullptr;
    // A friend's name is the friend's own text: shown plain.
    if (_friendName) _friendName->SetText(friendToJoin ? friendToJoin->firstName : std::string());
    if (_friendAvatar) {
      // Without a photo the texture is cleared, so the picture of a friend chosen earlier does not
      // stay beside the new name.
      if (friendToJoin && friendToJoin->photo) UI::Dialogs::LoadRemoteImage(_friendAvatar, friendToJoin->photo->x100);
      else _friendAvatar->SetTexture(nullptr);
    }
  }
  // The countdown only disables the button; being in the queue hides it.
  SetInteractable("_joinFriendButton", _changeTimer <= 0);
  SetShown("_joinFriendButton", !inQueue);
  UI::Dialogs::SetShown(_joinQueueBlock, inQueue);
}

std::string ChangeRoomDropdown::shownFriendName() const { return _friendName ? _friendName->text() : ""; }
bool ChangeRoomDropdown::hasFriendAvatar() const { return _friendAvatar && _friendAvatar->texture() != nullptr; }

void ChangeRoomDropdown::Hide() {
  // The closed signal is raised once for each opening. The flag is cleared before the signal, so a
  // listener that calls Hide again does not raise it a second time.
  const bool wasOpen = _open;
  _open = false;
  sceneObject()->SetActive(false);
  if (wasOpen) onClosed.Invoke();
}

void ChangeRoomDropdown::ResetTimer(float time, bool isForce) {
  // Without force a new time can only lengthen the wait. With 8 left, a reset to 5 keeps 8 and a
  // reset to 12 gives 12; a forced reset to 5 gives 5.
  if (isForce || time > _changeTimer) _changeTimer = time;
  // Updates the icon at once, without waiting for the next tick.
  UI::Dialogs::SetShown(_buttonTimerIcon, _changeTimer > 0);
}

// Lives on a host that outlasts the menu, so it holds the menu weakly and checks it again after
// each wait. The first tick comes at once, before any waiting.
engine::Routine ChangeRoomDropdown::CountdownLoop() {
  auto self = weak<ChangeRoomDropdown>();
  while (self) {
    self->Tick();
    co_await engine::WaitSeconds(kTick);
  }
}

void ChangeRoomDropdown::Tick() {
  // Falls below 0 after the countdown and stays there: any later positive reset starts afresh.
  _changeTimer -= kTick;
  const bool running = _changeTimer > 0;
  // While the menu is off screen only the timer moves; its widgets are left alone until it is seen
  // again, and Show sets them on opening.
  if (sceneObject()->isActiveInTree()) {
    if (_timerText) {
      UI::Dialogs::SetShown(_timerText->sceneObject(), running);
      if (running)
        _timerText->SetMarkup(CountdownMarkup(
            "room_exit_timer", "Room change will be available after: :time: <color=#EF2058FF>{value} sec</color>", _changeTimer));
    }
    // Repeated on each tick, so the buttons open by themselves in a menu that is on screen when
    // the countdown ends. This also frees a button that its own press had disabled.
    for (const char* name : kRoomButtons) SetInteractable(name, !running);
    SetInteractable("_exitButton", !_lockExit);
    UI::Dialogs::SetShown(_buttonTimerIcon, running);
    UpdatePremiumTimer();
  }
  // Kept outside the check above, because the popup can be on screen while the menu is closed. It
  // counts down with the same timer and closes itself when that runs out.
  if (_hardExitDrop && _hardExitDrop->IsShow()) {
    if (running) {
      if (engine::Text* text = _hardExitDrop->timerTextPart())
        text->SetMarkup(CountdownMarkup("ostrel_room_exit_popup_text",
                                        "You are trying to leave the room.\nThe action will be available through: :time: "
                                        "<color=#EF2058FF>{value} sec </color>",
                                        _changeTimer));
    } else {
      _hardExitDrop->Hide();
    }
  }
}

// ---- The two forms

// The holder wakes before the menus inside it are made: the room view binds it once the whole
// screen is made, and a use before that binds it then.
void ExitDropDownView::OnCreated() {}

// Can be called from any first use: after a successful bind it returns at once.
void ExitDropDownView::Bind() {
  if (_bound) return;
  // Each form is a holder with its menu inside: the holder says which form the room uses, the
  // menu opens and closes itself within it.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_dropdown) _menu = _dropdown->FindComponentInChildren<ChangeRoomDropdown>(true);
  if (_dropdownDatingApp) _datingAppMenu = _dropdownDatingApp->FindComponentInChildren<ChangeRoomDropdown>(true);
  // Counts as bound only when the standard menu was found; until then each call tries again. The
  // photo form may be missing.
  _bound = _menu != nullptr;
}

void ExitDropDownView::Initialize(bool isDatingApp) {
  Bind();
  // A template without the photo form keeps the standard one.
  _isDatingApp = isDatingApp && _datingAppMenu;
  // The two holders get opposite states, so one form is shown at a time. The choice is made on the
  // holders, because a menu switches only itself on and off.
  UI::Dialogs::SetShown(_dropdownDatingApp, _isDatingApp);
  UI::Dialogs::SetShown(_dropdown, !_isDatingApp);
  // Starts the countdown in the chosen form only. Each menu has its own timer and stops just its
  // own loop.
  if (ChangeRoomDropdown* menu = GetActiveDropDown()) menu->Init();
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kChangeRoomDropdownRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::ChangeRoomDropdown>("ChangeRoomDropdown");
  engine::ComponentRegistry::Register<Vorl::Room::HardExitDropdown>("HardExitDropdown");
  engine::ComponentRegistry::Register<Vorl::Room::ExitDropDownView>("ExitDropDownView");
  engine::ComponentRegistry::Register<Vorl::Room::InteractionsListView>("InteractionsListView");
  // The countdown texts contain the mark ":time:", which refers to the sprite by this name.
  engine::Markup::RegisterInlineSprite("time", "⏱");
  return true;
}();
}  // namespace
