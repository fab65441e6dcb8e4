#pragma once
// The conversations' end-to-end fixture, shared by the two halves of those tests (each half
// compiles on its own, since together they needed most of a compile's 1.5 GB): the app against
// the sandbox's messenger, with the helpers that open the list and a conversation and read the
// rows and bubbles shown.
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

using namespace Vorl;

// One fixture class for both halves (outside an unnamed namespace), so that their tests form one suite.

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

}  // namespace startup_test
