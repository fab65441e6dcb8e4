/*
 * Explains the attention points limit: the player's current points, and the leagues with the limit
 * each one gives. Fill picks between two layouts, the full list of leagues or just the highest
 * one, by comparing the player's limit with the highest limit among the leagues. The panel takes
 * its rows from a pool and gives them back before each new fill and when the dialog hides. League
 * names and cup images come from the game configuration, while the points and limits come in the
 * dialog's parameters.
 */
#include "social/relations/AttentionPointsInfoDialog.h"

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "social/relations/AdvancedRelationsScreen.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::Relations {

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(AttentionPointsLeagueInfoPanel);
VORL_PART_BINDING(AttentionPointsProgress);

namespace {

// Null while no configuration exists; callers check for it, so rows can still be built without
// one.
const GameConfig* LeagueInfoConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

}  // namespace

// ---- Item

void AttentionPointsLeagueInfoItem::Initialize(bool isCurrentLevel, uint32_t leagueId, const std::string& leagueName, int32_t points) {
  BindParts();
  _isCurrent = isCurrentLevel;
  if (backgroundImage) backgroundImage->SetColor(isCurrentLevel ? currentColor : defaultColor);
  if (isCurrentLevelText) isCurrentLevelText->SetActive(isCurrentLevel);
  if (leagueCupImage) {
    const GameConfig* config = LeagueInfoConfig();
    leagueCupImage->Load(config ? config->GetLeagueCupImageUrl(static_cast<int>(leagueId)) : std::string(), 0.3f);
  }
  // The league's name is the server's: plain.
  if (leagueNameText) leagueNameText->SetText(leagueName);
  if (pointsText) pointsText->SetText(std::to_string(points));
}

// ---- Panel

void AttentionPointsLeagueInfoPanel::Clear() { _pool.GiveBack(leagueInfoItems); }

// Adds one row under content. When the pool yields no item the league is skipped and the others
// still appear. A league the configuration doesn't know keeps its row and its points, with an
// empty name.
void AttentionPointsLeagueInfoPanel::CreateItem(const Config::AttentionPointsLeagueInfo& info, int32_t maxPoints) {
  AttentionPointsLeagueInfoItem* item = _pool.Take(sceneObject(), "itemPrefab", content);
  if (!item) return;
  const GameConfig* config = LeagueInfoConfig();
  const LeagueConfig* league = config ? config->GetLeagueConfig(static_cast<int>(info.leagueId)) : nullptr;
  // The current row is found by its limit, not by a league id: with a player limit of 12, the
  // league {1, 12} is marked and {2, 20} is not. Leagues sharing the player's limit would all be
  // marked.
  item->Initialize(maxPoints == info.maxPoints, info.leagueId, league ? league->name : std::string(), info.maxPoints);
  leagueInfoItems.push_back(item);
}

void AttentionPointsLeagueInfoPanel::Initialize(const std::vector<Config::AttentionPointsLeagueInfo>& leagueInfos, int32_t maxPoints) {
  BindParts();
  // Rows of an earlier fill go back first, or the new ones would be added after them.
  Clear();
  UI::Dialogs::SetText(titleText, UI::Dialogs::Loc(kDescriptionKey, "Participate in leagues to increase the limit!"));
  // InitializeSingle may have left this block on, so the full list has to switch it off.
  if (lastLevelInfoBlock) lastLevelInfoBlock->SetActive(false);
  for (const Config::AttentionPointsLeagueInfo& info : leagueInfos) CreateItem(info, maxPoints);
}

void AttentionPointsLeagueInfoPanel::InitializeSingle(const Config::AttentionPointsLeagueInfo& lastInfo, int32_t maxPoints) {
  BindParts();
  Clear();
  CreateItem(lastInfo, maxPoints);
  UI::Dialogs::SetText(titleText, UI::Dialogs::Loc(kMaxDescriptionKey, "Leagues have reached their maximum level"));
  if (lastLevelInfoBlock) {
    lastLevelInfoBlock->SetActive(true);
    lastLevelInfoBlock->MoveToFront();
  }
}

// ---- Dialog

const Config::AttentionPointsLeagueInfo* AttentionPointsInfoDialog::HighestLeague(
    const std::vector<Config::AttentionPointsLeagueInfo>& infos) {
  // Null for an empty list. On equal limits the later league wins because of >=. The result points
  // into infos, so it is valid only as long as that vector is alive and unchanged.
  const Config::AttentionPointsLeagueInfo* highest = nullptr;
  for (const Config::AttentionPointsLeagueInfo& info : infos)
    if (!highest || info.maxPoints >= highest->maxPoints) highest = &info;
  return highest;
}

void AttentionPointsInfoDialogView::Fill(const AttentionPointsInfoDialogParameters& parameters) {
  if (_attentionPointsProgress) _attentionPointsProgress->SetValues(parameters.currentPoints, parameters.maxPoints);
  // Without the panel only the progress is filled, and the leagues button keeps the state it had.
  if (!_leagueInfoPanel) return;
  // Once the player's limit is the highest a league gives, only that league is listed.
  const Config::AttentionPointsLeagueInfo* highest = AttentionPointsInfoDialog::HighestLeague(parameters.leagueInfos);
  // For limits 12, 20 and 30, a player limit of 12 gives the full list and 30 gives the single
  // row. With no leagues at all highest is null, so the full layout is used with no rows and the
  // button stays visible.
  const bool atTheTop = highest && parameters.maxPoints >= highest->maxPoints;
  if (atTheTop)
    _leagueInfoPanel->InitializeSingle(*highest, parameters.maxPoints);
  else
    _leagueInfoPanel->Initialize(parameters.leagueInfos, parameters.maxPoints);
  // No league raises a limit that is the highest already.
  if (_goToLeaguesButton) _goToLeaguesButton->sceneObject()->SetActive(!atTheTop);
}

void AttentionPointsInfoDialogView::OnGoToLeaguesPressed() {
  if (AttentionPointsInfoDialog* owner = _model()) owner->GoToLeagues();
}

// Rows return to the pool before the base class carries out its own hiding.
void AttentionPointsInfoDialogView::OnHide() {
  if (_leagueInfoPanel) _leagueInfoPanel->Clear();
  AnimatedAppearDialogView::OnHide();
}

void AttentionPointsInfoDialog::GoToLeagues() {
  SendPopupButtonClick("go_to_leagues");
  // Without openers no screen is shown, but the dialog still hides.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("LeaguesScreen", std::any());
  if (auto* view = _view()) view->Hide();
}

VORL_DIALOG_RESOURCE(AttentionPointsInfoDialog, "AttentionPointsInfoDlg", AttentionPointsInfoDialogView)
VORL_GALLERY_SAMPLE(AttentionPointsInfoDialog, "default", [] {
  // 12 is below the highest limit of 30, so this sample shows three rows with league 1 marked, and
  // the leagues button.
  AttentionPointsInfoDialog::ShowParameters params;
  params.currentPoints = 7;
  params.maxPoints = 12;
  params.leagueInfos = {{1, 12}, {2, 20}, {3, 30}};
  return std::any(params);
})
VORL_GALLERY_SAMPLE(AttentionPointsInfoDialog, "max-level", [] {
  // 30 equals the highest limit, so this sample shows only league 3, the last-level block and no
  // leagues button.
  AttentionPointsInfoDialog::ShowParameters params;
  params.currentPoints = 0;
  params.maxPoints = 30;
  params.leagueInfos = {{1, 12}, {2, 20}, {3, 30}};
  return std::any(params);
})

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kAttentionPointsInfoRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::AttentionPointsLeagueInfoItem>("AttentionPointsLeagueInfoItem");
  engine::ComponentRegistry::Register<Vorl::Relations::AttentionPointsLeagueInfoPanel>("AttentionPointsLeagueInfoPanel");
  return true;
}();
}  // namespace
