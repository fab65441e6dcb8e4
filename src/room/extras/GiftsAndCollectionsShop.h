#pragma once
// Holds what the gift flights and the facade ask of it so far: the shop view it works over and
// its show, hide and reset. The gifts feature fills the panel; until then a show only marks the
// shop open, so the back key and the dialogs that wait for it behave as they will.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "room/extras/GiftsAndCollectionsShopView.h"

namespace Vorl {

class GiftsAndCollectionsShop {
 public:
  // One way of opening the shop, as the facade's forms hand it.
  struct Request {
    enum class Kind { CustomShortShop, Category, AnimationTarget, Multiple, CustomMultipleShortShop };
    Kind kind = Kind::Category;
    std::any playerIcon;  // or the players of a multiple short shop
    std::any freeGifts;
    int32_t shortShopType = 0;  // CustomShortShop: Free 0, DatingSim 1, SpeakersRoom 2, Novice 3, CongratsLeague 4
    std::any category;
    std::any animationTarget;
    std::any giftList;
    std::any profileTargets;
    std::string placeFrom;
    bool blurBackground = true;
    std::function<void()> onGiftsSent;
    std::function<void()> onGiftSendFailed;
    // The panel's anchored position after a multiple show: (0, -15).
    bool movePanelToMultiplePosition = false;
  };

  explicit GiftsAndCollectionsShop(GiftsAndCollectionsShopView* view) {
    if (view) _view = view->weak<GiftsAndCollectionsShopView>();
  }
  // None once the view is gone.
  GiftsAndCollectionsShopView* view() const { return _view.get(); }

  void Show(Request request) {
    requests.push_back(std::move(request));
    _visible = true;
  }
  void Hide() { _visible = false; }
  bool IsVisible() const { return _visible; }
  // Logout: closed, with nothing of the last account's requests kept.
  void Reset() {
    _visible = false;
    requests.clear();
  }
  // The shows asked for, newest last.
  std::vector<Request> requests;

 private:
  engine::Weak<GiftsAndCollectionsShopView> _view;
  bool _visible = false;
};

}  // namespace Vorl
