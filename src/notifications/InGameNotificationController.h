#pragma once
// The toast pipeline's entry: builds the creator, the bridge and the shower over the finished
// settings, raises the toasts of five pushes itself (private messages, room gifts, album stickers,
// a mentor online, a new relation level), paces the album stickers' fly-in, and holds the switch
// that keeps toasts off screens that must not be covered.

#include "core/utils/common/RecentAsks.h"
#include "ui/framework/StickerFlights.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "notifications/NotificationBridge.h"
#include "notifications/NotificationCreator.h"
#include "ui/framework/ModerationToast.h"
#include "ui/framework/SpeakersRoomNotices.h"

namespace Vorl {

class InGameNotificationSetting;
namespace UI {
class AppLinks;
}
class NotificationsShower;
namespace Network::Events {
struct DialogsReceiveMessage;
struct GiftsReceived;
struct AlbumStickerReceived;
struct MentorOnline;
struct RelationNewLevel;
struct VoiceGameGlobalGiftNotify;
}  // namespace Network::Events
using Network::Events::AlbumStickerReceived;
using Network::Events::DialogsReceiveMessage;
using Network::Events::GiftsReceived;
using Network::Events::MentorOnline;
using Network::Events::RelationNewLevel;
using Network::Events::VoiceGameGlobalGiftNotify;

class InGameNotificationController final : public IModerationToast, public ISpeakersRoomToasts, public UI::IStickerFlights {
 public:
  static constexpr const char* _targetAnimatorName = "albumsSticker";
  static constexpr const char* _curveType = "bigAppear";
  static constexpr float _stickersDelay = 0.75f;
  static constexpr double stickerPoolTime = 5.0;
  static constexpr int maxStickersAnimatedCount = 50;

  // Without settings (a facade under test) the pipeline has no processors: requests are kept in
  // moderationToasts only.
  InGameNotificationController();
  // `links`: where the messages controller is read from (NotificationsCollaborators).
  explicit InGameNotificationController(std::unique_ptr<InGameNotificationSetting> settings, const UI::AppLinks* links = nullptr);
  ~InGameNotificationController();

  NotificationCreator* notificationCreator() const { return _notificationCreator.get(); }
  NotificationBridge* notificationBridge() const { return _notificationBridge.get(); }
  InGameNotificationSetting* settings() const { return _settings.get(); }
  NotificationsShower* shower() const { return _shower.get(); }

  void SetGlobalShowNotification(bool value);
  // Set by the screens that show received gifts themselves: no gift toast while set.
  bool lockGiftReceived = false;
  void ShowVoiceGameGlobalGift(const std::vector<VoiceGameGlobalGiftNotify>* notifies) override;
  void PreventStickerAnimation(int32_t id) override;
  // Set while a dialog reveals album stickers itself: no sticker flies in meanwhile.
  bool stickersAnimationsPaused = false;
  void SetStickersAnimationsPaused(bool paused) override { stickersAnimationsPaused = paused; }
  bool stickersAnimationsPausedNow() const override { return stickersAnimationsPaused; }
  void Dispose();
  // The account's session ended: its toasts, shown or queued, and the ones still being made go.
  void ClearForLogout();

  // A moderation-error toast with the text (the facade's notices of refused actions).
  void CreateModerationErrorToast(const std::string& text) override;
  void CreateSpeakersRoomToast(std::shared_ptr<Profile> sender, std::shared_ptr<Config::SpeakersRoomShort> room) override;
  // The moderation texts asked for, newest last.
  ::Vorl::Utils::RecentAsks<std::string> moderationToasts;
  // A truth-or-dare vote notice (type todVoteInfo) with its info type (None 0 .. MissingVote 4),
  // shown by the toast pipeline; an unknown info type is shown as None.
  void CreateToDVoteInfoNotification(int32_t infoType);

  void OnMessageReceived(const DialogsReceiveMessage& msg);
  void OnGiftsReceived(const GiftsReceived& gift);
  void OnAlbumsStickerReceived(const AlbumStickerReceived& stickerData);
  void OnMentorOnlineReceived(const MentorOnline& data);
  void OnRelationNewLevel(const RelationNewLevel& data);

 private:
  void Create(const std::shared_ptr<NotificationSetting>& request);
  engine::Routine LoadProfileAndCreateNotification(std::shared_ptr<GiftsReceived> gift);
  void OnAlbumsStickerReceivedAsync(int32_t stickerId);
  engine::Routine FlushAfterDelay();

  std::unique_ptr<InGameNotificationSetting> _settings;
  std::unique_ptr<NotificationCreator> _notificationCreator;
  std::unique_ptr<NotificationBridge> _notificationBridge;
  std::unique_ptr<NotificationsShower> _shower;
  engine::RoutineHandle _flushRoutine;
  engine::RoutineHandle _getProfileTask;
  std::vector<int32_t> _preventedAlbumsStickersAnimations;
  // When each sticker id last started its fly-in, on the engine's monotonic clock.
  std::map<int32_t, double> stickersReceivedTime;
  const UI::AppLinks* _links;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
