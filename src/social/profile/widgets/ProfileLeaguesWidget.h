#pragma once
// The league part of the profile screen: the weekly league the player takes part in now, with
// its countdown, points and the cups won, and the clan block with the clan's emblem, name,
// clan-league cups and the clan league's countdown and points.

#include <cstdint>

#include "engine/loop/Scene.h"
#include "social/profile/widgets/LeagueCupsWidget.h"

class RemoteRawImage;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class ClanLeaguesInfoView;
class LeaguesInfoView;
class ProfileReadOnly;

class ProfileLeaguesWidget : public engine::Component {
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
  LeaguesInfoView* _leagueInfoView = nullptr;
  LeagueCupsWidget* _leagueCupsWidget = nullptr;
};

class ProfileClanLeaguesWidget : public engine::Component {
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
  engine::SceneObject* _leagueInfoBlock = nullptr;
  engine::SceneObject* _leagueInfoShadow = nullptr;
  engine::SceneObject* _leagueInfoViewBlock = nullptr;
  engine::SceneObject* _searchClanBlock = nullptr;
  engine::SceneObject* _playerHaventClanBlock = nullptr;
  ClanLeaguesInfoView* _leagueInfoView = nullptr;
  ::RemoteRawImage* _clanIcon = nullptr;
  engine::SceneObject* _clanIconPlaceholder = nullptr;
  engine::Text* _clanTitle = nullptr;
  engine::Button* _goToClanButton = nullptr;
  engine::Button* _searchClanButton = nullptr;
  LeagueCupsWidget* _clanLeagueCupsWidget = nullptr;
  bool _buttonsBound = false;
  int32_t _clanId = 0;
};

}  // namespace Vorl
