#pragma once
// The public card of a player, as the backend sends it wherever a player shows up, and its
// read-only view.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ReadOnlyProvider.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/NameWithIconsData.h"
#include "engine/ui/Markup.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/RecordEvents.h"
#include "net/backend/RoomStatus.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl {

class ShortProfile;

// Reads every value through from the card at the moment of the call; holds no state of its own.
class ShortProfileReadOnly : public Utils::ReadOnlyBase<ShortProfile> {
 public:
  ~ShortProfileReadOnly() override = default;
  const ShortProfile* record() const { return _object; }

  uint64_t userId() const;
  const std::string& firstName() const;
  std::shared_ptr<UserPhoto> photo() const;
  int32_t age() const;
  Gender gender() const;
  bool isOnline() const;
  // The signed-in player has blocked this player.
  bool youBlocked() const;
  bool isPlayerWithDefaultPhoto() const;
  bool canUploadImage() const;
  bool isLockedMessengerDialog() const;
  std::shared_ptr<VoiceMessageSettings> voiceMessageSettings() const;
  int32_t vipSystemLevelId() const;
  bool canPeekGuests() const;
  bool isAnimatedActiveHat() const;
  int32_t avatarMaskId() const;
  float avatarRotationDegrees() const;

  // Written through to the card.
  std::shared_ptr<ColorGradient> nameColorGradient() const;
  void SetNameColorGradient(std::shared_ptr<ColorGradient> value) const;
  std::shared_ptr<ColorGradient> messageColorGradient() const;
  void SetMessageColorGradient(std::shared_ptr<ColorGradient> value) const;
  BadgeType badgeType() const;
  void SetBadgeType(BadgeType value) const;

  // The card's lists, read-only; none while the card has none.
  const std::vector<AchievementMedalShort>* achievementMedals() const;
  const std::vector<ToDActivityInfo>* todActivities() const;
  // New lists of the worn goods' and effects' views (snapshots: a view lives as long as its
  // element stays in the card's list).
  std::vector<ExpiredGoodReadOnly*> activeGoods() const;
  std::vector<ActiveEffectReadOnly*> activeEffects() const;

  EventSlot<> onActiveFrameChanged() const;
  EventSlot<> onActiveHatChanged() const;
  EventSlot<> onActiveIconChanged() const;
  EventSlot<> onActiveBottleChanged() const;
  EventSlot<> onActiveBackgroundChanged() const;
  EventSlot<> onActiveBadgeChanged() const;
  EventSlot<> onActiveMessageColorChanged() const;
  EventSlot<> onActiveMessageFrameChanged() const;
  EventSlot<> onActiveNameColorChanged() const;
  EventSlot<> onActiveRoomBackgroundChanged() const;
  EventSlot<> onActiveMutualVorlAnimationChanged() const;
  EventSlot<> onActiveEffectChanged() const;
  EventSlot<> onUnlockMessengerDialog() const;

  void CanUploadImageEnabled() const;
  void UnlockMessengerDialog() const;
  void ActivateVoiceMessaging(float maxDuration) const;
  bool IsVoiceMessagingAvailable() const;
  const ExpiredGood* GetActiveFrame() const;
  const ExpiredGood* GetActiveHat() const;
  const ExpiredGood* GetActiveBottle() const;
  const ExpiredGood* GetActiveBackground() const;
  const ExpiredGood* GetActiveIcon() const;
  const ActiveEffect* GetActiveEffect(EffectType type) const;
  const ExpiredGood* GetActiveItem(Artifact::Type type) const;
  std::shared_ptr<Network::Events::RelationProgressState> GetRelationProgressState() const;
  std::shared_ptr<Network::UserAdvancedRelationProgress> GetAdvancedRelationProgress() const;
  std::shared_ptr<Network::Events::ProfileCompletionState> GetProfileCompletionState() const;
  std::shared_ptr<PersonalDialogSettings> GetPersonalDialogSettings() const;
  NameWithIconsData GetNameWithIconsData(IconSize size) const;
  NameWithIconsData GetNameWithIconsAndClanEmblemData(IconSize size) const;

 protected:
  ShortProfile& card() const { return *const_cast<ShortProfile*>(_object); }
};

class ShortProfile : public Network::IOnDeserialized, public Utils::ReadOnlyProvider<ShortProfileReadOnly> {
 public:
  uint64_t userId = 0;
  std::string firstName;
  std::shared_ptr<UserPhoto> photo;
  // Below 1 is left out of name texts.
  int32_t age = 0;
  Gender gender = Gender::Female;
  bool isOnline = false;
  // At most one good per artifact type, and one background of either background type. A copy of
  // a card has a list of its own: switching a good on the copy leaves the original as it is.
  std::vector<ExpiredGood> activeGoods;
  // At most one effect per effect type.
  std::vector<ActiveEffect> activeEffects;
  int32_t avatarBorderId = 0;
  // 0: no clan.
  int32_t clanId = 0;
  int32_t clanIconId = 0;
  // The profile data still needs the player's confirmation.
  bool needConfirm = false;
  bool isVip = false;
  bool isSuperVip = false;
  // A scripted character of the dating-routes tutorial, not a real player.
  bool isDatingRoutesTutorial = false;
  bool isKickImmune = false;
  bool canGoldenKick = false;
  // The signed-in player has blocked this player: the black list treats the player as listed.
  bool youBlocked = false;
  bool isPlayerWithDefaultPhoto = false;
  int32_t avatarMaskId = 0;
  float avatarRotationDegrees = 0;
  std::shared_ptr<ColorGradient> nameColorGradient;
  std::shared_ptr<ColorGradient> messageColorGradient;
  BadgeType badgeType = BadgeType::vip0;
  int32_t vipSystemLevelId = 0;
  bool canPeekGuests = false;
  std::vector<AchievementMedalShort> achievementMedals;
  // Truth-or-dare activities currently imposed on the player.
  std::vector<ToDActivityInfo> todActivities;
  std::shared_ptr<Network::Events::RelationProgressState> datingGoalsProgress;
  std::shared_ptr<Network::UserAdvancedRelationProgress> datingGoalsAdvancedProgress;
  std::shared_ptr<Network::Events::ProfileCompletionState> profileCompletionState;
  std::shared_ptr<PersonalDialogSettings> personalDialogSettings;
  // May send images in private messages.
  bool canUploadImage = false;
  std::shared_ptr<VoiceMessageSettings> voiceMessageSettings;
  bool isLockedMessengerDialog = false;

  // Change callbacks; a copy of the card starts without handlers.
  RecordEvent<> onActiveFrameChanged;
  RecordEvent<> onActiveHatChanged;
  RecordEvent<> onActiveIconChanged;
  RecordEvent<> onActiveBottleChanged;
  RecordEvent<> onActiveBackgroundChanged;
  RecordEvent<> onActiveBadgeChanged;
  RecordEvent<> onActiveMessageColorChanged;
  RecordEvent<> onActiveMessageFrameChanged;
  RecordEvent<> onActiveNameColorChanged;
  RecordEvent<> onActiveRoomBackgroundChanged;
  RecordEvent<> onActiveMutualVorlAnimationChanged;
  RecordEvent<> onActiveEffectChanged;
  RecordEvent<> onUnlockMessengerDialog;

  ShortProfile() = default;
  ShortProfile(const ShortProfile&) = default;
  ShortProfile& operator=(const ShortProfile&) = default;
  ~ShortProfile() override = default;
  // The card part of another card (identity, photo, looks and messaging settings; new gradients,
  // a list of worn goods of its own, medals and activities in new lists). Age, online flag,
  // effects, clan and VIP marks stay empty.
  static ShortProfile CopyCard(const ShortProfile& other);
  // A deep copy of what a card's view exposes.
  explicit ShortProfile(const ShortProfileReadOnly& other);

  // The after-reading step; nothing to derive on a card.
  void OnDeserialized() override {}

  bool isInClan() const { return clanId != 0; }
  // The first worn good of that type, or none.
  const ExpiredGood* GetActiveItem(Artifact::Type type) const;
  const ExpiredGood* GetActiveFrame() const { return GetActiveItem(Artifact::Type::Frames); }
  const ExpiredGood* GetActiveHat() const { return GetActiveItem(Artifact::Type::Hats); }
  const ExpiredGood* GetActiveIcon() const { return GetActiveItem(Artifact::Type::Icons); }
  const ExpiredGood* GetActiveBottle() const { return GetActiveItem(Artifact::Type::Bottles); }
  // Plain or animated.
  const ExpiredGood* GetActiveBackground() const;
  std::vector<ActiveEffect>& GetActiveEffects() { return activeEffects; }
  const ActiveEffect* GetActiveEffect(EffectType type) const;
  bool CheckActivityAvailable(ActivityTypeEnum type) const;
  bool IsVoiceMessagingAvailable() const {
    return voiceMessageSettings && voiceMessageSettings->isAvailableVoiceMessaging;
  }
  // A hat is worn and the catalogue's hat item that contains its id is animated.
  bool isAnimatedActiveHat() const;
  std::shared_ptr<Network::Events::RelationProgressState> GetDatingGoalsProgress() const { return datingGoalsProgress; }
  std::shared_ptr<Network::UserAdvancedRelationProgress> GetAdvancedRelationProgress() const {
    return datingGoalsAdvancedProgress;
  }
  std::shared_ptr<Network::Events::ProfileCompletionState> GetProfileCompletionState() const {
    return profileCompletionState;
  }
  std::shared_ptr<PersonalDialogSettings> GetPersonalDialogSettings() const { return personalDialogSettings; }

  // ---- Worn goods and effects
  void SwitchActiveGood(const ExpiredGood& newGood);
  void SwitchActiveGood(const ExpiredGoodReadOnly& newGood) { SwitchActiveGood(ExpiredGood(newGood)); }
  void DeactivateGood(Artifact::Type type, bool fireEvent = true);
  void SwitchActiveEffect(const EffectItem& effect);
  void SwitchActiveEffect(const EffectItemReadOnly& effect);
  void DeactivateEffect(EffectType type);
  void FireActiveEffectChangedEvent(EffectType type);
  void FireActiveGoodChangedEvent(Artifact::Type type);
  // Refreshes this card in place from a newer card of the same player; raises nothing.
  void SetProfileData(const ShortProfile& other);
  void UnlockMessengerDialog();
  void ActivateVoiceMessaging(float maxDuration);

  // ---- Display names. The name data and GetNameWithAge are plain text; the name with icons is
  // markup with the name in it as a value, so a name cannot add tags of its own. 0 as the limit:
  // no cut.
  NameWithIconsData GetNameWithIconsData(IconSize size, int32_t maxCharInName) const;
  NameWithIconsData GetNameWithIconsAndClanEmblemData(IconSize size, int32_t maxCharInName) const;
  NameWithIconsData GetNameWithClanEmblemData(IconSize size, int32_t maxCharInName) const;
  engine::Markup GetNameWithIcons(IconSize size, int32_t maxCharInName) const;
  engine::Markup GetNameWithIconsAndClanEmblem(IconSize size, int32_t maxCharInName) const;
  engine::Markup GetNameWithClanEmblem(IconSize size, int32_t maxCharInName) const;
  std::string GetNameWithAge(int32_t maxCharInName) const;

  // The name shortened to the limit.
  std::string ShortName(int32_t maxCharInName) const;
  // The name shortened to the limit, as plain text. Whatever the caller's limit (0: none), a
  // name never runs past the longest the options let a screen show.
  std::string PlainShortName(int32_t maxCharInName) const;
};
VORL_RECORD(ShortProfile, VORL_FIELD(userId), VORL_FIELD(firstName), VORL_FIELD(photo), VORL_FIELD(age),
            VORL_FIELD_AS(gender, "sex"), VORL_FIELD_AS(isOnline, "online"),
            VORL_FIELD_AS(activeGoods, "active_goods"), VORL_FIELD_AS(activeEffects, "active_effects"),
            VORL_FIELD(avatarBorderId), VORL_FIELD_AS(clanId, "clan_id"), VORL_FIELD_AS(clanIconId, "clan_icon_id"),
            VORL_FIELD_AS(needConfirm, "need_confirm"), VORL_FIELD_AS(isVip, "vip"),
            VORL_FIELD_AS(isSuperVip, "super_vip"), VORL_FIELD_AS(isDatingRoutesTutorial, "fake"),
            VORL_FIELD(isKickImmune), VORL_FIELD(canGoldenKick), VORL_FIELD(youBlocked),
            VORL_FIELD(isPlayerWithDefaultPhoto), VORL_FIELD(avatarMaskId), VORL_FIELD(avatarRotationDegrees),
            VORL_FIELD(nameColorGradient), VORL_FIELD(messageColorGradient), VORL_FIELD(badgeType),
            VORL_FIELD(vipSystemLevelId), VORL_FIELD(canPeekGuests), VORL_FIELD(achievementMedals),
            VORL_FIELD(todActivities), VORL_FIELD(datingGoalsProgress), VORL_FIELD(datingGoalsAdvancedProgress),
            VORL_FIELD(profileCompletionState), VORL_FIELD(personalDialogSettings), VORL_FIELD(canUploadImage),
            VORL_FIELD(voiceMessageSettings), VORL_FIELD(isLockedMessengerDialog))

}  // namespace Vorl
