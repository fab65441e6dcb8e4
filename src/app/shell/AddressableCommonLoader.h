#pragma once
// The content groups start-up downloads before the first screen: each group in a fixed order and
// weight, retried on a ladder of delays, and after the ladder the no-resources dialog.

#include <functional>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Platform {
class INativeProxy;
}
namespace UI {
class UIManager;
}

// What a download asks of the device and of the player: the free space (unknown without the
// proxy: every group fits) and the no-free-space dialog, shown with a wait its retry button
// releases (without the manager the check fails without a dialog).
struct ContentDevice {
  Platform::INativeProxy* nativeProxy = nullptr;
  UI::UIManager* uiManager = nullptr;
};

// One group's download through the content-group service: size, free space, download, timing.
class AddressableLoader {
 public:
  static inline bool verboseLogging = true;
  using Device = ContentDevice;
  static void SetRemoteLoadPath(const std::string& path);
  static std::string remoteLoadPath();
  // The content server of the deployment (VORL_CONTENT_URL; empty when unset), which an options
  // answer cannot move. Read at every call.
  static std::string ConfiguredContentUrl();

  static engine::Routine InitByGroup(Merovint::Utils::ProgressStatePtr state, std::string groupName,
                                     std::function<void()> onDownloadStarted, Device device = {});
  static engine::Routine CheckAndDownloadResources(Merovint::Utils::ProgressStatePtr state, std::string groupName,
                                                   std::function<void()> onDownloadStarted, Device device = {});
  static void CompleteIntervalAndSendStat(const std::string& intervalId, const std::string& groupName);
};

class AddressableCommonLoader {
 public:
  bool verboseLogging = true;
  static constexpr const char* SAVE_THE_GIRL_BUNDLE_NAME = "save_the_girl";
  std::vector<double> _delayTry{1.5, 3.0, 5.0};
  // The device's free space, and the manager that shows the no-free-space and no-resources
  // dialogs. Without the manager no dialog shows: the ladder starts again by itself.
  void SetupDependencies(Platform::INativeProxy* nativeProxy, UI::UIManager* uiManager) {
    _nativeProxy = nativeProxy;
    _uiManager = uiManager;
  }
  Platform::INativeProxy* nativeProxy() const { return _nativeProxy; }
  UI::UIManager* uiManager() const { return _uiManager; }
  // After this many dialog rounds without success a group is given up (the player is not held on
  // the loading screen for ever); the groups are data only, so the app runs without them.
  int maxDialogRounds = 3;

  // The groups in their order, with weights; the story group only when its module is on.
  struct Group {
    std::string name;
    float weight;
    bool setBundleReady;
  };
  std::vector<Group> Groups() const;

  engine::Routine Initialize(Merovint::Utils::ProgressStatePtr state, std::function<void()> onDownloadStarted);
  engine::Routine DownloadSingleGroup(Merovint::Utils::ProgressStatePtr state, std::string groupName);
  engine::Routine DownloadLoopErrorCheck(Merovint::Utils::ProgressStatePtr state, std::string groupName,
                                         std::function<void()> onDownloadStarted, bool setBundleReady);

  // Whether the sprite bundle is ready (the resolution group arrived).
  static inline bool isBundleReady = false;
  // The main content group is loaded: the loader's flag and the sprites' both say so.
  static void MarkBundleReady();

 private:
  Merovint::Utils::WaitCallbackPtr _loopLoadedSync = std::make_shared<Merovint::Utils::WaitCallback>();
  Platform::INativeProxy* _nativeProxy = nullptr;
  UI::UIManager* _uiManager = nullptr;
};

}  // namespace Vorl
