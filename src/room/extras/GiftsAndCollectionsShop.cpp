/*
 * Opens the gift shop for one receiver, for the room's players or for a list the opener hands
 * over, and turns presses in the view into orders to the gift sender. An opening stores the
 * opener's callbacks and fills the receiver list; changing the chosen sex rebuilds that list.
 * Purchases read the same list, and the sender's results come back through lambdas that tell the
 * opener and start or cancel flights. The view and the room are held weakly and may be absent.
 * Hide keeps receivers and callbacks, so a result that arrives after closing still reaches the
 * opener, whereas Reset drops them.
 */
#include "room/extras/GiftsAndCollectionsShop.h"

#include <limits>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "games/dating/DatingRoutesController.h"
#include "room/extras/CollectionsWidget.h"
#include "ui/widgets/RemoteRawImage.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsController.h"
#include "room/extras/MultipleGiftsPanel.h"
#include "data/player/SocialStores.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl {

namespace {
// Passed to the not-enough-money dialog as its reason, so the dialog knows a gift purchase opened
// it.
constexpr int32_t kBuyGiftReason = 4;
}  // namespace

std::shared_ptr<GiftsAndCollectionsShop> GiftsAndCollectionsShop::Current() {
  return Of(UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr);
}

std::shared_ptr<GiftsAndCollectionsShop> GiftsAndCollectionsShop::Of(UI::Openers* openers) {
  // The openers hold the shop by its interface; the cast gives null when that shop is absent or of
  // another class.
  return openers ? std::dynamic_pointer_cast<GiftsAndCollectionsShop>(openers->giftShop()) : nullptr;
}

const Room::RoomCollaborators* GiftsAndCollectionsShop::app() const {
  return _links ? _links->collaborators<Room::RoomCollaborators>() : nullptr;
}

// Links both ways: the shop keeps a weak reference to the view, while the view is handed a plain
// pointer to the shop. That pointer is why the destructor has to detach itself.
GiftsAndCollectionsShop::GiftsAndCollectionsShop(const UI::AppLinks* links, GiftsAndCollectionsShopView* view) : _links(links) {
  if (view) {
    _view = view->weak<GiftsAndCollectionsShopView>();
    view->Initialize(this);
  }
}

GiftsAndCollectionsShop::~GiftsAndCollectionsShop() {
  // The room has this shop registered as a delegate by plain pointer, so it must be removed before
  // the object goes.
  ListenToRoom(false);
  // Detaches only a view that still points here. If a newer shop was already initialised on the
  // same view, clearing it would cut off that newer one.
  if (auto* v = view(); v && v->model() == this) v->Initialize(nullptr);
}

// Replaces both callbacks together, so an opening that passes none also clears those of the
// opening before it.
void GiftsAndCollectionsShop::SetCallbacks(GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed) {
  _onGiftsSent = std::move(onGiftsSent);
  _onGiftsSendFailed = std::move(onGiftSendFailed);
}

// Targets without a profile are skipped, so the result may be shorter than _profilesTargets and
// its indexes need not match.
std::vector<ProfileReadOnly*> GiftsAndCollectionsShop::ReadOnlyProfiles() const {
  std::vector<ProfileReadOnly*> out;
  for (const ProfileTarget& t : _profilesTargets)
    if (t.profile) out.push_back(t.profile->readOnly());
  return out;
}

// Wraps the plain rectangle in a ProfileTarget and goes on to the common overload with no
// category.
void GiftsAndCollectionsShop::Show(std::shared_ptr<Profile> profile, engine::RectTransform* animationTarget,
                                   const std::string& from, bool blurBackground, GiftsSentCallback onGiftsSent,
                                   GiftsSentCallback onGiftSendFailed) {
  Show(ProfileTarget(std::move(profile), animationTarget), from, blurBackground, std::move(onGiftsSent),
       std::move(onGiftSendFailed));
}

void GiftsAndCollectionsShop::Show(std::shared_ptr<Profile> profile, Widgets::PlayerIcon* icon, const std::string& from,
                                   bool blurBackground, GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed,
                                   const std::string& category) {
  Show(ProfileTarget(std::move(profile), icon), from, blurBackground, std::move(onGiftsSent), std::move(onGiftSendFailed),
       category);
}

// Common path of the single-receiver openings. The list ends up with exactly one target, even when
// its profile is null.
void GiftsAndCollectionsShop::Show(ProfileTarget target, const std::string& from, bool blurBackground,
                                   GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed,
                                   const std::string& category) {
  _isTutorial = false;
  SetCallbacks(std::move(onGiftsSent), std::move(onGiftSendFailed));
  placeFrom = from;
  Statistic::Send("gift_shop_click", "", from);
  _profilesTargets = {std::move(target)};
  _visible = true;
  // Read back from the list because target was moved into it on the way and no longer holds the
  // profile.
  const Profile* profile = _profilesTargets.front().profile.get();
  if (auto* v = view()) v->Show(profile ? const_cast<Profile*>(profile)->readOnly() : nullptr, blurBackground, category);
  isMultipleGifts = false;
  // Without a profile the sex falls back to Female, so a single-receiver opening never leaves
  // storeGender at Both through this fallback.
  storeGender = profile ? profile->gender : Gender::Female;
}

// Opens the shop for the whole room. Receivers are collected twice: first so the view has profiles
// to show, then again through UpdateProfiles, once the view is up, to find where each gift should
// fly.
void GiftsAndCollectionsShop::ShowMultiple(bool blurBackground, GiftsSentCallback onGiftsSent,
                                           GiftsSentCallback onGiftSendFailed, const std::string& category,
                                           std::vector<int> giftList) {
  _isTutorial = false;
  SetCallbacks(std::move(onGiftsSent), std::move(onGiftSendFailed));
  // Must come before UpdateProfilesByGender, which filters by storeGender; a value left from an
  // earlier opening would drop half the room.
  storeGender = Gender::Both;
  UpdateProfilesByGender();
  _visible = true;
  if (auto* v = view()) v->Show(ReadOnlyProfiles(), storeGender, blurBackground, category, giftList);
  // The first collection gave each target a null place. This pass asks the view for the rectangles
  // now that it has been shown.
  UpdateProfiles();
  isMultipleGifts = true;
  ListenToRoom(true);
}

// Moves the subscription to the current room or ends it. Asking to listen while there is no app or
// no room also ends it. Going from room A to room B removes the delegate from A and then adds it
// to B.
void GiftsAndCollectionsShop::ListenToRoom(bool listen) {
  RoomState* room = listen && app() ? static_cast<RoomState*>(app()->roomState) : nullptr;
  // Held weakly: the room state may go first (the app's shutdown order, a sample's stage).
  RoomState* current = _listenedRoom.get();
  // Already subscribed to this very room: returning here keeps the shop from being registered
  // twice and hearing each seat change twice.
  if (room && room == current) return;
  if (current) current->RemoveTransportEventsDelegate(this);
  _listenedRoom = room ? room->weak<RoomState>() : engine::Weak<RoomState>();
  if (room) room->AddTransportEventsDelegate(this);
}

std::vector<std::shared_ptr<Player>> GiftsAndCollectionsShop::RoomReceivers() const {
  std::vector<std::shared_ptr<Player>> out;
  RoomState* room = app() ? static_cast<RoomState*>(app()->roomState) : nullptr;
  PlayerStats* stats = app() ? app()->playerStats : nullptr;
  // Zero stands for an unknown own id; in that case nobody is left out as the player himself.
  const uint64_t me = stats ? stats->profile().userId : 0;
  if (!room) return out;
  for (const auto& player : room->players) {
    // A user id of zero counts as no real receiver, just like an empty seat or a missing profile.
    if (!player || !player->profile || player->profile->userId == 0) continue;
    if (me != 0 && player->profile->userId == me) continue;
    // Without player stats there is no black list to ask, so this filter is passed over and the
    // rest still apply.
    if (stats && stats->blackList().IsPlayerInBlackList(player->profile->userId)) continue;
    out.push_back(player);
  }
  return out;
}

// Passes the new player to the panel and leaves _profilesTargets alone; that list changes when one
// of the update methods runs. Outside the open room-wide or several-receiver shop the event is
// ignored.
void GiftsAndCollectionsShop::OnUserEnter(int position, const std::shared_ptr<Player>& player) {
  if (!isMultipleGifts || !IsVisible()) return;
  if (auto* v = view(); v && v->multipleGiftsPanel()) v->multipleGiftsPanel()->OnUserEnter(position, player);
}

void GiftsAndCollectionsShop::OnUserExit(int position, const std::shared_ptr<Player>&) {
  if (!isMultipleGifts || !IsVisible()) return;
  if (auto* v = view(); v && v->multipleGiftsPanel()) v->multipleGiftsPanel()->OnUserExit(position);
}

// Overwrites the flight place of each target with the view's answer. It runs after
// UpdateProfilesByGender, whose targets come from RoomReceivers and therefore have a profile, and
// after the view has been given those profiles.
void GiftsAndCollectionsShop::RefreshTargets() {
  if (auto* v = view())
    for (ProfileTarget& t : _profilesTargets) t.giftRectTransform = v->GetAnimationTargetForProfile(t.profile->readOnly());
}

void GiftsAndCollectionsShop::ShowCustomShortShop(std::shared_ptr<Profile> profile, Widgets::PlayerIcon* icon,
                                                  std::vector<uint32_t> freeGifts, const std::string& from,
                                                  CustomShortShop shopType, bool blurBackground,
                                                  GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed) {
  _isTutorial = false;
  SetCallbacks(std::move(onGiftsSent), std::move(onGiftSendFailed));
  placeFrom = from;
  PlayerStats* stats = app() ? app()->playerStats : nullptr;
  // Worked out before the profile is moved into the target on the next line. Two zero ids must not
  // count as a match, hence the check that the own id is known.
  const bool isMe = stats && stats->profile().userId != 0 && profile && profile->userId == stats->profile().userId;
  _profilesTargets = {ProfileTarget(std::move(profile), icon)};
  _visible = true;
  if (auto* v = view()) {
    v->ShowShort(freeGifts, blurBackground, isMe, shopType);
    v->UpdateView(ReadOnlyProfiles(), storeGender, true);
  }
  isMultipleGifts = false;
  // Arms the single onFreeGiftFlyFinished event that OnGiftMovementComplete raises; a SpeakersRoom
  // shop does not raise it.
  _isFreeGiftShop = shopType != CustomShortShop::SpeakersRoom;
}

// Opens a short shop for receivers chosen by the opener. The avatars are put on the panel first,
// and the final receiver list is then derived from them.
void GiftsAndCollectionsShop::ShowCustomMultipleShortShop(std::vector<ProfileTarget> profileTargets,
                                                          std::vector<PlayerReadOnly> players, std::vector<uint32_t> freeGifts,
                                                          const std::string& place, CustomShortShop shopType,
                                                          bool blurBackground, GiftsSentCallback onGiftsSent,
                                                          GiftsSentCallback onGiftSendFailed) {
  _isTutorial = false;
  placeFrom = place;
  SetCallbacks(std::move(onGiftsSent), std::move(onGiftSendFailed));
  _shortTargets = std::move(profileTargets);
  // _shortTargets stays the full list for as long as the shop is open, while _profilesTargets is
  // the current choice out of it. Switching from one sex to the other can thus bring back
  // receivers dropped before.
  _profilesTargets = _shortTargets;
  storeGender = Gender::Both;
  _visible = true;
  if (auto* v = view()) {
    v->ShowShort(freeGifts, blurBackground, false, shopType);
    // The receivers' avatars are the opener's players, each with the profile its target holds
    // (a player the opener gave no target for gets no avatar): never the table's players.
    std::vector<std::shared_ptr<Player>> avatars;
    // Pairs players with targets by user id. With targets 7 and 9 and players 7, 8 and 9, avatars
    // are made for 7 and 9, and 8 is passed over.
    for (const PlayerReadOnly& player : players) {
      const ProfileReadOnly* profile = player.isValid() ? player.profile() : nullptr;
      if (!profile) continue;
      for (const ProfileTarget& target : _shortTargets)
        if (target.profile && target.profile->userId == profile->userId()) {
          // Builds a fresh Player around the target's own profile object, so later lookups by that
          // profile refer to the same one the purchase will use. The break after it keeps a
          // repeated target from adding a second avatar for this player.
          avatars.push_back(std::make_shared<Player>(target.profile, player.position()));
          break;
        }
    }
    if (auto* panel = v->multipleGiftsPanel()) panel->SetSelectedGender(storeGender);
    v->ShowMultipleGiftsPanel(avatars);
  }
  // Has to follow the panel's filling: UpdateShortTargets keeps the targets the panel has a
  // rectangle for, and before the avatars exist there would be none to find.
  UpdateGender(storeGender, true);
  isMultipleGifts = true;
  _isFreeGiftShop = shopType != CustomShortShop::SpeakersRoom;
}

void GiftsAndCollectionsShop::Hide() {
  // Raised before anything is closed, so handlers still find the receivers, the callbacks and the
  // room subscription in place.
  onCloseShop.Invoke();
  _visible = false;
  ListenToRoom(false);
  if (auto* v = view()) v->Hide();
}

bool GiftsAndCollectionsShop::IsVisible() const {
  // When there is a view its own state decides, and _visible is consulted only without one.
  if (auto* v = view()) return v->isVisible();
  return _visible;
}

// Unlike Hide, this does not raise onCloseShop. Dropping the callbacks means that a purchase still
// under way no longer reports to the former opener.
void GiftsAndCollectionsShop::Reset() {
  _visible = false;
  _isTutorial = false;
  _isFreeGiftShop = false;
  _profilesTargets.clear();
  _shortTargets.clear();
  _onGiftsSent = nullptr;
  _onGiftsSendFailed = nullptr;
  placeFrom.clear();
  isMultipleGifts = false;
  ListenToRoom(false);
  if (auto* v = view()) v->Reset();
}

// Rebuilds the list from the room as it is now, filtered by storeGender. Known flight places are
// lost, so callers that show a view run RefreshTargets afterwards.
void GiftsAndCollectionsShop::UpdateProfilesByGender() {
  std::vector<std::shared_ptr<Profile>> profiles;
  for (const auto& player : RoomReceivers())
    if (storeGender == Gender::Both || player->profile->gender == storeGender) profiles.push_back(player->profile);
  _profilesTargets.clear();
  // The panel's avatars are made from these receivers: each gets its target once they exist.
  for (const auto& p : profiles) _profilesTargets.emplace_back(p, static_cast<engine::RectTransform*>(nullptr));
}

void GiftsAndCollectionsShop::UpdateShortTargets() {
  MultipleGiftsPanel* panel = view() ? view()->multipleGiftsPanel() : nullptr;
  // Without the avatars (no shop view) every receiver the opener gave stays one.
  if (!panel) {
    // Copies rather than moves, since the full list is needed again at the next change of sex.
    _profilesTargets = _shortTargets;
    return;
  }
  // The avatars of the chosen sex decide who receives; a gift flies where the opener said, or to
  // the avatar when the opener gave no place.
  _profilesTargets.clear();
  // Example: the opener gave A with a place, B without one and C. If the panel shows avatars for A
  // and B only, A keeps its place, B gets its avatar's rectangle and C is left out until its
  // avatar appears.
  for (const ProfileTarget& target : _shortTargets) {
    if (!target.profile) continue;
    engine::RectTransform* avatar = panel->GetAnimationTargetForProfile(target.profile->readOnly());
    if (!avatar) continue;
    // Works on a copy so that an avatar's rectangle is never written into _shortTargets; a rebuilt
    // panel would otherwise leave an outdated place there that looks like the opener's own.
    ProfileTarget kept = target;
    if (!kept.giftRectTransform) kept.giftRectTransform = avatar;
    _profilesTargets.push_back(std::move(kept));
  }
}

// Takes the given profiles as they stand, without looking at the room, the black list or
// storeGender. The list is filled before the places are asked for, and the profiles must not be
// null.
void GiftsAndCollectionsShop::UpdateProfilesByGender(const std::vector<std::shared_ptr<Profile>>& profiles) {
  _profilesTargets.clear();
  for (const auto& p : profiles) _profilesTargets.emplace_back(p, static_cast<engine::RectTransform*>(nullptr));
  if (auto* v = view())
    for (ProfileTarget& t : _profilesTargets) t.giftRectTransform = v->GetAnimationTargetForProfile(t.profile->readOnly());
}

// The order matters: collect the receivers, let the view update its avatars, then read the
// rectangles of those avatars.
void GiftsAndCollectionsShop::UpdateProfiles() {
  UpdateProfilesByGender();
  if (auto* v = view()) v->UpdateProfiles(ReadOnlyProfiles());
  RefreshTargets();
}

void GiftsAndCollectionsShop::UpdateGender(Gender gender, bool isShort) {
  // Stored first because both branches below depend on the new choice: the room-wide one filters
  // by it.
  storeGender = gender;
  if (isShort) UpdateShortTargets();
  else UpdateProfilesByGender();
  if (auto* v = view()) v->UpdateView(ReadOnlyProfiles(), gender, isShort);
  // The short shop's targets keep the places chosen above.
  if (!isShort) RefreshTargets();
}

void GiftsAndCollectionsShop::SetGiftsTabVisible() {
  if (auto* v = view()) v->SetGiftsTabVisible();
}
void GiftsAndCollectionsShop::SetCollectionsTabVisible() {
  if (auto* v = view()) v->SetCollectionsTabVisible();
}
void GiftsAndCollectionsShop::DisableCollections() {
  if (auto* v = view()) v->DisableCollections();
}
void GiftsAndCollectionsShop::SetGiftsCostZero() {
  if (auto* v = view()) v->SetGiftsCostZero();
}
void GiftsAndCollectionsShop::SetGiftsLockPressed(bool isLock) {
  if (auto* v = view()) v->SetGiftsLockPressed(isLock);
}
void GiftsAndCollectionsShop::UseDefaultPosition() {
  if (auto* v = view()) v->UseDefaultPosition();
}
void GiftsAndCollectionsShop::SetMultiGiftTutorial() {
  if (auto* v = view(); v && v->multipleGiftsPanel()) v->multipleGiftsPanel()->SetTutorialBlocker();
}

void GiftsAndCollectionsShop::ShowHintWithText(const std::string& text, bool isAnim) {
  if (auto* v = view()) v->ShowHintWithText(text, isAnim);
}

engine::RectTransform* GiftsAndCollectionsShop::hintWithTextRectTransform() const {
  auto* v = view();
  return v ? v->hintWithTextRectTransform() : nullptr;
}

GiftItemView* GiftsAndCollectionsShop::GetGiftById(int giftId, bool inShortShop) const {
  auto* v = view();
  return v ? v->GetGiftById(giftId, inShortShop) : nullptr;
}

void GiftsAndCollectionsShop::DisableTopPanelElements() {
  if (auto* v = view()) v->DisableTopPanelElements();
}

engine::RectTransform* GiftsAndCollectionsShop::multipleSelectorRt() const {
  auto* v = view();
  return v ? v->multipleSelectorRt() : nullptr;
}

void GiftsAndCollectionsShop::UseMultipleGiftsPosition() {
  if (auto* v = view()) v->UseMultipleGiftsPosition();
}
void GiftsAndCollectionsShop::DockTo(engine::RectTransform* place) {
  auto* v = view();
  engine::RectTransform* panel = v ? v->panelRect() : nullptr;
  // Without both rectangles nothing changes, and closing by the back area stays as it was.
  if (!panel || !place) return;
  v->SetEnableCloseBack(false);
  Utils::Extensions::SetScreenRect(panel, Utils::Extensions::GetScreenRect(place));
  // The panel has just taken the size of another rectangle; rebuilding at once fits its contents
  // to the new size.
  if (auto* layout = v->panelLayout()) layout->ForceRebuild();
}

void GiftsAndCollectionsShop::SetEnableCloseBack(bool enable) {
  if (auto* v = view()) v->SetEnableCloseBack(enable);
}

// Compares profile objects, not user ids, so a different object for the same user is not found.
// The returned pointer goes into _profilesTargets and is good only until that list changes.
// Callbacks therefore look it up when they run, and get null for a receiver who has since been
// dropped.
const ProfileTarget* GiftsAndCollectionsShop::TargetOf(const Profile* profile) const {
  for (const ProfileTarget& t : _profilesTargets)
    if (t.profile.get() == profile) return &t;
  return nullptr;
}

void GiftsAndCollectionsShop::ShowNotEnoughMoney(uint64_t required) const {
  PlayerStats* stats = app() ? app()->playerStats : nullptr;
  // With no player stats the held amount counts as zero, so the whole price is reported as
  // missing.
  const uint64_t held = stats ? stats->money().value() : 0;
  // A refusal that is not for coins (a gift the configuration lacks) has nothing to top up.
  if (required <= held) return;
  // Cannot wrap, as the check above left only prices greater than the held sum. Example: a price
  // of 500 with 120 held asks for 380. The dialog takes a signed number, so larger values are
  // capped at its maximum.
  const uint64_t missing = required - held;
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowNotEnoughMoneyDialog(kBuyGiftReason,
                                 static_cast<int64_t>(std::min<uint64_t>(missing, std::numeric_limits<int64_t>::max())));
}

// Sends the gift to all current targets at once. The sender answers per receiver through three
// callbacks: one prepares the flight, one reports success and starts it, one handles failure.
void GiftsAndCollectionsShop::BuySimpleGift(GiftItemView* itemView, uint32_t amount, bool isFreeGift, bool isFreeGiftAnswer) {
  GiftsController* sender = app() ? app()->giftsController : nullptr;
  if (!itemView || !itemView->hasGift() || !sender) return;
  const bool noCheck = app()->datingRoutesController && app()->datingRoutesController->IsNoCheckingMoney();
  std::vector<std::shared_ptr<Profile>> profiles;
  // Copies the shared pointers, so the order keeps its profiles even if the receiver list is
  // rebuilt meanwhile.
  for (const ProfileTarget& t : _profilesTargets) profiles.push_back(t.profile);
  const uint32_t giftId = itemView->gift().giftId;
  // The item's view may be gone by the time a result arrives, so the callback holds it weakly and
  // skips the flight if it is.
  engine::Weak<GiftItemView> item = itemView->weak<GiftItemView>();
  // The lambdas capture a plain this; the weak token is checked before this is touched, since the
  // shop may have been destroyed in between.
  std::weak_ptr<char> life = _life;
  uint64_t required = 0;
  // A copy, so preparing the flight does not depend on the item's view still existing.
  const Config::Gift gift = itemView->gift();
  const bool sent = sender->TrySendGift(
      profiles, giftId, amount, isFreeGift, required,
      [this, gift, life](const std::shared_ptr<Profile>& profile, uint32_t count) {
        if (life.expired()) return;
        const ProfileTarget* target = TargetOf(profile.get());
        if (target && view()) view()->PrepareGiftAnimation(target->playerIcon, gift, count);
      },
      [this, item, giftId, life](const std::shared_ptr<Profile>& profile, uint32_t count) {
        if (life.expired()) return;
        // The opener is told before the flight and regardless of it: a missing target, item or
        // view costs only the animation.
        if (_onGiftsSent) _onGiftsSent(profile->userId, {GiftPack{count, giftId, false}});
        const ProfileTarget* target = TargetOf(profile.get());
        GiftItemView* from = item.get();
        if (target && from && view())
          view()->AnimateGifts(
              target->playerIcon, from->imageRect(), target->giftRectTransform, giftId, count,
              [this, life] {
                if (!life.expired()) OnGiftMovementComplete();
              },
              target->playerIcon);
      },
      [this, life](const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs) {
        if (!life.expired()) OnGiftBuyFailed(profile, packs);
      },
      _isTutorial, noCheck, isFreeGiftAnswer);
  // The sender leaves the price in required when it refuses. If it stays at zero,
  // ShowNotEnoughMoney does nothing.
  if (!sent) ShowNotEnoughMoney(required);
}

void GiftsAndCollectionsShop::OnGiftBuyFailed(const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs) {
  if (_onGiftsSendFailed && profile) _onGiftsSendFailed(profile->userId, packs);
  if (auto* v = view())
    for (const GiftPack& pack : packs) {
      // Both kinds of flight are cancelled for each pack, whichever of them was started.
      v->CancelGiftAnimation(pack.giftId, pack.count);
      v->CancelHatAnimation(pack.giftId, pack.count);
    }
}

// Called at the end of each gift's flight, but raises the event once per opening: with three
// receivers, the first flight to land raises it and the other two return here.
void GiftsAndCollectionsShop::OnGiftMovementComplete() {
  if (!_isFreeGiftShop) return;
  // Cleared before the event, so a handler that opens another free shop sets the flag anew and
  // does not lose it on return.
  _isFreeGiftShop = false;
  onFreeGiftFlyFinished.Invoke();
}

// ---- Collections: the single receiver is the first target.

void GiftsAndCollectionsShop::BuyCollectionGift(CollectionItemView* itemView, uint32_t amount) {
  GiftsController* sender = app() ? app()->giftsController : nullptr;
  // The emptiness check guards the front() call below, which is undefined on an empty vector.
  if (!itemView || !sender || _profilesTargets.empty()) return;
  engine::Weak<CollectionItemView> item = itemView->weak<CollectionItemView>();
  std::weak_ptr<char> life = _life;
  uint64_t required = 0;
  const bool sent = sender->TrySendCollectionGift(
      _profilesTargets.front().profile, itemView->collection(), amount, required, nullptr,
      [this, item, life](const Config::Collection&, const std::shared_ptr<Profile>& profile, uint32_t giftId, uint32_t count) {
        // A single gift is wrapped into a one-element pack list, so it shares its handling with
        // purchases of several packs.
        if (!life.expired()) OnCollectionGiftsBought(item.get(), profile, {GiftPack{count, giftId, false}});
      },
      [this, life](const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs) {
        if (!life.expired()) OnCollectionGiftBuyFailed(profile, packs);
      },
      _isTutorial);
  if (!sent) ShowNotEnoughMoney(required);
}

// Takes no amount: the sender decides what is remaining and reports it as a list of packs, which
// goes to the opener and the animation unchanged.
void GiftsAndCollectionsShop::BuyRemainingCollectionGifts(CollectionItemView* itemView) {
  GiftsController* sender = app() ? app()->giftsController : nullptr;
  if (!itemView || !sender || _profilesTargets.empty()) return;
  engine::Weak<CollectionItemView> item = itemView->weak<CollectionItemView>();
  std::weak_ptr<char> life = _life;
  uint64_t required = 0;
  const bool sent = sender->TrySendRemainingCollectionGifts(
      _profilesTargets.front().profile, itemView->collection(), required, nullptr,
      [this, item, life](const Config::Collection&, const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs) {
        if (!life.expired()) OnCollectionGiftsBought(item.get(), profile, packs);
      },
      [this, life](const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs) {
        if (!life.expired()) OnCollectionGiftsBuyFailed(profile, packs);
      },
      _isTutorial);
  if (!sent) ShowNotEnoughMoney(required);
}

// Buys whole collections, amount times over. The results carry a count instead of packs, so they
// go through the OnCollections handlers, which only deal with the flights and do not call the
// opener.
void GiftsAndCollectionsShop::BuyCollections(CollectionItemView* itemView, int amount) {
  GiftsController* sender = app() ? app()->giftsController : nullptr;
  if (!itemView || !sender || _profilesTargets.empty()) return;
  engine::Weak<CollectionItemView> item = itemView->weak<CollectionItemView>();
  std::weak_ptr<char> life = _life;
  uint64_t required = 0;
  const bool sent = sender->TrySendCollections(
      _profilesTargets.front().profile, itemView->collection(), amount, required, nullptr,
      [this, item, life](const Config::Collection&, const std::shared_ptr<Profile>& profile, int count) {
        if (!life.expired()) OnCollectionsBought(item.get(), profile, static_cast<uint32_t>(count));
      },
      [this, item, life](const std::string&, const Config::Collection&, const std::shared_ptr<Profile>&, int count) {
        if (!life.expired()) OnCollectionsBuyFailed(item.get(), static_cast<uint32_t>(count));
      },
      _isTutorial);
  if (!sent) ShowNotEnoughMoney(required);
}

// One order with two parts: loose gifts, reported as packs, and whole collections, reported as
// levels. Both outcomes arrive in the same callback.
void GiftsAndCollectionsShop::BuyAllCollection(CollectionItemView* itemView) {
  GiftsController* sender = app() ? app()->giftsController : nullptr;
  if (!itemView || !sender || _profilesTargets.empty()) return;
  engine::Weak<CollectionItemView> item = itemView->weak<CollectionItemView>();
  std::weak_ptr<char> life = _life;
  uint64_t required = 0;
  const bool sent = sender->TrySendAllCollections(
      _profilesTargets.front().profile, itemView->collection(), required, nullptr,
      [this, item, life](const Config::Collection&, const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs,
                         int levels) {
        if (life.expired()) return;
        // The packs go first and are what the opener hears about; the levels that follow only add
        // their own flight. Calling just one of the two would leave half of the purchase without
        // its animation.
        OnCollectionGiftsBought(item.get(), profile, packs);
        OnCollectionsBought(item.get(), profile, static_cast<uint32_t>(levels));
      },
      [this, item, life](const std::string&, const Config::Collection&, const std::shared_ptr<Profile>& profile,
                         const std::vector<GiftPack>& packs, int levels) {
        if (life.expired()) return;
        // Mirrors the success path: the packs' failure reaches the opener and cancels their
        // flights, then the flights of the levels are cancelled.
        OnCollectionGiftsBuyFailed(profile, packs);
        OnCollectionsBuyFailed(item.get(), static_cast<uint32_t>(levels));
      },
      _isTutorial);
  if (!sent) ShowNotEnoughMoney(required);
}

void GiftsAndCollectionsShop::OnCollectionGiftsBought(CollectionItemView* icon, const std::shared_ptr<Profile>& profile,
                                                      const std::vector<GiftPack>& packs) {
  // Done before the early return below, so the opener learns of the purchase even when the item's
  // view is gone and nothing can fly.
  if (_onGiftsSent && profile) _onGiftsSent(profile->userId, packs);
  const ProfileTarget* target = TargetOf(profile.get());
  if (!target || !icon || !view()) return;
  view()->AnimateCollectionGifts(icon->imageRect(), target->giftRectTransform, packs);
}

// Needs the item's view twice, for the starting rectangle and for the collection itself, so
// without it there is no flight at all.
void GiftsAndCollectionsShop::OnCollectionsBought(CollectionItemView* icon, const std::shared_ptr<Profile>& profile,
                                                  uint32_t amount) {
  const ProfileTarget* target = TargetOf(profile.get());
  if (!target || !icon || !view()) return;
  view()->AnimateCollectionsGifts(icon->imageRect(), target->giftRectTransform, icon->collection(), amount);
}

void GiftsAndCollectionsShop::OnCollectionGiftBuyFailed(const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs) {
  OnCollectionGiftsBuyFailed(profile, packs);
}

// Also serves the failure of a single gift, which arrives as a list of packs too. Cancelling works
// from the packs alone, so unlike OnCollectionsBuyFailed it does not need the item's view.
void GiftsAndCollectionsShop::OnCollectionGiftsBuyFailed(const std::shared_ptr<Profile>& profile,
                                                         const std::vector<GiftPack>& packs) {
  if (_onGiftsSendFailed && profile) _onGiftsSendFailed(profile->userId, packs);
  if (auto* v = view()) v->CancelCollectionAnimation(packs);
}

void GiftsAndCollectionsShop::OnCollectionsBuyFailed(CollectionItemView* icon, uint32_t amount) {
  // The collection is read from the item's view; once that is gone, no cancellation is sent.
  if (auto* v = view(); v && icon) v->CancelCollectionAnimation(icon->collection(), amount);
}

}  // namespace Vorl
