/*
 * Builds the rows from copies of two templates and keeps weak handles to them and to the
 * separators between them. Initialize throws away what is there and rebuilds everything in points
 * order, while AddMember and RemoveMember change the existing list in place. All rows come from
 * MakeRow, which links a row's presses to the list's own callbacks. OnCreated has to run first,
 * because without the row template no row is made.
 */
#include "progress/leagues/SimplePlayersListView.h"

#include <algorithm>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/player/PlayerDataView.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Clans {

VORL_PART_BINDING(engine::ScrollPane);

using Vorl::Widgets::PlayerDataView;

void SimplePlayersListView::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _rowTemplate = parts.GetTemplate("_rowTemplate");
  _separatorTemplate = parts.GetTemplate("_separatorTemplate");
}

PlayerDataView* SimplePlayersListView::MakeRow(int number, std::shared_ptr<const Vorl::Profile> profile, uint64_t ownerId,
                                               bool isCanDelete) {
  // A missing template, container or profile gives no row, and nothing is added to _rows.
  if (!_rowTemplate || !_container || !profile) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_rowTemplate, _container);
  made->SetActive(true);
  auto* row = made->FindComponent<PlayerDataView>();
  if (!row) return nullptr;
  // The lambdas look up the list's callback at the moment of the press, so a callback may be set
  // or replaced after the rows are built, and an unset one is skipped.
  row->onDeleteMemberFromClan = [this](const Vorl::Profile& p) {
    if (onDeleteMember) onDeleteMember(p);
  };
  row->onShowMemberProfile = [this](const Vorl::Profile& p) {
    if (onShowMemberProfile) onShowMemberProfile(p);
  };
  row->onClickOnName = [this](const Vorl::Profile& p) {
    if (onClickOnName) onClickOnName(p);
  };
  row->onShowPointsHint = [this](engine::RectTransform* rect) { ShowPointsHint(rect ? rect->sceneObject() : nullptr); };
  // Worked out before the call below, since the profile is moved away there.
  const bool isOwner = profile->userId == ownerId;
  row->Initialize(number, std::move(profile), isOwner, isCanDelete);
  _rows.push_back(row->weak<PlayerDataView>());
  return row;
}

void SimplePlayersListView::MakeSeparator() {
  if (!_separatorTemplate || !_container) return;
  engine::SceneObject* made = engine::Instantiate(_separatorTemplate, _container);
  made->SetActive(true);
  _separators.push_back(made->weak());
}

void SimplePlayersListView::ShowPointsHint(engine::SceneObject* pointsRect) {
  // Looked up on first use and kept for later presses.
  if (!_hint) _hint = sceneObject()->FindComponentInChildren<Vorl::Widgets::PopupWithText>(true);
  if (!_hint || !pointsRect) return;
  const std::string text = Vorl::LocalizationData::instance().GetString(
      "clan_points_player_description", "The number of points of the club league that the player scored in the current round");
  _hint->Show(Vorl::Utils::Extensions::GetScreenRect(engine::RectTransform::Of(pointsRect)), engine::Markup(text), false, false, nullptr);
}

void SimplePlayersListView::Initialize(const Members& players, uint64_t ownerId, bool isCanDelete) {
  for (auto& weakRow : _rows)
    if (PlayerDataView* row = weakRow.get()) {
      row->Reset();
      engine::SceneObject::Destroy(row->sceneObject());
    }
  for (auto& separator : _separators)
    if (engine::SceneObject* s = separator.get()) engine::SceneObject::Destroy(s);
  _rows.clear();
  _separators.clear();
  if (_placeholder) _placeholder->SetActive(players.empty());
  Members ordered;
  for (const auto& p : players)
    if (p) ordered.push_back(p);
  // Null profiles were dropped above, so the comparison can dereference freely. Being stable, the
  // sort leaves equal points in the order given: 5, 9, 5 becomes 9, then the first 5, then the
  // second, numbered 1 to 3 with two separators.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->clanPoints > b->clanPoints; });
  for (size_t i = 0; i < ordered.size(); ++i) {
    MakeRow(static_cast<int>(i) + 1, ordered[i], ownerId, isCanDelete);
    if (i + 1 < ordered.size()) MakeSeparator();
  }
  if (_scroll) _scroll->SetVerticalNormalizedPosition(1);
}

void SimplePlayersListView::AddMember(std::shared_ptr<const Vorl::Profile> profile, uint64_t ownerId, bool isCanDelete) {
  if (!profile) return;
  // Checked before MakeRow adds to _rows, so the first row gets no separator. The new row goes to
  // the end with the next number, whatever its points.
  if (!_rows.empty()) MakeSeparator();
  if (_placeholder) _placeholder->SetActive(false);
  MakeRow(static_cast<int>(_rows.size()) + 1, std::move(profile), ownerId, isCanDelete);
}

void SimplePlayersListView::RemoveMember(uint64_t userId) {
  auto found = std::find_if(_rows.begin(), _rows.end(), [&](const auto& w) { return w.get() && w.get()->IsItGivenUser(userId); });
  if (found == _rows.end()) return;
  const size_t index = static_cast<size_t>(found - _rows.begin());
  engine::SceneObject::Destroy(found->get()->sceneObject());
  _rows.erase(found);
  // The separator after the row, or the last one when the row was the last.
  if (!_separators.empty()) {
    // With rows A, B, C and two separators, removing B takes separator 1; removing C gives index
    // 2, held to 1, so the last separator goes.
    const size_t at = std::min(index, _separators.size() - 1);
    if (engine::SceneObject* s = _separators[at].get()) engine::SceneObject::Destroy(s);
    _separators.erase(_separators.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // The rows after the removed one move up, so the numbers are dealt again from 1.
  int number = 1;
  for (auto& weakRow : _rows)
    if (PlayerDataView* row = weakRow.get()) row->Initialize(number++);
}

}  // namespace Vorl::Clans

namespace {
[[maybe_unused]] const bool kSimplePlayersListViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Clans::SimplePlayersListView>("SimplePlayersListView");
  return true;
}();
}  // namespace
