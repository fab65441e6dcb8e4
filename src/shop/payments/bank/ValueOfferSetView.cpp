/*
 * Shows one avatar per cosmetic set and recycles the avatars between fills. Each fill moves the
 * shown avatars to a pool, hides the whole pool, then takes back as many as there are sets, making
 * new ones when the pool runs out. The shown avatars and their frames are kept in two lists of
 * equal order, and a press uses the position in the first to find the frame in the second.
 */
#include "shop/payments/bank/ValueOfferSetView.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "net/records/Profile.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/player/GoodsAvatarSlot.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

namespace {

// A set's rarity is the rarest of its goods; a missing good counts nothing.
uint32_t ValueOfferSetRarity(const SetOfGoods& set) {
  // A frame of rarity 2, no hat and an icon of rarity 4 give 4; a set with no goods at all stays
  // at 0.
  uint32_t rarity = 0;
  for (const ExpiredGood* good : {&set.frame, &set.hat, &set.icon})
    if (!good->id.empty()) rarity = std::max(rarity, Widgets::FrameRarityData::GetRarityOfGood(good));
  return rarity;
}

}  // namespace

void ValueOfferSetView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Without a shelf part the view stands in for it, so an empty fill then hides the whole view.
  _bigRewardSlotParent = _shelfPart ? _shelfPart.get() : sceneObject();
  _collectionWidget = engine::Prefabs::FindTemplate(sceneObject(), "_collectionWidget");
}

// Hands out a widget that is in neither list; the caller must add it to the shown ones, or it
// could not be reused. Null means no avatar can be made.
Widgets::GoodsAvatarSlot* ValueOfferSetView::TakeWidget() {
  if (!_collectionWidgetsPool.empty()) {
    Widgets::GoodsAvatarSlot* widget = _collectionWidgetsPool.front();
    _collectionWidgetsPool.erase(_collectionWidgetsPool.begin());
    return widget;
  }
  if (!_collectionWidget) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_collectionWidget, _bigRewardSlotParent);
  auto* widget = made ? made->FindComponent<Widgets::GoodsAvatarSlot>() : nullptr;
  if (!widget) {
    // An instance without an avatar slot is of no use and would otherwise stay on the shelf.
    if (made) engine::SceneObject::Destroy(made);
    return nullptr;
  }
  if (auto* rect = engine::RectTransform::Of(made)) rect->SetLocalScale({1, 1, 1});
  // Wired once, at making; pooled avatars keep their listener. It captures the widget rather than
  // an index, because positions change from fill to fill.
  if (auto* button = made->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<ValueOfferSetView>(), slot = widget->weak<Widgets::GoodsAvatarSlot>()] {
      if (auto* view = self.get()) view->OnWidgetPressed(slot.get());
    });
  return widget;
}

void ValueOfferSetView::Initialize(const std::vector<SetOfGoods>& rewardedSets, const Profile* player, Pressed onPressed) {
  Bind();
  _onPressed = std::move(onPressed);
  _frames.clear();
  _bigRewardSlotParent->SetActive(!rewardedSets.empty());
  // Everything returns to the pool before anything is taken. With three shown and two sets to
  // come, three go back and are hidden, two are switched on again and one stays hidden in the
  // pool.
  for (Widgets::GoodsAvatarSlot* widget : _collectionWidgetsOnScene) _collectionWidgetsPool.push_back(widget);
  _collectionWidgetsOnScene.clear();
  for (Widgets::GoodsAvatarSlot* widget : _collectionWidgetsPool) widget->sceneObject()->SetActive(false);
  for (const SetOfGoods& set : rewardedSets) {
    Widgets::GoodsAvatarSlot* widget = TakeWidget();
    // Stops the fill, leaving both lists equally long; the remaining sets are not shown.
    if (!widget) break;
    widget->sceneObject()->SetActive(true);
    // Takes the good by reference, since the address returned must be that of the caller's set,
    // not of a local copy.
    auto goodOrNone = [](const ExpiredGood& good) { return good.id.empty() ? nullptr : &good; };
    widget->Initialize(player ? player->photo : nullptr, player ? player->gender : Gender::Male,
                       player ? player->firstName : std::string(), goodOrNone(set.frame), goodOrNone(set.hat),
                       goodOrNone(set.icon), ValueOfferSetRarity(set));
    _collectionWidgetsOnScene.push_back(widget);
    // A copy, because presses come after the caller's sets may be gone.
    _frames.push_back(set.frame);
  }
}

void ValueOfferSetView::OnWidgetPressed(const Widgets::GoodsAvatarSlot* widget) {
  if (!_onPressed || !widget) return;
  // An avatar no longer among the shown ones matches nothing, and its press is ignored.
  for (size_t i = 0; i < _collectionWidgetsOnScene.size() && i < _frames.size(); ++i) {
    if (_collectionWidgetsOnScene[i] != widget) continue;
    const engine::RectTransform* rect = engine::RectTransform::Of(widget->sceneObject());
    // A set without a frame passes null, so the receiver has to accept it.
    _onPressed(_frames[i].id.empty() ? nullptr : _frames[i].readOnly(), rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect());
    return;
  }
}

}  // namespace Vorl

namespace {
// Registers both forms under their own names, though the second adds no code.
[[maybe_unused]] const bool kValueOfferSetViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ValueOfferSetView>("ValueOfferSetView");
  engine::ComponentRegistry::Register<Vorl::ValueOfferSetViewTMP>("ValueOfferSetViewTMP");
  return true;
}();
}  // namespace
