// The helix event's dialog with the sandbox's helix event: three tries, 40 points, two place
// ranges and the free try due. The common tab with the hand at Play (a first showing), the place
// rewards, the help panel, and the top's tab (a name with markup among the rows, the hand gone).
#include <memory>
#include <string>

#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/progress/EventContestHelixDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "gallery/GalleryRecords.h"
#include "net/backend/ServerTime.h"
#include "net/records/Profile.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "sandbox/EventContestRoutes.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI::GallerySamples {

namespace {

using FeatureDialogs::EventContestHelixDialog;
using FeatureDialogs::EventContestHelixDialogView;

std::shared_ptr<Game> HelixRecord() { return std::make_shared<Game>(); }

// The sandbox's event, ending in two days and five hours; `handStep` is the pointing hand's
// step already shown.
std::any HelixSample(int32_t handStep) {
  const uint64_t endTime = Network::ServerTime::time() + 2 * 86400 + 5 * 3600;
  sandbox::EventContestWorld world = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Helix, endTime);
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"event_contest", true, {world.module.dump()}}});
  engine::Preferences::SetInt(EventContestHelixService::kTutorialStepKey, handStep);
  return std::any(std::string("lobby"));
}

EventContestHelixDialogView* ShownHelixView() {
  if (!UIManager::hasInstance()) return nullptr;
  for (IDialogViewModel* model : UIManager::instance()->visibleDialogs())
    if (auto* helix = dynamic_cast<EventContestHelixDialog*>(model)) return dynamic_cast<EventContestHelixDialogView*>(helix->view());
  return nullptr;
}

void Press(const char* part) {
  EventContestHelixDialogView* view = ShownHelixView();
  engine::SceneObject* object = view ? view->sceneObject()->FindChild(part) : nullptr;
  if (auto* button = object ? object->FindComponent<engine::Button>() : nullptr) button->Click();
}

// The top the sandbox answers (the gallery has no server: the rows are handed to the panel).
void ShowTop() {
  Press("tab1");
  EventContestHelixDialogView* view = ShownHelixView();
  if (!view || !view->topsPanel()) return;
  const char* names[] = {"Mila", "Tom <i>the spinner</i>", "Ana", "Jules", "Noor"};
  std::vector<Config::EventContestTopUser> top;
  for (int32_t i = 0; i < 5; ++i) {
    auto profile = std::make_shared<ShortProfile>();
    profile->userId = 7201 + static_cast<uint64_t>(i);
    profile->firstName = names[i];
    top.emplace_back(profile, i + 1, 110 - i * 20);
  }
  view->topsPanel()->Init(top, nullptr, nullptr);
}

}  // namespace

VORL_GALLERY_RECORD(EventContestHelixDialog, "first_showing", HelixRecord)
VORL_GALLERY_SAMPLE(EventContestHelixDialog, "first_showing", [] { return HelixSample(0); })
VORL_GALLERY_RECORD(EventContestHelixDialog, "rewards", HelixRecord)
VORL_GALLERY_SAMPLE(EventContestHelixDialog, "rewards", [] { return HelixSample(2); })
VORL_GALLERY_THEN(EventContestHelixDialog, "rewards", [] { Press("_rewardsButton"); })
VORL_GALLERY_RECORD(EventContestHelixDialog, "help", HelixRecord)
VORL_GALLERY_SAMPLE(EventContestHelixDialog, "help", [] { return HelixSample(2); })
VORL_GALLERY_THEN(EventContestHelixDialog, "help", [] { Press("_helpButton"); })
VORL_GALLERY_RECORD(EventContestHelixDialog, "top", HelixRecord)
VORL_GALLERY_SAMPLE(EventContestHelixDialog, "top", [] { return HelixSample(1); })
VORL_GALLERY_THEN(EventContestHelixDialog, "top", ShowTop)

}  // namespace Vorl::UI::GallerySamples
