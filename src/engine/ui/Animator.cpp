/*
 * Feeds named parameters into a QML item and watches which state the item settles in. The setters
 * go through Write, which keeps the value in _params and mirrors it into a property map that the
 * item's bindings read. OnCreated hands that map to the item and replays earlier values; Update
 * then compares the item's state with _reported and raises onStateReached.
 */
#include "engine/ui/Animator.h"

#include <QQmlListReference>
#include <QQmlPropertyMap>

#include "engine/loop/Time.h"
#include "engine/ui/UiInternal.h"

namespace engine {

struct Animator::Impl {
  // Parented to the item and destroyed with it; the QPointer then reads null, and the next
  // OnCreated builds a fresh map.
  QPointer<QQmlPropertyMap> map;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreated() {
  if (!_impl) _impl = std::make_unique<Impl>();
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  if (!_impl->map) {
    _impl->map = new QQmlPropertyMap(it);
    // Until this replay, values set before the item existed are in _params alone. Write assigns to
    // a key already present, so the loop's iterator stays valid.
    for (auto& [name, value] : _params) Write(name, value);
  }
  if (!ui::Write(it, "params", QVariant::fromValue<QObject*>(_impl->map)))
    it->setProperty("params", QVariant::fromValue<QObject*>(_impl->map));
  // The state at creation counts as reported, so only a later change is raised.
  _reported = currentState();
}

void Animator::Write(const std::string& name, const std::variant<bool, int, float>& value) {
  _params[name] = value;
  if (!_impl || !_impl->map) return;
  QVariant v = std::visit([](auto x) { return QVariant::fromValue(x); }, value);
  _impl->map->insert(QString::fromStdString(name), v);
}

void Animator::SetBool(const std::string& name, bool value) { Write(name, value); }
void Animator::SetInteger(const std::string& name, int value) { Write(name, value); }
void Animator::SetFloat(const std::string& name, float value) { Write(name, value); }

bool Animator::GetBool(const std::string& name) const {
  auto it = _params.find(name);
  return it != _params.end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
}

int Animator::GetInteger(const std::string& name) const {
  auto it = _params.find(name);
  return it != _params.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = _params.find(name);
  return it != _params.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
  // A counter at 4 becomes 5; an unset name, or one holding a bool or float, reads as 0 and
  // becomes 1.
  Write(name, GetInteger(name) + 1);
  _triggerFrame[name] = Time::frameCount();
}

void Animator::ResetTrigger(const std::string& name) {
  auto it = _triggerFrame.find(name);
  // Erasing the entry below makes a second reset in the same frame do nothing: 4, fired to 5, back
  // to 4, and it stays 4.
  if (it == _triggerFrame.end() || it->second != Time::frameCount()) return;
  _triggerFrame.erase(it);
  Write(name, GetInteger(name) - 1);
}

std::string Animator::currentState() const {
  QQuickItem* it = ItemFor(this);
  return it ? it->state().toStdString() : std::string();
}

bool Animator::isInTransition() const {
  QQuickItem* it = ItemFor(this);
  if (!it) return false;
  QQmlListReference transitions(it, "transitions");
  for (qsizetype i = 0; i < transitions.count(); ++i)
    if (QObject* t = transitions.at(i); t && t->property("running").toBool()) return true;
  return false;
}

void Animator::Update() {
  const std::string state = currentState();
  // A state left again before its transition ends is not raised, because _reported changes only
  // once the item is at rest.
  if (state == _reported || isInTransition()) return;
  _reported = state;
  onStateReached.Invoke(state);
}

}  // namespace engine
