// A locked pass reward's pages: one a prize, in the dialog's order, each showing the one visual of
// its kind with its title, a sticker page its own sticker as the catalogue knows it, a pet box
// its odds button in place of a title, and the pager laid out over them.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/VorlPassLevelsRewardDialog.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/VorlPassLevelsRewardDialogContent.h"
#include "progress/pass/VorlPassRewardPreviewView.h"
#include "room/extras/MessageStickersController.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace vorltest::dialogs {
namespace {

using Vorl::VorlPassPrizeType;

// The smallest set of links the reward dialog can be given here: there is no startup connection or
// sign-in, and the one record it hands out is the dialogs' collaborators, through which the
// sticker controller is reached.
struct PreviewLinks : Vorl::UI::AppLinks {
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  // The lookup goes by exact type and returns an untyped pointer, so the type compared must be the
  // type of record. Another type gets null.
  const void* FindCollaborators(const std::type_info& type) const override {
    return type == typeid(Vorl::DialogsCollaborators) ? &record : nullptr;
  }
  Vorl::DialogsCollaborators record;
  // The pointer must own something: linksLife hands out a weak pointer to it, and a weak pointer
  // made from an empty shared one counts as expired from the start. The number it holds is not
  // used.
  std::shared_ptr<const void> life = std::make_shared<int>(0);
};

// Adds a sticker catalogue and its controller to the dialog fixture, so that a sticker id in a
// reward can be looked up. The links and the controller are members, which keeps them alive until
// after TearDown; both are passed on by raw address.
class VorlPassLevelsRewardDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    auto catalogue = std::make_shared<Vorl::Config::MessageStickersConfig>();
    // The catalogue knows stickers 1 and 2, and the test relies on 99 not being among them.
    catalogue->stickers = {Vorl::Config::MessageSticker{1, 1, true}, Vorl::Config::MessageSticker{2, 1, false}};
    configtest::SetModule(catalogue);
    // The order matters: the catalogue is in place before the controller is initialised, and the
    // controller is in the record before the manager receives the links.
    stickers.Initialize();
    links.record.messageStickers = &stickers;
    manager->SetupDependencies(nullptr, &links);
  }
  void TearDown() override {
    // Taken down in the reverse of the setup: the controller is cleared while the catalogue module
    // still exists, then the modules are reset.
    stickers.Clear();
    configtest::ResetModules();
    DialogTest::TearDown();
  }

  PreviewLinks links;
  Vorl::MessageStickersController stickers;
};

// One reward holds a prize of several kinds, and the pages are compared with a table by position,
// so both the look of a page and the order of the kinds are fixed here. A new kind of prize needs
// its place in that order.
TEST_F(VorlPassLevelsRewardDialogTest, EachPrizeHasAPageWithTheVisualAndTitleOfItsKind) {
  auto reward = std::make_shared<Vorl::Config::VorlPassLevelReward>();
  reward->prizes = std::make_shared<Vorl::PrizesBasic>();
  // A reference into the shared reward, not a copy: the last check counts the stickers in the same
  // object the dialog was given.
  Vorl::PrizesBasic& prizes = *reward->prizes;
  prizes.goods.emplace_back().id = "12";
  // Taken from the second emplace_back, after which goods does not grow again, so the reference
  // stays valid while the room background is filled in.
  auto& room = prizes.goods.emplace_back();
  room.id = "3";
  room.type = Vorl::Artifact::Type::RoomBackground;
  prizes.effects.roomEnterEffects.emplace_back();
  // Two products, because a product page may or may not have a title: coins are named, crystals
  // keep an empty one.
  prizes.products = {Vorl::ProductBasic{500, Vorl::ProductType::Coins}, Vorl::ProductBasic{2, Vorl::ProductType::Crystals}};
  // 99 is no sticker of the catalogue.
  prizes.messageStickers = {2, 1, 99};
  prizes.bottles = {5};
  prizes.petBox->type = 2;
  prizes.petBox->count = 1;
  prizes.emoticon = 4;

  Vorl::FeatureDialogs::VorlPassLevelsRewardPreview preview;
  preview.parameters.rewardLevel = 9;
  preview.parameters.reward = reward;
  auto* dialog = Show<Vorl::FeatureDialogs::VorlPassLevelsRewardDialog>(std::any(preview));
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<Vorl::FeatureDialogs::VorlPassLevelsRewardDialogView*>(dialog->view());
  // A missing view and a view without content both end as null, so one assertion covers them.
  Vorl::VorlPassLevelsRewardDialogContent* content = view ? view->GetContent() : nullptr;
  ASSERT_NE(content, nullptr);

  // What a page must report. An empty visual means that none is shown, and sticker 0 that the page
  // holds no known sticker. The reward lists stickers 2, 1 and 99, so the rows read 2, 1 and 0:
  // the reward's order, not the catalogue's.
  struct Page {
    VorlPassPrizeType type;
    const char* visual;
    const char* title;
    int32_t sticker;
  };
  // A frame's title comes from the inventory's groups, absent here; a product outside the titled
  // ones and a sticker the catalogue does not know keep an empty title and an empty page.
  const Page expected[] = {
      {VorlPassPrizeType::good, "_goodsView", "", 0},
      {VorlPassPrizeType::roomBackground, "_roomBackgroundPreview", "Room Background", 0},
      {VorlPassPrizeType::effect, "_effectView", "Effect", 0},
      {VorlPassPrizeType::product, "_productView", "Coins", 0},
      {VorlPassPrizeType::product, "_productView", "", 0},
      {VorlPassPrizeType::sticker, "_stickerView", "Sticker", 2},
      {VorlPassPrizeType::sticker, "_stickerView", "Sticker", 1},
      {VorlPassPrizeType::sticker, "", "Sticker", 0},
      {VorlPassPrizeType::bottle, "_bottleView", "Bottle", 0},
      {VorlPassPrizeType::petBox, "_petBoxPreview", "", 0},
      {VorlPassPrizeType::emoticon, "_emoticonPreview", "Emoticon", 0},
  };
  const auto& pages = content->prizePages();
  // The sizes are compared first because the loop indexes the table by page number. Two goods, one
  // effect, two products, three stickers, a bottle, a pet box and an emoticon make eleven.
  ASSERT_EQ(pages.size(), std::size(expected));
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i));
    Vorl::VorlPassRewardPreviewView* page = pages[i];
    EXPECT_EQ(page->shownType(), expected[i].type);
    EXPECT_EQ(page->shownVisual(), expected[i].visual);
    EXPECT_EQ(page->shownStickerId(), expected[i].sticker);
    const bool petBox = expected[i].type == VorlPassPrizeType::petBox;
    EXPECT_EQ(page->titleShown(), !petBox) << "a pet box names itself through its odds";
    // The pet box's title is hidden, so the empty string in its row is a filler and is not
    // compared.
    if (!petBox) { EXPECT_EQ(page->titleText(), expected[i].title); }
    EXPECT_EQ(page->hintButtonShown(), petBox);
    // The odds stay closed on opening, also on the pet box page that has the button for them.
    EXPECT_FALSE(page->hintShown());
  }
  ASSERT_NE(content->rewardPager(), nullptr);
  EXPECT_EQ(content->rewardPager()->pagesCount(), static_cast<int>(pages.size())) << "the pager pages over every prize";
  EXPECT_EQ(prizes.messageStickers.size(), 3u) << "the pages read the reward, they take nothing off it";
  manager->HideDialog(dialog, false);
  // Lets the hidden dialog finish before TearDown clears the stickers it was showing.
  Step(30);
}

}  // namespace
}  // namespace vorltest::dialogs
