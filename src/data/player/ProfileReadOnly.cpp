// The read-only view of a full profile, and the profile copied from one.
#include "net/records/Profile.h"

namespace Vorl {

// The base constructor copies the card part, then the members listed here are taken from the full
// profile behind the view. The list is written by hand: a member added to Profile reaches the copy
// only when it is assigned here.
Profile::Profile(const ProfileReadOnly& other) : ShortProfile(static_cast<const ShortProfileReadOnly&>(other)) {
  const Profile* o = other.full();
  // A view with no record, or with only a public card, has no full profile; the new object then
  // holds just what the base constructor copied.
  if (!o) return;
  socialId = o->socialId;
  isDeveloper = o->isDeveloper;
  platform = o->platform;
  age = o->age;
  isAgeHidden = o->isAgeHidden;
  birthday = o->birthday;
  vorlesCount = o->vorlesCount;
  todPointsCount = o->todPointsCount;
  spyPointsCount = o->spyPointsCount;
  points = o->points;
  leagueLevel = o->leagueLevel;
  leagueExpire = o->leagueExpire;
  giftsCount = o->giftsCount;
  profileChangingTime = o->profileChangingTime;
  city = o->city;
  country = o->country;
  isCityHidden = o->isCityHidden;
  badgeType = o->badgeType;
  // Builds a new element from each view, in list order, and skips null views, so the target can
  // end up shorter than the source.
  auto copyViews = [](auto& into, const auto& views) {
    for (auto* view : views)
      if (view) into.emplace_back(*view);
  };
  // The list accessors return an empty vector for a view without a full profile, and the return
  // above has already ruled that case out.
  copyViews(gifts, other.gifts());
  copyViews(pushSettings, other.pushSettings());
  copyViews(collections, other.collections());
  copyViews(leagueCups, other.leagueCups());
  copyViews(superLeagueCups, other.superLeagueCups());
  copyViews(products, other.products());
}

ProfileReadOnly::ProfileReadOnly() = default;
ProfileReadOnly::~ProfileReadOnly() = default;

// Moves the view's single collection-change registration from the profile it showed before to the
// one it shows now. The previous profile must still exist at this point, because the registration
// is removed through its stored pointer.
void ProfileReadOnly::OnObjectChanged() {
  // Removing comes first: otherwise a second call for the same profile would leave two
  // registrations, and each change would be passed on twice.
  if (_relayed) _relayed->onCollectionChanged.RemoveRegistration(_relayId);
  // Cleared before the early return below, so a view that now shows only a card keeps no pointer
  // to the old profile for the next call to use.
  _relayed = nullptr;
  _relayId = 0;
  // full() returns a const pointer, but adding a handler changes the profile's event.
  auto* target = const_cast<Profile*>(full());
  if (!target) return;
  // The handler captures a raw this, and the profile holding it may outlive the view. The weak
  // token lets the handler notice that without touching the view.
  std::weak_ptr<int> life = _life;
  _relayed = target;
  // The id is kept because it is the only handle with which the next call can take this handler
  // off again.
  _relayId = target->onCollectionChanged.Add(
      [this, life](const Collection& own, const CollectionGift& gift, const Config::Collection& config) {
        // This has to stay ahead of the use of _onCollectionChanged, which is a member of the view
        // and is gone with it.
        if (life.expired()) return;
        // The profile passes copies of its own for the call; their views live as long.
        Collection ownCopy(own);
        // Both copies are locals that end with this call, so a subscriber that needs the data
        // later must copy it and not keep the pointers.
        CollectionGift giftCopy(gift);
        _onCollectionChanged.Invoke(ownCopy.readOnly(), giftCopy.readOnly(), config);
      });
}

// A dynamic_cast of a null pointer gives null, so this is false both for no record and for a
// record that is only a card.
bool ProfileReadOnly::isValid() const { return dynamic_cast<const Profile*>(record()) != nullptr; }
// The cast is repeated on each call and not cached, so the getters follow the record as soon as it
// is replaced.
const Profile* ProfileReadOnly::full() const { return dynamic_cast<const Profile*>(record()); }
// Requires isValid(), since the result of full() is dereferenced untested. Dropping const lets the
// const members below write to the profile and reach its events.
Profile& ProfileReadOnly::profile() const { return const_cast<Profile&>(*full()); }

// The plain getters from here on need a full profile: check isValid() first. Those returning a
// reference give the profile's own string, which lasts no longer than the profile.
const std::string& ProfileReadOnly::socialId() const { return full()->socialId; }
bool ProfileReadOnly::isDeveloper() const { return full()->isDeveloper; }
const std::string& ProfileReadOnly::platform() const { return full()->platform; }
bool ProfileReadOnly::isAgeHidden() const { return full()->isAgeHidden; }
bool ProfileReadOnly::isCityHidden() const { return full()->isCityHidden; }
int64_t ProfileReadOnly::birthday() const { return full()->birthday; }
const std::string& ProfileReadOnly::city() const { return full()->city; }
const std::string& ProfileReadOnly::country() const { return full()->country; }
PrivacyReceiveMsgType ProfileReadOnly::privacyReceiveMessages() const { return full()->privacyReceiveMessages; }
int32_t ProfileReadOnly::clanId() const { return full()->clanId; }
int32_t ProfileReadOnly::clanIconId() const { return full()->clanIconId; }
int32_t ProfileReadOnly::avatarBorderId() const { return full()->avatarBorderId; }
bool ProfileReadOnly::isInClan() const { return full()->isInClan(); }
const std::string& ProfileReadOnly::clanName() const { return full()->clanName; }
uint32_t ProfileReadOnly::clanLeagueId() const { return full()->GetClanLeagueId(); }
uint32_t ProfileReadOnly::clanPointsTotal() const { return full()->GetClanPointsTotal(); }
uint64_t ProfileReadOnly::vorlesCount() const { return full()->vorlesCount; }
uint64_t ProfileReadOnly::todPointsCount() const { return full()->todPointsCount; }
uint64_t ProfileReadOnly::spyPointsCount() const { return full()->spyPointsCount; }
uint64_t ProfileReadOnly::crystalCount() const { return full()->crystalCount; }
uint64_t ProfileReadOnly::points() const { return full()->points; }
// contestPoints and tourPoints are wrappers with a change event of their own; value() reads the
// current number, and onContestPointsChanged() and onTourPointsChanged() below expose the events.
uint64_t ProfileReadOnly::contestPoints() const { return full()->contestPoints.value(); }
uint64_t ProfileReadOnly::tourPoints() const { return full()->tourPoints.value(); }
uint64_t ProfileReadOnly::giftsCount() const { return full()->giftsCount; }
uint32_t ProfileReadOnly::profileChangingTime() const { return full()->profileChangingTime; }
uint32_t ProfileReadOnly::leagueLevel() const { return full()->leagueLevel; }
uint32_t ProfileReadOnly::leagueExpire() const { return full()->leagueExpire; }
bool ProfileReadOnly::canReceiveFreeNewbieGift() const { return full()->canReceiveFreeNewbieGift; }
bool ProfileReadOnly::canReceiveLeagueFreeGift() const { return full()->canReceiveLeagueFreeGift; }
// The shared pointer is returned by value, so the caller shares ownership and keeps this object
// even if the profile is later given another.
std::shared_ptr<RequestVpProfileParams> ProfileReadOnly::requestVpParams() const { return full()->requestVpParams; }
std::shared_ptr<VorlPassProfileParams> ProfileReadOnly::vorlPassParams() const { return full()->vorlPassParams; }
PaymentStatusType ProfileReadOnly::paymentStatus() const { return full()->paymentStatus; }
bool ProfileReadOnly::isKickImmune() const { return full()->isKickImmune; }
bool ProfileReadOnly::isDatingRoutesTutorial() const { return full()->isDatingRoutesTutorial; }
bool ProfileReadOnly::canGoldenKick() const { return full()->canGoldenKick; }
int32_t ProfileReadOnly::petsType() const { return full()->petsType; }
bool ProfileReadOnly::isAskPhotoAvailable() const { return full()->isAskPhotoAvailable; }
bool ProfileReadOnly::needConfirm() const { return full()->needConfirm; }
bool ProfileReadOnly::isVip() const { return full()->isVip; }
bool ProfileReadOnly::isSuperVip() const { return full()->isSuperVip; }
bool ProfileReadOnly::isInvited() const { return full()->isInvited; }
const std::string& ProfileReadOnly::about() const { return full()->about; }
std::shared_ptr<GeoGroupShort> ProfileReadOnly::eventContestGeoGroup() const { return full()->eventContestGeoGroup; }
std::shared_ptr<UserSubscriptionInfo> ProfileReadOnly::userSubscriptionInfo() const {
  return full()->userSubscriptionInfo;
}
std::shared_ptr<RelationshipProfileData> ProfileReadOnly::relationship() const { return full()->relationship; }
std::shared_ptr<ToDProfileData> ProfileReadOnly::tod() const { return full()->tod; }
// Points at the profile's own vector and is not a copy: later changes show through it, and it must
// not be used after the profile is gone.
const std::vector<GiftPack>* ProfileReadOnly::giftPacks() const { return &full()->giftPacks; }
const std::vector<UserFactModel>* ProfileReadOnly::facts() const { return &full()->facts; }
const std::vector<UserPhoto>* ProfileReadOnly::photoGallery() const { return &full()->photoGallery; }
namespace {
// Collects the read-only view of each element, in list order; a null list gives an empty vector.
// The result is a snapshot, so elements added later are missing until the accessor is called
// again.
template <class T>
auto ProfileReadOnlyViewsOf(std::vector<T>* list) {
  // The element type is worked out from what readOnly() returns on a non-const T: for Gift the
  // pointer is stripped from GiftReadOnly* and put back, which gives the exact vector type gifts()
  // returns.
  std::vector<std::remove_pointer_t<decltype(std::declval<T&>().readOnly())>*> views;
  if (!list) return views;
  views.reserve(list->size());
  // The loop variable must be a reference: a copy would end with each pass, and the view would be
  // that of the copy, not of the listed element.
  for (auto& element : *list) views.push_back(element.readOnly());
  return views;
}
}  // namespace

// isValid() is tested before profile(), which would dereference null on a card. So the list
// accessors may be called on any view and return an empty list where the plain getters may not be
// called.
std::vector<GiftReadOnly*> ProfileReadOnly::gifts() const { return ProfileReadOnlyViewsOf(isValid() ? &profile().gifts : nullptr); }
std::vector<PushSettingReadOnly*> ProfileReadOnly::pushSettings() const {
  return ProfileReadOnlyViewsOf(isValid() ? &profile().pushSettings : nullptr);
}
std::vector<CollectionReadOnly*> ProfileReadOnly::collections() const {
  return ProfileReadOnlyViewsOf(isValid() ? &profile().collections : nullptr);
}
std::vector<LeagueCupReadOnly*> ProfileReadOnly::leagueCups() const {
  return ProfileReadOnlyViewsOf(isValid() ? &profile().leagueCups : nullptr);
}
std::vector<LeagueCupReadOnly*> ProfileReadOnly::superLeagueCups() const {
  return ProfileReadOnlyViewsOf(isValid() ? &profile().superLeagueCups : nullptr);
}
std::vector<LeagueCupReadOnly*> ProfileReadOnly::clanLeagueCups() const {
  return ProfileReadOnlyViewsOf(isValid() ? &profile().clanLeagueCups : nullptr);
}
std::vector<ProductsReadOnly*> ProfileReadOnly::products() const {
  return ProfileReadOnlyViewsOf(isValid() ? &profile().products : nullptr);
}
// A view without a full profile reports 0 of every product.
uint64_t ProfileReadOnly::GetProductsAmount(ProductType type) const {
  return isValid() ? full()->GetProductsAmount(type) : 0;
}
bool ProfileReadOnly::isMuted() const { return full()->isMuted; }
// Const applies to the view only: the value is written into the profile itself, so everyone who
// reads that profile sees it. Requires isValid(), like the other setters.
void ProfileReadOnly::SetIsMuted(bool value) const { profile().isMuted = value; }
std::shared_ptr<Network::Events::RelationProgressState> ProfileReadOnly::datingGoalsProgress() const {
  return full()->datingGoalsProgress;
}
void ProfileReadOnly::SetDatingGoalsProgress(std::shared_ptr<Network::Events::RelationProgressState> value) const {
  profile().datingGoalsProgress = std::move(value);
}
std::shared_ptr<Network::Events::ProfileCompletionState> ProfileReadOnly::profileCompletionState() const {
  return full()->profileCompletionState;
}
void ProfileReadOnly::SetProfileCompletionState(std::shared_ptr<Network::Events::ProfileCompletionState> value) const {
  profile().profileCompletionState = std::move(value);
}
// The slot is made from the event of the profile shown at the time of the call, so isValid() must
// hold.
EventSlot<Config::Collection> ProfileReadOnly::onCollectionCompleted() const {
  return EventSlot<Config::Collection>(profile().onCollectionCompleted);
}
EventSlot<> ProfileReadOnly::onGiftsCountChanged() const { return EventSlot<>(profile().onGiftsCountChanged); }
EventSlot<> ProfileReadOnly::onVorlesCountChanged() const { return EventSlot<>(profile().onVorlesCountChanged); }
EventSlot<> ProfileReadOnly::onToDPointsCountChanged() const { return EventSlot<>(profile().onToDPointsCountChanged); }
EventSlot<> ProfileReadOnly::onSpyPointsCountChanged() const { return EventSlot<>(profile().onSpyPointsCountChanged); }
EventSlot<> ProfileReadOnly::onCrystalCountChanged() const { return EventSlot<>(profile().onCrystalCountChanged); }
EventSlot<uint64_t> ProfileReadOnly::onTourPointsChanged() const {
  return EventSlot<uint64_t>(profile().tourPoints.onChanged);
}
EventSlot<uint64_t> ProfileReadOnly::onContestPointsChanged() const {
  return EventSlot<uint64_t>(profile().contestPoints.onChanged);
}
// Unlike the slots above, this one is made from the view's own event, so it needs no full profile.
// Subscribers stay in place when the record changes, because OnObjectChanged moves the relay
// behind it.
EventSlot<CollectionReadOnly*, CollectionGiftReadOnly*, Config::Collection> ProfileReadOnly::onCollectionChanged() const {
  return EventSlot<CollectionReadOnly*, CollectionGiftReadOnly*, Config::Collection>(_onCollectionChanged);
}

}  // namespace Vorl
