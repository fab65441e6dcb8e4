#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/ReactiveProperty.h"
#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class MentorsController;

class MentorsService {
 public:
  // Set directly by the composition root.
  MentorsController* mentorsController = nullptr;
  void Initialize(std::shared_ptr<Config::MentorsConfig> config) {
    Clear();
    _config = std::move(config);
    _initialNewWards = _config && _config->statisticsData ? _config->statisticsData->newWardsAmount : 0;
    newWardsAmount.SetValue(_initialNewWards);
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The mentors configuration exists and has statistics data.
  bool IsStatisticEnabled() const { return _config && _config->statisticsData; }
  int initialNewWardsCount() const { return _initialNewWards; }
  RX::ReactiveProperty<int> newWardsAmount{0};

 private:
  std::shared_ptr<Config::MentorsConfig> _config;
  int _initialNewWards = 0;
};

}  // namespace Vorl
