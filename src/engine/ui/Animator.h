#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/loop/Signal.h"
#include "engine/ui/UiElements.h"

namespace engine {

// The animation state machine of a UI element, in its prefab.
//
// Code sets named parameters; the prefab maps them to QML states and transitions through its
// `params` object (declare `property QtObject params: null` on the item):
//   states: State { name: "shown"; when: params && params.visible; ... }
// A trigger is a counter that rises by one each time it fires, so the prefab restarts an
// animation on its change:  property int special: params ? params.special || 0 : 0
//                           onSpecialChanged: specialAnimation.restart()
// onStateReached reports a state once the item is in it and no transition is running; the base
// state is reported as "".
class Animator : public UiBehaviour {
 public:
  Animator();
  ~Animator() override;
  Signal<const std::string&> onStateReached;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetTrigger(const std::string& name);
  // Takes back a trigger fired in this frame that nothing has seen yet (the counter steps back).
  void ResetTrigger(const std::string& name);
  // The item's current QML state ("" for the base state).
  std::string currentState() const;
  bool IsInState(const std::string& name) const { return currentState() == name; }
  bool isInTransition() const;

  struct Impl;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void Write(const std::string& name, const std::variant<bool, int, float>& value);
  std::map<std::string, std::variant<bool, int, float>> _params;
  std::map<std::string, int64_t> _triggerFrame;
  std::unique_ptr<Impl> _impl;
  std::string _reported = "\x01";  // nothing reported yet
};

}  // namespace engine
