/*
 * Decides whether two widgets have something to offer and hides those that do not: an advert
 * button tied to one ad point and a league pass offer. Each Init looks up its child component,
 * works out from configuration and live state whether its object is active, and fills the child
 * only when it is. The advert view also listens for loaded videos between OnEnable and OnDisable.
 */
#include "progress/leagues/LeagueScreenWidgets.h"

#include <algorithm>

#include "data/config/CompetitionRecords.h"
#include "progress/inventory/MagicBoxesConfig.h"
#include "data/player/LeagueRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeaguesCommon.h"
#include "shop/offers/AdsRewardButtons.h"
#include "shop/offers/Advertising.h"

namespace Vorl {

using LeaguesCommon::OwnUserId;
using LeaguesCommon::TheConfig;

// ---- Rewarded advert

void AdsRewardLeagueScreenView::OnCreated() { Bind(); }

void AdsRewardLeagueScreenView::Bind() {
  // The button's component is made after the view's, so it is looked up until found.
  if (!_button) _button = sceneObject()->FindComponentInChildren<AdsRewardButton>(true);
}

void AdsRewardLeagueScreenView::Init() {
  Bind();
  const GameConfig* config = TheConfig();
  Advertising* ads = AdvertisingOnScene();
  const AdPoint* point = nullptr;
  // Without a configuration the search is skipped and point stays null, which hides the view
  // below.
  if (config)
    for (const AdPoint& candidate : config->adPoints)
      if (candidate.point == kAdPoint) {
        point = &candidate;
        break;
      }
  const bool show = point && ads && ads->IsAdPointActive(kAdPoint);
  sceneObject()->SetActive(show);
  if (show && _button) _button->Initialize(*point, "ostrel_plus_amount_product_title");
}

// Unsubscribing first keeps a second enable from leaving two registrations, of which only the last
// token would be known.
void AdsRewardLeagueScreenView::OnEnable() {
  Unsubscribe();
  Advertising* ads = AdvertisingOnScene();
  if (!ads) return;
  _advertising = ads->weak<engine::Component>();
  // The listener holds the view weakly because the event can outlive it; the returned token is
  // what Unsubscribe needs to take it off.
  _loadedToken = ads->onRewardedLoaded.Add([self = weak<AdsRewardLeagueScreenView>()] {
    if (auto* view = self.get()) {
      view->Bind();
      if (view->_button) view->_button->SetInteractable(true);
    }
  });
}

void AdsRewardLeagueScreenView::OnDisable() { Unsubscribe(); }

void AdsRewardLeagueScreenView::Unsubscribe() {
  if (auto* ads = static_cast<Advertising*>(_advertising.get()); ads && _loadedToken)
    ads->onRewardedLoaded.RemoveRegistration(_loadedToken);
  _loadedToken = 0;
  _advertising = {};
}

// ---- League pass

void LeagueLeaguepassWidget::OnCreated() { Bind(); }

void LeagueLeaguepassWidget::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  if (auto* buy = parts.Find<engine::Button>("_buyButton"))
    buy->onClick.AddListener([self = weak<LeagueLeaguepassWidget>()] {
      if (auto* widget = self.get()) widget->OnBuyPressed();
    });
}

// Passes strictly above the player's own league count. In league 3 with passes to 2, 4 and 6 the
// result is 6; with passes to 2 and 3 it is 0.
uint32_t LeagueLeaguepassWidget::TargetLeague() {
  const GameConfig* config = TheConfig();
  PlayerStats* stats = PlayerStats::Current();
  if (!config || !config->magicBoxesConfig || !stats) return 0;
  const uint32_t own = stats->league().leagueId;
  uint32_t best = 0;
  for (const auto& box : config->magicBoxesConfig->magicBoxPacks)
    if (box.leaguePass && box.leaguePass->level > own) best = std::max(best, box.leaguePass->level);
  return best;
}

void LeagueLeaguepassWidget::Init(MagicBoxesController* magicBoxes) {
  Bind();
  // The slot's component is made after the widget's, so it is looked up at the first use.
  if (!_slot) _slot = sceneObject()->FindComponentInChildren<LeaguePassSlot>(true);
  // Kept for OnBuyPressed, so the controller has to live as long as the button can be pressed.
  _magicBoxes = magicBoxes;
  const bool show = magicBoxes && magicBoxes->isLeaguepassAvailable();
  sceneObject()->SetActive(show);
  if (!show || !_slot) return;
  const uint32_t target = TargetLeague();
  // With a pass available but no higher league to lead to, the widget stays visible and just the
  // slot goes.
  _slot->sceneObject()->SetActive(target != 0);
  if (target != 0) _slot->Initialze(target);
}

void LeagueLeaguepassWidget::OnBuyPressed() {
  if (_magicBoxes) _magicBoxes->ShowLeaguePassDialog("");
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kLeagueScreenWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AdsRewardLeagueScreenView>("AdsRewardLeagueScreenView");
  engine::ComponentRegistry::Register<Vorl::LeagueLeaguepassWidget>("LeagueLeaguepassWidget");
  return true;
}();
}  // namespace
