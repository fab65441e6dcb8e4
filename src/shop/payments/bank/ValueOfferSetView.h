#pragma once
// A value offer's cosmetic sets: one avatar per set of a frame, a hat and an icon, worn by the
// player, on a shelf shown only when there is a set. The avatars are kept and reused between fills.

#include <functional>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"
#include "net/records/GoodsRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class ExpiredGoodReadOnly;
class Profile;
namespace Widgets {
class GoodsAvatarSlot;
}

class ValueOfferSetView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Pressed = std::function<void(const ExpiredGoodReadOnly*, engine::Rect)>;
  // Template parts: "_bigRewardSlotParent" (the shelf) and the avatar template "_collectionWidget"
  // (an avatar slot with a Button on its root, which names the set's frame).
  void Initialize(const std::vector<SetOfGoods>& rewardedSets, const Profile* player, Pressed onPressed);
  const std::vector<Widgets::GoodsAvatarSlot*>& shownWidgets() const { return _collectionWidgetsOnScene; }
  size_t pooledWidgets() const { return _collectionWidgetsPool.size(); }
  engine::SceneObject* shelf() {
    Bind();
    return _bigRewardSlotParent;
  }

 private:
  void Bind();
  Widgets::GoodsAvatarSlot* TakeWidget();
  void OnWidgetPressed(const Widgets::GoodsAvatarSlot* widget);
  bool _bound = false;
  // The shelf: its part, else the view itself.
  engine::SceneObject* _bigRewardSlotParent = nullptr;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _shelfPart, "_bigRewardSlotParent");
  engine::SceneObject* _collectionWidget = nullptr;
  std::vector<Widgets::GoodsAvatarSlot*> _collectionWidgetsPool;
  std::vector<Widgets::GoodsAvatarSlot*> _collectionWidgetsOnScene;
  // The frame each shown avatar wears, in their order.
  std::vector<ExpiredGood> _frames;
  Pressed _onPressed;
};

// The form the value offer's items and the bank embed; it fills and recycles its avatars the same way.
class ValueOfferSetViewTMP : public ValueOfferSetView {};

}  // namespace Vorl
