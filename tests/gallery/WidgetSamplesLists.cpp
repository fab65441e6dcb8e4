// Gallery sample of the lists: the chat scroller with a few dozen lines.
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/lists/SimpleTextElement.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

WidgetSample Chat() {
  return {"Chat", {"Widgets/hdpi/ChatScroller"}, [](const std::vector<engine::GameObject*>& made) {
            auto* adapter = made[0]->FindChild("_list")->GetComponent<VerticalScrollerOsaAdapter>();
            if (!adapter) return;
            const char* names[] = {"Anna", "Max", "Katya", "Leo", "<b>Sam</b>"};
            const char* texts[] = {"hi everyone 👋", "spin it!", "who wants a rose? 🌹", "gg", "see you at the top"};
            std::vector<VerticalScrollerOsaAdapter::Data> lines;
            for (int i = 0; i < 30; ++i)
              lines.push_back(i % 8 == 0 ? std::make_shared<SimpleTextElementData>("notice", "", "Max joined the table")
                                         : std::make_shared<SimpleTextElementData>("line", names[i % 5], texts[i % 5]));
            adapter->InsertItemsAtEnd(lines);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("ChatScroller", Chat())

}  // namespace Vorl::UI::GallerySamples

#include "engine/ui/UiControls.h"
#include "ui/widgets/lists/AnimatedAutoSlider.h"

namespace Vorl::UI::GallerySamples {
namespace {
WidgetSample Voice() {
  return {"Voice message", {"Widgets/hdpi/VoiceSlider"}, [](const std::vector<engine::GameObject*>& made) {
            auto* slider = made[0]->GetComponent<Vorl::Widgets::AnimatedAutoSlider>();
            if (!slider || !slider->_slider) return;
            slider->Initialize(150, nullptr);
            slider->_slider->SetValue(0.62f);
          }};
}
}  // namespace
VORL_WIDGET_SAMPLE("VoiceSlider", Voice())
}  // namespace Vorl::UI::GallerySamples

#include "ui/widgets/lists/ChatScrollerOSA.h"

namespace Vorl::UI::GallerySamples {
namespace {
WidgetSample SeatHint() {
  return {"Seat hint", {"Widgets/hdpi/RoomMessageHint"}, [](const std::vector<engine::GameObject*>& made) {
            if (auto* hint = made[0]->GetComponent<Vorl::Widgets::RoomMessageHint>()) hint->Show(5, nullptr, nullptr);
          }};
}
}  // namespace
VORL_WIDGET_SAMPLE("RoomMessageHint", SeatHint())
}  // namespace Vorl::UI::GallerySamples

#include "ui/widgets/lists/FeatureListAdapters.h"

namespace Vorl::UI::GallerySamples {
namespace {
WidgetSample FeatureLists() {
  return {"Avatar picker and loot box", {"Widgets/hdpi/FeatureLists"}, [](const std::vector<engine::GameObject*>& made) {
            using namespace Vorl::Widgets;
            if (auto* avatars = made[0]->FindChild("_avatars")->GetComponent<GeneratedAvatarsAdapter>()) {
              avatars->Initialization(nullptr);
              avatars->ResetDataTo({"", "", "", ""});
            }
            auto* loot = made[0]->FindChild("_lootBox")->GetComponent<LootBoxPreviewOsaGridAdapter>();
            if (!loot) return;
            loot->Initialization(nullptr);
            std::vector<LootBoxPreview> cells;
            for (uint32_t rarity : {1u, 2u, 3u, 4u}) {
              auto cell = std::make_shared<LootBoxPreviewData>();
              cell->good.type = Vorl::Artifact::Type::Bottles;
              cell->good.rarity = rarity;
              cell->isSelectable = rarity == 3;
              cells.push_back(cell);
            }
            loot->SetData(cells);
          }};
}
}  // namespace
VORL_WIDGET_SAMPLE("FeatureLists", FeatureLists())
}  // namespace Vorl::UI::GallerySamples
