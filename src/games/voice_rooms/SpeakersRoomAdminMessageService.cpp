/*
 * Times three things in a room's chat: the repeating admin line, the gift answers per sender and
 * the rest after a chat line. The admin line and the rest run as routines on the shared host,
 * while gift answers only compare timestamps. Starting either routine stops its predecessor, and
 * both check a weak life token after waiting, before they touch the service.
 */
#include "games/voice_rooms/SpeakersRoomAdminMessageService.h"

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfigAccess.h"
#include "net/backend/ServerTime.h"
#include "net/records/VoiceRoomRecords.h"

namespace Vorl {

SpeakersRoomAdminMessageService::~SpeakersRoomAdminMessageService() { StopRoutines(); }

// Zero counts as not configured and gives the built-in 30 seconds, as does a missing
// configuration.
uint64_t SpeakersRoomAdminMessageService::GiftMessageDelay() {
  auto config = Config::Current::speakersRoomConfig();
  return config && config->giftMessageDelay != 0 ? config->giftMessageDelay : kDefaultGiftMessageDelay;
}

int32_t SpeakersRoomAdminMessageService::AdminMessageDelay() {
  auto config = Config::Current::speakersRoomConfig();
  return config && config->adminMessageDelay > 0 ? config->adminMessageDelay : kDefaultAdminMessageDelay;
}

uint64_t SpeakersRoomAdminMessageService::ChatMessageDelay() {
  auto config = Config::Current::speakersRoomConfig();
  return config && config->chatMessageDelay != 0 ? config->chatMessageDelay : kDefaultChatMessageDelay;
}

void SpeakersRoomAdminMessageService::CheckChatRoutine(std::string roomLabel, bool isOwner, OnChatLoop onChatLoop) {
  _onChatLoop = std::move(onChatLoop);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_adminLoop);
  // The lambda captures nothing and takes its data as arguments, because a coroutine copies its
  // parameters into its frame but not the captures of its closure.
  _adminLoop = Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](SpeakersRoomAdminMessageService* service, std::weak_ptr<char> life, std::string label, bool owner) -> engine::Routine {
        // The interval is read once per start. With the default 300 the lines come about 5, 305
        // and 605 seconds after it.
        const double repeat = static_cast<double>(AdminMessageDelay());
        co_await engine::WaitRealSeconds(kFirstAdminLineDelay);
        while (!life.expired()) {
          if (service->_onChatLoop) service->_onChatLoop(label, owner);
          co_await engine::WaitRealSeconds(repeat);
        }
      }(this, _life, std::move(roomLabel), isOwner));
}

void SpeakersRoomAdminMessageService::CheckGiftChatRoutine(uint64_t senderId, const std::vector<GiftAnswerMessageData>& adminMessages,
                                                           const OnGiftLines& onGiftLoop) {
  const uint64_t now = Network::ServerTime::realtimeSinceStartup();
  const auto last = _giftChatMsgTimes.find(senderId);
  // The limit itself still blocks: after lines at 100 with a delay of 30, 130 is refused and 131
  // passes. A refused call leaves the stored time alone, so frequent gifts cannot put off the next
  // answer forever.
  if (last != _giftChatMsgTimes.end() && last->second + GiftMessageDelay() >= now) return;
  _giftChatMsgTimes[senderId] = now;
  if (onGiftLoop) onGiftLoop(adminMessages);
}

void SpeakersRoomAdminMessageService::CheckChatCooldown(std::function<void(bool)> onChatMessageCooldownEnd) {
  _onChatMessageCooldownEnd = std::move(onChatMessageCooldownEnd);
  if (_onChatMessageCooldownEnd) _onChatMessageCooldownEnd(true);
  // The earlier rest must stop, or its end would uncover the input too soon: a second call 20
  // seconds into a 30 second rest moves the end to 50.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_cooldown);
  const uint64_t delay = ChatMessageDelay();
  _lockedChatEndTime = Network::ServerTime::realtimeSinceStartup() + delay;
  _cooldown = Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](SpeakersRoomAdminMessageService* service, std::weak_ptr<char> life, double seconds) -> engine::Routine {
        co_await engine::WaitRealSeconds(seconds);
        if (life.expired()) co_return;
        if (service->_onChatMessageCooldownEnd) service->_onChatMessageCooldownEnd(false);
      }(this, _life, static_cast<double>(delay)));
}

int64_t SpeakersRoomAdminMessageService::lockedChatCooldown() const {
  const uint64_t now = Network::ServerTime::realtimeSinceStartup();
  // Compared before subtracting, since the unsigned difference would wrap once the end has passed.
  return _lockedChatEndTime > now ? static_cast<int64_t>(_lockedChatEndTime - now) : 0;
}

void SpeakersRoomAdminMessageService::StopRoutines() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_adminLoop);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_cooldown);
  _adminLoop = {};
  _cooldown = {};
}

void SpeakersRoomAdminMessageService::Clear() {
  _giftChatMsgTimes.clear();
  StopRoutines();
}

}  // namespace Vorl
