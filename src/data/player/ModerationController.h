#pragma once
// The three bans a moderator can set (changing photos and sending images, sending messages,
// changing the name): the seconds left of each, from the "moderation" module and the server's
// pushes, counted down once a second of engine time. Features ask it before they act.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct ModerationImageBan;
struct ModerationMessageBan;
struct ModerationNameBan;
}  // namespace Events
}  // namespace Network

enum class BanType { image = 0, message = 1, name = 2 };

class ModerationController {
 public:
  ModerationController();
  ~ModerationController();
  ModerationController(const ModerationController&) = delete;
  ModerationController& operator=(const ModerationController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  bool verboseLogging = true;

  // A ban started or ended (by a push, a load or its countdown): the ban's kind.
  Utils::Event<BanType> onBanChanged;

  // Repeatable at every options load. With the module off the times keep their values.
  void Initialize();
  // Stops listening; running countdowns go on.
  void Clear();
  // At logout: the account's bans end with it (the next account's load may bring no times).
  void ClearForLogout();

  bool isImageBanActive() const { return IsActive(BanType::image); }
  bool isMessageBanActive() const { return IsActive(BanType::message); }
  bool isNameBanActive() const { return IsActive(BanType::name); }
  std::string GetImageBanTimeText() const { return GetBanTimeText(BanType::image); }
  std::string GetMessageBanTimeText() const { return GetBanTimeText(BanType::message); }
  std::string GetNameBanTimeText() const { return GetBanTimeText(BanType::name); }

  bool IsActive(BanType type) const { return TimeLeft(type) > 0; }
  int32_t TimeLeft(BanType type) const { return _banTimesLeft[static_cast<size_t>(type)]; }
  // The seconds left as "1m. 30s."; empty when the ban is over.
  std::string GetBanTimeText(BanType type) const;

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnImageBan(const Network::Events::ModerationImageBan& event);
  void OnMessageBan(const Network::Events::ModerationMessageBan& event);
  void OnNameBan(const Network::Events::ModerationNameBan& event);
  void SetBan(BanType type, int32_t seconds);
  void StartCountdown(BanType type);
  engine::Routine Countdown(BanType type);

  Network::BackendConnection* _backendConnection = nullptr;
  std::array<int32_t, 3> _banTimesLeft{0, 0, 0};
  std::array<engine::RoutineHandle, 3> _banRoutines{};
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
