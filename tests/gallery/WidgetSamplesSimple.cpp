// Gallery samples of the small reusable components: id buttons, condition rows, hints, captioned
// pictures, self-hiding notices, input fields.
#include <memory>

#include "core/utils/text/LocalizationData.h"
#include "net/records/NameWithIconsData.h"
#include "engine/loop/Scene.h"
#include "engine/media/ContentGroups.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/Gallery.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/lists/AdvancedInputFieldPassword.h"
#include "ui/widgets/lists/AmountProgressBar.h"
#include "ui/widgets/lists/ScrollbarAndPanels.h"
#include "ui/widgets/lists/AnimatedNameWithIcons.h"
#include "ui/widgets/lists/AutoHideComponent.h"
#include "ui/widgets/lists/ConditionCheckComponent.h"
#include "ui/widgets/lists/HintWithText.h"
#include "ui/widgets/lists/ImageWithText.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

// Sets up the small widgets, with one prefab for each sample whose named children are the
// components to show. The find helper looks a child up by name and returns its component, or null
// when the child or the component is absent, so most setup is simply skipped for a missing piece
// while the rest goes on. Emoji and Look make sprites and row styles for several samples, and Disc
// paints textures for pictures that have no source here.
template <class T>
T* WidgetSamplesSimpleFind(engine::SceneObject* root, const std::string& name) {
  engine::SceneObject* o = root->FindChild(name);
  return o ? o->FindComponent<T>() : nullptr;
}

// The glyph travels in the sprite's second field behind an "emoji:" prefix, so no image file is
// named: the gift button's sprite is {"gift", "emoji:🎁"}.
SpriteRef Emoji(const std::string& name, const std::string& glyph) {
  SpriteRef ref;
  ref.SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{name, "emoji:" + glyph}));
  return ref;
}

WidgetSample SimpleButtonsSample() {
  return {"Id buttons", {"Widgets/hdpi/SimpleButtons"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* b = WidgetSamplesSimpleFind<ButtonWithText>(made[0], "_buttonWithText")) b->Init(1, "Accept", nullptr);
            if (auto* b = WidgetSamplesSimpleFind<ButtonWithIdSpriteAndText>(made[0], "_buttonWithIdSpriteAndText"))
              b->Init(2, "Send gift", Emoji("gift", "🎁"), nullptr);
            if (auto* b = WidgetSamplesSimpleFind<SelectableButton>(made[0], "_selectableButton")) {
              b->Init(3, nullptr);
              // Selected after Init, so that whatever state Init sets up, the selected look is the
              // last one applied.
              b->SetSelected(true);
            }
            if (auto* b = WidgetSamplesSimpleFind<SelectableButtonWithIdAndText>(made[0], "_selectableButtonWithIdAndText"))
              b->Init(4, "Everyone", nullptr);
            const char* faq[] = {"Chat and messages", "Coins and purchases", "Safety and reports"};
            // The index builds the child's name and is also the id given to Init: 0 goes to
            // _faqCategory0 with the chat caption, 2 to _faqCategory2 with the safety one. The
            // caption array must have an entry for each pass.
            for (int i = 0; i < 3; ++i)
              if (auto* c = WidgetSamplesSimpleFind<FaqCategoryComponent>(made[0], "_faqCategory" + std::to_string(i))) c->Init(i, faq[i], nullptr);
          }};
}

// Makes a new style object on each call, so rows can be restyled without touching one another. The
// flag picks the background, the text colour and the glyph, while the icon colour is white in both
// cases.
std::shared_ptr<ConditionCheckComponentData> Look(bool success) {
  auto look = std::make_shared<ConditionCheckComponentData>();
  look->backgroundColor = success ? engine::Color::FromBytes(0xdf, 0xf7, 0xea) : engine::Color::FromBytes(0xff, 0xe4, 0xea);
  look->textColor = success ? engine::Color::FromBytes(0x1b, 0x9a, 0x5b) : engine::Color::FromBytes(0xc9, 0x21, 0x58);
  look->iconColor = engine::Color::white();
  look->iconSprite = success ? Emoji("ok", "✅") : Emoji("no", "❌");
  return look;
}

WidgetSample Conditions() {
  return {"Condition rows", {"Widgets/hdpi/ConditionChecks"}, [](const std::vector<engine::SceneObject*>& made) {
            const char* texts[] = {"Level 10 reached", "Invite 3 friends"};
            for (int i = 0; i < 2; ++i)
              if (auto* c = WidgetSamplesSimpleFind<ConditionCheckComponent>(made[0], "_condition" + std::to_string(i))) {
                // Both looks are in place before Initialize, which receives the flag that tells
                // them apart: row 0 gets true and row 1 gets false.
                c->_successData = Look(true);
                c->_unSuccessData = Look(false);
                c->Initialize(texts[i], i == 0);
              }
            if (auto* c = WidgetSamplesSimpleFind<ConditionCheckTextsComponent>(made[0], "_conditionTexts")) {
              c->_successData = Look(true);
              c->_unSuccessData = Look(false);
              // Three texts share one flag, so the whole group is shown as met.
              c->Initialize({"Photo verified", "Taken with the front camera", "Face clearly visible"}, true);
            }
          }};
}

WidgetSample Hints() {
  return {"Hints", {"Widgets/hdpi/Hints"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* h = WidgetSamplesSimpleFind<HintWithText>(made[0], "_hintWithText")) h->Show("Tap the bottle to spin it!", true);
            if (auto* h = WidgetSamplesSimpleFind<HintWithAutoHide>(made[0], "_hintWithAutoHide")) h->Show("Tap to close", false);
            if (auto* h = WidgetSamplesSimpleFind<HintWithButton>(made[0], "_hintWithButton"))
              h->Init("Send a rose to the player you like most and see who answers.", nullptr);
            if (auto* h = WidgetSamplesSimpleFind<HintWithButtons>(made[0], "_hintWithButtons")) {
              // The button settings below refer to these strings by key, so they are loaded before
              // Show and the keys must match. They go into the shared LocalizationData instance,
              // not into this hint.
              Vorl::LocalizationData::instance().LoadStrings({{"hint_profile", "Open profile"}, {"hint_gift", "Send a gift"}});
              // Set before Show, so the list of buttons is there when the hint opens.
              h->_buttonSettings = {{1, "hint_profile", "", Emoji("profile", "👤")}, {2, "hint_gift", "", Emoji("gift", "🎁")}};
              h->Show(nullptr, false);
            }
          }};
}

// The gallery has no content server: pictures from it are drawn discs in their place.
std::shared_ptr<engine::Texture> Disc(uint8_t r, uint8_t g, uint8_t b) {
  const int n = 64;
  // Four bytes for each pixel, 64 * 64 * 4 = 16384, all zero at the start. A pixel that the loop
  // skips therefore stays fully transparent.
  std::string pixels(static_cast<size_t>(n * n * 4), '\0');
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // The half pixel measures from pixel centres, which keeps the disc symmetric: x = 0 gives
      // -31.5 and x = 63 gives 31.5.
      const float dx = x - n / 2.0f + 0.5f, dy = y - n / 2.0f + 0.5f;
      // The radius is 31, one less than half the side, so the outermost rows and columns stay
      // clear. At the middle row x = 0 gives 992.5, above 961, and is skipped, while x = 1 gives
      // 930.5 and is painted. Comparing squares avoids a square root.
      if (dx * dx + dy * dy > (n / 2.0f - 1) * (n / 2.0f - 1)) continue;
      // Darkens the disc evenly as y grows, from about 0.99 in the first painted row to about 0.66
      // in the last. The factor stays below 1, so a colour multiplied by it still fits in a byte:
      // 255 becomes 167 in the last painted row.
      const float shade = 1.0f - 0.35f * (dy + n / 2.0f) / n;
      // Rows are stored one after another, so pixel (x, y) starts at byte (y * 64 + x) * 4. For x
      // = 2, y = 1 that is 264.
      char* p = &pixels[static_cast<size_t>((y * n + x) * 4)];
      p[0] = static_cast<char>(r * shade);
      p[1] = static_cast<char>(g * shade);
      p[2] = static_cast<char>(b * shade);
      // Painted pixels are fully opaque, so the disc has a hard edge with no blending.
      p[3] = static_cast<char>(255);
    }
  auto texture = engine::Texture::Create(n, n);
  // The buffer must hold exactly the bytes of an n by n texture, so its size and the texture's
  // both come from n.
  texture->LoadRawTextureData(pixels);
  return texture;
}

// A null object or one without a RawPicture is passed over, and then no texture is painted at all.
void ShowDisc(engine::SceneObject* object, uint8_t r, uint8_t g, uint8_t b) {
  if (auto* image = object ? object->FindComponent<engine::RawPicture>() : nullptr) image->SetTexture(Disc(r, g, b));
}

WidgetSample Pictures() {
  return {"Captioned pictures", {"Widgets/hdpi/ImageTexts"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* c = WidgetSamplesSimpleFind<ImageWithText>(made[0], "_imageWithText")) c->Init("Top 10");
            if (auto* c = WidgetSamplesSimpleFind<RemoteImageWithCount>(made[0], "_remoteImageWithCount")) c->Init("", 150, "×");
            if (auto* c = WidgetSamplesSimpleFind<GiftWithText>(made[0], "_giftWithText")) c->Init(7, 3, "from Mia");
            // The discs go in after the Init calls above, so nothing those calls do to the
            // pictures can replace them. They are painted on the inner _image child, not on the
            // captioned widget itself.
            ShowDisc(made[0]->FindChild("_remoteImageWithCount")->FindChild("_image"), 255, 201, 64);
            ShowDisc(made[0]->FindChild("_giftWithText")->FindChild("_image"), 255, 61, 119);
            if (auto* c = WidgetSamplesSimpleFind<CroppedText>(made[0], "_croppedText")) c->Init("Alexandra-Maria Konstantinova");
          }};
}

WidgetSample Notices() {
  return {"Self-hiding and swaying", {"Widgets/hdpi/AutoHide"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* n = WidgetSamplesSimpleFind<AnimatedAutoHideText>(made[0], "_notice")) {
              // Switched off first, so that Show starts from a hidden notice, whatever state the
              // prefab was saved in.
              n->sceneObject()->SetActive(false);
              n->Show("Copied to clipboard");
            }
            // Long enough to be pictured.
            if (auto* badge = WidgetSamplesSimpleFind<AutoHideComponent>(made[0], "_autoHide")) {
              badge->_showDuration = 60;
              // Switching off and on again takes the component through enabling a second time, now
              // with the duration of 60 already set. Setting the field alone would not restart
              // anything that began when the prefab was created.
              badge->sceneObject()->SetActive(false);
              badge->sceneObject()->SetActive(true);
            }
          }};
}

WidgetSample Inputs() {
  return {"Input fields", {"Widgets/hdpi/InputFields"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* f = WidgetSamplesSimpleFind<AdvancedInputFieldText>(made[0], "_emailField")) f->SetText("robin@vorl.example");
            if (auto* f = WidgetSamplesSimpleFind<AdvancedInputFieldPassword>(made[0], "_passwordField")) {
              f->SetText("secret");
              // The error is set last, so the change of text before it cannot clear it. The text
              // has six characters, which agrees with the message.
              f->SetError("At least 8 characters, please");
            }
            if (auto* p = WidgetSamplesSimpleFind<ValidateInfoPanel>(made[0], "_validateInfoPanel"))
              p->ShowError(Vorl::UI::SettingsErrorType::cantYounger, nullptr);
            if (auto* n = WidgetSamplesSimpleFind<AnimatedNameWithIcons>(made[0], "_animatedName")) {
              Vorl::NameWithIconsData data;
              data.name = "Robin";
              // The duration is set before SetName, so a name animation started by that call
              // already uses it.
              n->_animationDuration = 0.2f;
              n->SetName(&data, false);
            }
          }};
}

WidgetSample Bars() {
  return {"Amount bars", {"Widgets/hdpi/ProgressBars"}, [](const std::vector<engine::SceneObject*>& made) {
            // This bar is given a fraction, 0.35, whereas the next one is given two whole numbers.
            if (auto* bar = WidgetSamplesSimpleFind<AmountProgressBar>(made[0], "_amountBar")) bar->Initialize(0.35f);
            if (auto* bar = WidgetSamplesSimpleFind<AmountIntTextProgressBar>(made[0], "_intBar")) bar->Initialize(7, 4);
          }};
}

WidgetSample Scrolling() {
  return {"Scroll helpers", {"Widgets/hdpi/ScrollPanels"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* choices = WidgetSamplesSimpleFind<ScrollRectAutoScroll>(made[0], "_choices")) {
              // ScrollToSelected is not told which item to go to, so the selection has to be made
              // first. The selection belongs to the EventSystem and not to this list, so it
              // outlasts the call.
              engine::EventSystem::SetSelectedSceneObject(made[0]->FindChild("_choice4"));
              choices->ScrollToSelected(true);
            }
            if (auto* panel = WidgetSamplesSimpleFind<SlidingMenuPanelBaseInvert>(made[0], "_menuPanel")) panel->ShowBase(nullptr);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("ProgressBars", Bars())
VORL_WIDGET_SAMPLE("ScrollPanels", Scrolling())
VORL_WIDGET_SAMPLE("SimpleButtons", SimpleButtonsSample())
VORL_WIDGET_SAMPLE("ConditionChecks", Conditions())
VORL_WIDGET_SAMPLE("Hints", Hints())
VORL_WIDGET_SAMPLE("ImageTexts", Pictures())
VORL_WIDGET_SAMPLE("AutoHide", Notices())
VORL_WIDGET_SAMPLE("InputFields", Inputs())

}  // namespace Vorl::UI::GallerySamples
