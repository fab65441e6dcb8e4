#pragma once
// Condition rows: a background, an icon and texts in a success or a failure look.
#include <memory>
#include <string>
#include <vector>

#include "core/utils/images/SpriteRef.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

// One look of a condition row.
struct ConditionCheckComponentData {
  engine::Color backgroundColor = engine::Color::white();
  engine::Color textColor = engine::Color::white();
  engine::Color iconColor = engine::Color::white();
  SpriteRef iconSprite;
};

class ConditionCheckComponentBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::shared_ptr<ConditionCheckComponentData> _successData;
  std::shared_ptr<ConditionCheckComponentData> _unSuccessData;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _background);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);

  // Background colour, icon sprite and icon colour of the success (or the failure) look.
  void Initialize(bool isSuccess);
  const std::shared_ptr<ConditionCheckComponentData>& successData() const { return _successData; }
  const std::shared_ptr<ConditionCheckComponentData>& unSuccessData() const { return _unSuccessData; }

 protected:
  void OnCreated() override;
  // The look of the last Initialize; none before it or without looks.
  ConditionCheckComponentData* _look = nullptr;
};

// A condition row with one text.
class ConditionCheckComponent : public ConditionCheckComponentBase {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  void Initialize(const std::string& text, bool isCompleted);

 protected:
  void OnCreated() override;
};

// A condition row with several texts, filled in order.
class ConditionCheckTextsComponent : public ConditionCheckComponentBase {
 public:
  std::vector<engine::Text*> _texts;
  // More texts than fields: the fields there are are filled and the shortfall logged; fields
  // beyond the given texts keep what they showed.
  void Initialize(const std::vector<std::string>& texts, bool isCompleted);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Widgets
