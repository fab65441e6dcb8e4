/*
 * Gives C++ controls a handle on QML items. Values such as checked, text and value live in the
 * item's properties: getters read them back, setters write them, and the item's change signals are
 * what raise the controls' events. OnCreated calls Connect, where each control hooks those signals
 * with handlers that hold a weak handle, so a signal arriving after the control is gone does
 * nothing. The WithoutNotify setters raise _silent around the write, which relies on the handler
 * running before the write returns.
 */
#include "engine/ui/UiControls.h"

#include <QMetaMethod>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "engine/device/Log.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Ui.h"
#include <cmath>
#include "engine/ui/UiInternal.h"

namespace engine {

struct UiControl::Links {
  std::vector<QMetaObject::Connection> connections;
  ~Links() {
    for (auto& c : connections) QObject::disconnect(c);
  }
};

namespace {

// A component counts as active only while it sits on a scene object and is enabled in the tree.
bool Active(const Component* c) { return c->sceneObject() && c->isEnabledInTree(); }

std::string TextOf(QQuickItem* it) { return it ? it->property("text").toString().toStdString() : std::string(); }

}  // namespace

namespace {
// The result tells whether the signal was hooked; Button::Connect uses it to try one signature
// after another.
bool Forward(QQuickItem* item, const char* signature, std::function<void()> fn) {
  return ui::OnSignal(item, signature, std::move(fn));
}
}  // namespace

UiControl::UiControl() = default;
// Defaulted here, where Links is a complete type, because the owning pointer has to be able to
// delete it.
UiControl::~UiControl() = default;

void UiControl::OnCreated() {
  _links = std::make_unique<Links>();
  Connect();
}

// QQuickItem::isEnabled is the effective state, so this is also false when a parent item is
// disabled.
bool UiControl::interactable() const {
  QQuickItem* it = ItemFor(this);
  return it && it->isEnabled();
}

// The wish is remembered apart from the item's state. While an answer is awaited the item stays
// disabled, and SetInteractable(true) takes effect once SetAwaitingAnswer(false) runs.
void UiControl::SetInteractable(bool v) {
  _wanted = v;
  if (_awaiting) _setWhileAwaiting = true;
  if (QQuickItem* it = ItemFor(this)) it->setEnabled(v && !_awaiting);
}

void UiControl::SetAwaitingAnswer(bool awaiting) {
  // A repeated call must stop here: a second true would read the item disabled by the first one
  // and store that as the wanted state.
  if (awaiting == _awaiting) return;
  QQuickItem* it = ItemFor(this);
  // Read from the item before it is disabled, so that the end of the wait restores the state it
  // had.
  if (awaiting && it) _wanted = it->isEnabled();
  if (awaiting) _setWhileAwaiting = false;
  _awaiting = awaiting;
  if (it) it->setEnabled(_wanted && !_awaiting);
}

// ---- Button

void Button::Connect() {
  auto self = weak<Button>();
  auto click = [self] {
    // Only the component's state is checked here, because a disabled item gets no pointer input in
    // the first place.
    if (Button* b = self.get(); b && Active(b)) b->onClick.Invoke();
  };
  // A declared `signal clicked()`, or a MouseArea's clicked(mouse).
  if (Forward(ItemFor(this), "clicked()", click) || Forward(ItemFor(this), "clicked(QQuickMouseEvent*)", click)) return;
  // An element with no click of its own (a code-made blocker, a plain panel) gets a catcher.
  QQuickItem* base = ui::ItemOf(sceneObject());
  // The catcher fills the object's own item, so it follows that item's size.
  if (QQuickItem* catcher = ui::CreateItem("import QtQuick\nMouseArea { anchors.fill: parent }", base)) {
    catcher->setObjectName("vorlClickCatcher");
    Forward(catcher, "clicked(QQuickMouseEvent*)", click);
  }
}

// A click from code passes the same conditions as a finger's: an inactive or non-interactable
// button ignores it. InputField::Submit comes through here.
void Button::Click() {
  if (!Active(this) || !interactable()) return;
  onClick.Invoke();
}

// ---- DragHandle

void DragHandle::OnBeginDrag(PointerInput& eventData) {
  _dragging = true;
  onBeginDrag.Invoke(eventData);
}

void DragHandle::OnDrag(PointerInput& eventData) {
  // Moves count only between a begin and an end, so listeners never see a drag that did not start.
  if (_dragging) onDrag.Invoke(eventData);
}

void DragHandle::OnEndDrag(PointerInput& eventData) {
  if (!_dragging) return;
  // Cleared before the event, so a listener already finds the drag over and a second end is
  // ignored.
  _dragging = false;
  onEndDrag.Invoke(eventData);
}

// ---- Toggle

void Toggle::Connect() {
  auto self = weak<Toggle>();
  Forward(ItemFor(this), "checkedChanged()", [self] {
    Toggle* t = self.get();
    if (!t) return;
    const bool on = t->isOn();
    // The group settles before this toggle's listeners run. With A on and B tapped, Changed(B,
    // true) turns A off, A reports false, and then B reports true.
    if (ToggleGroup* g = t->_group.get()) g->Changed(t, on);
    // A group that put the toggle back on has already made the change that counts.
    if (t->_silent || t->isOn() != on) return;
    if (self.get()) t->onValueChanged.Invoke(on);
  });
}

// The group keeps plain pointers to its toggles, so a toggle must leave before it dies. The
// toggle's own link is weak, so the group may go first.
Toggle::~Toggle() {
  if (ToggleGroup* g = _group.get()) g->Remove(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.get()) old->Remove(this);
  _group = group ? group->weak<ToggleGroup>() : Weak<ToggleGroup>();
  if (group) {
    group->Add(this);
    // A toggle that joins while on becomes the chosen one and turns the others off. One that joins
    // while off changes nothing, even if the group then has no toggle on.
    if (isOn()) group->Changed(this, true);
  }
}

Toggle* ToggleGroup::activeToggle() const {
  for (Toggle* t : _toggles)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::Add(Toggle* toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) { std::erase(_toggles, toggle); }

void ToggleGroup::Changed(Toggle* toggle, bool on) {
  if (on) {
    // Iterates over a copy, because SetIsOn(false) runs listeners that may add or remove toggles.
    const auto others = _toggles;
    for (Toggle* t : others)
      if (t != toggle && t->isOn()) t->SetIsOn(false);
  } else if (!allowSwitchOff && !activeToggle()) {
    // Tapping the chosen option again keeps it chosen; the change back is silent.
    const bool silent = toggle->_silent;
    // Tapping the chosen toggle A: its item goes off, no other is on, and A is put back on here.
    // The nested signal stops at _silent, and the outer handler sees isOn() differ from its own
    // false and stops too. The old flag is restored, not cleared, since this may run inside
    // SetIsOnWithoutNotify.
    toggle->_silent = true;
    toggle->SetIsOn(true);
    toggle->_silent = silent;
  }
}

bool Toggle::isOn() const {
  QQuickItem* it = ItemFor(this);
  return it && it->property("checked").toBool();
}

void Toggle::SetIsOn(bool on) {
  if (QQuickItem* it = ItemFor(this)) ui::Write(it, "checked", on);
}

// Silences this toggle's own listeners only. The group still reacts, and toggles it turns off as a
// result report their change.
void Toggle::SetIsOnWithoutNotify(bool on) {
  _silent = true;
  SetIsOn(on);
  _silent = false;
}

// ---- InputField

void InputField::Connect() {
  auto self = weak<InputField>();
  QQuickItem* it = ItemFor(this);
  Forward(it, "textChanged()", [self] {
    InputField* f = self.get();
    if (!f) return;
    // Cut first, so that listeners read a text within the limit.
    f->EnforceLimit();
    if (!f->_silent) f->onValueChanged.Invoke(f->text());
  });
  Forward(it, "editingFinished()", [self] {
    if (InputField* f = self.get()) f->onEndEdit.Invoke(f->text());
  });
  // Return, not a focus loss: only the key submits.
  Forward(it, "accepted()", [self] {
    if (InputField* f = self.get()) f->Submit();
  });
}

void InputField::SetSubmitButton(Button* button) { _submitButton = button ? button->weak<Button>() : Weak<Button>(); }

// An empty text or a missing button submits nothing; otherwise Button::Click decides by the
// button's own state.
void InputField::Submit() {
  Button* button = _submitButton.get();
  if (!button || text().empty()) return;
  button->Click();
}

std::string InputField::text() const { return TextOf(ItemFor(this)); }

namespace {
// The first `limit` characters (code points): a surrogate pair is never split.
QString CutToCharacters(const QString& v, int limit) {
  // For "a", an emoji and "b" (4 units) with limit 2, units goes to 1 and then 3, so the emoji is
  // kept whole.
  int units = 0, chars = 0;
  while (units < v.size() && chars < limit) {
    units += (v[units].isHighSurrogate() && units + 1 < v.size()) ? 2 : 1;
    ++chars;
  }
  return v.left(units);
}
}  // namespace

void InputField::EnforceLimit() {
  QQuickItem* it = ItemFor(this);
  if (!it || _limit <= 0) return;
  const QString v = it->property("text").toString();
  const QString cut = CutToCharacters(v, _limit);
  // The cut is a prefix, so equal sizes mean equal texts. Writing only on a difference also ends
  // the recursion: the write raises textChanged, which comes back here and finds nothing to cut.
  if (cut.size() != v.size()) it->setProperty("text", cut);
}

void InputField::SetText(const std::string& value) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  QString v = QString::fromStdString(value);
  if (_limit > 0) v = CutToCharacters(v, _limit);
  // An unchanged text is not written.
  if (v == it->property("text").toString()) return;
  it->setProperty("text", v);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  _silent = true;
  SetText(value);
  _silent = false;
}

std::string InputField::placeholder() const {
  QQuickItem* it = ItemFor(this);
  return it ? it->property("placeholderText").toString().toStdString() : std::string();
}

void InputField::SetPlaceholder(const std::string& value) {
  ui::Write(ItemFor(this), "placeholderText", QString::fromStdString(value));
}

int InputField::characterLimit() const { return _limit; }

void InputField::SetCharacterLimit(int limit) {
  // Zero means no limit, and negative values become zero.
  _limit = std::max(0, limit);
  // The text item counts UTF-16 units and would cut an emoji in half; it only stops typing far
  // past the limit, and the handle cuts at whole characters.
  ui::Write(ItemFor(this), "maximumLength", _limit > 0 ? std::min(32767, _limit * 2) : 32767);
  // A text already in the field is cut to the new limit at once. A limit of 10 gives a
  // maximumLength of 20, room for ten emoji of two units each.
  EnforceLimit();
}

void InputField::SetContentType(InputContentType type) {
  _contentType = type;
  QQuickItem* it = ItemFor(this);
  // TextInput.Normal 0, TextInput.Password 2.
  ui::Write(it, "echoMode", type == InputContentType::Password ? 2 : 0);
  // These hints steer the input method; nothing here checks the text itself. Types without a case
  // keep ImhNone.
  int hints = Qt::ImhNone;
  if (type == InputContentType::IntegerNumber) hints = Qt::ImhDigitsOnly;
  if (type == InputContentType::EmailAddress) hints = Qt::ImhEmailCharactersOnly;
  if (type == InputContentType::Password) hints = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
  if (type == InputContentType::VisiblePassword) hints = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
  ui::Write(it, "inputMethodHints", hints);
}

bool InputField::isFocused() const {
  QQuickItem* it = ItemFor(this);
  // An item that declares inputFocused speaks for itself; others are judged by their own active
  // focus.
  if (it && ui::Has(it, "inputFocused")) return it->property("inputFocused").toBool();
  return it && it->hasActiveFocus();
}

int InputField::caretPosition() const {
  QQuickItem* it = ItemFor(this);
  if (!it || !ui::Has(it, "cursorPosition")) return 0;
  const QString v = it->property("text").toString();
  // cursorPosition counts UTF-16 units, while callers get whole characters: after an emoji and "b"
  // it is 3, and the result is 2. The clamp keeps the loop inside the text.
  const int units = std::clamp(it->property("cursorPosition").toInt(), 0, static_cast<int>(v.size()));
  int chars = 0;
  for (int i = 0; i < units; ++i, ++chars)
    if (v[i].isHighSurrogate() && i + 1 < units) ++i;
  return chars;
}

// The reverse of caretPosition: position 1 after a leading emoji becomes unit 2. Negative
// positions land at the start, and those past the end at the end.
void InputField::SetCaretPosition(int position) {
  QQuickItem* it = ItemFor(this);
  if (!it || !ui::Has(it, "cursorPosition")) return;
  const QString v = it->property("text").toString();
  int units = 0;
  for (int chars = 0; units < v.size() && chars < position; ++chars) units += v[units].isHighSurrogate() && units + 1 < v.size() ? 2 : 1;
  it->setProperty("cursorPosition", units);
}

void InputField::ActivateInputField() {
  if (QQuickItem* it = ItemFor(this)) it->forceActiveFocus();
}

void InputField::DeactivateInputField() {
  QQuickItem* it = ItemFor(this);
  if (it && (it->hasActiveFocus() || isFocused())) {
    // The focus may sit on the text item inside the field: it lets go too, or the window's
    // focus scope would hand the focus straight back to it.
    if (QQuickItem* inner = it->window() ? it->window()->activeFocusItem() : nullptr; inner && it->isAncestorOf(inner))
      inner->setFocus(false);
    it->setFocus(false);
    // The content item takes the focus, so keys no longer go to the field.
    if (it->window()) it->window()->contentItem()->forceActiveFocus();
  }
}

// ---- Slider

void Slider::Connect() {
  auto self = weak<Slider>();
  Forward(ItemFor(this), "valueChanged()", [self] {
    if (Slider* s = self.get(); s && !s->_silent) s->onValueChanged.Invoke(s->value());
  });
}

float Slider::value() const {
  QQuickItem* it = ItemFor(this);
  return it ? it->property("value").toFloat() : 0;
}

// Clamped to the range in force now, so set the range first: with 0 to 1, SetValue(5) writes 1.
// The minimum must not exceed the maximum, as std::clamp requires.
void Slider::SetValue(float v) { ui::Write(ItemFor(this), "value", std::clamp(v, minValue(), maxValue())); }

void Slider::SetValueWithoutNotify(float v) {
  _silent = true;
  SetValue(v);
  _silent = false;
}

float Slider::minValue() const {
  QQuickItem* it = ItemFor(this);
  return it && ui::Has(it, "from") ? it->property("from").toFloat() : 0.0f;
}

float Slider::maxValue() const {
  QQuickItem* it = ItemFor(this);
  return it && ui::Has(it, "to") ? it->property("to").toFloat() : 1.0f;
}

// Not silenced: if the item moves its value to fit the new range, onValueChanged reports it.
void Slider::SetRange(float min, float max) {
  QQuickItem* it = ItemFor(this);
  ui::Write(it, "from", min);
  ui::Write(it, "to", max);
}

float Slider::normalizedValue() const {
  const float span = maxValue() - minValue();
  // An empty range gives 0 instead of a division by zero; 15 in 10 to 20 gives 0.5.
  return span == 0 ? 0 : (value() - minValue()) / span;
}

// ---- Dropdown

void Dropdown::Connect() {
  auto self = weak<Dropdown>();
  Forward(ItemFor(this), "currentIndexChanged()", [self] {
    if (Dropdown* d = self.get(); d && !d->_silent) d->onValueChanged.Invoke(d->value());
  });
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  QStringList list;
  for (auto& o : _options) list << QString::fromStdString(o);
  // A new model can move the item's current index; that is not a user's choice, so it is not
  // reported.
  _silent = true;
  ui::Write(ItemFor(this), "model", list);
  _silent = false;
}

int Dropdown::value() const {
  QQuickItem* it = ItemFor(this);
  // Without an item the answer is -1, which no option has.
  return it ? it->property("currentIndex").toInt() : -1;
}

void Dropdown::SetValue(int index) { ui::Write(ItemFor(this), "currentIndex", index); }

void Dropdown::SetValueWithoutNotify(int index) {
  _silent = true;
  SetValue(index);
  _silent = false;
}

}  // namespace engine
