/*
 * Runs the card that opens on a player at a table, with the buttons the viewer may use and the
 * gift shop fitted beside it. The ways of showing it all meet in ShowCard, where ReadFacts
 * collects the state, ButtonRules decides the buttons and Apply puts them on screen.
 * AdjustShopRect then lays out card and shop, and Update repeats it when the place moves. Most
 * presses close the card first and raise their signal after. _visible guards the handlers, and
 * Initialize must supply the host before room facts can be read.
 */
#include "room/screen/SelectedUserHUD.h"

#include "net/records/VoiceRoomRecords.h"

#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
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
#include "room/screen/TablePayments.h"
#include "ui/widgets/player/VipSystemBadgePanelExtendedUi.h"
#include "room/screen/VorlPassRequestGivePanel.h"
#include "shop/payments/VipSystemController.h"
#include "social/messages/DialogLockedService.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/RelationshipRecords.h"
#include "games/room_games/ToDActivityStatusesPanel.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "room/screen/SelectedUserHudParts.h"
#include "social/relations/CourtshipRoomWidgets.h"
#include "social/relations/RelationsService.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/components/BonusesStatHudPanel.h"
#include "ui/widgets/popups/TextPopups.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(FlirtationRoomButton);
VORL_PART_BINDING(PlayerSlotHUD);
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(NameWithAdditionInfoHUD);
VORL_PART_BINDING(RelationshipRoomDatingAppPanel);
VORL_PART_BINDING(ToDActivityStatusesPanel);
VORL_PART_BINDING(UI::BonusesStatHudPanel);
VORL_PART_BINDING(VipSystemBadgePanelExtendedUi);
VORL_PART_BINDING(VorlPassHudButtons);
VORL_PART_BINDING(engine::RectTransform);

namespace {
// Seconds from Hide until the object goes inactive. A card shown again within them stops the
// pending switch-off.
constexpr float kHideDelay = 0.5f;

// Null without the openers or without a shop. The pointer is for use within the call, since
// nothing here keeps the shop alive.
GiftsAndCollectionsShop* SelectedUserHUDShop() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  return ui ? GiftsAndCollectionsShop::Current().get() : nullptr;
}

// Ties a button's name in the template to the flag in Buttons that decides whether it shows.
struct CardButtonPart {
  const char* name;
  bool SelectedUserHUD::Buttons::*shown;
};
// Apply, SetButtonsInteractable and Hide all walk this table, so a button missing from it would be
// neither shown by the rules nor locked. The vorlPass and bonuses flags are not here because they
// belong to panels, which Show and ShowCard switch themselves.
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

// Works only from its two arguments, with no look at the scene, so the same facts and mode give
// the same buttons. A card without a slot gets the default set.
SelectedUserHUD::Buttons SelectedUserHUD::ButtonRules(const Facts& f, Mode mode) {
  Buttons b;
  if (mode == Mode::WithoutSlot) return b;
  // In a running truth-or-dare competition nobody is kicked, except from a blacklisted card.
  const bool competition = mode == Mode::Seat && f.competition;
  // Needs all three: a lower-ranked target, the viewer's right to kick golden and the active
  // benefit. It also excludes the plain kick below, so a card does not offer both.
  const bool goldenAvailable = f.outranks && f.canGolden && f.benefit;
  // With the benefit off, a viewer who passes the other checks gets the plain kick. With it on,
  // the plain kick is left only to one who outranks the target but cannot kick golden. For
  // example, benefit on and an equal rank gives neither kick, while benefit on, a higher rank and
  // the golden right give the golden one.
  b.kick = !f.kicked && !f.goldenKicked && !f.me && !f.owner && !f.immune && !competition && !goldenAvailable &&
           (!f.benefit || (f.outranks && !f.canGolden));
  b.goldenKick = goldenAvailable && !f.me && !f.kicked && !f.goldenKicked && !competition;
  // The owner's kick stands in for the plain one, which is off for owners. It does not look at
  // earlier kicks or at immunity.
  b.forceKick = f.owner && !f.me && !competition;
  b.robber = !f.me && f.robberAllowed;
  b.activities = f.todRoom && f.hasActivities;
  // A blacklist card ends here: it can have the kicks, the robber and the activities, and keeps
  // the defaults for the rest.
  if (mode == Mode::BlackList) return b;
  // There is no check for the viewer's own card, so a kicked player can be offered the save on
  // himself.
  b.save = f.kicked && !f.goldenKicked && !f.owner;
  b.complain = !f.me && !f.tutorial;
  b.profile = !f.youBlocked;
  b.inventory = f.me;
  b.message = !f.me;
  // For another player exactly one of privateChat and messageLocked is on: a dialog that is locked
  // while the lock service is active swaps the first for the second. The plain message button does
  // not depend on the lock.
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
  BindDeclaredParts(parts);
  // A template that lays the card out beside each seat lists one placeholder per seat position.
  if (_placeholdersList)
    for (engine::SceneObject* child : _placeholdersList->children())
      if (auto* placeholder = child->FindComponent<UserSelectedSlotPlaceholder>()) _placeholders.push_back(placeholder);
  // Decides the layout for the card's whole life. Without placeholders only the shop is moved, to
  // one fixed place; with them the seat copy, the buttons and the name follow the seat's position
  // as well.
  _isStaticPlayerSlot = _placeholders.empty();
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
      {"_activityStatusesButton", &SelectedUserHUD::_activityStatusesButton, &SelectedUserHUD::OnActivityStatusesPressed},
  };
  // A button the template lacks leaves its field null, so users of these fields test them. The
  // lambda copies the method pointer because `handlers` ends with this function while the listener
  // lives on.
  for (const Handler& h : handlers) {
    engine::Button* button = parts.Find<engine::Button>(h.name);
    this->*h.field = button;
    if (button && h.press) button->onClick.AddListener([this, press = h.press] { (this->*press)(); });
  }
  if (_vorlPassSlot)
    if (engine::SceneObject* made = engine::Prefabs::Instantiate("Widgets/hdpi/VorlPassRequestGivePanel", _vorlPassSlot)) {
      _vorlPassRequestGivePanel = made->FindComponent<VorlPassRequestGivePanel>();
      // Hidden from the start, so it does not show before ShowCard has set it up for a player.
      made->SetActive(false);
    }
}

// These handlers differ only in the signal they raise; Press does the closing and keeps the order.
// The ones further down are written out because their signals carry other arguments or because the
// card stays open.
void SelectedUserHUD::OnProfilePressed() { Press(onProfilePressed); }
void SelectedUserHUD::OnSendMsgPressed() { Press(onSendMsgPressed); }
void SelectedUserHUD::OnKickPressed() { Press(onKickPressed); }
void SelectedUserHUD::OnKickSavePressed() { Press(onKickSavePressed); }
void SelectedUserHUD::OnRobberPressed() { Press(onRobberPressed); }
void SelectedUserHUD::OnComplainPressed() { Press(onComplainPressed); }
void SelectedUserHUD::OnUnlockMessagesPressed() { Press(onUnlockMessagesPressed); }
void SelectedUserHUD::OnZoomPhotoPressed() { Press(onZoomPhotoPressed); }

// Takes the same steps as Press, written out because this signal also carries the name of the
// place the press came from.
void SelectedUserHUD::OnPrivatePressed() {
  if (!_visible) return;
  const PlayerReadOnly keep = ShownPlayer();
  const ProfileReadOnly* profile = SelectedProfile();
  Hide();
  onPrivatePressed.Invoke(profile, "SelectedUserHUD");
}

// The rules show this button only on the viewer's own card, so the signal carries no player.
void SelectedUserHUD::OnInventoryPressed() {
  if (!_visible) return;
  Hide();
  onInventoryPressed.Invoke();
}

// Both the request panel and the HUD buttons of the pass end here. `keep` holds the player through
// Hide, so the profile pointer is still good when the signal is raised.
void SelectedUserHUD::OnRequestVpPressed(bool toGive) {
  if (!_visible) return;
  const PlayerReadOnly keep = ShownPlayer();
  const ProfileReadOnly* profile = SelectedProfile();
  Hide();
  onRequestVpPressed.Invoke(profile, toGive);
}

void SelectedUserHUD::OnVipSystemBadgePressed() {
  const ProfileReadOnly* profile = SelectedProfile();
  if (!_visible) return;
  // Read before Hide, which lets the shown player go. Only this value travels on, so the player
  // need not be held; without a profile the level is 0.
  const BadgeType badge = static_cast<BadgeType>(profile ? profile->vipSystemLevelId() : 0);
  Hide();
  onVipSystemBadgePressed.Invoke(badge);
}

// The card stays open here, unlike on most presses, because the answer changes its button.
void SelectedUserHUD::OnSubscribePressed() {
  const ProfileReadOnly* profile = SelectedProfile();
  if (!_visible || !profile || !_followButton) return;
  // The button waits for the answer: a second press meanwhile does nothing. A follow done hides
  // it; a refusal gives it back.
  auto self = weak<SelectedUserHUD>();
  // Copied out now, so the request does not depend on the profile still being there when it is
  // sent.
  const uint64_t userId = profile->userId();
  _presses.StartCallback(
      _followButton,
      [this, self, userId](std::function<void()> done, std::function<void(const std::string&)> failed) {
        // The request is closed with done() even when the card has gone meanwhile; the button is
        // touched only if the card still exists.
        auto followed = [self, done] {
          done();
          if (auto* card = self.get()) UI::Dialogs::SetShown(card->_followButton, false);
        };
        onSubscribePressed.Invoke(userId, followed, failed, "mini_profile");
      },
      // The card's next show sets the button again; a hidden card takes no presses meanwhile.
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }});
}


namespace {
// The seat a table outside the room opens the card for: the room's player at that position, its
// picture the card's own copy.
class SelectedUserHudTableSeat : public IPlayerSlot {
 public:
  SelectedUserHudTableSeat(PlayerReadOnly player, int position, std::function<Widgets::PlayerIcon*()> icon)
      : _player(std::move(player)), _position(position), _icon(std::move(icon)) {}
  const PlayerReadOnly& player() const override { return _player; }
  int slotPosition() const override { return _position; }
  Widgets::PlayerIcon* icon() const override { return _icon(); }
  engine::RectTransform* giftStaticImage() const override {
    // Asked for on each call and not stored, since the picture belongs to the card and the answer
    // is null once the card is gone.
    Widgets::PlayerIcon* shown = _icon();
    return shown ? engine::RectTransform::Of(shown->sceneObject()) : nullptr;
  }

 private:
  PlayerReadOnly _player;
  int _position = -1;
  std::function<Widgets::PlayerIcon*()> _icon;
};
}  // namespace

// Opens the card for a player known only by id. A missing host or room, an id of 0, an unknown
// player or one without a profile gives false before the card is changed in any way.
bool SelectedUserHUD::ShowTablePlayer(UI::IPlayerCardHost* host, uint64_t userId, int slotPosition) {
  RoomState* room = host ? host->roomState() : nullptr;
  const std::shared_ptr<Player> player = room && userId ? room->FindUserPlayer(userId) : nullptr;
  if (!player || !player->profile) return false;
  Initialize(host);
  auto self = weak<SelectedUserHUD>();
  // The card shows the seat it was opened for until it closes; the one before goes once replaced.
  std::unique_ptr<IPlayerSlot> seat = std::make_unique<SelectedUserHudTableSeat>(PlayerReadOnly(player), slotPosition, [self]() -> Widgets::PlayerIcon* {
    SelectedUserHUD* card = self.get();
    return card && card->_playerSlot ? card->_playerSlot->icon() : nullptr;
  });
  IPlayerSlot* shown = seat.get();
  // _selectedPlayerSlot may still point at the previous seat until Show sets the new one. The swap
  // keeps that old seat alive in the local variable, which ends after Show has returned.
  std::swap(_tableSeat, seat);
  Show(shown);
  return true;
}

// Gives 0 while the card is closed. The check is needed because the selected slot stays set for a
// moment after Hide.
uint64_t SelectedUserHUD::shownUserId() const {
  const ProfileReadOnly* profile = _visible ? SelectedProfile() : nullptr;
  return profile ? profile->userId() : 0;
}

void SelectedUserHUD::Initialize(UI::IPlayerCardHost* host) {
  _screenViewModel = host;
  // While the card exists, a free gift's finished flight closes it.
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  const std::shared_ptr<GiftsAndCollectionsShop> shop = ui ? GiftsAndCollectionsShop::Current() : nullptr;
  // May be called for each opening: the same shop is not subscribed to twice, and with no shop at
  // hand an earlier subscription is kept. Only a different shop gets this far, and then the old
  // one loses its handlers first.
  if (!shop || _freeGiftShop.lock() == shop) return;
  if (auto old = _freeGiftShop.lock()) {
    old->onFreeGiftFlyFinished.RemoveRegistration(_freeGiftFlightToken);
    old->onCloseShop.RemoveRegistration(_shopHideToken);
  }
  _freeGiftShop = shop;
  _freeGiftFlightToken = shop->onFreeGiftFlyFinished.Add([this] { Hide(); });
  // The shop closed by its own button takes the card with it, at any table (a tutorial step
  // that closes the shop keeps the card).
  _shopHideToken = shop->onCloseShop.Add([this] { OnShopHide(); });
}

// The shop outlives cards: a card that goes takes its two handlers off it, whether it goes through
// its object's destruction or with the whole scene.
void SelectedUserHUD::ReleaseShopHandlers() {
  if (auto shop = _freeGiftShop.lock()) {
    shop->onFreeGiftFlyFinished.RemoveRegistration(_freeGiftFlightToken);
    shop->onCloseShop.RemoveRegistration(_shopHideToken);
  }
  // Empty from here on, so the second call, from the destructor after OnDestroying, finds no shop
  // and does nothing.
  _freeGiftShop.reset();
}

SelectedUserHUD::~SelectedUserHUD() { ReleaseShopHandlers(); }

void SelectedUserHUD::OnDestroying() {
  ReleaseShopHandlers();
  // A card that goes while open takes its blur and its back key with it.
  if (!_visible) return;
  if (UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr) manager->PullUIBack(sceneObject());
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->SetBackButtonHandler(nullptr);
}

engine::RectTransform* SelectedUserHUD::playerSlotInHUD() const {
  return _playerSlot ? engine::RectTransform::Of(_playerSlot->sceneObject()) : nullptr;
}

engine::RectTransform* SelectedUserHUD::profileButton() const {
  // The card's buttons are made by its template's repeater: each is looked up when asked.
  engine::SceneObject* button = engine::TemplateParts(sceneObject()).FindObject("_profileButton");
  return button ? engine::RectTransform::Of(button) : nullptr;
}

engine::RectTransform* SelectedUserHUD::messageButtonRect() const {
  engine::SceneObject* button = engine::TemplateParts(sceneObject()).FindObject("_messageButton");
  return button ? engine::RectTransform::Of(button) : nullptr;
}

engine::RectTransform* SelectedUserHUD::followButtonRect() const {
  engine::SceneObject* button = engine::TemplateParts(sceneObject()).FindObject("_followButton");
  return button ? engine::RectTransform::Of(button) : nullptr;
}

// The player shown: the selected seat's, or the seatless player's on that card (whose photo press
// names that player rather than a seat the card does not show).
const ProfileReadOnly* SelectedUserHUD::SelectedProfile() const {
  // The card's own seat copy comes first. The selected seat is used when there is no copy or the
  // copy has no profile; the result is null when neither can name a player.
  if (_playerSlot && _playerSlot->player().profile()) return _playerSlot->player().profile();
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
  // A negative minimum is raised to 0 before the cast. Cast directly, -1 would become 4294967295
  // and no league could reach it, while with the clamp it admits each league.
  return profile && config && config->robberEnabled() && config->robberConfig() &&
         profile->leagueLevel() >= static_cast<uint32_t>(std::max(0, config->robberConfig()->minLeagueLevelAllow)) &&
         !CheckMuteEnable(room);
}
}  // namespace

// Gathers in one place what ButtonRules needs. The stats, the host and its services may be
// missing, and the facts that depend on them then read false, so the card opens with fewer buttons
// instead of failing.
SelectedUserHUD::Facts SelectedUserHUD::ReadFacts(const ProfileReadOnly& target) const {
  Facts f;
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // An own profile with id 0 counts as none, so a target whose id is also 0 is not taken for the
  // viewer.
  const Profile* own = stats && stats->profile().userId ? &stats->profile() : nullptr;
  const RoomCollaborators* game = _screenViewModel ? _screenViewModel->app() : nullptr;
  RoomState* room = _screenViewModel ? _screenViewModel->roomState() : nullptr;
  f.me = own && own->userId == target.userId();
  f.owner = game && game->entertainersController ? game->entertainersController->IsMeRoomOwner() : false;
  f.todRoom = room && room->roomPlayType() == RoomPlayTypeEnum::todRoom;
  f.competition = f.todRoom && game && game->toDController && game->toDController->toDCompetitionService.isActive;
  // Strictly lower: a target at level 2 is outranked by a viewer at 3, a target at 3 is not.
  f.outranks = own && target.vipSystemLevelId() < own->vipSystemLevelId;
  f.canGolden = own && own->canGoldenKick;
  f.benefit = game && game->vipSystemController && game->vipSystemController->IsBenefitActive(BenefitType::goldenKick);
  // The kick marks of the player on show (the seat copy's, else the selected seat's).
  const PlayerReadOnly* shown = _playerSlot && _playerSlot->player().isValid() ? &_playerSlot->player()
                                : _selectedPlayerSlot                          ? &_selectedPlayerSlot->player()
                                                                               : nullptr;
  if (shown) {
    f.kicked = shown->kicked();
    f.goldenKicked = shown->isGoldenKicked();
  }
  f.immune = target.isKickImmune();
  f.tutorial = room && room->isTutorial;
  f.youBlocked = target.youBlocked();
  f.dialogLocked = target.isLockedMessengerDialog();
  f.lockedServiceActive = game && game->dialogLockedService && game->dialogLockedService->isActive();
  f.muteEnabled = CheckMuteEnable(room);
  f.robberAllowed = IsAllowRobberButton(&target, room);
  // Following is offered while the followers module is on.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  f.subscriptionsEnabled = config && config->followersEnabled() && config->followersConfig();
  if (auto info = target.userSubscriptionInfo()) f.followed = info->isUserInSubscribes;
  return f;
}

void SelectedUserHUD::Show(IPlayerSlot* slot) { Show(slot, nullptr, std::nullopt, std::string()); }

// Opens the card on a seat together with one of four forms of the shop. A seat without a player's
// profile is refused before anything changes, so a card already open stays as it is.
void SelectedUserHUD::Show(IPlayerSlot* slot, const std::vector<uint32_t>* freeGiftsList, std::optional<CustomShortShop> customShortShop,
                           const std::string& category) {
  if (!slot || !slot->player().profile()) return;
  // Clears the tutorial hold, and Apply makes the buttons pressable again, so the tutorial setup
  // methods have to be called after Show and not before it.
  _isTutorial = false;
  _selectedPlayerSlot = slot;
  ShowCard(slot->player(), Mode::Seat);
  AdjustShopRect(slot->slotPosition());
  // Without a host the card stands alone: no shop is opened and the back key is not taken.
  if (!_screenViewModel) return;
  static const std::string kPlace = "fromRoomContextMenu";
  // True when neither a free gift list nor one of the two special short shops is asked for. The
  // list wins: a list given together with DatingSim opens the free gifts. Another short shop
  // value, or none, opens the ordinary shop for the user.
  const bool userShop = !freeGiftsList && customShortShop != CustomShortShop::DatingSim && customShortShop != CustomShortShop::CongratsLeague;
  if (freeGiftsList) _screenViewModel->ShowGiftsAndCollectionsShopFreeGifts(slot->icon(), *freeGiftsList, kPlace);
  else if (customShortShop == CustomShortShop::DatingSim) _screenViewModel->ShowGiftsAndCollectionsShopDsShortShopGifts(slot->icon(), kPlace);
  else if (customShortShop == CustomShortShop::CongratsLeague) _screenViewModel->ShowGiftsAndCollectionsShopLeague(slot->icon(), kPlace);
  else _screenViewModel->ShowGiftsAndCollectionsShopForUser(slot->icon(), kPlace, category);
  if (GiftsAndCollectionsShop* shop = SelectedUserHUDShop(); shop && userShop) shop->SetGiftsTabVisible();
  TakeBackKeyAndShopHide();
  const ProfileReadOnly& target = *slot->player().profile();
  if (_vorlPassHudButtons) {
    // Set up only when the rules allow the pass; otherwise the buttons are just hidden and may
    // still hold the previous player.
    if (_shown.vorlPass) _vorlPassHudButtons->Init(&target, [this](bool toGive) { OnRequestVpPressed(toGive); });
    _vorlPassHudButtons->sceneObject()->SetActive(_shown.vorlPass);
  }
  if (_bonusesPanel) _bonusesPanel->SetActive(_shown.bonuses);
  UI::Dialogs::SetShown(_playerRaycaster, true);
}

// Shows a player who has no seat object. _selectedPlayerSlot is not set here, so the readers of
// the shown player rely on the card's seat copy; slotPosition only chooses the layout.
void SelectedUserHUD::ShowWithoutRoomSlot(const PlayerReadOnly& player, int slotPosition) {
  if (!player.profile()) return;
  _isTutorial = false;
  ShowCard(player, Mode::WithoutSlot);
  AdjustShopRect(slotPosition);
  if (_vorlPassRequestGivePanel) _vorlPassRequestGivePanel->SetActive(false);
  if (_vorlPassHudButtons) _vorlPassHudButtons->sceneObject()->SetActive(false);
  if (_flirtationRoomButton) _flirtationRoomButton->SetActive(false);
  if (_relationshipPanel) _relationshipPanel->SetActive(false);
  if (_bonusesPanel) _bonusesPanel->SetActive(false);
  // The shop is opened from the card's own picture, as there is no seat to take one from. Without
  // that picture no shop is opened.
  Widgets::PlayerIcon* icon = _playerSlot ? _playerSlot->icon() : nullptr;
  if (_screenViewModel && icon) _screenViewModel->ShowGiftsAndCollectionsShopForUserNoRoom(icon, "fromRoomContextMenu", player);
  if (GiftsAndCollectionsShop* shop = SelectedUserHUDShop()) {
    shop->SetGiftsTabVisible();
    shop->DisableCollections();
  }
  TakeBackKeyAndShopHide();
}

void SelectedUserHUD::TakeBackKeyAndShopHide() {
  // The card and its shop close together, by the card.
  if (GiftsAndCollectionsShop* shop = SelectedUserHUDShop()) shop->SetEnableCloseBack(false);
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!ui) return;
  auto self = weak<SelectedUserHUD>();
  // The handler is kept by the openers and may outlast the card, so it holds a weak reference and
  // does nothing once the card is gone.
  ui->SetBackButtonHandler([self] {
    if (auto* card = self.get()) card->OnBackPressed();
  });
}

void SelectedUserHUD::OnBackPressed() {
  if (!_isTutorial) {
    Hide();
    return;
  }
  // A tutorial step holds the card: the key stays the card's.
  if (_visible) TakeBackKeyAndShopHide();
}

void SelectedUserHUD::OnShopHide() {
  // Hide clears _visible before it closes the shop, so if the shop's close signal comes back here,
  // it ends at this check instead of hiding twice.
  if (_visible && !_isTutorial) Hide();
}

// The card's rows settle after it opens (a price comes into a button, a row wraps, the season
// pass's choices come in): the shop below it follows, so no button of the card stays under the
// shop.
void SelectedUserHUD::Update() {
  if (!_visible) return;
  // Without a shop beside the card there is nothing to follow it.
  if (!SelectedUserHUDShop() || !SelectedUserHUDShop()->view()) return;
  engine::RectTransform* place = ShopPlace();
  if (!place) return;
  const engine::Rect below = Utils::Extensions::GetScreenRect(place);
  // Compared with the values stored at the last placing, so the layout is redone only after a real
  // shift of the top edge or a change of height. A fixed layout passes -1, which is never read on
  // that path.
  if (below.yMax() != _appliedShopTop || below.height != _appliedShopHeight) AdjustShopRect(_isStaticPlayerSlot ? -1 : _shopSlotPosition);
}

namespace {
bool MultiGiftPanelShop() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->giftShopCfgEnabled() && config->giftShopConfig() && config->giftShopConfig()->multiGiftPanelEnabled;
}
}  // namespace

// The rectangle the shop has to fill, or null when there is none. With placeholders the position
// must lie from 0 to one less than their count: with six of them 5 is the last, and 6 or -1 gives
// null.
engine::RectTransform* SelectedUserHUD::ShopPlace() const {
  if (_isStaticPlayerSlot) return _staticShopRt;
  if (_shopSlotPosition < 0 || _shopSlotPosition >= static_cast<int>(_placeholders.size())) return nullptr;
  const UserSelectedSlotPlaceholder& placeholder = *_placeholders[static_cast<size_t>(_shopSlotPosition)];
  return MultiGiftPanelShop() ? placeholder.multiGiftsPanelSlot : placeholder.giftsListSlot;
}

void SelectedUserHUD::AdjustShopRect(int slotPosition) {
  GiftsAndCollectionsShopView* shopView = SelectedUserHUDShop() ? SelectedUserHUDShop()->view() : nullptr;
  engine::RectTransform* shopRect = shopView ? shopView->panelRect() : nullptr;
  auto placeShop = [&](engine::RectTransform* to) {
    // The top and height are stored only when the shop is really moved. Update compares against
    // them, so they must describe where the shop was last put.
    if (!shopRect || !to) return;
    const engine::Rect below = Utils::Extensions::GetScreenRect(to);
    _appliedShopTop = below.yMax();
    _appliedShopHeight = below.height;
    Utils::Extensions::SetScreenRect(shopRect, below);
    // The panel has just changed size, so its contents are laid out anew at once.
    if (auto* layout = shopView->panelLayout()) layout->ForceRebuild();
  };
  // A fixed layout ignores slotPosition.
  if (_isStaticPlayerSlot) {
    placeShop(_staticShopRt);
    if (_nameWithAdditionInfoHUD) UI::Dialogs::SetShown(_nameWithAdditionInfoHUD->sceneObject(), true);
    return;
  }
  // A position without a placeholder leaves the card and the shop where they were last.
  if (slotPosition < 0 || slotPosition >= static_cast<int>(_placeholders.size())) return;
  UserSelectedSlotPlaceholder& placeholder = *_placeholders[static_cast<size_t>(slotPosition)];
  // Bound before the position is stored, so ShopPlace, which reads the placeholder through
  // _shopSlotPosition, is only led to one that has been bound.
  placeholder.Bind();
  _shopSlotPosition = slotPosition;
  auto place = [](engine::SceneObject* object, engine::RectTransform* to) {
    // Copied by way of screen coordinates, so the object and its placeholder need not share a
    // parent.
    if (object && to) Utils::Extensions::SetScreenRect(engine::RectTransform::Of(object), Utils::Extensions::GetScreenRect(to));
  };
  if (_playerSlot) place(_playerSlot->sceneObject(), placeholder.playerSlot);
  place(_buttonsContainer, placeholder.buttonsSlot);
  placeShop(ShopPlace());
  // An index of -1 means that this placeholder leaves the follow button's order alone.
  if (_followButtonRect && placeholder.followBottonSiblingIndex != -1) _followButtonRect->SetSiblingIndex(placeholder.followBottonSiblingIndex);
  // The buttons are lined up with the alignment the placeholder gives the name and age, so both
  // lean to the same side of the card.
  const auto alignment =
      static_cast<engine::LayoutGroup::ChildAlignment>(NameWithAdditionInfoHUD::HorizontalAlignment(placeholder.nameAndAgeTextAligment));
  for (engine::SceneObject* container : {_buttonsPack.get(), _buttonsLayoutContainer.get()})
    if (auto* layout = container ? container->FindComponent<engine::LayoutGroup>() : nullptr) layout->SetChildAlignment(alignment);
  // Both are read as ShowCard left them for the current player, which is why the card has to be
  // filled before it is laid out.
  const bool badge = _vipSystemBadge && _vipSystemBadge->sceneObject()->isActive();
  const bool medals = _achievementMedalsPanel && _achievementMedalsPanel->isActive();
  if (_nameWithAdditionInfoHUD) _nameWithAdditionInfoHUD->Show(placeholder, badge || medals);
}

// The button named by `except` gets the opposite of the others: false with "_profileButton" locks
// the whole card but that one. The name is compared as text because two equal literals need not
// share an address.
void SelectedUserHUD::SetButtonsInteractable(bool interactable, const char* except) {
  engine::TemplateParts parts(sceneObject());
  for (const CardButtonPart& part : kCardButtons)
    if (auto* button = parts.Find<engine::Button>(part.name))
      button->SetInteractable(except && std::string(part.name) == except ? !interactable : interactable);
}

void SelectedUserHUD::SetupTutorialStepProfile() {
  SetButtonsInteractable(false, "_profileButton");
  // Set before the shop is hidden: if the shop's close signal reaches OnShopHide, the flag is what
  // keeps the card open.
  _isTutorial = true;
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->HideGiftAndCollectionsShop();
}

// Locks the card's buttons and leaves the shop as the one thing to press. Here the shop stays
// open, unlike in the profile step.
void SelectedUserHUD::SetupTutorialStepGift(bool isLockGiftsPressed) {
  SetButtonsInteractable(false);
  _isTutorial = true;
  if (GiftsAndCollectionsShop* shop = SelectedUserHUDShop()) {
    shop->SetTutorial();
    shop->DisableCollections();
    shop->SetGiftsCostZero();
    shop->SetGiftsLockPressed(isLockGiftsPressed);
  }
}
// Fills and lays out the card for a blacklisted player. It opens no shop and does not take the
// back key.
void SelectedUserHUD::ShowBlackListUser(IPlayerSlot* slot) {
  if (!slot || !slot->player().profile()) return;
  _selectedPlayerSlot = slot;
  ShowCard(slot->player(), Mode::BlackList);
  AdjustShopRect(slot->slotPosition());
}

// The common part of the ways to show the card. The player must have a profile, which is used
// without a check; the callers test for it.
void SelectedUserHUD::ShowCard(const PlayerReadOnly& player, Mode mode) {
  const ProfileReadOnly& target = *player.profile();
  if (mode == Mode::Seat) Statistic::Send("room_profile_panel_show", "", "", std::to_string(target.userId()));
  sceneObject()->SetActive(true);
  // Stops a DeactivateLater still waiting from a recent Hide. Left running, it would switch this
  // card off and clear the slot the caller has just selected.
  StopAllRoutines();
  _visible = true;
  if (UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr)
    // Lifted where it stands: the card stays in the room's tree and goes with it.
    manager->BringUIToTop(sceneObject(), false, true, false);
  // Comes before ReadFacts, which takes the kick marks from this copy and would otherwise see
  // those of the player shown before.
  if (_playerSlot) _playerSlot->Initialize(player);
  // A name and an about text are the player's own: shown plain.
  if (_nameCaption) _nameCaption->SetText(target.firstName());
  // Starts with a comma because it follows the name: 25 gives ", 25". An age below 1 counts as
  // unknown and leaves the text empty.
  if (_ageCaption) _ageCaption->SetText(target.age() >= 1 ? ", " + std::to_string(target.age()) : "");
  if (_aboutText) _aboutText->SetText(target.about());
  UI::Dialogs::SetShown(_aboutContainer, !target.about().empty());
  if (_vipSystemBadge) _vipSystemBadge->Initialize(target.vipSystemLevelId(), Widgets::VipSystemBadgeSize::Medium);
  const Facts facts = ReadFacts(target);
  // Also stores the result in _shown, which the lines below and Show read, so the panels that
  // depend on it come after.
  Apply(ButtonRules(facts, mode));
  if (_activityStatusesButton && _shown.activities)
    if (auto* count = engine::TemplateParts(_activityStatusesButton->sceneObject()).Find<engine::Text>("_count"))
      count->SetText(std::to_string(target.todActivities() ? target.todActivities()->size() : 0));
  // Relations are shown on seat cards only; the other cards hide both widgets, which may still
  // hold an earlier player.
  if (mode == Mode::Seat) InitRelation(target, facts.me);
  else {
    if (_flirtationRoomButton) _flirtationRoomButton->SetActive(false);
    if (_relationshipPanel) _relationshipPanel->SetActive(false);
  }
  ShowMedals(target);
  if (_vorlPassRequestGivePanel) {
    if (_shown.vorlPass) _vorlPassRequestGivePanel->Setup(&target, [this](bool toGive) { OnRequestVpPressed(toGive); });
    else _vorlPassRequestGivePanel->SetActive(false);
  }
  // On a seat card Show switches these two itself, after the shop has been asked for.
  if (_bonusesPanel && mode != Mode::Seat) _bonusesPanel->SetActive(false);
  if (_vorlPassHudButtons && mode != Mode::Seat) _vorlPassHudButtons->sceneObject()->SetActive(false);
}

void SelectedUserHUD::InitRelation(const ProfileReadOnly& target, bool me) {
  const auto relationship = target.relationship();
  const RoomCollaborators* game = _screenViewModel ? _screenViewModel->app() : nullptr;
  RelationsService* relations = game ? game->relationsService : nullptr;
  auto pressed = [this](int cost, std::function<void(bool)> answered) { OnFlirtationPressed(cost, std::move(answered)); };
  // A template with a relationship panel uses it alone and the room button is not touched. The
  // panel is set up only if there is a flirtation or a love house to show; otherwise it is hidden.
  if (_relationshipPanel) {
    const bool shown = relationship && (relationship->flirtation || relationship->loveHouse);
    _relationshipPanel->SetActive(shown);
    if (shown)
      _relationshipPanel->Init(target, pressed, relations ? relations->GetFlirtRewardLevel() : 0,
                               relations && relations->IsWeddingRewardsEnabled());
    return;
  }
  // Without a relationship the button is still set up, with a null flirtation.
  if (_flirtationRoomButton) _flirtationRoomButton->Initialize(relationship ? relationship->flirtation : nullptr, me, pressed);
}

void SelectedUserHUD::ShowMedals(const ProfileReadOnly& target) {
  auto* panel = _achievementMedalsPanel ? _achievementMedalsPanel->FindComponent<Medals::AchievementMedalsPanel>() : nullptr;
  if (!panel) return;
  // Cleared first, so the medals of the player shown before do not remain when this one has none.
  panel->Clear();
  const auto* medals = target.achievementMedals();
  if (medals && !medals->empty()) panel->Initialize(*medals);
  UI::Dialogs::SetShown(_achievementMedalsPanel, medals && !medals->empty());
}

// Leaves the card open, since the outcome is shown on it. `answered` belongs to the widget that
// was pressed and is called first, even if the card has gone by then.
void SelectedUserHUD::OnFlirtationPressed(int cost, std::function<void(bool)> answered) {
  const ProfileReadOnly* profile = SelectedProfile();
  if (!_visible || !profile) return;
  auto self = weak<SelectedUserHUD>();
  // The answer may come after the card closed or went: it then changes nothing.
  onFlirtationPressed.Invoke(AdmireTryStart{cost, profile, [self, answered](bool success, bool isWeddingAdvice) {
                                              if (answered) answered(success);
                                              if (auto* card = self.get()) card->OnAdmireTryStartCompleted(success, isWeddingAdvice);
                                            }});
}

void SelectedUserHUD::OnAdmireTryStartCompleted(bool success, bool isWeddingAdvice) {
  const ProfileReadOnly* profile = SelectedProfile();
  if (!_visible || !profile) return;
  // The hint points at whichever relation widget the template has, with the room button first;
  // with neither, no hint is shown.
  engine::RectTransform* anchor = _flirtationRoomButton ? _flirtationRoomButton->hintRt()
                                  : _relationshipPanel  ? _relationshipPanel->hintRt()
                                                        : nullptr;
  auto showHint = [this, anchor](const std::string& text) {
    if (_cardHint && anchor) _cardHint->Show(Utils::Extensions::GetScreenRect(anchor), engine::Markup::Plain(text), true, false, nullptr);
  };
  // Wedding advice counts only after a success. A plain success gives no hint.
  if (!success) {
    showHint(UI::Dialogs::Loc("ostrel_flirtation_admirer_changed", "The caretaker has changed"));
  } else if (isWeddingAdvice) {
    // The name is the player's own text: put in as typed, the hint is shown plain.
    showHint(WeddingAdviceText(profile->gender(), profile->firstName()));
  }
  // The relation widgets are set up again after a refusal as well as after a success, since a
  // refusal here means that the relationship has changed meanwhile.
  const auto relationship = profile->relationship();
  if (_relationshipPanel) {
    const RoomCollaborators* game = _screenViewModel ? _screenViewModel->app() : nullptr;
    RelationsService* relations = game ? game->relationsService : nullptr;
    _relationshipPanel->Init(*profile, [this](int cost, std::function<void(bool)> answered) { OnFlirtationPressed(cost, std::move(answered)); }, relations ? relations->GetFlirtRewardLevel() : 0,
                             relations && relations->IsWeddingRewardsEnabled());
  } else if (_flirtationRoomButton) {
    _flirtationRoomButton->Initialize(relationship ? relationship->flirtation : nullptr, false, [this](int cost, std::function<void(bool)> answered) { OnFlirtationPressed(cost, std::move(answered)); });
  }
  if (_playerSlot) _playerSlot->CheckPartner();
}

void SelectedUserHUD::OnActivityStatusesPressed() {
  const ProfileReadOnly* profile = SelectedProfile();
  const auto* activities = profile ? profile->todActivities() : nullptr;
  // An empty list is treated like none: no panel opens and no statistic is sent.
  if (!_visible || !activities || activities->empty()) return;
  Statistic::Send("tod_button_click", "activity statuses", "", std::to_string(profile->userId()));
  if (_activityStatusesPanel && _activityStatusesButton)
    _activityStatusesPanel->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(_activityStatusesButton->sceneObject())),
                                 *activities);
  if (auto* count = engine::TemplateParts(_activityStatusesButton->sceneObject()).Find<engine::Text>("_count"))
    count->SetText(std::to_string(activities->size()));
}

void SelectedUserHUD::Apply(const Buttons& buttons) {
  _shown = buttons;
  engine::TemplateParts parts(sceneObject());
  for (const CardButtonPart& part : kCardButtons) {
    if (engine::SceneObject* object = parts.FindObject(part.name)) object->SetActive(buttons.*part.shown);
    // Undoes the locks that Hide, a tutorial step or a waiting follow request left on the buttons,
    // so locks meant for the new card must be set after this.
    if (auto* button = parts.Find<engine::Button>(part.name)) button->SetInteractable(true);
  }
  // A kick and a save are paid in coins while the player holds no kick: their buttons say the
  // price before the press takes it. A golden kick is the server's to pay, so a kick's button
  // shows no price while the player may kick golden (a save is never golden).
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  const bool kicksHeld = stats && stats->profile().GetProductsAmount(ProductType::Kick) > 0;
  const bool golden = stats && TablePayments::KickIsGolden(stats->profile());
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  struct Priced {
    const char* name;
    int32_t price;
    bool covered;
  };
  // Take a price of 50 on both buttons. With no kick held and no golden right both show 50; one
  // held kick clears both; the golden right alone clears only the kick's. A price of 0, which is
  // also used without a config, is not shown.
  const Priced priced[] = {{"_kickButton", config ? config->kickPrice : 0, kicksHeld || golden},
                           {"_kickSaveButton", config ? config->kickSavePrice : 0, kicksHeld}};
  for (const auto& [name, price, covered] : priced) {
    engine::SceneObject* object = parts.FindObject(name);
    // Searched within the button's own object, because both buttons name their price part alike.
    engine::Text* text = object ? engine::TemplateParts(object).Find<engine::Text>("_price") : nullptr;
    if (!text) continue;
    const bool paid = !covered && price > 0;
    text->sceneObject()->SetActive(paid);
    text->SetText(paid ? "🪙 " + std::to_string(price) : std::string());
  }
}

// Reads what is on screen, not the config. It is empty when the button or its price part is
// missing or the price is hidden, and it does not tell whether the button itself shows.
std::string SelectedUserHUD::priceShown(const char* button) const {
  engine::SceneObject* object = engine::TemplateParts(sceneObject()).FindObject(button);
  engine::Text* text = object ? engine::TemplateParts(object).Find<engine::Text>("_price") : nullptr;
  return text && text->sceneObject()->isActive() ? text->text() : std::string();
}

// Returned by value on purpose: the copy held by the caller is what keeps the player alive while
// Hide resets the seat.
PlayerReadOnly SelectedUserHUD::ShownPlayer() const {
  if (_playerSlot && _playerSlot->player().isValid()) return _playerSlot->player();
  return _selectedPlayerSlot ? _selectedPlayerSlot->player() : PlayerReadOnly();
}

void SelectedUserHUD::Press(engine::Signal<const ProfileReadOnly*>& event) {
  // The card closes with the press: a second press of a double tap finds it closed.
  if (!_visible) return;
  // Closing lets the seat copy go: the player it showed (held by nobody else when it has no
  // seat) lives on until the press is handled.
  const PlayerReadOnly keep = ShownPlayer();
  const ProfileReadOnly* profile = SelectedProfile();
  Hide();
  // Raised last, so a handler that opens another dialog, or this card again, does not have it
  // closed by the Hide above.
  event.Invoke(profile);
}

void SelectedUserHUD::Hide() {
  if (!_visible) return;
  // Cleared before anything is closed below, so calls that come back to the card meanwhile find it
  // closed and return.
  _visible = false;
  _isTutorial = false;
  if (_playerSlot) _playerSlot->Reset();
  // The follow button is back to its waiting form for the next card.
  if (_followButton) _followButton->SetInteractable(true);
  if (_activityStatusesPanel) _activityStatusesPanel->Hide();
  if (UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr) manager->PullUIBack(sceneObject());
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (ui && SelectedUserHUDShop() && SelectedUserHUDShop()->IsVisible()) ui->HideGiftAndCollectionsShop();
  if (ui) ui->SetBackButtonHandler(nullptr);
  UI::Dialogs::SetShown(_playerRaycaster, false);
  engine::TemplateParts parts(sceneObject());
  // The object stays active for kHideDelay, and its buttons must not react during that time. Apply
  // makes them pressable again for the next card.
  for (const CardButtonPart& part : kCardButtons)
    if (auto* button = parts.Find<engine::Button>(part.name)) button->SetInteractable(false);
  // Stopped before the new start, since the other order would end the switch-off as well.
  StopAllRoutines();
  StartRoutine(DeactivateLater());
}

engine::Routine SelectedUserHUD::DeactivateLater() {
  co_await engine::WaitSeconds(kHideDelay);
  sceneObject()->SetActive(false);
  // The slot is forgotten only here, not in Hide, so until the delay is over the selected seat can
  // still be read.
  _selectedPlayerSlot = nullptr;
}

}  // namespace Vorl::Room

namespace {
// Runs during static initialisation and registers the card under its name; the stored value itself
// is not read.
[[maybe_unused]] const bool kSelectedUserHUDRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::SelectedUserHUD>("SelectedUserHUD");
  return true;
}();
}  // namespace
