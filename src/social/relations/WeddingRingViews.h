#pragma once
// A wedding ring of the ring catalogue wherever one is drawn: its still picture from the content
// server, or the shipped ring prefab playing the downloaded skeleton "wedding_ring_{id}"; the
// ring with its title and love points; and the cell of the ring pickers with its buy or select
// button.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "net/records/RelationshipRecords.h"
#include "social/relations/RelationshipController.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/lists/ViewsHolders.h"

namespace engine {
class Button;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

// The component of the shipped ring prefab: the skeleton drawn and the animation of each tier.
class WeddingRingAnimation : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kSkeletonTemplate = "Widgets/hdpi/WeddingRingSkeleton";
  // "tier_1", and "tier_2" for the rich tier when the skeleton has it.
  void Init(WeddingRingTier tier);
  static std::string AnimationFor(WeddingRingTier tier, const engine::SkeletonAnimation* graphic);
  const std::string& startAnimation() const { return _startAnimation; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphic);
  std::string _startAnimation;
};

// One ring picture. `Init` shows the ring asked last: it releases an earlier instance and drops
// the result of a load still on its way, so a view never holds two rings.
class WeddingRingView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kAddressFormat = "wedding_ring_";
  void Init(int32_t id, WeddingRingTier tier);
  // The catalogue's picture address with the resolution and the id filled in; empty without one.
  static std::string GetRingStaticUrl(int32_t id);
  void ReleaseAnimation();
  WeddingRingAnimation* currentInstance() const { return _instance.get(); }
  ::RemoteRawImage* staticImage() const { return _staticImage; }
  int32_t ringId() const { return _ringId; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
  void OnDestroying() override;

 private:
  void ShowStatic(int32_t id);
  void ResizePlaceholder();
  engine::Routine InstantiateRing(int32_t id, WeddingRingTier tier, uint64_t generation);
  VORL_OPTIONAL_PART(engine::SceneObject, _animationPlaceholder);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _staticImage);
  engine::Weak<WeddingRingAnimation> _instance;
  engine::RoutineHandle _loading;
  uint64_t _generation = 0;
  int32_t _ringId = 0;
};

// The ring with its title and love points, on the ring's own colour where the catalogue gives one.
class WeddingRingWithDataView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The grid's cells and the screens play the simple animation; the ring's preview the rich one.
  void Init(const Config::WeddingRing& ring, WeddingRingTier tier = WeddingRingTier::SimpleAnimation);
  WeddingRingView* ringView() const { return _ringView; }
  engine::Text* titleText() const { return _ringTitle; }
  engine::Text* lovePointsText() const { return _lovePoints; }
  engine::Image* ringBg() const { return _ringBg; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(WeddingRingView, _ringView);
  VORL_OPTIONAL_PART(engine::Image, _ringBg);
  VORL_OPTIONAL_PART(engine::Text, _ringTitle);
  VORL_OPTIONAL_PART(engine::Text, _lovePoints);
};

// One item of a ring picker.
struct WeddingRingData {
  Config::WeddingRing ring;
  bool isSelectable = false;
  std::function<void()> buttonPressed;
  // A button that starts a request (a purchase) is handed to the view's request helper, which
  // keeps it off while the request runs, instead of `buttonPressed`.
  std::function<void(engine::Button*)> requestPressed;
};

// One cell of a ring picker: the ring, its button (buy for its price, or select), and the owned
// mark of a ring the player has.
class WeddingRingGridElement : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IItemView<WeddingRingData> {
 public:
  void Initialize(const WeddingRingData& data, std::function<void(const WeddingRingData&)> itemPressed) override;
  void SetState(bool isSelectable, bool isOwned);
  void OnRingPressed();
  void OnButtonPressed();
  // The button's text for the data: "Select", or "Buy for" with the coin and the price.
  static std::string ButtonText(const WeddingRingData& data);
  const WeddingRingData& data() const { return _data; }
  engine::Button* actionButton() const { return _actionButton; }
  engine::Text* actionText() const { return _actionText; }
  engine::SceneObject* ownedMark() const { return _ownedMark; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(WeddingRingWithDataView, _ringWithData);
  VORL_OPTIONAL_PART(engine::Text, _actionText);
  VORL_OPTIONAL_PART(engine::Text, _ownedText);
  VORL_OPTIONAL_PART(engine::SceneObject, _ownedMark);
  VORL_OPTIONAL_BUTTON(_ringButton, OnRingPressed());
  VORL_OPTIONAL_BUTTON(_actionButton, OnButtonPressed());
  WeddingRingData _data;
  std::function<void(const WeddingRingData&)> _itemPressed;
};

// The relationship views' short numbers: thousands as "K", millions as "M", no decimals.
std::string WeddingShortPoints(int64_t value);
// Takes the cells a view made out of their container at once (they go at the frame's end).
void ClearWeddingCells(engine::SceneObject* container);

// The gallery's catalogue (four rings, two owned, a title with markup), installed when the
// options hold none; the module stays off, so no other view takes weddings for available.
void InstallWeddingGalleryCatalogue();

}  // namespace Vorl
