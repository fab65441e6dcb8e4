#pragma once
#include <functional>
#include <string>

#include "core/reactive/Event.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class PlayerStats;

// The private messages button: shown when the player state asks for the dialogs icon; its badge
// counts the unread messages.
class MessagesButtonElementData : public Widgets::ButtonPanelElementData {
 public:
  explicit MessagesButtonElementData(const PlayerStats* playerStats) : _playerStats(playerStats) {}
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::messanger; }
  bool isButtonActive() const override;
  Utils::Event<int> onMessagesCountUpdated;
  void UpdateMessagesCount(int count) { onMessagesCountUpdated.Invoke(count); }

 private:
  const PlayerStats* _playerStats;
};

class MessagesButtonElementView : public Widgets::AButtonElementView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _counter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counterText);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::messanger; }
  void Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) override;

 protected:
  void BindParts() override;
  void OnDestroying() override;

 private:
  void Unsubscribe();
  std::shared_ptr<MessagesButtonElementData> _data;
  uint64_t _subscription = 0;
};

// A ready-made text on a button: pressing it sends its own label, as it reads at that moment.
class TextMessagesButtonView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::function<void(const std::string&)> onPressed);
  void OnPressed();
  std::string text() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_BUTTON_OR_OWN(_button, OnPressed());
  std::function<void(const std::string&)> _onPressed;
};

}  // namespace Vorl
