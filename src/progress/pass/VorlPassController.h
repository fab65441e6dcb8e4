#pragma once
// The season pass: the season's levels with their free and premium rewards, the pass points the
// server pushes, reward collection, the premium pass and level packs bought through the purchase
// facade, a friend's gift request, and when the pass's promo and season-ending dialogs open. The
// season itself is module "vorl_pass", read at every use.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "net/records/SeasonPassRecords.h"
#include "net/records/StoreProductRecords.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class DatingRoutesController;
class IStorePurchase;
class PetsController;
class IRoomPresence;
namespace Network {
class BackendConnection;
namespace Events {
struct VorlPassPointsUpdated;
struct VorlPassVpRequested;
}  // namespace Events
}  // namespace Network
namespace Payments {
struct VorlPassPackData;
struct VorlPassLevelsPackData;
}  // namespace Payments

class VorlPassController {
 public:
  using Failure = std::function<void(const std::string&)>;

  VorlPassController();
  ~VorlPassController();

  void SetupDependencies(Network::BackendConnection* backendConnection, DatingRoutesController* datingRoutesController,
                         PetsController* petsController, IStorePurchase* mobilePayments = nullptr, IRoomPresence* roomState = nullptr);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  DatingRoutesController* datingRoutesController() const { return _datingRoutesController; }
  PetsController* petsController() const { return _petsController; }
  IStorePurchase* mobilePayments() const { return _mobilePayments; }

  void Initialize();
  void Reset();
  // What belongs to the account that logged out: its levels and its running refresh.
  void ClearForLogout();
  void ClearCache() { isVorlPassCached = false; }

  engine::Routine LoadLevels(Merovint::Utils::ProgressStatePtr state);
  engine::Routine UpdateModule(Merovint::Utils::ProgressStatePtr state);
  void CollectLevelReward(int32_t levelId, bool isPremium, std::function<void()> onSuccess, Failure onFailed);
  void PurchaseVorlPass(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess, Failure onFailed,
                        const std::string& place, uint64_t receiverUserId);
  void PurchaseVorlPassLevels(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess, Failure onFailed,
                              const std::string& place, uint64_t receiverUserId);
  void SendRequestVpRequest(const std::string& text, uint64_t userId);
  void ActivateVorlPass();

  void CheckPromoDialog();
  void CheckVorlPassEndIsNearDialogs();
  bool CheckVorlPassRoomWarningCount() const;
  bool IsSeasonEndingSoon(int64_t thresholdSeconds) const;
  int32_t GetFirstNotPickedUpPrizeLevel() const;
  void UpdateAdsLevelData();
  Config::VorlPassDialogsType GetDialogTypeByExperiment() const;
  bool isAvailable() const;
  bool IsActiveSale() const;
  bool GetBankPromoEnabled() const;
  int32_t GetSeasonIndex() const;
  std::vector<Payments::VorlPassPackData> GetVorlPassPremiumPackData() const;
  std::vector<Payments::VorlPassPackData> GetVorlPassPremiumGiftedPackData() const;
  std::vector<Payments::VorlPassLevelsPackData> GetVorlPassLevelsPackData() const;

  const std::vector<Config::VorlPassLevel>& levels() const { return _levels; }
  // The level of that id, or none: levels are looked up by id, never by position.
  Config::VorlPassLevel* FindLevel(int32_t levelId);
  bool isVorlPassCached = false;
  // The full-screen promo was shown in this run (the pass screen sets it); never reset.
  bool isFullScreenPromoShown() const { return _isFullScreenPromoShown; }
  void isFullScreenPromoShown(bool value) { _isFullScreenPromoShown = value; }

  // Seconds from the server's now to the season's end; below zero once it has passed.
  static int64_t TimeLeft(const Config::VorlPassSeasonInfo& season);
  // The first ending period holding `left` strictly inside its bounds, or none.
  static const Config::VorlPassEndingDialogsPeriods* MatchingPeriod(const Config::VorlPassFinishInfo& finish, int64_t left);
  static std::string PeriodKey(const char* key, const std::string& periodId);
  // The rows the advert button depends on: the next level's and the current one's, of those loaded.
  static std::vector<const Config::VorlPassLevel*> AdsLevels(const std::vector<Config::VorlPassLevel>& levels,
                                                             const Config::VorlPassSeasonInfo& season);
  static constexpr const char* kEndingDialogShownKey = "vorlPassEndingDialogShownPeriod_{period}";
  static constexpr const char* kRoomWarningKey = "vorlPassRoomWarningCountButtonPeriod_{period}";

  Utils::Event<Config::VorlPassLevel> onLevelDataChange;
  Utils::Event<int32_t> onLevelChange;
  Utils::Event<int32_t> onPointsChange;
  Utils::Event<> onActivateVorlPass;
  Utils::Event<uint64_t> onRequestedVpByMe;
  Utils::Event<uint64_t> onRequestedVp;
  Utils::Event<uint64_t> onVpForUserSent;
  Utils::Event<> onLevelsDataChanged;

  // How often the lobby and start-up asked (the promo counts only counted entries).
  size_t promoChecks = 0;
  size_t endIsNearChecks = 0;

 private:
  void OnVorlPassPointsUpdated(const Network::Events::VorlPassPointsUpdated& event);
  void OnVorlPassVpRequested(const Network::Events::VorlPassVpRequested& event);
  void LevelDataChange(int32_t levelId, bool isPremium);
  void CheckPromoRewardDialog(int32_t levelId, bool isPremium);
  void PurchasePack(const std::string& sku, std::function<void()> onSuccess, Failure onFailed, const std::string& place,
                    uint64_t receiverUserId);
  void PurchasePackOnCompleted(uint64_t receiverUserId);
  engine::Routine UpdateLevelPacks(uint64_t session);
  engine::Routine ChooseEndingDialog(uint64_t session);

  Network::BackendConnection* _backendConnection = nullptr;
  DatingRoutesController* _datingRoutesController = nullptr;
  PetsController* _petsController = nullptr;
  IStorePurchase* _mobilePayments = nullptr;
  IRoomPresence* _roomState = nullptr;
  std::vector<Config::VorlPassLevel> _levels;
  int _enterLobbyCount = 0;
  bool _isPromoShown = false;
  bool _isFullScreenPromoShown = false;
  bool _listening = false;
  bool _petsSubscribed = false;
  engine::RoutineHandle _levelPacksRoutine;
  engine::RoutineHandle _endingDialogRoutine;
  // Bumped at logout: answers for the last account change nothing.
  uint64_t _session = 0;
  static constexpr int _promoActivateCount = 2;
};

}  // namespace Vorl
