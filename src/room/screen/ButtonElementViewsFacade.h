#pragma once
#include <cstdint>
#include <vector>

#include "ui/widgets/effects/AButtonElementView.h"
#include "room/screen/ButtonPanelElementDataProvider.h"

namespace Vorl::Network::Events {
struct DialogsReceiveMessage;
}

namespace Vorl::Widgets {

// Binds the voice room's button views to their data and refreshes them when the player's tasks,
// messages, event currency or advert availability change.
class ButtonElementViewsFacade {
 public:
  ButtonElementViewsFacade(std::vector<AButtonElementView*> buttonViews, ButtonPanelElementDataProvider* dataProvider,
                           const ButtonPanelServices& game);
  ~ButtonElementViewsFacade();
  // Its handlers hold this object: it stays where it was made.
  ButtonElementViewsFacade(const ButtonElementViewsFacade&) = delete;
  ButtonElementViewsFacade& operator=(const ButtonElementViewsFacade&) = delete;

  void UpdateButtons();
  void SubscribeButtonsEvents(const ButtonPanelServices& game);
  void UnsubscribeButtonsEvents(const ButtonPanelServices& game);
  template <class T>
  T* GetButtonView() const {
    for (const auto& view : _buttonsViews)
      if (AButtonElementView* v = view.get(); v && typeid(*v) == typeid(T)) return static_cast<T*>(v);
    return nullptr;
  }
  // Nothing when no view of that class is bound.
  template <class T>
  void UpdateButton() {
    if (T* view = GetButtonView<T>()) view->UpdateButton();
  }
  int unreadMessagesIncrement() const { return _unreadMessagesIncrement; }

 private:
  void UpdateMessangerCounter();
  void UpdateEventContestCounter();
  void OnMessageReceived(const Network::Events::DialogsReceiveMessage& message);
  int UnreadCount() const;

  int _unreadMessagesIncrement = 0;
  std::vector<engine::Weak<AButtonElementView>> _buttonsViews;
  ButtonPanelElementDataProvider* _dataProvider;
  ButtonPanelServices _game;
  struct Subscriptions;
  std::unique_ptr<Subscriptions> _subscriptions;
};

}  // namespace Vorl::Widgets
