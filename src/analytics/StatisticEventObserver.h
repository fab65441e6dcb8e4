#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vorl {

class IStatisticService;

// Sends "remarketing_vorles_finished" to the social SDK's analytics when the player's vorl count
// reaches 5. Wired by the composition root and initialised at every options load.
class StatisticEventObserver {
 public:
  // The own profile's vorl count and its change event; the composition root wires them to the
  // player state. `subscribe` returns what unsubscribes (empty without a profile).
  struct ProfileSource {
    std::function<std::optional<uint64_t>()> vorlesCount;
    std::function<std::function<void()>(std::function<void()> onChanged)> subscribeVorlesCountChanged;
  };

  static constexpr uint64_t maxVorlesCount = 5;

  void SetupDependencies(std::shared_ptr<IStatisticService> service, ProfileSource profile = {});
  void Initialize();
  void Clear();
  ~StatisticEventObserver() { Clear(); }

 private:
  void OnVorlesCountChanged();

  std::shared_ptr<IStatisticService> _statisticService;
  ProfileSource _profile;
  std::function<void()> _unsubscribe;
};

// Whether the player takes part in an experiment of the options, and in its target group.
class ExpermentHelper {
 public:
  struct Flags {
    bool inExperiment = false;
    bool isTarget = false;
  };
  // The options' experiments map; the configuration wires it (none before the options).
  static void SetExperimentsSource(std::function<std::optional<Flags>(const std::string& experimentType)> lookup);
  static bool InExperiment(const std::string& experimentType);
  static bool InTargetGroup(const std::string& experimentType);
};

}  // namespace Vorl
