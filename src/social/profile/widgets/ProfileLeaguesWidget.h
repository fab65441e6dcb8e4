#pragma once
// The league part of the profile screen: the weekly league the player takes part in now, with
// its countdown, points and the cups won, and the clan block with the clan's emblem, name,
// clan-league cups and the clan league's countdown and points.

#include <cstdint>

#include "engine/loop/Scene.h"
#include "social/profile/widgets/LeagueCupsWidget.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class ClanLeaguesInfoView;
class LeaguesInfoView;
class ProfileReadOnly;

class ProfileLeaguesWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(const ProfileLeaguesWidgetData& data, bool isMe);
  // A new points number in the league view, as the tour points change.
  void SetLeagueInfoCount(uint64_t points);
  LeaguesInfoView* leagueInfoView() const { return _leagueInfoView; }
  LeagueCupsWidget* leagueCupsWidget() const { return _leagueCupsWidget; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(LeaguesInfoView, _leagueInfoView);
  VORL_DECLARED_OPTIONAL_PART(LeagueCupsWidget, _leagueCupsWidget);
};

class ProfileClanLeaguesWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(const ProfileReadOnly* profile, bool isMe);
  // The clan button: the own clan's screen, or the shown clan's.
  void ShowClan();
  void ShowSearchClan();
  ClanLeaguesInfoView* leagueInfoView() const { return _leagueInfoView; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void ShowClanLeagueCountdown(const ProfileReadOnly& profile);
  VORL_OPTIONAL_PART(engine::SceneObject, _leagueInfoBlock);
  VORL_OPTIONAL_PART(engine::SceneObject, _leagueInfoShadow);
  VORL_OPTIONAL_PART(engine::SceneObject, _leagueInfoViewBlock);
  VORL_OPTIONAL_PART(engine::SceneObject, _searchClanBlock);
  VORL_OPTIONAL_PART(engine::SceneObject, _playerHaventClanBlock);
  VORL_DECLARED_OPTIONAL_PART(ClanLeaguesInfoView, _leagueInfoView);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _clanIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _clanIconPlaceholder);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _clanTitle);
  VORL_OPTIONAL_PART(engine::Button, _goToClanButton);
  VORL_OPTIONAL_PART(engine::Button, _searchClanButton);
  VORL_DECLARED_OPTIONAL_PART(LeagueCupsWidget, _clanLeagueCupsWidget);
  bool _buttonsBound = false;
  int32_t _clanId = 0;
};

}  // namespace Vorl
