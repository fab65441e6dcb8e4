#pragma once
// The sales that the server starts for a while: the double-action coin sale, the double league,
// clan-league and contest points sales, the speakers-room percent sale, double stickers and new
// magic-box packs. They come with the options, by push and in the ping echo; every fifth ping
// carries the client's sale status (a 1 means "no such sale known here"). All deadlines are on the
// device clock and kept in 64 bits. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "data/player/TimedSale.h"
#include "engine/loop/Routine.h"
#include "shop/ShopCollaborators.h"

namespace Vorl {

struct SalesInfoData;
namespace Network {
struct Ping;
struct PingDataStatus;
namespace Events {
struct MagicVorlSaleStart;
struct MagicVorlSaleFinish;
struct SaleX2Activate;
}  // namespace Events
}  // namespace Network
namespace Config {
struct MagicVorl;
struct SalesConfig;
}  // namespace Config
namespace Offers {
class CompletionTimer;
}

// One double points sale (league, clan league or contest): active while the device clock is before
// the finish time the options keep for it.
class SaleX2Controller : public TimedSale {
 public:
  enum class Kind { League = 0, ClanLeague = 1, Contest = 2 };
  explicit SaleX2Controller(Kind kind);
  ~SaleX2Controller();
  SaleX2Controller(const SaleX2Controller&) = delete;
  SaleX2Controller& operator=(const SaleX2Controller&) = delete;

  void Initialize();
  void Reset();

  // isActive, finishTime (device clock), onStarted, onCompleted: the sale as its screens see it.
  Kind kind() const { return _kind; }
  // Set with the layout; off, the sale logs nothing.
  bool verboseLogging = false;
  // The options' finish time of this sale (0 without a sales record).
  int64_t StoredFinishTime() const;
  void StoreFinishTime(int64_t unixSeconds) const;

 private:
  void OnPromo(const Network::Events::SaleX2Activate& event);
  engine::Routine Tick();
  Kind _kind;
  engine::RoutineHandle _timer;
};
using SaleLeagueX2Controller = SaleX2Controller;
using SaleClanLeagueX2Controller = SaleX2Controller;
using SaleContestX2Controller = SaleX2Controller;

// The double-action sale: coin packs with extra free coins until "time_disable".
class MagicVorlSaleController {
 public:
  MagicVorlSaleController();
  ~MagicVorlSaleController();
  MagicVorlSaleController(const MagicVorlSaleController&) = delete;
  MagicVorlSaleController& operator=(const MagicVorlSaleController&) = delete;

  void Initialize();
  void Reset();

  bool isActive = false;
  std::string titleText;
  std::string descriptionText;
  // Unix seconds on the device clock.
  int64_t finishTime = 0;
  std::string urlMainPicture;
  std::shared_ptr<const Config::MagicVorl> record;
  static constexpr int saleId = 1;
  bool verboseLogging = false;
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

 private:
  void OnStart(const Network::Events::MagicVorlSaleStart& event);
  void OnFinish(const Network::Events::MagicVorlSaleFinish& event);
  std::unique_ptr<Offers::CompletionTimer> _timer;
};

// The speakers rooms' league-points bonus: percent while it runs.
class SaleSpeakersRoomPercentController {
 public:
  void Initialize();
  void Reset() { finishTime = 0; }
  bool isActive() const;
  uint32_t percent() const;
  float multiplier() const { return 1.0f + static_cast<float>(percent()) / 100.0f; }
  void CheckSalePercentDialog(bool fastShow);
  // Unix seconds on the device clock; 0 when none.
  int64_t finishTime = 0;
  bool verboseLogging = false;
};

class SalesController {
 public:
  SalesController();
  ~SalesController();
  SalesController(const SalesController&) = delete;
  SalesController& operator=(const SalesController&) = delete;

  // Becomes the backend's ping-status provider and hears the ping echo.
  void SetupDependencies(const UI::AppLinks* links);
  const ShopCollaborators* app() const { return ShopCollaborators::Of(_links); }
  // Every options load.
  void Initialize();
  void Clear() { initialized = false; }
  // Logout: no sale of the last account stays active.
  void Reset();

  Network::PingDataStatus GetSalesStatus() const;
  void PingDataReceived(const Network::Ping& pingData);
  void CheckSalePercentDialog(bool fastShow);
  // The pets' combined sale, as the pets' sale service holds it: whether it runs and its end
  // (unix seconds on the device clock, 0 for none).
  bool isCombinedSaleActive() const;
  int64_t combinedSaleFinishTime() const;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  SaleX2Controller x2League{SaleX2Controller::Kind::League};
  SaleX2Controller x2Contest{SaleX2Controller::Kind::Contest};
  SaleX2Controller x2ClanLeague{SaleX2Controller::Kind::ClanLeague};
  SaleSpeakersRoomPercentController saleSpeakersRoomPercentController;
  MagicVorlSaleController magicVorl;
  Utils::Event<> onActivatedNewSales;
  Utils::Event<> onActivatedX2Stickers;
  // Each percent-sale check, with its fast flag.
  Utils::Event<bool> onSalePercentChecked;

  static constexpr const char* kMagicBoxEnableTimeKey = "magicBoxEnableTime";

 private:
  void ApplySales(const SalesInfoData& sales);
  const UI::AppLinks* _links = nullptr;
  uint64_t _pingRegistration = 0;
};

}  // namespace Vorl
