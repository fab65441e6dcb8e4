#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class DatingRoutesController;
class RelationsController;

class RelationsService {
 public:
  void SetupDependencies(RelationsController* relationsController, DatingRoutesController* datingRoutesController) {
    _relationsController = relationsController;
    _datingRoutesController = datingRoutesController;
  }
  RelationsController* relationsController() const { return _relationsController; }
  DatingRoutesController* datingRoutesController() const { return _datingRoutesController; }
  void Initialize(std::shared_ptr<Config::RelationsConfig> config) {
    Clear();
    (void)config;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  RelationsController* _relationsController = nullptr;
  DatingRoutesController* _datingRoutesController = nullptr;
};

}  // namespace Vorl
