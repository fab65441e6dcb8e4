/*
 * Fills and empties the two pickers and passes the player's choice back through callbacks. Each
 * panel finds its grid on first use, shows itself only when given something to offer, and hands
 * the grid a press handler and then the data. A partner cell reports the profile it was last bound
 * to, while the ring picker reports a ring id, either straight from the cell's button or by way of
 * a preview.
 */
#include "social/relations/WeddingSelectionPanels.h"

#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

// The header only forward-declares PlayerAvatar, so its binding stands here, where the full type
// is included.
VORL_PART_BINDING(Widgets::PlayerAvatar);

void WeddingPartnerGridElement::Initialize(const ShortProfile& data, std::function<void(const ShortProfile&)> itemPressed) {
  // The parts are used just below, so they are bound first; OnCreated makes the same call.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Kept as a copy for a later press; binding the cell again replaces both the profile and its
  // handler, so a reused cell reports its current candidate.
  _data = data;
  _itemPressed = std::move(itemPressed);
  if (_cellAvatar) _cellAvatar->LoadAvatar(data.photo, false);
  UI::Dialogs::SetText(_cellName, data.firstName);
}

void WeddingPartnerGridElement::OnPressed() {
  if (_itemPressed) _itemPressed(_data);
}

WeddingPartnersOsaGridAdapter* WeddingPartnerSelectionPanel::grid() {
  // Only a found grid is remembered: after a miss the next call searches again.
  if (!_grid) _grid = sceneObject()->FindComponentInChildren<WeddingPartnersOsaGridAdapter>(true);
  return _grid;
}

void WeddingPartnerSelectionPanel::Initialize(const std::vector<ShortProfile>& candidates,
                                              std::function<void(const ShortProfile&)> onPartnerSelected) {
  UI::Dialogs::SetShown(sceneObject(), !candidates.empty());
  auto* cells = grid();
  if (!cells) return;
  cells->Initialization(std::move(onPartnerSelected));
  cells->SetData(candidates);
}

void WeddingPartnerSelectionPanel::Clear() {
  if (auto* cells = grid()) cells->ClearData();
  UI::Dialogs::SetShown(sceneObject(), false);
}

WeddingRingsOsaGridAdapter* WeddingRingSelectionPanel::grid() {
  if (!_grid) _grid = sceneObject()->FindComponentInChildren<WeddingRingsOsaGridAdapter>(true);
  return _grid;
}

void WeddingRingSelectionPanel::Initialize(const std::vector<Config::WeddingRing>& rings,
                                           std::function<void(int32_t ringId)> onRingSelected, PreviewOpener openPreview) {
  _items.clear();
  for (const Config::WeddingRing& ring : rings) {
    WeddingRingData item;
    item.ring = ring;
    item.isSelectable = true;
    // The closure outlives this loop, so it captures the id by value and not the reference into
    // the caller's list.
    const int32_t id = ring.id;
    item.buttonPressed = [onRingSelected, id] {
      if (onRingSelected) onRingSelected(id);
    };
    _items.push_back(std::move(item));
  }
  UI::Dialogs::SetShown(sceneObject(), !_items.empty());
  auto* cells = grid();
  if (!cells) return;
  // A tap on the ring shows it large first; the preview's button makes the same choice.
  cells->Initialization([onRingSelected, openPreview](const WeddingRingData& pressed) {
    const int32_t id = pressed.ring.id;
    auto choose = [onRingSelected, id] {
      if (onRingSelected) onRingSelected(id);
    };
    // With ring 9 tapped, the opener receives that ring and a choice that reports 9; without an
    // opener the tap reports 9 at once.
    if (openPreview) openPreview(pressed.ring, choose);
    else choose();
  });
  cells->SetData(_items);
}

void WeddingRingSelectionPanel::Clear() {
  _items.clear();
  if (auto* cells = grid()) cells->ClearData();
  UI::Dialogs::SetShown(sceneObject(), false);
}

}  // namespace Vorl

namespace {
// Exists for its initialiser, which registers the component types by name during static
// initialisation.
[[maybe_unused]] const bool kWeddingSelectionPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WeddingRingsOsaGridAdapter>("WeddingRingsOsaGridAdapter");
  engine::ComponentRegistry::Register<Vorl::WeddingPartnerGridElement>("WeddingPartnerGridElement");
  engine::ComponentRegistry::Register<Vorl::WeddingPartnersOsaGridAdapter>("WeddingPartnersOsaGridAdapter");
  engine::ComponentRegistry::Register<Vorl::WeddingPartnerSelectionPanel>("WeddingPartnerSelectionPanel");
  engine::ComponentRegistry::Register<Vorl::WeddingRingSelectionPanel>("WeddingRingSelectionPanel");
  return true;
}();
}  // namespace
