// The prize slider of the daily tasks' super prize: five prizes, three in view.
#include <vector>

#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "net/records/RewardRecords.h"
#include "progress/events/PrizesPanelWithSlider.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

WidgetSample PrizesSliderSample() {
  return {"Prizes slider", {"Widgets/hdpi/EventContest/PrizesSlider"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* slider = made[0]->FindComponent<Vorl::PrizesPanelWithSlider>();
            if (!slider) return;
            // The bundle outlives the sample's panel.
            static PrizesBasic prizes;
            prizes.products = {ProductBasic{500, ProductType::Coins}, ProductBasic{30, ProductType::EventCurrency},
                               ProductBasic{3, ProductType::HelixTry}, ProductBasic{1200, ProductType::Coins},
                               ProductBasic{7, ProductType::EventCurrency}};
            slider->Initialize(&prizes);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("PrizesSlider", PrizesSliderSample())

}  // namespace Vorl::UI::GallerySamples
