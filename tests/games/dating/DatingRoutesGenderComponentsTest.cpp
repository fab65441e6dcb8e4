// The routes' variant components on plain scene objects: without the routes' record, and with
// the variant for men, every painter and selector keeps the men's look and the disabler hides its
// object; with the variant for women they show the women's look, once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/utils/ui/FollowTransform.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesGenderComponents.h"
#include "games/dating/SpeakersRoomRectTransformHelper.h"
#include "support/TestSupport.h"

namespace {

namespace Config = Vorl::Config;

// The variant is read from the one shared ModulesConfig, so it is reset on both sides of a test; a
// women's record left behind would change the look in whichever test runs next. TearDown undoes
// SetUp in reverse, with the base fixture last.
class DatingRoutesGenderComponentsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
  }
  void TearDown() override {
    Config::ModulesConfig::instance().Reset();
    engine::Scene::Clear();
    vorltest::EngineTest::TearDown();
  }
  // none: no record; otherwise the record with its flag.
  void Variant(const char* variant) {
    // The record is absent here, which is a different case from a record whose flag is false,
    // although both must give the men's look.
    if (std::string(variant) == "none") return;
    // A module carries its record as JSON text, hence the dump on the next line. The empty
    // locations list gives the record its shape without any content.
    const nlohmann::json record = {{"isForWoman", std::string(variant) == "women"}, {"locations", nlohmann::json::array()}};
    Config::ModulesConfig::instance().UpdateModules({Config::Module{"dating_routes", true, {record.dump()}}});
  }
  // An inactive object with its element, so a painter set up by code wakes when it is shown.
  template <class Element>
  engine::SceneObject* Part(const char* name, engine::Color color, Element** element) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    // Switched off before any component is added. Otherwise a painter would wake as soon as it was
    // made, before the test could give it the women's colour.
    object->SetActive(false);
    object->MakeComponent<engine::RectTransform>();
    *element = object->MakeComponent<Element>();
    (*element)->SetColor(color);
    return object;
  }
};

// Runs the same five components through three set-ups: no record, men and women. The first two
// must look alike.
TEST_F(DatingRoutesGenderComponentsTest, EachVariantShowsItsOwnLookAndAPainterColoursOnce) {
  const engine::Color men = engine::Color::ParseHtml("#112233").value();
  const engine::Color women = engine::Color::ParseHtml("#aa2266").value();
  struct Row {
    const char* variant;
    bool forWomen;
  };
  for (const Row& row : {Row{"none", false}, Row{"men", false}, Row{"women", true}}) {
    SCOPED_TRACE(row.variant);
    // Needed before each row, as "none" adds no record and would otherwise inherit the one of the
    // row before.
    Config::ModulesConfig::instance().Reset();
    Variant(row.variant);
    EXPECT_EQ(Vorl::DatingRoutesIsForWoman(), row.forWomen);

    engine::Image* image = nullptr;
    engine::SceneObject* imageObject = Part("image", men, &image);
    auto* imagePainter = imageObject->MakeComponent<Vorl::DatingRoutesGenderImageColorPainter>();
    imagePainter->SetColorForWomen(women);
    // Waking is what applies the colour. In the women's row the image goes from #112233 to
    // #aa2266, while the painter still remembers #112233 as the men's colour.
    imageObject->SetActive(true);
    EXPECT_EQ(image->color(), row.forWomen ? women : men);
    EXPECT_EQ(imagePainter->colorForMen(), men);
    // Read again later: the colour is not applied a second time over the women's one.
    image->SetColor(men);
    EXPECT_EQ(imagePainter->targetImage(), image);
    EXPECT_EQ(image->color(), men);

    // A text read through its painter before it woke gets the variant's colour first.
    engine::Text* text = nullptr;
    engine::SceneObject* textObject = Part("text", men, &text);
    auto* textPainter = textObject->MakeComponent<Vorl::DatingRoutesGenderTextColorPainter>();
    textPainter->SetColorForWomen(women);
    // The object is never switched on, so the painter has not woken. Asking for the text's colour
    // has to run the painter first, after which it is no longer dirty.
    EXPECT_EQ(Vorl::DatingRoutesGenderColor(text), row.forWomen ? women : men);
    EXPECT_FALSE(textPainter->dirty());
    EXPECT_EQ(textPainter->targetText(), text);

    engine::Image* gradientImage = nullptr;
    engine::SceneObject* gradientObject = Part("gradient", men, &gradientImage);
    auto* effect = gradientObject->MakeComponent<engine::UiGradient>();
    engine::Gradient authored;
    // With a single key the gradient has the same colour along its whole length, so evaluating it
    // at 0.5 tells which of the two gradients is in use.
    authored.colorKeys = {{men, 0.f}};
    effect->SetEffectGradient(authored);
    auto* gradientPainter = gradientObject->MakeComponent<Vorl::DatingRoutesGenderGradientColorPainter>();
    engine::Gradient warm;
    warm.colorKeys = {{women, 0.f}};
    gradientPainter->SetGradientForWomen(warm);
    gradientObject->SetActive(true);
    EXPECT_EQ(effect->effectGradient().Evaluate(0.5f), row.forWomen ? women : men);

    engine::Image* picture = nullptr;
    engine::SceneObject* pictureObject = Part("picture", men, &picture);
    auto* selector = pictureObject->MakeComponent<Vorl::DatingRoutesGenderSpriteSelector>();
    selector->_spriteForMen = "emoji:🕺";
    selector->_spriteForWomen = "emoji:💃";
    pictureObject->SetActive(true);
    EXPECT_EQ(picture->sprite(), row.forWomen ? "emoji:💃" : "emoji:🕺");

    engine::SceneObject* onlyForWomen = engine::SceneObject::Create("onlyForWomen");
    // This object is active from the start, so the component decides as soon as it is made and
    // needs no later switch.
    onlyForWomen->MakeComponent<Vorl::DatingRoutesGenderDisabler>();
    EXPECT_EQ(onlyForWomen->isActive(), row.forWomen);
    // Each row builds its objects under the same names, so the previous ones are cleared first.
    engine::Scene::Clear();
  }
}

TEST_F(DatingRoutesGenderComponentsTest, TheTutorialHandFollowsItsTargetAndTellsItsAnimator) {
  engine::SceneObject* target = engine::SceneObject::Create("target");
  auto* targetRect = target->MakeComponent<engine::RectTransform>();
  engine::SceneObject* handObject = engine::SceneObject::Create("hand");
  handObject->MakeComponent<engine::RectTransform>();
  auto* animator = handObject->MakeComponent<engine::Animator>();
  auto* hand = handObject->MakeComponent<Vorl::DatingSimTutorialHand>();
  // Setting the target twice must reuse the follower. A second one would drive the same hand's
  // position alongside the first.
  hand->SetFollowTransform(targetRect);
  hand->SetFollowTransform(targetRect);
  EXPECT_EQ(hand->followTransform(), targetRect);
  std::vector<Vorl::Utils::FollowTransform*> followers;
  handObject->FindComponentsInChildren(followers, true);
  EXPECT_EQ(followers.size(), 1u) << "one follower however often it is set";
  hand->SetAnimatorVisible(true);
  // Visibility is passed on as an animator parameter, so the object itself stays active until
  // SetActive turns it off.
  EXPECT_TRUE(animator->GetBool(Vorl::DatingSimTutorialHand::kVisibleParameter));
  hand->SetAnimatorVisible(false);
  EXPECT_FALSE(animator->GetBool(Vorl::DatingSimTutorialHand::kVisibleParameter));
  hand->SetActive(false);
  EXPECT_FALSE(handObject->isActive());
}

// The hint's picture takes the first rule that holds: the story game, carrom with daily tasks,
// then the routes' variant.
TEST_F(DatingRoutesGenderComponentsTest, TheHintPicturePrefersTheStoryGameThenCarromThenTheVariant) {
  // The tasks object is empty on purpose: its presence under gameData is what counts, not its
  // content. The second record has no gameData at all, so its carrom game does not qualify.
  const nlohmann::json carromWithTasks = {{"miniGames", nlohmann::json::array({{{"gameType", "carrom"}, {"gameData", {{"dailyTasksInfo", nlohmann::json::object()}}}}})}};
  const nlohmann::json carromWithoutTasks = {{"miniGames", nlohmann::json::array({{{"gameType", "carrom"}}})}};
  struct Row {
    const char* variant;
    bool story;
    const nlohmann::json* miniGames;
    const char* sprite;
  };
  // In the first row all the rules hold and the story wins. The second shows carrom beating the
  // variant, the third shows carrom without daily tasks falling through to the women's picture,
  // and the last two end at the men's.
  const Row rows[] = {{"women", true, &carromWithTasks, "emoji:📖"},
                      {"none", false, &carromWithTasks, "emoji:🎯"},
                      {"women", false, &carromWithoutTasks, "emoji:💃"},
                      {"men", false, nullptr, "emoji:🕺"},
                      {"none", false, nullptr, "emoji:🕺"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.variant) + (row.story ? " story" : "") + (row.miniGames ? " carrom" : ""));
    Config::ModulesConfig::instance().Reset();
    Variant(row.variant);
    // Each module is added by its own update, and the earlier ones stay: in the third row the
    // women's flag still counts after the mini games were added. An empty record is enough for the
    // story game.
    if (row.story) Config::ModulesConfig::instance().UpdateModules({Config::Module{"save_the_girl", true, {"{}"}}});
    if (row.miniGames) Config::ModulesConfig::instance().UpdateModules({Config::Module{"mini_games", true, {row.miniGames->dump()}}});
    engine::Image* picture = nullptr;
    engine::SceneObject* object = Part("hint", engine::Color::white(), &picture);
    auto* selector = object->MakeComponent<Vorl::HintSpriteSelector>();
    // Four different sprites, set while the object is still inactive, so the result names the rule
    // that was applied.
    selector->_spriteForMen = "emoji:🕺";
    selector->_spriteForWomen = "emoji:💃";
    selector->_spriteForStg = "emoji:📖";
    selector->_spriteForCarrom = "emoji:🎯";
    object->SetActive(true);
    EXPECT_EQ(picture->sprite(), row.sprite);
    engine::Scene::Clear();
  }
}

// The voice room's places are found by their names below the holder; a missing one stays empty.
TEST_F(DatingRoutesGenderComponentsTest, TheVoiceRoomsPlacesAreFoundByName) {
  engine::SceneObject* room = engine::SceneObject::Create("VoiceRoom");
  room->MakeComponent<engine::RectTransform>();
  // Makes a named place directly under the room, which is where the helper looks.
  const auto place = [room](const char* name) {
    auto* rect = engine::SceneObject::Create(name)->MakeComponent<engine::RectTransform>();
    rect->SetParent(room, false);
    return rect;
  };
  engine::RectTransform* slots = place("_speakersSlotsRect");
  engine::RectTransform* league = place("_leagueButtonRect");
  engine::RectTransform* chat = place("_chatRoomButtonRect");
  // Added after the three places, because the helper looks for them while it is being made. The
  // three names that do not exist yet give null.
  auto* helper = room->MakeComponent<Vorl::SpeakersRoomRectTransformHelper>();
  EXPECT_EQ(helper->speakersSlotsRect(), slots);
  EXPECT_EQ(helper->leagueButtonRect(), league);
  EXPECT_EQ(helper->chatRoomButtonRect(), chat);
  EXPECT_EQ(helper->contextMenuRect(), nullptr);
  EXPECT_EQ(helper->multiGiftButtonRect(), nullptr);
  EXPECT_EQ(helper->vorlPassButtonRect(), nullptr);
  engine::RectTransform* menu = place("_contextMenuRect");
  // Looks the names up again, so a place added after the helper was made is found.
  helper->Bind();
  EXPECT_EQ(helper->contextMenuRect(), menu);
}

}  // namespace
