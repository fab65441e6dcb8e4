// The one chat menu of the app, made from its templates on first use: rows are made as menus
// need them and hidden when a later menu has fewer, the last shown row keeps its line when the
// last button is hidden, a row without a handler only closes, and a panel that went with its chat
// is made again under the next one.
#include <gtest/gtest.h>

#include "app/shell/LocalizationData.h"

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "support/TestSupport.h"

namespace Vorl::Chat {
namespace {

class ChatPopupMenuTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    stats->profile().userId = 4242;
    auto& modules = Config::ModulesConfig::instance();
    modules.Setup();
    modules.Reset();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    modules.UpdateModules({{"reply_messages", true, {"{}"}}});
    config->translatorEnabled = true;
    config->translatorLang = "en";
    parent = engine::Prefabs::Instantiate("Widgets/hdpi/ChatPopupMenuRow", engine::Ui::canvas());
    ASSERT_NE(parent, nullptr);
    line = std::make_shared<ChatMessageData>();
    line->id = "l";
    line->text = "hola";
    line->lang = "es";
    line->user = std::make_shared<Profile>();
    line->user->userId = 9;
  }
  ChatPopupMenuInstance* menu() { return ChatPopupMenu::GetMenuInstance(); }
  void Show(const ChatPopupMenuSettings& settings) {
    ChatPopupMenu::Show(line, settings, engine::RectTransform::Of(parent), [](float) { return engine::Vector2{10, 10}; });
  }
  std::vector<ChatPopupMenuRow*> ShownRows() {
    std::vector<ChatPopupMenuRow*> out;
    for (auto* r : menu()->rows())
      if (r->sceneObject()->isActive()) out.push_back(r);
    return out;
  }
  ChatPopupMenuSettingsFactory factory;
  GameConfig* config = nullptr;
  engine::SceneObject* parent = nullptr;
  std::shared_ptr<ChatMessageData> line;
  int closed = 0;
  std::vector<std::string> pressed;
};

TEST_F(ChatPopupMenuTest, RowsAreMadeAsMenusNeedThemAndSurplusRowsHide) {
  EXPECT_FALSE(ChatPopupMenu::Hide()) << "a menu never shown hides nothing";
  EXPECT_FALSE(ChatPopupMenu::isShown());
  auto note = [this](const char* what) { return [this, what](const ChatLine&) { pressed.push_back(what); }; };
  const auto room = factory.CreateRoomSettings([this] { ++closed; }, note("reply"), note("translate"), note("original"),
                                               note("delete"), note("complain"), [] { return true; });
  Show(room);
  ASSERT_TRUE(ChatPopupMenu::isShown());
  ASSERT_EQ(menu()->rows().size(), 7u) << "one row per button of the room menu";
  EXPECT_EQ(ShownRows().size(), 5u) << "reply, translate, delete, complain, cancel";
  EXPECT_GT(ChatPopupMenu::CalculateMenuHeight(room), 0);
  EXPECT_FLOAT_EQ(ChatPopupMenu::CalculateMenuHeight(room), 7 * menu()->rows()[0]->RowHeight()) << "hidden rows count too";

  const auto clan = factory.CreateClanSettings([this] { ++closed; }, note("clan translate"));
  Show(clan);
  EXPECT_EQ(menu()->rows().size(), 7u) << "the rows are reused";
  ASSERT_EQ(ShownRows().size(), 2u) << "five rows hidden, two shown";
  ShownRows()[0]->OnClick();
  EXPECT_EQ(pressed, (std::vector<std::string>{"clan translate"}));
  EXPECT_EQ(closed, 1) << "a row press closes the menu through its close action";
  EXPECT_FALSE(ChatPopupMenu::isShown());
  EXPECT_FALSE(ChatPopupMenu::Hide());
}

TEST_F(ChatPopupMenuTest, TheLastShownRowKeepsItsLineAndARowWithoutHandlerOnlyCloses) {
  line->isAutoTranslationOn = true;
  line->translationStatus = MessageTranslationStatus::InProgress;
  const auto personal = factory.CreatePersonalSettings([this] { ++closed; }, [this](const ChatLine&) { pressed.push_back("t"); },
                                                       [this](const ChatLine&) { pressed.push_back("o"); });
  Show(personal);
  auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 2u) << "in progress and cancel";
  EXPECT_EQ(rows[0]->shownText().empty(), false);
  rows[0]->OnClick();
  EXPECT_TRUE(pressed.empty()) << "the in-progress row has no action";
  EXPECT_EQ(closed, 1);

  // A menu whose last button hides for the line: the row before it still shows its line.
  ChatPopupMenuSettings lastHidden(nullptr, {factory.CreateDefaultButton("ostrel_cancel", nullptr), factory.CreateReplyButton(nullptr)});
  line = nullptr;
  Show(lastHidden);
  rows = ShownRows();
  ASSERT_EQ(rows.size(), 1u);
  engine::SceneObject* separator = engine::TemplateParts(rows[0]->sceneObject()).FindObject("_separator");
  ASSERT_NE(separator, nullptr);
  EXPECT_TRUE(separator->isActive());
}

TEST_F(ChatPopupMenuTest, APanelThatWentWithItsChatIsMadeAgainUnderTheNextOne) {
  const auto clan = factory.CreateClanSettings(nullptr, nullptr);
  Show(clan);
  ASSERT_NE(menu()->panel(), nullptr);
  EXPECT_EQ(menu()->panel()->parent(), parent);
  engine::SceneObject::Destroy(parent);
  engine::Engine::Step(1);
  EXPECT_EQ(menu()->panel(), nullptr);
  EXPECT_FALSE(ChatPopupMenu::isShown());
  EXPECT_TRUE(ChatPopupMenu::isMouseOutsideMenu()) << "no menu, so the pointer is outside it";
  parent = engine::Prefabs::Instantiate("Widgets/hdpi/ChatPopupMenuRow", engine::Ui::canvas());
  Show(clan);
  ASSERT_NE(menu()->panel(), nullptr);
  EXPECT_EQ(ShownRows().size(), 2u);
}

TEST_F(ChatPopupMenuTest, ARowReadsItsKeyFromTheTableAndItsOwnWordingWhereTheTableLacksIt) {
  // The failed-send menu, then the clan menu on the same rows: no row keeps the last menu's
  // wording, and no row shows a bare key.
  Show(factory.CreateErrorSettings(nullptr, nullptr, nullptr));
  auto texts = [this] {
    std::vector<std::string> out;
    for (auto* r : ShownRows()) out.push_back(r->shownText());
    return out;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"Retry", "Delete"}));
  Shell::LocalizationData::instance().LoadStrings({{"ostrel_cancel", "Fermer"}});
  Show(factory.CreateClanSettings(nullptr, nullptr));
  Step(2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Translate", "Fermer"}));
  Shell::LocalizationData::ResetForTests();
}

// The card spans its rows whatever their count, also when a menu of more or fewer rows came
// before it on the same panel.
TEST_F(ChatPopupMenuTest, TheCardSpansItsRowsWhateverTheirCount) {
  const size_t counts[] = {2, 4, 1, 5, 3, 4, 7};
  for (size_t count : counts) {
    std::vector<ChatPopupMenuSettings::ButtonSettings> buttons;
    for (size_t i = 0; i < count; ++i) buttons.push_back(factory.CreateDefaultButton("ostrel_cancel", nullptr));
    Show(ChatPopupMenuSettings(nullptr, buttons));
    Step(2);
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), count);
    const engine::Rect card = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(menu()->panel()));
    const float rowHeight = rows[0]->RowHeight();
    ASSERT_GT(rowHeight, 0) << count;
    // Screen rectangles, y up: the first row's top and the last row's bottom lie on the card.
    const engine::Rect first = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(rows.front()->sceneObject()));
    const engine::Rect last = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(rows.back()->sceneObject()));
    EXPECT_LE(first.yMax(), card.yMax() + 0.5f) << count << " rows";
    EXPECT_GE(last.yMin(), card.yMin() - 0.5f) << count << " rows";
    EXPECT_NEAR(card.height, rowHeight * static_cast<float>(count) + ChatPopupMenu::kPanelPadding, 0.5f) << count << " rows";
    ChatPopupMenu::Hide();
  }
}

}  // namespace
}  // namespace Vorl::Chat
