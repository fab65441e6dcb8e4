// The relation settings dialog: the value rows and their looks, the live previews of each kind
// (the chance price, the conversation background, the pair animation with both avatars on its
// bones), a locked value previewed but never applied, a value in use that no value names, a
// kind the client does not know, and a long list.
#include <gtest/gtest.h>

#include <chrono>

#include "dialogs/social/RelationSettingsDialog.h"
#include "dialogs/social/SettingPreviewPanel.h"
#include "dialogs/social/SettingsItemView.h"
#include "dialogs/social/SimpleSpinePlayer.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "engine/ui/UiLayout.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using Network::RelationSettingType;

// Fixture that builds the dialog's parameters, opens it and looks its parts up by their template
// names. Open, Preview and Row give null when something on the way is not found, so the tests
// assert on the result before they use it.
class RelationSettingsDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  // Gives `count` values with ids from 0 to count - 1. The other player's name and the description
  // hold markup characters on purpose, so a test sees whether the dialog passes them on unchanged.
  RelationSettingsDialogParameters Params(RelationSettingType type, int current, int count = 4) {
    RelationSettingsDialogParameters p;
    p.profile = std::make_shared<ShortProfile>();
    p.profile->firstName = "Ava";
    p.otherProfile = std::make_shared<ShortProfile>();
    p.otherProfile->firstName = "<b>Ben</b> & co";
    p.otherProfile->gender = Gender::Male;
    p.setting.settingType = type;
    p.setting.description = "<i>How</i> it looks";
    // Values 0 to 2 are open, the rest wait for their level.
    for (int id = 0; id < count; ++id) p.setting.values.push_back({id <= 2, id, id == 0 ? 0 : 2 * id - 1});
    // Not checked against the values, so a test can pass an id that none of them has, such as 99
    // with four values.
    p.setting.currentSettingId = current;
    auto looks = std::make_shared<SettingItemLooks>();
    looks->defaultIcon = "emoji:💞";
    // A look belongs to a value id together with a kind: id 2 has one look for the animation and
    // another for the chance. Id 0 has none, which leaves it to the default icon.
    looks->settingsData = {{1, "emoji:💋", engine::Color::white(), RelationSettingType::VorlAnimation, "pair_vorl", false},
                           {2, "emoji:🧊", engine::Color::white(), RelationSettingType::VorlAnimation, "no_such_skeleton", false},
                           {2, "emoji:×2", engine::Color::white(), RelationSettingType::IncreaseChance, "", false},
                           {3, "emoji:×3", engine::Color::white(), RelationSettingType::IncreaseChance, "", false}};
    p.itemsSettings = looks;
    // Calls are only recorded, so a test can tell a value never sent from one sent twice.
    p.onSettingApply = [this](int id, RelationSettingType t) { applied.push_back({id, t}); };
    return p;
  }
  RelationSettingsDialogView* Open(RelationSettingsDialogParameters p) {
    auto* dialog = Show<RelationSettingsDialog>(std::move(p));
    return dialog ? dynamic_cast<RelationSettingsDialogView*>(dialog->view()) : nullptr;
  }
  static engine::Button* Apply(RelationSettingsDialogView* view) {
    return engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_applyButton");
  }
  // The object is found by name first and the component is then sought on it, so a wrong name and
  // a missing component both give null.
  template <class T>
  static T* Preview(RelationSettingsDialogView* view, const char* name) {
    engine::SceneObject* object = view->sceneObject()->FindChild(name);
    return object ? object->FindComponent<T>() : nullptr;
  }
  // Goes through the virtual list, which is asked for the view of an index. The tests step two
  // frames after opening before they ask for a row.
  static SettingsItemView* Row(RelationSettingsDialogView* view, int index) {
    engine::SceneObject* list = view->sceneObject()->FindChild("_itemsScrollAdapter");
    auto* virtualList = list ? list->FindComponent<engine::VirtualList>() : nullptr;
    engine::SceneObject* row = virtualList ? virtualList->ViewForIndex(index) : nullptr;
    return row ? row->FindComponent<SettingsItemView>() : nullptr;
  }

  // The values sent, in order, with their kind. It is kept when a dialog closes, so a test that
  // opens several has to clear it between them.
  std::vector<std::pair<int, RelationSettingType>> applied;
};

// The expected price is the base of 3 times the value's id, with the none value priced like value
// 1: ids 0, 1, 2 and 3 give 3, 3, 6 and 9.
TEST_F(RelationSettingsDialogTest, TheChancePreviewPricesEachValueAndALockedValueIsOnlyPreviewed) {
  auto* view = Open(Params(RelationSettingType::IncreaseChance, 1));
  ASSERT_NE(view, nullptr);
  Step(2);
  auto* chance = Preview<ChanceIncreasePreview>(view, "_chanceIncreasePreview");
  ASSERT_NE(chance, nullptr);
  EXPECT_TRUE(chance->sceneObject()->isActive());
  // The previews of the other kinds are still found in the template; they are only inactive.
  EXPECT_FALSE(Preview<SettingAnimatedPreview>(view, "_animatedPreview")->sceneObject()->isActive());
  EXPECT_EQ(chance->_basePrice->text(), "3");
  EXPECT_EQ(chance->_text->text(), "Next vorling \n<b>Ben</b> & co") << "the name goes in as it stands";
  EXPECT_EQ(TextOf(view->model(), "_descriptionText"), "<i>How</i> it looks");

  struct Price {
    int id;
    std::string price;
    bool icon;
    bool canApply;
  };
  // The order matters: the locked value 3 comes before value 1, so apply has to come back on after
  // being off, and the loop ends on the value in use, which the click below relies on.
  for (const Price& row : {Price{0, "3", false, true}, Price{2, "6", false, true}, Price{3, "9", true, false}, Price{1, "3", false, true}}) {
    SCOPED_TRACE(row.id);
    // The press goes to the view with the row's model, so no row view is needed for it.
    view->OnItemPressed(view->itemViewModels()[static_cast<size_t>(row.id)]);
    ASSERT_TRUE(view->currentItem());
    EXPECT_EQ(view->currentItem()->settingValue.id, row.id);
    EXPECT_EQ(chance->_increasedPrice->text(), row.price);
    EXPECT_EQ(chance->_settingIcon->sceneObject()->isActive(), row.icon);
    EXPECT_EQ(Apply(view)->interactable(), row.canApply);
  }
  Step(2);
  SettingsItemView* locked = Row(view, 3);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->_lockIcon->isActive());
  // Value 3 waits for level 2 * 3 - 1 = 5.
  EXPECT_EQ(locked->_levelText->text(), "5");
  EXPECT_FALSE(Row(view, 1)->_lockIcon->isActive());
  EXPECT_TRUE(Row(view, 1)->isSelected()) << "the row shows the selection";

  // Back on the value in use, apply closes without sending; a new value is sent once.
  Click(view->model(), "_applyButton");
  Step(60);
  EXPECT_TRUE(applied.empty());
  EXPECT_EQ(Visible<RelationSettingsDialog>(), nullptr);
  // The first dialog has closed, so the view is taken anew from the second one.
  view = Open(Params(RelationSettingType::IncreaseChance, 1));
  ASSERT_NE(view, nullptr);
  view->OnItemPressed(view->itemViewModels()[2]);
  Click(view->model(), "_applyButton");
  // No step runs between the two clicks, so the second comes before the dialog has had a frame to
  // close. One entry in the list shows that it sent nothing.
  Click(view->model(), "_applyButton");
  Step(60);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0], (std::pair<int, RelationSettingType>{2, RelationSettingType::IncreaseChance}));
}

TEST_F(RelationSettingsDialogTest, TheAnimationCarriesBothAvatarsAndTheNoneValueStopsIt) {
  auto* view = Open(Params(RelationSettingType::VorlAnimation, 1));
  ASSERT_NE(view, nullptr);
  Step(2);
  auto* animated = Preview<SettingAnimatedPreview>(view, "_animatedPreview");
  ASSERT_NE(animated, nullptr);
  ASSERT_NE(animated->_simpleSpinePlayer, nullptr);
  SimpleSpinePlayer* player = animated->_simpleSpinePlayer;
  EXPECT_TRUE(player->isPlaying());
  // One follower for each avatar, keyed by the bone's name. The key is asserted before `at`, which
  // would throw without it.
  ASSERT_EQ(player->boneFollowers().size(), 2u);
  for (const char* bone : {SettingAnimatedPreview::PLAYER1_BONE_NAME, SettingAnimatedPreview::PLAYER2_BONE_NAME}) {
    ASSERT_TRUE(player->boneFollowers().count(bone)) << bone;
    engine::BoneFollower* follower = player->boneFollowers().at(bone).get();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->boneName(), bone);
  }
  EXPECT_NE(animated->playerIcon(), nullptr);
  EXPECT_NE(animated->otherPlayerIcon(), nullptr);

  view->OnItemPressed(view->itemViewModels()[0]);
  EXPECT_FALSE(player->isPlaying()) << "the none value stops the animation";
  // A value whose skeleton is missing stops too, with a log, and nothing breaks.
  view->OnItemPressed(view->itemViewModels()[1]);
  // Playing again is checked first, so that the stop below is caused by value 2 and is not left
  // over from the none value.
  EXPECT_TRUE(player->isPlaying());
  // Value 2's look for this kind names the skeleton no_such_skeleton.
  view->OnItemPressed(view->itemViewModels()[2]);
  EXPECT_FALSE(player->isPlaying());
  Click(view->model(), "_closeButton");
  Step(60);
  EXPECT_EQ(Visible<RelationSettingsDialog>(), nullptr);
}

TEST_F(RelationSettingsDialogTest, TheBackgroundNoneValueTakesTheDefaultLookAndNoPicture) {
  auto* view = Open(Params(RelationSettingType::PrivateBackground, 0));
  ASSERT_NE(view, nullptr);
  Step(2);
  SettingsItemView* none = Row(view, 0);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->_itemIcon->sceneObject()->isActive());
  EXPECT_EQ(none->_itemIcon->sprite(), "emoji:💞");
  EXPECT_FALSE(none->_remoteImage->sceneObject()->isActive());
  // Params has no look for the background kind, yet a value other than none shows the remote image
  // in place of the icon.
  EXPECT_TRUE(Row(view, 1)->_remoteImage->sceneObject()->isActive());
  auto* background = Preview<MessageBgPreview>(view, "_messageBgPreview");
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->backgroundUrl().empty());
  EXPECT_EQ(background->_name->text(), "<b>Ben</b> & co");
  // For a background the dark close button takes the place of the usual one.
  EXPECT_TRUE(engine::TemplateParts(view->sceneObject()).FindObject("_closeButtonDark")->isActive());
  EXPECT_FALSE(engine::TemplateParts(view->sceneObject()).FindObject("_closeButton")->isActive());
}

// What the server may send that the client cannot use: a value in use that no value names, a
// kind of setting the client does not know, and a very long list.
TEST_F(RelationSettingsDialogTest, UnknownValuesAndKindsLeaveApplyOffAndALongListOpens) {
  // `selected` says whether `current` names one of the values. The same flag decides whether apply
  // is on and whether pressing it closes the dialog.
  struct Case {
    const char* name;
    RelationSettingType type;
    int current;
    int count;
    bool selected;
  };
  // In the first case 99 lies outside the ids 0 to 3. The unknown kind still has value 1 in use,
  // so apply stays on and closes the dialog.
  for (const Case& c : {Case{"unknown value in use", RelationSettingType::IncreaseChance, 99, 4, false},
                        Case{"unknown kind", static_cast<RelationSettingType>(77), 1, 4, true},
                        Case{"ten thousand values", RelationSettingType::VorlAnimation, 2, 10000, true}}) {
    SCOPED_TRACE(c.name);
    applied.clear();
    // Real time, not the stepped clock. The measured span also takes in building the parameters
    // with their ten thousand values.
    const auto started = std::chrono::steady_clock::now();
    auto* view = Open(Params(c.type, c.current, c.count));
    ASSERT_NE(view, nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(view->itemViewModels().size(), static_cast<size_t>(c.count));
    EXPECT_EQ(view->currentItem().has_value(), c.selected);
    EXPECT_EQ(Apply(view)->interactable(), c.selected);
    Click(view->model(), "_applyButton");
    Step(10);
    EXPECT_EQ(Visible<RelationSettingsDialog>() != nullptr, !c.selected) << "apply without a value stays";
    // Nothing is sent in any case: either no value is selected or the selected one is already in
    // use.
    EXPECT_TRUE(applied.empty());
    // The case without a selection leaves its dialog open, and it has to go before the next case
    // opens another.
    if (Visible<RelationSettingsDialog>()) Click(view->model(), "_closeButton");
    Step(60);
  }
}

}  // namespace
