/*
 * Draws a competition's results: table rows with a pair of leaders each, tiles for ranked players,
 * and a panel for the player's own rank and place. The table and the ranks panel pass their data
 * to list and pool bases, whose rows and tiles are filled through Initialize. Rows, tiles and the
 * own-result panel call OnCreated again at each filling to bind their parts, so OnCreated must
 * bear repeated calls.
 */
#include "ui/widgets/tod/ToDCompetitionLists.h"

#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/PartSwitches.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::ToD {

namespace {
// A pooled list's content and its item template, the template found by its name.
template <class TItem, class TData>
void ToDCompetitionBindPool(Widgets::PoolPanelBase<TItem, TData>& panel, const char* templateName) {
  // A local holder looks up _content and its pointer is then copied to the panel, so the panel's
  // class needs no declared parts of its own.
  struct PoolParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::SceneObject, _content);
  } parts;
  parts.BindDeclaredParts(engine::TemplateParts(panel.sceneObject()));
  panel._content = parts._content;
  // Without such a template _template keeps its old value; a template that lacks the TItem
  // component sets it to null.
  if (engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(panel.sceneObject(), templateName))
    panel._template = itemTemplate->FindComponent<TItem>();
}
}  // namespace

// ---- A place of the table

void ToDCompetitionLeaderPairView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// The press callback is unnamed and dropped, so a row does not report taps. A null pair counts as
// place 0, and both leader views receive null and hide themselves.
void ToDCompetitionLeaderPairView::Initialize(const ToDCompetitionLeaderPairPtr& pair, std::function<void(const ToDCompetitionLeaderPairPtr&)>) {
  OnCreated();
  _pair = pair;
  if (_maleLeader) _maleLeader->Initialize(pair ? pair->male : nullptr);
  if (_femaleLeader) _femaleLeader->Initialize(pair ? pair->female : nullptr);
  const int place = pair ? pair->place() : 0;
  if (_placeText) _placeText->SetText(std::to_string(place));
  // A row is reused for other places, so each switch and colour below is written for both
  // outcomes; setting only the first-place case would leave its icon on a later row.
  const bool first = place == 1;
  const bool mine = pair && pair->isMe();
  Widgets::SetShown(_myBackground, mine);
  if (_myBackground) _myBackground->SetColor(first ? firstPlaceMyColor : defaultMyColor);
  if (_strokeBackground) _strokeBackground->SetColor(first ? firstPlaceStrokeColor : defaultStrokeColor);
  Widgets::SetShown(_placeContainer, !first);
  Widgets::SetShown(_firstPlaceIcon, first);
  Widgets::SetShown(_leaves, first);
}

// These answers are read back from the bound parts, not from _pair, so a missing part gives false
// or an empty text whatever the data says.
bool ToDCompetitionLeaderPairView::isMyRow() const { return _myBackground && _myBackground->sceneObject()->isActive(); }
bool ToDCompetitionLeaderPairView::isFirstPlaceShown() const { return _firstPlaceIcon && _firstPlaceIcon->isActive(); }
std::string ToDCompetitionLeaderPairView::placeText() const { return _placeText ? _placeText->text() : ""; }

void ToDCompetitionPanel::Initialize(const DataList* dataList) {
  Initialization(nullptr);
  if (dataList) ResetItems(*dataList);
  SetActive(true);
}

std::vector<ToDCompetitionLeaderPairView*> ToDCompetitionPanel::rowsInSight() const {
  std::vector<ToDCompetitionLeaderPairView*> rows;
  if (!_list) return rows;
  // An index without a row object or without the view component is skipped, so the result can be
  // shorter than VisibleIndices.
  for (int index : _list->VisibleIndices())
    if (engine::SceneObject* row = _list->ViewForIndex(index))
      if (auto* view = row->FindComponent<ToDCompetitionLeaderPairView>()) rows.push_back(view);
  return rows;
}

// ---- A ranked player

void ToDCompetitionUserRankItemView::OnCreated() {
  // Binding may run again at each Initialize, but the listener must not be added again: a second
  // one would report each tap twice. _listening is set only once a button is found, so a later
  // call can still attach it.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The whole tile is the button.
  if (_listening) return;
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    button->onClick.AddListener([self = weak<ToDCompetitionUserRankItemView>()] {
      if (auto* view = self.get()) view->OnPressed();
    });
    _listening = true;
  }
}

void ToDCompetitionUserRankItemView::Initialize(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& rankItem,
                                                Widgets::PoolPressed onPressed) {
  OnCreated();
  _rankItem = rankItem;
  _onPressed = std::move(onPressed);
  // Leader and user may each be missing. The avatar is then reset and the name emptied, so a
  // pooled tile shows neither from the player it held before.
  const auto leader = rankItem ? rankItem->leader : nullptr;
  if (_avatar) {
    // Without a photo the avatar's own placeholder shows.
    if (leader && leader->user) _avatar->LoadAvatar(leader->user->photo, false);
    else _avatar->Reset();
  }
  if (_rankView) _rankView->Initialize(rankItem ? rankItem->rankInfo : nullptr);
  if (_userNameText) _userNameText->SetText(leader && leader->user ? leader->user->firstName : std::string());
}

void ToDCompetitionUserRankItemView::OnPressed() {
  if (!_onPressed) return;
  auto action = std::make_shared<ToDCompetitionUserRankItemDataAction>();
  action->rankInfo = _rankItem ? _rankItem->rankInfo : nullptr;
  // Measured at the tap, so the rectangle is where the tile stands then, not where it was when
  // filled.
  action->rectTransform = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(sceneObject()));
  _onPressed(action);
}

std::string ToDCompetitionUserRankItemView::userNameText() const { return _userNameText ? _userNameText->text() : ""; }

void ToDCompetitionRanksPanel::OnCreated() { ToDCompetitionBindPool(*this, "_rankTemplate"); }

void ToDCompetitionRanksPanel::Initialize(const DataList* dataList, Widgets::PoolPressed onPressed) {
  if (!_template) OnCreated();
  PoolPanelBase::Initialize(dataList, std::move(onPressed));
  // The pager lays out after the base has taken the new data, so its pages follow the new set of
  // tiles.
  if (auto* pager = sceneObject()->FindComponent<Widgets::HorizontalPager>()) pager->UpdatePagesLayout();
}

// ---- The player's own result

void ToDCompetitionMyResultPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Rank and place are decided separately, and the title depends on both. A leader with a rank reads
// "Your rank"; a non-leader reads "Your result", which overwrites the rank title if there was one;
// a leader without a rank has no title.
void ToDCompetitionMyResultPanel::Initialize(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult, bool isMeLeader) {
  OnCreated();
  const auto rank = myResult ? myResult->rankInfo : nullptr;
  Widgets::SetShown(_placeholder, !rank);
  Widgets::SetShown(_rankView, static_cast<bool>(rank));
  Widgets::SetShown(_rankInfoPanel, static_cast<bool>(rank));
  Widgets::SetShown(_titleText, static_cast<bool>(rank));
  const LocalizationData& texts = LocalizationData::instance();
  if (rank) {
    if (_rankView) _rankView->Initialize(rank);
    if (_titleText) _titleText->SetText(texts.GetString("ostrel_competition_your_rank_title", "Your rank"));
    if (_rankDescriptionText) _rankDescriptionText->SetText(rank->description);
  }
  if (isMeLeader) {
    Widgets::SetShown(_leaderWithPlaceView, false);
    return;
  }
  Widgets::SetShown(_leaderWithPlaceView, true);
  if (_leaderWithPlaceView) _leaderWithPlaceView->Initialize(myResult ? myResult->leader : nullptr);
  Widgets::SetShown(_titleText, true);
  if (_titleText) _titleText->SetText(texts.GetString("ostrel_competition_your_result_title", "Your result"));
}

// A hidden title reports an empty text, since its label may still hold the words of an earlier
// filling.
std::string ToDCompetitionMyResultPanel::titleText() const { return _titleText && _titleText->sceneObject()->isActive() ? _titleText->text() : ""; }
bool ToDCompetitionMyResultPanel::isRankShown() const { return _rankView && _rankView->sceneObject()->isActive(); }
bool ToDCompetitionMyResultPanel::isPlaceShown() const { return _leaderWithPlaceView && _leaderWithPlaceView->sceneObject()->isActive(); }

[[maybe_unused]] const bool kToDCompetitionListsRegistered = [] {
  engine::ComponentRegistry::Register<ToDCompetitionLeaderPairView>("ToDCompetitionLeaderPairView");
  engine::ComponentRegistry::Register<ToDCompetitionPanel>("ToDCompetitionPanel");
  engine::ComponentRegistry::Register<ToDCompetitionUserRankItemView>("ToDCompetitionUserRankItemView");
  engine::ComponentRegistry::Register<ToDCompetitionRanksPanel>("ToDCompetitionRanksPanel");
  engine::ComponentRegistry::Register<ToDCompetitionMyResultPanel>("ToDCompetitionMyResultPanel");
  return true;
}();

}  // namespace Vorl::ToD
