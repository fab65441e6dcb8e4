#pragma once
// The public card of a player, as the backend sends it wherever a player shows up.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ProfileConfigRecords.h"
#include "data/player/GoodsRecords.h"
#include "data/player/ProfileSubRecords.h"
#include "data/player/RoomStatus.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl {

class ShortProfile : public Network::IOnDeserialized {
 public:
  uint64_t userId = 0;
  std::string firstName;
  std::shared_ptr<UserPhoto> photo;
  // Below 1 is left out of name texts.
  int32_t age = 0;
  Gender gender = Gender::Female;
  bool isOnline = false;
  // At most one good per artifact type, and one background of either background type.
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
  // The signed-in player has blocked this player.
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
  const ActiveEffect* GetActiveEffect(EffectType type) const;
  bool CheckActivityAvailable(ActivityTypeEnum type) const;
  bool IsVoiceMessagingAvailable() const {
    return voiceMessageSettings && voiceMessageSettings->isAvailableVoiceMessaging;
  }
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
