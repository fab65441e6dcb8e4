#pragma once
// The remarketing box: a timed paid box from the "ads" module, or granted by the server for the
// advertising app link that brought the player. It is active while the server clock is before its
// end date, opens its dialog when it becomes active and is listed by the offers registry. Its
// routine starts afresh at every options load (the start-up's options step runs it).

#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/WaitCallback.h"
#include "shop/ShopCollaborators.h"
#include "data/config/MagicBoxPackData.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class AdsRemarketingController {
 public:
  AdsRemarketingController() = default;
  ~AdsRemarketingController();
  AdsRemarketingController(const AdsRemarketingController&) = delete;
  AdsRemarketingController& operator=(const AdsRemarketingController&) = delete;

  void SetupDependencies(const UI::AppLinks* links, Network::BackendConnection* backendConnection) {
    _links = links;
    _backendConnection = backendConnection;
  }
  const ShopCollaborators* app() const { return ShopCollaborators::Of(_links); }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // Stops the previous run and starts the initialisation routine: once the store can sell, the
  // app link is reported and the module's box is activated.
  void Restart();
  // The initialisation routine; ends after its reset when the "ads" module is off.
  engine::Routine Initialize();
  // Ends the box, the timer and the app-link subscription (a new run).
  void Clear();
  // Logout: also stops a run that waits for the store.
  void Reset();

  bool verboseLogging = true;
  bool isActive = false;
  // Server seconds.
  uint64_t finishTime = 0;
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;
  // Opens the box dialog with the place of origin.
  void ShowRemarketingBoxDialog(const std::string& fromPlc);
  // The box joined with its store product.
  Payments::MagicBoxPackData GetRemarketingBoxData() const;
  // After the box was bought: its products other than coins and its goods go to the player, and
  // once the dialog's purchase animation has run (`animationCallback`) the box ends.
  engine::Routine PurchaseSucceed();
  std::shared_ptr<Merovint::Utils::WaitCallback> animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();

 private:
  void InitializeBox();
  void SendAppLink(const std::string& ref, const std::string& targetUrl, const std::string& url);
  engine::Routine FinishTimer();

  const UI::AppLinks* _links = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  engine::RoutineHandle _initRoutine;
  engine::RoutineHandle _finishTimer;
  uint64_t _appLinkSubscription = 0;
  // Answers of app-link reports sent by a run that was stopped are dropped.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
