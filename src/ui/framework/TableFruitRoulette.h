#pragma once
// The fruit roulette over a table other than the bottle one: its panel is made on the table's
// screen once the roulette is on, opens from the table's button, connects to the roulette and
// gets the round's state once connected. The roulette registers the service; a table asks for it
// through its collaborators.

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace Vorl::UI {

class ITableFruitRoulette {
 public:
  // The roulette is on for the player.
  virtual bool isEnabled() const = 0;
  // Makes the panel on `screen` when there is none and sets it up; its balance opens the bank
  // through `onBalancePressed` with a place. Nothing while the roulette is off.
  virtual void Prepare(engine::SceneObject* screen, std::function<void(const std::string&)> onBalancePressed) = 0;
  // Counts the opening (`val`: from where on the table, `fromPlace`: the table), connects the
  // roulette and shows the panel; false when it has no panel to show.
  virtual bool Open(engine::SceneObject* screen, const std::string& val, const std::string& fromPlace) = 0;
  virtual bool isShowed(const engine::SceneObject* screen) const = 0;
  // The table hides: the panel closes and its round's pictures are cleared.
  virtual void Clear(engine::SceneObject* screen) = 0;

 protected:
  ~ITableFruitRoulette() = default;
};

}  // namespace Vorl::UI
