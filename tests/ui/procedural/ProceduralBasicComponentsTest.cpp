// The procedural text on a background, the counted line and the gradient, made from the pool as
// the builders make them: what each shows, a source's count in its colour, a named gradient over
// white, and a reset that leaves nothing of before.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/GradientPicture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "ui/procedural/ForceFullScreen.h"
#include "ui/procedural/PAlphaHelper.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/procedural/ProceduralUIPool.h"

namespace {

using Vorl::Procedural::PTextWithBack;
using Vorl::Procedural::PTextWithLinesAndValue;

// Takes procedural components from a pool, drives them through their creation calls and checks
// what they show before use, after a source delivers and after a reset. The tests share one
// router, one storage, one set of styles and one pool, which SetUp prepares afresh for each test.
// Make carries a component from the pool to its started state; after that the storage pushes
// values into it and Step advances the frames that fades and messages need. A component goes back
// to the pool at the end of its use, so later uses in the same test can receive the same object.
class ProceduralBasicComponentsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = engine::SceneObject::Create("Host");
    pool = std::make_unique<Vorl::Procedural::ProceduralUIPool>(1, 20, Vorl::Procedural::ProceduralComponentTemplates(), host);
    // Later tests expect type 1 as vertical, 2 as radial and 3 as diamond. The record "glow"
    // leaves out its offset and "gem" its zoom, so the defaults 0 and 1 are checked as well. A
    // failed parse is fatal here, and GoogleTest then skips the test body.
    ASSERT_TRUE(Vorl::Procedural::ProceduralStylesDictionary::Parse(R"({"colors":[{"name":"gold","color":"#ffc940"},{"name":"whiteOpaque","color":"#ffffffff"}],
        "gradients":[{"name":"sunset","gradientType":1,"colorKeys":[{"color":"#ff0000","time":0},{"color":"#0000ff","time":1}]},
                     {"name":"glow","gradientType":2,"zoom":1.5,"colorKeys":[{"color":"#ffffff","time":0},{"color":"#000000","time":1}]},
                     {"name":"gem","gradientType":3,"offset":0.25,"colorKeys":[{"color":"#ffffff","time":0},{"color":"#000000","time":1}]}]})", styles));
  }
  void TearDown() override {
    // The pool goes while the engine of the base fixture is still up, and before the router,
    // storage and styles its components were given.
    pool.reset();
    EngineTest::TearDown();
  }
  // T only has to derive from AProceduralComponent. The record is passed by address, so callers
  // keep it alive for as long as the component is in use.
  template <class T>
  T* Make(const char* type, const Vorl::Procedural::AProceduralComponentData& data) {
    // Null stands both for a pool that gave nothing and for an instance of another type, so
    // callers assert on the result before using it.
    auto* made = dynamic_cast<T*>(pool->Get(type));
    if (!made) return nullptr;
    Vorl::Procedural::AProceduralComponent* component = made;
    // Dependencies come first, so that the router, storage and pool are in place when the record
    // is read; setup and start follow the creation.
    component->SetDependencies(&router, &storage, pool.get(), nullptr, component->MakeRuntimeData());
    component->HandleCreate(&data, nullptr, &styles);
    component->HandleSetup();
    component->HandleStart();
    return made;
  }

  engine::SceneObject* host = nullptr;
  Vorl::Procedural::ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  Vorl::Procedural::ProceduralStylesDictionary styles;
  // Declared last, so that if it is still set when the fixture is destroyed it goes before the
  // members its components point to.
  std::unique_ptr<Vorl::Procedural::ProceduralUIPool> pool;
};

TEST_F(ProceduralBasicComponentsTest, ACountedLineShowsTheSampleUntilItsSourceDeliversThenTheCountInItsColour) {
  // A colour may be a hex value or a style's name. The hex value reaches the tag as written, while
  // the name "gold" is resolved through the styles and appears in upper-case hex.
  struct Case {
    const char* colour;
    const char* shownColour;
  };
  for (const Case& c : {Case{"#ff3d77", "#ff3d77"}, Case{"gold", "#FFC940"}}) {
    SCOPED_TRACE(c.colour);
    Vorl::Procedural::PTextWithLinesAndValueData data;
    data.componentType = "PTextWithLinesAndValue";
    data.defaultText = "Won {amount} times, {amount}!";
    // No text exists under this key, so the expected line is built from the default text.
    data.localizeKey = "no_such_key";
    data.valueColorName = c.colour;
    // The storage outlives each pass of the loop. A source name of its own per case keeps the
    // values of the first pass from replacing the sample in the second.
    data.dataSourceName = std::string("DWins") + c.colour;
    auto* line = Make<PTextWithLinesAndValue>("PTextWithLinesAndValue", data);
    ASSERT_NE(line, nullptr);
    const std::string tag = std::string("<color=") + c.shownColour + ">";
    // Both placeholders are filled, not just the first, and the number keeps a space on either
    // side inside its tag.
    EXPECT_EQ(line->text()->text(), "Won " + tag + " 89795 </color> times, " + tag + " 89795 </color>!");
    storage.SetDataValue<uint64_t>(data.dataSourceName, 1500);
    EXPECT_EQ(line->text()->text(), "Won " + tag + " 1500 </color> times, " + tag + " 1500 </color>!");
    EXPECT_TRUE(line->text()->showsMarkup());
    line->Reset();
    EXPECT_EQ(line->text()->text(), "");
    EXPECT_EQ(line->bindingCount(), 0u);
    // This write checks by its effect what the binding count above states as a number.
    storage.SetDataValue<uint64_t>(data.dataSourceName, 7);
    EXPECT_EQ(line->text()->text(), "") << "a reset line hears its source no more";
    pool->Return(line);
  }
}

TEST_F(ProceduralBasicComponentsTest, ATextOnItsBackgroundTakesItsRecordsAndAResetEmptiesIt) {
  Vorl::Procedural::PTextWithBackData data;
  data.componentType = "PTextWithBack";
  // The two parts have records of their own, each with its own component type, nested in the outer
  // record.
  data.text.reset(std::make_unique<Vorl::Procedural::PTextData>());
  data.text->componentType = "PText";
  data.text->defaultText = "New";
  data.background.reset(std::make_unique<Vorl::Procedural::PBackgroundData>());
  data.background->componentType = "PBackground";
  data.background->bgType = "SolidColor";
  data.background->colorName = "gold";
  auto* badge = Make<PTextWithBack>("PTextWithBack", data);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->shownText(), "New");
  ASSERT_NE(badge->background(), nullptr);
  // The style's #ffc940 gives 255, 201 and 64 out of 255, and with no alpha digits the colour is
  // opaque.
  EXPECT_EQ(badge->background()->shownColor(), engine::Color(1.0f, 201 / 255.0f, 64 / 255.0f, 1));
  // The shown text is the string as it was set, tags included.
  badge->SetText("<b>3</b>");
  EXPECT_EQ(badge->shownText(), "<b>3</b>");
  badge->Reset();
  EXPECT_EQ(badge->shownText(), "");
  pool->Return(badge);
}

// A text's letter case follows its record's styles, for its own text and for what its source
// delivers later; bold stays apart from the case.
TEST_F(ProceduralBasicComponentsTest, ATextsLetterCaseFollowsItsStylesForWhatItsSourceDeliversToo) {
  // Style names match by exact case: "uppercase" in the last row changes nothing, while
  // "UpperCase" does. The accented letters make sure that casing reaches beyond ASCII, as in "Été"
  // becoming "ÉTÉ".
  const struct {
    const char* styles;
    const char* shown;
    const char* delivered;
    bool bold;
  } cases[] = {
      {"Bold,UpperCase", "PLAY ÉTÉ", "JOIN ÖL", true},
      {"LowerCase", "play été", "join öl", false},
      {"", "Play Été", "Join Öl", false},
      {"uppercase,Italic", "Play Été", "Join Öl", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.styles);
    Vorl::Procedural::PTextData data;
    data.componentType = "PText";
    data.defaultText = "Play Été";
    data.fontStyles = c.styles;
    auto* label = Make<Vorl::Procedural::PText>("PText", data);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->text(), nullptr);
    EXPECT_EQ(label->text()->text(), c.shown);
    EXPECT_EQ(label->text()->bold(), c.bold);
    label->Reset();
    pool->Return(label);
    // The same record over a source: what the source delivers replaces the text, cased alike.
    data.textChangedDataSource = std::string("DLabel") + c.styles;
    // The source is named after the styles, so no case finds a value that an earlier one left in
    // the storage. The value is set only after the component has started, which makes it a change
    // the text has to follow.
    auto* sourced = Make<Vorl::Procedural::PText>("PText", data);
    ASSERT_NE(sourced, nullptr);
    storage.SetDataValue<std::string>(data.textChangedDataSource, "Join Öl");
    EXPECT_EQ(sourced->text()->text(), c.delivered);
    sourced->Reset();
    pool->Return(sourced);
  }
}

TEST_F(ProceduralBasicComponentsTest, AGradientLiesOverWhiteAndAReusedOneStartsWithoutTheOldGradient) {
  Vorl::Procedural::PGradientData data;
  data.componentType = "PGradient";
  data.gradientName = "sunset";
  auto* gradient = Make<Vorl::Procedural::PGradient>("PGradient", data);
  ASSERT_NE(gradient, nullptr);
  ASSERT_NE(gradient->gradientEffect(), nullptr);
  EXPECT_EQ(gradient->gradientType(), Vorl::Procedural::ProceduralGradientType::Vertical);
  EXPECT_EQ(gradient->gradientEffect()->direction(), engine::UiGradient::Direction::Vertical);
  // The first colour key lies at time 0 and the last at time 1, so the ends of the gradient give
  // pure red and pure blue.
  EXPECT_EQ(gradient->gradientEffect()->effectGradient().Evaluate(0), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(gradient->gradientEffect()->effectGradient().Evaluate(1), engine::Color(0, 0, 1, 1));
  ASSERT_NE(gradient->image(), nullptr);
  ASSERT_NE(gradient->image()->staticData(), nullptr) << "no picture of its own: the white one";
  EXPECT_EQ(gradient->image()->staticData()->imageColor, "whiteOpaque");
  // The offset is moved off its default so that the zero expected after reuse proves something was
  // cleared.
  gradient->SetOffset(0.4f);
  gradient->Reset();
  pool->Return(gradient);

  // The pool hands the same object out again, for a record naming a gradient the styles lack.
  vorltest::LogCapture log;
  data.gradientName = "no such gradient";
  auto* again = Make<Vorl::Procedural::PGradient>("PGradient", data);
  // Without the same object the checks below would hold for any fresh gradient and say nothing
  // about leftovers.
  ASSERT_EQ(again, gradient);
  EXPECT_TRUE(again->gradientEffect()->effectGradient().colorKeys.empty());
  // Sunset was vertical, so horizontal shows that the type went back to its default along with the
  // keys and the offset.
  EXPECT_EQ(again->gradientType(), Vorl::Procedural::ProceduralGradientType::Horizontal);
  EXPECT_FLOAT_EQ(again->offset(), 0.0f);
  bool logged = false;
  // It is enough that some logged line names the missing gradient; the wording around it is left
  // open.
  for (const std::string& line : log.Lines()) logged = logged || line.find("no such gradient") != std::string::npos;
  EXPECT_TRUE(logged);
  pool->Return(again);
}

TEST_F(ProceduralBasicComponentsTest, RadialAndDiamondGradientsShowTheirPictureAndAReusedOneShowsNone) {
  // The offset 0 of "glow" and the zoom 1 of "gem" are defaults, as their styles do not give them.
  const struct {
    const char* name;
    engine::UiGradient::Direction direction;
    engine::GradientPicture::Shape shape;
    float offset, zoom;
  } cases[] = {{"glow", engine::UiGradient::Direction::Radial, engine::GradientPicture::Shape::Radial, 0, 1.5f},
               {"gem", engine::UiGradient::Direction::Diamond, engine::GradientPicture::Shape::Diamond, 0.25f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Vorl::Procedural::PGradientData data;
    data.componentType = "PGradient";
    data.gradientName = c.name;
    auto* gradient = Make<Vorl::Procedural::PGradient>("PGradient", data);
    ASSERT_TRUE(gradient && gradient->gradientEffect());
    // Kept across the reset, so that the same effect can be looked at before and after it.
    engine::UiGradient* effect = gradient->gradientEffect();
    EXPECT_EQ(effect->direction(), c.direction);
    EXPECT_FLOAT_EQ(effect->offset(), c.offset);
    EXPECT_FLOAT_EQ(effect->zoom(), c.zoom);
    // The address is made from the shape, offset, zoom and colours together, so one comparison
    // covers everything that decides the picture.
    const std::string address = engine::GradientPicture::Address(c.shape, c.offset, c.zoom, effect->effectGradient());
    EXPECT_EQ(effect->pictureAddress(), address);
    gradient->Reset();
    EXPECT_EQ(effect->pictureAddress(), "");
    // For "glow" this is a change from 1.5 back to 1; for "gem" the zoom was 1 all along.
    EXPECT_FLOAT_EQ(effect->zoom(), 1.0f);
    pool->Return(gradient);
  }
  // A background draws the same pictures over its middle colour.
  Vorl::Procedural::PBackgroundData back;
  back.componentType = "PBackground";
  back.bgType = "Gradient";
  back.gradientName = "glow";
  auto* background = Make<Vorl::Procedural::PBackground>("PBackground", back);
  ASSERT_TRUE(background && background->gradientEffect());
  EXPECT_EQ(background->gradientEffect()->direction(), engine::UiGradient::Direction::Radial);
  // Only the presence of a picture is checked here; how its address is made up is covered by the
  // cases above.
  EXPECT_NE(background->gradientEffect()->pictureAddress(), "");
  background->Reset();
  EXPECT_EQ(background->gradientEffect()->pictureAddress(), "");
  pool->Return(background);
}

TEST_F(ProceduralBasicComponentsTest, AFadeEasesToItsTargetInItsTimeAndAFadeOutLeavesThePanelInactive) {
  using Vorl::Procedural::PAlphaHelper;
  // The delta is a share of the fade's time, not of its alpha. The values fit t squared on the way
  // up: 0.25 stands for half the time, and another half reaches 1. On the way down they fit 1
  // minus t squared, so half the time gives 0.75 and the second half 0. The last row shows that a
  // fade out at 0 does not go below it.
  const struct {
    float current, delta, expected;
  } steps[] = {{0, 0.5f, 0.25f}, {0.25f, 0.5f, 1}, {1, -0.5f, 0.75f}, {0.75f, -0.5f, 0}, {0.5f, 0, 0.5f}, {0, -1, 0}};
  for (const auto& step : steps)
    EXPECT_NEAR(PAlphaHelper::AdvanceLerpBy(step.current, step.delta), step.expected, 1e-5f) << step.current << " " << step.delta;

  engine::SceneObject* panel = engine::SceneObject::Create("Panel");
  panel->SetParent(host);
  auto* fade = panel->MakeComponent<PAlphaHelper>();
  // With the second argument true the change is complete within the call, without any step; the
  // fades below pass false.
  fade->SetTransparent(true, true);
  EXPECT_FALSE(panel->isActive());
  EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
  fade->SetTransparent(false, false);
  EXPECT_TRUE(panel->isActive()) << "a fade in shows the panel at once";
  Step(1);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.0f) << "the first frames wait";
  // Together with the waiting frame above this makes 15 frames, the whole of the 0.25 s, so the
  // wait does not lengthen the fade.
  Step(14);  // 0.25 s at 60 a second
  EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
  EXPECT_FALSE(fade->isFading());
  fade->SetTransparent(true, false);
  // Checked before any step, since a fade out, unlike a fade in, has no waiting frame.
  EXPECT_LT(fade->alpha(), 1.0f) << "a fade out moves at once";
  Step(15);
  EXPECT_FALSE(fade->isFading());
  EXPECT_FALSE(panel->isActive());
}

// The procedural screen's loader fades out once the screen is built, through the root's fade.
TEST_F(ProceduralBasicComponentsTest, AScreensLoaderFadesOutOnceItsScreenIsBuilt) {
  auto controller = std::make_unique<Vorl::ProceduralUIController>(Vorl::ProceduralUIController::MakeBuilderObject(), true);
  controller->SetupDependencies(nullptr, &router, &storage);
  // The host comes from SetUp without a rectangle, and the screen is built into one.
  auto* rect = host->MakeComponent<engine::RectTransform>();
  rect->SetSize({720, 1280});
  controller->BuildScreen("CarromLobby", rect);
  engine::SceneObject* loaderParent = host->FindChild("_loaderParent", true);
  ASSERT_NE(loaderParent, nullptr);
  auto* fade = loaderParent->FindComponent<Vorl::Procedural::PAlphaHelper>();
  ASSERT_NE(fade, nullptr);
  bool sawFading = false;
  // The loop ends as soon as the loader is inactive; 120 frames, two seconds at 60 a second, only
  // bound the wait if it never is.
  for (int frame = 0; frame < 120 && loaderParent->isActive(); ++frame) {
    Step(1);
    // Both bounds are strict, so a loader that vanished at once, without any alpha in between,
    // would not count as fading.
    sawFading = sawFading || (fade->isFading() && fade->alpha() < 1.0f && fade->alpha() > 0.0f);
  }
  EXPECT_TRUE(sawFading);
  EXPECT_FALSE(loaderParent->isActive());
  controller->Reset();
}

// The message grows in, stays, shrinks away and then asks for the next one; a newer message starts
// again, an empty one hides it, and a reset ends the show without the late call line.
TEST_F(ProceduralBasicComponentsTest, AMessageShowsForItsTimeThenAsksForTheNextAndAResetEndsTheShow) {
  // Each call of the line adds an entry, so the size tells how many shows ran to their end.
  std::vector<std::string> asked;
  auto sub = router.Subscribe("nextMessage", Vorl::Procedural::ProceduralEventRouter::SimpleHandler([&](const std::string&) {
    asked.push_back("next");
  }));
  Vorl::Procedural::POnScreenMessageData data;
  data.componentType = "POnScreenMessage";
  data.messageDataSource = "DMessage";
  data.nextMessageCallLine = "nextMessage";
  // At 60 frames a second the show takes 60 frames and the appearance 15.
  data.showDuration = 1.0;
  data.appearDuration = 0.25;
  auto* message = Make<Vorl::Procedural::POnScreenMessage>("POnScreenMessage", data);
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->shown()) << "no message yet";
  // The source holds an optional string, which lets an absent message be told apart from an empty
  // one.
  storage.SetDataValue<std::optional<std::string>>("DMessage", "Friend's <b>room</b> is occupied");
  EXPECT_TRUE(message->shown());
  EXPECT_EQ(message->shownText(), "Friend's <b>room</b> is occupied");
  Step(15);  // the appearance
  EXPECT_NEAR(message->visualScale(), 1.0f, 0.01f);
  // This is frame 75, the end of appearance and show together, so the shrinking has yet to run and
  // nothing is asked for.
  Step(60);
  EXPECT_TRUE(asked.empty()) << "still showing";
  // Thirty more frames leave room for the shrinking and the call after it; the call must have come
  // exactly once.
  Step(30);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_NEAR(message->visualScale(), 0.0f, 0.01f);
  EXPECT_FALSE(message->showing());

  storage.SetDataValue<std::optional<std::string>>("DMessage", "You are in line");
  EXPECT_TRUE(message->shown());
  // No step lies between the message and its absence, so this show is cut off at its start and
  // adds no call.
  storage.SetDataValue<std::optional<std::string>>("DMessage", std::nullopt);
  EXPECT_FALSE(message->shown()) << "an absent message hides";
  storage.SetDataValue<std::optional<std::string>>("DMessage", "");
  EXPECT_FALSE(message->shown()) << "an empty message hides";
  storage.SetDataValue<std::optional<std::string>>("DMessage", "You are out of the queue");
  Step(30);
  // Set 30 frames into the previous message, so that one is replaced in the middle of its show.
  storage.SetDataValue<std::optional<std::string>>("DMessage", "Another");
  EXPECT_EQ(message->shownText(), "Another") << "a newer message starts again";
  // Counted from the newer message, 60 frames are short of the 75 for appearance and show, so the
  // reset falls in mid-show. The 120 frames after it would have been enough for a second call.
  Step(60);
  message->Reset();
  Step(120);
  EXPECT_EQ(asked.size(), 1u) << "the reset ended the show";
  EXPECT_EQ(message->bindingCount(), 0u);
  pool->Return(message);
}

// A full-screen layer deep inside a moved, smaller parent still covers the screen exactly.
TEST_F(ProceduralBasicComponentsTest, AFullScreenLayerCoversTheScreenFromInsideASmallerMovedParent) {
  engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  ASSERT_NE(screen, nullptr);
  engine::SceneObject* box = engine::SceneObject::Create("Box");
  box->SetParent(screen->sceneObject());
  auto* boxRect = box->MakeComponent<engine::RectTransform>();
  // Neither the size nor the position matches the screen, so a layer that merely filled its parent
  // would fail the checks below.
  boxRect->SetSize({300, 200});
  boxRect->SetAnchoredPosition({120, -340});
  engine::SceneObject* layer = engine::SceneObject::Create("Layer");
  layer->SetParent(box);
  auto* layerRect = layer->MakeComponent<engine::RectTransform>();
  layerRect->SetSize({50, 50});
  auto* full = layer->MakeComponent<Vorl::Procedural::ForceFullScreen>();
  // The fit is worked out for where the parents stand at this call.
  full->Reapply();
  // Measured relative to the screen's own rectangle, so an exact cover starts at 0, 0 and has the
  // screen's size.
  const engine::Rect covered = Vorl::Utils::Extensions::GetRelativeRect(layerRect, screen);
  EXPECT_NEAR(covered.x, 0, 0.5f);
  EXPECT_NEAR(covered.y, 0, 0.5f);
  EXPECT_NEAR(covered.width, screen->size().x, 0.5f);
  EXPECT_NEAR(covered.height, screen->size().y, 0.5f);
  // Moved again, the parent takes the layer along until the layer is fitted again.
  boxRect->SetAnchoredPosition({10, 10});
  full->Reapply();
  EXPECT_NEAR(Vorl::Utils::Extensions::GetRelativeRect(layerRect, screen).x, 0, 0.5f);
  // The box hangs under the screen and not under the fixture's host, so the test removes it
  // itself.
  engine::SceneObject::Destroy(box);
}

TEST_F(ProceduralBasicComponentsTest, TheNoFriendsPictureTakesItsImageOrShowsNoneWithoutOne) {
  Vorl::Procedural::PNoFriendsOnlineElementData data;
  data.componentType = "PNoFriendsOnlineElement";
  data.image.reset(std::make_unique<Vorl::Procedural::PImageData>());
  data.image->componentType = "PImage";
  data.image->imageColor = "gold";
  auto* picture = Make<Vorl::Procedural::PNoFriendsOnlineElement>("PNoFriendsOnlineElement", data);
  ASSERT_NE(picture, nullptr);
  // The image object belongs to the component and is there with or without a record; what its
  // static data points to tells whether a record was applied.
  ASSERT_NE(picture->image(), nullptr);
  ASSERT_NE(picture->image()->staticData(), nullptr);
  EXPECT_EQ(picture->image()->staticData()->imageColor, "gold");
  picture->Reset();
  EXPECT_EQ(picture->image()->staticData(), nullptr);
  pool->Return(picture);
  // Taking the image out of the same record leaves everything else equal to the first use.
  data.image.reset();
  auto* bare = Make<Vorl::Procedural::PNoFriendsOnlineElement>("PNoFriendsOnlineElement", data);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->image()->staticData(), nullptr) << "without an image record the picture stays empty";
  pool->Return(bare);
}

// A list whose template already holds an element adopts it first; a part that is no element is
// logged and left out.
TEST_F(ProceduralBasicComponentsTest, AListAdoptsTheElementsItsTemplateHoldsAndLogsAPartThatIsNone) {
  // Make is not used, because the children have to be in place before HandleCreate, which is where
  // the list looks for them.
  auto* list = dynamic_cast<Vorl::Procedural::PVerticalDynamicContainer*>(pool->Get("PVerticalDynamicContainer"));
  ASSERT_NE(list, nullptr);
  engine::RectTransform* under = list->ChildrenParent();
  ASSERT_NE(under, nullptr);
  Vorl::Procedural::AProceduralComponent* row = pool->Get("PLazyNotificationElement");
  ASSERT_NE(row, nullptr);
  row->RectT()->SetParent(under->sceneObject(), false);
  // A plain scene object with no component on it, so there is no element for the list to adopt.
  engine::SceneObject* stray = engine::SceneObject::Create("Stray");
  stray->SetParent(under->sceneObject());
  vorltest::LogCapture log;
  Vorl::Procedural::PSimpleDynamicContainerData data;
  data.componentType = "PVerticalDynamicContainer";
  Vorl::Procedural::AProceduralComponent* component = list;
  component->SetDependencies(&router, &storage, pool.get(), nullptr, component->MakeRuntimeData());
  component->HandleCreate(&data, nullptr, &styles);
  // Two children were placed, but only the row counts.
  EXPECT_EQ(list->elementCount(), 1u);
  EXPECT_EQ(dynamic_cast<Vorl::Procedural::AProceduralComponent*>(list->elementAt(0)), row);
  bool logged = false;
  for (const std::string& line : log.Lines())
    logged = logged || line.find("Failed to add 'Stray' in instances list. IProceduralCollectionElement not implemented!") != std::string::npos;
  EXPECT_TRUE(logged);
  // Removed before the list goes back, so that a later use of the list does not meet it again.
  engine::SceneObject::Destroy(stray);
  list->Reset();
  // The row was taken from the pool on its own, so it is returned on its own, after the reset list
  // has let go of it.
  pool->Return(row);
  pool->Return(list);
}

// A reused instance starts from its template's rectangle, whatever its last use made of it; one
// that nobody moved stays laid out by its QML.
TEST_F(ProceduralBasicComponentsTest, AReusedComponentHasItsTemplatesRectangleAgain) {
  Vorl::Procedural::PEmptyData data;
  data.componentType = "PEmpty";
  // This first instance is read before any record has touched it, which makes its rectangle the
  // measure for the later uses.
  Vorl::Procedural::AProceduralComponent* first = pool->Get("PEmpty");
  ASSERT_NE(first, nullptr);
  engine::RectTransform* rt = first->RectT();
  ASSERT_NE(rt, nullptr);
  const bool placedByTemplate = engine::IsPlacedByCode(rt);
  const engine::Vector2 pivot = rt->pivot(), anchorMin = rt->anchorMin(), anchorMax = rt->anchorMax();
  const engine::Vector2 sizeDelta = rt->sizeDelta(), position = rt->anchoredPosition();
  const engine::Vector3 scale = rt->localScale();
  pool->Return(first);

  // The untouched pass has to come first: once the setters below have run, the check on who places
  // the rectangle could no longer start from the template's state.
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved" : "left alone");
    auto* used = Make<Vorl::Procedural::AProceduralComponent>("PEmpty", data);
    // Getting the same object back also keeps rt valid as the rectangle under test.
    ASSERT_EQ(used, first) << "the pool hands out its idle instance";
    if (moved) {
      // Each of the properties recorded above is given another value, so one that the reset
      // forgets shows up.
      rt->SetPivot({0, 1});
      rt->SetLocalScale({2, 2, 1});
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({1, 0.25f});
      rt->SetSizeDelta({-20, 40});
      rt->SetAnchoredPosition({15, -30});
    }
    used->Reset();
    pool->Return(used);
    // Taken straight from the pool and not through Make, so the values are those left by reset and
    // return, before a new record could set them.
    ASSERT_EQ(pool->Get("PEmpty"), first);
    EXPECT_EQ(rt->pivot(), pivot);
    EXPECT_EQ(rt->localScale(), scale);
    EXPECT_EQ(rt->anchorMin(), anchorMin);
    EXPECT_EQ(rt->anchorMax(), anchorMax);
    // Size and position are compared with a small tolerance, the other properties exactly.
    EXPECT_NEAR(rt->sizeDelta().x, sizeDelta.x, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().y, sizeDelta.y, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().x, position.x, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, position.y, 1e-3f);
    if (!moved) { EXPECT_EQ(engine::IsPlacedByCode(rt), placedByTemplate) << "a reset alone does not take the layout over"; }
    // Returned again, so that the next pass finds the instance idle.
    pool->Return(first);
  }
}

}  // namespace
