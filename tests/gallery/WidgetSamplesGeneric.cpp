// Gallery samples of the generic widgets: pager, timers, counters, tabs, toggles, popups.
#include <memory>

#include "core/utils/text/DateTime.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/paging/Toggles.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/timers/Countdowns.h"
#include "ui/widgets/timers/Counters.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

// Looks up a named child and returns its component of type T. A missing child gives null, so a
// caller can cover the whole lookup by testing one pointer.
template <class T>
T* Find(engine::SceneObject* root, const std::string& name) {
  engine::SceneObject* o = root->FindChild(name);
  return o ? o->FindComponent<T>() : nullptr;
}

// The third field of a sample is its setup function. It is null here, so this builder adds no
// change of its own to the pager prefab.
WidgetSample Pager() {
  return {"Pager", {"Widgets/hdpi/HorizontalPager"}, nullptr};
}

WidgetSample Timers() {
  return {"Timers", {"Widgets/hdpi/Timers"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* timer = Find<Timer>(made[0], "_offerTimer");
            // Timer and sticker are looked up on the same child, so that one object is expected to
            // carry both components.
            auto* sticker = Find<TimerSticker>(made[0], "_offerTimer");
            if (sticker) {
              // The sticker's timer, background image and colour are wired by hand, and before
              // SetEndTime below, so the sticker is complete by the time the countdown receives
              // its end.
              sticker->_timer = timer;
              sticker->_back = made[0]->FindChild("_offerTimer")->FindComponent<engine::Image>();
              sticker->_defaultColor = engine::Color::FromBytes(74, 35, 112);
            }
            // The sum is 10800 + 1500 + 7 = 12307 seconds, or 3 h 25 min 7 s. Counting from the
            // current time makes the sample start with the same remainder whenever it is opened.
            if (timer) timer->SetEndTime(Vorl::Utils::DateTime::Now().AddSeconds(3 * 3600 + 25 * 60 + 7));
            if (auto* seconds = Find<SecondsCountdownTimer>(made[0], "_seconds")) seconds->SetTime(7);
          }};
}

WidgetSample Counters() {
  return {"Counters", {"Widgets/hdpi/Counters"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* c = Find<Counter>(made[0], "_counter")) c->SetCount(3);
            if (auto* c = Find<CounterWithLimit>(made[0], "_limited")) {
              // The limit goes in before the count, so the counter already knows 99 when it is
              // given 150. The number is over the limit on purpose of the sample: it shows the
              // capped case, while the plain counter above shows 3.
              c->_limit = 99;
              c->SetCount(150);
            }
            if (auto* bar = Find<VerticalProgressBar>(made[0], "_bar")) bar->SetProgress(0.65f, true);
            // The two links are built from markup with bold tags, while the name is a plain string
            // that happens to contain angle brackets, so one line covers both kinds of argument.
            if (auto* text = made[0]->FindChild("_agreement")->FindComponent<engine::Text>())
              text->SetMarkup(engine::Markup::Format("I accept the {terms} and the {privacy} of {name}",
                                                     {{"{terms}", RichText::Link(engine::Markup("<b>terms</b>"), "terms")},
                                                      {"{privacy}", RichText::Link(engine::Markup("<b>privacy policy</b>"), "privacy")},
                                                      {"{name}", "<Vorl:Room>"}}));
          }};
}

WidgetSample TabsSample() {
  return {"Tabs", {"Widgets/hdpi/Tabs"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* tabs = made[0]->FindComponent<TabChanger>();
            if (!tabs) return;
            auto active = std::make_shared<TabParamsPairColors>();
            active->bgColor = engine::Color::FromBytes(255, 61, 119);
            active->textColor = engine::Color::white();
            auto inactive = std::make_shared<TabParamsPairColors>();
            // Alpha is 0, so an inactive tab has no visible background and is told apart by its
            // text colour.
            inactive->bgColor = engine::Color(0, 0, 0, 0);
            inactive->textColor = engine::Color::FromBytes(217, 200, 236);
            // Both looks are in place before ManualTabSet picks a tab, so the choice is made with
            // these colours and not with whatever the prefab held.
            tabs->_activeParams = active;
            tabs->_inactiveParams = inactive;
            tabs->ManualTabSet(1);
          }};
}

WidgetSample TogglesSample() {
  return {"Toggles", {"Widgets/hdpi/Toggles"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::SceneObject* root = made[0];
            if (auto* s = Find<Switch>(root, "_switch")) s->SetIsOn(true);
            // The radio logic, the toggle group and the panel further down are added to the root
            // in code. The prefab supplies the switch, the toggles, the block objects and the
            // titles.
            auto* radio = root->MakeComponent<RadioButtonBlockable>();
            auto* group = root->MakeComponent<engine::ToggleGroup>();
            // Builds the names _radio0 to _radio2 and _block0 to _block2. Each toggle found joins
            // the one group, and toggle and block object are stored as a pair, so the position in
            // _toggles equals the number in the name.
            for (int i = 0; i < 3; ++i) {
              auto* t = Find<engine::Toggle>(root, "_radio" + std::to_string(i));
              if (t) t->SetGroup(group);
              radio->_toggles.push_back({t, root->FindChild("_block" + std::to_string(i))});
            }
            auto* panel = root->MakeComponent<RadioButtonBlockablePanel>();
            panel->_privacyReceiveMsg = radio;
            // Titles are added in the same order 0 to 2, which keeps them in step with the toggles
            // above and with the three options in the data below.
            for (int i = 0; i < 3; ++i) panel->_toggleTitlesTexts.push_back(Find<engine::Text>(root, "_title" + std::to_string(i)));
            // The panel receives a pointer, and it stays on the stage after this function returns,
            // so the data is static. A second run hands over the same object. Only the last of the
            // three options has its flag set.
            static Vorl::PrivacyData data{1, {{0, "Everyone", false}, {1, "Friends only", false}, {2, "Nobody (VIP)", true}}};
            panel->Initialize(&data);
          }};
}

WidgetSample Popup() {
  return {"Hint", {"Widgets/hdpi/Counters", "Widgets/hdpi/PopupWithArrow"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
            engine::SceneObject* target = made[0]->FindChild("cell1");
            auto* popup = made[1]->FindComponent<PopupWithArrow>();
            // All three are checked before anything moves, so if one is missing the popup stays
            // where it was made.
            if (!popup || !screen || !target) return;
            // The popup goes under the same screen rectangle that the target's position is
            // measured against in the next call, so parent and coordinates agree.
            made[1]->FindComponent<engine::RectTransform>()->SetParent(screen->sceneObject(), true);
            popup->Show(Vorl::Utils::Extensions::GetRelativeRect(engine::RectTransform::Of(target), screen));
          }};
}

WidgetSample Tutorial() {
  return {"", {"Widgets/hdpi/Counters", "Widgets/hdpi/TutorialPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
            auto* panel = made[1]->FindComponent<TutorialPanel>();
            if (!panel || !screen) return;
            auto* rt = engine::RectTransform::Of(made[1]);
            rt->SetParent(screen->sceneObject(), false);
            // Stretching comes after the change of parent, because the area to fill is the screen
            // and not the place where the panel was made.
            rt->FillParent();
            auto* target = engine::RectTransform::Of(made[0]->FindChild("cell0"));
            // The last argument is an empty function, so the sample shows the panel with no
            // follow-up action.
            panel->Setup(2, "Messages", "New letters from other players wait here. Tap to read them.", nullptr, "Got it", [] {});
            // The opening is placed over the counter cell from the first prefab, measured against
            // the screen. A panel without a hole still shows its text.
            if (panel->hole()) panel->hole()->SetRelativeRect(target, screen);
          }};
}

WidgetSample WidgetSamplesGenericPicture() {
  return {"Remote picture", {"Widgets/hdpi/RemoteRawImage"}, [](const std::vector<engine::SceneObject*>& made) {
            // The gallery has no content server: the cell shows a drawn picture in its place.
            auto* image = made[0]->FindChild("_picture")->FindComponent<engine::RawPicture>();
            auto texture = engine::Texture::Create(64, 64);
            texture->Fill({255, 201, 64, 255});
            if (image) image->SetTexture(texture);
          }};
}

}  // namespace

// The key given here and the title inside the sample are separate: PopupWithArrow is titled "Hint"
// and RemoteRawImage "Remote picture". The builders are local to this file, so a new one also
// needs its own line here.
VORL_WIDGET_SAMPLE("Pager", Pager())
VORL_WIDGET_SAMPLE("Timers", Timers())
VORL_WIDGET_SAMPLE("Counters", Counters())
VORL_WIDGET_SAMPLE("Tabs", TabsSample())
VORL_WIDGET_SAMPLE("Toggles", TogglesSample())
VORL_WIDGET_SAMPLE("PopupWithArrow", Popup())
VORL_WIDGET_SAMPLE("TutorialPanel", Tutorial())
VORL_WIDGET_SAMPLE("RemoteRawImage", WidgetSamplesGenericPicture())

}  // namespace Vorl::UI::GallerySamples
