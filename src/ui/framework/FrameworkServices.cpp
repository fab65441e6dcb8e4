// The process-wide answers of the framework's interfaces, installed by the app.
#include "ui/framework/SettingsErrors.h"
#include "ui/framework/TemplateInstances.h"

namespace Vorl::UI {
namespace {

std::shared_ptr<const ISettingsErrorTexts>& InstalledSettingsErrorTexts() {
  // Built on first use, so it can be set or read during static initialization too.
  static std::shared_ptr<const ISettingsErrorTexts> texts;
  return texts;
}

ITemplateInstances::Source g_templateInstancesSource = nullptr;

}  // namespace

void ISettingsErrorTexts::Set(std::shared_ptr<const ISettingsErrorTexts> texts) {
  InstalledSettingsErrorTexts() = std::move(texts);
}

// The pointer is borrowed: a later Set may destroy the object behind it. Null until one is set.
const ISettingsErrorTexts* ISettingsErrorTexts::Current() { return InstalledSettingsErrorTexts().get(); }

void ITemplateInstances::SetSource(Source source) { g_templateInstancesSource = source; }

// The source is asked at every call, so its answer may change between calls.
ITemplateInstances* ITemplateInstances::Current() { return g_templateInstancesSource ? g_templateInstancesSource() : nullptr; }

}  // namespace Vorl::UI
