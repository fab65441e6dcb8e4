#include "progress/leagues/StatPanels.h"

#include <cmath>

#include "analytics/Statistic.h"
#include "data/player/LeagueRecords.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "data/player/Profile.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/facade/VorlUI.h"
#include "ui/lobby/top/PlayerView.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

// ---- CompetitionStatPanel

void CompetitionStatPanel::OnCreated() {
  UI::ValuePanelWithTimer::OnCreated();
  Widgets::BindPart(_shine, sceneObject(), "_shine");
  if (_shine) _shine->SetActive(_shining);
}

std::shared_ptr<PlayerStatsReadOnly> CompetitionStatPanel::player() {
  if (!_player) _player = UI::PlayerView();
  return _player;
}

void CompetitionStatPanel::SetShining(bool value) {
  _shining = value;
  if (_shine) _shine->SetActive(value);
}

void CompetitionStatPanel::BringToFront() {
  UI::ValuePanelWithTimer::BringToFront();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kTopUILayer);
}

void CompetitionStatPanel::PullBack() {
  UI::ValuePanelWithTimer::PullBack();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kDefaultLayer);
  CancelManualChanging();
}

// ---- LeagueStatPanel

int64_t LeagueStatPanel::GetValue() {
  auto p = player();
  ProfileReadOnly* profile = p ? p->profile() : nullptr;
  return profile ? static_cast<int64_t>(profile->tourPoints()) : 0;
}

void LeagueStatPanel::SubscribeToValueUpdates() {
  auto p = player();
  _profile = p ? p->profile() : nullptr;
  if (_profile && !_subscription) _subscription = _profile->onTourPointsChanged().Add({this, &LeagueStatPanel::OnPointsChanged});
}

void LeagueStatPanel::UnsubscribeFromValueUpdates() {
  if (_profile && _subscription && PlayerStats::Current()) _profile->onTourPointsChanged().RemoveRegistration(_subscription);
  _subscription = 0;
  _profile = nullptr;
}

// The tour points show at once, even during a hand change's wait.
void LeagueStatPanel::OnPointsChanged(const uint64_t&) { UpdateValue(); }

// ---- LeagueStatPanelWithSuperVip

void LeagueStatPanelWithSuperVip::OnCreated() {
  LeagueStatPanel::OnCreated();
  Widgets::BindPart(_sVipIcon, sceneObject(), "_sVipIcon");
  if (_sVipIcon) _sVipIcon->SetActive(false);
}

void LeagueStatPanelWithSuperVip::ShowSuperVip() {
  _isSuperVip = true;
  if (_sVipIcon) _sVipIcon->SetActive(true);
  Statistic::Send("s_vip_widget_change", "top", "");
  StopCoroutine(_routine);
  _routine = StartCoroutine(ShowCupLater());
}

engine::Routine LeagueStatPanelWithSuperVip::ShowCupLater() {
  for (int i = 0; i < kFadeFrames; ++i) co_await engine::NextFrame();
  HideLeftImage(true);
  SetShining(true);
}

engine::Routine LeagueStatPanelWithSuperVip::HideIconLater() {
  for (int i = 0; i < kFadeFrames; ++i) co_await engine::NextFrame();
  if (_sVipIcon) _sVipIcon->SetActive(false);
  HideLeftImage(false);
  SetShining(false);
}

void LeagueStatPanelWithSuperVip::OnPressed() {
  if (!_isSuperVip) {
    LeagueStatPanel::OnPressed();
    return;
  }
  _isSuperVip = false;
  StopCoroutine(_routine);
  _routine = StartCoroutine(HideIconLater());
  if (UI::VorlUI::hasInstance())
    UI::VorlUI::instance()->ShowDialogImmediately<FeatureDialogs::VipPromoDialog>(std::string("fromTopWidget"));
  Statistic::Send("s_vip_widget_click", "top", "");
}

// ---- ClubLeagueStatPanel

int64_t ClubLeagueStatPanel::GetValue() {
  auto p = player();
  ClanLeagueReadOnly* league = p ? p->clanLeague() : nullptr;
  if (!league || league->status() != ClanLeagueStatus::active) return 0;
  return static_cast<int64_t>(std::trunc(league->score()));
}

void ClubLeagueStatPanel::SubscribeToValueUpdates() {
  auto p = player();
  ClanLeagueReadOnly* league = p ? p->clanLeague() : nullptr;
  if (league && !_subscription) _subscription = league->scoreUpdated().Add({this, &ClubLeagueStatPanel::OnScoreChanged});
}

void ClubLeagueStatPanel::UnsubscribeFromValueUpdates() {
  auto p = PlayerStats::Current() ? player() : nullptr;
  ClanLeagueReadOnly* league = p ? p->clanLeague() : nullptr;
  if (league && _subscription) league->scoreUpdated().RemoveRegistration(_subscription);
  _subscription = 0;
}

void ClubLeagueStatPanel::OnScoreChanged(const float&) { OnValueChanged(); }

// ---- ContestStatPanel

int64_t ContestStatPanel::GetValue() {
  auto p = player();
  ProfileReadOnly* profile = p ? p->profile() : nullptr;
  return profile ? static_cast<int64_t>(profile->contestPoints()) : 0;
}

void ContestStatPanel::SubscribeToValueUpdates() {
  auto p = player();
  _profile = p ? p->profile() : nullptr;
  if (_profile && !_subscription) _subscription = _profile->onContestPointsChanged().Add({this, &ContestStatPanel::OnPointsChanged});
}

void ContestStatPanel::UnsubscribeFromValueUpdates() {
  if (_profile && _subscription && PlayerStats::Current()) _profile->onContestPointsChanged().RemoveRegistration(_subscription);
  _subscription = 0;
  _profile = nullptr;
}

void ContestStatPanel::OnPointsChanged(const uint64_t&) { OnValueChanged(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStatPanelsRegistered = [] {
  using namespace Vorl;
  engine::ComponentRegistry::Register<LeagueStatPanel>("LeagueStatPanel");
  engine::ComponentRegistry::Register<LeagueStatPanelWithSuperVip>("LeagueStatPanelWithSuperVip");
  engine::ComponentRegistry::Register<ClubLeagueStatPanel>("ClubLeagueStatPanel");
  engine::ComponentRegistry::Register<ContestStatPanel>("ContestStatPanel");
  return true;
}();
}  // namespace
