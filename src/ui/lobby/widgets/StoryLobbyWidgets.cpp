/*
 * Fills two lobby cards and gives each a press handler that opens a screen through TopPanelOpen.
 * Initialize binds the parts, resets the press and stores the controller before it checks the
 * config; a failed check is logged and ends the method before a handler is set. The first card
 * also derives its title and alert icon from the config and the controller's current dialog.
 */
#include "ui/lobby/widgets/StoryLobbyWidgets.h"

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "ui/lobby/top/TopPanelOpen.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::UI {

namespace {
std::string StoryLobbyWidgetsLocalized(const char* key, const char* text) { return Shell::LocalizationData::instance().GetString(key, text); }
}  // namespace

// ---- DatingRoutesLobbyWidget

void DatingRoutesLobbyWidget::BindParts() {
  LobbyWidget::BindParts();
}

void DatingRoutesLobbyWidget::Initialize(DatingRoutesController* datingRoutesController) {
  BindParts();
  ResetOnPress();
  _datingRoutesController = datingRoutesController;
  if (!GameConfig::ModuleConfig<Config::DatingRoutesConfig>() || !_datingRoutesController) {
    Logg::LogError("[DatingRoutesLobbyWidget] datingRoutesConfig is null or _datingRoutesController is null");
    return;
  }
  SetCurrentState();
}

void DatingRoutesLobbyWidget::SetCurrentState() {
  BindParts();
  auto config = GameConfig::ModuleConfig<Config::DatingRoutesConfig>();
  if (!config || !_datingRoutesController) return;
  // Hidden up front because only the waiting branch below sets the icon again; a refresh into
  // another branch would otherwise keep the old mark.
  if (_alertIcon) _alertIcon->SetActive(false);
  std::string title;
  // The first match wins: without available progress the card says "Coming soon" even while a
  // dialog is current.
  if (!config->isProgressAvailable) title = StoryLobbyWidgetsLocalized("ostrel_dating_routes_coming_soon", "Coming soon");
  else if (_datingRoutesController->HasCurrentDialog()) title = StoryLobbyWidgetsLocalized("ostrel_dating_sim_button_title_lock", "Complete the task");
  else {
    title = config->isForWoman ? StoryLobbyWidgetsLocalized("ostrel_dating_sim_button_title_wait_for_woman_v2", "Theo is waiting for you")
                               : StoryLobbyWidgetsLocalized("ostrel_dating_sim_button_title_wait", "Mira is waiting for you");
    if (_alertIcon) _alertIcon->SetActive(config->isShowAlertIcon);
  }
  if (_titleText) _titleText->SetText(title);
  // The handler is the same for the three titles and captures nothing, so it does not depend on
  // the widget's lifetime.
  SetHandler([] { TopPanelOpen::Open("DatingRoutesScreen", std::string("from_meta")); });
}

// ---- SaveTheGirlLobbyWidget

void SaveTheGirlLobbyWidget::BindParts() {
  LobbyWidget::BindParts();
}

void SaveTheGirlLobbyWidget::Initialize(SaveTheGirlController* stgController) {
  BindParts();
  ResetOnPress();
  _stgController = stgController;
  if (!GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>()) {
    Logg::LogError("[SaveTheGirlLobbyWidget] STG not enabled");
    return;
  }
  if (_alertIcon) _alertIcon->SetActive(false);
  SetHandler([] { TopPanelOpen::Open("SaveTheGirlScreen", std::string("from_meta")); });
}

}  // namespace Vorl::UI

namespace {
// The constant exists to run the lambda during static initialization, which registers both classes
// under these names.
[[maybe_unused]] const bool kStoryLobbyWidgetsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<DatingRoutesLobbyWidget>("DatingRoutesLobbyWidget");
  engine::ComponentRegistry::Register<SaveTheGirlLobbyWidget>("SaveTheGirlLobbyWidget");
  return true;
}();
}  // namespace
