#pragma once
// Whether a picture may be sent into a conversation or the room chat, decided in one place: the
// "chat_image" module, the player's league, a cooldown after each picture and a ban the server
// imposes after a rejected one. Every image button follows its state through onButtonStateUpdated.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct SendImageCensorBan;
}
}  // namespace Network

class ChatImageController {
 public:
  static constexpr const char* kHintShownPrefsKey = "vipSystemHintShownUsersList";
  static constexpr int kDefaultCooldown = 30;

  ChatImageController();
  ~ChatImageController();
  ChatImageController(const ChatImageController&) = delete;
  ChatImageController& operator=(const ChatImageController&) = delete;

  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void SetupDependencies(Network::BackendConnection* backend) { backendConnection = backend; }
  bool verboseLogging = true;
  Utils::Event<> onButtonStateUpdated;

  void Initialize();
  void Clear();
  void StartCooldown();
  bool GetImageButtonInteractable(bool canUploadImage, bool isNeedShowHint) const;
  std::string GetImageButtonHintText() const;
  void AddUserToHintShownPrefsList(uint64_t userId);
  std::vector<uint64_t> GetUserHintShownPrefsList() const;

  int64_t banTimeLeft() const { return _banTimeLeft; }
  bool isCooldown() const { return _isCooldown; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnSendImageCensorBan(const Network::Events::SendImageCensorBan& push);
  void StartBanTimer();
  engine::Routine BanRoutine();
  engine::Routine CooldownRoutine(int seconds);
  int CooldownSeconds() const;
  // The league from which sending is open, 0 when none.
  int32_t AccessLeagueId() const;

  int64_t _banTimeLeft = 0;
  bool _isCooldown = false;
  bool _listening = false;
  int32_t _accessLeague = 0;
  std::string _accessLeagueName;
  engine::RoutineHandle _cooldownRoutine;
  engine::RoutineHandle _banRoutine;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
