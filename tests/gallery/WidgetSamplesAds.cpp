// Gallery sample of the rewarded-video buttons, as they look before a video has loaded.
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "shop/offers/AdsRewardButtons.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

WidgetSample AdButtons() {
  return {"Advert buttons", {"Widgets/hdpi/AdsRewardButtons"}, [](const std::vector<engine::SceneObject*>& made) {
            const AdPoint point{"coins_store", ProductType::Coins, 50};
            if (auto* reward = made[0]->FindChild("_rewardButton")->FindComponent<AdsRewardButton>())
              reward->Initialize(point, "ads_reward_button_text");
            if (auto* icon = made[0]->FindChild("_iconButton")->FindComponent<AdsRewardIconButton>()) icon->Initialize(point);
            if (auto* pack = made[0]->FindChild("_adsPack")->FindComponent<AdsPack>()) pack->Setup(50);
          }};
}

// The poster a desktop shows in place of the network's advert, two seconds into a rewarded one.
WidgetSample StandIn() {
  return {"Advert stand-in", {"Widgets/hdpi/AdvertStandIn"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::TemplateParts parts(made[0]);
            if (auto* text = parts.Find<engine::Text>("_timeText")) text->SetText("Reward in 3 s");
            if (auto* close = parts.FindObject("_closeButton")) close->SetActive(true);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("AdsRewardButtons", AdButtons())
VORL_WIDGET_SAMPLE("AdvertStandIn", StandIn())

}  // namespace Vorl::UI::GallerySamples
