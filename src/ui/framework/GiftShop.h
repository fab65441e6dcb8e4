#pragma once
// The gift shop over the current screen as the features see it once it is open: the switches an
// opener sets after a show. The room's shop answers it; the facade holds the one that stands
// (`UI::Openers::giftShop`) and opens it (`UI::Openers::ShowGiftAndCollectionsShop`).

namespace engine {
class RectTransform;
}

namespace Vorl::UI {

class GiftShop {
 public:
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetGiftsTabVisible() = 0;
  virtual void SetCollectionsTabVisible() = 0;
  virtual void UseMultipleGiftsPosition() = 0;
  virtual void SetEnableCloseBack(bool enable) = 0;
  // The shop stands in the place given (a panel's gift shop place on screen) and leaves the taps
  // around it to what is under it.
  virtual void DockTo(engine::RectTransform* place) = 0;

 protected:
  ~GiftShop() = default;
};

}  // namespace Vorl::UI
