#pragma once
// The timers of a speakers room's chat: the owner's message that comes back in the chat at the
// configured interval, the gift answer lines let through at most once per sender and interval,
// and the rest after each line that covers the input of everyone but the owner. Times are the
// server clock's seconds; the routines run on the shared routine host until Clear.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/ChatLineRecords.h"

namespace Vorl {

class SpeakersRoomAdminMessageService {
 public:
  using OnChatLoop = std::function<void(const std::string& roomLabel, bool isOwner)>;
  using OnGiftLines = std::function<void(const std::vector<GiftAnswerMessageData>& lines)>;
  // The built-in intervals, in seconds, for a configuration that names none.
  static constexpr uint64_t kDefaultGiftMessageDelay = 30;
  static constexpr int32_t kDefaultAdminMessageDelay = 300;
  static constexpr uint64_t kDefaultChatMessageDelay = 30;
  // The first admin line comes this long after the loop starts.
  static constexpr double kFirstAdminLineDelay = 5.0;

  SpeakersRoomAdminMessageService() = default;
  SpeakersRoomAdminMessageService(const SpeakersRoomAdminMessageService&) = delete;
  SpeakersRoomAdminMessageService& operator=(const SpeakersRoomAdminMessageService&) = delete;
  ~SpeakersRoomAdminMessageService();

  // Starts the admin line's loop anew for this label and owner flag.
  void CheckChatRoutine(std::string roomLabel, bool isOwner, OnChatLoop onChatLoop);
  // Hands the sender's gift answer lines on, unless that sender's last ones are more recent than
  // the interval.
  void CheckGiftChatRoutine(uint64_t senderId, const std::vector<GiftAnswerMessageData>& adminMessages, const OnGiftLines& onGiftLoop);
  // Covers the input at once (true) and uncovers it when the rest ends (false); a second call
  // starts the rest anew from now.
  void CheckChatCooldown(std::function<void(bool)> onChatMessageCooldownEnd);
  // Forgets the senders and stops both routines.
  void Clear();

  // Seconds left of the rest (0 when none runs); its end on the server clock.
  int64_t lockedChatCooldown() const;
  uint64_t lockedChatEndTime() const { return _lockedChatEndTime; }
  bool isCooldownRunning() const { return _cooldown.IsRunning(); }
  bool isAdminLoopRunning() const { return _adminLoop.IsRunning(); }

  // The configured intervals with their fallbacks.
  static uint64_t GiftMessageDelay();
  static int32_t AdminMessageDelay();
  static uint64_t ChatMessageDelay();

 private:
  void StopRoutines();
  engine::RoutineHandle _adminLoop;
  engine::RoutineHandle _cooldown;
  OnChatLoop _onChatLoop;
  std::function<void(bool)> _onChatMessageCooldownEnd;
  std::map<uint64_t, uint64_t> _giftChatMsgTimes;
  uint64_t _lockedChatEndTime = 0;
  // The routines hold this weakly: a service gone ends them.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
