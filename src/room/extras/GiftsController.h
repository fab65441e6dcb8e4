#pragma once
// The one place that sends gifts and gift collections. Every send changes the receiver's gifts,
// the player's coins and the clan score at once and keeps the undo, which a failed request
// applies. Single-gift sends are pooled per receiver set and leave one request per pool slot.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/common/RevertAction.h"
#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GiftCollectionRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class InGameNotificationController;
class PlayerStats;
class Profile;
namespace Network {
class BackendConnection;
}

class GiftsController {
 public:
  using ProfilePtr = std::shared_ptr<Profile>;
  using Packs = std::vector<Vorl::GiftPack>;

  // The controller's own pack: the gift's record, how many, and the price of one (the gift's cost,
  // or a collection's price for the gift) that both the money check and the charge use.
  struct GiftPack {
    Config::Gift gift;
    uint32_t count = 0;
    bool isNoviceFree = false;
    uint32_t unitCost = 0;
  };

  // One pending pooled send. Receivers and flags are its key: sends with other flags, or that
  // differ in a pack's newbie-free mark, never merge into it.
  struct PooledInfo {
    std::vector<ProfilePtr> profiles;
    std::vector<GiftPack> giftPacks;
    bool isNoCheckingMoney = false;
    bool isFreeGiftAnswer = false;
    Utils::RevertAction revertAction;
    // Each merged send's failure report with the packs that send added, so a failure tells each
    // sender only its own gifts.
    struct Sender {
      std::function<void(const ProfilePtr&, const Packs&)> onFailed;
      std::vector<GiftPack> giftPacks;
    };
    std::vector<Sender> senders;
    // The session that pooled it; a pool entry never outlives its account.
    uint64_t sessionGeneration = 0;
  };

  using ProfileAmount = std::function<void(const ProfilePtr&, uint32_t)>;
  using Failed = std::function<void(const ProfilePtr&, const Packs&)>;
  using CollectionGiftCallback = std::function<void(const Config::Collection&, const ProfilePtr&, uint32_t giftId, uint32_t amount)>;
  using CollectionPacksCallback = std::function<void(const Config::Collection&, const ProfilePtr&, const Packs&)>;
  using CollectionsCallback = std::function<void(const Config::Collection&, const ProfilePtr&, int)>;
  using CollectionsFailed = std::function<void(const std::string&, const Config::Collection&, const ProfilePtr&, int)>;
  using AllCollectionsCallback = std::function<void(const Config::Collection&, const ProfilePtr&, const Packs&, int)>;
  using AllCollectionsFailed =
      std::function<void(const std::string&, const Config::Collection&, const ProfilePtr&, const Packs&, int)>;

  GiftsController();
  ~GiftsController();

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         InGameNotificationController* inGameNotificationController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }

  // Each returns false when it sent nothing; `requiredCoinsAmount` is set before that decision,
  // in 64 bits, so that a caller can show how many coins are missing.
  bool TrySendGift(const std::vector<ProfilePtr>& profiles, uint32_t giftId, uint32_t amount, bool isFreeGift,
                   uint64_t& requiredCoinsAmount, const ProfileAmount& onWillBought, const ProfileAmount& onBought,
                   const Failed& onFailed, bool isTutorial, bool isNoCheckingMoney, bool isFreeGiftAnswer);
  bool TrySendCollectionGift(const ProfilePtr& profile, const Config::Collection& collection, uint32_t amount,
                             uint64_t& requiredCoinsAmount, const CollectionGiftCallback& onWillBought,
                             const CollectionGiftCallback& onBought, const Failed& onFailed, bool isTutorial);
  bool TrySendRemainingCollectionGifts(const ProfilePtr& profile, const Config::Collection& collection,
                                       uint64_t& requiredCoinsAmount, const CollectionPacksCallback& onWillBought,
                                       const CollectionPacksCallback& onBought, const Failed& onFailed, bool isTutorial);
  bool TrySendCollections(const ProfilePtr& profile, const Config::Collection& collection, int amount,
                          uint64_t& requiredCoinsAmount, const CollectionsCallback& onWillBought,
                          const CollectionsCallback& onBought, const CollectionsFailed& onFailed, bool isTutorial);
  bool TrySendAllCollections(const ProfilePtr& profile, const Config::Collection& collection, uint64_t& requiredCoinsAmount,
                             const AllCollectionsCallback& onWillBought, const AllCollectionsCallback& onBought,
                             const AllCollectionsFailed& onFailed, bool isTutorial);
  // The newbie free gifts this player may give to a player of `targetSex`; none when there are none.
  std::optional<std::vector<uint32_t>> GetFreeGiftConfig(Gender targetSex) const;

  // Logout: the last account's pending sends are dropped unsent and the sender stops.
  void Clear();

  // The price of the packs, held at the largest count instead of wrapping.
  static uint64_t GetGiftsCost(const std::vector<GiftPack>& packs);
  const std::vector<PooledInfo>& pooledGiftsInfo() const { return _pooledGiftsInfo; }
  bool isSenderRunning() const { return _giftsPoolSenderCoroutine; }

 private:
  std::vector<GiftPack> GetRemainingCollectionGiftsPacks(const Config::Collection& collection,
                                                          const struct Collection* playerCollection, uint64_t& cost) const;
  Utils::RevertAction AddLocalGifts(const ProfilePtr& profile, const std::vector<GiftPack>& gifts, bool isTutorial);
  Utils::RevertAction TakeCoins(uint64_t amount);
  void PoolGifts(const std::vector<ProfilePtr>& profiles, const std::vector<GiftPack>& giftPacks, const Failed& onFailed,
                 bool isNoCheckingMoney, bool isFreeGiftAnswer);
  void StartSender();
  engine::Routine GiftsPoolSender();
  using RequestFailed = std::function<void(const std::string&)>;
  void AddGiftsRequest(const std::vector<ProfilePtr>& profiles, const std::vector<GiftPack>& packs, bool isNoCheckingMoney,
                       bool isFreeGiftAnswer, RequestFailed onFailed);
  void AddCollectionsRequest(const ProfilePtr& profile, const Config::Collection& collection, int amount,
                             RequestFailed onFailed);
  // Shows the failure toast and logs.
  void ReportFailure(const std::string& logPrefix, const std::string& error);
  bool HasCoins(uint64_t amount) const;
  uint64_t sessionGeneration() const;
  static Packs ToWirePacks(const std::vector<GiftPack>& packs);

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  std::vector<PooledInfo> _pooledGiftsInfo;
  bool _giftsPoolSenderCoroutine = false;
  // Dropped by Clear and on destruction: a sender routine that outlives its pool ends.
  std::shared_ptr<uint64_t> _senderLife;
  std::shared_ptr<char> _life;
};

}  // namespace Vorl
