#pragma once
// The leagues' room effects promotion: three effect cards, each with the league that gives it, and
// the way to the "how to get" message. The leagues screen opens it as its show rule allows.

#include <cstdint>

#include "net/records/GoodsRecords.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"

namespace Vorl {
struct LeagueConfig;
class PromoEffectView;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class PromoEffectsDialogView;
class PromoEffectsDialog : public UI::ADialogWith<UI::NoParameter, PromoEffectsDialogView, UI::ADialog<PromoEffectsDialogView>> {
 public:
  VORL_UI_MODEL(PromoEffectsDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The three cards: room enter, room exit and move to centre, of the leagues 15, 16 and 17.
  void ShowEffectCards();

  // The promo's show rule: at most three shows on the device, the first at the first check, the
  // others at the first check of each of two later league periods; false with effects off (then
  // nothing is stored). `leagueExpire` is the player's league's seconds left as the options load
  // told them.
  static bool needToShowPromo(double leagueExpire);
  // The league's end moved by at least half a day since the last check: a new league period.
  static bool IsLeagueFirstSession(double leagueExpire);
  // Stores the league's end, in Unix seconds on the server clock.
  static void CacheExpirationTimeInfo(double leagueExpire);
  // The league's end on the server clock: the options' reference time plus `leagueExpire`, so
  // the time the app has run since does not move it.
  static int64_t LeagueEnd(double leagueExpire);
  static constexpr const char* kShowsKey = LeaguesCommon::kPromoEffectsShowsKey;
  static constexpr const char* kExpirationKey = LeaguesCommon::kPromoEffectsExpirationKey;
  void HowToGet();
};

class PromoEffectsDialogView : public UI::AnimatedAppearDialogView<PromoEffectsDialog> {
 public:
  PromoEffectView* AddEffectCard(const EffectItem& item, const LeagueConfig& league);
  void Close() { Hide(); }
  void ShowHowToGetDialog();
  // The cards of an earlier show go, so that a show has its three.
  void ClearCards();
  size_t cardsCount() const;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _effectsParent);
  VORL_OPTIONAL_BUTTON(_closeButton, Close());
  VORL_OPTIONAL_BUTTON(_howToGetButton, ShowHowToGetDialog());
};

}  // namespace Vorl::FeatureDialogs
