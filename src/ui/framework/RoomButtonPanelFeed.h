#pragma once
// The feature buttons of a room's side panel (tasks, messages, the pass, VIP, adverts, the event
// contest, the sub-menu, the fruit roulette): each button view is bound to its feature's data and
// shows or hides as that data says, again whenever the player's tasks, messages, event currency
// or advert availability change. The composition root makes one for each screen that asks.

#include <vector>

namespace Vorl::Widgets {
class AButtonElementView;
class RoomButtonPanel;
}  // namespace Vorl::Widgets

namespace Vorl::UI {

class IRoomButtonPanelFeed {
 public:
  virtual ~IRoomButtonPanelFeed() = default;
  // Once per panel: every view takes the panel and its feature's data (a second call does nothing).
  virtual void BindViews(Widgets::RoomButtonPanel* panel, const std::vector<Widgets::AButtonElementView*>& views) = 0;
  virtual bool bound() const = 0;
  // Every bound button as its data says now.
  virtual void UpdateButtons() = 0;
  // The buttons follow the player's changes while subscribed; nothing before views are bound.
  virtual void SubscribeButtonsEvents() = 0;
  virtual void UnsubscribeButtonsEvents() = 0;
};

}  // namespace Vorl::UI
