/*
 * Checks fades, alpha helpers, colour themes and gradients. Timed behaviour is driven by calling
 * Step with a frame count and a frame length, so a test covers count times length seconds and can
 * stop partway through a transition. Colour lookups go through static calls that find their theme
 * in a configuration object in the scene, so what they return depends on whether the test has made
 * one yet. Failed gradient input is checked both by the fallback it yields and by the error it
 * logs.
 */
#include <gtest/gtest.h>

#include "core/utils/ui/AppearController.h"
#include "core/utils/ui/CanvasGroupAlphaMultiplier.h"
#include "core/utils/ui/ColorThemes.h"
#include "core/utils/ui/FadeComponent.h"
#include "core/utils/ui/FadeGroup.h"
#include "core/utils/ui/GradientUtils.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"

namespace {

using engine::Color;
using engine::SceneObject;
using Merovint::Utils::ColorThemes;
using Vorl::Utils::ColorType;

// Records every alpha a fade writes.
class RecordingFade : public Vorl::Utils::UI::IFadeComponent {
 public:
  std::vector<float> alphas;
  // These fields stand in for a graphic: the fade reads and writes them through the overrides
  // below.
  bool enabledState = true;
  // Not 1, so that a fade that ignores the starting alpha, or restores to full, gives visibly
  // different numbers.
  float alpha = 0.8f;

 protected:
  // Keeps the value as well as recording it, so that GetGraphicAlpha returns what was last
  // written.
  void SetGraphicAlpha(float a) override {
    alpha = a;
    alphas.push_back(a);
  }
  float GetGraphicAlpha() const override { return alpha; }
  void SetGraphicEnabled(bool e) override { enabledState = e; }
  void InitGraphic() override {}
};

class FadesAndThemesTest : public vorltest::EngineTest {
 protected:
  SceneObject* UiObject(const char* name) {
    SceneObject* go = SceneObject::Create(name, engine::Ui::canvas());
    go->MakeComponent<engine::RectTransform>()->SetSize({100, 100});
    return go;
  }
  // Puts a configuration into the scene, which the theme lookups pick up from then on; a test for
  // the case without one has to run before this call. The reference points into an object owned by
  // the component, so it is good while that component keeps it, and changes made through it count
  // for the next lookup.
  Vorl::BuildConfig& Build() {
    SceneObject* go = SceneObject::Create("Config");
    auto* config = go->MakeComponent<Vorl::GameConfig>();
    config->buildConfig = std::make_shared<Vorl::BuildConfig>();
    return *config->buildConfig;
  }
};

TEST_F(FadesAndThemesTest, SteppedFadeWritesItsStepsEndsDisabledAndIgnoresRequestsMeanwhile) {
  auto* fade = SceneObject::Create("Panel")->MakeComponent<RecordingFade>();
  fade->Fade();
  fade->Fade();  // ignored: one fade at a time
  fade->Show();
  EXPECT_TRUE(fade->inProgress());
  // 26 values have 25 gaps, 1 s in all; 40 frames make 1.6 s, so the fade is over with time to
  // spare. Had the second Fade or the Show been queued or run alongside, there would be more than
  // 26 values.
  Step(40, 0.04f);  // 26 values 0.04 s apart
  // An assertion, because the next lines index into the list.
  ASSERT_EQ(fade->alphas.size(), 26u);
  EXPECT_FLOAT_EQ(fade->alphas.front(), 0.8f);  // scaled by the alpha remembered at start-up
  // The value falls by 1/25 of the remembered alpha a step: at index 13 it is 0.8 * (1 - 0.52) =
  // 0.384.
  EXPECT_NEAR(fade->alphas[13], 0.8f * (1 - 13 / 25.0f), 1e-5);
  EXPECT_FLOAT_EQ(fade->alphas.back(), 0.0f);
  EXPECT_FALSE(fade->enabledState);
  EXPECT_FALSE(fade->inProgress());

  fade->FadeImmidiately();
  EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
  fade->ShowImmidiately();  // back to the remembered alpha, not 1
  EXPECT_FLOAT_EQ(fade->alpha, 0.8f);
  EXPECT_TRUE(fade->enabledState);
}

TEST_F(FadesAndThemesTest, GroupFadesItsActiveMembersAndCanvasGroupFadeSwitchesTheObject) {
  SceneObject* a = UiObject("A");
  a->MakeComponent<engine::OpacityGroup>();
  auto* fa = a->MakeComponent<Vorl::Utils::UI::CanvasGroupFadeComponent>();
  SceneObject* b = UiObject("B");
  b->MakeComponent<engine::Image>();
  auto* fb = b->MakeComponent<Vorl::Utils::UI::GraphicFadeComponent>();
  auto* group = SceneObject::Create("Group")->MakeComponent<Vorl::Utils::UI::FadeGroup>();
  group->fades = {fa, fb};
  // With this flag the group's duration below applies to the fade; 30 frames of 0.04 s make 1.2 s,
  // well past its 0.5 s.
  group->overrideFadeDuration = true;
  group->_duration = 0.5f;
  group->Fade();
  EXPECT_TRUE(group->inProgress());
  Step(30, 0.04f);
  EXPECT_FALSE(group->inProgress());
  // The two kinds of fade end differently: the canvas group's switches its whole object off, the
  // graphic's disables the graphic.
  EXPECT_FALSE(a->isActive());
  EXPECT_FALSE(fb->graphic->enabled());
  group->RemoveFade(fa);
  EXPECT_EQ(group->GetFades().size(), 1u);
}

TEST_F(FadesAndThemesTest, AlphaMultiplierAndAppearController) {
  SceneObject* go = UiObject("Group");
  auto* cg = go->MakeComponent<engine::OpacityGroup>();
  auto* mul = go->MakeComponent<Vorl::Utils::UI::CanvasGroupAlphaMultiplier>();
  // The factors are multiplied: 0.5 * 0.5 = 0.25. The product reaches the group in an update,
  // hence the frame before the check.
  mul->alpha1 = 0.5f;
  mul->alpha3 = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(cg->alpha(), 0.25f);

  SceneObject* imageObject = UiObject("Hint");
  auto* image = imageObject->MakeComponent<engine::Image>();
  // Starts hidden, so that SetVisible has to activate the object itself. It also sets the alpha to
  // 0 at once, which is checked before any frame has run, so the image doesn't flash at full
  // alpha.
  imageObject->SetActive(false);
  auto* appear = imageObject->MakeComponent<Vorl::Utils::ImageAppearController>();
  appear->appearTime = 0.5f;
  appear->disappearTime = 0.25f;
  appear->SetVisible(true);
  EXPECT_TRUE(imageObject->isActive());
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
  Step(3, 0.1f);
  // Three frames of 0.1 s are 0.3 of the 0.5 s, so 0.6. Four more make 0.7 s, past the end, and
  // the alpha stops at exactly 1.
  EXPECT_NEAR(image->alpha(), 0.6f, 1e-4);  // Start runs first, then the updates
  Step(4, 0.1f);
  EXPECT_FALSE(appear->isAnimating());
  EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
  appear->SetVisible(false);
  // 0.3 s is past the 0.25 s of disappearing; the object goes inactive once it is done.
  Step(3, 0.1f);
  EXPECT_FALSE(imageObject->isActive());
}

TEST_F(FadesAndThemesTest, ColourTypesFollowTheReferenceTableInOrder) {
  struct Case {
    int r, g, b;
    ColorType type;
  };
  // The close pairs guard the borders between types: grey 120 against 100, and grey 30 against 20.
  // Default comes back for a dark grey as well as for pure red.
  const std::vector<Case> cases = {
      {250, 250, 250, ColorType::LightColored}, {200, 200, 200, ColorType::Disabled},
      {120, 120, 120, ColorType::Disabled},     {100, 100, 100, ColorType::DarkGray},
      {30, 30, 30, ColorType::Default},         {20, 20, 20, ColorType::DarkColored},
      {255, 0, 0, ColorType::Default},          {240, 45, 80, ColorType::Bright},
      {206, 75, 2, ColorType::PlayButtonOutline}, {0, 97, 137, ColorType::LeagueOutline},
      {156, 29, 48, ColorType::Bonus},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    EXPECT_EQ(ColorThemes::GetColorType(Color::FromBytes(c.r, c.g, c.b)), c.type);
  }
  // The distance is the largest difference in one channel, alpha included: 2, 40, 0 and 55 give
  // 55.
  EXPECT_EQ(ColorThemes::GetColorMaxDistance(Color::FromBytes(10, 20, 30, 255), Color::FromBytes(12, 60, 30, 200)), 55);
}

TEST_F(FadesAndThemesTest, ThemedColoursComeFromTheBuildTheme) {
  // Without a configuration the code passed in is returned, so this has to stay ahead of Build.
  EXPECT_EQ(ColorThemes::GetThemedColor(ColorType::Bright, "#F2284C"), "#F2284C");  // no configuration
  Vorl::BuildConfig& build = Build();
  build.textColorTheme.colors = {{ColorType::Bright, Color::FromBytes(0x12, 0xAB, 0xEF)}};
  EXPECT_EQ(ColorThemes::GetThemedColor(ColorType::Bright, "#F2284C"), "#12ABEF");
  // The theme holds no entry for this type, so the passed code comes back.
  EXPECT_EQ(ColorThemes::GetThemedColor(ColorType::DarkGray, "#5A5A5A"), "#5A5A5A");
  // 242, 40, 76 is F2284C in hex. The colour is first classified as Bright and then swapped for
  // the theme's entry of that type.
  EXPECT_EQ(ColorThemes::ChangeColorToThemed(Color::FromBytes(242, 40, 76)), Color::FromBytes(0x12, 0xAB, 0xEF));
  // Custom text colours switch the theme off: colours pass through unchanged and GetColor has no
  // value, though the entry is still there.
  build.useCustomTextColors = true;
  EXPECT_EQ(ColorThemes::ChangeColorToThemed(Color::FromBytes(242, 40, 76)), Color::FromBytes(242, 40, 76));
  EXPECT_FALSE(ColorThemes::GetColor(ColorType::Bright).has_value());
}

TEST_F(FadesAndThemesTest, GradientsFromColourCodes) {
  vorltest::LogCapture log;
  const auto parsed = Util::GradientUtils::TryParseColors("#FF0000", "#0000FF80");
  ASSERT_EQ(parsed.colorKeys.size(), 2u);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(parsed.colorKeys[1].color, Color(0, 0, 1, 128 / 255.f));
  // A code that can't be parsed still yields a key, in white, together with an error.
  const auto bad = Util::GradientUtils::TryParseColors("#FF0000", "nonsense");
  EXPECT_EQ(bad.colorKeys[1].color, Color::white());
  EXPECT_TRUE(log.Contains("Failed to parse colors so default colors are used", engine::LogLevel::Error));

  SceneObject* go = UiObject("Name");
  auto* effect = go->MakeComponent<engine::UiGradient>();
  Vorl::ColorGradient record;
  record.topColorCode = "#FF0000";
  Util::GradientUtils::SetupGradient(effect, &record);  // top without bottom: neither form
  // The wording differs from the message for bad colours above, so this check can't be met by the
  // line already captured.
  EXPECT_TRUE(log.Contains("Failed to parse colors so default gradient is used", engine::LogLevel::Error));
  EXPECT_EQ(effect->effectGradient().Evaluate(0.5f), Color::white());
  record.bottomColorCode = "#0000FF";
  Util::GradientUtils::SetupGradient(effect, &record);
  EXPECT_EQ(effect->direction(), engine::UiGradient::Direction::Vertical);
  EXPECT_EQ(effect->effectGradient().Evaluate(0.0f), Color(1, 0, 0, 1));
  Util::GradientUtils::SetupGradient(effect, nullptr);
  EXPECT_TRUE(log.Contains("ColorGradient is null so default gradient is used", engine::LogLevel::Error));

  engine::Gradient a = Util::GradientUtils::TryParseColors("#FF0000", "#00FF00");
  engine::Gradient b = Util::GradientUtils::TryParseColors("#0000FF", "#FFFFFF");
  // Gives b a time that a lacks. It is appended last, so the merged keys below come in the order
  // 0, 1, 0.5.
  b.colorKeys.push_back({Color(0, 0, 0, 1), 0.5f});
  const auto at0 = Util::GradientUtils::Lerp(a, b, 0);
  const auto at2 = Util::GradientUtils::Lerp(a, b, 2);
  ASSERT_EQ(at0.colorKeys.size(), 3u);  // times 0, 1, 0.5
  // A coefficient of 0 has to match a at every merged time, even at 0.5 where a has no key, and 2
  // is clamped to b. Both results are indexed by the first one's count, because their key times
  // don't depend on the coefficient.
  for (size_t i = 0; i < at0.colorKeys.size(); ++i) {
    const float t = at0.colorKeys[i].time;
    EXPECT_EQ(at0.colorKeys[i].color, a.Evaluate(t));
    EXPECT_EQ(at2.colorKeys[i].color, b.Evaluate(t));
  }
  // This variant doesn't take over b's middle key, so the two keys of a remain.
  EXPECT_EQ(Util::GradientUtils::LerpNoColor(a, b, 0.5f).colorKeys.size(), 2u);
}

}  // namespace
