#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/ReactiveProperty.h"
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
    _config = std::move(config);
    vorlesToUnlockAmount.SetValue(_config ? _config->vorlesToUnlockAmount : 0);
    newRelationsCount.SetValue(_config ? _config->newCourtshipsAmount : 0);
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Answers from the configuration's relations record (the relations feature adds its progress).
  bool IsAvailable() const { return _config != nullptr; }
  bool IsRelationsLobbyButtonShown() const { return _config && _config->isShowLobbyButton; }
  bool IsRelationsButtonDisabled() const { return _config && _config->isRelationsDisabled; }
  bool IsOnboardingEnabled() const { return _config && _config->isOnboardingEnabled; }
  // Advanced 1 when the configuration enables advanced progress, else Unavailable 0.
  int GetServiceType() const { return _config && _config->isAdvancedProgressEnabled ? 1 : 0; }
  // The summary dialog lists the relation progress; it opens once the relations screens exist.
  void ShowRelationsSummary() {}
  RX::ReactiveProperty<int> vorlesToUnlockAmount{0};
  RX::ReactiveProperty<int> newRelationsCount{0};

 private:
  std::shared_ptr<Config::RelationsConfig> _config;
  RelationsController* _relationsController = nullptr;
  DatingRoutesController* _datingRoutesController = nullptr;
};

}  // namespace Vorl
