// The read-only view of a player's card.
#include "net/records/ShortProfile.h"

namespace Vorl {

// The plain getters from here on read _object directly, so the view needs a card behind it.
// activeGoods() and activeEffects() check for that first and return an empty list instead.
uint64_t ShortProfileReadOnly::userId() const { return _object->userId; }
// A reference into the card, not a copy: it follows later changes of the name and must not outlive
// the card.
const std::string& ShortProfileReadOnly::firstName() const { return _object->firstName; }
// Shares ownership with the card, so the photo outlives a later replacement on the card, but the
// holder then keeps the old one.
std::shared_ptr<UserPhoto> ShortProfileReadOnly::photo() const { return _object->photo; }
int32_t ShortProfileReadOnly::age() const { return _object->age; }
Gender ShortProfileReadOnly::gender() const { return _object->gender; }
bool ShortProfileReadOnly::isOnline() const { return _object->isOnline; }
bool ShortProfileReadOnly::youBlocked() const { return _object->youBlocked; }
bool ShortProfileReadOnly::isPlayerWithDefaultPhoto() const { return _object->isPlayerWithDefaultPhoto; }
bool ShortProfileReadOnly::canUploadImage() const { return _object->canUploadImage; }
bool ShortProfileReadOnly::isLockedMessengerDialog() const { return _object->isLockedMessengerDialog; }
std::shared_ptr<VoiceMessageSettings> ShortProfileReadOnly::voiceMessageSettings() const {
  return _object->voiceMessageSettings;
}
int32_t ShortProfileReadOnly::vipSystemLevelId() const { return _object->vipSystemLevelId; }
bool ShortProfileReadOnly::canPeekGuests() const { return _object->canPeekGuests; }
// Looked up in the hats configuration on each call; nothing is cached here.
bool ShortProfileReadOnly::isAnimatedActiveHat() const { return _object->isAnimatedActiveHat(); }
int32_t ShortProfileReadOnly::avatarMaskId() const { return _object->avatarMaskId; }
float ShortProfileReadOnly::avatarRotationDegrees() const { return _object->avatarRotationDegrees; }
std::shared_ptr<ColorGradient> ShortProfileReadOnly::nameColorGradient() const { return _object->nameColorGradient; }
// Puts another gradient object on the card, whereas SetProfileData writes into the existing one.
// Widgets holding the former pointer keep the former colours, and no event is raised.
void ShortProfileReadOnly::SetNameColorGradient(std::shared_ptr<ColorGradient> value) const {
  card().nameColorGradient = std::move(value);
}
std::shared_ptr<ColorGradient> ShortProfileReadOnly::messageColorGradient() const {
  return _object->messageColorGradient;
}
void ShortProfileReadOnly::SetMessageColorGradient(std::shared_ptr<ColorGradient> value) const {
  card().messageColorGradient = std::move(value);
}
BadgeType ShortProfileReadOnly::badgeType() const { return _object->badgeType; }
// Changes the field silently; onActiveBadgeChanged concerns worn goods and is not raised here.
void ShortProfileReadOnly::SetBadgeType(BadgeType value) const { card().badgeType = value; }
// Never null for a view with a card. The list lives in the card, and SetProfileData refills it in
// place.
const std::vector<AchievementMedalShort>* ShortProfileReadOnly::achievementMedals() const {
  return &_object->achievementMedals;
}
const std::vector<ToDActivityInfo>* ShortProfileReadOnly::todActivities() const { return &_object->todActivities; }
// The vector belongs to the caller, but its pointers come from goods stored in the card. Fetch the
// views again after a good is switched or removed. Their order is the card's own, so the latest
// switched good comes last.
std::vector<ExpiredGoodReadOnly*> ShortProfileReadOnly::activeGoods() const {
  std::vector<ExpiredGoodReadOnly*> views;
  if (!_object) return views;
  for (auto& good : card().activeGoods) views.push_back(good.readOnly());
  return views;
}
// As with the goods, these views should be fetched again once an effect has been switched or
// deactivated.
std::vector<ActiveEffectReadOnly*> ShortProfileReadOnly::activeEffects() const {
  std::vector<ActiveEffectReadOnly*> views;
  if (!_object) return views;
  for (auto& effect : card().activeEffects) views.push_back(effect.readOnly());
  return views;
}

// The slots wrap the events of this very card. A card made by CopyCard has events of its own, so
// subscribing here says nothing about changes to a copy.
EventSlot<> ShortProfileReadOnly::onActiveFrameChanged() const { return EventSlot<>(card().onActiveFrameChanged); }
EventSlot<> ShortProfileReadOnly::onActiveHatChanged() const { return EventSlot<>(card().onActiveHatChanged); }
EventSlot<> ShortProfileReadOnly::onActiveIconChanged() const { return EventSlot<>(card().onActiveIconChanged); }
EventSlot<> ShortProfileReadOnly::onActiveBottleChanged() const { return EventSlot<>(card().onActiveBottleChanged); }
// Covers both still and animated backgrounds, so a handler should ask GetActiveBackground() rather
// than look for one type.
EventSlot<> ShortProfileReadOnly::onActiveBackgroundChanged() const {
  return EventSlot<>(card().onActiveBackgroundChanged);
}
EventSlot<> ShortProfileReadOnly::onActiveBadgeChanged() const { return EventSlot<>(card().onActiveBadgeChanged); }
EventSlot<> ShortProfileReadOnly::onActiveMessageColorChanged() const {
  return EventSlot<>(card().onActiveMessageColorChanged);
}
EventSlot<> ShortProfileReadOnly::onActiveMessageFrameChanged() const {
  return EventSlot<>(card().onActiveMessageFrameChanged);
}
EventSlot<> ShortProfileReadOnly::onActiveNameColorChanged() const {
  return EventSlot<>(card().onActiveNameColorChanged);
}
EventSlot<> ShortProfileReadOnly::onActiveRoomBackgroundChanged() const {
  return EventSlot<>(card().onActiveRoomBackgroundChanged);
}
EventSlot<> ShortProfileReadOnly::onActiveMutualVorlAnimationChanged() const {
  return EventSlot<>(card().onActiveMutualVorlAnimationChanged);
}
// Carries no effect type, and DeactivateEffect alone does not raise it.
EventSlot<> ShortProfileReadOnly::onActiveEffectChanged() const { return EventSlot<>(card().onActiveEffectChanged); }
EventSlot<> ShortProfileReadOnly::onUnlockMessengerDialog() const {
  return EventSlot<>(card().onUnlockMessengerDialog);
}

// These three are const on the view but change the underlying card, so other views of that card
// see the result. This one raises no event, while UnlockMessengerDialog does.
void ShortProfileReadOnly::CanUploadImageEnabled() const { card().canUploadImage = true; }
void ShortProfileReadOnly::UnlockMessengerDialog() const { card().UnlockMessengerDialog(); }
// Has no effect when the card has no voice settings, so check IsVoiceMessagingAvailable()
// afterwards instead of assuming success.
void ShortProfileReadOnly::ActivateVoiceMessaging(float maxDuration) const { card().ActivateVoiceMessaging(maxDuration); }
bool ShortProfileReadOnly::IsVoiceMessagingAvailable() const { return _object->IsVoiceMessagingAvailable(); }
const ExpiredGood* ShortProfileReadOnly::GetActiveFrame() const { return _object->GetActiveFrame(); }
const ExpiredGood* ShortProfileReadOnly::GetActiveHat() const { return _object->GetActiveHat(); }
const ExpiredGood* ShortProfileReadOnly::GetActiveBottle() const { return _object->GetActiveBottle(); }
const ExpiredGood* ShortProfileReadOnly::GetActiveBackground() const { return _object->GetActiveBackground(); }
const ExpiredGood* ShortProfileReadOnly::GetActiveIcon() const { return _object->GetActiveIcon(); }
// Points into the card's effects, or is null when no effect of this type is active. Do not keep it
// across a change of effects.
const ActiveEffect* ShortProfileReadOnly::GetActiveEffect(EffectType type) const {
  return _object->GetActiveEffect(type);
}
const ExpiredGood* ShortProfileReadOnly::GetActiveItem(Artifact::Type type) const {
  return _object->GetActiveItem(type);
}
// This and the next three getters hand out the card's own shared records, not clones, and may
// return null. A card made by CopyCard does not receive them from its source.
std::shared_ptr<Network::Events::RelationProgressState> ShortProfileReadOnly::GetRelationProgressState() const {
  return _object->datingGoalsProgress;
}
std::shared_ptr<Network::UserAdvancedRelationProgress> ShortProfileReadOnly::GetAdvancedRelationProgress() const {
  return _object->datingGoalsAdvancedProgress;
}
std::shared_ptr<Network::Events::ProfileCompletionState> ShortProfileReadOnly::GetProfileCompletionState() const {
  return _object->profileCompletionState;
}
std::shared_ptr<PersonalDialogSettings> ShortProfileReadOnly::GetPersonalDialogSettings() const {
  return _object->personalDialogSettings;
}
// Passing 0 asks for no limit of its own, so only the configured one applies: with 20 configured,
// a 26-character name is shortened with a limit of 20.
NameWithIconsData ShortProfileReadOnly::GetNameWithIconsData(IconSize size) const {
  return _object->GetNameWithIconsData(size, 0);
}
// Same rule for the name length. A player without a clan or a known emblem gets the same data as
// from GetNameWithIconsData.
NameWithIconsData ShortProfileReadOnly::GetNameWithIconsAndClanEmblemData(IconSize size) const {
  return _object->GetNameWithIconsAndClanEmblemData(size, 0);
}

}  // namespace Vorl
