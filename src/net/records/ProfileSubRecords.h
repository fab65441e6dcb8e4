#pragma once
// The small records profiles and the player state are made of. Most hand out one view of
// themselves that reads through to them.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/records/GoodsRecords.h"
#include "net/records/ProductBasic.h"
#include "net/backend/RoomStatus.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/ui/ColorGradient.h"
#include "core/reactive/ReadOnlyProvider.h"

namespace Vorl {

struct Photo;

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
  // A social network's photo: each size holds the network's link for it, the original the one
  // for 1000.
  explicit UserPhoto(const Photo& socnetPhoto);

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

class CollectionReadOnly;
class CollectionGiftReadOnly;
class GiftReadOnly;
class LeagueCupReadOnly;
class PopularGiftReadOnly;
class PopularGiftGroupReadOnly;
class PushSettingReadOnly;
class ProductsReadOnly;
class ProductsRangeReadOnly;

// A gift of a collection, collected and not yet used in a set.
struct CollectionGift : Utils::ReadOnlyProvider<CollectionGiftReadOnly> {
  uint32_t id = 0;
  int32_t count = 0;

  CollectionGift() = default;
  CollectionGift(uint32_t giftId, int32_t giftCount) : id(giftId), count(giftCount) {}
  // A view that wraps nothing gives id 0 and count 0.
  explicit CollectionGift(const CollectionGiftReadOnly& view);
};
VORL_RECORD(CollectionGift, VORL_FIELD_AS(id, "giftId"), VORL_FIELD(count))

class CollectionGiftReadOnly : public Utils::ReadOnlyBase<CollectionGift> {
 public:
  uint32_t id() const { return _object ? _object->id : 0; }
  int32_t count() const { return _object ? _object->count : 0; }
  bool isValid() const { return _object != nullptr; }
};
inline CollectionGift::CollectionGift(const CollectionGiftReadOnly& view) : id(view.id()), count(view.count()) {}

// A gift collection of a player.
struct Collection : Utils::ReadOnlyProvider<CollectionReadOnly> {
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
  // The view's counts, copies of its gifts, and its reward's identity (without the lifetime).
  explicit Collection(const CollectionReadOnly& view);

  const CollectionGift* FindGift(uint32_t giftId) const;
  CollectionGift* FindGift(uint32_t giftId);
};
VORL_RECORD(Collection, VORL_FIELD_AS(id, "collectionId"), VORL_FIELD(count), VORL_FIELD(completed), VORL_FIELD(gifts),
            VORL_FIELD(reward))

class CollectionReadOnly : public Utils::ReadOnlyBase<Collection> {
 public:
  uint32_t id() const { return _object ? _object->id : 0; }
  uint32_t count() const { return _object ? _object->count : 0; }
  int32_t completed() const { return _object ? _object->completed : 0; }
  // A new list of the gifts' views (a snapshot: a view lives as long as its gift).
  std::vector<CollectionGiftReadOnly*> gifts() const;
  EstimatedGoodReadOnly* reward() const { return _object ? collection()->reward.readOnly() : nullptr; }
  CollectionGiftReadOnly* FindGift(uint32_t giftId) const;

 private:
  Collection* collection() const { return const_cast<Collection*>(_object); }
};

// A received gift.
struct Gift : Utils::ReadOnlyProvider<GiftReadOnly> {
  uint32_t giftId = 0;
  uint64_t senderId = 0;
  uint64_t receiverId = 0;
  // 0 for gifts booked locally.
  uint32_t created = 0;

  Gift() = default;
  Gift(uint32_t gift, uint64_t sender, uint64_t receiver, uint32_t createdAt)
      : giftId(gift), senderId(sender), receiverId(receiver), created(createdAt) {}
  explicit Gift(const GiftReadOnly& view);
};
VORL_RECORD(Gift, VORL_FIELD(giftId), VORL_FIELD(senderId), VORL_FIELD(receiverId), VORL_FIELD(created))

class GiftReadOnly : public Utils::ReadOnlyBase<Gift> {
 public:
  uint32_t giftId() const { return _object ? _object->giftId : 0; }
  uint64_t senderId() const { return _object ? _object->senderId : 0; }
  uint64_t receiverId() const { return _object ? _object->receiverId : 0; }
  uint32_t created() const { return _object ? _object->created : 0; }
};
inline Gift::Gift(const GiftReadOnly& view)
    : giftId(view.giftId()), senderId(view.senderId()), receiverId(view.receiverId()), created(view.created()) {}

struct LeagueCup : Utils::ReadOnlyProvider<LeagueCupReadOnly> {
  uint32_t leagueId = 0;
  uint32_t count = 0;
  std::string shortName;
  std::string urlTemplates;

  LeagueCup() = default;
  LeagueCup(uint32_t league, uint32_t cupCount) : leagueId(league), count(cupCount) {}
  explicit LeagueCup(const LeagueCupReadOnly& view);
};
VORL_RECORD(LeagueCup, VORL_FIELD_AS(leagueId, "level"), VORL_FIELD(count), VORL_FIELD_AS(shortName, "short_name"),
            VORL_FIELD_AS(urlTemplates, "url_templates"))

class LeagueCupReadOnly : public Utils::ReadOnlyBase<LeagueCup> {
 public:
  uint32_t leagueId() const { return _object ? _object->leagueId : 0; }
  uint32_t count() const { return _object ? _object->count : 0; }
  std::string shortName() const { return _object ? _object->shortName : std::string(); }
  std::string urlTemplates() const { return _object ? _object->urlTemplates : std::string(); }
};
inline LeagueCup::LeagueCup(const LeagueCupReadOnly& view)
    : leagueId(view.leagueId()), count(view.count()), shortName(view.shortName()), urlTemplates(view.urlTemplates()) {}

struct PopularGift : Utils::ReadOnlyProvider<PopularGiftReadOnly> {
  uint32_t groupId = 0;
  uint32_t giftId = 0;
  uint32_t cost = 0;
};
VORL_RECORD(PopularGift, VORL_FIELD_AS(groupId, "group_id"), VORL_FIELD(giftId), VORL_FIELD(cost))

class PopularGiftReadOnly : public Utils::ReadOnlyBase<PopularGift> {
 public:
  uint32_t groupId() const { return _object ? _object->groupId : 0; }
  uint32_t giftId() const { return _object ? _object->giftId : 0; }
  uint32_t cost() const { return _object ? _object->cost : 0; }
};

struct PopularGiftGroup : Utils::ReadOnlyProvider<PopularGiftGroupReadOnly> {
  Gender gender = Gender::Female;
  std::vector<PopularGift> gifts;
};
VORL_RECORD(PopularGiftGroup, VORL_FIELD(gender), VORL_FIELD(gifts))

class PopularGiftGroupReadOnly : public Utils::ReadOnlyBase<PopularGiftGroup> {
 public:
  Gender gender() const { return _object ? _object->gender : Gender::Female; }
  // A new list of the gifts' views (a snapshot: a view lives as long as its gift).
  std::vector<PopularGiftReadOnly*> gifts() const;
};

// A push-notification switch.
struct PushSetting : Utils::ReadOnlyProvider<PushSettingReadOnly> {
  std::string name;
  std::string type;
  bool value = false;

  PushSetting() = default;
  PushSetting(std::string settingName, std::string settingType, bool on)
      : name(std::move(settingName)), type(std::move(settingType)), value(on) {}
  explicit PushSetting(const PushSettingReadOnly& view);
};
VORL_RECORD(PushSetting, VORL_FIELD(name), VORL_FIELD(type), VORL_FIELD(value))

class PushSettingReadOnly : public Utils::ReadOnlyBase<PushSetting> {
 public:
  std::string name() const { return _object ? _object->name : std::string(); }
  std::string type() const { return _object ? _object->type : std::string(); }
  bool value() const { return _object && _object->value; }
};
inline PushSetting::PushSetting(const PushSettingReadOnly& view) : name(view.name()), type(view.type()), value(view.value()) {}

// An owned product.
struct Products : Utils::ReadOnlyProvider<ProductsReadOnly> {
  ProductType type = ProductType::Unknown;
  uint64_t count = 0;

  Products() = default;
  Products(ProductType productType, uint64_t productCount) : type(productType), count(productCount) {}
  explicit Products(const ProductsReadOnly& view);
};
VORL_RECORD(Products, VORL_FIELD(type), VORL_FIELD(count))

class ProductsReadOnly : public Utils::ReadOnlyBase<Products> {
 public:
  ProductType type() const { return _object ? _object->type : ProductType::Unknown; }
  uint64_t count() const { return _object ? _object->count : 0; }
};
inline Products::Products(const ProductsReadOnly& view) : type(view.type()), count(view.count()) {}

// A product with a count range [min, max].
struct ProductsRange : Utils::ReadOnlyProvider<ProductsRangeReadOnly> {
  ProductType type = ProductType::Unknown;
  std::vector<int32_t> range{0, 0};

  ProductsRange() = default;
  explicit ProductsRange(const ProductsRangeReadOnly& view);

  int32_t min() const { return range.size() > 0 ? range[0] : 0; }
  int32_t max() const { return range.size() > 1 ? range[1] : 0; }
};
VORL_RECORD(ProductsRange, VORL_FIELD_AS(type, "productId"), VORL_FIELD(range))

class ProductsRangeReadOnly : public Utils::ReadOnlyBase<ProductsRange> {
 public:
  ProductType type() const { return _object ? _object->type : ProductType::Unknown; }
  int32_t min() const { return _object ? _object->min() : 0; }
  int32_t max() const { return _object ? _object->max() : 0; }
  const std::vector<int32_t>& range() const {
    static const std::vector<int32_t> none{0, 0};
    return _object ? _object->range : none;
  }
};
inline ProductsRange::ProductsRange(const ProductsRangeReadOnly& view) : type(view.type()), range(view.range()) {}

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
