#pragma once
// The padawan-quest button on a room seat: its icon tells whether the quest wants attention, is
// waiting or has coins to collect, and its hint points at it.

#include <string>

#include "engine/loop/Scene.h"

namespace engine {
class Image;
}
namespace Vorl::Widgets {
class PopupWithArrow;
}

namespace Vorl {

enum class PadawanQuestIconType { None = 0, Attention = 1, Waiting = 2, Coin = 3 };

class MastersSlotButtonView : public engine::Component {
 public:
  void SetActive(bool value);
  // The sprite of the state; `None` changes nothing.
  void SetIcon(PadawanQuestIconType iconType);
  // The hint points at the button, not from the bottom.
  void ShowHint();

  std::string iconSprite() const;
  bool isHintShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();

  engine::Image* _buttonIcon = nullptr;
  std::string _attentionSprite;
  std::string _waitingSprite;
  std::string _coinSprite;
  Widgets::PopupWithArrow* _hint = nullptr;
  bool _bound = false;
};

}  // namespace Vorl
