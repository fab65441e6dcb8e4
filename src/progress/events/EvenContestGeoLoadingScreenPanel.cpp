/*
 * Fills the loading screen's event panel from a JSON record in the preferences, and does so anew
 * at each showing. Init reads the record, hides the panel if it holds too few flags, and otherwise
 * sets the title and asks for three flag pictures. The addresses it built stay readable through
 * flagAddress.
 */
#include "progress/events/EvenContestGeoLoadingScreenPanel.h"

#include "core/mapping/RecordReader.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"
#include "net/records/CompetitionRecords.h"
#include "progress/events/EventContestGeoScreen.h"
#include "progress/events/EventContestResourcesProvider.h"

namespace Vorl {

void EvenContestGeoLoadingScreenPanel::Init() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Cleared before the early return below, so a panel that hides itself reports no addresses from
  // an earlier showing.
  for (std::string& address : _addresses) address.clear();
  Config::GeoFlagsCachedConfig cached;
  const std::string text = engine::Preferences::GetString(Config::GeoFlagsCachedConfig::kPreferencesKey, "");
  std::string error;
  // A value that cannot be read counts as no flags.
  if (text.empty() || !Records::ReadJson(text, cached, error)) cached = {};
  // Two flags hide the panel; of five, the first three are used. The loop below relies on this
  // check for its indexes.
  if (cached.flags.size() < 3) {
    sceneObject()->SetActive(false);
    return;
  }
  // The cached title is the event's name: shown as it stands.
  if (_title) _title->SetText(cached.title);
  _template = cached.template_;
  engine::SceneObject* flags[] = {_flag1, _flag2, _flag3};
  for (int i = 0; i < 3; ++i) {
    _addresses[i] = EventContestResourcesProvider::GeoFlagFromTemplate(_template, cached.flags[static_cast<size_t>(i)], GeoFlagSize::medium);
    ShowEventGeoPicture(flags[i], _addresses[i]);
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kGeoLoadingPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EvenContestGeoLoadingScreenPanel>("EvenContestGeoLoadingScreenPanel");
  return true;
}();
}  // namespace
