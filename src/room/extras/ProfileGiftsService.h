#pragma once
// Remembers the players with whom the player exchanged gifts in rooms since the last options
// load, for one promotion: back from the profile of such a partner of the other gender to the
// room, the VIP promotion check runs once.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/framework/UiTypes.h"

namespace Vorl {

class ProfileReadOnly;
namespace Network {
class BackendConnection;
namespace Events {
struct GiftsReceived;
}
}  // namespace Network

class ProfileGiftsService {
 public:
  ~ProfileGiftsService();
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void Initialize(bool isNeedShowVipPromoDialog);
  void Clear();
  // The profile screen shows another player's profile.
  void CheckOpenProfileScreen(const ProfileReadOnly* profile);
  void OnGiftsReceived(const Network::Events::GiftsReceived& event);
  void OnScreenChanged(UI::UiTypePtr screenType);

  const std::vector<uint64_t>& profiles() const { return _profiles; }
  bool isNeedShowDialog() const { return _isNeedShowDialog; }
  size_t initializeCount = 0;
  bool initialized = false;
  // How often the promotion check ran.
  int promotionChecks = 0;

 private:
  void Add(uint64_t userId);
  std::vector<uint64_t> _profiles;
  bool _isNeedShowDialog = false;
  bool _listening = false;
  uint64_t _screenToken = 0;
  std::string _lastScreen;
};

}  // namespace Vorl
