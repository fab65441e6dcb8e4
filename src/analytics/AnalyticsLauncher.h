#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Vorl {

class FirebaseLauncher;

class IAnalyticsLauncher {
 public:
  virtual ~IAnalyticsLauncher() = default;
  virtual void Start() = 0;
  virtual void SetUserId(uint64_t userId) = 0;
};

// The engine's analytics services: started, not awaited.
class EngineAnalyticsLauncher : public IAnalyticsLauncher {
 public:
  void Start() override;
  void SetUserId(uint64_t) override {}
};

// The install-attribution SDK, started through the scene's AppsFlyerInit.
class AppsflyerLauncher : public IAnalyticsLauncher {
 public:
  void Start() override;
  void SetUserId(uint64_t) override {}
};

// Starts the analytics and attribution services once at start-up and hands them the player's id.
// Main thread only.
class AnalyticsLauncher {
 public:
  // Starts every launcher in order: the engine's analytics, attribution, the crash reporter. One
  // launcher that fails is logged and does not keep the others from starting.
  static void Initialize();
  static void SetUserId(uint64_t profileUserId);
  static FirebaseLauncher& firebaseLauncher();
  // The launchers in start order (made on first use).
  static const std::vector<std::shared_ptr<IAnalyticsLauncher>>& launchers();
  // Replaces the launchers (tests); an empty list restores the three own ones.
  static void SetLaunchersForTests(std::vector<std::shared_ptr<IAnalyticsLauncher>> launchers);
  static void ResetForTests();
};

}  // namespace Vorl
