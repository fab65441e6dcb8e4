// The profile's gifts block in the profile screen's own prefab: the icon rows with their order,
// cap and slide, the collection row, a failed send that takes back exactly its own icons, the
// packs form with its preview row and grid, and the profile's events followed only while shown.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "social/profile/widgets/GiftPacksWidget.h"
#include "social/profile/widgets/ProfileGiftsWidget.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using namespace Vorl;

// Finds the gifts block inside the full profile screen and drives it as its owner would:
// SetProfile fills it, OnGiftsSent and OnGiftsSendFailed change it. Tests read back the ids in row
// order and the parts that are visible.
class ProfileGiftsWidgetTest : public EngineTest {
 protected:
  // The GameConfig component is created before the screen, so it is already there when the
  // screen's widgets take their first steps.
  void SetUp() override {
    EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    root = engine::Prefabs::Instantiate("Scenes/hdpi/ProfileScreen", engine::Ui::canvas());
    Step(2);
    ASSERT_NE(root, nullptr);
    widget = engine::TemplateParts(root).Find<ProfileGiftsWidget>("_giftsWidget");
    ASSERT_NE(widget, nullptr);
  }
  // The module settings are reset here so that a UsePacks call in one test does not carry over
  // into the next.
  void TearDown() override {
    configtest::ResetModules();
    EngineTest::TearDown();
  }
  // Chooses between the two forms of the block: packs when on, the icon row when off. Tests call
  // it before SetProfile, which fills the form that is chosen.
  void UsePacks(bool on) { configtest::SetModule(std::make_shared<Config::ProfileGiftsRedesignConfig>(), on); }
  // Adds one gift per id and keeps duplicates, since a profile can hold the same gift several
  // times. The user id 77 is the one the tests pass to OnGiftsSent and OnGiftsSendFailed. Packs
  // and collections stay empty until a test fills them.
  static std::shared_ptr<Profile> WithGifts(std::vector<uint32_t> ids) {
    auto p = std::make_shared<Profile>();
    p->userId = 77;
    for (uint32_t id : ids) {
      Gift g;
      g.giftId = id;
      p->gifts.push_back(g);
    }
    return p;
  }
  static std::vector<uint32_t> Ids(const std::vector<GiftWidget>& row) {
    std::vector<uint32_t> ids;
    for (const GiftWidget& w : row) ids.push_back(w.id);
    return ids;
  }
  // Looks at the whole chain of parents, so a part inside a hidden form counts as hidden. A part
  // that is not found also reads as not shown.
  bool Shown(const char* part) const {
    engine::SceneObject* o = widget->sceneObject()->FindChild(part);
    return o && o->isActiveInTree();
  }
  GameConfig* config = nullptr;
  engine::SceneObject* root = nullptr;
  ProfileGiftsWidget* widget = nullptr;
};

TEST_F(ProfileGiftsWidgetTest, TheIconRowShowsTheFirstFiveAndBoughtGiftsJoinAtTheLeftUpToSeven) {
  auto profile = WithGifts({1, 2, 3, 4, 5, 6, 7, 8, 9});
  widget->SetProfile(profile->readOnly());
  EXPECT_EQ(Ids(widget->giftsWidgets()), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  for (size_t i = 0; i < widget->giftsWidgets().size(); ++i) {
    const GiftWidget& w = widget->giftsWidgets()[i];
    // Places are 80 apart and start at 80, so the first icon stands at 80 and the fifth at 400.
    EXPECT_FLOAT_EQ(w.giftIconPositionX, 80.0f * static_cast<float>(i + 1));
    ASSERT_NE(w.giftIconRect, nullptr);
    EXPECT_FLOAT_EQ(w.giftIconRect->anchoredPosition().x, w.giftIconPositionX) << "a fresh fill does not slide";
  }

  // Each send puts its icon in front, so 20, 21, 22 read as 22, 21, 20. With the five already
  // there that makes eight, and the cap of seven drops gift 5 from the right end.
  for (uint32_t id : {20u, 21u, 22u}) widget->OnGiftsSent(77, {GiftPack{1, id}});
  EXPECT_EQ(Ids(widget->giftsWidgets()), (std::vector<uint32_t>{22, 21, 20, 1, 2, 3, 4}));
  // The newest starts at the left edge and slides to its place.
  const GiftWidget& newest = widget->giftsWidgets().front();
  // No step has run since the send, so the icon has not yet reached its place at 80. The steps
  // that follow give every icon time to arrive, with half a unit of tolerance.
  EXPECT_LT(newest.giftIconRect->anchoredPosition().x, 80.0f);
  Step(120);
  for (const GiftWidget& w : widget->giftsWidgets()) EXPECT_NEAR(w.giftIconRect->anchoredPosition().x, w.giftIconPositionX, 0.5f);
  EXPECT_FALSE(Shown("_emptyGiftsPlaceholder"));
}

TEST_F(ProfileGiftsWidgetTest, AFailedSendTakesBackOnlyItsOwnIcon) {
  // Gift 11 is there twice with another gift between, so taking icons back by id alone would show:
  // it would leave only 12.
  auto profile = WithGifts({11, 12, 11});
  widget->SetProfile(profile->readOnly());
  widget->OnGiftsSent(77, {GiftPack{1, 11}});
  ASSERT_EQ(Ids(widget->giftsWidgets()), (std::vector<uint32_t>{11, 11, 12, 11}));
  widget->OnGiftsSendFailed(77, {GiftPack{1, 11}});
  EXPECT_EQ(Ids(widget->giftsWidgets()), (std::vector<uint32_t>{11, 12, 11})) << "earlier receipts of the gift stay";
  // The send had moved the first old icon one place to the right, to 160. Taking the new icon away
  // brings it back to 80.
  EXPECT_FLOAT_EQ(widget->giftsWidgets()[0].giftIconPositionX, 80.0f) << "the icons to its right slide left";

  auto empty = WithGifts({});
  widget->SetProfile(empty->readOnly());
  EXPECT_TRUE(Shown("_emptyGiftsPlaceholder"));
  widget->OnGiftsSent(77, {GiftPack{1, 30}});
  widget->OnGiftsSendFailed(77, {GiftPack{1, 30}});
  EXPECT_TRUE(widget->giftsWidgets().empty());
  EXPECT_TRUE(Shown("_emptyGiftsPlaceholder")) << "a profile back to no gifts says so again";
}

TEST_F(ProfileGiftsWidgetTest, TheCollectionRowSkipsUnfinishedOnesAndShowsTheLastAtTheLeft) {
  auto profile = WithGifts({});
  // Collection 2 has a count of 0 and gets no icon. The remaining 1 and 3 are shown in reverse, as
  // 3, 1.
  for (auto [id, count] : {std::pair{1u, 2u}, std::pair{2u, 0u}, std::pair{3u, 1u}}) {
    Collection c;
    c.id = id;
    c.count = count;
    profile->collections.push_back(c);
  }
  widget->SetProfile(profile->readOnly());
  EXPECT_EQ(Ids(widget->collectionsWidgets()), (std::vector<uint32_t>{3, 1}));
  EXPECT_FALSE(Shown("_emptyCollectionsPlaceholder"));

  // A completed set joins at once, once.
  Config::Collection done;
  done.collectionId = 9;
  // The event is raised on the profile and not on the widget, so it arrives only through the
  // handler that SetProfile attached. The second call with the same id must add nothing.
  profile->onCollectionCompleted.Invoke(done);
  profile->onCollectionCompleted.Invoke(done);
  EXPECT_EQ(Ids(widget->collectionsWidgets()), (std::vector<uint32_t>{9, 3, 1}));

  // Setting the same profile again rebuilds the row from its counts. Collection 9 disappears too,
  // because it came with the event and was never in the profile's list.
  for (Collection& c : profile->collections) c.count = 0;
  widget->SetProfile(profile->readOnly());
  EXPECT_TRUE(widget->collectionsWidgets().empty());
  EXPECT_TRUE(Shown("_emptyCollectionsPlaceholder"));
}

TEST_F(ProfileGiftsWidgetTest, AProfileShownBeforeNoLongerReachesTheBlock) {
  auto first = WithGifts({});
  auto second = WithGifts({});
  // The count is taken before the widget attaches, so the checks hold whatever handlers the
  // profile already has of its own.
  const size_t before = first->onGiftsCountChanged.size();
  widget->SetProfile(first->readOnly());
  widget->SetProfile(first->readOnly());
  EXPECT_EQ(first->onGiftsCountChanged.size(), before + 1) << "setting a profile again leaves one handler";
  widget->SetProfile(second->readOnly());
  EXPECT_EQ(first->onGiftsCountChanged.size(), before);
  EXPECT_EQ(first->onCollectionCompleted.size(), 0u);
  Config::Collection done;
  done.collectionId = 4;
  // The first profile is still alive but no longer shown, so its event must not add an icon to the
  // second one's row.
  first->onCollectionCompleted.Invoke(done);
  EXPECT_TRUE(widget->collectionsWidgets().empty());
  // The second profile going first leaves nothing behind to call.
  second.reset();
  widget->SetProfile(first->readOnly());
}

TEST_F(ProfileGiftsWidgetTest, ThePacksShowFourInThePreviewAndTheRestInTheGridInTheProfilesOrder) {
  UsePacks(true);
  auto profile = WithGifts({});
  // Each pack is a count followed by a gift id, and the list is already sorted by falling count.
  // The first four, 50 to 53, go to the preview and the other two to the grid.
  profile->giftPacks = {{9, 50}, {7, 51}, {5, 52}, {3, 53}, {2, 54}, {1, 55}};
  widget->SetProfile(profile->readOnly());
  GiftPacksWidget* packs = widget->giftPacksWidget();
  ASSERT_NE(packs, nullptr);
  EXPECT_TRUE(packs->sceneObject()->isActiveInTree());
  EXPECT_FALSE(Shown("_defaultGiftsWidget")) << "one form at a time";
  EXPECT_EQ(packs->PreviewIds(), (std::vector<uint32_t>{50, 51, 52, 53}));
  EXPECT_EQ(packs->GridIds(), (std::vector<uint32_t>{54, 55}));
  EXPECT_EQ(packs->CellOf(50)->countText(), "9");

  // A bought gift counts up in the profile (moved before the first pack not larger) and its cell follows.
  profile->giftPacks = {{9, 50}, {8, 54}, {7, 51}, {5, 52}, {3, 53}, {1, 55}, {1, 60}};
  // The test updates the profile before the call, as the counts shown come from there. Gift 54
  // goes from 2 to 2 + 6 = 8 and lands between 9 and 7, which pushes 53 out of the preview into
  // the grid. Gift 60 is new, with a count of 1, and joins at the end.
  widget->OnGiftsSent(77, {GiftPack{6, 54}, GiftPack{1, 60}, GiftPack{1, 99}});
  EXPECT_EQ(packs->PreviewIds(), (std::vector<uint32_t>{50, 54, 51, 52}));
  EXPECT_EQ(packs->GridIds(), (std::vector<uint32_t>{53, 55, 60}));
  EXPECT_EQ(packs->CellOf(54)->countText(), "8");
  EXPECT_EQ(packs->CellOf(99), nullptr) << "a gift the profile has no pack for is skipped";

  // The send fails: the profile has taken its counts back and the packs show it as it is.
  profile->giftPacks = {{9, 50}, {7, 51}, {5, 52}, {3, 53}, {2, 54}, {1, 55}};
  // The packs are read from the restored profile again: 54 drops from 8 back to 2 and returns to
  // the grid, and 60 loses its cell.
  widget->OnGiftsSendFailed(77, {GiftPack{6, 54}, GiftPack{1, 60}});
  EXPECT_EQ(packs->GridIds(), (std::vector<uint32_t>{54, 55}));
  EXPECT_EQ(packs->CellOf(54)->countText(), "2");
  EXPECT_EQ(packs->CellOf(60), nullptr);
}

TEST_F(ProfileGiftsWidgetTest, ThePacksGridOpensAndClosesAndAnEmptyProfileCannotOpenIt) {
  UsePacks(true);
  auto profile = WithGifts({});
  // The counts fall from 10 to 1 as the ids rise, which keeps the list in order. Four packs fill
  // the preview and six are left for the grid to open.
  for (uint32_t id = 1; id <= 10; ++id) profile->giftPacks.push_back({11 - id, id});
  widget->SetProfile(profile->readOnly());
  GiftPacksWidget* packs = widget->giftPacksWidget();
  Step(30);
  EXPECT_FALSE(packs->isOpen());
  EXPECT_FLOAT_EQ(packs->expandedHeight(), 0.0f) << "closed shortly after the cells are made";

  packs->OnExpandPressed();
  // Opening and closing take time, so the height is read only after the movement has had 90 steps
  // to end.
  Step(90);
  EXPECT_TRUE(packs->isOpen());
  EXPECT_GT(packs->expandedHeight(), 0.0f) << "open to the grid's height";
  packs->OnExpandPressed();
  Step(90);
  EXPECT_FALSE(packs->isOpen());
  EXPECT_FLOAT_EQ(packs->expandedHeight(), 0.0f);

  auto none = WithGifts({});
  widget->SetProfile(none->readOnly());
  EXPECT_TRUE(packs->PreviewIds().empty());
  EXPECT_TRUE(packs->GridIds().empty());
  auto* expand = engine::TemplateParts(packs->sceneObject()).Find<engine::Button>("_expandButton");
  ASSERT_NE(expand, nullptr);
  EXPECT_FALSE(expand->interactable());
  EXPECT_TRUE(packs->sceneObject()->FindChild("_emptyGiftsPlaceholder")->isActiveInTree());

  // Refills reuse the pooled cells.
  widget->SetProfile(profile->readOnly());
  // After the empty fill all ten packs must be back, four and six, with no cell lost or doubled.
  EXPECT_EQ(packs->PreviewIds().size() + packs->GridIds().size(), 10u);
}

TEST_F(ProfileGiftsWidgetTest, WithTheModuleOffOnlyTheIconRowAndTheCollectionsShow) {
  UsePacks(false);
  auto profile = WithGifts({3});
  // The profile does hold a pack, so the packs form is hidden because of the module and not for
  // want of something to show.
  profile->giftPacks = {{1, 3}};
  widget->SetProfile(profile->readOnly());
  EXPECT_FALSE(widget->giftPacksWidget()->sceneObject()->isActiveInTree());
  EXPECT_TRUE(Shown("_defaultGiftsWidget"));
  EXPECT_EQ(Ids(widget->giftsWidgets()), (std::vector<uint32_t>{3}));
}

}  // namespace
}  // namespace vorltest::social
