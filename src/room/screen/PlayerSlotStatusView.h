#pragma once
// The small views that live on a seat: the one status marker (league gift, free newbie gift, ask
// for a photo), the VIP badge, the payment status the room owner sees, the invited label and the
// speaking light. Each is optional on a seat's template and is skipped when absent.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/Profile.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "room/game/Player.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Room {

class PlayerSlotStatusView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  enum class Marker { None, LeagueOnboarding, FreeGift, AskForPhoto };
  // Fills the checks in their order: league gift, free gift, truth-or-dare match, ask for photo.
  void Setup();
  // Hides every marker and shows at most one: that of the first check that answers true.
  void CheckStatus(const PlayerReadOnly& player);
  void Reset();
  void HideAskForPhoto();
  Marker shownMarker() const { return _shown; }
  engine::RectTransform* freeGiftRect() const;
  engine::RectTransform* askForPhotoRect() const;

 protected:
  void OnCreated() override;

 private:
  void Show(Marker marker);

  VORL_OPTIONAL_PART(engine::SceneObject, _freeGift);
  VORL_OPTIONAL_PART(engine::SceneObject, _askForPhoto);
  VORL_OPTIONAL_PART(engine::SceneObject, _leagueOnboarding);
  PlayerReadOnly _player;
  // Each answers whether its marker (if it has one) is the one the seat shows.
  std::vector<std::function<bool(const ProfileReadOnly&)>> _checkers;
  Marker _shown = Marker::None;
};

// The VIP level's or top league's badge on a seat.
class PlayerVipSystemBadgeView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  enum class BadgeViewType { Image = 0, Animated = 1, RemoteImage = 2 };
  struct VipSystemBadgeIconInfo {
    BadgeType badgeType = BadgeType::vip0;
    // The picture for the Image kind (an emoji of the fallback look).
    std::string sprite;
    BadgeViewType badgeViewType = BadgeViewType::Image;
  };
  // Every level has its picture unless the template lists its own.
  std::vector<VipSystemBadgeIconInfo> _vipSystemBadgeIconInfos = DefaultInfos();

  void Initialize(BadgeType badgeType);
  void SetActive(bool active);
  bool isShown() const;
  BadgeType shownBadge() const { return _shownBadge; }
  static std::vector<VipSystemBadgeIconInfo> DefaultInfos();

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _image);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _remoteImage);
  BadgeType _shownBadge = BadgeType::vip0;
};

class PlayerPaymentStatusView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  struct PaymentStatusIconInfo {
    PaymentStatusType status = PaymentStatusType::None;
    std::string sprite;
  };
  std::vector<PaymentStatusIconInfo> _paymentStatusIcons = {
      {PaymentStatusType::Paid, "💳"}, {PaymentStatusType::Small, "💰"}, {PaymentStatusType::Big, "💎"}};

  // Shown only to the room owner, on other players who paid.
  void Initialize(const PlayerReadOnly& player);
  void SetActive(bool active);
  bool isShown() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _image);
};

class InvitedStatusView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Shown to a room entertainer on the players invited from another game.
  void Initialize(const PlayerReadOnly& player);
  void SetActive(bool active);
  bool isShown() const;
  std::string text() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _text);
};

// One speaking entry of the voice channel: a 32-bit player id and its volume.
struct SpeakingPlayerInfo {
  uint32_t playerId = 0;
  uint32_t volume = 0;
};

// Lights a seat while its player speaks, and a moment after.
class VoicePlayerIndicatorView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float FADE_DELAY = 0.6f;
  void SetPlayer(uint64_t playerId);
  void Reset();
  void Speaking(const std::vector<SpeakingPlayerInfo>& players);
  bool isLit() const;

 protected:
  void OnCreated() override;

 private:
  engine::Routine FadeOff();

  VORL_OPTIONAL_PART(engine::SceneObject, _voiceLight);
  uint32_t _playerId = 0;
  engine::RoutineHandle _fadeRoutine;
};

}  // namespace Vorl::Room
