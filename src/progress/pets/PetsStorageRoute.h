#pragma once
// The pets' side of the way to their storage: the storage sale the controller runs, the storage
// record of the pets' configuration and the pets screen that opens the storage.

#include "ui/framework/PetsStorageRoute.h"

namespace Vorl {

class PetsController;

class PetsStorageRoute final : public UI::IPetsStorageRoute {
 public:
  explicit PetsStorageRoute(PetsController* controller) : _controller(controller) {}
  bool isSalesNxActive() const override;
  int64_t leaguePointsXnFinishTime() const override;
  int32_t storageMultiplier() const override;
  void GoToPetStorage() override;

 private:
  PetsController* _controller;
};

}  // namespace Vorl
