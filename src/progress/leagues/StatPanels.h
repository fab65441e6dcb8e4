#pragma once
#include <cstdint>
#include <memory>

#include "ui/lobby/top/ValuePanel.h"

namespace engine {
class SceneObject;
}

namespace Vorl {

class PlayerStatsReadOnly;
class ProfileReadOnly;

// A header panel of a competition: it lights a shine while the competition's double-points sale
// runs and is lifted over the screen while a hand change is shown.
class CompetitionStatPanel : public UI::ValuePanelWithTimer {
 public:
  engine::SceneObject* _shine = nullptr;

  bool shining() const { return _shining; }
  void SetShining(bool value);
  void BringToFront() override;
  void PullBack() override;

 protected:
  void OnCreated() override;
  std::shared_ptr<PlayerStatsReadOnly> player();

 private:
  std::shared_ptr<PlayerStatsReadOnly> _player;
  bool _shining = false;
};

// The profile's tour points.
class LeagueStatPanel : public CompetitionStatPanel {
 protected:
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
  engine::SceneObject* _sVipIcon = nullptr;
  static constexpr int kFadeFrames = 25;

  void ShowSuperVip();
  bool isSuperVipShown() const { return _isSuperVip; }
  void OnPressed() override;

 protected:
  void OnCreated() override;

 private:
  engine::Routine ShowCupLater();
  engine::Routine HideIconLater();
  bool _isSuperVip = false;
  engine::RoutineHandle _routine;
};

// The clan league's score while the clan league is active, else 0.
class ClubLeagueStatPanel : public CompetitionStatPanel {
 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  void OnScoreChanged(const float& score);
  uint64_t _subscription = 0;
};

// The profile's contest points.
class ContestStatPanel : public CompetitionStatPanel {
 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  void OnPointsChanged(const uint64_t& points);
  ProfileReadOnly* _profile = nullptr;
  uint64_t _subscription = 0;
};

}  // namespace Vorl
