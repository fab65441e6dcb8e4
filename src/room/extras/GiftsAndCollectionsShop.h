#pragma once
// Holds only what the gift flights ask of it so far: the shop view it works over.

#include "engine/loop/Scene.h"
#include "room/extras/GiftsAndCollectionsShopView.h"

namespace Vorl {

class GiftsAndCollectionsShop {
 public:
  explicit GiftsAndCollectionsShop(GiftsAndCollectionsShopView* view) {
    if (view) _view = view->weak<GiftsAndCollectionsShopView>();
  }
  // None once the view is gone.
  GiftsAndCollectionsShopView* view() const { return _view.get(); }

 private:
  engine::Weak<GiftsAndCollectionsShopView> _view;
};

}  // namespace Vorl
