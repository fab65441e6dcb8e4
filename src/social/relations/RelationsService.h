#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/reactive/Event.h"
#include "core/reactive/ReactiveProperty.h"
#include "data/config/ModuleConfigStandIns.h"
#include "social/relations/ButtonType.h"
#include "social/relations/IRelationViewModel.h"
#include "ui/framework/RelationPoints.h"

namespace Vorl {

class DatingRoutesController;

class RelationsController;

class RelationsService final : public UI::IRelationPoints {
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
  // Relations open only after some vorls and the button says so: the how-to dialogs offer no way in.
  bool IsRelationsButtonLocked() const { return _config && _config->vorlesToUnlockAmount > 0 && IsRelationsButtonDisabled(); }
  bool IsOnboardingEnabled() const { return _config && _config->isOnboardingEnabled; }
  // Advanced 1 when the configuration enables advanced progress, else Unavailable 0.
  int GetServiceType() const { return _config && _config->isAdvancedProgressEnabled ? 1 : 0; }
  // The relation level from which a player may court another (0 without configuration).
  int GetFlirtRewardLevel() const { return _config ? _config->flirtRewardLevel : 0; }
  bool IsWeddingRewardsEnabled() const { return _config && _config->weddingRewardLevel > 0; }
  // The relations give more than the basic rewards (the picture button's hint names them).
  bool IsExtendedRewardsEnabled() const { return _config && _config->isExtendedRewardsEnabled; }
  // Tells the dating goals that an invitation message went to this partner (one request, as a
  // task; its failure is only logged).
  void SendInvite(uint64_t userId);
  // A pressed button of a relation row: the reward, a conversation (with the invitation typed in
  // for Invite), the partner's profile or gift shop, the relations screen or the pair settings.
  // Joining the partner's room comes with the relations screen; until then it is only logged.
  void HandleButton(const std::shared_ptr<Relations::IRelationViewModel>& model, Relations::ButtonType buttonType);
  // The invitation a relation's invite button types into the conversation.
  static std::string InviteMessageText();
  // How many times the room may promote mutual-vorl animations; 0 when not configured.
  int mutualVorlAnimationHintMaxShownAmount() const { return _config ? _config->mutualVorlAnimationHintMaxShownAmount : 0; }
  // The summary dialog lists the relation progress; it opens once the relations screens exist.
  void ShowRelationsSummary() {}
  // The relation's reward and settings requests come with the relations feature: until then a
  // collection does not succeed (the failure is logged) and the settings answer their failure.
  void CollectRewardByUserId(uint64_t userId, std::function<void()> onSuccess) override {
    (void)onSuccess;
    Logg::LogWarning("[RelationsService] The relation reward of " + std::to_string(userId) + " is not collected in this build");
  }
  void GetUserRelationSettings(uint64_t userId, std::function<void(const std::vector<RelationSetting>&)> onSuccess,
                               std::function<void()> onFail) override {
    (void)userId;
    (void)onSuccess;
    if (onFail) onFail();
  }
  // (from, to, max) relation points.
  Utils::Event<int, int, int> onRelationPointsUpdated;
  Utils::Event<int, int, int>& relationPointsUpdated() override { return onRelationPointsUpdated; }
  RX::ReactiveProperty<int> vorlesToUnlockAmount{0};
  RX::ReactiveProperty<int> newRelationsCount{0};

 private:
  std::shared_ptr<Config::RelationsConfig> _config;
  // A pair-settings load is under way: another press waits for it.
  bool _isProcessingSettings = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
  RelationsController* _relationsController = nullptr;
  DatingRoutesController* _datingRoutesController = nullptr;
};

}  // namespace Vorl
