#pragma once
// The app's own local notifications. So far only their switch: the remote settings turn offline
// notifications off and on at every options load.

namespace Vorl {

class VorlNotifications {
 public:
  static inline bool enableOfflineNotifications = true;
};

}  // namespace Vorl
