/*
 * Fills a popup with one row per activity and recycles the rows. Show returns the rows in use to
 * the pool, takes one view per entry and opens the popup; a view goes back to the pool when its
 * timer ends, or when the popup is hidden or shown again. Every return goes through Release, and a
 * view stands in either _shown or _pool, not both. Each view carries a callback from the panel,
 * which is how a finished timer reaches the list.
 */
#include "games/room_games/ToDActivityStatusesPanel.h"

#include <algorithm>

#include "core/utils/text/DateTime.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl {

// The header only forward declares TimerBase, so its binding stands here, where the full type is
// included.
VORL_PART_BINDING(Widgets::TimerBase);

// ---- One status

void ToDActivityStatusView::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void ToDActivityStatusView::Initialize(const ToDActivityInfo& info, std::function<void()> onStatusEnded) {
  Bind();
  _onStatusEnded = std::move(onStatusEnded);
  const std::string status = UI::Dialogs::Loc("ostrel_tod_activity_status_text_" + info.imageId, "Active");
  if (_description) {
    // With the fallback texts this reads Effect: "Active", with the name in bold and the quotes
    // coloured but not bold.
    const engine::Markup name = engine::Markup(std::string("<color=") + EFFECT_DESCRIPTION_COLOR_CODE + ">\"<b>") +
                                engine::Markup::Plain(status) + engine::Markup("</b>\"</color>");
    _description->SetMarkup(
        engine::Markup::Format(UI::Dialogs::Loc("ostrel_tod_activity_status_text_template", "Effect: {status}"), {{"{status}", name}}));
  }
  // Without a config there is no icon address to ask for, so the picture is left as it is.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_image && config) UI::Dialogs::LoadRemoteImage(_image, config->GetToDActivityIconUrl(info.imageId));
  if (_timer) {
    // Bound once: a view taken again from the pool keeps a single end handler.
    if (_endToken) _timer->onTimerEnded.RemoveRegistration(_endToken);
    _endToken = _timer->onTimerEnded.Add([this] {
      // The end hands the view back to its pool, which clears this handler: run a copy.
      if (auto ended = _onStatusEnded) ended();
    });
    _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(info.finishTime).ToLocalTime());
  }
}

void ToDActivityStatusView::Reset() {
  Bind();
  if (_image) _image->SetTexture(nullptr);
  if (_description) _description->SetText("");
  // The timer registration stays, so an end that comes while the view is pooled finds no callback
  // and does nothing.
  _onStatusEnded = nullptr;
}

std::string ToDActivityStatusView::description() const { return _description ? _description->text() : ""; }

// ---- The bubble

ToDActivityStatusView* ToDActivityStatusesPanel::TakeView() {
  // New views are made only once the pool is empty, so shown and pooled views together stay within
  // maxSize.
  if (!_pool.empty()) {
    ToDActivityStatusView* view = _pool.back();
    _pool.pop_back();
    view->sceneObject()->SetActive(true);
    return view;
  }
  // With 20 rows up, a 21st entry gets null and Show stops there, keeping the first 20.
  if (static_cast<int>(_shown.size()) >= maxSize) return nullptr;
  // The popup's parts are taken at its first row: the popup may be made before its template's
  // items exist.
  if (!_container) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::SceneObject* container = _container;
  engine::SceneObject* rowTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_template");
  if (!container || !rowTemplate) return nullptr;
  engine::SceneObject* row = engine::Instantiate(rowTemplate, container);
  if (!row) return nullptr;
  row->SetActive(true);
  return row->FindComponent<ToDActivityStatusView>();
}

void ToDActivityStatusesPanel::Release(ToDActivityStatusView* view) {
  view->Reset();
  view->sceneObject()->SetActive(false);
  _pool.push_back(view);
}

void ToDActivityStatusesPanel::Show(engine::Rect point, const std::vector<ToDActivityInfo>& activityInfos) {
  for (ToDActivityStatusView* view : _shown) Release(view);
  _shown.clear();
  for (const ToDActivityInfo& info : activityInfos) {
    ToDActivityStatusView* view = TakeView();
    if (!view) break;
    // A status that runs out leaves the list.
    view->Initialize(info, [this, view] {
      auto it = std::find(_shown.begin(), _shown.end(), view);
      if (it == _shown.end()) return;
      // Taken off the list before Release, so a later Hide or Show does not pool the same view
      // twice.
      _shown.erase(it);
      Release(view);
    });
    _shown.push_back(view);
  }
  _showRect = point;
  PopupWithArrow::Show(point, false);
}

void ToDActivityStatusesPanel::Hide() {
  for (ToDActivityStatusView* view : _shown) Release(view);
  _shown.clear();
  PopupWithArrow::Hide();
}

}  // namespace Vorl

namespace {
// Runs at static initialization; the registration is what matters, the value itself is not read.
[[maybe_unused]] const bool kToDActivityStatusesPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToDActivityStatusView>("ToDActivityStatusView");
  engine::ComponentRegistry::Register<Vorl::ToDActivityStatusesPanel>("ToDActivityStatusesPanel");
  return true;
}();
}  // namespace
