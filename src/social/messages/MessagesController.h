#pragma once
// The message side of private conversations: the conversation on screen, its pages in the message
// cache, sending, read marks, clearing, the four pushes that change conversations, and the links
// messages carry. Every received message passes through here before the screens hear of it.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "net/records/MessengerConfigRecords.h"
#include "engine/loop/Routine.h"
#include "net/records/InternalLinkType.h"
#include "net/records/MessagesRecords.h"
#include "ui/framework/OpenConversation.h"
#include "ui/framework/PrivateMessageSending.h"

namespace Vorl {

class PlayerStats;
class ShortProfileReadOnly;
class ToDController;
struct PersonalDialogData;
namespace Network {
class BackendConnection;
struct FileVorl;
struct VoiceFile;
struct PrivateMessageData;
struct DialogSendMessageResponse;
namespace Events {
struct MessageData;
struct DialogsReceiveMessage;
struct GiftsReceived;
struct DialogBgUpdated;
struct ClanInviteStateUpdate;
}  // namespace Events
}  // namespace Network
using Network::Events::MessageData;
using Network::PrivateMessageData;
using Network::DialogSendMessageResponse;
using Network::VoiceFile;


class MessagesController final : public UI::IOpenConversation, public UI::IPrivateMessageSending {
 public:
  using ProgressStatePtr = Merovint::Utils::ProgressStatePtr;
  using SendState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<DialogSendMessageResponse>>>;

  MessagesController();
  ~MessagesController();
  MessagesController(const MessagesController&) = delete;
  MessagesController& operator=(const MessagesController&) = delete;

  // Registers the push listeners once for the life of the app.
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         ToDController* toDController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  ToDController* toDController() const { return _toDController; }

  static constexpr const char* kClearStoryRefusedText = "The history was not cleared";

  // (message, isNewDialog)
  Utils::Event<std::shared_ptr<MessageData>, bool> onMessageReceived;
  // (messages added to the cache, an older page)
  Utils::Event<std::vector<Message>, bool> onMessagesLoaded;
  Utils::Event<int32_t> onDialogBackgroundChanged;
  // (senderId, clanId, state)
  Utils::Event<uint64_t, uint32_t, InviteState> onClanInviteUpdate;

  const std::shared_ptr<PersonalDialogData>& dialogContent() const { return _dialogContent; }
  // Whether the open conversation holds the server's newest page (not only pushed messages).
  bool isDialogPageLoaded() const;
  uint64_t currentUserId() const override;
  bool isDialogOpen() const override { return _isDialogOpen; }
  void SetOpenDialog(bool value) { _isDialogOpen = value; }
  bool isMessagesLoading() const { return _messagesLoadingTask.IsRunning(); }

  void InitDialog(uint64_t userId);
  // Logout: the open conversation, its loaded marks and a page still on its way belong to the
  // last account; the next one starts with no conversation open and loads its own at once.
  void ClearForLogout();
  void InitDialog(const ShortProfileReadOnly& profile);
  void TryCheckMessages(Config::MessengerSource place);
  engine::Routine CheckMessages(ProgressStatePtr state, Config::MessengerSource place);
  void LoadAdditionMessages(Config::MessengerSource place);
  engine::Routine LoadMessages(ProgressStatePtr state, Config::MessengerSource place);
  engine::Routine SendPersonalMessage(SendState requestState, PrivateMessageData newPrivateMessageData);
  engine::Routine SendVoiceMessage(SendState requestState, std::shared_ptr<ShortProfile> receiver, VoiceFile file);
  // A first message from a dialog over the table: sent as the conversation sends it; an answer
  // that stores nothing fails the state with the server's word.
  engine::Routine SendDirectMessage(ProgressStatePtr state, std::shared_ptr<const ShortProfile> receiver, std::string text,
                                    int32_t stickerId, int32_t place) override;
  engine::Routine MarkAsRead(ProgressStatePtr state);
  engine::Routine ClearStory(ProgressStatePtr state);
  bool IsVpRequestMessageLimitReached() const;
  // Web addresses only: anything else a message names is refused.
  void OpenLinkDataUrl(const std::string& linkDataUrl);
  void OpenInternalLink(InternalLinkType linkType, const ShortProfileReadOnly* baseProfile, std::any parameter);

  // The page as it goes into the cache: the page's messages the cache already holds are left
  // out, so a page that overlaps the cached ones adds only what is new.
  std::vector<Message> TryCacheMessages(std::vector<Message> messages, uint64_t userId, bool atStart, bool isNeedClear);
  // Puts a page that is not empty into the cache: an older page in front, a first page in place
  // of what was held; a missing entry is created.
  void CacheDialogContent(uint64_t userId, const std::vector<Message>& page, bool atStart, bool isNeedClear);
  // Makes a sent message the last message of its conversation entry (adding the entry).
  void AddLastMessageToPlayerDialogs(const std::shared_ptr<Message>& lastMessage, const std::shared_ptr<const ShortProfile>& profile);

  void OnMessageReceived(const Network::Events::DialogsReceiveMessage& push);
  void OnGiftsReceived(const Network::Events::GiftsReceived& push);
  void OnDialogBgUpdated(const Network::Events::DialogBgUpdated& push);
  void OnClanInviteUpdate(const Network::Events::ClanInviteStateUpdate& push);

 private:
  Dialog* FindDialog(uint64_t userId) const;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  ToDController* _toDController = nullptr;
  std::shared_ptr<PersonalDialogData> _dialogContent;
  engine::RoutineHandle _messagesLoadingTask;
  bool _isDialogOpen = false;
  bool _isMessagesLoaded = false;
  bool _isTopReached = false;
  bool _registered = false;
  std::shared_ptr<char> _life = std::make_shared<char>();

 public:
  // Ends with the controller: subscribers check it before they unsubscribe.
  std::weak_ptr<char> lifetime() const { return _life; }
};

// Makes a local message of a kind: now, the translator's language, no link or attachment.
struct MessageHelper {
  static Message CreateMessageByType(const std::string& messageType, const std::string& msg, bool direction,
                                     int32_t stickerId);
};

namespace MessageType {
inline constexpr const char* personalDialogGiftMessage = "personal_dialog_gift_message";
inline constexpr const char* WardInitialMessage = "PersonalDialogWardInitialMessage";
inline constexpr const char* InitialMessage = "PersonalDialogInitialMessage";
inline constexpr const char* SystemTextMessage = "PersonalSystemTextMessage";
inline constexpr const char* ClanInvite = "ClanInvite";
}  // namespace MessageType

}  // namespace Vorl
