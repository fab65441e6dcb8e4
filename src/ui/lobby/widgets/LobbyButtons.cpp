/*
 * Fills the lobby's buttons from their template and switches their icons, badges, countdowns and
 * photos to match the config and the data passed in. Binding is lazy and repeatable: a method that
 * changes a part first calls BindParts, which fills only the fields still empty, so callers may
 * come before OnCreated. Absent parts are skipped. The panel at the end picks one of two button
 * layouts, attaches its click listeners once, and passes taps as a ButtonType to the callback
 * given to Initialize.
 */
#include "ui/lobby/widgets/LobbyButtons.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/ShortProfile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/DisableButtonComponent.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/timers/Counters.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);

namespace Vorl::UI {

namespace {
template <class T>
void BindComponent(T*& field, engine::SceneObject* root, const char* name) {
  // A field already set, whether by an earlier pass or from outside, is kept, so repeated binding
  // costs no new search for it. If the name is not found the field stays null and the next call
  // tries again.
  if (field) return;
  if (engine::SceneObject* o = engine::TemplateParts(root).FindObject(name)) field = o->FindComponent<T>();
}
}  // namespace

// ---- LobbyButton

void LobbyButton::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindComponent(_counter, root, "_counter");
  BindComponent(_timer, root, "_timer");
  // Found by type among the children rather than by object name, unlike the counter and timer
  // above.
  if (!_disableButtonComponent) _disableButtonComponent = root->FindComponentInChildren<Widgets::DisableButtonComponent>(true);
}

void LobbyButton::UpdateCount(int count) {
  BindParts();
  // Stored before the badge check, so count() is right even on a button without a badge, and the
  // panel below can apply the number again when it shows the button.
  _count = count;
  if (!_counter) return;
  // A badge that starts hidden has not bound its text yet: it wakes first, then hides itself at 0.
  _counter->sceneObject()->SetActive(true);
  _counter->SetCount(count);
}

void LobbyButton::UpdateTimer(Vorl::Utils::DateTime endTime) {
  BindParts();
  if (_timer) _timer->SetEndTime(endTime);
}

void LobbyButton::TimerVisible(bool value) {
  BindParts();
  if (_timer) _timer->sceneObject()->SetActive(value);
}

void LobbyButton::StickerVisible(bool value) {
  BindParts();
  if (_sticker) _sticker->SetActive(value);
}

// Being const, this cannot bind parts itself. Without an icon it measures the whole button, and
// without a RectTransform it returns a default Rect.
engine::Rect LobbyButton::hintRect() const {
  const engine::RectTransform* rt = engine::RectTransform::Of(_icon ? _icon->sceneObject() : sceneObject());
  return rt ? Vorl::Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

void LobbyButton::SetDisabled(bool isDisabled) {
  BindParts();
  if (_disableButtonComponent) _disableButtonComponent->SetDisabledState(isDisabled);
}

// ---- ContactsLobbyButton

void ContactsLobbyButton::OnShown() {
  BindParts();
  auto tod = GameConfig::ModuleConfig<Config::ToDConfig>();
  const bool matchingList = tod && tod->matching && tod->matching->isListEnabled;
  const std::string& sprite = matchingList ? _matchingSprite : _defaultSprite;
  // An empty sprite name leaves the template's picture in place instead of blanking the icon.
  if (_icon && !sprite.empty()) _icon->SetSprite(sprite);
}

// ---- InventoryLobbyButton

void InventoryLobbyButton::BindParts() {
  LobbyButton::BindParts();
}

void InventoryLobbyButton::OnShown() {
  BindParts();
  const bool retro = GameConfig::ModuleEnabled<Config::RetroStoreConfig>();
  if (_retroStoreIcon) _retroStoreIcon->SetActive(retro);
  // The usual icon gives way only if the retro one exists; a template without it keeps the usual
  // icon while the store is on, so the button is not left blank.
  if (_icon && _retroStoreIcon) _icon->sceneObject()->SetActive(!retro);
}

// ---- VipLobbyButton

void VipLobbyButton::BindParts() {
  LobbyButton::BindParts();
}

bool VipLobbyButton::IsActiveSale() {
  if (!GameConfig::ModuleEnabled<Config::SuperVipSaleConfig>()) return false;
  auto sale = GameConfig::ModuleConfig<Config::SuperVipSaleConfig>();
  auto player = PlayerView();
  // With no player state yet, the player counts as not super-VIP, so the sale can still show.
  if (!sale || (player && player->isSuperVip())) return false;
  const uint64_t now = Network::ServerTime::time();
  // Both ends are excluded: for a sale from 100 to 200, times 101 to 199 pass, while 100 and 200
  // do not.
  return now > sale->startTime && now < sale->finishTime;
}

void VipLobbyButton::OnShown() {
  BindParts();
  const bool subscription = GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>();
  if (_vipSubscriptionIcon) _vipSubscriptionIcon->SetActive(subscription);
  if (_icon && _vipSubscriptionIcon) _icon->sceneObject()->SetActive(!subscription);
  // The sale is judged at the moment of showing, and the sticker is switched off here as well as
  // on.
  StickerVisible(IsActiveSale());
}

// ---- WeddingLobbyButton

void WeddingLobbyButton::BindParts() {
  LobbyButton::BindParts();
  engine::SceneObject* root = sceneObject();
  BindComponent(_hint, root, "_hint");
}

void WeddingLobbyButton::SetupWeddingState(Config::WeddingState state) {
  BindParts();
  // The key's presence is what counts, not its value. It is written on the first call, whatever
  // the state and before the hint is looked for, so later calls go straight to the icons.
  if (!engine::Preferences::HasKey(kHintShownKey)) {
    engine::Preferences::SetInt(kHintShownKey, 1);
    if (_hint)
      _hint->Show(hintRect(), engine::Markup(Shell::LocalizationData::instance().GetString("ostrel_wedding_hint_1", "Weddings are available")), false,
                  false, nullptr);
  }
  auto show = [](engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
  };
  // Each handled state sets both icons, so nothing lingers from the previous one: going from
  // WaitingResponse to ProposalReceived turns the hourglass off as well as the heart on.
  switch (state) {
    case Config::WeddingState::None:
    case Config::WeddingState::Lonely:
      show(_heartIcon, false);
      show(_waitingIcon, false);
      break;
    case Config::WeddingState::WaitingResponse:
      show(_waitingIcon, true);
      show(_heartIcon, false);
      break;
    case Config::WeddingState::ProposalReceived:
      show(_heartIcon, true);
      show(_waitingIcon, false);
      break;
    default:
      break;  // other states leave both icons as they were
  }
}

// ---- HallOfFameLobbyButton

void HallOfFameLobbyButton::BindParts() {
  LobbyButton::BindParts();
  BindComponent(_playerAvatar, sceneObject(), "_playerAvatar");
}

// The button is off while its avatar is changed and ends up active in every case, even if it was
// hidden before. A null profile hides only the avatar, not the button.
void HallOfFameLobbyButton::Initialize(const std::shared_ptr<const ShortProfile>& profile) {
  BindParts();
  sceneObject()->SetActive(false);
  LoadUser(profile);
  sceneObject()->SetActive(true);
}

void HallOfFameLobbyButton::LoadUser(const std::shared_ptr<const ShortProfile>& shortProfile) {
  BindParts();
  if (!_playerAvatar) return;
  if (!shortProfile) {
    _playerAvatar->sceneObject()->SetActive(false);
    return;
  }
  _playerAvatar->sceneObject()->SetActive(true);
  _playerAvatar->LoadAvatar(shortProfile->photo, false);
}

// ---- LobbyTopPanelButtonsPanel

void LobbyTopPanelButtonsPanel::OnCreated() { BindParts(); }

void LobbyTopPanelButtonsPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindComponent(_ratingButton, root, "_ratingButton");
  BindComponent(_hallOfFameButton, root, "_hallOfFameButton");
  BindComponent(_hallOfFameShortButton, root, "_hallOfFameShortButton");
  BindComponent(_ratingsShortButton, root, "_ratingsShortButton");
  BindComponent(_relationsButton, root, "_relationsButton");
  // Listeners add up on a button, so this flag keeps the later calls from Start, Initialize and
  // InitHallOfFame from making one tap fire twice.
  if (_buttonsBound) return;
  auto bind = [this](LobbyButton* button, void (LobbyTopPanelButtonsPanel::*handler)()) {
    auto* b = button ? button->sceneObject()->FindComponent<engine::Button>() : nullptr;
    if (!b) return false;
    // The listener holds a weak reference, so a tap that comes after the panel is gone does
    // nothing.
    auto self = weak<LobbyTopPanelButtonsPanel>();
    b->onClick.AddListener([self, handler] {
      if (auto* panel = self.get()) (panel->*handler)();
    });
    return true;
  };
  // Wiring waits until both main buttons are found, and a later call retries it. The short and
  // relations buttons are optional: bind passes over those that are null.
  if (!_ratingButton || !_hallOfFameButton) return;
  bind(_ratingButton, &LobbyTopPanelButtonsPanel::OnRatingPressed);
  bind(_ratingsShortButton, &LobbyTopPanelButtonsPanel::OnRatingPressed);
  bind(_hallOfFameButton, &LobbyTopPanelButtonsPanel::OnHallOfFamePressed);
  bind(_hallOfFameShortButton, &LobbyTopPanelButtonsPanel::OnHallOfFamePressed);
  bind(_relationsButton, &LobbyTopPanelButtonsPanel::OnRelationsPressed);
  _buttonsBound = true;
}

void LobbyTopPanelButtonsPanel::Initialize(const std::shared_ptr<const ShortProfile>& topPlayerProfile,
                                           std::function<void(ButtonType)> onButtonPressed, bool isRelationsEnabled) {
  BindParts();
  _onButtonPressed = std::move(onButtonPressed);
  auto show = [](LobbyButton* b, bool on) {
    if (!b) return;
    b->sceneObject()->SetActive(on);
    // A button shown for the first time lays out its badge again: no count, no badge.
    if (on) b->UpdateCount(b->count());
  };
  // The flag selects one whole layout: true gives relations with the two short buttons, false
  // gives the two full ones. Both sets are written each time, so Initialize can be called again
  // with the other value.
  show(_ratingButton, !isRelationsEnabled);
  show(_hallOfFameButton, !isRelationsEnabled);
  show(_relationsButton, isRelationsEnabled);
  show(_hallOfFameShortButton, isRelationsEnabled);
  show(_ratingsShortButton, isRelationsEnabled);
  InitHallOfFame(topPlayerProfile, isRelationsEnabled);
}

// The chosen button's Initialize also makes it active, so isShortVersion must match the layout
// last set by Initialize; the other value would bring up the hall-of-fame button of the hidden
// layout.
void LobbyTopPanelButtonsPanel::InitHallOfFame(const std::shared_ptr<const ShortProfile>& profile, bool isShortVersion) {
  BindParts();
  HallOfFameLobbyButton* button = isShortVersion ? _hallOfFameShortButton : _hallOfFameButton;
  if (button) button->Initialize(profile);
}

}  // namespace Vorl::UI

namespace {
// The bool exists only so that its initializer runs the registrations during static
// initialization, without an explicit call.
[[maybe_unused]] const bool kLobbyButtonsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<LobbyButton>("LobbyButton");
  engine::ComponentRegistry::Register<ContactsLobbyButton>("ContactsLobbyButton");
  engine::ComponentRegistry::Register<InventoryLobbyButton>("InventoryLobbyButton");
  engine::ComponentRegistry::Register<VipLobbyButton>("VipLobbyButton");
  engine::ComponentRegistry::Register<WeddingLobbyButton>("WeddingLobbyButton");
  engine::ComponentRegistry::Register<HallOfFameLobbyButton>("HallOfFameLobbyButton");
  engine::ComponentRegistry::Register<LobbyTopPanelButtonsPanel>("LobbyTopPanelButtonsPanel");
  return true;
}();
}  // namespace
