#pragma once
// The wedding screen's pickers: the proposal candidates and the owned rings, each a grid over the
// engine's virtualising list whose cells are pooled and bound again as they scroll.

#include <cstdint>
#include <functional>
#include <vector>

#include "net/records/ShortProfile.h"
#include "social/relations/WeddingRingViews.h"
#include "social/relations/RelationsPooledCells.h"

namespace Vorl {

namespace Widgets {
class PlayerAvatar;
}

// The owned rings' grid (and the ring shop's).
class WeddingRingsOsaGridAdapter : public RelationsPooledGrid<WeddingRingData> {};

// One candidate: the photo and the first name; a tap chooses the candidate.
class WeddingPartnerGridElement : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IItemView<ShortProfile> {
 public:
  void Initialize(const ShortProfile& data, std::function<void(const ShortProfile&)> itemPressed) override;
  const ShortProfile& data() const { return _data; }
  void OnPressed();

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _cellAvatar);
  VORL_OPTIONAL_PART(engine::Text, _cellName);
  VORL_OPTIONAL_BUTTON(_cellButton, OnPressed());
  ShortProfile _data;
  std::function<void(const ShortProfile&)> _itemPressed;
};

class WeddingPartnersOsaGridAdapter : public RelationsPooledGrid<ShortProfile> {};

// The candidates to choose from; shown while it holds them.
class WeddingPartnerSelectionPanel : public engine::Component {
 public:
  void Initialize(const std::vector<ShortProfile>& candidates, std::function<void(const ShortProfile&)> onPartnerSelected);
  // Empties the grid and hides the panel.
  void Clear();
  WeddingPartnersOsaGridAdapter* grid();

 private:
  WeddingPartnersOsaGridAdapter* _grid = nullptr;
};

// The owned rings to choose from: a cell's button chooses its ring at once, a tap on the ring
// opens its preview whose button chooses it.
class WeddingRingSelectionPanel : public engine::Component {
 public:
  // The preview of a tapped ring; its button calls the given choice.
  using PreviewOpener = std::function<void(const Config::WeddingRing& ring, std::function<void()> choose)>;
  void Initialize(const std::vector<Config::WeddingRing>& rings, std::function<void(int32_t ringId)> onRingSelected,
                  PreviewOpener openPreview);
  void Clear();
  const std::vector<WeddingRingData>& items() const { return _items; }
  WeddingRingsOsaGridAdapter* grid();

 private:
  WeddingRingsOsaGridAdapter* _grid = nullptr;
  std::vector<WeddingRingData> _items;
};

}  // namespace Vorl
