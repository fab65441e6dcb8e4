/*
 * Drives the header panels that show tour points, the clan league score and contest points. Each
 * panel reads its number from the player's data in GetValue and listens to that source's change
 * event, holding one registration at a time. The shared base handles shining and lifting, where
 * one flag tells a lift made on request from one made for a hand change. The super-VIP variant
 * adds a promotion state on top, which changes what a press does and fades its icon over a number
 * of frames.
 */
#include "progress/leagues/StatPanels.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <cmath>
#include <limits>

#include "analytics/Statistic.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

// ---- CompetitionStatPanel

void CompetitionStatPanel::OnCreated() {
  UI::ValuePanelWithTimer::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!animator) animator = sceneObject()->FindComponent<engine::Animator>();
  // SetShining may have been called before the part was bound, so the remembered state is applied
  // here.
  if (particleSystem) particleSystem->SetActive(_shining);
}

std::shared_ptr<PlayerStatsReadOnly> CompetitionStatPanel::player() {
  // Made on first use, then shared by later reads and subscriptions of this panel.
  if (!_player) _player = UI::PlayerView();
  return _player;
}

void CompetitionStatPanel::SetShining(bool value) {
  _shining = value;
  if (particleSystem) particleSystem->SetActive(value);
  if (animator) animator->SetBool("Shining", value);
}

void CompetitionStatPanel::UpdateValue(int64_t) { UpdateValue(); }

void CompetitionStatPanel::BringToFront() {
  UI::ValuePanelWithTimer::BringToFront();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kTopUILayer);
  _bringtToFrontManually = true;
}

void CompetitionStatPanel::PullBack() {
  UI::ValuePanelWithTimer::PullBack();
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(engine::Ui::kDefaultLayer);
  // Cleared before the cancel below, so that OnCancelledManuallyChange doesn't take the panel for
  // one lifted on request.
  _bringtToFrontManually = false;
  CancelManualChanging();
  // Takes up again the updates that OnWillManuallyChanged stopped. A panel that is still
  // subscribed isn't registered twice, because subscribing checks for an existing registration.
  if (!followsDuringHandChange()) SubscribeToValueUpdates();
}

void CompetitionStatPanel::OnWillManuallyChanged() {
  // A hand change lifts the panel only for itself: it falls back by itself unless it was up on
  // request already.
  const bool liftedBefore = _bringtToFrontManually;
  // A panel that doesn't follow its source during a hand change stops listening before it is
  // lifted; PullBack starts it again.
  if (!followsDuringHandChange()) UnsubscribeFromValueUpdates();
  BringToFront();
  // BringToFront always sets the flag, so it is put back here unless a request had lifted the
  // panel earlier. That lets the next source update or a cancel lower it.
  if (!liftedBefore) _bringtToFrontManually = false;
}

void CompetitionStatPanel::OnValueUpdatedFromSource() {
  // A panel lifted on request stays up through source updates until PullBack is called.
  if (!_bringtToFrontManually && isInFront()) PullBack();
}

void CompetitionStatPanel::OnCancelledManuallyChange() {
  // PullBack cancels the manual change itself: only a panel still up falls back here.
  if (!_bringtToFrontManually && isInFront()) PullBack();
}

// ---- LeagueStatPanel

LeagueStatPanel* LeagueStatPanel::currentVisible = nullptr;
ClubLeagueStatPanel* ClubLeagueStatPanel::currentVisible = nullptr;
ContestStatPanel* ContestStatPanel::currentVisible = nullptr;

void LeagueStatPanel::OnShown() {
  CompetitionStatPanel::OnShown();
  // The super-VIP panel inherits this, so it shares the one slot with the plain league panel.
  currentVisible = this;
}

void LeagueStatPanel::OnHidden() {
  UnsubscribeFromValueUpdates();
  CompetitionStatPanel::OnHidden();
  // Another panel may have been shown since and taken the slot; only the current holder empties
  // it.
  if (currentVisible == this) currentVisible = nullptr;
}

void ClubLeagueStatPanel::OnShown() {
  CompetitionStatPanel::OnShown();
  currentVisible = this;
}

void ClubLeagueStatPanel::OnHidden() {
  CompetitionStatPanel::OnHidden();
  if (currentVisible == this) currentVisible = nullptr;
}

void ContestStatPanel::OnShown() {
  CompetitionStatPanel::OnShown();
  currentVisible = this;
}

void ContestStatPanel::OnHidden() {
  UnsubscribeFromValueUpdates();
  CompetitionStatPanel::OnHidden();
  if (currentVisible == this) currentVisible = nullptr;
}

int64_t LeagueStatPanel::GetValue() {
  auto p = player();
  ProfileReadOnly* profile = p ? p->profile() : nullptr;
  return profile ? ShownCount(profile->tourPoints()) : 0;
}

void LeagueStatPanel::SubscribeToValueUpdates() {
  auto p = player();
  _profile = p ? p->profile() : nullptr;
  if (_profile && !_subscription) _subscription = _profile->onTourPointsChanged().Add({this, &LeagueStatPanel::OnPointsChanged});
}

void LeagueStatPanel::UnsubscribeFromValueUpdates() {
  // The stored profile is touched only while there are current player stats. The fields are
  // cleared either way, so a later subscribe starts afresh.
  if (_profile && _subscription && PlayerStats::Current()) _profile->onTourPointsChanged().RemoveRegistration(_subscription);
  _subscription = 0;
  _profile = nullptr;
}

// The tour points show at once, even during a hand change's wait.
void LeagueStatPanel::OnPointsChanged(const uint64_t&) { UpdateValue(); }

// ---- LeagueStatPanelWithSuperVip

void LeagueStatPanelWithSuperVip::OnCreated() {
  LeagueStatPanel::OnCreated();
  if (superVipIcon) superVipIcon->SetActive(false);
}

void LeagueStatPanelWithSuperVip::ShowSuperVip() {
  _isSuperVip = true;
  if (superVipIcon) superVipIcon->SetActive(true);
  // A fade still running is stopped first, so a quick show after a hide can't have the old fade
  // switch the icon off again.
  StopRoutine(_routine);
  _routine = StartRoutine(Fade(true));
  Statistic::Send("s_vip_widget_change", "top", "");
}

void LeagueStatPanelWithSuperVip::HideSuperVip() {
  // Done at once here, while on showing it waits for the end of the fade.
  HideLeftImage(false);
  _isSuperVip = false;
  StopRoutine(_routine);
  _routine = StartRoutine(Fade(false));
}

engine::Routine LeagueStatPanelWithSuperVip::Fade(bool show) {
  // One step a frame; the icon stays opaque while it comes and fades out while it goes.
  auto* icon = superVipIcon ? superVipIcon->FindComponent<engine::Graphic>() : nullptr;
  for (int i = 1; i <= kFadeFrames; ++i) {
    // The cast keeps the division in floats. When hiding with 25 frames, step 5 gives 1 - 5/25 =
    // 0.8 and step 25 gives 0.
    if (icon) icon->SetAlpha(show ? 1.0f : 1.0f - static_cast<float>(i) / kFadeFrames);
    co_await engine::NextFrame();
  }
  HideLeftImage(show);
  SetShining(show);
  if (!show && superVipIcon) superVipIcon->SetActive(false);
  // The faded-out icon gets its full alpha back once inactive, ready for the next showing.
  if (icon) icon->SetAlpha(1.0f);
}

void LeagueStatPanelWithSuperVip::OnPressed() {
  if (!_isSuperVip) {
    LeagueStatPanel::OnPressed();
    return;
  }
  // Ends the promotion state right away, so a second press during the fade already acts as an
  // ordinary league press.
  HideSuperVip();
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::VipPromoDialogKey>(std::string("fromTopWidget"));
  Statistic::Send("s_vip_widget_click", "top", "");
}

// ---- ClubLeagueStatPanel

namespace {

// The server's score may be any number the record reader takes ("nan", "inf", one past the
// float's range): a finite one shows held to what a panel holds, anything else as 0.
int64_t ShownScore(double score) {
  // Infinity and NaN give 0, not the maximum. Everything below 1 also gives 0, including negative
  // scores and fractions such as 0.7.
  if (!std::isfinite(score) || score < 1) return 0;
  // 2^63, the first double past the signed range.
  constexpr double kPastLargest = 9223372036854775808.0;
  // Converting a double outside the int64_t range is undefined, so the limit is tested before the
  // cast: 12.9 shows as 12, and 1e19 is held to the largest int64_t.
  return score >= kPastLargest ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(std::trunc(score));
}

}  // namespace

int64_t ClubLeagueStatPanel::GetValue() {
  auto p = player();
  ClanLeagueReadOnly* league = p ? p->clanLeague() : nullptr;
  if (!league || league->status() != ClanLeagueStatus::active) return 0;
  return ShownScore(league->score());
}

void ClubLeagueStatPanel::SubscribeToValueUpdates() {
  auto p = player();
  ClanLeagueReadOnly* league = p ? p->clanLeague() : nullptr;
  if (league && !_subscription) _subscription = league->scoreUpdated().Add({this, &ClubLeagueStatPanel::OnScoreChanged});
}

void ClubLeagueStatPanel::UnsubscribeFromValueUpdates() {
  // Without current player stats the player isn't asked for at all; the registration number is
  // simply dropped.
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
  return profile ? ShownCount(profile->contestPoints()) : 0;
}

void ContestStatPanel::SubscribeToValueUpdates() {
  auto p = player();
  _profile = p ? p->profile() : nullptr;
  // The stored profile is the one the handler is later removed from, so both are set here and
  // cleared together on unsubscribing.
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
// Runs during static initialization, for its side effect: it registers each panel class under the
// name given here.
[[maybe_unused]] const bool kStatPanelsRegistered = [] {
  using namespace Vorl;
  engine::ComponentRegistry::Register<LeagueStatPanel>("LeagueStatPanel");
  engine::ComponentRegistry::Register<LeagueStatPanelWithSuperVip>("LeagueStatPanelWithSuperVip");
  engine::ComponentRegistry::Register<ClubLeagueStatPanel>("ClubLeagueStatPanel");
  engine::ComponentRegistry::Register<ContestStatPanel>("ContestStatPanel");
  return true;
}();
}  // namespace
