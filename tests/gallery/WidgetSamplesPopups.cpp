// Gallery samples of the text bubbles: the info bubble, the colour schemes, the season pass's.
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "social/profile/screen/ProfileTutorialPanel.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

// Bubbles place themselves on the full screen; the sample moves them there first.
engine::RectTransform* OntoScreen(engine::SceneObject* object) {
  // Without a screen the object stays where it is and null comes back. Callers that measure
  // against the screen have to test the result; the others can ignore it.
  engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  if (screen && object) engine::RectTransform::Of(object)->SetParent(screen->sceneObject(), true);
  return screen;
}

WidgetSample Info() {
  return {"Info bubble", {"Widgets/hdpi/PopupWithTextInfo"}, [](const std::vector<engine::SceneObject*>& made) {
            OntoScreen(made[0]);
            auto* popup = made[0]->FindComponent<PopupWithTextInfoRemoteImage>();
            if (!popup) return;
            PopupWithTextInfoDataInfo data;
            data.type = "dailyGift";
            data.isShowCloseButton = true;
            data.isAutoHide = false;
            data.spriteRef = "emoji:🎁";
            // The title has both a key and a default text, while the description is given by its
            // default text alone.
            data.titleKey = "hint_daily_gift_title";
            data.titleDefault = "Daily gift";
            data.descriptionDefault = "Come back every day: the seventh gift in a row is a golden one!";
            // There is no real element to point at here, so the bubble gets a fixed rectangle.
            popup->Show(data, {230, 260, 80, 60}, "", false, false, nullptr);
          }};
}

WidgetSample Schemes() {
  return {"Text bubbles", {"Widgets/hdpi/TextPopups"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* colour = made[0]->FindChild("_colorPopup")->FindComponent<PopupColorWithText>();
            auto* withImage = made[0]->FindChild("_popupWithImage")->FindComponent<PopupWithImage>();
            // The move comes before the rectangle is measured below, because that measurement
            // relates the picture to the screen the bubbles now belong to.
            engine::RectTransform* screen = OntoScreen(made[0]);
            // One prefab holds both bubbles, and if either of them or the screen is absent,
            // neither is shown.
            if (!colour || !withImage || !screen) return;
            colour->Show({30, 820, 60, 40}, engine::Markup("Only friends can see your guests"), PopupColor::black, false, nullptr);
            // The second bubble points at its own picture, measured before Show, so the rectangle
            // follows the prefab's layout and needs no numbers here.
            const engine::Rect rose =
                Vorl::Utils::Extensions::GetRelativeRect(engine::RectTransform::Of(withImage->_image->sceneObject()), screen);
            // The name is passed as an argument and not written into the template, which keeps its
            // bare "<" apart from the template's own bold tags.
            withImage->Show(rose, "emoji:🌹",
                            engine::Markup::Format("<b>{name}</b> sent you a rose", {{"{name}", "Mia <3"}}), false, false, nullptr);
          }};
}

WidgetSample SeasonPass() {
  return {"Season pass bubble", {"Widgets/hdpi/VorlPassPopupInfo"}, [](const std::vector<engine::SceneObject*>& made) {
            // Sprites are registered before the bubble is filled, so they are already known when
            // Show receives the counts.
            Vorl::Widgets::RichText::RegisterSprites();
            OntoScreen(made[0]);
            auto* popup = made[0]->FindComponent<VorlPassPopupInfo>();
            if (!popup) return;
            Vorl::Config::VorlPassPromoInfo promo;
            // The five counts all differ, so two of them swapped in the bubble would be noticed at
            // once.
            promo.effects = 4;
            promo.frames = 6;
            promo.bottles = 2;
            promo.stickers = 12;
            promo.coins = 1500;
            popup->Show({230, 120, 80, 60}, promo, 10, false, nullptr);
          }};
}

// The room tutorial's card over the profile: the counters explained, the next button's hand.
WidgetSample ProfileTutorial() {
  return {"Profile tutorial", {"Widgets/hdpi/ProfileTutorialPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            OntoScreen(made[0]);
            auto* panel = made[0]->FindComponent<Vorl::ProfileTutorialPanel>();
            if (!panel) return;
            // The empty function stands in for the next step, so pressing the button leads nowhere
            // in the gallery.
            panel->Setup(5, "Player profile", "Here are the player's vorls, gifts and likes", "Next", [] {});
            // The two parts are switched on separately after Setup. SetShown is static, so the
            // panel's own animator and hand are passed in, which needs the null test above.
            Vorl::ProfileTutorialPanel::SetShown(panel->statisticsInfoAnimator, true);
            Vorl::ProfileTutorialPanel::SetShown(panel->nextButtonHand, true);
          }};
}

}  // namespace

// The keys match the prefab names, so Schemes is listed as "TextPopups" and Info as
// "PopupWithTextInfo".
VORL_WIDGET_SAMPLE("ProfileTutorialPanel", ProfileTutorial())
VORL_WIDGET_SAMPLE("PopupWithTextInfo", Info())
VORL_WIDGET_SAMPLE("TextPopups", Schemes())
VORL_WIDGET_SAMPLE("VorlPassPopupInfo", SeasonPass())

}  // namespace Vorl::UI::GallerySamples
