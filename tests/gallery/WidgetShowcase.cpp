/*
 * Stages one widget sample: the screen unpacks the sample passed as its opening parameter, and its
 * view sets the title, instantiates the prefabs in order and then hands the made roots to the
 * sample's setup.
 */
#include "gallery/WidgetShowcase.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {

engine::Routine WidgetShowcaseScreen::OnShowing(ProgressStatePtr state, std::any parameter) {
  co_await AScreenViewModel<WidgetShowcaseScreenView>::OnShowing(state, parameter);
  auto* view = dynamic_cast<WidgetShowcaseScreenView*>(this->view());
  // any_cast on an address gives null unless the parameter holds exactly a WidgetSample, and Build
  // is then skipped.
  if (auto* sample = std::any_cast<WidgetSample>(&parameter); sample && view) view->Build(*sample);
}

void WidgetShowcaseScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  parts.Bind(_title, "_title");
  parts.Bind(_content, "_content");
}

void WidgetShowcaseScreenView::Build(const WidgetSample& sample) {
  _title->SetText(sample.title);
  std::vector<engine::SceneObject*> made;
  for (const std::string& prefab : sample.prefabs) made.push_back(engine::Prefabs::Instantiate(prefab, _content));
  // Setup is optional; calling an empty std::function would throw.
  if (sample.setup) sample.setup(made);
}

VORL_SCREEN_RESOURCE(WidgetShowcaseScreen, "WidgetShowcase", WidgetShowcaseScreenView)

}  // namespace Vorl::UI::GallerySamples
