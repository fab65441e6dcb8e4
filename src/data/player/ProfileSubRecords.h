#pragma once
// The small records profiles and the player state are made of.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/player/GoodsRecords.h"
#include "data/player/ProductBasic.h"
#include "data/player/RoomStatus.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// One photo address per size.
struct UserPhoto {
  std::string x100;
  std::string x200;
  std::string x300;
  std::string x400;
  std::string x500;
  std::string x600;
  std::string x700;
  std::string x800;
  std::string x900;
  std::string x1000;
  std::string original;
  // The animated original.
  std::string originalGif;

  UserPhoto() = default;
  // Every size and the original hold the one address.
  explicit UserPhoto(const std::string& url);

  bool isGifContains() const { return !originalGif.empty(); }
  // The gif when allowed, else the first non-empty size above `size`, else the original.
  const std::string& GetPhoto(int32_t size, bool isGifAllow) const;
  bool EqualsOriginal(const std::string& orig) const { return original == orig; }
  // Sizes only; the original and the gif are not compared.
  bool operator==(const UserPhoto& other) const;
};
VORL_RECORD(UserPhoto, VORL_FIELD_AS(x100, "100"), VORL_FIELD_AS(x200, "200"), VORL_FIELD_AS(x300, "300"),
            VORL_FIELD_AS(x400, "400"), VORL_FIELD_AS(x500, "500"), VORL_FIELD_AS(x600, "600"),
            VORL_FIELD_AS(x700, "700"), VORL_FIELD_AS(x800, "800"), VORL_FIELD_AS(x900, "900"),
            VORL_FIELD_AS(x1000, "1000"), VORL_FIELD_AS(original, "orig"), VORL_FIELD(originalGif))

// Colours of a name or of chat messages.
struct ColorGradient {
  std::string topColorCode;
  std::string bottomColorCode;
  std::string leftColorCode;
  std::string rightColorCode;

  bool IsVertical() const { return !topColorCode.empty() && !bottomColorCode.empty(); }
  bool IsHorizontal() const { return !leftColorCode.empty() && !rightColorCode.empty(); }
  bool IsEmpty() const { return !IsVertical() && !IsHorizontal(); }
};
VORL_RECORD(ColorGradient, VORL_FIELD(topColorCode), VORL_FIELD(bottomColorCode), VORL_FIELD(leftColorCode),
            VORL_FIELD(rightColorCode))

// A gift of a collection, collected and not yet used in a set.
struct CollectionGift {
  uint32_t id = 0;
  int32_t count = 0;
};
VORL_RECORD(CollectionGift, VORL_FIELD_AS(id, "giftId"), VORL_FIELD(count))

// A gift collection of a player.
struct Collection {
  uint32_t id = 0;
  // Sets the player has.
  uint32_t count = 0;
  // Sets completed from received gifts.
  int32_t completed = 0;
  std::vector<CollectionGift> gifts;
  // The good a completed set gives.
  EstimatedGood reward;

  Collection() = default;
  explicit Collection(uint32_t collectionId) : id(collectionId) {}

  const CollectionGift* FindGift(uint32_t giftId) const;
  CollectionGift* FindGift(uint32_t giftId);
};
VORL_RECORD(Collection, VORL_FIELD_AS(id, "collectionId"), VORL_FIELD(count), VORL_FIELD(completed), VORL_FIELD(gifts),
            VORL_FIELD(reward))

// A received gift.
struct Gift {
  uint32_t giftId = 0;
  uint64_t senderId = 0;
  uint64_t receiverId = 0;
  // 0 for gifts booked locally.
  uint32_t created = 0;
};
VORL_RECORD(Gift, VORL_FIELD(giftId), VORL_FIELD(senderId), VORL_FIELD(receiverId), VORL_FIELD(created))

struct LeagueCup {
  uint32_t leagueId = 0;
  uint32_t count = 0;
  std::string shortName;
  std::string urlTemplates;
};
VORL_RECORD(LeagueCup, VORL_FIELD_AS(leagueId, "level"), VORL_FIELD(count), VORL_FIELD_AS(shortName, "short_name"),
            VORL_FIELD_AS(urlTemplates, "url_templates"))

struct PopularGift {
  uint32_t groupId = 0;
  uint32_t giftId = 0;
  uint32_t cost = 0;
};
VORL_RECORD(PopularGift, VORL_FIELD_AS(groupId, "group_id"), VORL_FIELD(giftId), VORL_FIELD(cost))

struct PopularGiftGroup {
  Gender gender = Gender::Female;
  std::vector<PopularGift> gifts;
};
VORL_RECORD(PopularGiftGroup, VORL_FIELD(gender), VORL_FIELD(gifts))

// A push-notification switch.
struct PushSetting {
  std::string name;
  std::string type;
  bool value = false;
};
VORL_RECORD(PushSetting, VORL_FIELD(name), VORL_FIELD(type), VORL_FIELD(value))

// An owned product.
struct Products {
  ProductType type = ProductType::Unknown;
  uint64_t count = 0;
};
VORL_RECORD(Products, VORL_FIELD(type), VORL_FIELD(count))

// A product with a count range [min, max].
struct ProductsRange {
  ProductType type = ProductType::Unknown;
  std::vector<int32_t> range{0, 0};

  int32_t min() const { return range.size() > 0 ? range[0] : 0; }
  int32_t max() const { return range.size() > 1 ? range[1] : 0; }
};
VORL_RECORD(ProductsRange, VORL_FIELD_AS(type, "productId"), VORL_FIELD(range))

struct Subtask {
  std::string paramId;
  // Done so far.
  uint32_t count = 0;
  std::string description;
  // Needed.
  uint32_t total = 0;
  // Gifts that help with it.
  std::vector<uint32_t> giftIds;
};
VORL_RECORD(Subtask, VORL_FIELD(paramId), VORL_FIELD(count), VORL_FIELD(description), VORL_FIELD(total),
            VORL_FIELD(giftIds))

// A task of the player's task lists.
struct Task {
  static constexpr uint32_t kLeagueTaskId = 36;

  uint32_t taskId = 0;
  std::string title;
  bool inProgress = false;
  bool isFinished = false;
  bool isProgressNeeded = false;
  bool isCanCancel = false;
  std::vector<Subtask> subtasks;
  std::vector<Products> prizes;

  bool isLeagueTask() const { return taskId == kLeagueTaskId; }
  bool isNeedHelp() const;
  void UpdateSubtasks(std::vector<Subtask> list) { subtasks = std::move(list); }
  void ChangeFinishState(bool finished) { isFinished = finished; }
  void UpdateIsCanCancel(bool canCancel) { isCanCancel = canCancel; }
};
// A plain wrapper made with its task; reads through.
class TaskReadOnly {
 public:
  explicit TaskReadOnly(const Task& task) : _task(&task) {}
  uint32_t taskId() const { return _task->taskId; }
  const std::string& title() const { return _task->title; }
  bool isFinished() const { return _task->isFinished; }
  bool inProgress() const { return _task->inProgress; }
  bool isProgressNeeded() const { return _task->isProgressNeeded; }
  bool isLeagueTask() const { return _task->isLeagueTask(); }
  bool isCanCancel() const { return _task->isCanCancel; }
  const std::vector<Subtask>& subtasks() const { return _task->subtasks; }
  const std::vector<Products>& rewards() const { return _task->prizes; }
  bool isNeedHelp() const { return _task->isNeedHelp(); }

 private:
  const Task* _task;
};

VORL_RECORD(Task, VORL_FIELD(taskId), VORL_FIELD(title), VORL_FIELD(inProgress), VORL_FIELD(isFinished),
            VORL_FIELD(isProgressNeeded), VORL_FIELD(isCanCancel), VORL_FIELD(subtasks), VORL_FIELD(prizes))

}  // namespace Vorl
