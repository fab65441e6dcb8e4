// Private conversations against the sandbox, as the app runs them: the lobby's messages button
// opens the conversation list, a row opens its conversation, older pages load at the top, a text
// and a picture go out and the partner's answer arrives as a push while the screen is open.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/utils/common/Extensions.h"
#include "analytics/Statistic.h"
#include "app/startup/StartupTestSupport.h"
#include "data/player/SocialStores.h"
#include "games/room_games/ToDController.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/GalleryPicker.h"
#include "platform/LocalNotifications.h"
#include "platform/UrlOpener.h"
#include "sandbox/Content.h"
#include "sandbox/MessengerRoutes.h"
#include "sandbox/RoomTable.h"
#include "data/config/GameConfig.h"
#include "data/config/RelationsConfigRecords.h"
#include "progress/mentors/MentorsSortingPanel.h"
#include "social/messages/DialogsScreen.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/MastersRecords.h"
#include "progress/leagues/LeaguesScreen.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MastersDailyTaskPanel.h"
#include "sandbox/MastersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "social/messages/ChatImageButton.h"
#include "social/relations/RelationsService.h"
#include "social/relations/UserRelationScrollItemView.h"
#include "ui/widgets/lists/HintWithText.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "support/TestSupport.h"
#include "social/relations/HeartAnimationComponent.h"
#include "shop/offers/AdsIntervalShowingController.h"
#include "data/config/AdvertRecords.h"
#include "social/messages/DialogsScreenView.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/PersonalDialogScreenView.h"
#include "social/messages/PersonalDialogWidgets.h"
#include "social/messages/PushDisabledView.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace startup_test {
namespace {

using namespace Vorl;

class MessagesEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    messenger = std::make_unique<sandbox::Messenger>(server, socket, sandbox::Messenger::Options{world.player.userId});
    hook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { messenger->Advance(engine::Time::deltaTime()); });
    platform::GalleryPicker::ResetForTests();
  }
  void TearDown() override {
    StopApp();
    engine::Engine::RemoveFrameHook(hook);
    messenger.reset();
    platform::GalleryPicker::ResetForTests();
    platform::LocalNotifications::SetNotificationsEnabled(true);
    StartupTest::TearDown();
  }
  template <class T>
  T* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<T*>(screen->view()) : nullptr;
  }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  // The texts of the conversation's message rows, in list order.
  static std::vector<std::string> Texts(const PersonalDialogScreenView* view) {
    std::vector<std::string> out;
    for (const auto& e : view->messageList()->elements())
      if (auto* m = dynamic_cast<const PersonalDialogMessageData*>(e.get())) out.push_back(m->message);
    return out;
  }
  void OpenListFromLobby() {
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && View<UI::LobbyScreenView>(); }, 900)) << "no lobby";
    auto* button = View<UI::LobbyScreenView>()->sceneObject()->FindChild("_messangerButton");
    ASSERT_TRUE(button);
    button->FindComponent<engine::Button>()->Click();
    ASSERT_TRUE(StepUntil([&] {
      auto* list = View<DialogsScreenView>();
      return At("DialogsScreen") && list && list->classicPage() && list->classicPage()->scroller() &&
             list->classicPage()->scroller()->count() == 6;
    }, 900)) << "the conversation list never showed the six conversations";
  }
  // Opens the conversation with `partner` and waits until its messages show; null when they never do.
  PersonalDialogScreenView* OpenConversation(std::shared_ptr<ShortProfile> partner) {
    PersonalDialogScreen::ScreenParams params;
    params.profile = std::move(partner);
    UI::VorlUI::instance()->ShowScreenNamed("PersonalDialogScreen", params);
    const bool shown = StepUntil([&] {
      auto* v = View<PersonalDialogScreenView>();
      return At("PersonalDialogScreen") && v && !Texts(v).empty();
    }, 900);
    return shown ? View<PersonalDialogScreenView>() : nullptr;
  }
  // The partner of the long conversation.
  static std::shared_ptr<ShortProfile> Leo() {
    auto leo = std::make_shared<ShortProfile>();
    leo->userId = 7002;
    leo->firstName = "Leo";
    return leo;
  }
  // Leo's conversation opened with its menu out: its clear button, null when it never showed.
  engine::Button* OpenLeosClearButton() {
    auto* view = OpenConversation(Leo());
    if (!view) return nullptr;
    auto* more = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_moreButton");
    auto* clear = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_clearStoryButton");
    if (!more || !clear) return nullptr;
    more->Click();
    Step();
    return clear;
  }
  // Another conversation, opened from the list as a player would: back to the list first.
  PersonalDialogScreenView* OpenFromList(std::shared_ptr<ShortProfile> partner) {
    if (At("PersonalDialogScreen")) {
      View<PersonalDialogScreenView>()->sceneObject()->FindChild("_backButton")->FindComponent<engine::Button>()->Click();
      if (!StepUntil([&] { return At("DialogsScreen"); }, 600)) return nullptr;
    }
    return OpenConversation(std::move(partner));
  }
  // The listed partner of that first name; null when the list has none.
  std::shared_ptr<ShortProfile> Partner(const std::string& name) const {
    auto* page = View<DialogsScreenView>()->classicPage();
    for (int i = 0; i < page->scroller()->count(); ++i)
      if (Row(i)->dialog.userInfo->firstName == name) return Row(i)->dialog.userInfo;
    return nullptr;
  }
  // The rows at the top of the conversation's history, oldest first, once `enough` says they are there.
  std::vector<Widgets::AScrollElementWidget*> RowsAtTop(PersonalDialogScreenView* view,
                                                         const std::function<bool(const std::vector<Widgets::AScrollElementWidget*>&)>& enough) {
    std::vector<Widgets::AScrollElementWidget*> rows;
    auto* list = view->messageList()->scroller();
    for (int attempt = 0; attempt < 3 && !(attempt > 0 && enough(rows)); ++attempt) {
      list->ScrollToTop();
      Step(5);
      rows = list->visibleWidgets();
    }
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return rows;
  }
  template <class T>
  static std::vector<T*> Of(const std::vector<Widgets::AScrollElementWidget*>& rows) {
    std::vector<T*> out;
    for (auto* w : rows)
      if (auto* t = dynamic_cast<T*>(w)) out.push_back(t);
    return out;
  }
  DialogWardElementData* Row(int index) const {
    auto* page = View<DialogsScreenView>()->classicPage();
    return dynamic_cast<DialogWardElementData*>(page->scroller()->GetItem(index).get());
  }

  std::unique_ptr<sandbox::Messenger> messenger;
  int hook = 0;
};

TEST_F(MessagesEndToEndTest, FromTheLobbyAConversationLoadsPagesSendsAndHearsTheAnswer) {
  StartApp();
  OpenListFromLobby();
  // Newest conversation first; every name shows as typed, cut to the longest name the options allow.
  const auto hostile = sandbox::RoomTable::HostileNames(server.baseUrl());
  EXPECT_EQ(Row(0)->dialog.userInfo->firstName, Vorl::Utils::Extensions::GetShortString(hostile[0], Vorl::GameConfig::instance()->maxNameLength));
  EXPECT_EQ(Row(1)->dialog.userInfo->firstName, "Leo");
  EXPECT_EQ(DialogElementWidget::LastMessageText(Row(1)->dialog), "🖼️");

  // Mia's row, wherever it stands.
  auto* page = View<DialogsScreenView>()->classicPage();
  int mia = -1;
  for (int i = 0; i < page->scroller()->count(); ++i)
    if (Row(i)->dialog.userInfo->firstName == "Mia") mia = i;
  ASSERT_GE(mia, 0);
  page->scroller()->ScrollToItem(mia, 0.5f, 0.5f);
  Step(3);
  DialogElementWidget* row = nullptr;
  for (auto* w : page->scroller()->visibleWidgets())
    if (auto* r = dynamic_cast<DialogElementWidget*>(w); r && r->data() && r->data()->dialog.userInfo->firstName == "Mia") row = r;
  std::string seen;
  for (auto* w : page->scroller()->visibleWidgets()) {
    auto* r = dynamic_cast<DialogElementWidget*>(w);
    seen += r ? (r->data() ? r->data()->dialog.userInfo->firstName.substr(0, 8) : "nodata") : "other";
    seen += ";";
  }
  ASSERT_TRUE(row) << "Mia's row is in sight: " << seen << " at " << mia;
  auto* rowButton = row->sceneObject()->FindChild("_rowButton")->FindComponent<engine::Button>();
  ASSERT_TRUE(rowButton);
  int clicks = 0;
  rowButton->onClick.AddListener([&] { ++clicks; });
  rowButton->Click();
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(StepUntil([&] {
    auto* v = View<PersonalDialogScreenView>();
    return At("PersonalDialogScreen") && v && Texts(v).size() == 20;
  }, 900)) << "the first page never showed: " << CurrentScreen() << " "
             << (View<PersonalDialogScreenView>() ? Texts(View<PersonalDialogScreenView>()).size() : 999) << " "
             << server.RequestCount("api/messenger/read_messages");
  auto* view = View<PersonalDialogScreenView>();
  EXPECT_EQ(view->nameText()->text(), "Mia, 24");
  auto first = server.LastRequest("api/messenger/read_messages");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Json().value("offset", -1), 0);
  EXPECT_EQ(first->Json().value("place", -1), 0);

  // The top of the list asks for the older page; it goes above what is shown.
  const std::string newestShown = Texts(view).back();
  auto* scroller = view->sceneObject()->FindChild("_verticalScroller")->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  scroller->SetNormalizedPosition(1);
  ASSERT_TRUE(StepUntil([&] { return Texts(view).size() == 40; }, 600)) << "no older page";
  EXPECT_EQ(server.LastRequest("api/messenger/read_messages")->Json().value("offset", -1), 20);
  EXPECT_EQ(Texts(view).back(), newestShown);

  // A text: shown at once, sent, and the partner's answer arrives as a push while the screen is open.
  // Mia was a first match waiting for a first message; the message takes her off that list.
  initializer->game().toDController->firstMatches = {7001u, 42u};
  scroller->SetNormalizedPosition(0);
  view->inputField()->SetText("see you at 8 <b>sharp</b>");
  view->sceneObject()->FindChild("_sendButton")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(Texts(view).back(), "see you at 8 <b>sharp</b>");
  EXPECT_EQ(view->inputField()->text(), "");
  ASSERT_TRUE(StepUntil([&] { return Texts(view).back() == sandbox::Messenger::Answers()[0]; }, 600))
      << "the partner's answer never showed";
  EXPECT_EQ(server.LastRequest("api/messenger/send_message")->Json().value("text", ""), "see you at 8 <b>sharp</b>");
  EXPECT_EQ(initializer->game().toDController->firstMatches, (std::vector<uint64_t>{42u}));

  // A picture from the gallery goes as a multipart form and shows as the server's image message.
  const auto path = std::filesystem::path(vorltest::TestDataRoot()) / "pick.png";
  std::ofstream(path, std::ios::binary) << sandbox::MakePng(64, 48, 3);
  platform::GalleryPicker::SetPermissionForTests(true, true);
  platform::GalleryPicker::SetNextPickForTests(path.string());
  auto* image = view->sceneObject()->FindChild("_imageButton");
  ASSERT_TRUE(image && image->isActive()) << "pictures may be sent to this partner";
  image->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] {
    const auto& all = view->messageList()->elements();
    return !all.empty() && dynamic_cast<const PersonalDialogImageMessageData*>(all.back().get());
  }, 600)) << "the picture never showed";
  auto sent = server.LastRequest("api/messenger/send_message");
  ASSERT_TRUE(sent && sent->Part("image"));
  EXPECT_FALSE(sent->Part("image")->data.empty());
  for (const auto& e : view->messageList()->elements())
    EXPECT_NE(e->type(), PersonalDialogMessageDataType::PersonalDialogMessageTechImage) << "the upload notice went";

  // Back in the list, Mia's conversation is on top with the latest message.
  view->sceneObject()->FindChild("_backButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return Row(0) && Row(0)->dialog.userInfo->firstName == "Mia"; }, 300));
}

TEST_F(MessagesEndToEndTest, APushFromAnotherPartnerStaysOutOfTheOpenConversationAndALinkOpensOnlyTheWeb) {
  StartApp();
  OpenListFromLobby();
  const auto hostile = sandbox::RoomTable::HostileNames(server.baseUrl());
  // The hostile partner's conversation holds a link to a local file.
  auto profile = Row(0)->dialog.userInfo;
  ASSERT_EQ(profile->firstName, Vorl::Utils::Extensions::GetShortString(hostile[0], Vorl::GameConfig::instance()->maxNameLength));
  auto* view = OpenConversation(profile);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->nameText()->text(), Vorl::Utils::Extensions::GetShortString(hostile[0], Vorl::GameConfig::instance()->maxNameLength) + ", 22");
  EXPECT_FALSE(view->nameText()->showsMarkup());
  std::shared_ptr<PersonalDialogLinkMessageData> link;
  for (const auto& e : view->messageList()->elements())
    if (auto l = std::dynamic_pointer_cast<PersonalDialogLinkMessageData>(e)) link = l;
  ASSERT_TRUE(link && link->onMsgPressed);
  const size_t opened = platform::UrlOpener::openedForTests().size();
  link->onMsgPressed(link);
  EXPECT_EQ(platform::UrlOpener::openedForTests().size(), opened) << "a file address is never handed on";

  const size_t before = Texts(view).size();
  messenger->PushFrom(7002, "from Leo");
  messenger->PushFrom(profile->userId, "from this partner");
  ASSERT_TRUE(StepUntil([&] { return Texts(view).back() == "from this partner"; }, 300));
  EXPECT_EQ(Texts(view).size(), before + 1) << "Leo's message stays in Leo's conversation";
  EXPECT_EQ(playerStats->dialogsContent().GetOrCreateDialogById(7002, false).first->messages.back().msg, "from Leo");
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

TEST_F(MessagesEndToEndTest, AMessagePushedWhileTheFirstPageLoadsShowsOnceAfterThePage) {
  StartApp();
  OpenListFromLobby();
  auto* leo = messenger->Find(7002);
  ASSERT_TRUE(leo);
  const size_t history = leo->messages.size();
  server.HoldAnswers("api/messenger/read_messages");
  PersonalDialogScreen::ScreenParams params;
  params.profile = std::make_shared<ShortProfile>();
  params.profile->userId = 7002;
  params.profile->firstName = "Leo";
  UI::VorlUI::instance()->ShowScreenNamed("PersonalDialogScreen", params);
  ASSERT_TRUE(StepUntil([&] { return At("PersonalDialogScreen") && server.HeldCount("api/messenger/read_messages") == 1; }, 600));
  // The server stored the message before it answered the page: the page may hold it too.
  messenger->PushFrom(7002, "while loading");
  auto* view = View<PersonalDialogScreenView>();
  ASSERT_TRUE(StepUntil([&] { return !Texts(view).empty() && Texts(view).back() == "while loading"; }, 300))
      << "the pushed message shows at once";
  server.StopHolding("api/messenger/read_messages");
  ASSERT_TRUE(StepUntil([&] { return Texts(view).size() > 1; }, 300)) << "the page never showed";
  Step(5);
  const auto texts = Texts(view);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "while loading"), 1);
  EXPECT_EQ(texts.back(), "while loading");
  // The picture of the history is no text row; every other message of the page is shown.
  EXPECT_EQ(texts.size(), history);
}

TEST_F(MessagesEndToEndTest, ClearingTheHistoryPressedTwiceSendsOneRequestAndGoesBackOnceCleared) {
  StartApp();
  OpenListFromLobby();
  auto* clear = OpenLeosClearButton();
  ASSERT_TRUE(clear);
  server.HoldAnswers("api/messenger/clear_chat");
  clear->Click();
  clear->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/messenger/clear_chat") == 1; }, 300));
  EXPECT_FALSE(clear->interactable()) << "off while its request runs";
  clear->Click();
  Step(10);
  EXPECT_EQ(server.RequestCount("api/messenger/clear_chat"), 1);
  server.StopHolding("api/messenger/clear_chat");
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600)) << "the cleared conversation goes back to the list";
  EXPECT_TRUE(messenger->Find(7002)->messages.empty());
}

TEST_F(MessagesEndToEndTest, AConversationAPushStartedOpensWithItsHistory) {
  StartApp();
  OpenListFromLobby();
  auto* leo = messenger->Find(7002);
  ASSERT_TRUE(leo);
  // The newest text of the history (a picture or a sticker is no text row).
  std::string lastOfHistory;
  for (auto m = leo->messages.rbegin(); m != leo->messages.rend() && lastOfHistory.empty(); ++m)
    if (m->value("stickerId", 0) == 0 && !m->contains("image") && !m->contains("attachment")) lastOfHistory = m->value("text", "");
  ASSERT_FALSE(lastOfHistory.empty());
  // Leo writes before the player ever opened the conversation: the cache holds that one message.
  messenger->PushFrom(7002, "are you there?");
  ASSERT_TRUE(StepUntil([&] { return playerStats->dialogsContent().ContainsDialogById(7002); }, 300));
  ASSERT_EQ(server.RequestCount("api/messenger/read_messages"), 0);
  auto* view = OpenConversation(Leo());
  ASSERT_TRUE(view);
  ASSERT_TRUE(StepUntil([&] { return Texts(view).size() > 1; }, 600)) << "the history never loaded";
  const auto texts = Texts(view);
  EXPECT_EQ(server.RequestCount("api/messenger/read_messages"), 1);
  EXPECT_NE(std::find(texts.begin(), texts.end(), lastOfHistory), texts.end());
  EXPECT_EQ(texts.back(), "are you there?");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "are you there?"), 1);
}

TEST_F(MessagesEndToEndTest, ARefusedClearingKeepsTheHistoryAndTheScreenAndTakesPressesAgain) {
  StartApp();
  OpenListFromLobby();
  auto* clear = OpenLeosClearButton();
  ASSERT_TRUE(clear);
  auto* view = View<PersonalDialogScreenView>();
  const auto shown = Texts(view);
  server.SetAnswer("api/messenger/clear_chat", sandbox::Answer::Envelope({{"result", false}}));
  clear->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/messenger/clear_chat") == 1 && clear->interactable(); }, 600))
      << "the button takes presses again after the refusal";
  Step(30);
  EXPECT_TRUE(At("PersonalDialogScreen")) << "a refusal is no success: the screen stays";
  EXPECT_EQ(Texts(view), shown);
  EXPECT_FALSE(messenger->Find(7002)->messages.empty());
}

}  // namespace
}  // namespace startup_test

#include "dialogs/social/DialogLockQuestsDialog.h"
#include "social/messages/DialogLockedService.h"

namespace startup_test {
namespace {

TEST_F(MessagesEndToEndTest, ALockedConversationOpensItsQuestsAndAFailedJoinSaysWhatHappened) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  DialogLockedService& locked = *initializer->game().dialogLockedService;
  auto profile = std::make_shared<ShortProfile>();
  profile->userId = 7001;
  profile->firstName = "Mia";
  profile->isLockedMessengerDialog = true;
  locked.TryShowLockedDialog(profile);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/messenger/canCreateDialog") == 1; }, 300));
  EXPECT_EQ(server.LastRequest("api/messenger/canCreateDialog")->Json().value("userId", 0), 7001);
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<FeatureDialogs::DialogLockQuestsDialog>(); }, 300))
      << "the quests dialog never opened";

  // Each failed join tells what happened; only a full room is called full.
  struct Case {
    const char* name;
    sandbox::Answer answer;
    bool full;
  };
  const std::vector<Case> cases = {
      {"a full room", sandbox::Answer::Envelope({{"result", false}, {"error", "room_is_full"}}), true},
      {"another refusal", sandbox::Answer::Envelope({{"result", false}, {"error", "player_is_offline"}}), false},
      {"a server error", sandbox::Answer::Error(500, 500, "down"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetAnswer("api/room/sit_down_to_friend", c.answer);
    const size_t toasts = locked.shownToasts.size();
    locked.JoinToUser(7001, "DialogLockQuestsDialog", DialogLockTransitionType::Gift);
    EXPECT_EQ(locked.GetLastSelectedQuestInfo().userId, 7001u);
    ASSERT_TRUE(StepUntil([&] { return locked.shownToasts.size() == toasts + 1; }, 300));
    const std::string& toast = locked.shownToasts.back();
    EXPECT_EQ(toast.find("full") != std::string::npos, c.full) << toast;
    EXPECT_NE(toast.find("Mia"), std::string::npos) << toast;
    EXPECT_EQ(locked.GetLastSelectedQuestInfo().transitionType, DialogLockTransitionType::None) << "a failed join forgets the quest";
    EXPECT_EQ(playerStats->friendToJoin, nullptr);
  }

  // The unlock push clears the lock of the card asked about.
  socket.Push("messenger.unlockDialog", R"({"userId":7001})");
  ASSERT_TRUE(StepUntil([&] { return !profile->isLockedMessengerDialog; }, 300));
}

}  // namespace
}  // namespace startup_test

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Microphone.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "social/messages/MicRecordPanel.h"
#include "social/messages/VoicePlaybackService.h"
#include "social/messages/VoiceRecordService.h"

namespace startup_test {
namespace {

// The voice bubbles of the conversation, in list order.
std::vector<std::shared_ptr<PersonalDialogVoiceMessageData>> VoiceBubbles(const PersonalDialogScreenView* view) {
  std::vector<std::shared_ptr<PersonalDialogVoiceMessageData>> out;
  for (const auto& e : view->messageList()->elements())
    if (auto v = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(e)) out.push_back(v);
  return out;
}

TEST_F(MessagesEndToEndTest, HoldingTheMicrophoneSendsAVoiceMessageAndSlidingLeftCancelsIt) {
  engine::Microphone::ForceTestSignal(true);
  engine::Microphone::SetTestSignal(440.0f, 0.5f);
  StartApp();
  OpenListFromLobby();
  ASSERT_TRUE(StepUntil([&] { return initializer->game().voiceRecordService->IsAvailable(); }, 900));
  std::shared_ptr<ShortProfile> leo;
  for (int i = 0; i < View<DialogsScreenView>()->classicPage()->scroller()->count(); ++i)
    if (Row(i)->dialog.userInfo->userId == 7002) leo = Row(i)->dialog.userInfo;
  ASSERT_TRUE(leo && leo->IsVoiceMessagingAvailable());
  auto* view = OpenConversation(leo);
  ASSERT_TRUE(view);
  MicRecordPanel* panel = view->micRecordPanel();
  ASSERT_TRUE(panel && panel->sceneObject()->isActiveInTree()) << "voice messages may go to Leo";
  EXPECT_FALSE(panel->micButton()->isDisabledState());
  const engine::Vector2 mic =
      Utils::Extensions::GetScreenRect(engine::RectTransform::Of(panel->micButton()->sceneObject())).center();

  // Hold for two seconds and lift: a sending bubble, then a sent one.
  const size_t before = VoiceBubbles(view).size();
  engine::PointerEvents::SendPointerDown(mic);
  Step(2);
  ASSERT_TRUE(panel->recordPanel()->isActive()) << "the recording's overlay shows while the finger holds";
  EXPECT_FALSE(view->inputField()->sceneObject()->isActive());
  Step(120);
  EXPECT_EQ(panel->recordDurationText()->text(), "00:02");
  engine::PointerEvents::SendPointerUp(mic);
  ASSERT_TRUE(StepUntil([&] { return VoiceBubbles(view).size() == before + 1; }, 3000)) << "no bubble for the recording";
  auto bubble = VoiceBubbles(view).back();
  EXPECT_TRUE(bubble->isMyMessage);
  ASSERT_TRUE(StepUntil([&] { return bubble->sendState == SendState::Success; }, 600)) << "the voice message never went";
  EXPECT_EQ(bubble->viewState, VoiceMessageViewState::Ready);
  EXPECT_FALSE(panel->recordPanel()->isActive());
  EXPECT_TRUE(view->inputField()->sceneObject()->isActive());
  auto sent = server.LastRequest("api/messenger/send_message");
  ASSERT_TRUE(sent && sent->Part("voiceFile"));
  EXPECT_EQ(sent->Part("voiceFile")->fileName, bubble->attachment->voiceGuid);

  // A tap plays it from the device; the bubble follows the playback.
  bubble->onVoicePressed(true, bubble->attachment, bubble->viewState);
  ASSERT_TRUE(StepUntil([&] { return bubble->viewState == VoiceMessageViewState::Playing; }, 300));
  Step(60);
  EXPECT_GT(bubble->progress, 0.4f);
  bubble->onVoicePressed(true, bubble->attachment, bubble->viewState);
  EXPECT_EQ(bubble->viewState, VoiceMessageViewState::Paused);

  // Sliding the finger left past the threshold cancels: nothing is sent, a hint says so.
  const size_t sends = server.RequestCount("api/messenger/send_message");
  engine::PointerEvents::SendPointerDown(mic);
  Step(30);
  engine::PointerEvents::SendPointerMove({mic.x - 40, mic.y});
  Step(2);
  EXPECT_EQ(initializer->game().voiceRecordService->recordState().value(), VoiceRecordServiceState::Recording)
      << "a short slide does not cancel";
  engine::PointerEvents::SendPointerMove({mic.x - 130, mic.y});
  Step(2);
  EXPECT_EQ(initializer->game().voiceRecordService->recordState().value(), VoiceRecordServiceState::Cancelled);
  ASSERT_TRUE(view->voiceMessageHint() && view->voiceMessageHint()->sceneObject()->isActive());
  EXPECT_EQ(view->voiceMessageHint()->text()->text(), "Recording cancelled");
  engine::PointerEvents::SendPointerUp({mic.x - 130, mic.y});
  Step(120);
  EXPECT_EQ(server.RequestCount("api/messenger/send_message"), sends) << "a release after the cancel sends nothing";
  EXPECT_EQ(VoiceBubbles(view).size(), before + 1);

  // A tap whose press and release reach the same frame lets go of the microphone at once: it does
  // not record on for the partner's whole limit.
  engine::Ui::TapAt(mic);
  Step(2);
  EXPECT_NE(initializer->game().voiceRecordService->recordState().value(), VoiceRecordServiceState::Recording);
  Step(120);

  // Leaving the conversation silences its voice; the hide cancels the record panel as the user
  // would, once, though nothing records.
  struct CancelCounter : IStatisticsChannel {
    int cancels = 0;
    void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string&) override {
      if (key == "click_button" && val == "RecordCancel" && plc == "PersonalDialogScreenView") ++cancels;
    }
  };
  auto counter = std::make_shared<CancelCounter>();
  Statistic::AddChannel(counter);
  bubble->onVoicePressed(true, bubble->attachment, VoiceMessageViewState::Ready);
  ASSERT_TRUE(StepUntil([&] { return bubble->viewState == VoiceMessageViewState::Playing; }, 300));
  view->sceneObject()->FindChild("_backButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600));
  Statistic::RemoveChannel(counter);
  EXPECT_FALSE(initializer->game().voicePlaybackService->IsRecordPlaying(bubble->attachment->voiceGuid));
  EXPECT_EQ(counter->cancels, 1) << "each hide reports the record panel's cancel once";
  EXPECT_NE(initializer->game().voiceRecordService->recordState().value(), VoiceRecordServiceState::Recording);
}

}  // namespace
}  // namespace startup_test

#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "room/extras/MessageStickersController.h"
#include "social/messages/MessageStickersPanel.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace startup_test {
namespace {

TEST_F(MessagesEndToEndTest, ThePickerSendsOwnedStickersNamesTheLeagueOfLockedOnesAndInsertsEmoji) {
  StartApp();
  OpenListFromLobby();
  ASSERT_TRUE(StepUntil([&] { return initializer->game().messageStickersController->messageStickersEnabled(); }, 900));
  auto leo = std::make_shared<ShortProfile>();
  leo->userId = 7002;
  leo->firstName = "Leo";
  // Stickers unlocked since the last look: the sticker button carries the new-stickers mark.
  engine::Preferences::SetInt(PlayerPrefsKeys::messageStickersNewShownActive, 1);
  auto* view = OpenConversation(leo);
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->conversation());
  EXPECT_TRUE(view->conversation()->newStickersMarkShown());
  view->inputField()->SetText("hi there");
  view->inputField()->SetCaretPosition(2);
  view->sceneObject()->FindChild("_stickersButton")->FindComponent<engine::Button>()->Click();
  MessageStickersPanel* panel = view->stickersPanel();
  ASSERT_TRUE(panel && panel->isShowed() && panel->sceneObject()->isActiveInTree());
  EXPECT_EQ(engine::Preferences::GetInt(PlayerPrefsKeys::messageStickersNewShownActive, 1), 0) << "the new-stickers mark goes";
  EXPECT_FALSE(view->conversation()->newStickersMarkShown());
  std::vector<int32_t> ids;
  for (const auto& s : panel->sections()) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{kRecentSectionId, kEmojiSectionId, 1, 2, 3}));
  Step(5);

  // The recent row: its emoji and the two recent stickers.
  auto* row = panel->list()->FindVisibleWidget<MessageStickersPackPanel>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->stickerPackId(), kRecentSectionId);
  ASSERT_EQ(row->stickerItems().size(), 2u);
  ASSERT_FALSE(row->emojiItems().empty());

  // An emoji goes in where the caret stood, and the next one behind it.
  row->emojiItems()[0]->OnPressed();
  row->emojiItems()[0]->OnPressed();
  EXPECT_EQ(view->inputField()->text(), "hi😀😀 there");

  // An owned sticker is sent at once; a double tap sends it once.
  const size_t sends = server.RequestCount("api/messenger/send_message");
  row->stickerItems()[0]->OnPressed();
  row->stickerItems()[0]->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/messenger/send_message") == sends + 1; }, 300));
  Step(30);
  EXPECT_EQ(server.RequestCount("api/messenger/send_message"), sends + 1);
  EXPECT_EQ(server.LastRequest("api/messenger/send_message")->Json().value("stickerId", 0), 1);

  // A sticker of the second pack is locked: the tooltip names the league that gives it.
  panel->OnStickerPressed(12, false, {0, 0, 10, 10});
  ASSERT_TRUE(panel->hintTooltip()->isActive());
  EXPECT_EQ(panel->hintTooltipText()->text(), "This sticker can be rewarded in leagues starting with league 2");
  EXPECT_EQ(server.RequestCount("api/messenger/send_message"), sends + 1);

  // A pack's button scrolls to its section: its row comes to the top and its button is selected.
  panel->ScrollToCategory(1);
  Step(60);
  auto* top = panel->list()->FindVisibleWidget<MessageStickersPackPanel>();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->stickerPackId(), 1);
  EXPECT_EQ(panel->shownStrip()->currentCategory(), 1);
  // Every row shows its stickers in the catalogue's order, also with tiles taken again from its pool.
  auto inOrder = [&](MessageStickersPackPanel* shown) {
    std::vector<int32_t> expected, tiles;
    auto config = initializer->game().messageStickersController->config();
    if (shown->stickerPackId() == kRecentSectionId) expected = config->recentStickers;
    else
      for (const auto& s : config->stickers)
        if (s.packId == shown->stickerPackId()) expected.push_back(s.id);
    auto items = shown->stickerItems();
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->sceneObject()->GetSiblingIndex() < b->sceneObject()->GetSiblingIndex(); });
    for (auto* tile : items) tiles.push_back(tile->stickerId());
    return tiles == expected;
  };
  for (auto* w : panel->list()->visibleWidgets())
    if (auto* shown = dynamic_cast<MessageStickersPackPanel*>(w)) EXPECT_TRUE(inOrder(shown)) << shown->stickerPackId();
  // Back to the top: the recent button is selected again.
  panel->ScrollToRecentCategory(0);
  Step(60);
  EXPECT_EQ(panel->shownStrip()->currentCategory(), kRecentSectionId);
  for (auto* w : panel->list()->visibleWidgets())
    if (auto* shown = dynamic_cast<MessageStickersPackPanel*>(w)) EXPECT_TRUE(inOrder(shown)) << shown->stickerPackId();

  // Opening the picker again keeps it as it was built; the close button hides it.
  view->OnStickersButtonPressed();
  EXPECT_FALSE(panel->isShowed());
  view->OnStickersButtonPressed();
  EXPECT_EQ(panel->sections().size(), 5u);
  panel->OnClosePressed();
  EXPECT_FALSE(panel->sceneObject()->isActive());
}

}  // namespace
}  // namespace startup_test

#include "ui/widgets/ShakeButton.h"
#include "sandbox/RoomExtrasRoutes.h"

namespace startup_test {
namespace {

// The nudge button in the conversation's header, against the sandbox's nudge route: an online
// partner is nudged once and the button then waits out the cooldown; an early press only says how
// long is left, and an offline partner is not nudged at all.
TEST_F(MessagesEndToEndTest, TheHeadersNudgeButtonNudgesOnceThenCountsTheWaitAndSparesOfflinePartners) {
  sandbox::RoomExtrasWorld extras;
  extras.ownUserId = world.player.userId;
  sandbox::InstallRoomExtrasRoutes(server, socket, extras);
  StartApp();
  OpenListFromLobby();
  auto partner = [&](uint64_t id) {
    for (int i = 0; i < 6; ++i)
      if (auto* row = Row(i); row && row->dialog.userInfo && row->dialog.userInfo->userId == id) return row->dialog.userInfo;
    return std::shared_ptr<ShortProfile>();
  };
  auto mia = partner(7001), leo = partner(7002);
  ASSERT_TRUE(mia && leo);

  auto* view = OpenConversation(mia);
  ASSERT_TRUE(view);
  ShakeButton* button = view->shakeButton();
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->sceneObject()->isActiveInTree()) << "the nudge is on in the options";
  EXPECT_TRUE(button->isActiveLook());
  EXPECT_FALSE(button->isTimerShown());

  button->Press();
  ASSERT_TRUE(StepUntil([&] { return extras.shakes.size() == 1 && button->isTimerShown(); }, 300));
  EXPECT_EQ(extras.shakes[0].value("receiverId", 0ull), 7001u);
  EXPECT_FALSE(button->isActiveLook());

  button->Press();
  Step(10);
  EXPECT_EQ(button->hintText().rfind("Wait for ", 0), 0u) << button->hintText();
  Step(120);
  EXPECT_EQ(extras.shakes.size(), 1u) << "a press in the cooldown sends nothing";

  // Leo is offline; once the wait that a nudge puts on every partner is over (30 s in the
  // options), his conversation's button says so and nudges no one.
  Step(31 * 60);
  auto* screen = dynamic_cast<PersonalDialogScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  screen->Back();
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600));
  view = OpenConversation(leo);
  ASSERT_TRUE(view && view->shakeButton());
  ASSERT_EQ(view->nameText()->text(), "Leo, 27");
  view->shakeButton()->Press();
  Step(10);
  EXPECT_EQ(view->shakeButton()->hintText(), "User is offline");
  Step(120);
  EXPECT_EQ(extras.shakes.size(), 1u);
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// With notifications off, both conversation screens pin a banner whose button opens the small
// permission dialog; agreeing hides it, and coming back to the app asks the platform again.
TEST_F(MessagesEndToEndTest, WithNotificationsOffTheBannerOpensThePermissionDialogAndLeavesOnceAllowed) {
  platform::LocalNotifications::SetNotificationsEnabled(false);
  StartApp();
  OpenListFromLobby();
  auto count = [&](const std::string& key, const std::string& value, const std::string& plc) {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(),
                         [&](const auto& e) { return e.key == key && e.value == value && e.plc == plc; });
  };
  auto* list = View<DialogsScreenView>();
  ASSERT_TRUE(list->pushDisabledView());
  EXPECT_TRUE(list->pushDisabledView()->shown());
  EXPECT_EQ(count("push_pinned_notification", "PersonalDialogScreen", ""), 1);

  auto dialogView = [] { return engine::Scene::FindFirstOfType<UI::Dialogs::PushNotificationsSmallDialogView>(false); };
  auto press = [](engine::SceneObject* root, const char* name) {
    auto* object = root ? root->FindChild(name) : nullptr;
    auto* button = object ? object->FindComponent<engine::Button>() : nullptr;
    if (button) button->Click();
    return button != nullptr;
  };
  ASSERT_TRUE(press(list->pushDisabledView()->sceneObject(), "EnablePushButton"));
  ASSERT_TRUE(StepUntil([&] { return dialogView() != nullptr; }, 300)) << "the permission dialog never opened";
  EXPECT_EQ(count("click_button", "EnablePushButton", "DialogsScreen"), 1);
  ASSERT_TRUE(press(dialogView()->sceneObject(), "_yesButton"));
  Step(2);
  EXPECT_FALSE(list->pushDisabledView()->shown()) << "agreeing hides the banner";
  ASSERT_TRUE(StepUntil([&] { return dialogView() == nullptr; }, 300));

  // Back in the app without having allowed them: the banner is there again.
  engine::ApplicationState::NotifyPause(true);
  engine::ApplicationState::NotifyPause(false);
  EXPECT_TRUE(list->pushDisabledView()->shown());

  // The conversation pins its own banner; the player closes the dialog, then allows
  // notifications in the system settings and comes back.
  auto* view = OpenConversation(Row(1)->dialog.userInfo);
  ASSERT_TRUE(view && view->pushDisabledView());
  EXPECT_TRUE(view->pushDisabledView()->shown());
  ASSERT_TRUE(press(view->pushDisabledView()->sceneObject(), "EnablePushButton"));
  ASSERT_TRUE(StepUntil([&] { return dialogView() != nullptr; }, 300));
  EXPECT_EQ(count("click_button", "EnablePushButton", "PersonalDialogScreen"), 1);
  ASSERT_TRUE(press(dialogView()->sceneObject(), "_closeButton"));
  ASSERT_TRUE(StepUntil([&] { return dialogView() == nullptr; }, 300));
  EXPECT_TRUE(view->pushDisabledView()->shown()) << "closing the dialog keeps the banner";
  platform::LocalNotifications::SetNotificationsEnabled(true);
  const auto pinned = count("push_pinned_notification", "PersonalDialogScreen", "");
  engine::ApplicationState::NotifyPause(true);
  engine::ApplicationState::NotifyPause(false);
  EXPECT_FALSE(view->pushDisabledView()->shown());
  EXPECT_EQ(count("push_pinned_notification", "PersonalDialogScreen", ""), pinned)
      << "a hidden screen sends nothing, an allowed one shows no banner";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// A free mentor's wards have a page of their own: each row shows the ward's three figures
// against the mentor targets or, when the ward is done, the button that collects its reward
// (pressed twice, it sends once, and the row goes once the server agrees); the sort switch
// orders the wards by date or by progress; a new relation with a listed player starts its
// progress afresh and the row's heart shows it.
TEST_F(MessagesEndToEndTest, AFreeMentorSeesWardProgressSortsWardsAndCollectsARewardOnce) {
  sandbox::Messenger::Options options{world.player.userId};
  options.wards = true;
  messenger = std::make_unique<sandbox::Messenger>(server, socket, options);
  StartApp();
  OpenListFromLobby();
  auto* list = View<DialogsScreenView>();
  ASSERT_TRUE(list->wardsPage() && list->sortingPanel() && list->mentorsStatButton());
  EXPECT_TRUE(list->mentorsStatButton()->sceneObject()->isActiveInTree());
  EXPECT_FALSE(list->sortingPanel()->sceneObject()->isActive()) << "the sort switch stands over the wards only";
  // The wards' tab turns the pager to their page, and the turn is counted once.
  ASSERT_TRUE(list->scrollPager());
  list->sceneObject()->FindChild("_wardButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return list->scrollPager()->currentPage() == 1 && list->currentPage() == 1; }, 120));
  Step(30);
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(),
                          [](const auto& e) { return e.key == "dialogs_screen_page_changed" && e.value == "1"; }),
            1);
  auto* wards = list->wardsPage()->scroller();
  ASSERT_EQ(wards->count(), 3);
  EXPECT_FALSE(list->wardsPage()->dialogStubShown()) << "a page filled while hidden shows no empty-list stub";
  EXPECT_TRUE(list->sortingPanel()->sceneObject()->isActive());
  auto names = [&] {
    std::string out;
    for (int i = 0; i < wards->count(); ++i)
      out += dynamic_cast<DialogWardElementData*>(wards->GetItem(i).get())->dialog.userInfo->firstName + " ";
    return out;
  };
  EXPECT_EQ(names(), "Ola Tom Nika ") << "newest first";
  auto row = [&](const std::string& name) -> DialogWardElementWidget* {
    for (auto* w : wards->visibleWidgets())
      if (auto* r = dynamic_cast<DialogWardElementWidget*>(w); r && r->data() && r->data()->dialog.userInfo->firstName == name)
        return r;
    return nullptr;
  };
  DialogWardElementWidget* nika = row("Nika");
  ASSERT_TRUE(nika && nika->loginStat() && nika->messageStat() && nika->leagueStat() && nika->rewardButton());
  EXPECT_TRUE(nika->wardPanelShown());
  EXPECT_TRUE(nika->statsShown());
  EXPECT_FALSE(nika->rewardButton()->sceneObject()->isActive());
  // The world's targets: 3 daily visits, 5 conversations, league 4.
  EXPECT_EQ(nika->loginStat()->label(), "1 from 3");
  EXPECT_EQ(nika->messageStat()->label(), "3 from 5");
  EXPECT_FLOAT_EQ(nika->messageStat()->progress(), 0.6f);
  EXPECT_FLOAT_EQ(nika->leagueStat()->progress(), 0.5f);
  DialogWardElementWidget* tom = row("Tom");
  ASSERT_TRUE(tom && tom->rewardButton());
  EXPECT_FALSE(tom->statsShown());
  EXPECT_TRUE(tom->rewardButton()->sceneObject()->isActive());

  // By progress: visits + conversations + twice the league.
  list->sortingPanel()->Select(WardSortType::byProgress);
  Step(2);
  EXPECT_EQ(names(), "Tom Nika Ola ");
  list->sortingPanel()->Select(WardSortType::byDate);
  Step(2);
  EXPECT_EQ(names(), "Ola Tom Nika ");

  server.ClearRequests();
  tom = row("Tom");
  ASSERT_TRUE(tom);
  tom->rewardButton()->Click();
  tom->rewardButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return wards->count() == 2; }, 600)) << "the collected ward's row never went";
  EXPECT_EQ(server.RequestCount("api/mentor/acceptReward"), 1);
  EXPECT_EQ(names(), "Ola Nika ");

  // A new relation with a listed player: level 1, none of 10 points, shown on its row's heart
  // where the relations have their advanced progress.
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  ASSERT_TRUE(relations);
  relations->isAdvancedProgressEnabled = true;
  list->SelectPage(0);
  Step(3);
  auto* classic = list->classicPage()->scroller();
  EXPECT_EQ(classic->count(), 6) << "the ordinary conversations stay";
  const int mia = [&] {
    for (int i = 0; i < classic->count(); ++i)
      if (dynamic_cast<DialogWardElementData*>(classic->GetItem(i).get())->dialog.userInfo->firstName == "Mia") return i;
    return -1;
  }();
  ASSERT_GE(mia, 0);
  classic->ScrollToItem(mia, 0.5f, 0.5f);
  Step(3);
  socket.Push("datingGoals.new", R"({"userId":7001,"lastActionTitle":"A vorl"})");
  ASSERT_TRUE(StepUntil([&] {
    auto item = std::dynamic_pointer_cast<DialogWardElementData>(classic->GetItem(mia));
    return item && item->dialog.userInfo->datingGoalsProgress;
  }, 300)) << "the new relation never reached the list";
  auto progress = std::dynamic_pointer_cast<DialogWardElementData>(classic->GetItem(mia))->dialog.userInfo->datingGoalsProgress;
  EXPECT_EQ(progress->level, 1);
  EXPECT_EQ(progress->currentPoints, 0);
  EXPECT_EQ(progress->maxPoints, 10);
  DialogElementWidget* miaRow = nullptr;
  for (auto* w : classic->visibleWidgets())
    if (auto* r = dynamic_cast<DialogElementWidget*>(w); r && r->index == mia) miaRow = r;
  ASSERT_TRUE(miaRow && miaRow->heart());
  EXPECT_TRUE(miaRow->heart()->sceneObject()->isActive());
  EXPECT_EQ(miaRow->heart()->state().level, 1);
  relations->isAdvancedProgressEnabled = false;
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// A conversation opened with a start message (a relation row's invite) sends it as the relation
// invitation: the dating goals hear of it once, after the send's answer; every delivered message
// counts towards the interstitial advert. The header's heart follows the partner's relation where
// the relations have their advanced progress, and the dating-route hint puts a greeting in the input.
TEST_F(MessagesEndToEndTest, AStartMessageGoesAsTheRelationInviteAndTheHeaderHeartFollowsTheRelation) {
  StartApp();
  OpenListFromLobby();
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  ASSERT_TRUE(relations);
  relations->isAdvancedProgressEnabled = true;
  std::shared_ptr<ShortProfile> mia;
  for (int i = 0; i < View<DialogsScreenView>()->classicPage()->scroller()->count(); ++i)
    if (Row(i)->dialog.userInfo->firstName == "Mia") mia = Row(i)->dialog.userInfo;
  ASSERT_TRUE(mia);
  auto progress = std::make_shared<Network::Events::RelationProgressState>();
  progress->level = 2;
  progress->currentPoints = 3;
  progress->maxPoints = 10;
  mia->datingGoalsProgress = progress;

  PersonalDialogScreen::ScreenParams params;
  params.profile = mia;
  params.startWithMessage = "Hi! Let's play today?";
  UI::VorlUI::instance()->ShowScreenNamed("PersonalDialogScreen", params);
  ASSERT_TRUE(StepUntil([&] {
    auto* v = View<PersonalDialogScreenView>();
    return At("PersonalDialogScreen") && v && !Texts(v).empty();
  }, 900));
  auto* view = View<PersonalDialogScreenView>();
  EXPECT_EQ(view->inputField()->text(), "Hi! Let's play today?");
  ASSERT_TRUE(view->heart());
  EXPECT_TRUE(view->heart()->sceneObject()->isActive());
  EXPECT_EQ(view->heart()->state().level, 2);

  // The server's interstitial intervals: one advert every ten private messages.
  auto adsModule = GameConfig::ModuleConfig<Config::AdsConfig>();
  ASSERT_TRUE(adsModule);
  adsModule->interstitialConfig = std::make_shared<Config::InterstitialConfig>();
  adsModule->interstitialConfig->intervals = std::make_shared<Config::Intervals>();
  adsModule->interstitialConfig->intervals->messengerCount = 10;
  auto* ads = initializer->game().adsIntervalShowingController.get();
  ads->Initialize();
  const uint32_t counted = ads->CounterValue("messengerCount");
  server.ClearRequests();
  view->OnSendPressedFromInput(view->inputField()->text());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/datingGoals/inviteMessageSent") == 1; }, 600))
      << "the invitation was never reported";
  EXPECT_EQ(server.RequestCount("api/messenger/send_message"), 1);
  view->OnSendPressedFromInput("And see you there");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/messenger/send_message") == 2; }, 600));
  Step(60);
  EXPECT_EQ(server.RequestCount("api/datingGoals/inviteMessageSent"), 1) << "only the start message is the invitation";
  EXPECT_EQ(ads->CounterValue("messengerCount"), counted + 2);

  // Another player's relation leaves the header alone; the partner's moves the heart.
  socket.Push("datingGoals.progress",
              R"({"userId":7002,"fromState":{"level":1,"currentPoints":0,"maxPoints":10},"toState":{"level":5,"currentPoints":1,"maxPoints":10}})");
  Step(5);
  EXPECT_EQ(view->heart()->state().level, 2);
  socket.Push("datingGoals.progress",
              R"({"userId":7001,"fromState":{"level":2,"currentPoints":3,"maxPoints":10},"toState":{"level":3,"currentPoints":0,"maxPoints":12}})");
  ASSERT_TRUE(StepUntil([&] { return view->heart()->state().level == 3; }, 300));
  EXPECT_EQ(view->heart()->state().maxPoints, 12);

  view->ShowDatingRoutesQuestHint();
  EXPECT_EQ(view->inputField()->text(), "Hi! What's up?");
  EXPECT_TRUE(view->datingRoutesHintShown());
  relations->isAdvancedProgressEnabled = false;
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// A clan invitation in a conversation shows the clan's emblem, name, members and league; one past
// its time shows "Expired" and no buttons, an open one its two buttons.
TEST_F(MessagesEndToEndTest, AClanInvitationShowsItsClanAndLeagueAndAnExpiredOneNoButtons) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Аня"));
  ASSERT_TRUE(view);
  const auto invites = Of<ClanInviteMessageView>(
      RowsAtTop(view, [](const auto& rows) { return Of<ClanInviteMessageView>(rows).size() >= 2; }));
  ASSERT_EQ(invites.size(), 2u);
  for (auto* invite : invites) {
    EXPECT_EQ(invite->clanName(), "Night Owls");
    EXPECT_TRUE(invite->emblemShown());
    EXPECT_TRUE(invite->leagueShown());
    EXPECT_EQ(invite->leagueName(), "Iron");
  }
  EXPECT_EQ(invites[0]->closedText(), "Expired");
  EXPECT_FALSE(invites[0]->buttonsShown());
  EXPECT_EQ(invites[1]->closedText(), "");
  EXPECT_TRUE(invites[1]->buttonsShown());
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// Decorated lines: a VIP line takes its decoration's bubble, its own text colour and alignment;
// a party invitation shows its picture and opens the partner's profile on its party gifts.
TEST_F(MessagesEndToEndTest, DecoratedLinesTakeTheirBubbleAndAPartyInvitationOpensThePartnersGifts) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Аня"));
  ASSERT_TRUE(view);
  const auto rows = RowsAtTop(view, [](const auto& r) { return !Of<PersonalDialogWeddingMessageWidget>(r).empty(); });
  const auto weddings = Of<PersonalDialogWeddingMessageWidget>(rows);
  PersonalDialogLinkMessageWidget* vip = nullptr;
  for (auto* link : Of<PersonalDialogLinkMessageWidget>(rows))
    if (!dynamic_cast<PersonalDialogWeddingMessageWidget*>(link)) vip = link;
  ASSERT_TRUE(!weddings.empty() && vip);
  PersonalDialogWeddingMessageWidget* party = weddings.front();
  ASSERT_TRUE(vip->back() && party->bg());
  EXPECT_EQ(vip->back()->color(), *engine::Color::ParseHtml("#fff1c9"));
  auto* vipText = vip->sceneObject()->FindChild("_messageTxt")->FindComponent<engine::Text>();
  EXPECT_EQ(vipText->text(), "Your VIP week starts now");
  EXPECT_EQ(vipText->alignment(), engine::TextAlignment::Center);
  EXPECT_EQ(vipText->color(), *engine::Color::ParseHtml("#7a2ed6"));
  EXPECT_EQ(party->bg()->sprite(), "emoji:🎉");

  auto clicks = [&] {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(),
                         [](const auto& e) { return e.key == "relationship_common_click" && e.value == "profileGiftShop"; });
  };
  party->sceneObject()->FindChild("_msgButton")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(clicks(), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "ProfileScreen"; }, 900)) << "the partner's profile never opened";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The partner's full profile comes after the card: its background replaces the card's, a pushed
// background or right changes the open conversation only when it is this partner's.
TEST_F(MessagesEndToEndTest, TheFullProfileAndThePartnersPushesChangeOnlyThisConversation) {
  // The server's full profile of a conversation partner: the card with its chosen background.
  server.SetHandler("api/profile/get", [this](const sandbox::ReceivedRequest& r) {
    const auto id = r.Query("userId");
    auto* partner = id ? messenger->Find(std::strtoull(id->c_str(), nullptr, 10)) : nullptr;
    if (!partner) return sandbox::Answer::Error(404, 404, "No such user");
    nlohmann::json profile = partner->interlocutor;
    profile["personalDialogSettings"] = {{"bgId", 4}};
    return sandbox::Answer::Envelope(profile);
  });
  StartApp();
  OpenListFromLobby();
  auto chatImages = GameConfig::ModuleConfig<Config::ChatImageConfig>();
  ASSERT_TRUE(chatImages);
  chatImages->isEnabled = false;
  auto mia = Partner("Mia");
  ASSERT_TRUE(mia);
  mia->canUploadImage = false;
  auto* view = OpenConversation(mia);
  ASSERT_TRUE(view);
  ASSERT_TRUE(StepUntil([&] { return view->conversation()->backgroundUrl().find("bg_4") != std::string::npos; }, 600))
      << "the full profile's background never showed: " << view->conversation()->backgroundUrl();
  EXPECT_EQ(server.LastRequest("api/profile/get")->Query("userId").value_or(""), "7001");

  socket.Push("messenger.bg_update", R"({"userId":7002,"bgId":6})");
  Step(5);
  EXPECT_NE(view->conversation()->backgroundUrl().find("bg_4"), std::string::npos) << "another partner's background";
  socket.Push("messenger.bg_update", R"({"userId":7001,"bgId":6})");
  ASSERT_TRUE(StepUntil([&] { return view->conversation()->backgroundUrl().find("bg_6") != std::string::npos; }, 300));

  // Pictures are not open to everyone and not yet to Mia: no button until the server opens them.
  auto* image = view->sceneObject()->FindChild("_imageButton");
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->isActive());
  socket.Push("messenger.activateImageUpload", R"({"interlocutorId":7002})");
  Step(5);
  EXPECT_FALSE(image->isActive()) << "another partner's right";
  socket.Push("messenger.activateImageUpload", R"({"interlocutorId":7001})");
  ASSERT_TRUE(StepUntil([&] { return image->isActive(); }, 300)) << "the opened right never showed the picture button";

  // Hiding the screen gives the panel its own look back.
  view->sceneObject()->FindChild("_backButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600));
  EXPECT_EQ(view->conversation()->backgroundUrl(), "");
}

// With the relations' advanced progress, a partner who may not receive pictures yet gets the
// disabled picture button; its hint offers three ways to open pictures, each leading to its screen.
TEST_F(MessagesEndToEndTest, TheDisabledPictureButtonsHintsLeadToTheRelationsTheVipLevelsAndTheTopLeague) {
  StartApp();
  OpenListFromLobby();
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  auto chatImages = GameConfig::ModuleConfig<Config::ChatImageConfig>();
  ASSERT_TRUE(relations && chatImages);
  relations->isAdvancedProgressEnabled = true;
  chatImages->isEnabled = false;
  auto mia = Partner("Mia");
  ASSERT_TRUE(mia);
  mia->vipSystemLevelId = 3;
  mia->canUploadImage = false;
  struct Case {
    int buttonId;
    const char* screen;  // where the hint leads; empty: nowhere
  };
  const Case cases[] = {{PersonalDialogScreenView::BUTTON_VIP, "VipSystemScreen"},
                        {PersonalDialogScreenView::BUTTON_LEAGUES, "LeaguesScreen"},
                        {PersonalDialogScreenView::BUTTON_RELATIONS, ""},
                        {7, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttonId);
    auto* view = OpenConversation(mia);
    ASSERT_TRUE(view);
    auto* button = view->imageButton();
    ASSERT_TRUE(button && button->sceneObject()->isActive()) << "the disabled form shows";
    EXPECT_FALSE(button->isEnabledLook());
    auto count = [&] {
      return std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const auto& e) {
        return e.key == "img_btn_hint_click" && e.value == std::to_string(c.buttonId);
      });
    };
    const auto before = count();
    vorltest::LogCapture log;
    if (c.buttonId == 7) {
      // No hint button carries this id: it can only come from elsewhere.
      view->OnDisabledButtonPressed(c.buttonId);
    } else {
      // The player presses the greyed button: its hint pops up with the three ways to open pictures.
      button->sceneObject()->FindComponent<engine::Button>()->Click();
      Step(2);
      auto* hint = button->hintWithButtons();
      ASSERT_TRUE(hint && hint->sceneObject()->isActiveInTree()) << "the hint popup never showed";
      std::vector<std::string> texts;
      Widgets::ButtonWithIdSpriteAndText* chosen = nullptr;
      for (auto* b : hint->createdButtons()) {
        if (!b->sceneObject()->isActiveInTree()) continue;
        texts.push_back(b->_text->text());
        if (b->buttonId() == c.buttonId) chosen = b;
      }
      EXPECT_EQ(texts, (std::vector<std::string>{"Grow your relation", "Get a VIP level", "Climb the leagues"}));
      ASSERT_TRUE(chosen);
      chosen->sceneObject()->FindComponent<engine::Button>()->Click();
      Step(2);
      EXPECT_FALSE(hint->sceneObject()->isActiveInTree()) << "a choice closes the hint";
    }
    EXPECT_EQ(count(), before + 1);
    if (*c.screen) {
      // Where the hint leads; what that screen then loads is its own affair.
      ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == c.screen; }, 900)) << CurrentScreen();
      if (auto* leagues = dynamic_cast<LeaguesScreen*>(uiManager->currentScreen()))
        EXPECT_EQ(std::get<LeaguesScreenShowParameters>(leagues->parameter()).leagueIdAutoScroll, 20u) << "the top league";
    } else {
      Step(30);
      EXPECT_EQ(CurrentScreen(), "PersonalDialogScreen");
      if (c.buttonId == 7) EXPECT_TRUE(log.Contains("[PersonalDialogScreenView] Unable to handle button with id: 7"));
    }
  }
  relations->isAdvancedProgressEnabled = false;
}

// With the advanced relation progress, the partner's relation row shows under the header with the
// pair's level and the buttons their recent actions offer; its invitation opens the conversation
// with the invitation typed in.
TEST_F(MessagesEndToEndTest, TheRelationRowShowsThePairsLevelAndItsInvitationIsTypedIntoTheConversation) {
  StartApp();
  OpenListFromLobby();
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  ASSERT_TRUE(relations);
  auto mia = Partner("Mia");
  auto leo = Partner("Leo");
  ASSERT_TRUE(mia && leo);
  auto progress = std::make_shared<Network::Events::RelationProgressState>();
  progress->level = 3;
  progress->maxPoints = 10;
  mia->datingGoalsProgress = progress;
  leo->datingGoalsProgress = progress;
  mia->datingGoalsAdvancedProgress = std::make_shared<Network::UserAdvancedRelationProgress>();
  mia->datingGoalsAdvancedProgress->rewardInfo = {Network::StageInfo{1, 0, 10, {}}, Network::StageInfo{3, 0, 10, {}}};
  mia->datingGoalsAdvancedProgress->actionTagsData.tags = {{"She invited you", ActionTagType::SendInvite}};

  // Without the advanced progress there is no row; without a relation of its own (Leo) neither.
  auto* view = OpenConversation(mia);
  ASSERT_TRUE(view && view->relationRow());
  EXPECT_FALSE(view->relationRow()->sceneObject()->isActive());
  relations->isAdvancedProgressEnabled = true;
  view = OpenFromList(leo);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->relationRow()->sceneObject()->isActive());
  view = OpenFromList(mia);
  ASSERT_TRUE(view);
  auto* row = view->relationRow();
  ASSERT_TRUE(row->sceneObject()->isActive());
  EXPECT_EQ(row->name->text(), "Mia");
  EXPECT_EQ(row->relationLevel->text(), "3");
  ASSERT_TRUE(row->inviteButton && row->giftButton);
  EXPECT_FALSE(row->giftButton->sceneObject()->isActive()) << "no gift between them yet";
  ASSERT_TRUE(row->inviteButton->sceneObject()->isActive());

  view->inputField()->SetText("");
  row->inviteButton->Click();
  ASSERT_TRUE(StepUntil([&] { return view->inputField()->text() == "Hi! Let's play today?"; }, 600))
      << "the invitation was never typed in: " << view->inputField()->text();
  EXPECT_EQ(CurrentScreen(), "PersonalDialogScreen");
  server.ClearRequests();
  view->OnSendPressedFromInput(view->inputField()->text());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/datingGoals/inviteMessageSent") == 1; }, 600));
  relations->isAdvancedProgressEnabled = false;
}

// The player as a master: the padawan's quest shows over the conversation, starts once, a quest
// that arrives for the partner adds its row, and a padawan who finished every quest shows the
// marker until the master lets them go.
class MastersConversationTest : public MessagesEndToEndTest {
 protected:
  void SetUp() override {
    MessagesEndToEndTest::SetUp();
    world.options.padawans = {7001};
    sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
    sandbox::InstallMastersRoutes(server, world.options);
  }
};

TEST_F(MastersConversationTest, APadawansQuestStartsOnceNewQuestsAddRowsAndAFinishedPadawanCanBeLetGo) {
  StartApp();
  OpenListFromLobby();
  ASSERT_TRUE(initializer->game().mastersController->isEnabled());
  auto leo = Partner("Leo");
  auto mia = Partner("Mia");
  auto* view = OpenConversation(mia);
  ASSERT_TRUE(view);
  auto* panel = view->mastersPanel();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->sceneObject()->isActive());
  ASSERT_EQ(panel->items().size(), 1u);
  DailyPadawanQuestItem* row = panel->items().front();
  EXPECT_EQ(row->taskId(), 901u);
  EXPECT_EQ(row->goButtonText(), "Start task");
  EXPECT_FALSE(row->progressShown()) << "a waiting quest shows no progress";

  server.ClearRequests();
  row->goButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/masters/approvePadawanQuest") == 1; }, 600));
  auto approve = server.LastRequest("api/masters/approvePadawanQuest");
  EXPECT_EQ(approve->Json().value("questId", 0), 901);
  EXPECT_EQ(approve->Json().value("chatMessage", std::string("?")), "");
  EXPECT_EQ(row->goButtonText(), "Go") << "a started quest leads to its target";
  EXPECT_TRUE(row->progressShown());
  Step(60);
  EXPECT_EQ(server.RequestCount("api/masters/approvePadawanQuest"), 1);

  // Mia's progress finishes the quest: the row offers its reward, collected once.
  socket.Push("masters.questProgress", R"({"taskId":901,"completedStages":3})");
  ASSERT_TRUE(StepUntil([&] { return row->rewardShown(); }, 300)) << "the finished quest offers no reward";
  EXPECT_FALSE(row->goShown());
  row->rewardButton()->Click();
  row->rewardButton()->Click();
  auto masters = initializer->game().mastersController->config();
  ASSERT_TRUE(StepUntil([&] { return masters->tasks && masters->tasks->empty(); }, 600)) << "the collected quest stayed";
  EXPECT_EQ(server.RequestCount("api/masters/getQuestReward"), 1);

  // Leo is no padawan yet: no quest card, until a quest of his arrives while his conversation shows.
  auto* leoView = OpenFromList(leo);
  ASSERT_TRUE(leoView);
  EXPECT_FALSE(panel->sceneObject()->isActive());
  EXPECT_FALSE(leoView->mastersPanelStubShown());
  const char* quest = R"({"quest":{"id":950,"enabled":true,"reward_collected":false,"total_stages":2,"completed_stages":0,
      "title":"Send a gift","target_ui":"room","padawanProfile":{"userId":%s,"firstName":"P"},"isWaitingToStart":false},
      "textForPadawan":"Good luck!"})";
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, quest, "7003");
  socket.Push("masters.padawanQuestAppeared", buffer);
  Step(5);
  EXPECT_FALSE(panel->sceneObject()->isActive()) << "another padawan's quest";
  std::snprintf(buffer, sizeof buffer, quest, "7002");
  std::string leoQuest = buffer;
  leoQuest.replace(leoQuest.find("950"), 3, "951");
  socket.Push("masters.padawanQuestAppeared", leoQuest);
  ASSERT_TRUE(StepUntil([&] { return panel->sceneObject()->isActive() && panel->items().size() == 1; }, 300));
  EXPECT_EQ(panel->items().front()->taskId(), 951u);
  // A second running quest of the same padawan adds no row.
  leoQuest.replace(leoQuest.find("951"), 3, "952");
  socket.Push("masters.padawanQuestAppeared", leoQuest);
  Step(10);
  EXPECT_EQ(panel->items().size(), 1u);
  ASSERT_TRUE(initializer->game().mastersController->dailyTaskMastersService.dailyTaskContext()->FindTask(952));

  // Another padawan's end changes nothing here; Mia finished everything: her marker shows, and
  // letting her go, pressed twice, asks once and clears it.
  socket.Push("masters.isAllQuestEnded", R"({"padawanId":7003})");
  Step(10);
  EXPECT_FALSE(leoView->mastersPanelStubShown());
  view = OpenFromList(mia);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->mastersPanelStubShown());
  socket.Push("masters.isAllQuestEnded", R"({"padawanId":7001})");
  ASSERT_TRUE(StepUntil([&] { return view->mastersPanelStubShown(); }, 300));
  auto* letGo = view->sceneObject()->FindChild("_removeFromPadawanButton");
  ASSERT_TRUE(letGo && letGo->isActive());
  view->OnMoreButtonPressed();
  ASSERT_TRUE(view->menuShown());
  letGo->FindComponent<engine::Button>()->Click();
  letGo->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return !view->mastersPanelStubShown(); }, 600));
  EXPECT_EQ(server.RequestCount("api/masters/removePadawan"), 1);
  EXPECT_EQ(server.LastRequest("api/masters/removePadawan")->Json().value("padawanId", uint64_t{0}), 7001u);
  auto config = initializer->game().mastersController->config();
  ASSERT_TRUE(config && config->isAllQuestEndedUsers);
  EXPECT_EQ(*config->isAllQuestEndedUsers, (std::vector<uint64_t>{7003})) << "only the padawan let go leaves the list";
}

}  // namespace
}  // namespace startup_test

#include "platform/SoftKeyboard.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "ui/widgets/effects/AnimatedComponents.h"

namespace startup_test {
namespace {

// While the player types, the newest message stays in sight, the pinned panels and the nudge
// step aside, and the picture and voice buttons leave the bar to the text; the sticker picker
// holds the input open in the keyboard's place until a tap on the messages closes it.
TEST_F(MessagesEndToEndTest, TypingKeepsTheNewestMessageInSightAndMovesThePanelsAsideUntilTheKeyboardCloses) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Mia"));
  ASSERT_TRUE(view);
  auto* root = view->sceneObject();
  auto* pinned = root->FindChild("_panelOfPanels", true);
  auto* shake = root->FindChild("_shakeButton", true);
  auto* image = root->FindChild("_imageButton", true);
  auto* mic = root->FindChild("_micRecordPanel", true);
  auto* hide = root->FindChild("_hideButton", true);
  ASSERT_TRUE(pinned && shake && image && mic && hide);
  ASSERT_TRUE(pinned->isActive() && shake->isActive() && image->isActive() && mic->isActive());
  auto* list = view->messageList()->scroller();
  ASSERT_TRUE(StepUntil([&] { return list->contentHeight() > 0; }, 60));

  // Not typing: scrolling up to older messages stays there.
  list->ScrollToTop();
  Step(3);
  EXPECT_FALSE(list->IsBottomReached()) << "the conversation is too short to scroll";
  list->ScrollToEnd();
  Step(3);

  platform::SoftKeyboard::ReportKeyboardHeight(320);
  Step(2);
  EXPECT_TRUE(view->conversation()->isInputActive());
  EXPECT_FALSE(pinned->isActive());
  EXPECT_FALSE(shake->isActive());
  EXPECT_FALSE(image->isActive()) << "the picture button leaves the bar while the keyboard is up";
  EXPECT_FALSE(mic->isActive());
  EXPECT_TRUE(hide->isActive());
  list->ScrollToTop();
  Step(3);
  EXPECT_TRUE(list->IsBottomReached()) << "while typing a scroll jumps back to the newest message";

  // The picker takes the keyboard's place: the keyboard going down leaves the input open, and
  // the bar stands on the picker.
  root->FindChild("_stickersButton", true)->FindComponent<engine::Button>()->Click();
  Step(2);
  ASSERT_TRUE(view->conversation()->stickersShown());
  platform::SoftKeyboard::ReportKeyboardHeight(0);
  Step(2);
  EXPECT_TRUE(view->conversation()->isInputActive()) << "a keyboard-down report while the picker shows changes nothing";
  EXPECT_FALSE(pinned->isActive());
  const auto bar = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(view->advancedInputPanel()->sceneObject()));
  const auto picker = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(view->stickersPanel()->sceneObject()));
  EXPECT_TRUE(bar.yMax() <= picker.yMin() + 1 || picker.yMax() <= bar.yMin() + 1)
      << "the picker covers the input bar: " << bar.y << "+" << bar.height << " vs " << picker.y << "+" << picker.height;

  // A tap on the messages closes the picker; with the keyboard down the input is done.
  hide->FindComponent<engine::Button>()->Click();
  Step(2);
  EXPECT_FALSE(view->conversation()->stickersShown());
  EXPECT_FALSE(view->conversation()->isInputActive());
  EXPECT_TRUE(pinned->isActive());
  EXPECT_TRUE(shake->isActive()) << "the nudge button is bound again";
  EXPECT_TRUE(image->isActive());
  EXPECT_TRUE(mic->isActive());
  EXPECT_FALSE(hide->isActive());
  list->ScrollToTop();
  Step(3);
  EXPECT_FALSE(list->IsBottomReached()) << "done typing: the list scrolls freely again";
}

// The header menu opens and closes from its button; the button takes the highlight while the menu
// is open, and choosing an entry leaves the menu open.
TEST_F(MessagesEndToEndTest, TheMenuButtonTogglesTheMenuAndWearsTheHighlightWhileItIsOpen) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Mia"));
  ASSERT_TRUE(view);
  auto* root = view->sceneObject();
  auto* more = root->FindChild("_moreButton", true)->FindComponent<engine::Button>();
  auto* menu = root->FindChild("_dialogDropdownAnimator", true);
  auto* colour = root->FindChild("_moreButtonImage", true)->FindComponent<engine::Image>();
  ASSERT_TRUE(more && menu && colour);
  const engine::Color closed = colour->color();
  EXPECT_FALSE(view->menuShown());
  more->Click();
  Step(60);
  EXPECT_TRUE(view->menuShown());
  EXPECT_TRUE(menu->isActiveInTree());
  EXPECT_TRUE(menu->FindComponent<engine::Animator>()->GetBool("visible"));
  EXPECT_NE(colour->color().r, closed.r) << "the open menu's button keeps its closed colour";
  root->FindChild("_blockUserButton", true)->FindComponent<engine::Button>()->Click();
  Step(2);
  EXPECT_TRUE(view->menuShown()) << "choosing an entry closed the menu";
  more->Click();
  Step(60);
  EXPECT_FALSE(view->menuShown());
  EXPECT_FALSE(menu->isActiveInTree());
  EXPECT_NEAR(colour->color().r, closed.r, 0.02f);
  EXPECT_NEAR(colour->color().a, closed.a, 0.02f);
}

}  // namespace
}  // namespace startup_test

#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationProcessors.h"
#include "social/messages/MessagesController.h"

namespace startup_test {
namespace {

TEST_F(MessagesEndToEndTest, AMessageToastsTapSwitchesTheShownConversationAndNeverAHiddenOne) {
  StartApp();
  OpenListFromLobby();
  auto first = Row(1)->dialog.userInfo;
  auto second = Row(2)->dialog.userInfo;
  ASSERT_TRUE(OpenConversation(first));
  auto* notices = initializer->game().inGameNotificationController.get();
  ASSERT_TRUE(notices && notices->settings() && notices->settings()->notificationProcessorMessage());
  auto& taps = notices->settings()->notificationProcessorMessage()->onMessageClicked;
  MessagesController& messages = *initializer->game().messagesController;
  auto asProfile = [](const std::shared_ptr<ShortProfile>& card) {
    auto profile = std::make_shared<Profile>();
    static_cast<ShortProfile&>(*profile) = *card;
    return profile;
  };
  // While the conversation shows, a tap switches it to the toast's sender in place.
  taps.Invoke(asProfile(second));
  ASSERT_TRUE(StepUntil([&] { return At("PersonalDialogScreen") && messages.currentUserId() == second->userId; }, 300));
  ASSERT_TRUE(View<PersonalDialogScreenView>());
  EXPECT_EQ(View<PersonalDialogScreenView>()->nameText()->text().rfind(second->firstName, 0), 0u);
  // Once it is hidden, a tap reaches it no more: the list stays, and no conversation opens behind it.
  View<PersonalDialogScreenView>()->sceneObject()->FindChild("_backButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600));
  EXPECT_FALSE(messages.isDialogOpen());
  taps.Invoke(asProfile(first));
  Step(30);
  EXPECT_TRUE(At("DialogsScreen"));
  EXPECT_EQ(messages.currentUserId(), second->userId) << "the hidden screen took the tap";
  EXPECT_FALSE(messages.isDialogOpen());
}

}  // namespace
}  // namespace startup_test

#include "ui/widgets/ChatPopupMenu.h"

namespace startup_test {
namespace {

// A text the server refuses shows its failed mark on the conversation screen as soon as the
// answer comes, and a tap on it opens "Retry" and "Delete": a retry goes out again and, refused
// again, is marked again in the row that now shows it; a delete takes the row away.
TEST_F(MessagesEndToEndTest, ARefusedTextIsMarkedInItsRowAndItsMenuRetriesOrDeletesIt) {
  StartApp();
  OpenListFromLobby();
  auto mia = Partner("Mia");
  ASSERT_TRUE(mia);
  auto* view = OpenFromList(mia);
  ASSERT_TRUE(view);
  messenger->Find(mia->userId)->blocked = true;
  auto* scroller = view->messageList()->scroller();
  auto failedRow = [&](const std::string& text) -> PersonalDialogMyMessageWidget* {
    for (auto* w : scroller->visibleWidgets()) {
      auto* mine = dynamic_cast<PersonalDialogMyMessageWidget*>(w);
      auto* data = mine ? dynamic_cast<PersonalDialogMyMessageData*>(mine->data().get()) : nullptr;
      if (data && data->message == text && mine->showsError()) return mine;
    }
    return nullptr;
  };
  auto menuRows = [] {
    std::vector<std::string> out;
    if (!Chat::ChatPopupMenu::isShown()) return out;
    for (auto* row : Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActiveInTree()) out.push_back(row->shownText());
    return out;
  };
  auto shownTimes = [&](const std::string& t) {
    const auto texts = Texts(view);
    return std::count(texts.begin(), texts.end(), t);
  };
  auto choose = [](const std::string& choice) {
    for (auto* row : Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActiveInTree() && row->shownText() == choice) row->OnClick();
  };
  const std::string text = "are you there?";
  size_t sends = server.RequestCount("api/messenger/send_message");
  view->inputField()->SetText(text);
  view->sceneObject()->FindChild("_sendButton")->FindComponent<engine::Button>()->Click();
  for (const char* choice : {"Retry", "Delete"}) {
    SCOPED_TRACE(choice);
    ASSERT_TRUE(StepUntil([&] { return failedRow(text) != nullptr; }, 600)) << "the refused text shows no failed mark";
    EXPECT_EQ(server.RequestCount("api/messenger/send_message"), sends + 1) << "one send per press";
    sends = server.RequestCount("api/messenger/send_message");
    EXPECT_EQ(shownTimes(text), 1) << "the text shows once";
    auto* button = engine::TemplateParts(failedRow(text)->sceneObject()).Find<engine::Button>("_msgButton");
    ASSERT_TRUE(button && button->interactable()) << "the failed text takes no tap";
    button->Click();
    ASSERT_TRUE(StepUntil([&] { return view->errorMenuShown(); }, 60)) << "the tap opened no menu";
    EXPECT_EQ(menuRows(), (std::vector<std::string>{"Retry", "Delete"}));
    choose(choice);
    Step(2);
    EXPECT_FALSE(view->errorMenuShown());
  }
  Step(30);
  EXPECT_EQ(shownTimes(text), 0) << "the deleted text stayed";
  EXPECT_EQ(failedRow(text), nullptr);
}

}  // namespace
}  // namespace startup_test
