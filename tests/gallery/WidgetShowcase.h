#pragma once
// The gallery's stage for widgets: a screen on the app's background that instantiates widget
// prefabs and lets a sample set them up, so each widget is pictured as players see it.
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/ScreenContracts.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::UI::GallerySamples {

struct WidgetSample {
  std::string title;
  // Widget prefabs ("Widgets/hdpi/Timers") made one under the other in the stage's column.
  std::vector<std::string> prefabs;
  // Runs once they exist, with the made roots in the same order.
  std::function<void(const std::vector<engine::SceneObject*>&)> setup;
};

class WidgetShowcaseScreenView;

class WidgetShowcaseScreen : public AScreenViewModel<WidgetShowcaseScreenView> {
 public:
  VORL_UI_MODEL(WidgetShowcaseScreen)
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;
};

class WidgetShowcaseScreenView : public AScreenView<WidgetShowcaseScreen> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Build(const WidgetSample& sample);

 private:
  engine::Text* _title = nullptr;
  engine::SceneObject* _content = nullptr;
};

}  // namespace Vorl::UI::GallerySamples

#define VORL_WIDGET_SAMPLE(caseName, ...) \
  VORL_GALLERY_SAMPLE(::Vorl::UI::GallerySamples::WidgetShowcaseScreen, caseName, [] { return std::any(__VA_ARGS__); }, 30)
