/*
 * Draws the lobby and turns its clicks into model calls. Each update writes its part of the
 * `_buttons` state, and ApplyButtons then pushes the whole state to the widgets, so the state and
 * not the widget holds the truth. BindTemplateParts must run first, since it finds the texts and
 * binds the clicks. OnShow then subscribes to player and option changes and fills everything, and
 * OnHide undoes the subscriptions. The main lobby's view adds profile facts, sale slides, play
 * buttons and one-time hints on top of the shared base, calling the base step before its own.
 */
#include "ui/lobby/LobbyScreenView.h"

#include <ctime>

#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/MastersRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/lobby/LobbyCollaborators.h"
#include "games/room_games/ToDController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/mentors/MastersController.h"
#include "shop/payments/VipSystemController.h"
#include "social/relations/RelationsService.h"
#include "ui/lobby/LobbyOverlays.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/RelationsLobbyWidget.h"
#include "ui/lobby/top/TopPanel.h"
#include "shop/offers/SalesSliderController.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/lobby/widgets/SaleSlides.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/lobby/widgets/LobbyButtons.h"
#include "ui/lobby/widgets/LobbyWidgets.h"
#include "ui/lobby/widgets/ProfilePanel.h"
#include "ui/lobby/widgets/StoryLobbyWidgets.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl::UI {

using namespace Vorl::Config;
using Shell::LocalizationData;

// The view's parts whose types its header only declares.
VORL_PART_BINDING(ProfilePanel);
VORL_PART_BINDING(LobbyButton);
VORL_PART_BINDING(WeddingLobbyButton);
VORL_PART_BINDING(ContactsLobbyButton);
VORL_PART_BINDING(LobbyTopPanelButtonsPanel);
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(LobbyTutorialLockPanel);
VORL_PART_BINDING(LobbyPlayButtonsPanel);
VORL_PART_BINDING(SaleSlidesScroll);
VORL_PART_BINDING(HardLockTutorialPanel);

namespace {
// A controller of the record the view's model was handed; none without one (the gallery).
template <class M, class T>
T* LobbyPart(const M* model, T* LobbyCollaborators::*field) {
  // Both a missing model and a model without a record give null, so callers test one pointer and
  // get the same result as for a feature that is absent.
  const LobbyCollaborators* game = model ? model->lobbyGame() : nullptr;
  return game ? game->*field : nullptr;
}
// Searched anew on each call and possibly null, so the updates below each decide what a missing
// player means: a hidden button, a zero count or no change at all.
PlayerStats* LobbyScreenViewPlayer() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }
// The registered instance is preferred and the scene search is the fallback. The result can still
// be null.
GameConfig* LobbyScreenViewConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : engine::Scene::FindFirstOfType<GameConfig>(true); }
std::string LobbyScreenViewLocalized(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
// Seconds since the Unix epoch from the device clock, the unit that `endTime` in the button states
// uses.
int64_t LobbyScreenViewLocalNow() { return static_cast<int64_t>(std::time(nullptr)); }

// Pushes one button's state to its widget. A null button is skipped, so the state may describe
// buttons that this lobby's layout does not have. The timer gets an end time only while it is
// shown, which keeps the placeholder `endTime` of 0 away from it.
void Apply(LobbyButton* button, const LobbyButtonState& state) {
  if (!button) return;
  button->sceneObject()->SetActive(state.visible);
  button->UpdateCount(state.count);
  button->StickerVisible(state.showSticker);
  button->TimerVisible(state.showTimer);
  if (state.showTimer) button->UpdateTimer(Utils::DateTime::FromUnixSeconds(state.endTime, Utils::DateTimeKind::Local));
  button->SetDisabled(state.disabled);
}

// A slot that is missing or has no Button component is left without a click, so optional parts
// need no test at the call.
void Bind(engine::SceneObject* slot, std::function<void()> action) {
  if (!slot) return;
  if (auto* button = slot->FindComponent<engine::Button>()) Dialogs::BindClick(button, std::move(action));
}
// Forwards to the overload above through the part's scene object, so typed widgets and bare
// objects bind in the same way.
void Bind(engine::Component* part, std::function<void()> action) {
  if (part) Bind(part->sceneObject(), std::move(action));
}

// Gives an empty rectangle when the object is null or has no RectTransform. Hints use it as the
// place to point at.
engine::Rect ScreenRectOf(engine::SceneObject* object) {
  const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
  return rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect();
}

}  // namespace

// ---- Shared lobby view

template <class T>
void LobbyScreenViewBase<T>::BindTemplateParts(const engine::TemplateParts&) {
  // Starts again from the declared part, so a repeated bind does not keep a text found in an
  // earlier top panel. The search further down runs when this is null.
  _coinsText = _coinsTextPart;
  // The clan button is a template of its own: its parts are bound separately, and its caption then
  // replaces any clan text found before. This has to come before the caption is read below.
  if (_clanButton) {
    _clanButtonParts.BindDeclaredParts(engine::TemplateParts(_clanButton));
    _clanNameText = _clanButtonParts._caption;
  }
  // Keeps the layout's own caption before UpdateClanButton can write a clan name over it. The same
  // text is put back when the player is in no clan.
  if (_clanNameText) _noClanCaption = _clanNameText->text();
  _lobbyWidgets.clear();
  if (_bottomPanel) _bottomPanel->FindComponentsInChildren<LobbyWidget>(_lobbyWidgets, true);
  // The top panel's coins panel shows the balance itself (with its count-up); the view only reads it.
  _topPanelComponent = _topPanel ? _topPanel->FindComponent<TopPanel>() : nullptr;
  // Without a declared coins text, the value is looked up two templates deep: the top panel, then
  // its coins panel, then the text inside. Any missing level leaves `_coinsText` null, which Fill
  // accepts.
  if (!_coinsText && _topPanel) {
    _topPanelParts.BindDeclaredParts(engine::TemplateParts(_topPanel));
    if (_topPanelParts._coinsPanel) {
      _topCoinsParts.BindDeclaredParts(engine::TemplateParts(_topPanelParts._coinsPanel));
      _coinsText = _topCoinsParts._valueText;
    }
  }

  // The handlers look the model up when the click comes, so the clicks may be bound before the
  // view has a model. Until then a press navigates nowhere.
  Bind(_tasksButton, [this] { OnTaskButtonPressed(); });
  Bind(_vipButton, [this] { OnVipButtonPressed(); });
  Bind(_guestButton, [this] { OnGuestsButtonPressed(); });
  Bind(_inventoryButton, [this] { OnInventoryButtonPressed(); });
  Bind(_messangerButton, [this] { OnDialogsListButtonPressed(); });
  Bind(_freeMentorsButton, [this] { OnFreeMentorsButtonPressed(); });
  Bind(_relationsButton, [this] { OnRelationsButtonPressed(); });
  Bind(_mastersButton, [this] { OnMastersButtonPressed(); });
  Bind(_wheelButton, [this] { OnWheelOfFortuneButtonPressed(); });
  Bind(_weddingButton, [this] { OnWeddingButtonPressed(); });
  Bind(_albumsButton, [this] { OnAlbumsButtonPressed(); });
  Bind(_contactsButton, [this] { OnContactsButtonPressed(); });
  Bind(_vipSystemBadgePanel, [this] { OnVipSystemButtonPressed(); });
  Bind(_coinsButton, [this] { OnCoinsButtonPressed(); });
  // The tab bar under the play buttons reaches the conversations, the guests and the own profile
  // from any lobby, whichever feature buttons the options show.
  Bind(_messagesTab, [this] { OnDialogsListButtonPressed(); });
  Bind(_guestsTab, [this] { OnGuestsButtonPressed(); });
  Bind(_profileTab, [this] { OnProfilePressed(); });
}

template <class T>
PlayerIcon* LobbyScreenViewBase<T>::playerIcon() const {
  return _profilePanel ? _profilePanel->playerIcon() : nullptr;
}

template <class T>
engine::Text* LobbyScreenViewBase<T>::NameText() const {
  auto* name = _profilePanel ? _profilePanel->_nameText : nullptr;
  return name ? name->nameText() : nullptr;
}

template <class T>
engine::Rect LobbyScreenViewBase<T>::HintRectOf(const LobbyButton* button) {
  return button ? button->hintRect() : engine::Rect();
}

// Tests the live scene and not the `visible` flag in the state: a button whose own flag is on
// still counts as off screen while one of its parents is inactive.
template <class T>
bool LobbyScreenViewBase<T>::IsOnScreen(const LobbyButton* button) {
  return button && button->sceneObject()->isActiveInTree();
}

// Subscribes and fills the shared lobby. Each registration stores its own undo in
// `_showSubscriptions`, and OnHide runs them all. A new subscription added here needs such an
// undo, or it would outlive the show and add one more handler with every show.
template <class T>
void LobbyScreenViewBase<T>::OnShow() {
  Bind(_clanButton, [this] { OnClanScreenShow(); });
  // Covers a show that follows another without a hide between them. The old registrations go
  // first, since otherwise one event would run its handler twice.
  for (auto& undo : _showSubscriptions) undo();
  _showSubscriptions.clear();
  if (_profilePanel) {
    _profilePanel->Initialize();
    // The undo holds a weak handle because the panel may be destroyed before the hide. Both
    // registrations belong to the same panel, so one undo removes them together.
    auto panel = _profilePanel->template weak<ProfilePanel>();
    const uint64_t settings = _profilePanel->onSettingsPressed.Add([this] { OnSettingsButtonPressed(); });
    const uint64_t profile = _profilePanel->onProfilePressed.Add([this] { OnProfilePressed(); });
    _showSubscriptions.push_back([panel, settings, profile] {
      if (auto* p = panel.get()) {
        p->onSettingsPressed.RemoveRegistration(settings);
        p->onProfilePressed.RemoveRegistration(profile);
      }
    });
  }
  if (_topPanelComponent) _topPanelComponent->SetupStatisticPlace(STATISTIC_HEADER_PLACE);
  UpdateProfilePanel();
  if (_profilePanel) _profilePanel->UpdateStats();
  ShowConfiguredParts();
  UpdateAchievementMedalsPanel();
  CheckChestDialog();

  // If no player state exists at this moment, none of these events are followed until the next
  // show.
  if (PlayerStats* player = LobbyScreenViewPlayer()) {
    auto tasks = player->tasks().onTasksUpdated.Add([this] { UpdateTasksButton(); });
    // Removed only while the player state still exists.
    auto owner = player->template weak<PlayerStats>();
    _showSubscriptions.push_back([owner, tasks] {
      if (auto* p = owner.get()) p->tasks().onTasksUpdated.RemoveRegistration(tasks);
    });
    auto added = player->inventory().onNewItemAdded.Add([this] { UpdateInventoryButton(); });
    _showSubscriptions.push_back([owner, added] {
      if (auto* p = owner.get()) p->inventory().onNewItemAdded.RemoveRegistration(added);
    });
    // One profile event refreshes the unread count, the avatar and the stats, because all three
    // are read from the player state.
    auto unread = player->onProfileChanged.Add([this](ProfileReadOnly*) {
      UpdateMessengerButton();
      UpdateProfilePanel();
      if (_profilePanel) _profilePanel->UpdateStats();
    });
    _showSubscriptions.push_back([owner, unread] {
      if (auto* p = owner.get()) p->onProfileChanged.RemoveRegistration(unread);
    });
    // A purchase or the end of super VIP changes the VIP tile while the lobby shows.
    auto vipTime = player->onVipTimeChanged.Add([this] { UpdateVipButton(); });
    _showSubscriptions.push_back([owner, vipTime] {
      if (auto* p = owner.get()) p->onVipTimeChanged.RemoveRegistration(vipTime);
    });
  }
  if (GameConfig* config = LobbyScreenViewConfig()) {
    // A new player's first lobby shows while the options are still the app's template; the real
    // ones decide which cards and buttons the lobby has, so the lobby is built again when they
    // arrive (and whenever options load while it shows).
    auto loaded = config->optionsLoaded.Add([this] { OnOptionsLoaded(); });
    auto owner = config->template weak<GameConfig>();
    _showSubscriptions.push_back([owner, loaded] {
      if (auto* c = owner.get()) c->optionsLoaded.RemoveRegistration(loaded);
    });
  }
  // Runs after the option-dependent parts are filled, and the framework's own show step comes
  // last, when the lobby is already set up.
  InitializeTopButtons();
  AScreenView<T>::OnShow();
}

// Relations count as available when the service exists and reports so. That answer is read once
// per call, which is why OnOptionsLoaded calls this again. The button type travels as a plain
// number, and OnTopButtonPressed maps it back to an action.
template <class T>
void LobbyScreenViewBase<T>::InitializeTopButtons() {
  if (!_lobbyTopPanelButtonsPanel) return;
  // The hall of fame's first place is not kept on this client yet: the button shows no photo.
  _lobbyTopPanelButtonsPanel->Initialize(
      nullptr, [this](LobbyTopPanelButtonsPanel::ButtonType type) { OnTopButtonPressed(static_cast<int>(type)); },
      LobbyPart(model(), &LobbyCollaborators::relationsService) && LobbyPart(model(), &LobbyCollaborators::relationsService)->IsAvailable());
}

// Fills the parts that depend on the options. It runs at each show and again whenever options load
// during a show, so every step here must bear repeating and must recompute from the current
// options instead of adding to earlier results. The messenger, contacts and relations buttons are
// not refreshed here; they have their own updates below.
template <class T>
void LobbyScreenViewBase<T>::ShowConfiguredParts() {
  InitializeBottomPanel();
  CheckContestState();
  UpdateTasksButton();
  UpdateGuestButton();
  UpdateVipButton();
  UpdateInventoryButton();
  UpdateClanButton();
  InitializeWeddingButton();
  UpdateAlbumsTimer();
  UpdateFreeMentorsButton();
  UpdateMastersButtonVisibility();
  UpdateVipSystemBadge();
}

template <class T>
void LobbyScreenViewBase<T>::OnOptionsLoaded() {
  ShowConfiguredParts();
  InitializeTopButtons();
}

// Clearing the list after the undos keeps the next OnShow from running them a second time.
template <class T>
void LobbyScreenViewBase<T>::OnHide() {
  if (_profilePanel) _profilePanel->OnHide();
  for (auto& undo : _showSubscriptions) undo();
  _showSubscriptions.clear();
  AScreenView<T>::OnHide();
}

// Pushes every button's state, even when a single one has changed. A value set straight on a
// widget therefore lasts until the next update of any button, so a lasting change has to go
// through `_buttons`.
template <class T>
void LobbyScreenViewBase<T>::ApplyButtons() {
  Apply(_tasksButton, _buttons.tasks);
  Apply(_vipButton, _buttons.vip);
  Apply(_guestButton, _buttons.guest);
  Apply(_inventoryButton, _buttons.inventory);
  Apply(_messangerButton, _buttons.messanger);
  Apply(_freeMentorsButton, _buttons.freeMentors);
  Apply(_relationsButton, _buttons.relations);
  Apply(_mastersButton, _buttons.masters);
  Apply(_wheelButton, _buttons.wheel);
  Apply(_weddingButton, _buttons.wedding);
  Apply(_albumsButton, _buttons.albums);
  Apply(_contactsButton, _buttons.contacts);
}

// Without a player the button is hidden. With the daily task module on it shows even when there
// are no tasks, with a count of 0. With the module off it shows while the player's task list has
// entries.
template <class T>
void LobbyScreenViewBase<T>::UpdateTasksButton() {
  auto& b = _buttons.tasks;
  b.count = 0;
  PlayerStats* player = LobbyScreenViewPlayer();
  if (!player) {
    b.visible = false;
  } else if (GameConfig::ModuleEnabled<DailyTaskConfig>()) {
    b.visible = true;
    b.count = player->tasks().taskCount();
  } else {
    b.visible = !player->tasks().tasks.empty();
    b.count = player->tasks().taskCount();
  }
  ApplyButtons();
}

// Visibility follows the super VIP option and not the number of guests, so the button stays with a
// count of 0. Without a player the count is 0 as well.
template <class T>
void LobbyScreenViewBase<T>::UpdateGuestButton() {
  GameConfig* config = LobbyScreenViewConfig();
  PlayerStats* player = LobbyScreenViewPlayer();
  _buttons.guest.visible = config && config->superVipEnabled;
  _buttons.guest.count = player ? static_cast<int>(player->guestCount()) : 0;
  ApplyButtons();
}

template <class T>
void LobbyScreenViewBase<T>::UpdateVipButton() {
  GameConfig* config = LobbyScreenViewConfig();
  PlayerStats* player = LobbyScreenViewPlayer();
  auto& b = _buttons.vip;
  b.visible = config && config->superVipEnabled;
  const int64_t now = LobbyScreenViewLocalNow();
  const int64_t finish = player ? static_cast<int64_t>(player->superVipFinishTime()) : 0;
  // The timer needs a player who is super VIP and a finish time still ahead. With now at 1000 and
  // the finish at 1600 it shows, and `endTime` becomes 1000 + 600 = 1600. At exactly 1600 the
  // comparison fails, so the timer goes off and `endTime` is 0.
  b.showTimer = player && player->isSuperVip() && now < finish;
  b.endTime = b.showTimer ? now + (finish - now) : 0;
  ApplyButtons();
}

template <class T>
void LobbyScreenViewBase<T>::UpdateInventoryButton() {
  // Without a player the last state stays as it was, and nothing is pushed to the widgets.
  if (!LobbyScreenViewPlayer()) return;
  _buttons.inventory.visible = _inventoryButton != nullptr;
  _buttons.inventory.count = LobbyScreenViewPlayer()->inventory().newItemConfig.newItemsCount;
  ApplyButtons();
}

// The wedding button and the wheel button exclude each other: exactly one of them is marked
// visible. The wedding one needs the module on, a record with marriage info and weddings available
// in it. Otherwise the wheel takes its place.
template <class T>
void LobbyScreenViewBase<T>::InitializeWeddingButton() {
  auto record = GameConfig::ModuleConfig<RelationshipConfig>();
  const bool wedding = GameConfig::ModuleEnabled<RelationshipConfig>() && record && record->marriageInfo &&
                       record->marriageInfo->weddingAvailable;
  _buttons.wedding.visible = wedding;
  _buttons.wheel.visible = !wedding;
  // `wedding` already includes the checks of the record and its marriage info, so both pointers
  // may be read under this condition.
  if (wedding) _buttons.weddingState = record->marriageInfo->state;
  ApplyButtons();
  if (wedding && _weddingButton) _weddingButton->SetupWeddingState(static_cast<Config::WeddingState>(_buttons.weddingState));
}

template <class T>
void LobbyScreenViewBase<T>::UpdateAlbumsTimer() {
  // Without the albums record the timer stays as it was.
  auto* albums = LobbyPart(model(), &LobbyCollaborators::albumsController);
  // A missing controller also ends as an empty optional, so the return below covers the null
  // pointer before `remainingSeconds` is read.
  const std::optional<bool> timerEnabled = albums ? albums->isTimerEnabled() : std::nullopt;
  if (!timerEnabled) return;
  const int64_t remaining = albums->remainingSeconds();
  auto& b = _buttons.albums;
  // An enabled timer with no time left counts as hidden, so zero or negative seconds do not reach
  // the widget.
  b.showTimer = *timerEnabled && remaining > 0;
  if (b.showTimer) {
    // The button takes a moment and not a duration: with now at 1000 and 90 seconds remaining, the
    // end is 1090.
    b.endTime = LobbyScreenViewLocalNow() + remaining;
    if (auto* timer = _albumsButton ? _albumsButton->GetTimer() : nullptr) {
      // The converter is registered under this view. Removing it before adding keeps one converter
      // however often the lobby shows or the options load.
      timer->RemoveTimeConvert(this);
      timer->AddTimeConvert(this, [](Utils::TimeSpan left) { return Utils::DateUtils::ConvertToShortFormat(left, 2); });
    }
  }
  ApplyButtons();
}

template <class T>
void LobbyScreenViewBase<T>::UpdateFreeMentorsButton() {
  if (!_freeMentorsButton || !model()) return;
  _buttons.freeMentors.visible = model()->IsMentorsLobbyButtonAvailable();
  ApplyButtons();
}

// The masters button gives way to the relations button: when that one is available, this one is
// hidden. It is hidden too without an enabled masters controller, and otherwise the masters record
// decides. CheckMastersTutorial tests the same relations rule before it points at this button.
template <class T>
void LobbyScreenViewBase<T>::UpdateMastersButtonVisibility() {
  auto& b = _buttons.masters;
  if ((model() && model()->IsRelationsLobbyButtonAvailable()) || !LobbyPart(model(), &LobbyCollaborators::mastersController) ||
      !LobbyPart(model(), &LobbyCollaborators::mastersController)->isEnabled()) {
    b.visible = false;
  } else {
    auto record = GameConfig::ModuleConfig<MastersConfig>();
    b.visible = record && record->showLobbyButton;
  }
  ApplyButtons();
}

// Switches the badge first, because both hints point at its rectangle. `enabled` implies that the
// controller exists, so the hint questions are asked after it. The two hints are tested
// separately. If both are due, the new-level one is shown second and its text is the one left in
// `_shownHint`.
template <class T>
void LobbyScreenViewBase<T>::UpdateVipSystemBadge() {
  UpdateVipSystemBadgePanel();
  auto* vipSystem = LobbyPart(model(), &LobbyCollaborators::vipSystemController);
  const bool enabled = vipSystem && vipSystem->isEnabled();
  if (enabled && vipSystem->IsShowHint()) {
    ShowHint(LobbyScreenViewLocalized("ostrel_vip_system_lobby_hint", "new function"), ScreenRectOf(_vipSystemBadgePanel), false);
    Statistic::Send("hint_show", "vip_new_function", "");
  }
  if (enabled && vipSystem->IsNewLevelHint()) {
    ShowHint(LobbyScreenViewLocalized("ostrel_vip_system_new_lvl_available_hint_title", "New VIP level available"), ScreenRectOf(_vipSystemBadgePanel), false);
    Statistic::Send("hint_show", "vip_new_level", "");
  }
}

// Opens the magic box dialog when the controller allows it to appear unasked. It runs at the show
// and not when options load. It passes true for `needUpdateTime`, while a press on the magic box
// slide passes false.
template <class T>
void LobbyScreenViewBase<T>::CheckChestDialog() {
  const LobbyCollaborators* game = model() ? model()->lobbyGame() : nullptr;
  if (game && game->magicBoxesController && game->magicBoxesController->canShowAuto())
    model()->ShowMagicBoxDialog(STATISTIC_PLACE, true);
}

template <class T>
void LobbyScreenViewBase<T>::ShowHint(const std::string& text, const engine::Rect& at, bool isShowFromBottom) {
  // The text is recorded even when the layout has no bubble to show it in.
  _shownHint = text;
  if (!_hint) return;
  // A bubble that has never been shown takes its parts when it wakes: wake it before the text.
  _hint->sceneObject()->SetActive(true);
  // Hints are our own localised texts, some with a sprite or a colour.
  _hint->Show(at, engine::Markup(text), false, isShowFromBottom, nullptr);
}

// ---- IScreenLobbyView

template <class T>
void LobbyScreenViewBase<T>::UpdateClanButton() {
  PlayerStats* player = LobbyScreenViewPlayer();
  GameConfig* config = LobbyScreenViewConfig();
  if (player && player->profile().isInClan() && config && config->clans) {
    _buttons.clanName = player->profile().clanName;
    _buttons.clanIconUrl = config->clans->GetClanEmblemUrl(player->profile().clanIconId);
  } else {
    _buttons.clanName.clear();
    _buttons.clanIconUrl.clear();
  }
  if (_clanNameText) _clanNameText->SetText(_buttons.clanName.empty() ? _noClanCaption : _buttons.clanName);
}

template <class T>
void LobbyScreenViewBase<T>::UpdateVorlPassWidget() {}

template <class T>
void LobbyScreenViewBase<T>::UpdateAlbumsButtonCounter() {
  if (!_albumsButton) return;
  auto* albums = LobbyPart(model(), &LobbyCollaborators::albumsController);
  _buttons.albums.count = albums ? albums->collectedCollectionsCount() : 0;
  ApplyButtons();
}

template <class T>
void LobbyScreenViewBase<T>::UpdateContactsButtonCounter() {
  if (!_contactsButton) return;
  auto record = GameConfig::ModuleConfig<ToDConfig>();
  // The count of unwatched matches is used when the options allow the match list and the
  // controller exists. In all other cases it is 0, but the button itself stays visible.
  const bool listed = record && record->matching && record->matching->isListEnabled;
  auto* tod = LobbyPart(model(), &LobbyCollaborators::toDController);
  _buttons.contacts.count = listed && tod ? tod->unwatchedMatchingCount() : 0;
  _buttons.contacts.visible = true;
  ApplyButtons();
}

template <class T>
void LobbyScreenViewBase<T>::UpdateVipSystemBadgePanel() {
  auto* vipSystem = LobbyPart(model(), &LobbyCollaborators::vipSystemController);
  if (_vipSystemBadgePanel) _vipSystemBadgePanel->SetActive(vipSystem && vipSystem->isEnabled());
}

template <class T>
void LobbyScreenViewBase<T>::UpdateAchievementMedalsPanel() {}

// Each type is remembered, but "supervip" is the one that changes anything here. The icon needs
// the league widget and the super VIP option, and it is not offered to a player who already has
// super VIP. A missing player does not block it.
template <class T>
void LobbyScreenViewBase<T>::ChangeBottomWidget(const std::string& type) {
  _lastBottomWidget = type;
  if (type != "supervip") return;
  GameConfig* config = LobbyScreenViewConfig();
  PlayerStats* player = LobbyScreenViewPlayer();
  if (!_leagueWidget || !config || !config->superVipEnabled || (player && player->isSuperVip())) return;
  _isSVipWidgetIconEnable = true;
  _leagueWidget->ActivateSVipIcon([this] { OnDisableVipWidget(); });
}

template <class T>
void LobbyScreenViewBase<T>::UpdateMessengerButton() {
  PlayerStats* player = LobbyScreenViewPlayer();
  _buttons.messanger.visible = _messangerButton != nullptr;
  // The badge adds the player's own unread messages and those of the ward: 3 and 2 show as 5.
  _buttons.messanger.count = player ? player->totalUnreadMessageCount() + player->totalUnreadMessageCountWard() : 0;
  ApplyButtons();
}

// Sets visibility and sticker alone. The count and the timer keep what UpdateAlbumsButtonCounter
// and UpdateAlbumsTimer last stored.
template <class T>
void LobbyScreenViewBase<T>::UpdateAlbumsButton(bool isActive, bool showSticker) {
  if (!_albumsButton) return;
  _buttons.albums.visible = isActive;
  _buttons.albums.showSticker = showSticker;
  ApplyButtons();
}

// Takes the state from the caller and does not look at the options, unlike
// InitializeWeddingButton. The wheel is switched off together with it, so the two buttons do not
// appear side by side.
template <class T>
void LobbyScreenViewBase<T>::UpdateWeddingButton(WeddingState state) {
  _buttons.wheel.visible = false;
  _buttons.wedding.visible = true;
  _buttons.weddingState = state;
  ApplyButtons();
  if (_weddingButton) _weddingButton->SetupWeddingState(static_cast<Config::WeddingState>(state));
}

template <class T>
void LobbyScreenViewBase<T>::UpdateProfilePanel() {
  if (_profilePanel) _profilePanel->UpdateAvatar();
}

template <class T>
void LobbyScreenViewBase<T>::UpdateMastersButton(int count) {
  _buttons.masters.count = count;
  ApplyButtons();
}

// The wards' count belongs to the free mentors button. Its visibility is decided separately in
// UpdateFreeMentorsButton.
template <class T>
void LobbyScreenViewBase<T>::UpdateWardsButton(int count) {
  _buttons.freeMentors.count = count;
  ApplyButtons();
}

// The count goes to two places, the button's state and the relations widget, and either may be
// absent from the layout.
template <class T>
void LobbyScreenViewBase<T>::UpdateRelationsCount(int count) {
  if (_relationsButton) _buttons.relations.count = count;
  if (_relationsLobbyWidget) _relationsLobbyWidget->UpdateRelationsCount(count);
  ApplyButtons();
}

template <class T>
void LobbyScreenViewBase<T>::UpdateRelationsButtonState(bool isDisabled) {
  // The disabled flag is stored while the button is available. A hidden button keeps its earlier
  // flag until the next call that finds it available.
  if (!_relationsButton) return;
  if (model() && model()->IsRelationsLobbyButtonAvailable()) {
    _buttons.relations.disabled = isDisabled;
    _buttons.relations.visible = true;
  } else {
    _buttons.relations.visible = false;
  }
  ApplyButtons();
}

// ---- Handlers

template <class T>
void LobbyScreenViewBase<T>::OnCoinsButtonPressed() {
  if (model()) model()->GoToCoinsShop(STATISTIC_PLACE);
}
template <class T>
void LobbyScreenViewBase<T>::OnDialogsListButtonPressed() {
  if (model()) model()->GoToDialogsList();
}
template <class T>
void LobbyScreenViewBase<T>::OnGuestsButtonPressed() {
  if (model()) model()->GoToGuests();
}
template <class T>
void LobbyScreenViewBase<T>::OnWheelOfFortuneButtonPressed() {
  if (model()) model()->GoToWheelScreen();
}
// The love house is chosen when the own profile has one. Without an Openers instance that cannot
// be asked, and the press leads to the wedding screen.
template <class T>
void LobbyScreenViewBase<T>::OnWeddingButtonPressed() {
  if (!model()) return;
  auto* ui = ::Vorl::UI::Openers::hasInstance() ? ::Vorl::UI::Openers::instance() : nullptr;
  if (ui && ui->OwnProfileHasLoveHouse()) model()->GoToLoveHouse();
  else model()->GoToWedding();
}
template <class T>
void LobbyScreenViewBase<T>::OnPlayerIconPressed() {
  if (model()) model()->GoToMyProfile();
}
template <class T>
void LobbyScreenViewBase<T>::OnInventoryButtonPressed() {
  if (model()) model()->GoToInventoryScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnVipButtonPressed() {
  if (model()) model()->GoToVipScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnTaskButtonPressed() {
  // The canvas travels as a raw pointer inside the `std::any`. The receiver must cast to exactly
  // that pointer type, and the `any` holds a value even when the pointer is null.
  if (model()) model()->OpenTasksList(std::any(_tasksButtonCanvas.get()));
}
template <class T>
void LobbyScreenViewBase<T>::OnAlbumsButtonPressed() {
  if (model()) model()->GoToAlbumsScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnFreeMentorsButtonPressed() {
  if (model()) model()->GoToFreeMentorsScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnMastersButtonPressed() {
  if (model()) model()->GoToMastersScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnVipSystemButtonPressed() {
  if (model()) model()->GoToVipSystemScreen(STATISTIC_WIDGET_PLACE);
}
template <class T>
void LobbyScreenViewBase<T>::OnContactsButtonPressed() {
  if (!model()) return;
  GameConfig* config = LobbyScreenViewConfig();
  // Both the switch and the followers record must be present for the subscriptions screen.
  // Otherwise the button opens the contacts.
  if (config && config->followersEnabled() && config->followersConfig()) model()->GoToUserSubscriptionsScreen();
  else model()->GoToContacts();
}
// Handles the lobby button and the relations entry of the top panel alike. The click is counted
// before the branch, so presses on a locked button are in the statistics too. A locked press
// explains what is missing and does not navigate.
template <class T>
void LobbyScreenViewBase<T>::OnRelationsButtonPressed() {
  auto* relations = LobbyPart(model(), &LobbyCollaborators::relationsService);
  const int amount = relations ? relations->vorlesToUnlockAmount.value() : 0;
  // Without the service the amount is 0, so the comparison fails first and the null pointer is not
  // followed.
  const bool disabled = amount >= 1 && relations->IsRelationsButtonDisabled();
  Statistic::Send("relations_button_click", disabled ? "True" : "False", STAT_PLC);
  if (disabled) {
    std::string text = LobbyScreenViewLocalized(RELATIONS_DISABLED_KEY,
                                 "To access, get \n<sprite name=\"vorles\"> <color=#EF2058FF>{amount} more vorles</color>");
    // The number goes in after the translation is fetched, so each language can place `{amount}`
    // where it needs it. With 3 still to get, the default text reads "3 more vorles".
    text = Dialogs::ReplaceAll(text, "{amount}", std::to_string(amount));
    ShowHint(text, HintRectOf(_relationsButton), false);
    return;
  }
  if (model()) model()->GoToRelationsScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnSettingsButtonPressed() {
  if (model()) model()->ShowSettingsScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnProfilePressed() {
  if (model()) model()->GoToMyProfile();
}
template <class T>
void LobbyScreenViewBase<T>::OnClanScreenShow() {
  if (!model()) return;
  PlayerStats* player = LobbyScreenViewPlayer();
  if (player && player->profile().isInClan()) model()->GoToClanScreen(STATISTIC_PLACE);
  else model()->GoToClanSearchScreen();
}
template <class T>
void LobbyScreenViewBase<T>::OnTopButtonPressed(int buttonType) {
  if (!model()) return;
  // The numbers are the top panel's button types, cast to int in InitializeTopButtons, so the
  // order of that enum and these cases must change together. Relations go through the button's own
  // handler, which keeps the locked hint for both entrances. Other types do nothing.
  switch (buttonType) {
    case 0: model()->GoToRatingsScreen(); break;
    case 1: model()->GoToHallOfFameScreen(); break;
    case 2: OnRelationsButtonPressed(); break;
    default: break;
  }
}

// The template's members are defined in this source and not in a header, so each model type needs
// an explicit instantiation here to link. It stands after the definitions because members defined
// later would not be included.
template class LobbyScreenViewBase<LobbyScreen>;

// ---- The main lobby's view

namespace {
// Puts a space between groups of three digits. It works from the right, so an insertion does not
// move the positions still to come: 1234567 becomes "1234 567" and then "1 234 567". The position
// is signed because short numbers reach 0 or below, which ends the loop: 999 starts at 0 and stays
// as it is.
std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value);
  for (int pos = static_cast<int>(digits.size()) - 3; pos > 0; pos -= 3) digits.insert(static_cast<size_t>(pos), " ");
  return digits;
}
}  // namespace

void LobbyScreenView::Fill() {
  const auto* m = model();
  if (!m) return;
  const auto& facts = m->facts();
  if (engine::Text* name = NameText()) name->SetText(facts.name);
  // A top panel component shows the balance itself, so writing here would interfere with its
  // count-up. The text is written when there is no such component, or for the gallery's sample,
  // whose coins do not come from the player state.
  if (_coinsText && (!_topPanelComponent || m->isSample())) _coinsText->SetText(Grouped(facts.coins));
  if (_levelText) _levelText->SetText(std::to_string(facts.level));
}

void LobbyScreenView::OnShow() {
  // The base goes first because it sets which buttons are visible, and the hints at the end of
  // this method test exactly that on the scene.
  LobbyScreenViewBase<LobbyScreen>::OnShow();
  Fill();
  if (_saleSlidesScroll) {
    // Each registration is removed by its stored id before a new one is made, so a second show
    // without a hide still leaves one handler per event.
    _saleSlidesScroll->onSaleSlidePressed.RemoveRegistration(_slidePressedSub);
    _slidePressedSub = _saleSlidesScroll->onSaleSlidePressed.Add([this](const Config::SaleSlide& slide) { OnSaleSlidePressed(slide.type); });
    if (auto* pager = _saleSlidesScroll->pager()) {
      pager->onPageChanged.RemoveRegistration(_slideScrollSub);
      _slideScrollSub = pager->onPageChanged.Add([this](int tab) { OnSaleSlideScroll(tab); });
    }
    _saleSlidesScroll->Initialize();
    // Each (re)load of the slides while the lobby shows redraws them.
    if (auto* slider = LobbyControllers::Get().salesSlider) {
      // The slider is shared and may outlive this view, so its handler holds a weak handle to the
      // scroll instead of `this`.
      slider->saleSlidesLoaded.RemoveRegistration(_slidesLoadedSub);
      auto scroll = _saleSlidesScroll->weak<SaleSlidesScroll>();
      _slidesLoadedSub = slider->saleSlidesLoaded.Add([scroll] {
        if (auto* s = scroll.get()) s->Initialize();
      });
    }
  }
  // The play buttons come before the hints: the truth or dare hint asks this panel for the point
  // to aim at.
  InitializePlayButtons();
  TryShowTodButtonHint();
  TryShowRelationsProgress();
  TryShowMentorHint();
  CheckMastersTutorial();
}

// Runs at the show and again when options load. The callbacks look the model up at the press, so
// they do not hold a model pointer from the time of the call.
void LobbyScreenView::InitializePlayButtons() {
  if (!_playButtonsPanel) return;
  _playButtonsPanel->Init(
      [this](bool isVoiceRoom, RoomPlayTypeEnum type) {
        if (auto* m = model()) m->GoToRoom(isVoiceRoom, type);
      },
      [this] {
        if (auto* m = model()) m->GoToSpeakersRoomSelection();
      });
}

void LobbyScreenView::OnOptionsLoaded() {
  LobbyScreenViewBase<LobbyScreen>::OnOptionsLoaded();
  // Voice rooms and truth or dare stand beside Play as the options say.
  InitializePlayButtons();
}

void LobbyScreenView::OnHide() {
  LobbyScreenViewBase<LobbyScreen>::OnHide();
  if (_saleSlidesScroll) {
    _saleSlidesScroll->onSaleSlidePressed.RemoveRegistration(_slidePressedSub);
    if (auto* pager = _saleSlidesScroll->pager()) pager->onPageChanged.RemoveRegistration(_slideScrollSub);
  }
  if (auto* slider = LobbyControllers::Get().salesSlider) slider->saleSlidesLoaded.RemoveRegistration(_slidesLoadedSub);
  // The ids are meaningless once removed. Resetting them keeps the next show from trying to remove
  // an old registration again.
  _slidePressedSub = _slideScrollSub = _slidesLoadedSub = 0;
}

void LobbyScreenView::OnSaleSlideScroll(int tab) {
  if (auto* m = model()) m->OnSaleSlideScroll(tab);
}

// Maps the slide's type to a destination, and an unknown type does nothing. `rfind(prefix, 0) ==
// 0` is a test for the start of the text: "triple_offer_abc" matches, while "triple_offers" does
// not. Most destinations get the banner as their statistics place, but the pass slides each name
// their own so that they can be told apart.
void LobbyScreenView::OnSaleSlidePressed(const std::string& type) {
  auto* m = model();
  if (!m) return;
  const std::string banner = STATISTIC_BANNER_PLACE;
  // The edition-specific triple offer carries the edition's suffix after the same word.
  if (type == "triple_offer" || type.rfind("triple_offer_", 0) == 0) m->GoToTripleOffer(banner);
  else if (type == "league") m->GoToLeagueScreen(banner);
  else if (type == "magic_vorl_sale") m->ShowMagicVorlPromo();
  else if (type == "advertisement") m->ShowRewardedAds();
  else if (type == "super_premium") m->GoToVipScreen(banner);
  else if (type == "sticker_boosters") LobbyScreenModel::OpenDialogNamed("StickersBoostersDialog", banner);
  else if (type == "league_pass") m->ShowLeaguePass(banner);
  else if (type == "win_streak") m->ShowWinStreakDialog(banner);
  else if (type == "reward_track") m->ShowEventGallery(banner);
  else if (type == "album") m->GoToAlbumsScreen();
  else if (type == "vorl_pass") m->GoToVorlPass("from_meta_slider_banner", true);
  else if (type == "vorl_pass_rebalance") m->GoToVorlPass("from_meta_slider_banner_rebalanced", true);
  else if (type == "vorl_pass_event_coins_x2") m->GoToVorlPass("from_meta_slider_banner_x2_event", true);
  else if (type == "event_contest") m->ShowEventContestDialog();
  else if (type == "magicbox") m->ShowMagicBoxDialog(banner, false);
  else if (type == "collection") m->ShowGiftsAndCollectionsShopForUsers("fromMetaSales");
  else if (type == "offers_block") LobbyScreenModel::OpenDialogNamed("OffersBlockDialog", banner);
  else if (type == "coins") m->GoToCoinsShop(banner);
  else if (type == "event") m->GoToContestScreen(banner);
}

void LobbyScreenView::TryShowTodButtonHint() {
  // The member flag limits the hint to once per view object, and a stored nonzero preference
  // suppresses it altogether.
  if (_isTodHintShown || engine::Preferences::GetInt("todLobbyBtnHintShown", 0) != 0) return;
  if (!GameConfig::ModuleEnabled<ToDConfig>() || GameConfig::IsEdition(Edition::Party)) return;
  engine::SceneObject* point = _playButtonsPanel ? _playButtonsPanel->toDButtonHintPoint() : nullptr;
  // Returns before the flag is set, so a show in which the button is not on the screen leaves the
  // hint for a later one.
  if (!point || !point->isActiveInTree()) return;
  Statistic::Send("hint_show", "tod_lobby_btn_hint", "");
  _isTodHintShown = true;
  // The button was switched on in this show: the bubble is placed once the layout has moved it
  // into its place, or it would point at the button beside it.
  auto self = weak<LobbyScreenView>();
  // The view may be gone, or the button switched off, by the time the delay ends. The weak handle
  // and the second look at the hint point cover both, and in either case no bubble appears.
  Merovint::Utils::CoroutinesHost::DelayedInvoke(0.1f, [self] {
    auto* view = self.get();
    engine::SceneObject* at = view && view->_playButtonsPanel ? view->_playButtonsPanel->toDButtonHintPoint() : nullptr;
    if (at && at->isActiveInTree())
      view->ShowHint(LobbyScreenViewLocalized("ostrel_tod_lobby_button_hint", "New game available: Truth or Dare"),
                     ScreenRectOf(at), false);
  });
}

// The flag is set before the model is asked, so the summary is requested at the first show of this
// view object and not at later ones.
void LobbyScreenView::TryShowRelationsProgress() {
  if (_isRelationsProgressShown) return;
  _isRelationsProgressShown = true;
  if (auto* m = model()) m->ShowRelationsSummary();
}

void LobbyScreenView::TryShowMentorHint() {
  auto* m = model();
  if (!m || !m->IsShowMentorHint() || !IsOnScreen(_freeMentorsButton)) return;
  auto self = weak<LobbyScreenView>();
  // Waits for the layout in the same way as the truth or dare hint, and reads the button's
  // rectangle after the wait. This hint passes true for `isShowFromBottom`, unlike the others.
  Merovint::Utils::CoroutinesHost::DelayedInvoke(0.1f, [self] {
    if (auto* view = self.get())
      view->ShowHint(LobbyScreenViewLocalized("ostrel_mentor_lobby_hint", "Help your mentees"), HintRectOf(view->_freeMentorsButton), true);
  });
  // Marked when the bubble is scheduled and not when it appears, so closing the lobby within the
  // delay still counts as shown.
  m->SetMentorsHintShown();
}

void LobbyScreenView::CheckMastersTutorial() {
  auto record = GameConfig::ModuleConfig<MastersConfig>();
  auto* m = model();
  // A hint points at its button: while the button is not on the screen the tutorial waits.
  if (m && !m->IsRelationsLobbyButtonAvailable() && record && record->showLobbyButton && IsOnScreen(_mastersButton) &&
      !engine::Preferences::HasKey("mastersLobbyTutorialShown")) {
    // Stored before it shows: the tutorial is offered once per installation.
    engine::Preferences::SetInt("mastersLobbyTutorialShown", 1);
    engine::Preferences::Save();
    // The lock panel is optional. Without its template the preference is still stored and the text
    // hint below still comes.
    if (_hardLockTutorialTemplate) {
      _hardLockTutorial = _hardLockTutorialTemplate;
      HardLockTutorialPanel::ShowSettings settings(mastersTutorialSettings, _mastersButton ? _mastersButton->sceneObject() : nullptr);
      _hardLockTutorial->Show(settings);
    }
    auto self = weak<LobbyScreenView>();
    Merovint::Utils::CoroutinesHost::DelayedInvoke(0.1f, [self] {
      if (auto* view = self.get())
        view->ShowHint(LobbyScreenViewLocalized("ostrel_masters_lobby_hint", "Track your assignments with your mentees"), HintRectOf(view->_mastersButton), false);
    });
    return;
  }
  // Reached by each show that does not start the tutorial. After the first time the stored key
  // leads here, so a panel left from the earlier show is hidden and then forgotten.
  if (_hardLockTutorial) _hardLockTutorial->Hide();
  _hardLockTutorial = nullptr;
}

}  // namespace Vorl::UI
