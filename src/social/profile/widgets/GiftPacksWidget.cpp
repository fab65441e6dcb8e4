/*
 * Fills the gift cells from the profile's packs, splits them between the preview row and the grid,
 * and animates the panel's height. Initialize sends the old cells to the pool, takes or makes a
 * cell for each pack, orders them and starts a short delay after which the panel closes.
 * OnGiftSent changes counts in place, adds cells for new gifts and orders again. Both read through
 * the stored profile pointer, so the profile must stay alive while the widget uses it. The map and
 * the pool hold cells weakly, so a stored cell is checked before use.
 */
#include "social/profile/widgets/GiftPacksWidget.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/Profile.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {


VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::LayoutElement);

using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;

namespace {
// The lambda runs during static initialisation; the constant exists only to trigger it, hence
// maybe_unused.
[[maybe_unused]] const bool kGiftPacksRegistered = [] {
  engine::ComponentRegistry::Register<GiftPackItemView>("GiftPackItemView");
  engine::ComponentRegistry::Register<GiftPacksWidget>("GiftPacksWidget");
  return true;
}();

// A static string, so that countText can return a reference even when the cell has no text part.
const std::string& NoCountText() {
  static const std::string empty;
  return empty;
}
}  // namespace

// ---- One cell

void GiftPackItemView::OnCreated() { Bind(); }

// Run again before each update, so a part that was missing on creation can still be found.
void GiftPackItemView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void GiftPackItemView::UpdateView(const GiftPack& pack) {
  Bind();
  if (_remoteRawImage) _remoteRawImage->Load(Config::Gift::GetUrl(pack.giftId), kFadeIn);
  UpdateCount(pack.count);
}

// Leaves the picture alone, so a gift that already has a cell gets its new number without another
// image load.
void GiftPackItemView::UpdateCount(uint32_t count) {
  Bind();
  SetText(_giftCount, std::to_string(count));
}

const std::string& GiftPackItemView::countText() const { return _giftCount ? _giftCount->text() : NoCountText(); }

void GiftPackItemView::SetActive(bool active) { sceneObject()->SetActive(active); }

void GiftPackItemView::SetParent(engine::SceneObject* parent) {
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetParent(parent, false);
  else sceneObject()->SetParent(parent);
}

void GiftPackItemView::SetSiblingIndex(int index) {
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetSiblingIndex(index);
}

// ---- The packs

void GiftPacksWidget::OnCreated() { Bind(); }

void GiftPacksWidget::Bind() {
  // Components of inner objects are added after this one wakes: parts still missing are looked
  // up again on use.
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The height element is searched under the placeholder, so this must follow the binding that
  // finds the placeholder.
  if (_expandedPanelPlaceholder) _expandedPanel.BindDeclaredParts(engine::TemplateParts(_expandedPanelPlaceholder));
  // The flag is set only once the button is found: until then each Bind tries again, afterwards
  // none adds a second listener. Two listeners would toggle the panel twice on one press.
  if (_bound || !_expandButton) return;
  _bound = true;
  _expandButton->onClick.AddListener([self = weak<GiftPacksWidget>()] {
    if (auto* w = self.get()) w->OnExpandPressed();
  });
}

void GiftPacksWidget::SetActive(bool active) { sceneObject()->SetActive(active); }

void GiftPacksWidget::Initialize(const ProfileReadOnly* profile) {
  Bind();
  _profile = profile;
  // Must come before the fill: it returns the old cells to the pool, where GetFromPool picks them
  // up again.
  Clear();
  // No profile, a profile that is not full and an empty list all end the same way: placeholder
  // shown, button disabled, no cells.
  const std::vector<GiftPack>* packs = profile && profile->full() ? profile->giftPacks() : nullptr;
  const bool any = packs && !packs->empty();
  SetShown(_emptyGiftsPlaceholder, !any);
  if (_expandButton) _expandButton->SetInteractable(any);
  if (!any) return;
  InitializeViews(*packs);
}

void GiftPacksWidget::Clear() {
  // A delayed close left from the previous fill must not act on the next one.
  StopRoutine(_collapseLater);
  _collapseLater = {};
  for (auto& [id, cell] : _giftPackViews)
    if (auto* c = cell.get()) MoveToPool(c);
  _giftPackViews.clear();
  _isOpen = false;
}

void GiftPacksWidget::InitializeViews(const std::vector<GiftPack>& packs) {
  for (const GiftPack& pack : packs) InitializeGiftPackView(pack);
  CalculateGiftsOrder();
  // Restarts the delay, so calling this again leaves one pending close rather than two.
  StopRoutine(_collapseLater);
  _collapseLater = StartRoutine(CollapseLater());
}

engine::Routine GiftPacksWidget::CollapseLater() {
  // The cells settle into their rows first, so the panel closes from their laid-out height.
  co_await engine::WaitSeconds(_packInitDelay);
  Collapse();
}

// Takes the oldest pooled cell first and drops entries whose object is gone. With the pool empty
// it makes a cell under the widget itself; CalculateGiftsOrder later moves it to its row. Returns
// null when the template or its view component is missing.
GiftPackItemView* GiftPacksWidget::GetFromPool() {
  while (!_pool.empty()) {
    GiftPackItemView* cell = _pool.front().get();
    _pool.erase(_pool.begin());
    if (!cell) continue;
    cell->SetActive(true);
    return cell;
  }
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_giftPackItemPrefab");
  engine::SceneObject* made = tmpl ? engine::Instantiate(tmpl, sceneObject()) : nullptr;
  GiftPackItemView* cell = made ? made->FindComponent<GiftPackItemView>() : nullptr;
  if (!cell) {
    Logg::LogError("[GiftPacksWidget] the gift pack cell template is missing");
    return nullptr;
  }
  made->SetActive(true);
  return cell;
}

// Hides the cell and takes it out of its row. The caller must also drop or overwrite the cell's
// map entry, or a pooled cell could be placed in a row again.
void GiftPacksWidget::MoveToPool(GiftPackItemView* cell) {
  if (!cell) return;
  cell->SetActive(false);
  cell->SetParent(sceneObject());
  _pool.push_back(cell->weak<GiftPackItemView>());
}

void GiftPacksWidget::InitializeGiftPackView(const GiftPack& pack) {
  // Taken before the older cell of the same gift is pooled, so the replacement is not that same
  // cell.
  GiftPackItemView* cell = GetFromPool();
  if (!cell) return;
  cell->UpdateView(pack);
  // At most one cell per gift: a repeated id replaces the older cell.
  if (auto old = _giftPackViews.find(pack.giftId); old != _giftPackViews.end())
    if (auto* c = old->second.get(); c && c != cell) MoveToPool(c);
  _giftPackViews[pack.giftId] = cell->weak<GiftPackItemView>();
}

// Follows the profile's order, not the map's, which is sorted by gift id. With six packs, indexes
// 0 to 3 go to the preview row at places 0 to 3, and indexes 4 and 5 go to the grid at places 0
// and 1.
void GiftPacksWidget::CalculateGiftsOrder() {
  if (!_profile || !_profile->full()) return;
  const std::vector<GiftPack>& packs = *_profile->giftPacks();
  for (size_t i = 0; i < packs.size(); ++i) {
    auto it = _giftPackViews.find(packs[i].giftId);
    GiftPackItemView* cell = it == _giftPackViews.end() ? nullptr : it->second.get();
    if (!cell) continue;
    cell->SetParent(i < maxDefaultPlachoderCount ? _previewPanelPlaceHolder : _gridPlaceholder);
    // Index within its own row: the preview row holds the first cells, the grid the rest.
    cell->SetSiblingIndex(static_cast<int>(i < maxDefaultPlachoderCount ? i : i - maxDefaultPlachoderCount));
  }
}

// Counts are read from the profile, not added up here, so the profile must already include the
// sent gifts when this is called.
void GiftPacksWidget::OnGiftSent(const std::vector<uint32_t>& giftIds) {
  if (giftIds.empty() || !_profile || !_profile->full()) return;
  SetShown(_emptyGiftsPlaceholder, false);
  if (_expandButton) _expandButton->SetInteractable(true);
  const std::vector<GiftPack>& packs = *_profile->giftPacks();
  for (uint32_t id : giftIds) {
    auto pack = std::find_if(packs.begin(), packs.end(), [id](const GiftPack& p) { return p.giftId == id; });
    // An unknown id is logged and skipped; the remaining ids are still handled.
    if (pack == packs.end()) {
      Logg::LogError("Gift pack with id " + std::to_string(id) + " doesn't exist!");
      continue;
    }
    auto it = _giftPackViews.find(id);
    if (GiftPackItemView* cell = it == _giftPackViews.end() ? nullptr : it->second.get()) cell->UpdateCount(pack->count);
    else InitializeGiftPackView(*pack);
  }
  // Cells added above are still children of the widget and reach their row only here.
  CalculateGiftsOrder();
}

void GiftPacksWidget::OnExpandPressed() {
  if (_isOpen) Collapse();
  else Expand();
  Statistic::Send("profile_button_click", "GiftPacksWidget", "", _isOpen ? "Open" : "Close");
  _isOpen = !_isOpen;
}

void GiftPacksWidget::Expand() {
  Bind();
  // Shown before the grid is rebuilt and measured, so the target height comes from the grid in its
  // visible state.
  SetShown(_expandedPanelPlaceholder, true);
  float gridHeight = 0;
  if (auto* grid = _gridPlaceholder ? _gridPlaceholder->FindComponent<engine::LayoutGroup>() : nullptr) grid->ForceRebuild();
  if (auto* rt = engine::RectTransform::Of(_gridPlaceholder)) gridHeight = rt->height();
  // Stops a running open or close first, so two tweens never write the same height.
  _sizeTween.Kill();
  if (_expandedPanel._expandedPanelSize) {
    engine::LayoutElement* size = _expandedPanel._expandedPanelSize;
    // The tween reads the current height as its start, so reopening midway continues from there.
    // The lambdas hold a raw pointer to the element, which is why the tween is linked to it.
    _sizeTween = engine::Tweens::To([size] { return size->preferredHeight(); }, [size](float h) { size->SetPreferredHeight(h); },
                                    gridHeight, kExpandDuration)
                     .SetEase(engine::Ease::OutQuint)
                     .SetLink(size);
  }
  _arrowTween.Kill();
  if (auto* arrow = engine::RectTransform::Of(_expandButtonIcon))
    _arrowTween = engine::Tweens::Rotate(arrow, -180.0f, _expandBtnRotDuration).SetLink(this);
}

void GiftPacksWidget::Collapse() {
  Bind();
  _sizeTween.Kill();
  if (_expandedPanel._expandedPanelSize) {
    engine::LayoutElement* size = _expandedPanel._expandedPanelSize;
    _sizeTween = engine::Tweens::To([size] { return size->preferredHeight(); }, [size](float h) { size->SetPreferredHeight(h); },
                                    0.0f, kExpandDuration)
                     .SetEase(engine::Ease::OutQuint)
                     .SetLink(size);
  }
  // Hidden in the same call that starts the tween, so expandedHeight gives 0 from here on while
  // the element's own height is still running down.
  SetShown(_expandedPanelPlaceholder, false);
  _arrowTween.Kill();
  if (auto* arrow = engine::RectTransform::Of(_expandButtonIcon))
    _arrowTween = engine::Tweens::Rotate(arrow, -0.1f, _expandBtnRotDuration).SetLink(this);
}

float GiftPacksWidget::expandedHeight() const {
  return _expandedPanel._expandedPanelSize && _expandedPanelPlaceholder && _expandedPanelPlaceholder->isActive()
             ? _expandedPanel._expandedPanelSize->preferredHeight()
             : 0.0f;
}

// Also null when the entry remains but its cell has been destroyed.
GiftPackItemView* GiftPacksWidget::CellOf(uint32_t giftId) const {
  auto it = _giftPackViews.find(giftId);
  return it == _giftPackViews.end() ? nullptr : it->second.get();
}

// Reads the order from the scene rather than from the packs. The map yields ids in ascending
// order, so the pairs are sorted by place: gift 7 at place 1 and gift 9 at place 0 give 9, 7.
// Equal places fall back to the lower id.
std::vector<uint32_t> GiftPacksWidget::IdsUnder(engine::SceneObject* parent) const {
  std::vector<std::pair<int, uint32_t>> placed;
  for (const auto& [id, cell] : _giftPackViews) {
    GiftPackItemView* c = cell.get();
    if (!c || c->sceneObject()->parent() != parent) continue;
    auto* rt = engine::RectTransform::Of(c->sceneObject());
    placed.emplace_back(rt ? rt->GetSiblingIndex() : 0, id);
  }
  std::sort(placed.begin(), placed.end());
  std::vector<uint32_t> ids;
  for (const auto& p : placed) ids.push_back(p.second);
  return ids;
}

std::vector<uint32_t> GiftPacksWidget::PreviewIds() const { return IdsUnder(_previewPanelPlaceHolder); }
std::vector<uint32_t> GiftPacksWidget::GridIds() const { return IdsUnder(_gridPlaceholder); }

}  // namespace Vorl
