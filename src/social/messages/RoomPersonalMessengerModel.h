#pragma once
// The model of the in-room messenger: one partner's conversation over the room table. It wires
// its view to the messages controller and the voice services, runs the sends with their echo
// and failure marks, and answers the header's menu, all under the panel's own source.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MessengerConfigRecords.h"
#include "net/records/MessagesRecords.h"
#include "social/messages/PersonalDialogConversation.h"

namespace Vorl {

namespace Network::Events {
struct MessageData;
}
class ClansService;
struct SocialCollaborators;
class MicrophonePermissionProvider;
class PlayerStats;
class VoicePlaybackService;
class RoomPersonalMessengerView;
class ShakeButtonMediator;
class ShortProfile;

class RoomPersonalMessengerModel : public PersonalDialogConversationModel {
 public:
  static constexpr const char* FROM_PLC = "fromPersonalDialogRoomPanel";

  explicit RoomPersonalMessengerModel(RoomPersonalMessengerView* view);
  ~RoomPersonalMessengerModel() override;
  RoomPersonalMessengerModel(const RoomPersonalMessengerModel&) = delete;
  RoomPersonalMessengerModel& operator=(const RoomPersonalMessengerModel&) = delete;

  // `onNeedMoveMessenger`: the keyboard moved the input bar to a height.
  void Init(const SocialCollaborators* game, int relationServiceType, std::function<void()> onBackPressed,
            std::function<void(float)> onNeedMoveMessenger);
  void Unsubscribe();
  void InitProfile(const std::shared_ptr<ShortProfile>& profile, bool isWard);
  void Back();
  void LoadAdditionMessages();
  void SetExpand(bool isExpanded) { _isExpanded = isExpanded; }
  bool isExpanded() const { return _isExpanded; }
  Config::MessengerSource source() const;
  void ClearStory();
  void AddInBlacklist();
  void RemoveFromBlacklist();
  void CheckUserInBlacklist();
  void RequestMicrophonePermission();
  bool HasMicrophonePermission() const;
  void InitializeShakeButton() override;
  void OpenProfile();
  void OpenComplainForm();
  void OnDialogBackgroundChanged(int32_t bgId);

  // The conversation's model, as the shared view body asks it.
  const std::shared_ptr<ShortProfile>& partner() const override { return _baseProfile; }
  const SocialCollaborators* app() const override { return _gameAlive.expired() ? nullptr : _game; }
  void LoadHistoryMessages() override { LoadAdditionMessages(); }
  engine::Routine SendMessageInDialog(std::string msg, int32_t stickerId, std::shared_ptr<Network::FileVorl> image,
                                      bool isInvite) override;

  bool isWard() const { return _isWard; }
  bool sendMessageInProgress() const { return _sendMessageInProgress; }
  bool isSubscribed() const { return !_unsubscribe.empty(); }

 private:
  void OnMessageReceived(const std::shared_ptr<Network::Events::MessageData>& data);
  void OnMessagesLoaded(const std::vector<Message>& messages, bool isTopReached);
  RoomPersonalMessengerView* view() const;
  PlayerStats* stats() const;
  ClansService* clansService() const override { return app() ? _clansService : nullptr; }
  UI::IMessageTranslation* translationService() const override { return app() ? _translationService : nullptr; }

  RoomPersonalMessengerView* _view;
  std::weak_ptr<void> _viewAlive;
  const SocialCollaborators* _game = nullptr;
  // The game may go first when the app shuts down: nothing of it is touched after.
  std::weak_ptr<char> _gameAlive;
  // The game's services taken at Init; read only while the game lives.
  ClansService* _clansService = nullptr;
  UI::IMessageTranslation* _translationService = nullptr;
  VoicePlaybackService* _voicePlaybackService = nullptr;
  MicrophonePermissionProvider* _micPermissionProvider = nullptr;
  std::shared_ptr<ShortProfile> _baseProfile;
  std::unique_ptr<ShakeButtonMediator> _shakeButtonMediator;
  std::function<void()> _onBackPressed;
  std::vector<std::function<void()>> _unsubscribe;
  bool _isWard = false;
  bool _isExpanded = false;
  // Set while a send waits for its answer: older pages wait until it ends.
  bool _sendMessageInProgress = false;
  int _relationServiceType = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
