/*
 * Gathers the data of one toast request through chained setters and hands it over as a shared
 * object. CreateNotificationSetting allocates the request with its defaults, the setters write
 * into it through Set, and Build returns the same pointer. Copies of a builder share that request
 * too, so a setter called after Build still changes what the receiver holds. A field left at its
 * default mostly counts as not given when NotificationCreator picks a route.
 */
#pragma once
// A toast request: which fields are filled decides which kind it becomes (the creator's routing).

#include <cstdint>
#include <memory>
#include <string>

#include "notifications/NotificationModels.h"

namespace Vorl {

struct NotificationSetting {
  // Also carries the user name for the voice game global gift toast.
  std::string message;
  bool isWard = false;
  int32_t stickerId = 0;
  ProfilePtr senderProfile;
  // Non-zero together with a sender selects the vorl toast, unless an earlier route in the creator
  // matches.
  float appearingDelay = 0;
  // Carried; no route reads it.
  float beforeShowDelay = 0;
  uint32_t giftId = 0;
  // Shared by gifts, rewards and food, so the last of their setters wins: AddGift(7, 3) followed
  // by AddFood(5) leaves giftId 7 with count 5.
  uint32_t count = 0;
  ProductType rewardType = ProductType::Unknown;
  // Separate from stickerId, which only travels with a message and selects no route.
  int32_t albumStickerId = 0;
  bool isSending = false;
  NotificationType type = NotificationType::none;
  std::shared_ptr<SpeakersRoomShort> speakersRoom;
  SpeakersRoomType speakersRoomType = SpeakersRoomType::inviteFriend;
  int32_t roomId = 0;
  int64_t time = 0;
  ToDViewResourceType todViewType = ToDViewResourceType::FAIL;
  ToDInfoTypeEnum toDInfoType = ToDInfoTypeEnum::None;
};

class NotificationBuilder {
 public:
  static NotificationBuilder CreateNotificationSetting() { return NotificationBuilder(); }

  NotificationBuilder& AddWardData(bool isWard) { return Set(_setting->isWard, isWard); }
  NotificationBuilder& AddMessage(std::string message) { return Set(_setting->message, std::move(message)); }
  NotificationBuilder& AddStickerId(int32_t stickerId) { return Set(_setting->stickerId, stickerId); }
  NotificationBuilder& AddSendingFlag(bool isSending) { return Set(_setting->isSending, isSending); }
  NotificationBuilder& AddSenderProfile(ProfilePtr senderProfile) { return Set(_setting->senderProfile, std::move(senderProfile)); }
  NotificationBuilder& AddShowingDelay(float time) { return Set(_setting->appearingDelay, time); }
  NotificationBuilder& AddBeforeShowingDelay(float time) { return Set(_setting->beforeShowDelay, time); }
  NotificationBuilder& AddGift(uint32_t id, uint32_t count) {
    _setting->giftId = id;
    return Set(_setting->count, count);
  }
  NotificationBuilder& AddAlbumsStickerId(int32_t stickerId) { return Set(_setting->albumStickerId, stickerId); }
  NotificationBuilder& AddReward(ProductType type, uint32_t count) {
    _setting->rewardType = type;
    return Set(_setting->count, count);
  }
  // Gives the same request as AddReward(ProductType::Food, foodCount).
  NotificationBuilder& AddFood(uint32_t foodCount) {
    _setting->count = foodCount;
    return Set(_setting->rewardType, ProductType::Food);
  }
  NotificationBuilder& AddSpeakersRoom(std::shared_ptr<SpeakersRoomShort> room) { return Set(_setting->speakersRoom, std::move(room)); }
  NotificationBuilder& AddSpeakersType(SpeakersRoomType type) { return Set(_setting->speakersRoomType, type); }
  NotificationBuilder& AddRoomId(int32_t roomId) { return Set(_setting->roomId, roomId); }
  NotificationBuilder& AddType(NotificationType type) { return Set(_setting->type, type); }
  NotificationBuilder& AddTime(int64_t time) { return Set(_setting->time, time); }
  NotificationBuilder& AddToDViewType(ToDViewResourceType todViewType) { return Set(_setting->todViewType, todViewType); }
  NotificationBuilder& AddToDVoteInfoType(ToDInfoTypeEnum toDInfoType) { return Set(_setting->toDInfoType, toDInfoType); }
  // The request itself, not a copy.
  std::shared_ptr<NotificationSetting> Build() const { return _setting; }

 private:
  NotificationBuilder() : _setting(std::make_shared<NotificationSetting>()) {}
  template <class F, class V>
  NotificationBuilder& Set(F& field, V&& value) {
    // Forwarding lets the strings and pointers that setters pass with std::move be moved in
    // instead of copied.
    field = std::forward<V>(value);
    return *this;
  }
  std::shared_ptr<NotificationSetting> _setting;
};

}  // namespace Vorl
