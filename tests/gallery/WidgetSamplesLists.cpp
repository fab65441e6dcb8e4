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
  return {"Chat", {"Widgets/hdpi/ChatScroller"}, [](const std::vector<engine::SceneObject*>& made) {
            // The adapter sits on the child named _list, not on the prefab's root.
            auto* adapter = made[0]->FindChild("_list")->FindComponent<VerticalScrollerOsaAdapter>();
            if (!adapter) return;
            // The last name carries bold tags, so the list also shows what becomes of markup
            // inside a player's name.
            const char* names[] = {"Anna", "Max", "Katya", "Leo", "<b>Sam</b>"};
            const char* texts[] = {"hi everyone 👋", "spin it!", "who wants a rose? 🌹", "gg", "see you at the top"};
            std::vector<VerticalScrollerOsaAdapter::Data> lines;
            // Every eighth entry is a notice: i = 0, 8, 16 and 24, so 4 notices and 26 chat lines.
            // Name and text use the same remainder by 5, so a name comes with the same text each
            // time; i = 7 gives Katya asking about the rose.
            for (int i = 0; i < 30; ++i)
              lines.push_back(i % 8 == 0 ? std::make_shared<SimpleTextElementData>("notice", "", "Max joined the table")
                                         : std::make_shared<SimpleTextElementData>("line", names[i % 5], texts[i % 5]));
            // The lines are collected first and handed over in one call, so the adapter receives
            // them as a single insertion and not as thirty.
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
  return {"Voice message", {"Widgets/hdpi/VoiceSlider"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* slider = made[0]->FindComponent<Vorl::Widgets::AnimatedAutoSlider>();
            // The inner slider is used directly below, so its absence ends the setup as well.
            if (!slider || !slider->_slider) return;
            slider->Initialize(150, nullptr);
            // The position is set after Initialize, so it is the last change this setup makes to
            // the slider and shows it part of the way along.
            slider->_slider->SetValue(0.62f);
          }};
}
}  // namespace
VORL_WIDGET_SAMPLE("VoiceSlider", Voice())
}  // namespace Vorl::UI::GallerySamples

#include "ui/widgets/ChatScrollerOSA.h"

namespace Vorl::UI::GallerySamples {
namespace {
WidgetSample SeatHint() {
  return {"Seat hint", {"Widgets/hdpi/RoomMessageHint"}, [](const std::vector<engine::SceneObject*>& made) {
            // Without the hint component on the root nothing is called and the prefab stays as it
            // was made.
            if (auto* hint = made[0]->FindComponent<Vorl::Widgets::RoomMessageHint>()) hint->Show(5, nullptr, nullptr);
          }};
}
}  // namespace
VORL_WIDGET_SAMPLE("RoomMessageHint", SeatHint())
}  // namespace Vorl::UI::GallerySamples

#include "ui/widgets/lists/FeatureListAdapters.h"

namespace Vorl::UI::GallerySamples {
namespace {
WidgetSample FeatureLists() {
  return {"Avatar picker and loot box", {"Widgets/hdpi/FeatureLists"}, [](const std::vector<engine::SceneObject*>& made) {
            using namespace Vorl::Widgets;
            // The two lists are independent here: without the avatar adapter the loot box is still
            // filled. In both, Initialization comes before the data.
            if (auto* avatars = made[0]->FindChild("_avatars")->FindComponent<GeneratedAvatarsAdapter>()) {
              avatars->Initialization(nullptr);
              avatars->ResetDataTo({"", "", "", ""});
            }
            auto* loot = made[0]->FindChild("_lootBox")->FindComponent<LootBoxPreviewOsaGridAdapter>();
            if (!loot) return;
            loot->Initialization(nullptr);
            std::vector<LootBoxPreview> cells;
            // Makes four bottles that differ in rarity, 1 to 4. Only the one of rarity 3 is
            // selectable, so both states appear side by side. Each cell is a separate object, so
            // the flags do not affect one another.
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

#include "engine/ui/UiElements.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl::UI::GallerySamples {
namespace {

using Vorl::Widgets::IItemView;

// A names list over the panels, for the gallery only.
class SampleNameRow : public engine::Component, public IItemView<std::string> {
 public:
  // Writes the name into the row's _name child and leaves the row unchanged if that child or its
  // text is missing. The callback parameter has no name because the row does not use it, so it
  // reports no presses.
  void Initialize(const std::string& data, std::function<void(const std::string&)>) override {
    if (auto* o = sceneObject()->FindChild("_name"))
      if (auto* text = o->FindComponent<engine::Text>()) text->SetText(data);
  }
};
// The class adds nothing to the template. It gives this instantiation a name of its own, under
// which it can be registered below and passed to the panel.
class SampleNamesAdapter : public Vorl::Widgets::SimpleBaseOsaListAdapter<std::string> {};
class SampleNamesPanel : public Vorl::Widgets::OsaListWithSearchPanel<SampleNamesAdapter, std::string> {};

// The lambda is called on the spot, so the registration runs during static initialization. The
// constant exists only to trigger it, which is why it is marked as possibly unused.
[[maybe_unused]] const bool kSampleRegistered = [] {
  engine::ComponentRegistry::Register<SampleNameRow>("SampleNameRow");
  engine::ComponentRegistry::Register<SampleNamesAdapter>("SampleNamesAdapter");
  engine::ComponentRegistry::Register<SampleNamesPanel>("SampleNamesPanel");
  return true;
}();

WidgetSample Panels() {
  return {"List panels", {"Widgets/hdpi/ListPanelsSample"}, [](const std::vector<engine::SceneObject*>& made) {
            const std::vector<std::string> names{"Anna, 24", "Max, 27", "Katya, 22", "Leo, 30", "Sam, 25", "Noor, 23"};
            const std::vector<std::string> none;
            // One prefab holds three panels: _filled gets the six names, while _empty and _search
            // get an empty list. A part that is missing is skipped, and the others are still set
            // up.
            for (const char* part : {"_filled", "_empty", "_search"}) {
              engine::SceneObject* o = made[0]->FindChild(part);
              auto* panel = o ? o->FindComponent<SampleNamesPanel>() : nullptr;
              if (!panel) continue;
              // The two stub objects are assigned before Initialization and SetData, so the panel
              // has them from the start.
              panel->_emptyStubPanel = o->FindChild("_emptyStubPanel");
              panel->_searchStubPanel = o->FindChild("_searchStubPanel");
              panel->Initialization(nullptr);
              // The loop variable is a character pointer, and comparing it with == would compare
              // addresses. The copy into a string makes the tests below compare text.
              const std::string which = part;
              panel->SetData(which == "_filled" ? &names : &none);
              // An empty list alone does not say why it is empty. For the search case the empty
              // stub is switched off and the search stub on, after SetData, so that these calls
              // have the last word.
              if (which == "_search") {
                panel->_emptyStubPanel->SetActive(false);
                panel->SetSearchStubActive(true);
              }
            }
          }};
}

}  // namespace
VORL_WIDGET_SAMPLE("ListPanels", Panels())
}  // namespace Vorl::UI::GallerySamples

#include "engine/ui/Prefab.h"
#include "ui/widgets/lists/PoolPanelBase.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Competition pairs over the pooled panel, for the gallery only.
struct SamplePair : Vorl::Widgets::PoolItemDataBase {
  // The strings are taken by value and moved into the fields, which saves a second copy. The
  // constructor also lets make_shared build a pair directly from three texts.
  SamplePair(std::string l, std::string r, std::string s) : left(std::move(l)), right(std::move(r)), score(std::move(s)) {}
  std::string left, right, score;
};

class SamplePairItem : public Vorl::Widgets::PoolItemBase<SamplePair> {
 public:
  // Overwrites all three texts on each call. This matters because views are reused: one that
  // showed Anna, Noor, 1 : 0 can next show Anna, Leo, 3 : 2 with nothing left over. The press
  // callback is ignored.
  void Initialize(const std::shared_ptr<SamplePair>& data, Vorl::Widgets::PoolPressed) override {
    Set("_left", data->left);
    Set("_right", data->right);
    Set("_score", data->score);
  }

 private:
  // A part that is absent or has no text is passed over, so an item template may leave out any of
  // the three.
  void Set(const std::string& part, const std::string& value) {
    if (auto* o = sceneObject()->FindChild(part))
      if (auto* text = o->FindComponent<engine::Text>()) text->SetText(value);
  }
};

// As with the names list, the empty class only gives the template instantiation a name that can be
// registered.
class SamplePairsPanel : public Vorl::Widgets::PoolPanelBase<SamplePairItem, SamplePair> {};

// Registers the item and the panel during static initialization, in the same way as the list
// components above.
[[maybe_unused]] const bool kPoolSampleRegistered = [] {
  engine::ComponentRegistry::Register<SamplePairItem>("SamplePairItem");
  engine::ComponentRegistry::Register<SamplePairsPanel>("SamplePairsPanel");
  return true;
}();

WidgetSample PoolPanel() {
  return {"Pooled panel", {"Widgets/hdpi/PoolPanelSample"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* panel = made[0]->FindComponent<SamplePairsPanel>();
            if (!panel) return;
            // Content and template are set before the first Initialize, since the panel needs to
            // know where its views go and what they are made from. The template is found through
            // Prefabs and not as an ordinary child.
            panel->_content = made[0]->FindChild("_content");
            if (engine::SceneObject* t = engine::Prefabs::FindTemplate(made[0], "_template"))
              panel->_template = t->FindComponent<SamplePairItem>();
            SamplePairsPanel::DataList first, second;
            for (const char* name : {"Anna", "Max", "Katya", "Leo", "Sam"})
              first.push_back(std::make_shared<SamplePair>(name, "Noor", "1 : 0"));
            second.push_back(std::make_shared<SamplePair>("Anna", "Leo", "3 : 2"));
            second.push_back(std::make_shared<SamplePair>("Max", "Sam", "1 : 4"));
            second.push_back(std::make_shared<SamplePair>("Katya", "Noor", "2 : 2"));
            // Filled twice: the second filling reuses three of the first five views.
            panel->Initialize(&first, nullptr);
            // Going from five pairs to three leaves two views without data, so the sample also
            // covers surplus views. With the two calls swapped, the second filling would need more
            // views and not fewer.
            panel->Initialize(&second, nullptr);
          }};
}

}  // namespace
VORL_WIDGET_SAMPLE("PoolPanel", PoolPanel())
}  // namespace Vorl::UI::GallerySamples
