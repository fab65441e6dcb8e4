#pragma once
// The way to the pets' storage and its league-points sale, for the screens and dialogs outside
// the pets (the combined sale's promo); the pets register it and the composition root hands it over.

#include <cstdint>

namespace Vorl::UI {

class IPetsStorageRoute {
 public:
  // Whether the storage's league-points sale runs now.
  virtual bool isSalesNxActive() const = 0;
  // The sale's finish in unix seconds; 0 without a storage.
  virtual int64_t leaguePointsXnFinishTime() const = 0;
  // How many times more points the storage gathers; 0 without a storage.
  virtual int32_t storageMultiplier() const = 0;
  // The storage's dialog over the pets screen when that is the current screen; else the pets
  // screen opens (through the loading screen) and shows the storage.
  virtual void GoToPetStorage() = 0;

 protected:
  ~IPetsStorageRoute() = default;
};

}  // namespace Vorl::UI
