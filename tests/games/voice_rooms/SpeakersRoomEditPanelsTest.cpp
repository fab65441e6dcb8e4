// The room's edit panels: the confirm button waits for an icon and two texts that hold more than
// white space; the hashtag group keeps to its selection limit and reads the configured colours;
// the creation panel shows the configured price and hands on what was typed and chosen; the
// owner's block starts from the room and hands on its id.
#include <gtest/gtest.h>

#include "data/config/ModulesConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"
#include "ui/widgets/WidgetParts.h"

namespace voice_rooms_test {
namespace {

namespace VoicePanels = Vorl;

std::vector<VoicePanels::Config::HashTag> EditPanelTags() {
  return {{1, "Music", "ff3d77", "4a2370"}, {2, "Talk", "27c97a", "4a2370"}, {3, "Games", "ffc940", "4a2370"},
          {4, "<b>News</b>", "not-a-colour", "123456"}, {5, "Sport", "00ff00", "0000ff"}};
}

class SpeakersRoomEditPanelsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VoicePanels::Config::ModulesConfig::instance().Setup();
    VoicePanels::Config::ModulesConfig::instance().UpdateModules(
        {{"speakers_room", true,
          {R"({"roomCreateCost":100,"hashTags":[{"id":1,"title":"Music","colorActive":"ff3d77","colorInactive":"4a2370"},)"
           R"({"id":3,"title":"<i>Games</i>","colorActive":"nope","colorInactive":"4a2370"}]})"}}});
    root = engine::Prefabs::Instantiate("SpeakersRoomEditPanelsTestPanel", engine::Ui::canvas());
    Step();
    ASSERT_TRUE(root);
    VoicePanels::Widgets::BindPart(create, root, "_createPanel");
    VoicePanels::Widgets::BindPart(owner, root, "_ownerPanel");
    ASSERT_TRUE(create && owner);
  }
  void TearDown() override {
    VoicePanels::Config::ModulesConfig::instance().DisableModules({"speakers_room"});
    EngineTest::TearDown();
  }
  static void Type(VoicePanels::SpeakersRoomCreationInputFieldView* field, const std::string& text) {
    field->SetText(text);
    engine::InputField* input = nullptr;
    VoicePanels::Widgets::BindPart(input, field->sceneObject(), "_inputField");
    input->onEndEdit.Invoke(text);
  }
  static VoicePanels::HashTagView* Tag(VoicePanels::BaseSpeakersRoomEditPanel* panel, int32_t id) {
    for (auto* view : panel->hashTags()->hashTagsInGroupList())
      if (view->id() == id) return view;
    return nullptr;
  }
  static bool Takes(VoicePanels::HashTagView* tag) { return tag->toggle()->interactable(); }
  engine::SceneObject* root = nullptr;
  VoicePanels::CreateSpeakersRoomView* create = nullptr;
  VoicePanels::OwnerBlockView* owner = nullptr;
};

TEST_F(SpeakersRoomEditPanelsTest, ConfirmWaitsForAnIconAndTwoTextsBeyondWhiteSpaceAndHandsOnWhatWasChosen) {
  std::vector<VoicePanels::CreateEditSpeakersRoomData> confirmed;
  int iconAsks = 0;
  create->Initialize([&](const VoicePanels::CreateEditSpeakersRoomData& d) { confirmed.push_back(d); }, [&] { ++iconAsks; }, EditPanelTags(),
                     {});
  Step();
  EXPECT_FALSE(create->confirmButton()->interactable());
  // The price with the coin picture.
  EXPECT_NE(create->buttonCostText().find("100"), std::string::npos);

  Type(create->nameInput(), "   ");
  Type(create->descriptionInput(), "Songs");
  create->OnChooseIconPressed();
  EXPECT_EQ(iconAsks, 1);
  create->LoadIcon("http://127.0.0.1/icon.png");
  EXPECT_FALSE(create->confirmButton()->interactable()) << "a name of spaces only";

  Type(create->nameInput(), "Evening 🎵");
  EXPECT_TRUE(create->confirmButton()->interactable());
  engine::Text* counter = nullptr;
  VoicePanels::Widgets::BindPart(counter, create->nameInput()->sceneObject(), "_charLimit");
  // An emoji counts one character, as the input's limit counts them.
  EXPECT_EQ(counter->text(), "9/" + std::to_string(VoicePanels::BaseSpeakersRoomEditPanel::kNameCharacterLimit));

  Tag(create, 3)->SetIsOn(true);
  Tag(create, 1)->SetIsOn(true);
  create->OnConfirmButtonPressed();
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0].roomId, 0);
  EXPECT_EQ(confirmed[0].title, "Evening 🎵");
  EXPECT_EQ(confirmed[0].description, "Songs");
  EXPECT_EQ(confirmed[0].iconUrl, "http://127.0.0.1/icon.png");
  // In the group's order, not the order pressed.
  EXPECT_EQ(confirmed[0].hashTags, (std::vector<int32_t>{1, 3}));

  // Cleared, the panel needs its icon again.
  create->Clear();
  EXPECT_FALSE(create->isIconLoaded());
  EXPECT_TRUE(create->hashTags()->hashTagsInGroupList().empty());
}

TEST_F(SpeakersRoomEditPanelsTest, HashtagsKeepToTheSelectionLimitAndTheirColoursReadOrStay) {
  create->Initialize({}, {}, EditPanelTags(), {});
  Step();
  auto* group = create->hashTags();
  ASSERT_EQ(group->hashTagsInGroupList().size(), 5u);
  ASSERT_EQ(group->SelectionLimit(), 3);
  for (int32_t id : {1, 2, 3}) Tag(create, id)->SetIsOn(true);
  EXPECT_FALSE(Takes(Tag(create, 4)));
  EXPECT_FALSE(Takes(Tag(create, 5)));
  EXPECT_TRUE(Takes(Tag(create, 2))) << "a full selection can be reduced";
  Tag(create, 2)->SetIsOn(false);
  EXPECT_TRUE(Takes(Tag(create, 4)));
  EXPECT_TRUE(Takes(Tag(create, 5)));

  // Without a limit any number can be on.
  group->SetSelectionLimit(-1);
  for (int32_t id : {1, 2, 3, 4, 5}) Tag(create, id)->SetIsOn(true);
  EXPECT_EQ(group->GetActiveHashtagsCount(), 5);

  engine::Image* active = nullptr;
  engine::Text* title = nullptr;
  VoicePanels::Widgets::BindPart(active, Tag(create, 5)->sceneObject(), "_activeStateImage");
  EXPECT_EQ(active->color(), *engine::Color::ParseHtml("#00ff00"));
  // Colours that do not read keep the template's (its pink and deep violet); the title shows as given.
  engine::Image* templateInactive = nullptr;
  VoicePanels::Widgets::BindPart(templateInactive, Tag(create, 4)->sceneObject(), "_inactiveStateImage");
  EXPECT_EQ(templateInactive->color(), *engine::Color::ParseHtml("#4a2370"));
  engine::Image* sportInactive = nullptr;
  VoicePanels::Widgets::BindPart(sportInactive, Tag(create, 5)->sceneObject(), "_inactiveStateImage");
  EXPECT_EQ(sportInactive->color(), *engine::Color::ParseHtml("#0000ff"));
  VoicePanels::Widgets::BindPart(title, Tag(create, 4)->sceneObject(), "_hashTagText");
  EXPECT_EQ(title->text(), "<b>News</b>");

  // A hiding panel switches its tags off; the group is built once.
  create->SetActive(false);
  Step();
  EXPECT_EQ(group->GetActiveHashtagsCount(), 0);
  group->Initialize(EditPanelTags());
  EXPECT_EQ(group->hashTagsInGroupList().size(), 5u);
}

TEST_F(SpeakersRoomEditPanelsTest, TheOwnersBlockStartsFromTheRoomEditsOnlyInEditModeAndHandsOnItsId) {
  VoicePanels::Config::SpeakersRoom room;
  room.roomId = 61;
  room.title = "Mine";
  room.description = "Old words";
  room.iconUrl = "http://127.0.0.1/mine.png";
  room.hashTags = {2, 99};
  std::vector<VoicePanels::CreateEditSpeakersRoomData> confirmed;
  owner->Initialize(room, [&](const VoicePanels::CreateEditSpeakersRoomData& d) { confirmed.push_back(d); }, {}, EditPanelTags());
  Step();
  EXPECT_TRUE(owner->isIconLoaded());
  EXPECT_EQ(owner->nameInput()->text(), "Mine");
  EXPECT_FALSE(owner->nameInput()->Interactable());
  EXPECT_FALSE(Takes(Tag(owner, 1)));
  EXPECT_TRUE(Tag(owner, 2)->isOn()) << "an unknown id is skipped, a known one switched on";
  EXPECT_FALSE(owner->confirmButton()->interactable());

  owner->OnEditButtonPressed();
  EXPECT_TRUE(owner->nameInput()->Interactable());
  EXPECT_TRUE(Takes(Tag(owner, 1)));
  EXPECT_TRUE(owner->confirmButton()->interactable());
  Type(owner->descriptionInput(), "New words");
  Tag(owner, 5)->SetIsOn(true);
  owner->OnConfirmButtonPressed();
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0].roomId, 61);
  EXPECT_EQ(confirmed[0].description, "New words");
  EXPECT_EQ(confirmed[0].hashTags, (std::vector<int32_t>{2, 5}));
  // Until the server took it the block keeps what the owner typed.
  EXPECT_EQ(owner->descriptionInput()->text(), "New words");
}

TEST_F(SpeakersRoomEditPanelsTest, ARoomsHashtagLineShowsTheKnownTagsInTheRoomsOrder) {
  VoicePanels::HashTagLineElement* line = nullptr;
  VoicePanels::Widgets::BindPart(line, root, "_hashTagLine");
  ASSERT_TRUE(line);
  VoicePanels::Config::SpeakersRoomShort room;
  room.hashTags = {3, 42, 1};
  line->AddHashTags(room);
  Step();
  ASSERT_EQ(line->itemCount(), 2);
  std::vector<std::string> titles;
  std::vector<engine::Color> colors;
  for (auto* child : line->sceneObject()->children()) {
    auto* item = child->FindComponent<VoicePanels::HashTagLineItemView>();
    if (!item || !child->isActive()) continue;
    engine::Text* text = nullptr;
    engine::Image* state = nullptr;
    VoicePanels::Widgets::BindPart(text, child, "_hashTagText");
    VoicePanels::Widgets::BindPart(state, child, "_stateImage");
    titles.push_back(text->text());
    colors.push_back(state->color());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"<i>Games</i>", "Music"}));
  // A colour that does not read keeps the template's.
  EXPECT_EQ(colors, (std::vector<engine::Color>{*engine::Color::ParseHtml("#111111"), *engine::Color::ParseHtml("#ff3d77")}));
  // Filled again, the line holds the new room's tags only.
  room.hashTags = {1};
  line->AddHashTags(room);
  Step();
  EXPECT_EQ(line->itemCount(), 1);
}

}  // namespace
}  // namespace voice_rooms_test
