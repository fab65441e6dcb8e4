/*
 * Fills the header of a sticker rush and opens the preview of a pressed sticker. Initialize takes
 * the track model and the album collection, binds the parts, then writes progress, prize,
 * description, sticker line and timer in one pass. The line reports presses through a callback
 * that leads to OnStickerPressed, which picks the sticker's action from the game config by its
 * index. The parts are optional: a template without one of them still shows the rest.
 */
#include "progress/pass/StickerRushHeaderView.h"

#include <algorithm>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "core/utils/text/DateTime.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/AlbumsRecords.h"
#include "progress/inventory/AlbumStickerPreviewPopup.h"
#include "progress/inventory/StickerRushLine.h"
#include "progress/pass/PassViewParts.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/RewardTrackViews.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

using Widgets::BindPart;

void StickerRushHeaderView::OnCreated() { BindParts(); }

// Runs on creation and again from Initialize and OnStickerPressed, so a part that could not be
// found at creation gets another lookup before it is needed.
void StickerRushHeaderView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  PassViews::BindComponent(_targetPrizeView, root, "_targetPrizeView");
  PassViews::BindComponent(_stickerPreviewPopup, root, "_stickerPreviewPopup");
  if (!_stickerLine) _stickerLine = root->FindComponentInChildren<StickerRushLine>(true);
}

void StickerRushHeaderView::Initialize(const RewardTrackModel& model, int32_t collectionId, const Albums::Collection* collection) {
  BindParts();
  _collectionId = collectionId;
  // Takes the first level flagged as current. When no level is flagged, the progress text, the bar
  // and the prize keep what they showed before.
  const auto target = std::find_if(model.levels.begin(), model.levels.end(), [](const RewardTrackLevel& l) { return l.isCurrentLevel; });
  if (target != model.levels.end()) {
    if (_progressText) _progressText->SetText(std::to_string(target->currentPoints) + "/" + std::to_string(target->points));
    // A level with a target of 0 points gives an empty bar instead of a division by zero. 30
    // points of 40 fill it to 0.75; 50 of 40 are clamped to 1.0, while the text still reads
    // "50/40".
    const float fill = target->points > 0 ? static_cast<float>(target->currentPoints) / static_cast<float>(target->points) : 0.0f;
    if (_progressBar) _progressBar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (_targetPrizeView) _targetPrizeView->InitPrize(target->prizes, nullptr);
  }
  // The collection's name is catalogue text: it goes into the styled template as a value.
  const std::string ours = Shell::LocalizationData::instance().GetString("ostrel_sticker_rush_header_description",
                                                                         "Collect any stickers from the set {name}");
  // Without a collection the name is an empty string, so the sentence keeps its styling with
  // nothing in the place of {name}.
  const engine::Markup name = engine::Markup("<b><color=#EF2058>") + engine::Markup::Plain(collection ? collection->name : std::string()) + engine::Markup("</color></b>");
  if (_descriptionText) _descriptionText->SetMarkup(engine::Markup::Format(ours, {{"{name}", name}}));
  if (_stickerLine)
    _stickerLine->Initialize(collection ? *collection : Albums::Collection{},
                             [self = weak<StickerRushHeaderView>()](AlbumSticker* view, const Albums::Collection& set, int index) {
                               // The header is held weakly, so a press that arrives after it is
                               // gone is dropped instead of reaching a dead object.
                               if (auto* header = self.get()) header->OnStickerPressed(view, set, index);
                             });
  if (_timer) _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(model.GetFinishTime(), Utils::DateTimeKind::Utc));
}

// The index is the sticker's position in the config's list of actions: index 4 needs at least five
// actions. Each failed check returns before the popup and the statistic, so the hint event is sent
// only after Show has been called.
void StickerRushHeaderView::OnStickerPressed(AlbumSticker* view, const Albums::Collection& collection, int index) {
  if (!view || index < 0) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->albums) return;
  const std::vector<Albums::StickerAction>& actions = config->albums->actions;
  if (static_cast<size_t>(index) >= actions.size()) return;
  BindParts();
  if (!_stickerPreviewPopup) return;
  const engine::Rect at = Utils::Extensions::GetScreenRect(view->imageRectTransform());
  _stickerPreviewPopup->Show(at, nullptr, collection, view->sticker(), actions[static_cast<size_t>(index)]);
  Statistic::Send(LogKeys::hintShow, "sticker_hint", std::to_string(view->sticker().id));
}

// The line's component is made after the header's own, so it is looked up again until found.
StickerRushLine* StickerRushHeaderView::stickerLine() {
  if (!_stickerLine) _stickerLine = sceneObject()->FindComponentInChildren<StickerRushLine>(true);
  return _stickerLine;
}

const std::string& StickerRushHeaderView::shownProgress() const {
  // The method returns a reference, so the case without a text part needs a string that outlives
  // the call.
  static const std::string kNone;
  return _progressText ? _progressText->text() : kNone;
}

float StickerRushHeaderView::progressFill() const { return _progressBar ? _progressBar->fillAmount() : 0.0f; }

}  // namespace Vorl

namespace {
// The lambda runs while this constant is initialised, which registers the component without a call
// from elsewhere. The constant's value itself is not used.
[[maybe_unused]] const bool kStickerRushHeaderViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StickerRushHeaderView>("StickerRushHeaderView");
  return true;
}();
}  // namespace
