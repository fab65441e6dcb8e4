// Private conversations against the sandbox, as the app runs them: the lobby's messages button
// opens the conversation list, a row opens its conversation, older pages load at the top, a text
// and a picture go out and the partner's answer arrives as a push while the screen is open.
// The other half, from the free mentor's wards on, is in MessagesPartnersEndToEndTest.cpp.
#include "app/messages/MessagesEndToEndSupport.h"
#include "support/GalleryChoice.h"

namespace startup_test {
namespace {

TEST_F(MessagesEndToEndTest, FromTheLobbyAConversationLoadsPagesSendsAndHearsTheAnswer) {
  vorltest::GalleryChoice gallery;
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
  gallery.ChooseNext(path.string());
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
  // The quests of the answer, reachable: a quest's button goes to the player once and closes.
  auto* quests = dynamic_cast<FeatureDialogs::DialogLockQuestsDialogView*>(
      uiManager->FindCachedDialog(&UI::UiTypes::Of<FeatureDialogs::DialogLockQuestsDialog>())->view());
  ASSERT_TRUE(quests);
  ASSERT_EQ(quests->questViews().size(), 2u);
  ASSERT_TRUE(quests->questViews()[0]->takesPresses());
  server.SetAnswer("api/room/sit_down_to_friend", sandbox::Answer::Envelope({{"result", false}, {"error", "room_is_full"}}));
  quests->questViews()[0]->Press();
  quests->questViews()[0]->Press();
  ASSERT_TRUE(StepUntil([&] { return !uiManager->IsDialogVisible<FeatureDialogs::DialogLockQuestsDialog>() && !locked.shownToasts.empty(); }, 300));
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 1);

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
  const int sends = server.RequestCount("api/messenger/send_message");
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
    if (auto* shown = dynamic_cast<MessageStickersPackPanel*>(w)) { EXPECT_TRUE(inOrder(shown)) << shown->stickerPackId(); }
  // Back to the top: the recent button is selected again.
  panel->ScrollToRecentCategory(0);
  Step(60);
  EXPECT_EQ(panel->shownStrip()->currentCategory(), kRecentSectionId);
  for (auto* w : panel->list()->visibleWidgets())
    if (auto* shown = dynamic_cast<MessageStickersPackPanel*>(w)) { EXPECT_TRUE(inOrder(shown)) << shown->stickerPackId(); }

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
#include "support/GalleryChoice.h"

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
