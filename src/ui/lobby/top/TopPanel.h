#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/StatisticPlace.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
}

namespace Vorl {
class CoinsPanel;
class LeagueStatPanelWithSuperVip;
class ClubLeagueStatPanel;
class ContestStatPanel;
class EventContestStatPanel;
class PlayerStatsReadOnly;
class ProfileReadOnly;
class LeagueReadOnly;
class ClanLeagueReadOnly;
namespace Network::Events {
struct ChangeWidget;
}
}  // namespace Vorl

namespace Vorl::UI {

// The header bar of the lobby and the rooms: coins, league, club league, contest and seasonal
// event, each greyed, hidden or lit as its competition stands, and each opening its own screen
// or rewards when tapped. The server can turn the league panel into a super-VIP promotion.
class TopPanel : public Vorl::Utils::ValidateComponent {
 public:
  CoinsPanel* _coinsPanel = nullptr;
  LeagueStatPanelWithSuperVip* _leaguePanel = nullptr;
  ClubLeagueStatPanel* _clubLeaguePanel = nullptr;
  ContestStatPanel* _contestPanel = nullptr;
  EventContestStatPanel* _eventcontestPanel = nullptr;
  bool eneabledClickOnleagueWidget = true;

  void SetupStatisticPlace(const std::string& place) { _statisticPlace = place; }
  const std::string& statisticPlace() const { return _statisticPlace; }
  void BringToFront();
  void PullBack();
  bool isEventContestWidgetActive() const;

  // The checks and handlers (each also runs on the events it follows).
  void CheckLeagueWidget();
  void CheckClubLeagueWidget();
  void CheckContestWidgetVisible();
  void CheckEventContestWidget();
  void UpdateX2League();
  void UpdateX2ClanLeague();
  void UpdateX2Contest();
  void OnLeaguesPressed();
  void OnClanLeaguesPressed();
  void OnContestPressed();
  void OnEventContestPressed();
  void OnChangeWidget(const Network::Events::ChangeWidget& event);

  std::vector<Vorl::Utils::ValidatedField> ValidatedFields() const override;

 protected:
  void OnCreated() override;
  void Start() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;

 private:
  bool BindPanels();
  void RunChecks();
  void OnLeagueStatusChanged();
  void Unsubscribe();

  std::string _statisticPlace;
  std::shared_ptr<PlayerStatsReadOnly> _player;
  // What was subscribed to, so that the same objects are left even after the player state
  // swapped its views.
  LeagueReadOnly* _league = nullptr;
  ClanLeagueReadOnly* _clanLeague = nullptr;
  ProfileReadOnly* _profile = nullptr;
  bool _contestSubscribed = false;
  bool _enabledSubscriptions = false;
  bool _pushListener = false;
};

// The header of the dating-routes screen: coins and league only.
class TopPanelPartial : public Vorl::Utils::ValidateComponent, public virtual DeclaredParts {
 public:
  CoinsPanel* _coinsPanel = nullptr;
  LeagueStatPanelWithSuperVip* _leaguePanel = nullptr;
  bool eneabledClickOnleagueWidget = true;

  void SetupStatisticPlace(const std::string& place) { _statisticPlace = place; }
  void SetActiveAll(bool value);
  void BringToFront();
  void PullBack();
  void CheckLeagueWidget();
  void UpdateX2League();
  void OnLeaguesPressed();

 protected:
  void OnCreated() override;
  void Start() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;

 private:
  void BindPanels();
  void OnLeagueStatusChanged();
  // The panels as the template names them; the public fields above keep a panel handed in.
  VORL_NAMED_DECLARED_OPTIONAL_PART(CoinsPanel, _coinsPanelPart, "_coinsPanel");
  VORL_NAMED_DECLARED_OPTIONAL_PART(LeagueStatPanelWithSuperVip, _leaguePanelPart, "_leaguePanel");
  std::string _statisticPlace;
  std::shared_ptr<PlayerStatsReadOnly> _player;
  LeagueReadOnly* _league = nullptr;
  bool _subscribed = false;
};

// The room's header: the top panel, or the voice game's own bar in the voice-game edition.
class TopPanelSwitcher : public Vorl::Utils::ValidateComponent, public IStatisticPlaceTaker, public virtual DeclaredParts {
 public:
  TopPanel* _topPanel = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _voiceGameTopPanel);

  TopPanel* topPanel() const { return _topPanel; }
  void Initialize(bool isVoiceGameEnabled);
  void SetPanelActive(bool value);
  void SetupStatisticPlace(const std::string& place) override;
  bool isVoiceGameEnabled() const { return _isVoiceGameEnabled; }

 protected:
  void OnCreated() override;

 private:
  void BindPanels();
  // The top panel as the template names it; the public field above keeps a panel handed in.
  VORL_NAMED_OPTIONAL_PART(TopPanel, _topPanelPart, "_topPanel");
  std::string _statisticPlace;
  bool _isVoiceGameEnabled = false;
};

}  // namespace Vorl::UI
