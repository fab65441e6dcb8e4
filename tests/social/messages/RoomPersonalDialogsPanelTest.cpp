// The room's conversations panel on the stepped clock: its two halves, the sizes it takes
// expanded, collapsed and over the keyboard, the mention badge, the ward hint's three showings,
// and the message-notice taps.
#include <gtest/gtest.h>

#include <map>

#include "data/player/PlayerStats.h"
#include "net/records/ShortProfile.h"
#include "data/player/SocialStores.h"
#include "engine/device/Preferences.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "ui/widgets/TranslatorTutorial.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiControls.h"
#include "social/messages/DialogBadgeView.h"
#include "social/messages/PersonalDialogWidgets.h"
#include "social/messages/DialogsScreenView.h"
#include "social/messages/MessagesController.h"
#include "social/messages/PersonalDialogConversation.h"
#include "social/messages/RoomDialogsListView.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "social/messages/RoomPersonalMessengerModel.h"
#include "social/messages/RoomPersonalMessengerView.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl;

// Every test starts with a hidden panel built from its prefab and a fresh PlayerStats. Tests store
// conversations in stats, call the panel's methods as a tap would, and let frames run where the
// panel has to move before its size or rows are read.
class RoomPersonalDialogsPanelTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    panel = engine::Prefabs::Instantiate("Widgets/hdpi/Messages/RoomPersonalDialogsPanel", engine::Ui::canvas())
                ->FindComponent<RoomPersonalDialogsPanel>();
    ASSERT_NE(panel, nullptr);
    // The ward hint's counter lives in the device's preferences and is cleared before Init, so
    // showings from other tests do not use up the three.
    engine::Preferences::SetInt(RoomPersonalDialogsPanel::kWardPanelShownKey, 0);
    panel->Init(nullptr, nullptr, 0);
    Step(2);
  }
  // A profile with nothing but an id and a first name; the id selects the stored conversation and
  // the name appears in the header.
  std::shared_ptr<ShortProfile> Partner(uint64_t id, const std::string& name) {
    auto p = std::make_shared<ShortProfile>();
    p->userId = id;
    p->firstName = name;
    return p;
  }
  // The partner's conversation on the expanded panel; its message list.
  Widgets::VerticalScrollerOsaAdapter* ShowExpanded(const std::shared_ptr<ShortProfile>& partner) {
    // The panel has to be shown before it is expanded, because expanding a hidden panel does
    // nothing. The result is null if the scroller is not found, which the callers check.
    panel->Show("from_player_hud", partner);
    Seconds(0.5f);
    panel->OnExpandPressed();
    Seconds(0.5f);
    return engine::TemplateParts(panel->messengerView()->sceneObject())
        .Find<Widgets::VerticalScrollerOsaAdapter>("_verticalScroller");
  }
  float Height() const { return engine::RectTransform::Of(panel->sceneObject())->height(); }
  // The panel's parent fills the screen, and the panel's sizes are defined as this height less a
  // fixed margin.
  float ScreenHeight() const { return engine::RectTransform::Of(panel->sceneObject()->parent())->height(); }
  // Runs frames of 1/60 s. Seconds(0.5f) gives 30 + 1 = 31 frames; the extra one makes up for the
  // fraction lost when the product is cut to a whole number.
  static void Seconds(float s) { engine::Engine::Step(static_cast<int>(s * 60) + 1, 1.0f / 60); }

  PlayerStats* stats = nullptr;
  RoomPersonalDialogsPanel* panel = nullptr;
};

// One panel goes through its states in order, each step starting where the last one ended: hidden,
// list, expanded, partner, collapsed, over the keyboard, hidden again.
TEST_F(RoomPersonalDialogsPanelTest, OpensOnTheListOrOnAPartnerAndSizesItselfByItsState) {
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(panel->sceneObject()->isActive());
  // Expanding a hidden panel does nothing.
  panel->OnExpandPressed();
  EXPECT_FALSE(panel->isExpanded());

  panel->Show("from_chat_button", nullptr);
  Seconds(0.5f);
  EXPECT_TRUE(panel->isShown());
  EXPECT_FALSE(panel->messengerShown());
  EXPECT_TRUE(panel->dialogsView()->sceneObject()->isActive());
  EXPECT_NEAR(Height(), ScreenHeight() - RoomPersonalDialogsPanel::DELTA_COLLAPSED, 0.5f);

  panel->OnExpandPressed();
  Seconds(0.5f);
  // The panel and its messenger model each report the expanded state and must agree; the model's
  // source also changes with it.
  EXPECT_TRUE(panel->isExpanded());
  EXPECT_TRUE(panel->messenger()->isExpanded());
  EXPECT_EQ(panel->messenger()->source(), Config::MessengerSource::RoomPanelExpanded);
  EXPECT_NEAR(Height(), ScreenHeight() - RoomPersonalDialogsPanel::DELTA_EXPANDED, 0.5f);

  // Collapsing closes the picker.
  panel->ShowMessenger(Partner(51, "Mia"), false);
  panel->messengerView()->conversation()->ShowStickers(false);
  ASSERT_TRUE(panel->messengerView()->conversation()->stickersShown());
  // The same call that expanded the panel above now collapses it, as it switches between the two
  // sizes.
  panel->OnExpandPressed();
  Seconds(0.5f);
  EXPECT_FALSE(panel->messengerView()->conversation()->stickersShown());
  EXPECT_EQ(panel->messenger()->source(), Config::MessengerSource::RoomPanelCollapsed);

  // Over the keyboard the collapsed panel is the keyboard's offset plus a fixed part; expanded
  // it keeps its size.
  panel->MoveMessengerByKeyboard(300);
  EXPECT_NEAR(Height(), 300 + RoomPersonalDialogsPanel::FIXES_SIZE_WHEN_KEYBOARD_IS_SHOWN, 0.5f);
  panel->MoveMessengerByKeyboard(0);
  EXPECT_NEAR(Height(), ScreenHeight() - RoomPersonalDialogsPanel::DELTA_COLLAPSED, 0.5f);

  panel->OnHidePressed();
  Seconds(0.5f);
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(panel->sceneObject()->isActive());
  // The height is taken after hiding, so the comparison shows whether the keyboard call alone
  // moves a hidden panel.
  const float before = Height();
  panel->MoveMessengerByKeyboard(300);
  EXPECT_EQ(Height(), before) << "a hidden panel does not follow the keyboard";
}

// The panel holds one mention at a time. One that comes while it is hidden is dropped and not kept
// for later, and one that comes while another waits does not replace it.
TEST_F(RoomPersonalDialogsPanelTest, AMentionShowsItsBadgeOnlyOnAShownPanelWithNoneWaiting) {
  panel->OnMentioned("line-1");
  EXPECT_TRUE(panel->mentionId().empty()) << "hidden";
  panel->Show("from_chat_button", nullptr);
  Seconds(0.5f);
  panel->OnMentioned("line-2");
  EXPECT_EQ(panel->mentionId(), "line-2");
  EXPECT_TRUE(panel->mentionShown());
  panel->OnMentioned("line-3");
  EXPECT_EQ(panel->mentionId(), "line-2") << "one already waits";
  // Pressing the badge clears the waiting id and also closes the panel, which is why frames run
  // before the state is checked.
  panel->OnMentionPressed();
  Seconds(0.6f);
  EXPECT_TRUE(panel->mentionId().empty());
  EXPECT_FALSE(panel->mentionShown());
  EXPECT_FALSE(panel->isShown());
}

// Five different partners are opened, so the limit counts showings on the device and not showings
// per partner.
TEST_F(RoomPersonalDialogsPanelTest, TheWardHintShowsForTheFirstThreeWardConversationsOnTheDevice) {
  panel->Show("from_chat_button", nullptr);
  Seconds(0.5f);
  for (int i = 0; i < 5; ++i) {
    panel->ShowMessenger(Partner(60 + i, "Ward"), true);
    // The hint is expected for i = 0, 1 and 2 and no longer for 3 and 4.
    EXPECT_EQ(panel->wardPanelShown(), i < 3) << "ward conversation " << i;
    // Returning to the list hides the hint, so each round sees whether the next conversation
    // brings it up by itself.
    panel->ShowDialogs();
    EXPECT_FALSE(panel->wardPanelShown());
  }
  // An ordinary conversation never shows it, and the count lives on the device.
  panel->ShowMessenger(Partner(70, "Leo"), false);
  EXPECT_FALSE(panel->wardPanelShown());
  // The stored number stays at 3 after five ward conversations, because openings without the hint
  // are not counted.
  EXPECT_EQ(engine::Preferences::GetInt(RoomPersonalDialogsPanel::kWardPanelShownKey, 0), 3);
}

// A notice is tried in both situations: on a hidden panel, where it opens on the partner, and on a
// shown one, where it replaces the current partner.
TEST_F(RoomPersonalDialogsPanelTest, ANoticeTapOpensThePanelOrSwitchesStraightToThatPartner) {
  panel->OnMessageNotificationPressed(Partner(81, "Mia"));
  Seconds(0.5f);
  EXPECT_TRUE(panel->isShown());
  EXPECT_TRUE(panel->messengerShown());
  EXPECT_EQ(panel->messenger()->partner()->userId, 81u);
  EXPECT_EQ(panel->messengerView()->nameText()->text(), "Mia");
  // No frames run between this tap and the checks: the partner and the header's name must change
  // within the call itself.
  panel->OnMessageNotificationPressed(Partner(82, "Zed"));
  EXPECT_EQ(panel->messenger()->partner()->userId, 82u);
  EXPECT_EQ(panel->messengerView()->nameText()->text(), "Zed");
  // Back goes to the list.
  panel->messengerView()->OnBackButtonPressed();
  EXPECT_FALSE(panel->messengerShown());
  EXPECT_TRUE(panel->dialogsView()->sceneObject()->isActive());
}

// Separators and messages are both elements of the list, so its count includes them: two messages
// of one day make 3, a single message makes 2.
TEST_F(RoomPersonalDialogsPanelTest, DateSeparatorsStartOverForEveryPartnerAndTheStoredMessagesShowAtOnce) {
  const uint64_t day = 1767052800;
  auto line = [](uint64_t time, const char* text) { return Message(time, text, true, "en", 0, nullptr, "", nullptr); };
  // Both conversations are stored before the panel opens, so their messages come from the local
  // cache without any request.
  stats->dialogsContent().AddMessagesInDialogById(91, {line(day + 100, "a"), line(day + 200, "b")}, false, true);
  stats->dialogsContent().AddMessagesInDialogById(92, {line(day + 300, "c")}, false, true);
  panel->Show("from_player_hud", Partner(91, "Mia"));
  Seconds(0.5f);
  auto separators = [&] {
    int n = 0;
    for (const auto& e : panel->messengerView()->conversation()->messageList()->elements())
      if (std::dynamic_pointer_cast<CrossDateData>(e)) ++n;
    return n;
  };
  EXPECT_EQ(panel->messengerView()->conversation()->messageList()->messagesCount(), 3);
  EXPECT_EQ(separators(), 1);
  // The same day in the next conversation still gets its separator.
  panel->ShowMessenger(Partner(92, "Zed"), false);
  EXPECT_EQ(separators(), 1);
  EXPECT_EQ(panel->messengerView()->conversation()->messageList()->messagesCount(), 2);
}

}  // namespace

namespace {

// Both conversations carry a customization object; it is the empty badge text that must keep the
// badge hidden.
TEST_F(RoomPersonalDialogsPanelTest, TheListsRowsShowTheirConversationsBadge) {
  for (const char* badge : {"", "VIP"}) {
    Dialog d;
    // An empty text picks Mia with id 101, "VIP" picks Zed with id 102.
    d.userInfo = Partner(badge[0] ? 102 : 101, badge[0] ? "Zed" : "Mia");
    d.lastMessage = std::make_shared<Message>(1767052800, "hi", true, "en", 0, nullptr, "", nullptr);
    d.dialogCustomization = std::make_shared<DialogCustomization>();
    d.dialogCustomization->badgeText = badge;
    stats->dialogsInfo.push_back(d);
  }
  panel->Show("from_chat_button", nullptr);
  Seconds(0.5f);
  std::map<std::string, bool> shown;
  for (auto* widget : panel->dialogsView()->classicPage()->scroller()->visibleWidgets())
    if (auto* row = dynamic_cast<DialogElementWidget*>(widget); row && row->data()) {
      auto* badge = engine::TemplateParts(row->sceneObject()).Find<DialogCustomizationView>("_customizationView");
      // Each row must have the badge view, including Mia's: a hidden badge is a view that is there
      // but not shown.
      ASSERT_NE(badge, nullptr);
      shown[row->data()->dialog.userInfo->firstName] = badge->shown();
      if (badge->shown()) { EXPECT_EQ(badge->text(), "VIP"); }
    }
  // Comparing the whole map also fails when one of the two rows is missing from the screen.
  EXPECT_EQ(shown, (std::map<std::string, bool>{{"Mia", false}, {"Zed", true}}));
}

}  // namespace

namespace {

// The header has one badge view for all partners, so the text of the previous partner must not
// stay visible for the next one.
TEST_F(RoomPersonalDialogsPanelTest, TheMessengersHeaderShowsThePartnersBadgeAndNoneForAnother) {
  Dialog d;
  d.userInfo = Partner(111, "Zed");
  d.dialogCustomization = std::make_shared<DialogCustomization>();
  d.dialogCustomization->badgeText = "VIP";
  // The profile passed to Show has no badge of its own; the panel has to look it up in this list
  // by the partner's id.
  stats->dialogsInfo.push_back(d);
  panel->Show("from_player_hud", Partner(111, "Zed"));
  Seconds(0.5f);
  DialogBadgeView* badge = panel->messengerView()->dialogBadgeView();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->shown());
  EXPECT_EQ(badge->text(), "VIP");
  // Partner 112 has no entry in the list, which must count as having no badge.
  panel->ShowMessenger(Partner(112, "Mia"), false);
  EXPECT_FALSE(badge->shown());
}

}  // namespace

namespace {

// Three incoming texts cover the three outcomes of a tap: one already in the player's language,
// one whose translation is stored, and one that would need a request.
TEST_F(RoomPersonalDialogsPanelTest, APartnersForeignTextOpensTheTranslationMenuAndAKeptTranslationShowsWithoutARequest) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  config->translatorEnabled = true;
  config->translatorLang = "en";
  // The translator tutorial was seen on this device: the menu opens only by a tap.
  engine::Preferences::SetInt(PlayerPrefsKeys::chatTutorialPersonalShown, 1);
  const uint64_t day = 1767052800;
  Message kept(day + 10, "Hallo", true, "de", 0, nullptr, "", nullptr);
  // The stored translation is what lets this text be shown translated although the test has no
  // translator.
  kept.translatedText = "Hello";
  Message fresh(day + 20, "Guten Tag", true, "de", 0, nullptr, "", nullptr);
  // Despite the variable's name this is an incoming message; its language equals the configured
  // "en", so there is nothing to translate.
  Message own(day + 30, "Hi", true, "en", 0, nullptr, "", nullptr);
  stats->dialogsContent().AddMessagesInDialogById(131, {kept, fresh, own}, false, true);
  auto* scroller = ShowExpanded(Partner(131, "Lena"));
  ASSERT_NE(scroller, nullptr);
  PersonalDialogConversation* conversation = panel->messengerView()->conversation();
  // Searches the partner's rows by a part of their text. It is called again after each action, as
  // a changed row may be shown by another widget.
  auto widgetOf = [&](const std::string& text) -> PersonalDialogYourMessageWidget* {
    for (auto* w : scroller->visibleWidgets())
      if (auto* yours = dynamic_cast<PersonalDialogYourMessageWidget*>(w); yours && yours->messageText() &&
                                                                            yours->messageText()->text().find(text) != std::string::npos)
        return yours;
    return nullptr;
  };
  // An assertion inside a lambda leaves just the lambda, so a missing row reports a failure but
  // the test goes on.
  auto tap = [&](const std::string& text) {
    auto* w = widgetOf(text);
    // Collects the texts of the visible rows for the failure message, to show what was there
    // instead.
    std::string seen;
    for (auto* v : scroller->visibleWidgets())
      if (auto* y = dynamic_cast<PersonalDialogRowWidget*>(v); y && y->messageText()) seen += "[" + y->messageText()->text() + "]";
    ASSERT_NE(w, nullptr) << text << " among " << seen << " of " << scroller->visibleWidgets().size();
    engine::TemplateParts(w->sceneObject()).Find<engine::Button>("_msgButton")->Click();
    Step(2);
  };
  tap("Hi");
  EXPECT_FALSE(conversation->translateMenuShown()) << "the player's own language";
  // The bubble's sprite before selection; it is compared twice, once while the menu is open and
  // once after it has closed.
  const std::string unselected = widgetOf("Hallo")->backSprite();
  tap("Hallo");
  ASSERT_TRUE(conversation->translateMenuShown());
  ASSERT_NE(widgetOf("Hallo"), nullptr);
  EXPECT_NE(widgetOf("Hallo")->backSprite(), unselected) << "the text whose menu is open shows selected";
  // While the menu is open its row takes no further tap, so the same menu cannot be opened twice.
  EXPECT_FALSE(engine::TemplateParts(widgetOf("Hallo")->sceneObject()).Find<engine::Button>("_msgButton")->interactable());
  // The stored translation is used, so the status is already Translated after two frames.
  conversation->OnTranslateButtonPressed();
  Step(2);
  EXPECT_FALSE(conversation->translateMenuShown());
  EXPECT_EQ(widgetOf("Hallo")->backSprite(), unselected);
  ASSERT_TRUE(conversation->currentTranslatorData());
  EXPECT_EQ(conversation->currentTranslatorData()->translationStatus, MessageTranslationStatus::Translated);
  auto* shown = widgetOf("Hallo");
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->translatedText(), nullptr);
  // The translation has its own text element beside the original, which is why the row can still
  // be found by "Hallo".
  EXPECT_EQ(shown->translatedText()->text(), "Hello");
  tap("Hallo");
  EXPECT_FALSE(conversation->translateMenuShown()) << "shown translated, nothing translates on its own";
  // Without a translator the request fails at once: the text goes back as it was.
  tap("Guten Tag");
  ASSERT_TRUE(conversation->translateMenuShown());
  conversation->OnTranslateButtonPressed();
  Step(2);
  // A failed request must undo everything the tap had set: the status, the selection and the open
  // menu.
  EXPECT_EQ(conversation->currentTranslatorData()->translationStatus, MessageTranslationStatus::Original);
  EXPECT_FALSE(conversation->currentTranslatorData()->isSelected);
  EXPECT_FALSE(conversation->translateMenuShown());
}

}  // namespace

namespace {

// Side is taken from the message's incoming flag: sticker 5 is the player's own and stands right,
// sticker 6 is the partner's and stands left.
TEST_F(RoomPersonalDialogsPanelTest, AStickerSitsOnTheSenderSideAndATapOpensThePicker) {
  const uint64_t day = 1767052800;
  Message mine(day + 10, "sticker", false, "en", 5, nullptr, "", nullptr);
  Message yours(day + 20, "sticker", true, "en", 6, nullptr, "", nullptr);
  stats->dialogsContent().AddMessagesInDialogById(141, {mine, yours}, false, true);
  auto* scroller = ShowExpanded(Partner(141, "Ada"));
  ASSERT_NE(scroller, nullptr);
  PersonalDialogConversation* conversation = panel->messengerView()->conversation();
  // Rows are keyed by the sticker id in their data, so the checks do not depend on the order in
  // which the scroller lists its widgets.
  std::map<int32_t, MessageStickerMessageWidget*> byId;
  for (auto* w : scroller->visibleWidgets())
    if (auto* sticker = dynamic_cast<MessageStickerMessageWidget*>(w))
      if (auto data = std::dynamic_pointer_cast<MessageStickerMessageData>(sticker->data())) byId[data->stickerId] = sticker;
  // The later lookups use operator[], which would insert a null widget for an absent id, so both
  // rows must be present first.
  ASSERT_EQ(byId.size(), 2u);
  using Alignment = engine::LayoutGroup::ChildAlignment;
  for (const auto& [id, side] : {std::pair{5, Alignment::MiddleRight}, std::pair{6, Alignment::MiddleLeft}}) {
    ASSERT_TRUE(byId[id]->layoutGroup()) << id;
    EXPECT_EQ(byId[id]->layoutGroup()->childAlignment(), side) << id;
    EXPECT_NE(byId[id]->categoryImage(), nullptr);
    EXPECT_FALSE(byId[id]->messageText()) << "a sticker is a picture, not a text";
  }
  EXPECT_FALSE(conversation->stickersShown());
  // Pressed on the partner's sticker: a sticker one did not send opens the picker too.
  byId[6]->OnStickerPressed();
  EXPECT_TRUE(conversation->stickersShown()) << "the picker opens at the tapped sticker's pack";
}

}  // namespace

namespace {

// Once per device, a partner's text in another language gets the translator tutorial: its menu
// opens by itself under a dimming, and the first choice closes both for good.
TEST_F(RoomPersonalDialogsPanelTest, TheTranslatorTutorialPointsOnceAtAForeignTextAndItsMenu) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  config->translatorEnabled = true;
  config->translatorLang = "en";
  // A stored 0 means that the tutorial has not been shown on this device yet.
  engine::Preferences::SetInt(PlayerPrefsKeys::chatTutorialPersonalShown, 0);
  const uint64_t day = 1767052800;
  // An incoming text in the player's own language, placed first, so the tutorial has to pass over
  // it to reach the foreign one.
  Message own(day + 10, "Hi", true, "en", 0, nullptr, "", nullptr);
  Message foreign(day + 20, "Guten Tag", true, "de", 0, nullptr, "", nullptr);
  stats->dialogsContent().AddMessagesInDialogById(151, {own, foreign}, false, true);
  stats->dialogsContent().AddMessagesInDialogById(152, {foreign}, false, true);
  ASSERT_NE(ShowExpanded(Partner(151, "Lena")), nullptr);
  Seconds(0.5f);
  PersonalDialogConversation* conversation = panel->messengerView()->conversation();
  auto tutorialShown = [&] { return engine::Scene::FindFirstOfType<Chat::TranslatorTutorial>(false) != nullptr; };
  ASSERT_TRUE(conversation->isChatTutorial());
  EXPECT_TRUE(tutorialShown());
  ASSERT_TRUE(conversation->translateMenuShown());
  ASSERT_TRUE(conversation->currentTranslatorData());
  EXPECT_EQ(conversation->currentTranslatorData()->message, "Guten Tag") << "the tutorial points at the foreign text";
  // The mark is stored while the tutorial is still open, so it counts as shown whatever the player
  // chooses afterwards.
  EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::chatTutorialPersonalShown), 1);
  // Cancelling the menu also ends the tutorial; no translation is needed for that.
  conversation->OnCancelButtonPressed();
  Step(2);
  EXPECT_FALSE(conversation->isChatTutorial());
  EXPECT_FALSE(tutorialShown());
  EXPECT_FALSE(conversation->translateMenuShown());

  // Another foreign text later: the tutorial was shown on this device.
  panel->messengerView()->OnBackButtonPressed();
  Seconds(0.5f);
  ASSERT_NE(ShowExpanded(Partner(152, "Mara")), nullptr);
  // Waits longer than the first time, so that a tutorial starting late would still be caught by
  // the checks below.
  Seconds(1.0f);
  EXPECT_FALSE(conversation->isChatTutorial());
  EXPECT_FALSE(conversation->translateMenuShown());
}

}  // namespace

#include "ui/widgets/ChatPopupMenu.h"

namespace {

// A failed text's tap opens the failed-message menu at its row with "Retry" and "Delete"; each
// choice closes the menu and takes the failed row away.
TEST_F(RoomPersonalDialogsPanelTest, AFailedTextsTapOpensTheRetryOrDeleteMenuAndEitherChoiceTakesTheRowAway) {
  const uint64_t day = 1767052800;
  stats->dialogsContent().AddMessagesInDialogById(161, {Message(day + 10, "Hello", true, "en", 0, nullptr, "", nullptr)}, false, true);
  auto* scroller = ShowExpanded(Partner(161, "Ines"));
  ASSERT_NE(scroller, nullptr);
  RoomPersonalMessengerView* view = panel->messengerView();
  // Asks for the menu instance just when a menu is shown and skips inactive rows, so leftovers of
  // a reused menu do not count as choices.
  auto rowsShown = [] {
    std::vector<std::string> out;
    if (!Chat::ChatPopupMenu::isShown()) return out;
    for (auto* row : Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActiveInTree()) out.push_back(row->shownText());
    return out;
  };
  for (const char* choice : {"Retry", "Delete"}) {
    SCOPED_TRACE(choice);
    // The choice also serves as the message's text, which keeps the two rounds apart. The returned
    // element is the row's identity for marking it and for checking that it is gone.
    auto echo = view->AddNewMessage({MessageHelper::CreateMessageByType("", choice, false, 0)});
    ASSERT_TRUE(echo);
    view->MarkIncorrectMessage(echo, false);
    Seconds(0.5f);
    // The failed row is recognised by its error mark and not by its text, so this also proves that
    // marking reached the widget.
    PersonalDialogMyMessageWidget* failed = nullptr;
    for (auto* w : scroller->visibleWidgets())
      if (auto* mine = dynamic_cast<PersonalDialogMyMessageWidget*>(w); mine && mine->showsError()) failed = mine;
    ASSERT_NE(failed, nullptr) << "the failed text shows no mark";
    engine::TemplateParts(failed->sceneObject()).Find<engine::Button>("_msgButton")->Click();
    Step(2);
    ASSERT_TRUE(view->conversation()->errorMenuShown());
    EXPECT_EQ(rowsShown(), (std::vector<std::string>{"Retry", "Delete"}));
    for (auto* row : Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActiveInTree() && row->shownText() == choice) row->OnClick();
    Step(2);
    EXPECT_FALSE(view->conversation()->errorMenuShown());
    // The search compares pointers: what must be gone is this very element, whatever other rows
    // the list holds.
    const auto& elements = view->conversation()->messageList()->elements();
    EXPECT_EQ(std::find(elements.begin(), elements.end(), echo), elements.end()) << "the failed row stayed";
  }
}

}  // namespace

#include "platform/SoftKeyboard.h"

namespace {

// The device's keyboard reaches the collapsed panel through the messenger's input bar: the panel
// stands on the keyboard while it is up, the input is active and a tap on the messages closes the
// picker; once the keyboard is down the panel takes its own size again.
TEST_F(RoomPersonalDialogsPanelTest, TheKeyboardLiftsTheCollapsedMessengerAndTheInputIsActiveWhileItIsUp) {
  // The height is reported through the platform's keyboard class and not passed to the panel, so
  // the test covers the whole way from the device to the panel's size.
  panel->Show("from_player_hud", Partner(171, "Noa"));
  Seconds(0.5f);
  ASSERT_TRUE(panel->messengerShown());
  PersonalDialogConversation* conversation = panel->messengerView()->conversation();
  // The resting height is measured beforehand and serves as the target once the keyboard is down.
  const float rest = Height();
  platform::SoftKeyboard::ReportKeyboardHeight(300);
  Step(2);
  EXPECT_TRUE(conversation->isInputActive());
  EXPECT_NEAR(Height(), 300 + RoomPersonalDialogsPanel::FIXES_SIZE_WHEN_KEYBOARD_IS_SHOWN, 0.5f);
  // The picker opens while the keyboard is still reported as up, and the button that closes it
  // must then be active in the tree for a tap to reach it.
  conversation->ShowStickers(true);
  auto* hide = panel->messengerView()->sceneObject()->FindChild("_hideStickersButton", true);
  ASSERT_TRUE(hide && hide->isActiveInTree());
  hide->FindComponent<engine::Button>()->Click();
  Step(2);
  EXPECT_FALSE(conversation->stickersShown());
  // A height of 0 means that the keyboard is down: the input loses its active state and the panel
  // returns to the height measured at the start.
  platform::SoftKeyboard::ReportKeyboardHeight(0);
  Step(2);
  EXPECT_FALSE(conversation->isInputActive());
  EXPECT_NEAR(Height(), rest, 0.5f);
}

}  // namespace
