/*
 * Shows the club's league result, books its prizes and flies them off the dialog. OnParameter
 * stores the reward in the model, and Fill hands the view a pointer to that copy, from which the
 * Initialize methods set the texts and build the prize cells. The cells are kept in lists that the
 * reward press reads later, so a show has to be filled before a press can animate anything. The
 * press books first and animates second, and the end of the flight leads either to the season pass
 * panel or to a delayed close.
 */
#include "dialogs/progress/ClanLeagueRewardsDialog.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "net/records/SeasonPassRecords.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "dialogs/DialogsCollaborators.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/PrizeViews.h"
#include "progress/pass/VorlPassPanels.h"
#include "dialogs/progress/RewardFlights.h"
#include "data/config/Gifts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;

VORL_DIALOG_RESOURCE(ClanLeagueRewardsDialog, "ClanLeagueRewardsDlg", ClanLeagueRewardsDialogView)
VORL_DIALOG_ANSWERS(UI::ClanLeagueRewardsDialogKey, ClanLeagueRewardsDialog)
VORL_PART_BINDING(VorlPassRewardDialogPanel);

namespace {

// The club league of the options with that id, or none.
const ClanLeague* FindClanLeague(uint32_t leagueId) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->clanLeagueConfig ? config->clanLeagueConfig->GetLeagueById(leagueId) : nullptr;
}

// A prize object that exists but is empty counts as no prize, so both cases lead to the fail text
// and the "Close" label.
bool HasPrizes(const std::shared_ptr<Basic::Prizes>& prizes) { return prizes && !prizes->isEmpty(); }

using LeaguesCommon::TakeOrMake;

}  // namespace

void ClanLeagueRewardsDialog::OnParameter(const ClanLeagueRewardsShow& parameter) {
  // The previous show's hide action is dropped before the new parameter is read. Otherwise a
  // dialog reused for a second reward would still run the first one's action. A registration of 0
  // stands for none, which is also what a plain ClanLeagueRewards leaves behind.
  onHide.RemoveRegistration(_onHideRegistration);
  _onHideRegistration = 0;
  // The dialog keeps a copy: the pending list may drop the reward while the dialog waits its turn.
  if (const auto* given = std::get_if<ClanLeagueRewardDialogParameter>(&parameter)) {
    _reward = given->reward;
    if (given->onHide) _onHideRegistration = onHide.Add(given->onHide);
  } else {
    // The variant has two alternatives and the first was just ruled out, so this get finds the
    // second.
    _reward = std::get<ClanLeagueRewards>(parameter);
  }
}

void ClanLeagueRewardsDialogView::Fill(const ClanLeagueRewardsShow&) {
  auto* model = _model();
  // The parameter itself is ignored. The view reads the model's stored copy, so OnParameter must
  // have run before Fill.
  Initialize(model ? model->shownReward() : nullptr);
}

void ClanLeagueRewardsDialog::GetReward() {
  // Both the reward and its level are needed, because the league id used for booking comes from
  // the level.
  if (!_reward || !_reward->readOnly()->LeagueRewardsLevel()) {
    Logg::LogError("ClubLeagueRewardsDialog: GetReward: _reward is null");
    return;
  }
  PlayerStats* stats = _links ? _links->playerStats : nullptr;
  if (!stats) Logg::LogError("ClubLeagueRewardsDialog: GetReward: no player state");
  else stats->clanLeague().GetAndAcceptRewards(_reward->readOnly()->LeagueRewardsLevel()->leagueId());
}

void ClanLeagueRewardsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _productSlotPrefab = parts.GetTemplate("_productSlotPrefab");
  _goodsPrefab = parts.GetTemplate("_goodsPrefab");
  _newGiftsPrefab = parts.GetTemplate("_newGiftsPrefab");
}

void ClanLeagueRewardsDialogView::Initialize(ClanLeagueRewardsReadOnly* rewards) {
  // The view borrows this pointer and does not own it: the data belongs to the model's stored
  // reward.
  _rewards = rewards;
  // The lists are emptied before the null check below, so a show without a reward keeps no cells
  // from the previous one and a later press finds nothing to fly.
  _productsSlots.clear();
  _prizeIcons.clear();
  _prizeIconUrls.clear();
  if (!rewards || !rewards->LeagueRewardsLevel()) {
    Logg::LogError("ClubLeagueRewardsDialogView: Can't initialize cups: rewards is null");
    return;
  }
  const ClanLeagueRewardsLevelReadOnly& level = *rewards->LeagueRewardsLevel();
  const std::shared_ptr<Basic::Prizes> prizes = rewards->prizes();
  const bool hasPrizes = HasPrizes(prizes);
  InitializeCupImage(level);
  InitializePlaceText(level, hasPrizes);
  // Products get null when the prizes are empty, since that method tests just the pointer. Goods
  // and new gifts check their own lists, so they can take the raw pointer, null included.
  InitializeProducts(hasPrizes ? prizes.get() : nullptr);
  InitializeGoods(prizes.get());
  InitializeNewGifts(prizes.get());
  InitializeButtonText(level, hasPrizes);
}

void ClanLeagueRewardsDialogView::InitializeProducts(const Basic::Prizes* prizes) {
  // The container's parent is what gets shown or hidden. Prizes made up of goods alone still keep
  // this panel visible, because the test is on the prizes and not on the product list.
  engine::SceneObject* panel = _productsContainer ? _productsContainer->parent() : nullptr;
  LeaguesCommon::Shown(panel, prizes != nullptr);
  if (prizes) _productsSlots = FillProductRewardSlots(_productsContainer, _productSlotPrefab, prizes->products);
}

void ClanLeagueRewardsDialogView::InitializeGoods(const Basic::Prizes* prizes) {
  const bool any = prizes && !prizes->goods.empty();
  LeaguesCommon::Shown(_goodsPanel, any);
  if (!any) return;
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<PrizeIcon>(_goodsContainer);
  for (const EstimatedGood& good : prizes->goods) {
    engine::SceneObject* cell = TakeOrMake(spare, _goodsPrefab, _goodsContainer);
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    // A cell without a PrizeIcon is skipped before either push, which keeps _prizeIcons and
    // _prizeIconUrls the same length and in the same order. If the second of three goods is
    // skipped, index 1 means the third good in both lists. The flight loop relies on this.
    if (!icon) continue;
    const std::string url = PrizeTexts::GoodImageUrl(good);
    icon->Initialize("", url, "", "", 0);
    _prizeIcons.push_back(icon);
    _prizeIconUrls.push_back(url);
  }
}

void ClanLeagueRewardsDialogView::InitializeNewGifts(const Basic::Prizes* prizes) {
  const bool any = prizes && !prizes->newGifts.empty();
  LeaguesCommon::Shown(_newGiftsPanel, any);
  if (!any) return;
  const bool catalogue = GameConfig::hasInstance();
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<PrizeIcon>(_newGiftsContainer);
  for (int32_t gift : prizes->newGifts) {
    engine::SceneObject* cell = TakeOrMake(spare, _newGiftsPrefab, _newGiftsContainer);
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    if (!icon) continue;
    // Without a config the url is empty, but the icon is still listed and so still counts as
    // something to fly.
    const std::string url = catalogue ? Config::Gifts::GetGiftImageUrl(std::to_string(gift)) : std::string();
    icon->Initialize("", url, "", "", 0);
    _prizeIcons.push_back(icon);
    _prizeIconUrls.push_back(url);
  }
}

void ClanLeagueRewardsDialogView::InitializeCupImage(const ClanLeagueRewardsLevelReadOnly& level) {
  // The config is needed for the picture alone; the number below is set without it.
  if (_cupImage && GameConfig::hasInstance())
    _cupImage->Load(GameConfig::instance()->GetClanLeagueCupImageUrl(static_cast<int>(level.leagueId())), 0.3f);
  // The text holds the club's place, not a number of cups.
  SetText(_cupsCountText, std::to_string(level.place()));
}

void ClanLeagueRewardsDialogView::InitializePlaceText(const ClanLeagueRewardsLevelReadOnly& level, bool hasPrizes) {
  if (!_placeRewardText) return;
  const ClanLeague* entry = FindClanLeague(level.leagueId());
  if (!hasPrizes) {
    // The amount here is the league's limit, not the club's place: at place 41 in a league with a
    // limit of 30, the text receives 30. An unknown league gives 0.
    _placeRewardText->SetText(UI::Dialogs::ReplaceAll(
        Loc("club_league_fail", "Unfortunately, you did not take the prize place. Next time, score more points to win and receive a reward"),
        "{amount}", std::to_string(entry ? entry->limit : 0)));
    return;
  }
  const std::string league = entry ? entry->name : Loc("league", "League");
  // This phrase carries a colour tag, so it goes through markup, while the fail text above is set
  // as plain text. Place and league name are filled in as values; place 2 replaces {amount} with
  // 2.
  _placeRewardText->SetMarkup(engine::Markup::Format(
      Loc("club_league_congrats", "Сongratulations! You get reward for <color=#f22c4c>{amount} place</color> in {league}!"),
      {{"{amount}", std::to_string(level.place())}, {"{league}", league}}));
}

void ClanLeagueRewardsDialogView::InitializeButtonText(const ClanLeagueRewardsLevelReadOnly& level, bool hasPrizes) {
  // From the fourth subgroup on the prizes are collected all the same, under "Close".
  const bool takes = hasPrizes && level.subgroupId() < 4;
  // With prizes, subgroup 3 reads "Get reward" and subgroup 4 reads "Close". Without prizes the
  // label is "Close" in every subgroup. The label does not change what a press does.
  SetText(_buttonText, takes ? Loc("take_reward", "Get reward") : Loc("close", "Close"));
}

void ClanLeagueRewardsDialog::GoToVorlPassScreen(const std::string& placeFrom) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(placeFrom);
}

void ClanLeagueRewardsDialogView::OnShow() {
  // Undoes what the last use may have left: a press switches the button off, and a finished flight
  // may have swapped the bottom panel for the pass panel.
  if (_okButton) _okButton->SetInteractable(true);
  if (_vorlPassPanel) SetShown(_vorlPassPanel->sceneObject(), false);
  SetShown(_bottomPanel, true);
  AnimatedAppearDialogView::OnShow();
}

void ClanLeagueRewardsDialogView::OnHide() {
  AnimatedAppearDialogView::OnHide();
  // A dialog hidden in mid-flight must not go on to OnAnimationCompleted, which would switch
  // panels and start the close timer on a hidden view.
  engine::Routines::Stop(_flyRoutine);
  _flyRoutine = {};
}

void ClanLeagueRewardsDialogView::OnDestroying() {
  engine::Routines::Stop(_flyRoutine);
  // CloseAfterDelay calls Hide on this view once its wait is over, so it has to be stopped before
  // the view goes away.
  engine::Routines::Stop(_closeRoutine);
  AnimatedAppearDialogView::OnDestroying();
}

void ClanLeagueRewardsDialogView::OnGetRewardPressed() {
  // The prizes are booked at once; the press counts once, and the button stays off while they fly.
  if (_okButton && !_okButton->interactable()) return;
  auto* model = _model();
  if (!model) return;
  const std::shared_ptr<Basic::Prizes> prizes = _rewards ? _rewards->prizes() : nullptr;
  // The coins shown wait for the flying ones rather than jump to the booked balance.
  if (prizes) HoldShownCoinsForFlight(prizes->products);
  // Has to come after the coins are held, since this call is what books the new balance.
  model->GetReward();
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  // With nothing to fly, or nothing to fly it with, the dialog closes at once. The booking above
  // has already been requested by then.
  if ((_productsSlots.empty() && _prizeIcons.empty()) || !animator) {
    Hide();
    return;
  }
  // The button stays off until the next OnShow, which also blocks a second press after the flight
  // if the pass panel keeps the dialog open.
  if (_okButton) _okButton->SetInteractable(false);
  ShowRewardInterstitial(model->links());
  for (ProductRewardSlot* slot : _productsSlots)
    animator->Animate(slot->productType(), engine::RectTransform::Of(slot->sceneObject()), slot->count(), nullptr, "", true);
  // Icons are matched to their urls by index, and each flies with a count of 1, while product
  // slots above fly with their own count.
  for (size_t i = 0; i < _prizeIcons.size(); ++i)
    animator->Animate(_prizeIconUrls[i], "all", engine::RectTransform::Of(_prizeIcons[i]->sceneObject()), 1, nullptr);
  _flyRoutine = animator->Flush(nullptr, UI::WhileAlive(this, [](ClanLeagueRewardsDialogView& self) { self.OnAnimationCompleted(); }));
}

void ClanLeagueRewardsDialogView::OnAnimationCompleted() {
  _flyRoutine = {};
  if (IsNeedShowVorlPassPanel()) return;
  // A close that is still waiting is replaced, so one timer at most is tracked by the handle.
  engine::Routines::Stop(_closeRoutine);
  _closeRoutine = engine::Routines::Start(this, CloseAfterDelay());
}

engine::Routine ClanLeagueRewardsDialogView::CloseAfterDelay() {
  co_await engine::WaitSeconds(kCloseDelaySeconds);
  Hide();
}

bool ClanLeagueRewardsDialogView::IsNeedShowVorlPassPanel() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto pass = config ? config->vorlPassConfig() : nullptr;
  const Config::VorlPassSeasonInfo* season = pass ? pass->seasonInfo.get() : nullptr;
  // The pass has to be enabled and its current season has to hold a reward; a missing config, pass
  // or season counts as no.
  const bool show = config && config->vorlPassEnabled() && season && season->hasReward;
  if (_vorlPassPanel) SetShown(_vorlPassPanel->sceneObject(), show);
  // Despite its name this method changes the view: the bottom panel is shown exactly when the pass
  // panel is not wanted.
  SetShown(_bottomPanel, !show);
  if (show && _vorlPassPanel) _vorlPassPanel->Setup();
  return show;
}

void ClanLeagueRewardsDialogView::OnVorlPassButtonPressed() {
  if (auto* model = _model()) model->GoToVorlPassScreen("from_clan_league_reward_dialog");
  Hide();
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {
namespace {
std::any Result(const char* json) {
  ClanLeagueRewards reward;
  reward.json.text = json;
  return std::any(reward);
}
}  // namespace

// Second place in a league's first subgroup: coins, kicks, a hat and two new gifts.
VORL_GALLERY_SAMPLE(ClanLeagueRewardsDialog, "with_prizes", [] {
  return Result(R"({"level":{"place":2,"leagueId":3,"leagueLevel":1},
      "prizes":{"products":[{"productId":1,"count":1500},{"productId":4,"count":3}],"goods":[{"id":"3","type":"hats"}],
                "new_gifts":[11,12]}})");
})
// A place without a prize.
VORL_GALLERY_SAMPLE(ClanLeagueRewardsDialog, "no_prize",
                    [] { return Result(R"({"level":{"place":41,"leagueId":3,"leagueLevel":2}})"); })
// The prizes have flown and the season pass holds a reward: its panel stands in for the button.
VORL_GALLERY_SAMPLE(ClanLeagueRewardsDialog, "vorl_pass", [] {
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  // IsNeedShowVorlPassPanel asks for an enabled pass whose season has a reward, so the sample
  // registers such a module. The panel itself appears after the reward is pressed and the flight
  // ends.
  registry.UpdateModules({{"vorl_pass", true, {R"({"seasonInfo":{"name":"Season 12","seasonId":12,"levelId":3,"hasReward":true}})"}}});
  return Result(R"({"level":{"place":1,"leagueId":3,"leagueLevel":1},"prizes":{"products":[{"productId":1,"count":800}]}})");
})

}  // namespace Vorl::FeatureDialogs
