// The clan chat's translator tutorial: it waits while no member's line in another language is in
// sight (and stays due), then points at one once for good; and the input's texts as sent, by the
// button or by ending the edit.
#include <gtest/gtest.h>

#include "app/shell/PlayerPrefsKeys.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "progress/leagues/ClanChatView.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "ui/widgets/TranslatorTutorial.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

class ClanChatViewTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
    auto* holder = engine::SceneObject::Create("Boot");
    holder->MakeComponent<PlayerStats>()->profile().userId = 42;
    auto* config = holder->MakeComponent<GameConfig>();
    config->translatorEnabled = true;
    config->translatorLang = "en";
    screen = engine::Prefabs::Instantiate("Scenes/hdpi/ClanScreen", engine::Ui::canvas());
    Step();
    chat = screen ? screen->FindComponentInChildren<ClanChatView>(true) : nullptr;
    ASSERT_NE(chat, nullptr);
    screen->FindChild("_chatPage")->SetActive(true);
  }
  static MessageBody Line(uint64_t from, const std::string& text, const std::string& lang) {
    MessageBody message;
    message.text = text;
    message.lang = lang;
    message.user = std::make_shared<ShortProfile>();
    message.user->userId = from;
    message.user->firstName = "Member";
    return message;
  }
  int Shown() const { return engine::Preferences::GetInt(PlayerPrefsKeys::chatTutorialClansShown); }
  engine::SceneObject* screen = nullptr;
  ClanChatView* chat = nullptr;
};

TEST_F(ClanChatViewTest, TheTutorialWaitsForAForeignLineInSightThenPointsAtItOnce) {
  std::vector<std::string> sent;
  // Only lines in the player's language and the player's own foreign line: nothing to point at.
  chat->Initialize({Line(7, "hello", "en"), Line(42, "privet", "ru")}, nullptr,
                   [&](const std::string& text) { sent.push_back(text); });
  chat->CheckTutorial(screen);
  Step(90);
  EXPECT_FALSE(chat->isChatTutorial());
  EXPECT_EQ(Shown(), 0) << "still due";
  chat->AddNewChatMessages(Line(8, "hola {0}", "es"));
  chat->CheckTutorial(screen);
  Step(90);
  ASSERT_TRUE(chat->isChatTutorial());
  EXPECT_EQ(Shown(), 1);
  ASSERT_TRUE(chat->currentTranslatorData());
  EXPECT_EQ(chat->currentTranslatorData()->body.text, "hola {0}");
  EXPECT_TRUE(chat->currentTranslatorData()->body.isSelected);
  EXPECT_TRUE(Chat::ChatPopupMenu::isShown());
  // It opens the one menu of every chat, drawn over its dimming.
  engine::SceneObject* panel = Chat::ChatPopupMenu::GetMenuInstance()->panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), screen);
  ASSERT_FALSE(screen->children().empty());
  EXPECT_EQ(screen->children().back(), panel) << "the menu is under the tutorial's dimming";
  EXPECT_TRUE(screen->FindComponentInChildren<Chat::TranslatorTutorial>(true));
  // Closing the menu ends it; a later check shows it no more.
  chat->OnCancelButtonPressed();
  EXPECT_FALSE(chat->isChatTutorial());
  EXPECT_FALSE(chat->currentTranslatorData()->body.isSelected);
  Chat::ChatPopupMenu::Hide();
  chat->CheckTutorial(screen);
  Step(90);
  EXPECT_FALSE(chat->isChatTutorial());
}

TEST_F(ClanChatViewTest, TheInputSendsItsTextTrimmedOfSpacesAndNothingForSpacesAlone) {
  std::vector<std::string> sent;
  chat->Initialize({}, nullptr, [&](const std::string& text) { sent.push_back(text); });
  EXPECT_TRUE(chat->placeholderShown());
  for (const char* typed : {"   ", "  hi {0}  ", "\nline"}) {
    chat->input()->SetText(typed);
    chat->MessageSendClicked();
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"hi {0}", "\nline"}));
  EXPECT_EQ(chat->input()->text(), "");
  // Ending the edit with text in it sends it too.
  chat->input()->SetText("bye");
  chat->input()->onEndEdit.Invoke(chat->input()->text());
  EXPECT_EQ(sent.back(), "bye");
  EXPECT_EQ(sent.size(), 3u);
}

}  // namespace
