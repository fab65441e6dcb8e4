/*
 * Fills the love house panels from data the screen hands over; nothing here sends a request. Each
 * Initialize or update binds the template's optional parts and then writes every visual state
 * again, because level views come from a pool and may still carry the look of another level.
 * Picture addresses combine the URL templates of the module config with a level through
 * LoveHouseImageUrl. Taps travel back through callbacks given at initialisation.
 */
#include "social/relations/LoveHousePanels.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(WeddingRingView);

namespace {

// Null when the relationship config is absent or carries no house info. Callers then pass an empty
// template, which LoveHouseImageUrl turns into an empty address.
std::shared_ptr<Config::LoveHouseInfo> LoveHousePanelsInfo() {
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  return record ? record->loveHouseInfo : nullptr;
}

// Reached levels are drawn in full, those ahead dimmed with their number in the light colour.
constexpr engine::Color kLoveHouseReachedText = engine::Color::FromBytes(201, 33, 88);
constexpr engine::Color kLoveHouseUnreachedText = engine::Color::FromBytes(150, 120, 140);

}  // namespace

// ---- Partners

void LoveHousePartnerPanel::Initialize(const ShortProfile& partner, std::function<void(const ShortProfile&)> onPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Kept as a copy because OnPressed hands it out later, when the caller's record may be gone.
  _partner = partner;
  _onPressed = std::move(onPressed);
  if (_partnerAvatar) _partnerAvatar->LoadAvatar(partner.photo, false);
  // A player's name: as typed.
  UI::Dialogs::SetText(_partnerName, partner.firstName);
}

void LoveHousePartnerPanel::OnPressed() {
  if (_onPressed) _onPressed(_partner);
}

// The order matters: Initialize pairs view i with partner i of the house.
std::vector<LoveHousePartnerPanel*> LoveHousePartnersInfoPanel::partnerViews() const {
  std::vector<LoveHousePartnerPanel*> views;
  sceneObject()->FindComponentsInChildren(views, true);
  return views;
}

void LoveHousePartnersInfoPanel::Initialize(const Config::LoveHouseConfig& house, const std::string& lovePoints, int daysTogether,
                                            std::function<void(const ShortProfile&)> onPartnerPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const auto info = LoveHousePanelsInfo();
  if (_houseImage) _houseImage->Load(LoveHouseImageUrl(info ? info->houseImageUrlTemplate : "", house.currentLevel), 0.3f);
  ShowRing(house.publicRing);
  UI::Dialogs::SetText(_lovePointsText, lovePoints);
  UI::Dialogs::SetText(_daysText, UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_love_house_days_together", "{days} days together"),
                                                          "{days}", std::to_string(daysTogether)));
  // The template decides how many partners show. With two views and one partner, neither view is
  // filled, though the house, ring and texts above already are; with two views and three partners
  // the third is left out.
  const std::vector<LoveHousePartnerPanel*> views = partnerViews();
  if (house.partners.size() < views.size()) {
    Logg::LogError("Partners data is less than partners views!");
    return;
  }
  for (size_t i = 0; i < views.size(); ++i) views[i]->Initialize(house.partners[i], onPartnerPressed);
}

void LoveHousePartnersInfoPanel::ShowRing(int32_t ringId) {
  if (!_publicRingView) return;
  // The same view is initialised again whenever the public ring changes, so the previous ring's
  // animation is let go first.
  _publicRingView->ReleaseAnimation();
  _publicRingView->Init(ringId, ringTier);
}

// ---- Levels

void LoveHouseLevelView::Initialize(const Config::LoveHouseLevel& level, int32_t currentLevel) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _level = level.level;
  // The current level counts as reached. At level 2 of 4, levels 1 and 2 are drawn in full, 2 also
  // carries the current mark, and 3 and 4 are dimmed.
  _reached = level.level <= currentLevel;
  const auto info = LoveHousePanelsInfo();
  if (_levelImage) {
    _levelImage->Load(LoveHouseImageUrl(info ? info->houseLevelImageUrlTemplate : "", level.level), 0.3f);
    // The dimming applies to the picture's parent, so whatever shares that frame fades with it.
    // Both alphas are written, since a pooled view may last have shown an unreached level.
    engine::SceneObject* frame = _levelImage->sceneObject()->parent();
    if (auto* group = frame ? frame->FindComponent<engine::OpacityGroup>() : nullptr) group->SetAlpha(_reached ? 1.0f : 0.5f);
  }
  UI::Dialogs::SetShown(_unreachedMark.get(), !_reached);
  UI::Dialogs::SetShown(_reachedMark.get(), _reached);
  UI::Dialogs::SetShown(_currentMark.get(), level.level == currentLevel);
  UI::Dialogs::SetText(_levelNumberText, std::to_string(level.level) + " " + UI::Dialogs::Loc("ostrel_vorlpass_level", "level"));
  if (_levelNumberText) _levelNumberText->SetColor(_reached ? kLoveHouseReachedText : kLoveHouseUnreachedText);
}

float LoveHouseProgressPanel::LevelOffset(int index, int count, float barWidth, float viewWidth) {
  // One level has nowhere to spread to: it stands at the start (no division by zero).
  if (count < 2 || index <= 0) return 0.0f;
  // Spreads the views so that the last one ends at the bar's end. With 4 levels, a bar of 400 and
  // views 40 wide, the step is 120 and the offsets are 0, 120, 240 and 360. A bar narrower than a
  // view puts them all at 0.
  return static_cast<float>(index) * std::max(barWidth - viewWidth, 0.0f) / static_cast<float>(count - 1);
}

void LoveHouseProgressPanel::UpdateProgress(int32_t currentLevel, int32_t lovePoints, const std::vector<Config::LoveHouseLevel>& levels) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Views go back before the loop takes new ones, so that it can reuse them instead of making more
  // at each update.
  _pool.GiveBack(_visible);
  // Without a bar the width is 0, every offset becomes 0 and the views are attached to the panel
  // itself.
  engine::RectTransform* bar = _progressBar ? engine::RectTransform::Of(_progressBar.get()) : nullptr;
  const float barWidth = bar ? bar->width() : 0.0f;
  const int count = static_cast<int>(levels.size());
  for (int i = 0; i < count; ++i) {
    LoveHouseLevelView* view = _pool.Take(sceneObject(), "levelViewPrefab", _progressBar ? _progressBar.get() : sceneObject());
    // When the pool has no view to give, the remaining levels go without a marker, but the fill
    // and the level text below are still updated.
    if (!view) break;
    if (engine::RectTransform* rect = engine::RectTransform::Of(view->sceneObject())) {
      // Anchors and pivot move to the left edge, so the offset below measures from the bar's start
      // to the view's own left side. The vertical values stay as the template has them.
      rect->SetAnchorMin({0, rect->anchorMin().y});
      rect->SetAnchorMax({0, rect->anchorMax().y});
      rect->SetPivot({0, rect->pivot().y});
      rect->SetAnchoredPosition({LevelOffset(i, count, barWidth, rect->width()), 0});
    }
    view->Initialize(levels[static_cast<size_t>(i)], currentLevel);
    _visible.push_back(view);
  }
  // Needs the points as well as the level, as the fill also moves between two markers. A fill of
  // 0.5 in a parent 400 wide makes the bar 200 wide.
  _fill = LoveHouseProgressFill(currentLevel, lovePoints, levels);
  if (engine::RectTransform* rect = _progressFill ? engine::RectTransform::Of(_progressFill.get()) : nullptr)
    if (engine::RectTransform* fillBar = rect->parentRect())
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _fill * fillBar->width());
  UI::Dialogs::SetText(_levelText, std::to_string(currentLevel) + " " + UI::Dialogs::Loc("ostrel_vorlpass_level", "level"));
}

// ---- Rings

LoveHouseRingsOsaGridAdapter* LoveHouseRingsPanel::grid() {
  // Searched until found and then kept, so a panel whose grid is missing repeats the search on
  // each call.
  if (!_grid) _grid = sceneObject()->FindComponentInChildren<LoveHouseRingsOsaGridAdapter>(true);
  return _grid;
}

void LoveHouseRingsPanel::Initialize(const std::vector<LoveHouseRingData>& rings,
                                     std::function<void(const LoveHouseRingData&)> onRingPressed) {
  auto* cells = grid();
  if (!cells) return;
  // The press callback is set before the data, so cells filled by SetData can already use it. An
  // empty callback is allowed.
  cells->Initialization(std::move(onRingPressed));
  cells->SetData(rings);
}

}  // namespace Vorl

namespace {
// Registration is a side effect of static initialisation; the names are the keys under which these
// components are registered.
[[maybe_unused]] const bool kLoveHousePanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LoveHousePartnerPanel>("LoveHousePartnerPanel");
  engine::ComponentRegistry::Register<Vorl::LoveHousePartnersInfoPanel>("LoveHousePartnersInfoPanel");
  engine::ComponentRegistry::Register<Vorl::LoveHouseLevelView>("LoveHouseLevelView");
  engine::ComponentRegistry::Register<Vorl::LoveHouseProgressPanel>("LoveHouseProgressPanel");
  engine::ComponentRegistry::Register<Vorl::LoveHouseRingsOsaGridAdapter>("LoveHouseRingsOsaGridAdapter");
  engine::ComponentRegistry::Register<Vorl::LoveHouseRingsPanel>("LoveHouseRingsPanel");
  return true;
}();
}  // namespace
