/*
 * Shows the unread count on the messages button and turns a press on a ready-made text button into
 * a callback with its label. The counter view follows its data's count event until other messages
 * data arrives or the view is destroyed. Both views are registered by name during static
 * initialisation.
 */
#include "social/messages/MessagesButtonElementView.h"

#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

bool MessagesButtonElementData::isButtonActive() const { return _playerStats && _playerStats->needShowDialogsIcon; }

void MessagesButtonElementView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  ShowCounter(_counter, _counterText, 0);
}

void MessagesButtonElementView::Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) {
  BindParts();
  auto messages = std::dynamic_pointer_cast<MessagesButtonElementData>(data);
  if (!messages) return;
  // Must run before _data is replaced: the registration belongs to the old data's event and can
  // only be removed there.
  Unsubscribe();
  _baseData = messages;
  _data = messages;
  // The handler holds the view weakly, so an event that outlives the view finds null and does
  // nothing.
  auto self = weak<MessagesButtonElementView>();
  _subscription = messages->onMessagesCountUpdated.Add([self](int count) {
    if (auto* v = self.get()) ShowCounter(v->_counter, v->_counterText, count);
  });
}

void MessagesButtonElementView::Unsubscribe() {
  if (_data && _subscription) _data->onMessagesCountUpdated.RemoveRegistration(_subscription);
  _subscription = 0;
}

void MessagesButtonElementView::OnDestroying() { Unsubscribe(); }

void TextMessagesButtonView::OnCreated() { Bind(); }

void TextMessagesButtonView::Bind() {
  // OnCreated and Initialize both bind, in either order; a bound _button marks the work as done.
  if (_button) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void TextMessagesButtonView::Initialize(std::function<void(const std::string&)> onPressed) {
  Bind();
  _onPressed = std::move(onPressed);
}

void TextMessagesButtonView::OnPressed() {
  if (_onPressed) _onPressed(text());
}

std::string TextMessagesButtonView::text() const { return _text ? _text->text() : std::string(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kMessagesButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MessagesButtonElementView>("MessagesButtonElementView");
  engine::ComponentRegistry::Register<Vorl::TextMessagesButtonView>("TextMessagesButtonView");
  return true;
}();
}  // namespace
