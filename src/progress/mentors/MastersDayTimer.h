#pragma once
// The days-left badge of a padawan's quest row: pink with red text while two days or more are
// left, red with white text from the last day on, when the row's hint points at it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class MastersDayTimer : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The whole days left (the last part of a day counts as one), and whether it is the last day.
  struct Look {
    int days = 0;
    bool lastDay = false;
  };
  static Look LookOf(int64_t secondsLeft);

  // `endTime` on the server clock; `showHint` runs on the last day.
  void SetEndTime(uint64_t endTime, const std::function<void()>& showHint);
  void Show(int64_t secondsLeft, const std::function<void()>& showHint);
  std::string text() const;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _bg);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  // The badge's fixed colours: pink with red on the days before the last, red with white on it.
  const engine::Color _pink{0.97f, 0.85f, 0.85f, 1.0f};
  const engine::Color _red{0.94f, 0.12f, 0.34f, 1.0f};
  const engine::Color _white = engine::Color::white();
};

}  // namespace Vorl
