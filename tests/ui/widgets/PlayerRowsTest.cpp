/*
 * Checks the widgets that make up a player's row: buttons, names, avatars, medals, badges and the
 * clan member list. Most tests take a prefab through Make, find widgets in it by object name
 * through Part, feed them profile data and read back the resulting scene state. Medals and the VIP
 * badge also depend on module settings kept in one shared instance, so the fixture resets it
 * before and after each test. Where a widget can be filled again, tests reuse it to show that
 * nothing of the earlier content remains.
 */
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "support/TestSupport.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/AvatarImages.h"
#include "ui/widgets/player/DisableButtonComponent.h"
#include "ui/widgets/player/LayoutAids.h"
#include "ui/widgets/player/NameFaders.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerDataView.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/widgets/player/SmallButtons.h"

namespace {

using namespace Vorl::Widgets;

// The name line's medals row as the panel the prefab holds.
Vorl::Medals::AchievementMedalsPanel* PlayerRowsMedalsOf(const NameWithAdditionInfo* line) {
  return dynamic_cast<Vorl::Medals::AchievementMedalsPanel*>(line->_achievementMedalsPanel);
}

// Keeps what is sent as text, so a test can compare a whole entry at once. The int and the last
// string are dropped, and an empty place leaves a trailing bar, as in "click_button|_clanButton|".
struct PlayerRowsStatLog : Vorl::IStatisticsChannel {
  std::vector<std::string> sent;  // "key|value|place"
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string&) override {
    sent.push_back(key + "|" + val + "|" + plc);
  }
  void SendError(const std::string&, const std::string&, const std::optional<Vorl::StatisticData>&) override {}
};

class PlayerRowsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    modules.Setup();
    // The modules outlive a test, so one switched on by an earlier test would change what the
    // widgets show here.
    modules.Reset();
  }
  void TearDown() override {
    modules.Reset();
    // Drops the log a test may have added, so later tests do not report into it.
    Vorl::Statistic::ClearChannels();
    EngineTest::TearDown();
  }
  // Runs one frame after instantiating, so the components have been through a first update before
  // a test looks at them.
  engine::SceneObject* Make(const std::string& prefab) {
    auto* object = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    Step(1);
    return object;
  }
  // Gives null both when no child has the name and when the child lacks the component, so one null
  // check covers either case.
  template <class T>
  static T* Part(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* o = root->FindChild(name);
    return o ? o->FindComponent<T>() : nullptr;
  }
  // The medals are default-made because the tests only compare how many views appear.
  static std::vector<Vorl::AchievementMedalShort> Medals(int count) { return std::vector<Vorl::AchievementMedalShort>(static_cast<size_t>(count)); }
  Vorl::GameConfig* config = nullptr;
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
};

TEST_F(PlayerRowsTest, SpinnerButtonHidesAndRestoresItsItems) {
  auto* root = Make("Widgets/hdpi/SmallButtons");
  auto* button = Part<ButtonWithSpinner>(root, "_spinnerButton0");
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->_disableOnLoadItems.size(), 1u);
  engine::SceneObject* caption = button->_disableOnLoadItems[0];
  int sent = 0;
  std::function<void()> answer;
  std::function<void(const std::string&)> refuse;
  // Plays the server: it keeps both callbacks instead of calling them, so the test decides when
  // and how the request ends. `sent` counts the requests that really went out.
  auto send = [&](std::function<void()> done, std::function<void(const std::string&)> failed) {
    ++sent;
    answer = std::move(done);
    refuse = std::move(failed);
  };
  ASSERT_TRUE(button->Send(send));
  Step(5);
  EXPECT_FALSE(button->button()->interactable());
  EXPECT_FALSE(caption->isActive());
  EXPECT_TRUE(button->_spinner->sceneObject()->isActive());
  // Send returns false and does not call `send`, so the stored callbacks still belong to the first
  // request.
  EXPECT_FALSE(button->Send(send)) << "a second press while the answer is awaited";
  EXPECT_EQ(sent, 1);
  refuse("no network");
  EXPECT_TRUE(button->button()->interactable()) << "a refusal gives the button back";
  EXPECT_TRUE(caption->isActive()) << "what loading hid shows again";
  EXPECT_FALSE(button->_completePanel->isActive());
  // After the refusal the button accepts a new request. This one succeeds, which shows the
  // complete panel and leaves the button locked.
  ASSERT_TRUE(button->Send(send));
  answer();
  EXPECT_TRUE(button->_completePanel->isActive());
  EXPECT_FALSE(button->button()->interactable()) << "a done action takes no second press";
  EXPECT_EQ(sent, 2);
}

TEST_F(PlayerRowsTest, ClanButtonReportsItsClickAndKeepsTheCaptionHidden) {
  auto stats = std::make_shared<PlayerRowsStatLog>();
  Vorl::Statistic::AddChannel(stats);
  Vorl::Statistic::SetDebugStatisticsEnabled(true);
  auto* root = Make("Widgets/hdpi/SmallButtons");
  auto* button = Part<ButtonWithEventChangeableImageAndText>(root, "_clanButton");
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  button->onButtonClick = [&] { ++clicks; };
  // An empty picture address keeps the built-in image. The name is stored although its object is
  // hidden, and with markup off the "<b>" stays as plain characters.
  button->Initialize("", "<b>Wolves");
  EXPECT_TRUE(button->_image->sceneObject()->isActive()) << "the built-in picture stays until a picture arrives";
  EXPECT_FALSE(button->_text->sceneObject()->isActive());
  EXPECT_EQ(button->_text->text(), "<b>Wolves") << "a clan name is player text";
  EXPECT_FALSE(button->_text->showsMarkup());
  // A second Initialize followed by one click must count 1; if the listener were added again it
  // would count 2.
  button->Initialize();
  button->_button->Click();
  EXPECT_EQ(clicks, 1) << "listeners are replaced, not added";
  ASSERT_FALSE(stats->sent.empty());
  EXPECT_EQ(stats->sent.back(), "click_button|_clanButton|");
}

TEST_F(PlayerRowsTest, HandGenderAndFlipBook) {
  auto* root = Make("Widgets/hdpi/SmallButtons");
  auto* hand = Part<HandAnimView>(root, "_hand");
  hand->SetActive(true);
  EXPECT_TRUE(hand->_handHelp->GetBool(HandAnimView::VisibleId));
  // Called on the view and not on its object: it clears the animator's flag as well as making the
  // object inactive.
  hand->SetActive(false);
  EXPECT_FALSE(root->FindChild("_hand")->isActive());
  EXPECT_FALSE(hand->_handHelp->GetBool("Visible"));

  // No signed-in player: the man's picture; a woman signed in: hers once it is enabled again.
  engine::SceneObject* genderObject = root->FindChild("_gender");
  auto* gender = genderObject->FindComponent<engine::Image>();
  EXPECT_EQ(gender->sprite(), "emoji:👨");
  auto* stats = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  stats->profile().gender = Vorl::Gender::Female;
  // The picture is chosen when the object is enabled, so a changed profile shows only after
  // switching it off and on.
  genderObject->SetActive(false);
  genderObject->SetActive(true);
  EXPECT_EQ(gender->sprite(), "emoji:👩");

  engine::SceneObject* bookObject = root->FindChild("_flipBook");
  auto* book = bookObject->FindComponent<engine::Image>();
  EXPECT_EQ(book->sprite(), "emoji:💖");
  Step(61);
  EXPECT_EQ(book->sprite(), "emoji:💛") << "one sprite a second";
  // One change came in the first second and four more follow here. Five changes lead back to the
  // first picture, so the book has five.
  Step(60 * 4);
  EXPECT_EQ(book->sprite(), "emoji:💖") << "after the last it wraps to the first";
  // Moves the book off its first picture, so that the check after enabling can't pass merely
  // because nothing changed.
  Step(60);
  bookObject->SetActive(false);
  bookObject->SetActive(true);
  EXPECT_EQ(book->sprite(), "emoji:💖") << "enabling starts again from the first";
}

TEST_F(PlayerRowsTest, LayoutPicturesGiveUpTheirRoomWhenHidden) {
  auto* root = Make("Widgets/hdpi/SmallButtons");
  auto* picture = Part<ImageExLayoutElement>(root, "_picture1");
  auto* group = Part<LayoutCanvasGroup>(root, "_picture1");
  auto* layout = root->FindChild("_picture1")->FindComponent<engine::LayoutElement>();
  auto* alpha = root->FindChild("_picture1")->FindComponent<engine::OpacityGroup>();
  // The size goes into the layout element's preferred width and height, which is what the parent
  // layout reads.
  picture->Initialize("emoji:🌹", {52, 30});
  EXPECT_EQ(picture->_imageEx->sprite(), "emoji:🌹");
  EXPECT_FLOAT_EQ(layout->preferredWidth(), 52);
  EXPECT_FLOAT_EQ(layout->preferredHeight(), 30);
  // Hiding needs both changes: alpha 0 makes the picture invisible, and ignoreLayout lets its
  // neighbours close the gap.
  group->Hide();
  EXPECT_FLOAT_EQ(alpha->alpha(), 0);
  EXPECT_TRUE(layout->ignoreLayout());
  group->Show();
  EXPECT_FLOAT_EQ(alpha->alpha(), 1);
  EXPECT_FALSE(layout->ignoreLayout());
}

TEST_F(PlayerRowsTest, ButtonLookFollowsItsDisabledState) {
  auto* object = engine::SceneObject::Create("button", engine::Ui::canvas());
  auto* graphic = object->MakeComponent<engine::Image>();
  object->MakeComponent<engine::Button>();
  // White is set before the look component is made, so it is the colour that leaving the disabled
  // state has to bring back.
  graphic->SetColor(engine::Color::white());
  auto* look = object->MakeComponent<DisableButtonComponent>();
  auto* counted = object->MakeComponent<ButtonWithCount>();
  counted->_disableButtonComponent = look;
  counted->SetDisabledState(true);
  EXPECT_EQ(graphic->color(), look->_disabledColor);
  counted->SetDisabledState(false);
  EXPECT_EQ(graphic->color(), engine::Color::white());
  EXPECT_EQ(counted->rt(), engine::RectTransform::Of(object));

  // A maximum of 0 gives an empty bar.
  auto* barObject = engine::SceneObject::Create("bar", engine::Ui::canvas());
  // The test never assigns _progressImage itself. The child is created under that name before the
  // bar component, and the assert shows that the bar has found it.
  engine::SceneObject::Create("_progressImage", barObject)->MakeComponent<engine::Image>();
  auto* bar = barObject->MakeComponent<ImageFillProgressBar>();
  ASSERT_NE(bar->_progressImage.get(), nullptr);
  bar->SetProgress(3, 0, "/");
  EXPECT_FLOAT_EQ(bar->_progressImage->fillAmount(), 0);
}

TEST_F(PlayerRowsTest, ClanMemberRowTable) {
  // Without this module the name line shows no medals, and the count of 3 below would fail.
  modules.UpdateModules({{"achievement_medals", true, {"{}"}}});
  ASSERT_TRUE(Vorl::Medals::MedalsEnabled());
  auto* row = Make("Widgets/hdpi/PlayerDataView")->FindComponent<PlayerDataView>();
  ASSERT_NE(row, nullptr);
  auto user = std::make_shared<Vorl::Profile>();
  user->userId = 42;
  user->firstName = "Konstantinopolskaya-Anna";
  user->clanPoints = 12840;
  user->achievementMedals = Medals(3);
  struct Case {
    const char* name;
    bool isOwner, isCanDelete;
    bool owner, deleteShown;
  };
  // The delete button needs the permission and a member who is not the owner. The last case leaves
  // the row with that button shown, for the click further down.
  const Case cases[] = {
      {"owner, may delete", true, true, true, false},
      {"member, may not delete", false, false, false, false},
      {"member, may delete", false, true, false, true},
  };
  for (const auto& c : cases) {
    // The same row is filled for each case, so the owner mark of the first case must be gone in
    // the second.
    row->Initialize(7, user, c.isOwner, c.isCanDelete);
    EXPECT_EQ(row->_owner->isActive(), c.owner) << c.name;
    EXPECT_EQ(row->_deleteButton->sceneObject()->isActive(), c.deleteShown) << c.name;
  }
  EXPECT_EQ(row->_number->text(), "7.");
  // Points from the thousands are shortened: 12840 / 1000 = 12.84, followed by "k".
  EXPECT_EQ(row->_points->text(), "12.84k");
  EXPECT_EQ(row->_name->nameText()->text(), "Konstantinopolskaya..") << "cut by the profile's name rule at 20";
  EXPECT_EQ(PlayerRowsMedalsOf(row->_name)->medalViews().size(), 3u);
  EXPECT_TRUE(row->IsItGivenUser(42));
  EXPECT_FALSE(row->IsItGivenUser(43));

  std::vector<std::string> pressed;
  row->onDeleteMemberFromClan = [&](const Vorl::Profile& p) { pressed.push_back("delete " + std::to_string(p.userId)); };
  row->onShowMemberProfile = [&](const Vorl::Profile& p) { pressed.push_back("profile " + std::to_string(p.userId)); };
  row->onClickOnName = [&](const Vorl::Profile& p) { pressed.push_back("name " + std::to_string(p.userId)); };
  // The points button hands over the rect to place a hint at; the comparison makes sure it is the
  // row's own.
  row->onShowPointsHint = [&](engine::RectTransform* rt) { pressed.push_back(rt == row->_pointsRect ? "points" : "points elsewhere"); };
  row->_deleteButton->Click();
  row->_playerButton->Click();
  row->_nameButton->Click();
  row->_pointsButton->Click();
  EXPECT_EQ(pressed, (std::vector<std::string>{"delete 42", "profile 42", "name 42", "points"}));

  // Refilled with fewer medals, and a member this player blocked shows the placeholder.
  auto* stats = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  // The block has to be in place before the row is filled again, because the avatar is chosen
  // during Initialize.
  stats->blackList().usersIds = {42};
  user->achievementMedals = Medals(1);
  // A texture made just for this check, so that equal pointers can only mean the placeholder was
  // used.
  row->_avatar->_unknownAvatarTexture = engine::Texture::Create(4, 4);
  // Going from three medals to one shows that old views are removed and not added to.
  row->Initialize(1, user, false);
  EXPECT_EQ(PlayerRowsMedalsOf(row->_name)->medalViews().size(), 1u);
  EXPECT_EQ(row->_avatar->avatarTexture(), row->_avatar->_unknownAvatarTexture);
}

TEST_F(PlayerRowsTest, MedalsOnlyWhileTheirModuleIsOn) {
  auto* root = Make("Widgets/hdpi/NameLines");
  auto* line = Part<NameWithAdditionInfo>(root, "_nameWithMedals");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->_achievementMedalsPanel, nullptr);
  ASSERT_NE(PlayerRowsMedalsOf(line)->_medalsPlaceholder, nullptr);
  const auto medals = Medals(2);
  // The same call is made with the module off and then on. Only the second gives medals, so the
  // setting is read at each call and not when the prefab is made.
  line->SetNameWithAdditionInfo(Vorl::NameWithIconsData("Ivy", nullptr, 0), &medals);
  EXPECT_EQ(line->nameText()->text(), "Ivy");
  EXPECT_TRUE(PlayerRowsMedalsOf(line)->medalViews().empty()) << "module off: no medals";
  modules.UpdateModules({{"achievement_medals", true, {"{}"}}});
  line->SetNameWithAdditionInfo(Vorl::NameWithIconsData("Ivy", nullptr, 0), &medals);
  EXPECT_EQ(PlayerRowsMedalsOf(line)->medalViews().size(), 2u);
  // The module is still on here, so it is the missing list alone that empties the row. The
  // placeholder stays hidden too.
  line->SetNameWithAdditionInfo(Vorl::NameWithIconsData("Ivy", nullptr, 0), nullptr);
  EXPECT_TRUE(PlayerRowsMedalsOf(line)->medalViews().empty()) << "no list clears the row";
  EXPECT_FALSE(PlayerRowsMedalsOf(line)->_medalsPlaceholder->isActive());
}

TEST_F(PlayerRowsTest, FaderAndSplitterFollowTheNameLength) {
  auto* root = Make("Widgets/hdpi/NameLines");
  struct Case {
    const char* row;
    const char* name;
    bool fader, splitter;
  };
  const Case cases[] = {
      {"_fader0", "Leo", false, false},
      {"_fader1", "Alexandra-Konstantina the Great", true, true},
  };
  for (const auto& c : cases) {
    auto* fader = Part<NameFader>(root, c.row);
    fader->SetNameWithFader(c.name, nullptr, Vorl::IconSize::Small);
    // Whether a name overflows is known only after layout, so the fader and splitter are read two
    // frames later. A short name shows neither, a long one both.
    Step(2);
    EXPECT_EQ(fader->_fader->isActive(), c.fader) << c.name;
    EXPECT_EQ(fader->_splitter->isActive(), c.splitter) << c.name;
  }
  auto* tmp = Part<NameFaderTMP>(root, "_fader2");
  tmp->SetNameWithFader("Alexandra-Konstantina the Great", nullptr, nullptr, Vorl::IconSize::Small);
  // Destroyed right after the name was set, while the overflow check may still be waiting for its
  // frames.
  engine::SceneObject::Destroy(tmp->sceneObject());
  Step(3);  // the host's checks end quietly with the widget gone
  auto* left = Part<NameFader>(root, "_fader0");
  left->SetName("<i>Eve");
  EXPECT_EQ(left->_nameText->text(), "<i>Eve");
  EXPECT_FALSE(left->_nameText->showsMarkup());
}

TEST_F(PlayerRowsTest, FadingAvatar) {
  auto* root = Make("Widgets/hdpi/AvatarImages");
  auto* avatar = Part<PlayerAvatarWithCanvasGroup>(root, "_fadingAvatar");
  ASSERT_NE(avatar, nullptr);
  ASSERT_NE(avatar->_playerAvatar, nullptr);
  avatar->_canvasGroup->SetAlpha(0);
  // The 0.5 is a delay in seconds: after 20 frames, about a third of a second, alpha is still 0.
  // The next 60 frames cover the rest of the delay and the fade.
  avatar->LoadAvatar(nullptr, false, 0.5f, true);
  Step(20);
  EXPECT_FLOAT_EQ(avatar->_canvasGroup->alpha(), 0) << "still waiting for its delay";
  Step(60);
  EXPECT_FLOAT_EQ(avatar->_canvasGroup->alpha(), 1);
  avatar->LoadAvatar(nullptr, false, 0, false);
  // With true the avatar fades out: some alpha is left after 10 frames and none after 50. With
  // false, as below, it drops to 0 without a Step.
  avatar->ResetAvatar(true);
  Step(10);
  EXPECT_GT(avatar->_canvasGroup->alpha(), 0);
  Step(40);
  EXPECT_FLOAT_EQ(avatar->_canvasGroup->alpha(), 0);
  avatar->_canvasGroup->SetAlpha(1);
  avatar->ResetAvatar(false);
  EXPECT_FLOAT_EQ(avatar->_canvasGroup->alpha(), 0) << "at once";
}

}  // namespace

#include "progress/leagues/SimplePlayersListView.h"
#include "ui/widgets/popups/TextPopups.h"

namespace {

TEST_F(PlayerRowsTest, ClanMembersBestFirstWithSeparatorsAndRenumbering) {
  auto* root = Make("Widgets/hdpi/SimplePlayersListView");
  auto* list = root->FindComponent<Vorl::Clans::SimplePlayersListView>();
  ASSERT_NE(list, nullptr);
  auto member = [](uint64_t id, const char* name, float points) {
    auto p = std::make_shared<Vorl::Profile>();
    p->userId = id;
    p->firstName = name;
    p->clanPoints = points;
    return std::shared_ptr<const Vorl::Profile>(p);
  };
  list->Initialize({}, 0, false);
  EXPECT_TRUE(list->_placeholder->isActive()) << "no members: the placeholder";
  // Member 1 is the owner, and deleting is allowed. Ann and Cid both have 10 points, which puts
  // the order of equal points to the test.
  list->Initialize({member(1, "Ann", 10), member(2, "Bob", 30), member(3, "Cid", 10), member(4, "Dan", 20)}, 1, true);
  EXPECT_FALSE(list->_placeholder->isActive());
  // Writes the rows as one string of number, name and a star for the owner. A row whose handle has
  // become null is skipped.
  auto order = [&] {
    std::string out;
    for (auto& w : list->rows())
      if (auto* row = w.get()) out += row->_number->text() + row->user()->firstName + (row->_owner->isActive() ? "*" : "") + " ";
    return out;
  };
  EXPECT_EQ(order(), "1.Bob 2.Dan 3.Ann* 4.Cid ") << "points first, equal points keep their order";
  // Separators stand between rows, so their number is one less than the rows: four rows, three
  // separators.
  EXPECT_EQ(list->separatorCount(), 3u);
  std::vector<uint64_t> deleted;
  list->onDeleteMember = [&](const Vorl::Profile& p) { deleted.push_back(p.userId); };
  // The click only reports the member. Row 2 is still Ann's in the check that follows; had Bob's
  // row gone, Cid's would stand there with a delete button.
  list->rows()[0].get()->_deleteButton->Click();
  EXPECT_EQ(deleted, std::vector<uint64_t>{2});
  EXPECT_FALSE(list->rows()[2].get()->_deleteButton->sceneObject()->isActive()) << "the owner's row has no delete";

  // Removing the first row renumbers those behind it and takes one separator along.
  list->RemoveMember(2);
  EXPECT_EQ(order(), "1.Dan 2.Ann* 3.Cid ");
  EXPECT_EQ(list->separatorCount(), 2u);
  list->RemoveMember(3);
  EXPECT_EQ(order(), "1.Dan 2.Ann* ") << "the last row takes the last separator";
  EXPECT_EQ(list->separatorCount(), 1u);
  list->RemoveMember(99);
  EXPECT_EQ(list->rows().size(), 2u) << "an unknown member changes nothing";
  // Eve has the most points but is not sorted in; she gets the next number and a new separator.
  list->AddMember(member(5, "Eve", 50), 1, true);
  EXPECT_EQ(order(), "1.Dan 2.Ann* 3.Eve ") << "a new member goes last";
  EXPECT_EQ(list->separatorCount(), 2u);

  // Presses the points button of a row and gives the list 20 frames to bring up its shared hint.
  list->rows()[0].get()->_pointsButton->Click();
  Step(20);
  ASSERT_NE(list->_hint, nullptr);
  EXPECT_TRUE(list->_hint->isVisible());
  EXPECT_EQ(list->_hint->_description->text(), "The number of points of the club league that the player scored in the current round");
}

}  // namespace

#include "ui/widgets/player/VipSystemBadgePanelExtendedUi.h"

namespace {

TEST_F(PlayerRowsTest, VipBadgeFromLevelTwoInTheExtendedLook) {
  auto* root = Make("Widgets/hdpi/NameLines");
  auto* badge = root->FindChild("_vipSystemBadge")->FindComponent<Vorl::Room::VipSystemBadgePanelExtendedUi>();
  ASSERT_NE(badge, nullptr);
  struct Case {
    const char* name;
    const char* module;  // none: the VIP system off
    int level;
    bool shown;
  };
  const Case cases[] = {
      {"VIP system off", nullptr, 5, false},
      {"extended look, level 5", R"({"isExtendedUi":true})", 5, true},
      {"level 1 counts as none", R"({"isExtendedUi":true})", 1, false},
      {"the plain look shows no extended badge", R"({"isExtendedUi":false})", 5, false},
  };
  for (const auto& c : cases) {
    // Clears the module left by the case before, so a case without a module really runs with the
    // VIP system off.
    modules.Reset();
    if (c.module) modules.UpdateModules({{"vip_system", true, {c.module}}});
    badge->Initialize(c.level, VipSystemBadgeSize::Small);
    EXPECT_EQ(badge->sceneObject()->isActive(), c.shown) << c.name;
  }
  // The last case left the plain look on, so the extended one is set again before the picture and
  // type are read.
  modules.UpdateModules({{"vip_system", true, {R"({"isExtendedUi":true})"}}});
  badge->Initialize(5, VipSystemBadgeSize::Small);
  EXPECT_EQ(badge->_image->sprite(), "emoji:💎");
  EXPECT_EQ(badge->badgeType(), Vorl::BadgeType::vip5);
  auto* line = root->FindChild("_nameWithMedals")->FindComponent<NameWithAdditionInfo>();
  // The 1 is the player's level. The badge was showing level 5, so it can only go inactive if the
  // name line passes the new level on to it.
  line->SetNameWithAdditionInfo(Vorl::NameWithIconsData("Ivy", nullptr, 1), nullptr);
  EXPECT_FALSE(badge->sceneObject()->isActive()) << "the name line asks the badge for its level";
}

}  // namespace

namespace {

TEST_F(PlayerRowsTest, NameIconsShowInAPrefabWhosePicturesAreMadeAfterTheName) {
  auto* root = Make("Widgets/hdpi/NameLines");
  auto* name = Part<NameWithIcons>(root, "_nameWithIcons");
  ASSERT_NE(name, nullptr);
  Vorl::NameWithIconsData data("Ivy", nullptr, 0);
  data.urlIcons = "http://127.0.0.1:1/icon.png";
  data.inverse = true;
  // No Step follows, so the pictures must exist and be active when the call returns, without
  // waiting for the icon to load.
  name->SetNameWithIcons(&data, false);
  ASSERT_NE(name->_leftImage, nullptr);
  ASSERT_NE(name->_rightImage, nullptr);
  EXPECT_TRUE(name->_leftImage->sceneObject()->isActive());
  EXPECT_TRUE(name->_rightImage->sceneObject()->isActive());
  EXPECT_FLOAT_EQ(name->_rightImage->rectTransform()->localScale().x, -1) << "only the right icon is mirrored";
  EXPECT_FLOAT_EQ(name->_leftImage->rectTransform()->localScale().x, 1);
}

}  // namespace
