#include "room/screen/SelectedUserHUD.h"

#include "data/config/VoiceRoomRecords.h"

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/ToDController.h"
#include "room/game/EntertainersController.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/VipSystemBadgePanelExtendedUi.h"
#include "room/screen/VorlPassRequestGivePanel.h"
#include "shop/payments/VipSystemController.h"
#include "social/messages/DialogLockedService.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "room/extras/GiftsAndCollectionsShop.h"

namespace Vorl::Room {

namespace {
constexpr float kHideDelay = 0.5f;

GiftsAndCollectionsShop* Shop() {
  UI::VorlUI* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
  return ui ? ui->giftsAndCollectionsShop.get() : nullptr;
}

struct CardButtonPart {
  const char* name;
  bool SelectedUserHUD::Buttons::*shown;
};
const CardButtonPart kCardButtons[] = {
    {"_profileButton", &SelectedUserHUD::Buttons::profile},
    {"_inventoryButton", &SelectedUserHUD::Buttons::inventory},
    {"_privateButton", &SelectedUserHUD::Buttons::privateChat},
    {"_messageLockedButton", &SelectedUserHUD::Buttons::messageLocked},
    {"_messageButton", &SelectedUserHUD::Buttons::message},
    {"_robberButton", &SelectedUserHUD::Buttons::robber},
    {"_forceKickButton", &SelectedUserHUD::Buttons::forceKick},
    {"_kickButton", &SelectedUserHUD::Buttons::kick},
    {"_kickSaveButton", &SelectedUserHUD::Buttons::save},
    {"_kickVipButton", &SelectedUserHUD::Buttons::goldenKick},
    {"_complainButton", &SelectedUserHUD::Buttons::complain},
    {"_muteButton", &SelectedUserHUD::Buttons::mute},
    {"_unmuteButton", &SelectedUserHUD::Buttons::unmute},
    {"_followButton", &SelectedUserHUD::Buttons::follow},
    {"_activityStatusesButton", &SelectedUserHUD::Buttons::activities},
};
}  // namespace

SelectedUserHUD::Buttons SelectedUserHUD::ButtonRules(const Facts& f, Mode mode) {
  Buttons b;
  if (mode == Mode::WithoutSlot) return b;
  // In a running truth-or-dare competition nobody is kicked, except from a blacklisted card.
  const bool competition = mode == Mode::Seat && f.competition;
  const bool goldenAvailable = f.outranks && f.canGolden && f.benefit;
  b.kick = !f.kicked && !f.goldenKicked && !f.me && !f.owner && !f.immune && !competition && !goldenAvailable &&
           (!f.benefit || (f.outranks && !f.canGolden));
  b.goldenKick = goldenAvailable && !f.me && !f.kicked && !f.goldenKicked && !competition;
  b.forceKick = f.owner && !f.me && !competition;
  b.robber = !f.me && f.robberAllowed;
  b.activities = f.todRoom && f.hasActivities;
  if (mode == Mode::BlackList) return b;
  b.save = f.kicked && !f.goldenKicked && !f.owner;
  b.complain = !f.me && !f.tutorial;
  b.profile = !f.youBlocked;
  b.inventory = f.me;
  b.message = !f.me;
  const bool locked = f.dialogLocked && f.lockedServiceActive;
  b.privateChat = !f.me && !locked;
  b.messageLocked = !f.me && locked;
  b.mute = !f.me && f.muteEnabled && !f.muted;
  b.unmute = !f.me && f.muteEnabled && f.muted;
  b.follow = !f.me && f.subscriptionsEnabled && !f.tutorial && !f.followed;
  b.vorlPass = !f.me && !f.tutorial;
  b.bonuses = f.me && !f.tutorial;
  return b;
}

void SelectedUserHUD::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_playerIcon, "_playerIcon");
  parts.BindOptional(_nameCaption, "_nameCaption");
  parts.BindOptional(_ageCaption, "_ageCaption");
  parts.BindOptional(_aboutText, "_aboutText");
  parts.BindOptional(_aboutContainer, "_aboutContainer");
  parts.BindOptional(_card, "_card");
  parts.BindOptional(_vipSystemBadge, "_vipSystemBadge");
  struct Handler {
    const char* name;
    engine::Button* SelectedUserHUD::*field;
    void (SelectedUserHUD::*press)();
  };
  const Handler handlers[] = {
      {"_profileButton", &SelectedUserHUD::_profileButton, &SelectedUserHUD::OnProfilePressed},
      {"_inventoryButton", &SelectedUserHUD::_inventoryButton, &SelectedUserHUD::OnInventoryPressed},
      {"_privateButton", &SelectedUserHUD::_privateButton, &SelectedUserHUD::OnPrivatePressed},
      {"_messageLockedButton", &SelectedUserHUD::_messageLockedButton, &SelectedUserHUD::OnUnlockMessagesPressed},
      {"_messageButton", &SelectedUserHUD::_messageButton, &SelectedUserHUD::OnSendMsgPressed},
      {"_robberButton", &SelectedUserHUD::_robberButton, &SelectedUserHUD::OnRobberPressed},
      // The golden kick and the force kick are kicks: the kick handler is the card's only one.
      {"_forceKickButton", &SelectedUserHUD::_forceKickButton, &SelectedUserHUD::OnKickPressed},
      {"_kickButton", &SelectedUserHUD::_kickButton, &SelectedUserHUD::OnKickPressed},
      {"_kickVipButton", &SelectedUserHUD::_kickVipButton, &SelectedUserHUD::OnKickPressed},
      {"_kickSaveButton", &SelectedUserHUD::_kickSaveButton, &SelectedUserHUD::OnKickSavePressed},
      {"_complainButton", &SelectedUserHUD::_complainButton, &SelectedUserHUD::OnComplainPressed},
      {"_followButton", &SelectedUserHUD::_followButton, &SelectedUserHUD::OnSubscribePressed},
      {"_muteButton", &SelectedUserHUD::_muteButton, nullptr},
      {"_unmuteButton", &SelectedUserHUD::_unmuteButton, nullptr},
      {"_activityStatusesButton", &SelectedUserHUD::_activityStatusesButton, nullptr},
  };
  for (const Handler& h : handlers) {
    engine::Button* button = parts.Find<engine::Button>(h.name);
    this->*h.field = button;
    if (button && h.press) button->onClick.AddListener([this, press = h.press] { (this->*press)(); });
  }
  if (auto* zoom = parts.Find<engine::Button>("_zoomPhotoButton")) zoom->onClick.AddListener([this] { OnZoomPhotoPressed(); });
  if (auto* badge = parts.Find<engine::Button>("_vipSystemBadgeButton")) badge->onClick.AddListener([this] { OnVipSystemBadgePressed(); });
  if (engine::SceneObject* slot = parts.FindObject("_vorlPassSlot"))
    if (engine::SceneObject* made = engine::Prefabs::Instantiate("Widgets/hdpi/VorlPassRequestGivePanel", slot)) {
      _vorlPassRequestGivePanel = made->FindComponent<VorlPassRequestGivePanel>();
      made->SetActive(false);
    }
  if (auto* close = parts.Find<engine::Button>("_closeButton")) close->onClick.AddListener([this] { Hide(); });
}

void SelectedUserHUD::OnProfilePressed() { Press(onProfilePressed); }
void SelectedUserHUD::OnSendMsgPressed() { Press(onSendMsgPressed); }
void SelectedUserHUD::OnKickPressed() { Press(onKickPressed); }
void SelectedUserHUD::OnKickSavePressed() { Press(onKickSavePressed); }
void SelectedUserHUD::OnRobberPressed() { Press(onRobberPressed); }
void SelectedUserHUD::OnComplainPressed() { Press(onComplainPressed); }
void SelectedUserHUD::OnUnlockMessagesPressed() { Press(onUnlockMessagesPressed); }
void SelectedUserHUD::OnZoomPhotoPressed() { Press(onZoomPhotoPressed); }

void SelectedUserHUD::OnPrivatePressed() {
  if (!_visible) return;
  const ProfileReadOnly* profile = SelectedProfile();
  Hide();
  onPrivatePressed.Invoke(profile, "SelectedUserHUD");
}

void SelectedUserHUD::OnInventoryPressed() {
  if (!_visible) return;
  Hide();
  onInventoryPressed.Invoke();
}

void SelectedUserHUD::OnRequestVpPressed(bool toGive) {
  if (!_visible) return;
  const ProfileReadOnly* profile = SelectedProfile();
  Hide();
  onRequestVpPressed.Invoke(profile, toGive);
}

void SelectedUserHUD::OnVipSystemBadgePressed() {
  const ProfileReadOnly* profile = SelectedProfile();
  if (!_visible) return;
  const BadgeType badge = static_cast<BadgeType>(profile ? profile->vipSystemLevelId() : 0);
  Hide();
  onVipSystemBadgePressed.Invoke(badge);
}

void SelectedUserHUD::OnSubscribePressed() {
  const ProfileReadOnly* profile = SelectedProfile();
  if (!_visible || !profile || !_followButton || !_followButton->interactable()) return;
  // The button waits for the answer: a second press meanwhile does nothing.
  _followButton->SetInteractable(false);
  auto self = weak<SelectedUserHUD>();
  auto followed = [self] {
    if (auto* card = self.get()) UI::Dialogs::SetShown(card->_followButton, false);
  };
  auto failed = [self](const std::string&) {
    if (auto* card = self.get(); card && card->_followButton && card->_visible) card->_followButton->SetInteractable(true);
  };
  onSubscribePressed.Invoke(profile->userId(), followed, failed, "mini_profile");
}


void SelectedUserHUD::Initialize(RoomScreen* roomScreen) { _screenViewModel = roomScreen; }

engine::RectTransform* SelectedUserHUD::messageButtonRect() const {
  engine::SceneObject* button = engine::TemplateParts(sceneObject()).FindObject("_messageButton");
  return button ? engine::RectTransform::Of(button) : nullptr;
}

engine::RectTransform* SelectedUserHUD::followButtonRect() const {
  engine::SceneObject* button = engine::TemplateParts(sceneObject()).FindObject("_followButton");
  return button ? engine::RectTransform::Of(button) : nullptr;
}

const ProfileReadOnly* SelectedUserHUD::SelectedProfile() const {
  return _selectedPlayerSlot ? _selectedPlayerSlot->player().profile() : nullptr;
}

std::string SelectedUserHUD::shownName() const { return _nameCaption ? _nameCaption->text() : ""; }
std::string SelectedUserHUD::shownAge() const { return _ageCaption ? _ageCaption->text() : ""; }

namespace {
// Muting a player is offered in voice rooms with the improved voice interface.
bool CheckMuteEnable(const RoomState* room) {
  if (!room || !room->isVoiceRoom()) return false;
  auto voice = GameConfig::ModuleConfig<Config::VoiceCommunicationConfig>();
  return voice && voice->isVoiceInterfaceEnable && voice->voiceInterfaceType == Config::VoiceCommunicationInterfaceType::Improve;
}

// The robber goes to players of the configured league and up, never where players can be muted.
bool IsAllowRobberButton(const ProfileReadOnly* profile, const RoomState* room) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return profile && config && config->robberEnabled() && config->robberConfig() &&
         profile->leagueLevel() >= static_cast<uint32_t>(std::max(0, config->robberConfig()->minLeagueLevelAllow)) &&
         !CheckMuteEnable(room);
}
}  // namespace

SelectedUserHUD::Facts SelectedUserHUD::ReadFacts(const ProfileReadOnly& target) const {
  Facts f;
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  const Profile* own = stats && stats->profile().userId ? &stats->profile() : nullptr;
  Game* game = _screenViewModel ? _screenViewModel->game() : nullptr;
  RoomState* room = _screenViewModel ? _screenViewModel->roomState() : nullptr;
  f.me = own && own->userId == target.userId();
  f.owner = game && game->entertainersController ? game->entertainersController->IsMeRoomOwner() : false;
  f.todRoom = room && room->roomPlayType() == RoomPlayTypeEnum::todRoom;
  f.competition = f.todRoom && game && game->toDController && game->toDController->toDCompetitionService.isActive;
  f.outranks = own && target.vipSystemLevelId() < own->vipSystemLevelId;
  f.canGolden = own && own->canGoldenKick;
  f.benefit = game && game->vipSystemController && game->vipSystemController->IsBenefitActive(BenefitType::goldenKick);
  if (_selectedPlayerSlot) {
    f.kicked = _selectedPlayerSlot->player().kicked();
    f.goldenKicked = _selectedPlayerSlot->player().isGoldenKicked();
  }
  f.immune = target.isKickImmune();
  f.tutorial = room && room->isTutorial;
  f.youBlocked = target.youBlocked();
  f.lockedServiceActive = game && game->dialogLockedService && game->dialogLockedService->isActive();
  f.muteEnabled = CheckMuteEnable(room);
  f.robberAllowed = IsAllowRobberButton(&target, room);
  if (auto info = target.userSubscriptionInfo()) f.followed = info->isUserInSubscribes;
  return f;
}

void SelectedUserHUD::Show(IPlayerSlot* slot) { Show(slot, nullptr, false, std::string()); }

void SelectedUserHUD::Show(IPlayerSlot* slot, const std::vector<uint32_t>* freeGiftsList, bool congratsLeague,
                           const std::string& category, bool datingSimShop) {
  _isTutorial = false;
  ShowCard(slot, Mode::Seat);
  if (!_visible || !_screenViewModel || !slot) return;
  static const std::string kPlace = "fromRoomContextMenu";
  if (freeGiftsList) _screenViewModel->ShowGiftsAndCollectionsShopFreeGifts(slot->icon(), *freeGiftsList, kPlace);
  else if (congratsLeague) _screenViewModel->ShowGiftsAndCollectionsShopLeague(slot->icon(), kPlace);
  else if (datingSimShop) _screenViewModel->ShowGiftsAndCollectionsShopDsShortShopGifts(slot->icon(), kPlace);
  else _screenViewModel->ShowGiftsAndCollectionsShopForUser(slot->icon(), kPlace, category);
  if (GiftsAndCollectionsShop* shop = Shop()) {
    if (!freeGiftsList && !congratsLeague && !datingSimShop) shop->SetGiftsTabVisible();
    // The card and its shop close together, by the card.
    shop->SetEnableCloseBack(false);
  }
}

void SelectedUserHUD::SetButtonsInteractable(bool interactable, const char* except) {
  engine::TemplateParts parts(sceneObject());
  for (const CardButtonPart& part : kCardButtons)
    if (auto* button = parts.Find<engine::Button>(part.name))
      button->SetInteractable(except && std::string(part.name) == except ? !interactable : interactable);
}

void SelectedUserHUD::SetupTutorialStepProfile() {
  SetButtonsInteractable(false, "_profileButton");
  _isTutorial = true;
  if (UI::VorlUI* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr) ui->HideGiftAndCollectionsShop();
}

void SelectedUserHUD::SetupTutorialStepGift(bool isLockGiftsPressed) {
  SetButtonsInteractable(false);
  _isTutorial = true;
  if (GiftsAndCollectionsShop* shop = Shop()) {
    shop->SetTutorial();
    shop->DisableCollections();
    shop->SetGiftsCostZero();
    shop->SetGiftsLockPressed(isLockGiftsPressed);
  }
}
void SelectedUserHUD::ShowBlackListUser(IPlayerSlot* slot) { ShowCard(slot, Mode::BlackList); }

void SelectedUserHUD::ShowCard(IPlayerSlot* slot, Mode mode) {
  if (!slot || !slot->player().profile()) return;
  const ProfileReadOnly& target = *slot->player().profile();
  if (mode == Mode::Seat) Statistic::Send("room_profile_panel_show", "", "", std::to_string(target.userId()));
  sceneObject()->SetActive(true);
  StopAllCoroutines();
  _selectedPlayerSlot = slot;
  _visible = true;
  // A name and an about text are the player's own: shown plain.
  if (_nameCaption) _nameCaption->SetText(target.firstName());
  if (_ageCaption) _ageCaption->SetText(target.age() >= 1 ? ", " + std::to_string(target.age()) : "");
  if (_aboutText) _aboutText->SetText(target.about());
  UI::Dialogs::SetShown(_aboutContainer, !target.about().empty());
  if (_playerIcon) _playerIcon->Initialize(&target);
  if (_vipSystemBadge) _vipSystemBadge->Initialize(target.vipSystemLevelId(), Widgets::VipSystemBadgeSize::Medium);
  Apply(ButtonRules(ReadFacts(target), mode));
  if (_vorlPassRequestGivePanel) {
    if (_shown.vorlPass) _vorlPassRequestGivePanel->Setup(&target, [this](bool toGive) { OnRequestVpPressed(toGive); });
    else _vorlPassRequestGivePanel->SetActive(false);
  }
}

void SelectedUserHUD::Apply(const Buttons& buttons) {
  _shown = buttons;
  engine::TemplateParts parts(sceneObject());
  for (const CardButtonPart& part : kCardButtons) {
    if (engine::SceneObject* object = parts.FindObject(part.name)) object->SetActive(buttons.*part.shown);
    if (auto* button = parts.Find<engine::Button>(part.name)) button->SetInteractable(true);
  }
}

void SelectedUserHUD::Press(engine::Signal<const ProfileReadOnly*>& event) {
  // The card closes with the press: a second press of a double tap finds it closed.
  if (!_visible) return;
  const ProfileReadOnly* profile = SelectedProfile();
  Hide();
  event.Invoke(profile);
}

void SelectedUserHUD::Hide() {
  if (!_visible) return;
  _visible = false;
  _isTutorial = false;
  if (UI::VorlUI* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr; ui && Shop() && Shop()->IsVisible())
    ui->HideGiftAndCollectionsShop();
  engine::TemplateParts parts(sceneObject());
  for (const CardButtonPart& part : kCardButtons)
    if (auto* button = parts.Find<engine::Button>(part.name)) button->SetInteractable(false);
  StopAllCoroutines();
  StartCoroutine(DeactivateLater());
}

engine::Routine SelectedUserHUD::DeactivateLater() {
  co_await engine::WaitSeconds(kHideDelay);
  sceneObject()->SetActive(false);
  _selectedPlayerSlot = nullptr;
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kSelectedUserHUDRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::SelectedUserHUD>("SelectedUserHUD");
  return true;
}();
}  // namespace
