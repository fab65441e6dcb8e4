#include "social/profile/widgets/LeagueCupsWidget.h"

#include <algorithm>
#include <cmath>

#include "data/player/ProfileSubRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
using Widgets::BindPart;

namespace {
[[maybe_unused]] const bool kLeagueCupWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<LeagueCupView>("LeagueCupView");
  engine::ComponentRegistry::Register<LeagueCupsWidget>("LeagueCupsWidget");
  engine::ComponentRegistry::Register<ProfileSuperLeaguesWidget>("ProfileSuperLeaguesWidget");
  return true;
}();
constexpr float kCupFadeIn = 0.3f;

// The grid's opening curve: slow at both ends.
float CupGridEase(float t) { return t * t * (3 - 2 * t); }
}  // namespace

// ---- One cup

void LeagueCupView::OnCreated() {
  auto* root = sceneObject();
  BindPart(_cupImage, root, "_cupImage");
  BindPart(_countText, root, "_countText");
  BindPart(_nameText, root, "_nameText");
  BindPart(_counterContainer, root, "_counterContainer");
  BindPart(_emptyCup, root, "_emptyCup");
}

void LeagueCupView::SetData(const LeagueCupViewData& data) {
  SetText(_nameText, data.leagueName);
  SetText(_countText, std::to_string(data.count));
  const bool won = data.count > 0;
  if (_cupImage) {
    if (won && !data.cupImageUrl.empty()) _cupImage->Load(data.cupImageUrl, kCupFadeIn);
    else if (!won && _cupImage->rawImage()) _cupImage->rawImage()->SetAlpha(0);
  }
  SetShown(_emptyCup, !won);
  SetShown(_counterContainer, won);
}

// ---- The grid

void LeagueCupsWidget::OnCreated() { Bind(); }

void LeagueCupsWidget::Bind() {
  // Components of inner objects are added after this one wakes: parts still missing are looked
  // up again on use.
  auto* root = sceneObject();
  if (!_titleText) BindPart(_titleText, root, "_titleText");
  if (!_cupsGroup) BindPart(_cupsGroup, root, "_cupsGroup");
  if (!_gridLayoutElement) BindPart(_gridLayoutElement, root, "_gridLayoutElement");
  if (!_expandButtonTransform) BindPart(_expandButtonTransform, root, "_expandButtonTransform");
  if (_bound) return;
  engine::Button* expand = nullptr;
  BindPart(expand, root, "_expandButton");
  if (!expand) return;
  _bound = true;
  expand->onClick.AddListener([self = weak<LeagueCupsWidget>()] {
    if (auto* w = self.get()) w->OnExpandCupsButtonPressed();
  });
}

float LeagueCupsWidget::gridHeight() const { return _gridLayoutElement ? _gridLayoutElement->preferredHeight() : 0.0f; }

void LeagueCupsWidget::SetData(const std::vector<LeagueCupViewData>& cups, bool isMe) {
  Bind();
  for (auto& weak : _cells)
    if (auto* cell = weak.get()) engine::SceneObject::Destroy(cell->sceneObject());
  _cells.clear();
  SetText(_titleText, isMe ? Loc("you_wons", "Your wins ") : Loc("player_wons", "Player wins "));
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_leagueCupViewPrefab");
  engine::SceneObject* grid = _cupsGroup ? _cupsGroup->sceneObject() : nullptr;
  if (tmpl && grid)
    for (const LeagueCupViewData& cup : cups) {
      engine::SceneObject* made = engine::Instantiate(tmpl, grid);
      auto* cell = made ? made->FindComponent<LeagueCupView>() : nullptr;
      if (!cell) continue;
      made->SetActive(true);
      cell->SetData(cup);
      _cells.push_back(cell->weak<LeagueCupView>());
    }
  // One row closed, every row open; the spacing and the top margin are not counted.
  int columns = 1;
  float cellHeight = 0;
  float bottom = 0;
  if (_cupsGroup) {
    _cupsGroup->ForceRebuild();
    const engine::Vector2 cell = _cupsGroup->cellSize();
    cellHeight = cell.y;
    bottom = _cupsGroup->bottomPadding();
    const engine::RectTransform* rt = engine::RectTransform::Of(grid);
    if (rt && cell.x > 0) columns = std::max(1, static_cast<int>(std::floor(rt->width() / cell.x)));
  }
  const int rows = _cells.empty() ? 0 : static_cast<int>((_cells.size() + columns - 1) / columns);
  _closedGridHeight = cellHeight + bottom;
  _openedGridHeight = static_cast<float>(rows) * cellHeight + bottom;
  if (_gridLayoutElement) _gridLayoutElement->SetPreferredHeight(_closedGridHeight);
  if (auto* arrow = engine::RectTransform::Of(_expandButtonTransform)) arrow->SetLocalRotation(engine::Quaternion{});
  _cupsGroupExpanded = false;
  _expandGroupCoef = 0;
  _currentHeight = _closedGridHeight;
}

void LeagueCupsWidget::OnExpandCupsButtonPressed() {
  _currentHeight = _cupsGroupExpanded ? _closedGridHeight : _openedGridHeight;
  _cupsGroupExpanded = !_cupsGroupExpanded;
}

void LeagueCupsWidget::Update() { UpdateExpandState(); }

void LeagueCupsWidget::UpdateExpandState() {
  const bool opening = _currentHeight == _openedGridHeight && _cupsGroupExpanded;
  float step = 0;
  if (opening && _expandGroupCoef < 1) step = engine::Time::deltaTime() / kExpandTime;
  else if (!opening && _expandGroupCoef > 0) step = -engine::Time::deltaTime() / kExpandTime;
  if (step == 0) return;
  _expandGroupCoef = std::clamp(_expandGroupCoef + step, 0.0f, 1.0f);
  const float e = std::clamp(CupGridEase(_expandGroupCoef), 0.0f, 1.0f);
  if (_gridLayoutElement) _gridLayoutElement->SetPreferredHeight(_closedGridHeight + e * (_openedGridHeight - _closedGridHeight));
  if (auto* arrow = engine::RectTransform::Of(_expandButtonTransform)) arrow->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180 * e));
}

// ---- Super leagues

void ProfileSuperLeaguesWidget::OnCreated() { BindPart(_leagueCupsWidget, sceneObject(), "_leagueCupsWidget"); }

std::string ProfileSuperLeaguesWidget::CupImageUrl(const LeagueCupReadOnly& cup) {
  std::string url = cup.urlTemplates();
  if (auto at = url.find("{leagueId}"); at != std::string::npos) url.replace(at, 10, std::to_string(cup.leagueId()));
  return url;
}

void ProfileSuperLeaguesWidget::SetData(const ProfileLeaguesWidgetData* data, bool isMyProfile) {
  if (!data) return;
  if (!_leagueCupsWidget) BindPart(_leagueCupsWidget, sceneObject(), "_leagueCupsWidget");
  std::vector<LeagueCupViewData> cups;
  for (const LeagueCupReadOnly* cup : data->cups)
    if (cup) cups.push_back({cup->shortName(), CupImageUrl(*cup), cup->count()});
  if (!_leagueCupsWidget) return;
  SetShown(_leagueCupsWidget, !cups.empty());
  if (!cups.empty()) _leagueCupsWidget->SetData(cups, isMyProfile);
}

}  // namespace Vorl
