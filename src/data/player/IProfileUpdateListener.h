#pragma once
// A holder of profiles that hears of a newer public card of some player.

namespace Vorl {

class ShortProfile;

class IProfileUpdateListener {
 public:
  virtual ~IProfileUpdateListener() = default;
  virtual void OnProfileUpdated(const ShortProfile& data) { (void)data; }
};

}  // namespace Vorl
