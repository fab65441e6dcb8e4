#pragma once
// The small sale badge with a countdown that the coin panel carries: a message, the time left and
// one of four looks; the coins-bonus look swings between a short and a long text. Hidden while the
// message is empty.

#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
class Image;
class ContentSizeFitter;
}  // namespace engine

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::UI {

class SaleSticker : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  enum class Type { Orange = 0, Red = 1, Black = 2, CoinsBonusSale = 3 };

  // One look of the sticker.
  struct Behaviour {
    Type type = Type::Orange;
    std::string background;
    bool fittingSize = true;
    engine::Vector2 size{};
    bool animated = false;
    engine::Color stickerColor = engine::Color::white();
    engine::Color textColor = engine::Color::white();
  };

  // `leftTime` in seconds.
  void Setup(const std::string& message, int leftTime, Type type);

  // The looks, one per type; the layout may replace them.
  std::vector<Behaviour> behaviours = DefaultBehaviours();
  float collapsedTime = 5.0f;
  float expandedTime = 5.0f;
  float animationTime = 0.5f;
  float sizeBorder = 20.0f;
  std::string collapsedTextKey = "coins_sale_sticker";
  std::string expandedTextKey = "coins_sale_sticker_big";

  // What the sticker shows now (for the views that hold it and for tests).
  const std::string& message() const { return _message; }
  Type type() const { return _type; }
  bool bonusAnimationRunning() const { return !_bonus.empty() && _bonus.IsRunning(); }

  static std::vector<Behaviour> DefaultBehaviours();
  // The animation's curve: eased in and out, clamped to 0..1.
  static float Curve(float t);

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  engine::Routine BonusAnimation();
  engine::Routine Resize(float from, float to, float duration, float firstFrom, float firstTo, float secondFrom, float secondTo);
  float WidthFor(engine::Text* text) const;

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _stickerText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _animatedText1);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _animatedText2);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  // The template's timer text, or else the timer's own text.
  engine::Text* _timerText = nullptr;
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Text, _timerTextPart, "_timerText");
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _background);
  engine::ContentSizeFitter* _sizeFitter = nullptr;
  engine::RoutineHandle _bonus;
  std::string _message;
  Type _type = Type::Orange;
};

}  // namespace Vorl::UI
