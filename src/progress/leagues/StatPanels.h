#pragma once
#include <cstdint>
#include <memory>

#include "ui/widgets/ValuePanel.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class SceneObject;
}

namespace Vorl {

class PlayerStatsReadOnly;
class ProfileReadOnly;

// A header panel of a competition: it lights a shine while the competition's double-points sale
// runs and is lifted over the screen while a hand change is shown, or on request (a tutorial's
// hint), when it stays up until pulled back.
class CompetitionStatPanel : public UI::ValuePanelWithTimer, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, particleSystem);
  engine::Animator* animator = nullptr;

  bool shining() const { return _shining; }
  void SetShining(bool value);
  void BringToFront() override;
  void PullBack() override;
  bool isLiftedOnRequest() const { return _bringtToFrontManually; }
  // The value passed is not used: the panel reads its source again.
  void UpdateValue(int64_t newValue);
  using UI::ValuePanelWithTimer::UpdateValue;

 protected:
  void OnCreated() override;
  void OnWillManuallyChanged() override;
  void OnValueUpdatedFromSource() override;
  void OnCancelledManuallyChange() override;
  std::shared_ptr<PlayerStatsReadOnly> player();
  // Whether a hand change stops the panel following its source while it shows.
  virtual bool followsDuringHandChange() const { return true; }

 private:
  std::shared_ptr<PlayerStatsReadOnly> _player;
  bool _shining = false;
  bool _bringtToFrontManually = false;
};

// The profile's tour points.
class LeagueStatPanel : public CompetitionStatPanel {
 public:
  // The panel of this kind enabled last, while it is enabled.
  static LeagueStatPanel* currentVisible;

 protected:
  void OnShown() override;
  void OnHidden() override;
  bool followsDuringHandChange() const override { return false; }
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  void OnPointsChanged(const uint64_t& points);
  ProfileReadOnly* _profile = nullptr;
  uint64_t _subscription = 0;
};

// The league panel that the server can turn into a super-VIP promotion for a while.
class LeagueStatPanelWithSuperVip : public LeagueStatPanel {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, superVipIcon);
  static constexpr int kFadeFrames = 25;

  void ShowSuperVip();
  void HideSuperVip();
  bool isSuperVipShown() const { return _isSuperVip; }
  void OnPressed() override;

 protected:
  void OnCreated() override;

 private:
  engine::Routine Fade(bool show);
  bool _isSuperVip = false;
  engine::RoutineHandle _routine;
};

// The clan league's score while the clan league is active, else 0.
class ClubLeagueStatPanel : public CompetitionStatPanel {
 public:
  static ClubLeagueStatPanel* currentVisible;

 protected:
  void OnShown() override;
  void OnHidden() override;
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  void OnScoreChanged(const float& score);
  uint64_t _subscription = 0;
};

// The profile's contest points.
class ContestStatPanel : public CompetitionStatPanel {
 public:
  static ContestStatPanel* currentVisible;

 protected:
  void OnShown() override;
  void OnHidden() override;
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  void OnPointsChanged(const uint64_t& points);
  ProfileReadOnly* _profile = nullptr;
  uint64_t _subscription = 0;
};

}  // namespace Vorl
