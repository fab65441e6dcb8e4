/*
 * Builds the grid of cup cells and animates it between one row and all rows. Refill does the work
 * both grid variants share: it replaces the cells, fits the columns to the width, works out the
 * closed and opened heights and leaves the grid closed. A button press only changes the target;
 * Update then moves the height and the arrow frame by frame and reports each change through
 * OnHeightChanged. The super leagues widget turns cup records into view data and passes them to
 * such a grid.
 */
#include "social/profile/widgets/LeagueCupsWidget.h"

#include <algorithm>
#include <cmath>

#include "net/records/ProfileSubRecords.h"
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
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(LeagueCupsWidget);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::LayoutElement);
VORL_PART_BINDING(engine::LayoutGroup);
VORL_PART_BINDING(engine::Text);

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;

namespace {
[[maybe_unused]] const bool kLeagueCupWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<LeagueCupView>("LeagueCupView");
  engine::ComponentRegistry::Register<LeagueLocalSpriteCupView>("LeagueLocalSpriteCupView");
  engine::ComponentRegistry::Register<LeagueCupsWidget>("LeagueCupsWidget");
  engine::ComponentRegistry::Register<LeagueCupsLocalSpriteWidget>("LeagueCupsLocalSpriteWidget");
  engine::ComponentRegistry::Register<ProfileSuperLeaguesWidget>("ProfileSuperLeaguesWidget");
  return true;
}();
constexpr float kCupFadeIn = 0.3f;

// Shared by both cup views. The empty mark and the counter exclude each other: a count of 0 shows
// the mark, anything above shows the counter.
void ShowCupCount(engine::Text* nameText, engine::Text* countText, engine::SceneObject* emptyCup,
                  engine::SceneObject* counterContainer, const std::string& name, uint32_t count) {
  SetText(nameText, name);
  SetText(countText, std::to_string(count));
  SetShown(emptyCup, count == 0);
  SetShown(counterContainer, count > 0);
}
}  // namespace

// ---- One cup

void LeagueCupView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void LeagueCupView::SetData(const LeagueCupViewData& data) {
  ShowCupCount(_nameText, _countText, _emptyCup, _counterContainer, data.leagueName, data.count);
  if (!_cupImage) return;
  // A picture is loaded only for a cup that was won and has an address. A count of 0 makes the
  // image transparent instead, so no load is started for it.
  if (data.count > 0 && !data.cupImageUrl.empty()) _cupImage->Load(data.cupImageUrl, kCupFadeIn);
  else if (data.count == 0 && _cupImage->rawImage()) _cupImage->rawImage()->SetAlpha(0);
}

void LeagueLocalSpriteCupView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void LeagueLocalSpriteCupView::SetData(const LeagueCupLocalViewData& data) {
  ShowCupCount(_nameText, _countText, _emptyCup, _counterContainer, data.name, data.count);
  if (!_cupImage) return;
  _cupImage->SetSprite(data.sprite);
  SetShown(_cupImage->sceneObject(), data.count > 0);
}

// ---- The grid

void CupGridWidget::OnCreated() {
  _zeroQuaternion = engine::Quaternion{};
  // The arrow's end position; UpdateExpandState scales this angle by the eased progress.
  _upsideDownQuaternion = engine::Quaternion::Euler(0, 0, 180);
  Bind();
}

void CupGridWidget::Bind() {
  // Components of inner objects are added after this one wakes: parts still missing are looked
  // up again on use.
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

float CupGridWidget::gridHeight() const { return _gridLayoutElement ? _gridLayoutElement->preferredHeight() : 0.0f; }

// The fill callback runs inside this call, once for each cell made, and is not kept, so callers
// may capture their list by reference.
void CupGridWidget::Refill(size_t count, bool isMe, const std::function<void(engine::SceneObject*, size_t)>& fill) {
  Bind();
  for (auto& weak : _cells)
    if (auto* cell = weak.get()) {
      // Detached first, so the grid counts only the new cells.
      cell->SetParent(nullptr);
      engine::SceneObject::Destroy(cell);
    }
  _cells.clear();
  SetText(_titleText, isMe ? Loc("you_wons", "Your wins ") : Loc("player_wons", "Player wins "));
  engine::SceneObject* grid = _cupsGroup ? _cupsGroup->sceneObject() : nullptr;
  float cellHeight = 0;
  float bottom = 0;
  if (_cupsGroup) {
    const engine::Vector2 cell = _cupsGroup->cellSize();
    const engine::RectTransform* rt = engine::RectTransform::Of(grid);
    if (rt && cell.x > 0) {
      const float inner = rt->width() - _cupsGroup->leftPadding() - _cupsGroup->rightPadding();
      // As many whole cells as fit between the side paddings: a width of 500 with paddings of 10
      // and 10 and cells of 150 gives 480 / 150, so 3 columns. The minimum of 1 also keeps the row
      // division below from dividing by zero.
      _columns = std::max(1, static_cast<int>(std::floor(inner / cell.x)));
      _cupsGroup->SetConstraintCount(_columns);
    }
  }
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_leagueCupViewPrefab");
  if (tmpl && grid)
    for (size_t i = 0; i < count; ++i) {
      engine::SceneObject* made = engine::Instantiate(tmpl, grid);
      // A cell that could not be made is skipped, and the row count below uses the cells that
      // exist, not the requested count.
      if (!made) continue;
      made->SetActive(true);
      fill(made, i);
      _cells.push_back(made->weak());
    }
  if (_cupsGroup) {
    _cupsGroup->ForceRebuild();
    // The cell size of an empty grid is only known once a cell is in it.
    const engine::Vector2 cell = _cupsGroup->cellSize();
    cellHeight = cell.y;
    bottom = _cupsGroup->bottomPadding();
    const engine::RectTransform* rt = engine::RectTransform::Of(grid);
    if (rt && cell.x > 0) {
      const float inner = rt->width() - _cupsGroup->leftPadding() - _cupsGroup->rightPadding();
      const int columns = std::max(1, static_cast<int>(std::floor(inner / cell.x)));
      // The columns are worked out again from the size now known; the second rebuild is needed
      // only if their number changed.
      if (columns != _columns) {
        _columns = columns;
        _cupsGroup->SetConstraintCount(_columns);
        _cupsGroup->ForceRebuild();
      }
    }
  }
  // One row closed, every row open; the spacing and the top margin are not counted.
  const int rows = _cells.empty() ? 0 : static_cast<int>((_cells.size() + _columns - 1) / _columns);
  // Seven cells in 3 columns make (7 + 3 - 1) / 3 = 3 rows. With cells 100 high and a bottom
  // padding of 20, the closed height is 120 and the opened one 320.
  _closedGridHeight = cellHeight + bottom;
  _openedGridHeight = static_cast<float>(rows) * cellHeight + bottom;
  if (_gridLayoutElement) _gridLayoutElement->SetPreferredHeight(_closedGridHeight);
  if (auto* arrow = engine::RectTransform::Of(_expandButtonTransform)) arrow->SetLocalRotation(_zeroQuaternion);
  // Flag, progress and target are reset together to match the closed height set above; a leftover
  // progress would make the next Update animate a grid that is already closed.
  _cupsGroupExpanded = false;
  _expandGroupCoef = 0;
  _currentHeight = _closedGridHeight;
  OnHeightChanged();
}

// Sets only the target. Progress is kept, so a press during the animation turns it round from
// where it stands.
void CupGridWidget::OnExpandCupsButtonPressed() {
  _currentHeight = _cupsGroupExpanded ? _closedGridHeight : _openedGridHeight;
  _cupsGroupExpanded = !_cupsGroupExpanded;
}

void CupGridWidget::Update() { UpdateExpandState(); }

void CupGridWidget::UpdateExpandState() {
  // The flag is needed because with a single row both heights are equal and the comparison alone
  // cannot tell open from closed. Exact float comparison works since the target is a copy of one
  // of the two heights.
  const bool opening = _currentHeight == _openedGridHeight && _cupsGroupExpanded;
  float step = 0;
  // Progress is a share of the full time: a frame of 0.1 s with an expand time of 0.5 s adds 0.2.
  if (opening && _expandGroupCoef < 1) step = engine::Time::deltaTime() / _expandTime;
  else if (!opening && _expandGroupCoef > 0) step = -engine::Time::deltaTime() / _expandTime;
  // At either end nothing is written and OnHeightChanged is not called.
  if (step == 0) return;
  _expandGroupCoef = std::clamp(_expandGroupCoef + step, 0.0f, 1.0f);
  // Clamped again after easing, so a curve that overshoots cannot push the height past its two
  // limits. An eased value of 0.5 between 120 and 320 gives a height of 220 and turns the arrow by
  // 90 degrees.
  const float e = std::clamp(engine::EaseValue(_expandGridEaseFunc, _expandGroupCoef), 0.0f, 1.0f);
  if (_gridLayoutElement) _gridLayoutElement->SetPreferredHeight(_closedGridHeight + e * (_openedGridHeight - _closedGridHeight));
  if (auto* arrow = engine::RectTransform::Of(_expandButtonTransform))
    arrow->SetLocalRotation(engine::Quaternion::Euler(0, 0, _upsideDownQuaternion.zDegrees() * e));
  OnHeightChanged();
}

void LeagueCupsWidget::SetData(const std::vector<LeagueCupViewData>& cups, bool isMe) {
  Refill(cups.size(), isMe, [&cups](engine::SceneObject* cell, size_t i) {
    if (auto* view = cell->FindComponent<LeagueCupView>()) view->SetData(cups[i]);
  });
}

void LeagueCupsLocalSpriteWidget::SetData(const std::vector<LeagueCupLocalViewData>& cups, bool isMe) {
  Refill(cups.size(), isMe, [&cups](engine::SceneObject* cell, size_t i) {
    if (auto* view = cell->FindComponent<LeagueLocalSpriteCupView>()) view->SetData(cups[i]);
  });
}

// ---- Super leagues

void ProfileSuperLeaguesWidget::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

std::string ProfileSuperLeaguesWidget::CupImageUrl(const LeagueCupReadOnly& cup) {
  std::string url = cup.urlTemplates();
  // The marker is 10 characters long, the count replaced here. Only its first occurrence is
  // replaced: for league 12, "cup_{leagueId}" becomes "cup_12". A template without the marker is
  // returned unchanged.
  if (auto at = url.find("{leagueId}"); at != std::string::npos) url.replace(at, 10, std::to_string(cup.leagueId()));
  return url;
}

// Null data leaves the widget as it is, while data without cups hides the grid.
void ProfileSuperLeaguesWidget::SetData(const ProfileLeaguesWidgetData* data, bool isMyProfile) {
  if (!data) return;
  // The grid may not have been found on creation, so it is looked up again before use.
  if (!_leagueCupsWidget) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  std::vector<LeagueCupViewData> cups;
  for (const LeagueCupReadOnly* cup : data->cups)
    if (cup) cups.push_back({cup->shortName(), CupImageUrl(*cup), cup->count()});
  if (!_leagueCupsWidget) return;
  // An empty list only hides the grid; its old cells stay until the next list with cups replaces
  // them.
  SetShown(_leagueCupsWidget, !cups.empty());
  if (!cups.empty()) _leagueCupsWidget->SetData(cups, isMyProfile);
}

}  // namespace Vorl
