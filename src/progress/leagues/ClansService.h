#pragma once
// The clan rules between the clan screens and the wire: local preconditions, each request as a
// task, successful results applied to the player state, the clan pushes turned into events for
// the open screens, and the notices that belong to membership.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/MessagesRecords.h"
#include "progress/leagues/InvitePlayerProfile.h"

namespace Vorl {

class ClansController;
class IModerationToast;
class PlayerStats;
class Profile;
class ShortProfile;
struct ClanShortInfo;
namespace Network {
enum class ClanErrorCodes;
namespace Events {
struct ClanChatNewMessageReceived;
}
}  // namespace Network

class ClansService {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(const std::string&)>;
  using CodedFailed = std::function<void(int32_t code, const std::string&)>;

  ClansService();
  ~ClansService();

  void SetupDependencies(ClansController* clans, PlayerStats* playerStats,
                         IModerationToast* inGameNotificationController);
  void Dispose();
  ClansController* clansController() const { return _clansController; }
  PlayerStats* playerStats() const { return _playerStats; }
  IModerationToast* inGameNotificationController() const { return _inGameNotificationController; }

  Utils::Event<MessageBody> onIncorrectMessageInClanChat;
  Utils::Event<MessageBody> onClanChatNewMessageReceived;
  Utils::Event<int32_t, int32_t, std::string> onUserCreatedClan;
  Utils::Event<uint64_t, bool> onUserLeftClan;
  Utils::Event<std::shared_ptr<ShortProfile>> onUserJoinReceived;
  Utils::Event<std::shared_ptr<ClanData>> onClanInfoReceived;

  void CheckAndCreateClan(const std::string& name, const std::string& description, bool isPrivate, int32_t emblemId,
                          Failed onFailed);
  void JoinClan(int32_t clanId, Done onCompleted, CodedFailed onFailed);
  void TryAcceptClanInvite(uint64_t senderId, uint32_t inviteId, const ClanShortInfo* fromClanInfo,
                           const ClanShortInfo& toClanInfo);
  void AcceptClanInvite(uint64_t senderId, uint32_t inviteId, int32_t clanId, Done onCompleted, CodedFailed onFailed);
  void RejectClanInvite(uint64_t senderId, uint32_t messageId, int32_t clanId, Done onCompleted, Failed onFailed);
  // A failure ends with onFailed and leaves the player's clan as it was.
  void GetClanInfo(int32_t clanId, Done onCompleted, Failed onFailed);
  void ChangeClanOwner(const std::shared_ptr<Profile>& newOwner, Done onCompleted, Failed onFailed);
  void LeaveClan(uint64_t userId, Done onCompleted, Failed onFailed);
  void RemoveClanMember(uint64_t userId, std::function<void(uint64_t)> onCompleted, Failed onFailed);
  void UpdateClanInfo(bool isClosed, const std::string& description, int32_t icon, Done onCompleted, Failed onFailed);
  void GetClanChat(std::function<void(const std::vector<MessageBody>&)> onCompleted, Failed onFailed);
  void SendClanChatMessage(const MessageBody& message, Done onCompleted, Failed onFailed);
  void GetFriendsForInvite(std::function<void(const std::vector<InvitePlayerProfile>&)> onCompleted, Failed onFailed);
  void InviteToClan(uint64_t userId, Done onCompleted, Failed onFailed);
  void ShowChangeClanOwnerDialog();

  // The in-game notice of a text (a removal, a refused chat line).
  void ShowNotice(const std::string& text) const;

 private:
  // A refused acceptance of an invitation: a full clan says so, anything else says nothing here.
  static void OnAcceptInviteFailed(int32_t errorCode, const std::string& errorText);
  bool isInClan() const;
  void OnUserJoin(const std::shared_ptr<ShortProfile>& profile);
  void OnUserExit(const std::shared_ptr<Profile>& profile, const bool& kicked);
  void OnChatMessage(const Network::Events::ClanChatNewMessageReceived& message);
  void OnClanInviteUpdated(const int32_t& clanId, const InviteState& state);

  ClansController* _clansController = nullptr;
  PlayerStats* _playerStats = nullptr;
  IModerationToast* _inGameNotificationController = nullptr;
  std::vector<std::function<void()>> _unsubscribe;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
