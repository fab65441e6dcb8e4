// The dialog player's views on plain scene objects and the stepped clock: a coloured answer shows
// what it costs and turns its rank's colour over its duration, the answers of a line are pooled,
// the bar moves and stops at its maximum, and the picture is made again only when it changes.
#include <gtest/gtest.h>

#include "data/config/DatingRoutesConfigRecords.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesDialogViews.h"
#include "games/dating/DatingRoutesDialogsGirlEmotions.h"
#include "ui/widgets/DatingRoutesTripleOfferBanner.h"
#include "support/TestSupport.h"

namespace {

using Vorl::DatingRoutesAnswerColoredView;
using Vorl::DatingRoutesAnswerView;
using Vorl::DatingRoutesDialogsGirlPanel;
using Vorl::DatingRoutesLineWithAnswers;
using Vorl::DatingRoutesProgressBarView;
namespace Config = Vorl::Config;

// Steps the engine frame by frame, so timed changes are reached without waiting in real time.
// Adding 0.5 before the cast rounds to the nearest whole number of frames; a plain cast would drop
// a frame whenever the division lands just under a whole number.
void DatingViewsSeconds(double seconds) {
  for (int i = 0, n = static_cast<int>(seconds / engine::Engine::kFrameTime + 0.5); i < n; ++i) engine::Engine::Step();
}

// With a null parent the object stays at the top of the scene, which is how the tests make their
// roots and templates. The scene owns what is returned, so the pointer holds only until the object
// is destroyed or the scene is cleared.
engine::SceneObject* DatingViewsChild(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->MakeComponent<engine::RectTransform>()->SetParent(parent, false);
  return object;
}

template <class T>
T* DatingViewsPart(engine::SceneObject* parent, const std::string& name, engine::Color color = engine::Color::white()) {
  // The name matters as much as the component: the views are handed a root object and reach their
  // parts below it by names such as "_text".
  T* part = DatingViewsChild(parent, name)->template MakeComponent<T>();
  part->SetColor(color);
  return part;
}

// Price and advert decide whether there is a paidInfo at all. With neither, it stays null and the
// answer is free; (20, 15) gives a price of 15 coins; (15, 0, true) gives a paidInfo marked as an
// advert whose price is still null. The code doubles as the text.
Config::DatingRoutesAnswer DatingViewsAnswer(const std::string& code, int32_t points, uint64_t price = 0, bool ads = false) {
  Config::DatingRoutesAnswer answer;
  answer.code = code;
  answer.text = code;
  answer.flirtPoints = points;
  if (price || ads) {
    answer.paidInfo = std::make_shared<Config::DatingRoutesAdsContent>();
    answer.paidInfo->isAds = ads;
    if (price) answer.paidInfo->price = std::make_shared<Vorl::ProductBasic>(Vorl::ProductBasic{price, Vorl::ProductType::Coins});
  }
  return answer;
}

class DatingRoutesDialogViewsTest : public ::testing::Test {
 protected:
  // Runs after the test body's locals are gone, so a view or panel is destroyed while its scene
  // objects still exist, and the next test starts with an empty scene.
  void TearDown() override { engine::Scene::Clear(); }
};

// One view is set up three times, as priced, free and advert, because a pooled view is reused in
// the same way and must carry nothing over from its previous answer.
TEST_F(DatingRoutesDialogViewsTest, AColouredAnswerShowsItsPriceAndTurnsItsRanksColourOverItsDuration) {
  // Each part starts in its own colour, so a colour put on the wrong part, or restored from the
  // wrong one, makes a comparison fail.
  const engine::Color background{0.2f, 0.2f, 0.2f, 1}, paidBackground{0.5f, 0.1f, 0.7f, 1}, text{0.9f, 0.8f, 0.8f, 1};
  const engine::Color red = *engine::Color::ParseHtml("#FF224A");
  engine::SceneObject* root = DatingViewsChild(nullptr, "answer");
  root->MakeComponent<engine::Button>();
  auto* backgroundPart = DatingViewsPart<engine::Image>(root, "_background", background);
  engine::SceneObject* paidPanel = DatingViewsChild(root, "_paidPanel");
  auto* paidPart = DatingViewsPart<engine::Image>(paidPanel, "_paidBackground", paidBackground);
  auto* price = DatingViewsPart<engine::Text>(paidPanel, "_productPrice");
  engine::SceneObject* ads = DatingViewsChild(paidPanel, "_adsIcon");
  auto* textPart = DatingViewsPart<engine::Text>(root, "_text", text);
  DatingRoutesAnswerColoredView view(root);
  // Fixes the length of the change, so the waits below can be placed inside it and past it.
  view._colorChangeDuration = 0.5f;

  // Priced: the paid panel with the price, the background hidden, the text white.
  std::vector<int> taps;
  // The index comes back in two places: the tap callback receives it, and the root object is
  // renamed with it, here to "_answerButton2".
  view.Initialize(2, DatingViewsAnswer("drink", 20, 15), engine::Markup::Plain("A drink?"),
                  [&](int index, DatingRoutesAnswerView&) { taps.push_back(index); });
  EXPECT_TRUE(view.isPaid());
  EXPECT_TRUE(paidPanel->isActive());
  EXPECT_FALSE(backgroundPart->sceneObject()->isActive());
  EXPECT_TRUE(price->sceneObject()->isActive());
  EXPECT_EQ(view.priceText(), "15 :coins:");
  EXPECT_FALSE(ads->isActive());
  EXPECT_EQ(textPart->color(), engine::Color::white());
  EXPECT_EQ(root->name(), "_answerButton2");
  // Goes through the button rather than calling the view, so it also proves that the view listens
  // to its own button.
  root->FindComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(taps, std::vector<int>{2});

  // A paid answer's colour goes to its paid background, halfway at half the duration.
  view.SetColor(red);
  DatingViewsSeconds(0.25);
  // Red goes from 0.5 to 1.0, so halfway is 0.75. A linear change over 0.5 s moves it by 1.0 a
  // second, and the tolerance of 0.08 therefore forgives a few frames of difference.
  EXPECT_NEAR(paidPart->color().r, (paidBackground.r + red.r) / 2, 0.08f);
  // Brings the total to 0.65 s, past the 0.5 s duration. The colour can then be compared exactly,
  // since the change must end on its target and not just near it.
  DatingViewsSeconds(0.4);
  EXPECT_EQ(paidPart->color(), red);
  EXPECT_EQ(textPart->color(), engine::Color::white()) << "a paid answer's text stays";

  // Taken again for a free answer: everything back to the layout's colours first, then the background
  // and the text move; an advert answer shows its mark and no price.
  view.Initialize(0, DatingViewsAnswer("hello", 1), engine::Markup::Plain("Hello"), nullptr);
  EXPECT_FALSE(view.isPaid());
  EXPECT_FALSE(paidPanel->isActive());
  // Read before a single frame is stepped: the colours return within Initialize itself and are not
  // faded back.
  EXPECT_EQ(backgroundPart->color(), background);
  EXPECT_EQ(paidPart->color(), paidBackground);
  EXPECT_EQ(textPart->color(), text);
  view.SetColor(red);
  DatingViewsSeconds(0.6);
  EXPECT_EQ(backgroundPart->color(), red);
  // The rank's colour goes to the background alone; a free answer's text moves from its layout
  // colour to white, which keeps it readable on the new background.
  EXPECT_EQ(textPart->color(), engine::Color::white());
  view.Initialize(1, DatingViewsAnswer("sunset", 15, 0, true), engine::Markup::Plain("Sunset"), nullptr);
  EXPECT_TRUE(view.adsIconShown());
  EXPECT_TRUE(ads->isActive());
  EXPECT_FALSE(price->sceneObject()->isActive());
}

// Covers the line's handling of its answer views across three set-ups of three, two and no
// answers.
TEST_F(DatingRoutesDialogViewsTest, ALinesAnswersArePooledInOrderAndAnEmptyLineHides) {
  DatingRoutesLineWithAnswers line;
  // Without an object the line still keeps its state, so the checks read it through the line's own
  // accessors.
  line.Bind(nullptr);
  std::vector<int> taps;
  const auto tap = [&](int index, DatingRoutesAnswerView&) { taps.push_back(index); };
  // Wrapping the text in angle brackets makes answer "b" look like a bold tag. If the line passed
  // it on as markup instead of plain text, the comparison for the second answer would fail.
  const auto textOf = [](const Config::DatingRoutesAnswer& a) { return engine::Markup::Plain("<" + a.text + ">"); };
  line.Initialize(engine::Markup::Plain("Do you like it here?"), "Mira",
                  {DatingViewsAnswer("a", 1), DatingViewsAnswer("b", 3), DatingViewsAnswer("c", 2)}, textOf, tap);
  ASSERT_EQ(line.answerViews().size(), 3u);
  EXPECT_TRUE(line.active());
  EXPECT_EQ(line.shownName(), "Mira");
  EXPECT_EQ(line.answerViews()[1]->shownText(), engine::Markup::Plain("<b>").str()) << "an answer's text is shown as typed";
  // A copy, because the next Initialize changes the line's own list while the earlier views are
  // still needed for comparison.
  const auto first = line.answerViews();

  // Three views shrink to two: the first two are taken again in the same order, and the third goes
  // idle in the pool without being destroyed.
  line.Initialize(engine::Markup::Plain("And now?"), "Mira", {DatingViewsAnswer("d", 1), DatingViewsAnswer("e", 1)}, textOf, tap);
  ASSERT_EQ(line.answerViews().size(), 2u);
  EXPECT_EQ(line.answerViews()[0], first[0]) << "the views come back from the pool";
  EXPECT_EQ(line.answerViews()[1], first[1]);
  EXPECT_FALSE(first[2]->shown());
  // Both views are pressed, but only the second answer's index 1 is recorded. The idle view had
  // index 2 and the same callback, so a leftover callback would show up here as a 2.
  first[2]->OnAnswerPressed();
  line.answerViews()[1]->OnAnswerPressed();
  EXPECT_EQ(taps, std::vector<int>{1}) << "an idle view does nothing";

  line.Initialize(engine::Markup(), "Mira", {}, textOf, tap);
  EXPECT_FALSE(line.active());
  EXPECT_TRUE(line.answerViews().empty());
}

TEST_F(DatingRoutesDialogViewsTest, ALineBoundAgainWithNoObjectLetsGoOfTheObjectsParts) {
  engine::SceneObject* root = DatingViewsChild(nullptr, "line");
  auto* text = DatingViewsPart<engine::Text>(root, "_text");
  auto* name = DatingViewsPart<engine::Text>(root, "_nameText");
  engine::SceneObject* answers = DatingViewsChild(root, "_answersContent");
  // The template stands outside the line, so it cannot be mistaken for one of the answers made
  // from it under "_answersContent".
  engine::SceneObject* answerTemplate = DatingViewsChild(nullptr, "answer");
  DatingViewsPart<engine::Text>(answerTemplate, "_text");
  answerTemplate->MakeComponent<engine::Button>();

  DatingRoutesLineWithAnswers line;
  line.Bind(root, answerTemplate);
  // Both callbacks may be null: the answer view is still made.
  line.Initialize(engine::Markup::Plain("Hello"), "Mira", {DatingViewsAnswer("a", 1)}, nullptr, nullptr);
  EXPECT_EQ(text->text(), "Hello");
  EXPECT_EQ(name->text(), "Mira");
  ASSERT_EQ(line.answerViews().size(), 1u);
  EXPECT_EQ(line.answerViews()[0]->sceneObject()->parent(), answers) << "answers are made under the line's own content";

  // Rebinding must drop the pointers to the old text parts. If they were kept, the next Initialize
  // would write "Bye" and "Lia" into an object the line no longer has.
  line.Bind(nullptr);
  line.Initialize(engine::Markup::Plain("Bye"), "Lia", {}, nullptr, nullptr);
  EXPECT_EQ(line.shownText(), "Bye");
  EXPECT_EQ(line.shownName(), "Lia");
  EXPECT_EQ(text->text(), "Hello") << "the object the line let go of keeps what it showed";
  EXPECT_EQ(name->text(), "Mira");
}

// Follows one bar through a gain, a gain cut off at the maximum, a gain on a full bar and a drop,
// counting how many moves report their end.
TEST_F(DatingRoutesDialogViewsTest, TheBarMovesToItsPointsStopsAtItsMaximumAndTellsEachEnd) {
  engine::SceneObject* root = DatingViewsChild(nullptr, "bar");
  engine::RectTransform::Of(root)->SetSizeDelta({300, 40});
  auto* text = DatingViewsPart<engine::Text>(root, "_progressBarText");
  DatingRoutesProgressBarView bar;
  bar.Bind(root);
  bar.Initialize(30, 25, Vorl::ProductBasic{50, Vorl::ProductType::Coins});
  EXPECT_EQ(text->text(), "25/30");
  int ends = 0;
  // Set after Initialize, since Initialize clears the listener, as the last check of this test
  // shows.
  bar.onAnimationFinished = [&] { ++ends; };

  bar.IncrementFlirtPoints(3, true);
  // The text shows 25 + 3 = 28 at once, while the fill is still on its way.
  EXPECT_EQ(text->text(), "28/30");
  // The two waits bracket the length of a gain: not finished after 0.05 s, finished by 0.15 s.
  DatingViewsSeconds(0.05);
  EXPECT_EQ(ends, 0);
  DatingViewsSeconds(0.1);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(bar.fill(), 28.f / 30.f, 1e-4f);
  // 28 + 10 would be 38, so the points stop at 30. The bar still moves those last two points,
  // which gives the second end.
  bar.IncrementFlirtPoints(10, true);
  EXPECT_EQ(bar.currentPoints(), 30) << "the rest stops at the full bar";
  DatingViewsSeconds(0.2);
  bar.IncrementFlirtPoints(1, true);
  DatingViewsSeconds(0.2);
  EXPECT_EQ(ends, 2) << "a full bar takes nothing and moves not";
  bar.SetFlirtPoints(5);
  // Setting the points directly takes longer than a gain: the move is still running after 0.5 s
  // and is over by 1.1 s.
  DatingViewsSeconds(0.5);
  EXPECT_EQ(ends, 2);
  DatingViewsSeconds(0.6);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(text->text(), "5/30");

  // The hint names the reward with its picture; a huge count stays a number.
  EXPECT_EQ(bar.HintText().str(), "Increase sympathy and get 50 :coins:");
  // Initialised again: the earlier listener and points are gone.
  bar.Initialize(0, 7, {});
  EXPECT_EQ(bar.currentPoints(), 0);
  EXPECT_FALSE(bar.onAnimationFinished);
}

TEST_F(DatingRoutesDialogViewsTest, ThePictureIsMadeOnlyWhenItChangesAndAnotherCharacterFacesTheOtherWay) {
  engine::SceneObject* container = DatingViewsChild(nullptr, "container");
  engine::SceneObject* local = DatingViewsChild(nullptr, "local");
  DatingViewsChild(local, "_handHelp");
  engine::SceneObject* remote = DatingViewsChild(nullptr, "remote");
  // Declared before the panel that keeps a pointer to it, so it is destroyed after the panel.
  Vorl::DatingRoutesDialogsGirlEmotions emotions;
  std::vector<std::string> played;
  emotions.onAnimation = [&](const std::string& name) { played.push_back(name); };
  DatingRoutesDialogsGirlPanel panel;
  // Maps each kind to the object its picture is copied from. Kinds are later asked for by name,
  // and one without an entry here has nothing to copy.
  panel.Bind(container,
             {{Vorl::DatingRoutesDialogsGirlType::RemoteSprite, remote},
              {Vorl::DatingRoutesDialogsGirlType::LocalSpriteCenter, local}},
             &emotions);
  Config::DatingRoutesEmotionAnimation smile;
  smile.type = "Smile";

  panel.LoadPrefabById("LocalSpriteCenter", "sad_kitten_1", false, &smile);
  ASSERT_EQ(static_cast<int>(container->children().size()), 1);
  engine::SceneObject* picture = container->children()[0];
  // Looked up in the picture under the container and not in the template, since it is the copy's
  // hand that the panel hides and later shows.
  engine::SceneObject* hand = picture->FindChild("_handHelp", true);
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->isActive());
  DatingViewsSeconds(3.1);
  EXPECT_TRUE(hand->isActive()) << "the hand points 3 s later";
  EXPECT_EQ(played.back(), "Smile");

  // The same picture only plays; another kind, sprite or side makes it again.
  panel.LoadPrefabById("LocalSpriteCenter", "sad_kitten_1", false, &smile);
  // Destruction is deferred, so the container's children are settled only after this call. Had the
  // picture been made again, the first child would now be a different object.
  engine::Scene::ProcessDestroyed();
  EXPECT_EQ(container->children()[0], picture);
  panel.LoadPrefabById("RemoteSprite", "mira", true, nullptr);
  engine::Scene::ProcessDestroyed();
  ASSERT_EQ(static_cast<int>(container->children().size()), 1);
  EXPECT_NE(container->children()[0], picture);
  // Mirroring is a negative horizontal scale on the picture itself, so the container and the
  // template stay as they were.
  EXPECT_LT(engine::RectTransform::Of(container->children()[0])->localScale().x, 0) << "another character is mirrored";
  EXPECT_TRUE(panel.isOpponent());

  // An unknown or empty kind leaves nothing or changes nothing; a picture left never shows its hand.
  panel.LoadPrefabById("", "x", false, nullptr);
  EXPECT_EQ(panel.currentPrefabId(), "RemoteSprite");
  panel.LoadPrefabById("LocalSpriteCenter", "sad_kitten_1", false, nullptr);
  engine::Scene::ProcessDestroyed();
  ASSERT_EQ(static_cast<int>(container->children().size()), 1);
  // A weak handle, because the picture is about to be destroyed and a plain pointer could not be
  // asked whether it is gone.
  auto again = container->children()[0]->weak();
  // No object was bound for this kind. Unlike the empty kind, which keeps the current picture, it
  // clears the container.
  panel.LoadPrefabById("Skeleton3D", "x", false, nullptr);
  engine::Scene::ProcessDestroyed();
  EXPECT_EQ(static_cast<int>(container->children().size()), 0);
  EXPECT_FALSE(again.get());
  // Passes the moment when the destroyed picture's hand was due. Nothing is compared: the step
  // checks that the pending delay does not reach into an object that no longer exists.
  DatingViewsSeconds(3.1);
}

TEST_F(DatingRoutesDialogViewsTest, TheOfferBannerShowsWhileTheOfferRunsAndATapOpensItsDialog) {
  engine::SceneObject* root = DatingViewsChild(nullptr, "banner");
  auto* button = root->MakeComponent<engine::Button>();
  Vorl::DatingRoutesTripleOfferBanner banner;
  banner.Bind(root);
  // Stands for the app's life; its value has no meaning. The banner must not keep it alive, or the
  // reset at the end of the test would go unnoticed.
  auto lifetime = std::make_shared<char>(0);
  bool enabled = false;
  Vorl::Utils::Event<> completed;
  std::vector<std::string> opened;
  // The offer reaches the banner as functions: one tells whether it runs, the other opens the
  // dialog and reports success. Both capture the test's locals by reference, so flipping the flag
  // changes what the banner is told next.
  Vorl::DatingRoutesTripleOfferBanner::Offer offer{lifetime, [&] { return enabled; }, &completed, [&](const std::string& place) {
                                                      opened.push_back(place);
                                                      return true;
                                                    }};
  banner.Initialize(offer, "fromScreenBanner", nullptr);
  EXPECT_FALSE(banner.shown());
  EXPECT_FALSE(root->isActive());
  button->onClick.Invoke();
  EXPECT_TRUE(opened.empty()) << "a hidden banner opens nothing";

  enabled = true;
  int pressed = 0;
  banner.Initialize(offer, "fromScreenBanner", [&] { ++pressed; });
  EXPECT_TRUE(banner.shown());
  EXPECT_TRUE(root->isActive());
  button->onClick.Invoke();
  EXPECT_EQ(opened, std::vector<std::string>{"fromScreenBanner"});
  EXPECT_EQ(pressed, 1);
  // A repeated set-up must replace the earlier listener and not add to it.
  banner.Initialize(offer, "fromScreenBanner", nullptr);
  completed.Invoke();
  EXPECT_FALSE(banner.shown()) << "the offer's end hides it";
  EXPECT_EQ(completed.size(), 0u) << "a second set-up left one listener, gone with the end";

  // An app gone: nothing is asked of the offer.
  banner.Initialize(offer, "fromScreenBanner", nullptr);
  // The flag is still true, so the banner was just set up for a running offer. That the tap opens
  // nothing is therefore due to the lost lifetime and not to a hidden banner.
  lifetime.reset();
  button->onClick.Invoke();
  EXPECT_EQ(opened.size(), 1u);
}

// A local picture shows the art its sprite id names; an unknown id leaves the picture as it is,
// and its hand still points 3 s later; a helper cleared never shows its hand.
TEST_F(DatingRoutesDialogViewsTest, ALocalPictureShowsTheArtItsIdNamesAndItsHandLater) {
  engine::SceneObject* root = DatingViewsChild(nullptr, "local");
  // A text part, because the art is an emoji character.
  auto* image = DatingViewsPart<engine::Text>(root, "_image");
  engine::SceneObject* hand = DatingViewsChild(root, "_handHelp");
  Vorl::DatingRoutesLocalSpriteHelper helper;
  helper.Bind(root);
  // A marker that no art uses, so an untouched picture can be told from one that was emptied or
  // replaced.
  image->SetText("?");
  helper.Initialize("unknown_picture");
  EXPECT_EQ(image->text(), "?");
  EXPECT_FALSE(hand->isActive());
  DatingViewsSeconds(3.1);
  EXPECT_TRUE(hand->isActive());

  helper.Initialize("sad_kitten_1");
  EXPECT_EQ(image->text(), "🐱");
  EXPECT_FALSE(hand->isActive()) << "hidden again until its delay";
  // Called within the 3 s that the second Initialize started, so it has to cancel a delay that is
  // already running.
  helper.Clear();
  DatingViewsSeconds(3.1);
  EXPECT_FALSE(hand->isActive()) << "cleared, the hand never points";
}

}  // namespace
