// The season pass's embedded views: banners load the season's pictures only with the module on
// and a season, the advantages show only under their experiment, the league panel's conditions
// follow the tour's points, the full-screen prize names its level and kind, the best prizes'
// cells lock by level, and a bundle's prize kinds come in the dialog's order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/VorlPassLevelsRewardDialogContent.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/pass/VorlPassPanels.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using Vorl::VorlPassPrizeType;

// Sets the vorl_pass module's record, instantiates the embedded views on the canvas, runs their
// setup and reads back addresses, texts and active parts. The module configuration is shared by
// the whole process, so Pass has to come before the Setup of a view that depends on it, and the
// fixture sets the configuration up anew around each test. The league panel and the prize view
// take their data as arguments instead, and the bundle check calls a static function that needs no
// view.
class VorlPassPanelsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The resolution becomes a folder in the expected picture addresses, so it is fixed here
    // rather than taken from the machine running the test.
    Vorl::GameConfig::SetResolutionForTests("hdpi");
    Vorl::Config::ModulesConfig::instance().Setup();
  }
  void TearDown() override {
    // Drops the record the test put in before the next test starts; the base fixture is torn down
    // last, in the reverse order of SetUp.
    Vorl::Config::ModulesConfig::instance().Setup();
    Vorl::GameConfig::SetResolutionForTests("");
    EngineTest::TearDown();
  }
  // UpdateModules takes a module's records as JSON text, hence the dump; the test bodies can go on
  // building them as objects.
  static void Pass(bool enabled, nlohmann::json record) {
    Vorl::Config::ModulesConfig::instance().UpdateModules({{"vorl_pass", enabled, {record.dump()}}});
  }
  static nlohmann::json Season() {
    // The placeholders are filled from the season code, the fixed resolution and a file name: s7,
    // hdpi and small.png end in "vp/s7/hdpi/small.png". The host is the local machine, and the
    // tests compare only the address a panel asked for, never a picture that arrived.
    return {{"interfaceImageTemplate", "http://127.0.0.1:9/vp/{seasonName}/{resolution}/{imageName}"},
            {"seasonCode", "s7"},
            {"interfaceImage", {{"bannerSmall", "small.png"}, {"contestBannerSmall", "contest.png"}, {"promoPopupMedium", "popup.png"}}}};
  }
  template <class T>
  T* Made(const char* prefab) {
    engine::SceneObject* root = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    Step();
    return root ? root->FindComponentInChildren<T>(true) : nullptr;
  }
  static std::string TextOf(engine::Component* owner, const char* part) {
    engine::SceneObject* object = owner->sceneObject()->FindChild(part);
    auto* text = object ? object->FindComponent<engine::Text>() : nullptr;
    // The marker for a part that is absent differs from an empty text, which some expectations ask
    // for, so a lost part cannot pass as a blank one.
    return text ? text->text() : "<none>";
  }
};

TEST_F(VorlPassPanelsTest, BannersLoadTheSeasonsPicturesOnlyWithTheModuleAndASeason) {
  struct Case {
    const char* what;
    bool enabled;
    nlohmann::json record;
    std::string promo, promoExp, contest, dialog;
  };
  // This flag changes the reward dialog's picture only, from popup.png to popupExp.png. The promo
  // panel's variant comes from the argument of its own Setup.
  nlohmann::json improved = {{"seasonInfo", Season()}, {"experimentInfo", {{"iteration51", {{"promoImprove", true}}}}}};
  const std::string base = "http://127.0.0.1:9/vp/s7/hdpi/";
  // The row without a season uses json::object() because empty braces would make a JSON null, and
  // the record would then be dumped as "null" instead of "{}".
  const std::vector<Case> cases = {
      {"the module off", false, {{"seasonInfo", Season()}}, "", "", "", ""},
      {"no season", true, nlohmann::json::object(), "", "", "", ""},
      {"a season", true, {{"seasonInfo", Season()}}, base + "small.png", base + "smallExp.png", base + "contest.png", base + "popup.png"},
      {"the improved promo", true, improved, base + "small.png", base + "smallExp.png", base + "contest.png", base + "popupExp.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pass(c.enabled, c.record);
    // New widgets are made for each row, after the module is set, so an address loaded in one row
    // cannot be read in the next.
    auto* promo = Made<Vorl::VorlPassPromoPanel>("Widgets/hdpi/VorlPassPromoPanel");
    auto* promoExp = Made<Vorl::VorlPassPromoPanel>("Widgets/hdpi/VorlPassPromoPanel");
    auto* contest = Made<Vorl::VorlPassContestPromoPanel>("Widgets/hdpi/VorlPassContestPromoPanel");
    auto* dialog = Made<Vorl::VorlPassRewardDialogPanel>("Widgets/hdpi/VorlPassRewardDialogPanel");
    ASSERT_TRUE(promo && promoExp && contest && dialog);
    promo->Setup(false);
    // The argument asks for the variant picture, whose name gets its suffix before the extension:
    // small.png becomes smallExp.png.
    promoExp->Setup(true);
    contest->Setup();
    dialog->Setup();
    EXPECT_EQ(promo->loadedUrl(), c.promo);
    EXPECT_EQ(promoExp->loadedUrl(), c.promoExp);
    EXPECT_EQ(contest->loadedUrl(), c.contest);
    EXPECT_EQ(dialog->loadedUrl(), c.dialog);
  }
}

TEST_F(VorlPassPanelsTest, TheAdvantagesShowOnlyUnderTheirExperiment) {
  Pass(true, {{"seasonInfo", Season()}});
  auto* figures = Made<Vorl::VorlPassAdvantagePanel>("Widgets/hdpi/VorlPassAdvantagePanel");
  auto* sentences = Made<Vorl::VorlPassAdvantagePanelControl>("Widgets/hdpi/VorlPassAdvantagePanelControl");
  ASSERT_TRUE(figures && sentences);
  // The first pass has a season but no variousGraphics block, so both panels must hide themselves.
  // The same two objects are set up again below, which checks that a hidden panel comes back.
  figures->Setup(nullptr);
  sentences->Setup();
  EXPECT_FALSE(figures->sceneObject()->isActive());
  EXPECT_FALSE(sentences->sceneObject()->isActive());

  Pass(true, {{"seasonInfo", Season()},
              {"experimentInfo", {{"variousGraphics", {{"coins", 500}, {"frames", 3}, {"background", 2}, {"VPPoints", 20}}}}}});
  std::vector<int> infoCalls;
  // Records -1 if the panel hands over no rectangle, so the expected single 0 shows both the value
  // and that a rectangle came with it.
  figures->Setup([&](engine::RectTransform* rect, int value) { infoCalls.push_back(rect ? value : -1); });
  sentences->Setup();
  EXPECT_TRUE(figures->sceneObject()->isActive());
  EXPECT_EQ(TextOf(figures, "_vpPointsPercent"), "+20%");
  EXPECT_EQ(TextOf(figures, "_frameCount"), "+3");
  EXPECT_EQ(TextOf(figures, "_coinsCount"), "+500");
  EXPECT_EQ(TextOf(sentences, "_coinsAdv"), "500 coins");
  EXPECT_EQ(TextOf(sentences, "_frameAdv"), "3 frames and caps");
  EXPECT_EQ(TextOf(sentences, "_bgAdv"), "2 profile background");
  EXPECT_EQ(TextOf(sentences, "_vpPointsAdv"), "+20% Vorl Pass Points");
  figures->OnInfoButtonPressed();
  EXPECT_EQ(infoCalls, std::vector<int>{0});
}

TEST_F(VorlPassPanelsTest, TheLeaguePanelsConditionsFollowTheToursPoints) {
  struct Case {
    const char* what;
    bool passing, win;
    int current;
    bool conditions;
    std::string points, firstPlace, activity, description;
  };
  // Before the passing score is reached, the points text shows the 5 points for passing, and the
  // description takes its 40 from the second argument of Initialize. After that the player's own
  // points are shown: 120 is below the limit of 150, so the activity line still invites, while 150
  // meets the limit and changes it. The colon-framed names are expected in the text just as
  // written.
  const std::vector<Case> cases = {
      {"not yet in", false, false, 0, false, "5:vorlPassPoints:", "", "", "Dial 40 :leaguePoints:  to enter the competition and get Vorl Pass points"},
      {"in, activity open", true, false, 120, true, "Your participation points 120:vorlPassPoints:", "Get 30 for first place",
       "Get up to 150 by dialing :heart2:", ""},
      {"in, activity full, first", true, true, 150, true, "Your participation points 150:vorlPassPoints:", "You come first",
       "You have reached the maximum points", ""},
  };
  // One panel goes through all rows, so the switch from the description to the conditions has to
  // undo what the first row showed.
  auto* panel = Made<Vorl::VorlPassPointsRewardLeaguePanel>("Widgets/hdpi/VorlPassPointsRewardLeaguePanel");
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto reward = std::make_shared<Vorl::VorlPassPointsReward>();
    // The two halves are separate shared objects: this one holds what can be won, and
    // vorlPassPoints below holds how the player stands.
    reward->vorlPassPointsRewardInfo = std::make_shared<Vorl::VorlPassPointsRewardInfo>();
    reward->vorlPassPointsRewardInfo->pointsForPassingScore = 5;
    reward->vorlPassPointsRewardInfo->pointsForWin = 30;
    reward->vorlPassPointsRewardInfo->maxPointsForActivity = 150;
    reward->vorlPassPoints = std::make_shared<Vorl::VorlPassPointsInfo>();
    reward->vorlPassPoints->isPassingScore = c.passing;
    reward->vorlPassPoints->isWin = c.win;
    reward->vorlPassPoints->currentPoints = c.current;
    panel->Initialize(reward, 40);
    engine::SceneObject* conditions = panel->sceneObject()->FindChild("_conditionComponentContainer");
    engine::SceneObject* description = panel->sceneObject()->FindChild("_descriptionText");
    ASSERT_TRUE(conditions && description);
    EXPECT_EQ(conditions->isActive(), c.conditions);
    EXPECT_EQ(description->isActive(), !c.conditions);
    EXPECT_EQ(TextOf(panel, "_currentPointsText"), c.points);
    if (c.conditions) {
      // Both conditions name their text "_text", so the search has to start at the condition's own
      // object. The component found there is only a handle, since TextOf accepts components and
      // not scene objects.
      EXPECT_EQ(TextOf(panel->sceneObject()->FindChild("_firstPlaceComponent")->FindComponent<engine::Component>(), "_text"), c.firstPlace);
      EXPECT_EQ(TextOf(panel->sceneObject()->FindChild("_maxPointsComponent")->FindComponent<engine::Component>(), "_text"), c.activity);
    } else {
      EXPECT_EQ(TextOf(panel, "_descriptionText"), c.description);
    }
  }
  panel->OnHintPressed();
  EXPECT_EQ(panel->HintText(), "You receive a fixed number of Vorl Pass points when you reach the minimum required league score.");
}

TEST_F(VorlPassPanelsTest, PrizeViewsNameTheirLevelAndKindAndLockByLevel) {
  auto bottle = std::make_shared<Vorl::PrizesBasic>();
  bottle->bottles.push_back(12);
  auto frame = std::make_shared<Vorl::PrizesBasic>();
  // A good left at its defaults is expected to be a frame, as the "Frame" text below shows.
  frame->goods.emplace_back();
  auto* view = Made<Vorl::VorlPassFullscreenRewardView>("Widgets/hdpi/VorlPassFullscreenRewardView");
  ASSERT_NE(view, nullptr);
  auto shown = [&](const char* part) { return view->sceneObject()->FindChild(part)->isActive(); };
  // The last argument picks the level's form: false gives "LEVEL 14", and true gives the bare
  // number, as in the "3" further down.
  view->Setup(VorlPassPrizeType::bottle, bottle, 14, "Golden bottle", false);
  EXPECT_EQ(TextOf(view, "_levelText"), "LEVEL 14");
  EXPECT_EQ(TextOf(view, "_typeText"), "Bottle");
  EXPECT_EQ(TextOf(view, "_prizeTitle"), "Golden bottle");
  EXPECT_TRUE(shown("_bottleView"));
  EXPECT_FALSE(shown("_frameView"));
  Step(90);
  view->Setup(VorlPassPrizeType::good, frame, 3, "<b>Frame</b>", true);
  EXPECT_EQ(TextOf(view, "_levelText"), "3");
  EXPECT_EQ(TextOf(view, "_typeText"), "Frame");
  EXPECT_EQ(TextOf(view, "_prizeTitle"), "<b>Frame</b>");
  EXPECT_FALSE(shown("_bottleView"));
  EXPECT_TRUE(shown("_frameView"));
  // The bundle still holds the frame, yet neither picture shows: the kind passed in decides the
  // view, not the contents. A product also has no kind name, so the text from the call before must
  // be cleared.
  view->Setup(VorlPassPrizeType::product, frame, 3, "Coins", true);
  EXPECT_EQ(TextOf(view, "_typeText"), "");
  EXPECT_FALSE(shown("_bottleView"));
  EXPECT_FALSE(shown("_frameView"));

  // The pages of a mixed bundle, in the dialog's order, each with its place in its own list; a
  // pet box of none and an emoticon 0 give no page, pieces and pets none either.
  using Element = Vorl::VorlPassTypeElement;
  // The lists are filled in another order than the pages are expected in, so the result cannot
  // pass by following the order of insertion.
  Vorl::PrizesBasic mixed;
  mixed.products.push_back({500, Vorl::ProductType::Coins});
  mixed.bottles.push_back(3);
  mixed.goods.emplace_back();
  // Backgrounds share the goods list with frames, and a page stores the place in that list. This
  // one is therefore expected at 1, although it is the first background.
  mixed.goods.emplace_back().type = Vorl::Artifact::Type::RoomBackground;
  mixed.effects.roomEnterEffects.emplace_back();
  // The stickers' pages carry the places 0 and 1, not the ids 1 and 2 given here.
  mixed.messageStickers = {1, 2};
  // The box is dereferenced without being created, so a default PrizesBasic must already own one;
  // having no pet box is told by the count, not by a null pointer.
  mixed.petBox->count = 1;
  mixed.emoticon = 4;
  mixed.pieceItems.emplace_back();
  EXPECT_EQ(Vorl::VorlPassLevelsRewardDialogContent::GetPrizeTypes(mixed),
            (std::vector<Element>{{VorlPassPrizeType::good, 0}, {VorlPassPrizeType::roomBackground, 1}, {VorlPassPrizeType::effect, 0},
                                  {VorlPassPrizeType::product, 0}, {VorlPassPrizeType::sticker, 0}, {VorlPassPrizeType::sticker, 1},
                                  {VorlPassPrizeType::bottle, 0}, {VorlPassPrizeType::petBox, 0}, {VorlPassPrizeType::emoticon, 0}}));
  mixed.petBox->count = 0;
  mixed.emoticon = 0;
  // Pet box and emoticon come after the bottle in the order above, so with both at zero the bottle
  // must be the last page.
  EXPECT_EQ(Vorl::VorlPassLevelsRewardDialogContent::GetPrizeTypes(mixed).back(), (Element{VorlPassPrizeType::bottle, 0}));
  EXPECT_TRUE(Vorl::VorlPassLevelsRewardDialogContent::GetPrizeTypes(Vorl::PrizesBasic{}).empty());
}

}  // namespace
}  // namespace vorltest::progress
