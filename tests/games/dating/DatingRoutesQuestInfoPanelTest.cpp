// The quest panel of the routes screen: its title falls back and names the character, a quest
// without its own buttons gets exactly one, a paid button shows the coins and keeps the panel on
// its tap while a free one closes it, a hidden progress keeps its text, the progress's icon and
// the character's picture follow the layout's lists, and a button's look follows what it costs.
#include <gtest/gtest.h>

#include "games/dating/DatingRoutesQuestInfoPanel.h"

namespace {

using namespace Vorl;

// Id and name differ in case on purpose: texts take the name "Anna", while the picture is looked
// up by the id "anna".
Config::DatingRoutesGirl QuestPanelGirl() {
  Config::DatingRoutesGirl girl;
  girl.id = "anna";
  girl.name = "Anna";
  return girl;
}

TEST(DatingRoutesQuestInfoPanelTest, TitleFallsBackToMissionAndNamesTheCharacter) {
  struct Case {
    std::string title, annotation, wantTitle, wantAnnotation;
  };
  // An empty title becomes "Mission" but an empty annotation stays empty. The placeholder is
  // replaced wherever it occurs, so the second annotation names Anna twice.
  for (const Case& c : {Case{"", "", "Mission", ""}, Case{"{girlName}", "Meet {girlName} and {girlName}", "Anna", "Meet Anna and Anna"},
                        Case{"Date", "", "Date", ""}}) {
    Config::DatingRoutesQuest quest;
    quest.titleText = c.title;
    quest.annotationText = c.annotation;
    DatingRoutesQuestInfoPanel panel;
    panel.Initialize(QuestPanelGirl(), quest, nullptr);
    EXPECT_EQ(panel.titleText(), c.wantTitle);
    EXPECT_EQ(panel.annotationText(), c.wantAnnotation);
    // The top part follows the annotation, not the title: "Date" alone does not bring it up.
    EXPECT_EQ(panel.topPanelShown(), !c.wantAnnotation.empty());
    // This quest has no main text, no progress and no button, and the bottom part stays hidden.
    EXPECT_FALSE(panel.bottomPanelShown());
  }
}

TEST(DatingRoutesQuestInfoPanelTest, AQuestWithoutButtonsGetsOneFreeButtonWithItsOwnTextAndLink) {
  Config::DatingRoutesQuest quest;
  quest.buttonText = "To the room";
  quest.internalLink = InternalLinkType::RoomScreen;
  quest.mainText = "Vorl a partner";
  DatingRoutesQuestInfoPanel panel;
  std::vector<InternalLinkType> pressed;
  // The button made from the quest's own text and link carries no paid content, so the callback
  // receives null and must not read it without a check.
  panel.Initialize(QuestPanelGirl(), quest, [&](InternalLinkType link, const auto& paid) {
    EXPECT_EQ(paid, nullptr);
    pressed.push_back(link);
  });
  ASSERT_EQ(panel.buttons().size(), 1u);
  EXPECT_EQ(panel.buttons()[0]->text(), "To the room");
  EXPECT_EQ(panel.buttons()[0]->paidContent(), nullptr);
  EXPECT_EQ(panel.buttons()[0]->internalLinkType(), InternalLinkType::RoomScreen);
  EXPECT_FALSE(panel.coinsPanelVisible());
  EXPECT_TRUE(panel.bottomPanelShown());
  panel.OnButtonPressed(0);
  EXPECT_FALSE(panel.shown());
  // The panel is gone: a second tap on its stale button acts no more.
  panel.OnButtonPressed(0);
  // An index past the last button is ignored rather than read.
  panel.OnButtonPressed(5);
  // One entry for three taps: the first acted and closed the panel, the other two did nothing.
  EXPECT_EQ(pressed, std::vector<InternalLinkType>{InternalLinkType::RoomScreen});
}

TEST(DatingRoutesQuestInfoPanelTest, APaidButtonShowsTheCoinsAndKeepsThePanelOnItsTap) {
  Config::DatingRoutesQuest quest;
  // This text must not turn into a third button, because the quest brings buttons of its own;
  // hence the count of 2 below.
  quest.buttonText = "unused";
  auto skip = std::make_shared<Config::DatingRoutesAdsContent>();
  skip->sku = "skip_quest";
  quest.questButtons = {{"Go", nullptr, InternalLinkType::RoomScreen}, {"Skip", skip, InternalLinkType::Nothing}};
  DatingRoutesQuestInfoPanel panel;
  std::vector<std::string> pressed;
  panel.Initialize(QuestPanelGirl(), quest, [&](InternalLinkType, const auto& paid) { pressed.push_back(paid ? paid->sku : "free"); });
  ASSERT_EQ(panel.buttons().size(), 2u);
  EXPECT_TRUE(panel.coinsPanelVisible());
  // Filled again, the panel takes its idle views back rather than making more.
  panel.InitButtons(quest.questButtons);
  ASSERT_EQ(panel.buttons().size(), 2u);
  EXPECT_EQ(panel.buttons()[1]->text(), "Skip");
  // The paid button is tapped first because the free one closes the panel, after which no tap
  // would be heard.
  panel.OnButtonPressed(1);
  EXPECT_TRUE(panel.shown());
  panel.OnButtonPressed(0);
  EXPECT_FALSE(panel.shown());
  EXPECT_EQ(pressed, (std::vector<std::string>{"skip_quest", "free"}));
  panel.ClearButtons();
  // The coins were shown for the paid button's sake, so they go when the buttons are cleared.
  EXPECT_FALSE(panel.coinsPanelVisible());
}

TEST(DatingRoutesQuestInfoPanelTest, ProgressShowsCurrentOverMaxUnlessHidden) {
  Config::DatingRoutesQuest quest;
  quest.questProgress = std::make_shared<Config::DatingRoutesQuestProgress>();
  quest.questProgress->current = 2;
  quest.questProgress->max = 5;
  DatingRoutesQuestInfoPanel panel;
  panel.Initialize(QuestPanelGirl(), quest, nullptr);
  EXPECT_TRUE(panel.progressShown());
  EXPECT_EQ(panel.progressText(), "2/5");
  quest.isHideProgress = true;
  // The value changes along with the flag so that a rewritten text would read "4/5". The "2/5"
  // expected below shows that a hidden progress is not refreshed, so progressText may be stale
  // while progressShown is false.
  quest.questProgress->current = 4;
  panel.Initialize(QuestPanelGirl(), quest, nullptr);
  EXPECT_FALSE(panel.progressShown());
  EXPECT_EQ(panel.progressText(), "2/5");
}

TEST(DatingRoutesQuestInfoPanelTest, TheIconAndThePictureFollowTheLayoutsListsAndAnUnlistedOneShowsNone) {
  DatingRoutesQuestInfoPanel panel;
  // The second list maps character ids to pictures and the third maps quest types to icons. The
  // wanted entries stand second in both, so a lookup that just took the first entry would fail.
  panel.Bind({}, {{"lena", "emoji:👩"}, {"anna", "emoji:💃"}}, {{"gift", "emoji:🎁"}, {"vorl", "emoji:💋"}});
  Config::DatingRoutesQuest quest;
  quest.type = "vorl";
  panel.Initialize(QuestPanelGirl(), quest, nullptr);
  EXPECT_EQ(panel.progressPanel().iconSprite(), "emoji:💋");
  EXPECT_EQ(panel.girlSprite(), "emoji:💃");
  // The same panel is filled again, so the earlier icon has to be cleared and not left over from
  // the "vorl" quest.
  quest.type = "photo";
  panel.Initialize(QuestPanelGirl(), quest, nullptr);
  EXPECT_EQ(panel.progressPanel().iconSprite(), "") << "an unlisted type hides the icon";
  // Entries are parted by semicolons and each is split into key and value at the equals sign.
  // "broken" has no equals sign and "=x" has no key, so both are dropped and the entries around
  // them survive.
  EXPECT_EQ(DatingRoutesLayoutList("a=emoji:💃;broken;=x;b=url"),
            (std::vector<std::pair<std::string, std::string>>{{"a", "emoji:💃"}, {"b", "url"}}));
}

TEST(DatingRoutesQuestInfoPanelTest, AButtonShowsThePriceOrTheAdvertMarkOnThePaidGradientAndResetsWhenFree) {
  auto priced = std::make_shared<Config::DatingRoutesAdsContent>();
  priced->price = std::make_shared<ProductBasic>();
  priced->price->count = 40;
  auto advert = std::make_shared<Config::DatingRoutesAdsContent>();
  advert->isAds = true;
  // Neither an advert nor a price: only the paid look, no price read.
  auto bare = std::make_shared<Config::DatingRoutesAdsContent>();
  struct Case {
    std::shared_ptr<Config::DatingRoutesAdsContent> paid;
    std::string wantPaidText;
    bool wantAds, wantPaidGradient;
  };
  // One view without a layout object serves all four cases, and their order matters: the free case
  // comes last, so it passes only if the paid text, the advert mark and the paid gradient are all
  // reset.
  DatingRoutesButtonLinkView view(nullptr);
  // A copy taken before the first Initialize, so it keeps the free look while the view's own
  // gradient changes.
  const engine::Gradient free = view.gradient();
  // A count of 40 gives "40 :coins:". The advert shows its mark and no price, and content with
  // neither still gets the paid gradient.
  for (const Case& c : {Case{priced, "40 :coins:", false, true}, Case{advert, "", true, true}, Case{bare, "", false, true},
                        Case{nullptr, "", false, false}}) {
    std::vector<InternalLinkType> pressed;
    view.Initialize("Skip", InternalLinkType::RoomScreen, [&](InternalLinkType link, const auto&) { pressed.push_back(link); }, c.paid);
    EXPECT_TRUE(view.shown());
    EXPECT_EQ(view.paidText(), c.wantPaidText);
    EXPECT_EQ(view.adsIconShown(), c.wantAds);
    // The first colour key alone decides whether the look has changed, so the paid and free
    // gradients must differ there.
    EXPECT_EQ(!(view.gradient().colorKeys.front().color == free.colorKeys.front().color), c.wantPaidGradient);
    view.OnPressed();
    // The first tap is heard and the one after hiding is not, which leaves one entry. The next
    // round's Initialize has to show the view again.
    view.SetActive(false);
    view.OnPressed();
    EXPECT_EQ(pressed.size(), 1u) << "a hidden button acts no more";
  }
}

}  // namespace
