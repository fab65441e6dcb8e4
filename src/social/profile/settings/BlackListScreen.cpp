/*
 * Shows the blocked players and lets the user remove them one by one. A show that brings its own
 * players displays them; otherwise the screen runs a task that requests the list and hands the
 * answer to the view. The view keeps a copy of the players beside the adapter's rows, and both
 * must stay in the same order because a removal uses one index for both. A press in a row travels
 * through the adapter's callback to the view, which checks the player state, then asks the screen
 * to change the black list.
 */
#include "social/profile/settings/BlackListScreen.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/ClansContactsRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerAvatar);

VORL_SCREEN_RESOURCE(BlackListScreen, "BlackListScreen", BlackListScreenView)

using Response = Network::BlackListGetProfilesResponse;

namespace {
UI::Openers* BlackListUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The sample ids run from 9500 to 9502. The names cover plain text, text that looks like markup,
// and full-width letters with an emoji.
std::vector<ShortProfile> GalleryUsers() {
  std::vector<ShortProfile> users;
  const char* names[] = {"Blocked Bob", "<marquee>spam</marquee>", "Ｔｒｏｌｌ 🤡"};
  uint64_t id = 9500;
  for (const char* name : names) {
    ShortProfile p;
    p.userId = id++;
    p.firstName = name;
    p.age = 30;
    users.push_back(std::move(p));
  }
  return users;
}
}  // namespace

VORL_GALLERY_SAMPLE(BlackListScreen, "default", [] { return std::any(BlackListUsers{GalleryUsers()}); })

// ---- Row

void BlackListPlayerSlot::OnCreated() { Bind(); }

void BlackListPlayerSlot::Bind() {
  // A row may be bound before its own parts were made.
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void BlackListPlayerSlot::Initialize(const ShortProfile& data, std::function<void(const ShortProfile&)> itemPressed) {
  Bind();
  // A blocked player's picture stays hidden here as everywhere else.
  if (_avatar) _avatar->LoadAvatar(data.photo, true);
  if (_name) {
    // The full name: the row is the one place that tells the player whom they blocked.
    NameWithIconsData line = data.GetNameWithIconsAndClanEmblemData(IconSize::Small, 0);
    // Replaces whatever name the icon data was built with; the icons and the emblem stay.
    line.name = data.firstName;
    _name->SetNameWithAdditionInfo(line, &data.achievementMedals);
  }
  if (!_removeButton) return;
  // A row initialised again for another player would otherwise keep the earlier listener and
  // report both players on one press.
  _removeButton->onClick.RemoveAllListeners();
  // The listener owns copies of the player and the callback, because the `data` reference may end
  // before the button is pressed.
  _removeButton->onClick.AddListener([data, itemPressed = std::move(itemPressed)] {
    if (itemPressed) itemPressed(data);
  });
}

// ---- Screen

engine::Routine BlackListScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Every show without a list of its own shows the server's, never the one of an earlier show.
  _parameter = {};
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  // Checked after the base class has finished its showing, when a list passed as the parameter has
  // had its chance to arrive.
  if (_parameter.users.empty()) LoadFromServer();
}

void BlackListScreen::LoadFromServer() {
  // The callbacks hold the screen weakly, so a pending request doesn't keep it alive. Each one
  // locks the pointer again and does nothing to a screen that is gone.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResult<std::shared_ptr<Response>>>(
      [self](std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Response>>> s) -> engine::Routine {
        auto screen = std::static_pointer_cast<BlackListScreen>(self.lock());
        if (!screen) return engine::Routine{};
        return screen->GetBlackListProfiles(std::move(s));
      });
  task->onCompletedResult.Add([self](const std::shared_ptr<Response>& answer) {
    auto screen = std::static_pointer_cast<BlackListScreen>(self.lock());
    if (auto* view = screen ? screen->_view() : nullptr; view && answer) view->Init(answer->users);
  });
  task->onFailed.Add([self](const std::string& error) {
    Logg::LogError("Get BlackList profile request is failed! " + error);
    if (auto screen = std::static_pointer_cast<BlackListScreen>(self.lock())) screen->GoPreviousScreen();
  });
  // Both result handlers are already attached here, so an answer that comes at once isn't missed.
  // With the UI present the task is handed to the loading spinner; without it the task is started
  // directly.
  if (auto* ui = BlackListUi()) ui->ShowLoadingSpinner(task);
  else task->Start();
}

// Runs as the body of the task made in `LoadFromServer` and reports its outcome through `state`,
// either completed with a non-empty list or failed with a text.
engine::Routine BlackListScreen::GetBlackListProfiles(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Response>>> state) {
  Network::BackendConnection* backend = _links ? _links->backendConnection : nullptr;
  if (!backend) {
    state->OnFailed("no backend connection");
    co_return;
  }
  co_await backend->SendServerRequestAsync<Network::BlackListGetProfilesRequest, Response>(state,
                                                                                           Network::BlackListGetProfilesRequest{});
  // The request has already reported its own failure, so nothing is added to it.
  if (state->isFailed()) co_return;
  // An empty list also counts as a failure, not as an empty screen; the task's failure handler
  // logs the text and goes back to the previous screen.
  if (!state->result()) state->OnFailed("state.result == null");
  else if (state->result()->users.empty()) state->OnFailed("state.result.users.IsNullOrEmpty())");
  else state->Complete();
}

void BlackListScreen::DeleteFromBlackList(uint64_t userId) {
  if (_links && _links->playerStats) _links->playerStats->blackList().DeleteFromBlackList(userId);
}

void BlackListScreen::GoPreviousScreen() {
  if (auto* ui = BlackListUi()) ui->ShowPreviousScreen();
}

void BlackListScreenView::Init(const std::vector<ShortProfile>& users) {
  // The copy is kept even without an adapter, so `users()` still answers.
  _users = users;
  if (!_listAdapter) return;
  // The press callback is set before the data so that rows made by `SetData` can already receive
  // it.
  _listAdapter->Initialization([self = weak<BlackListScreenView>()](const ShortProfile& profile) {
    if (auto* v = self.get()) v->OnDeleteUserPressed(profile);
  });
  _listAdapter->SetData(_users);
}

void BlackListScreenView::OnDeleteUserPressed(const ShortProfile& profile) {
  auto* model = _viewModel();
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // Only a listed player leaves the list: the player state says whom the own player blocked.
  if (!model || !stats || !stats->blackList().IsPlayerInBlackList(*const_cast<ShortProfile&>(profile).readOnly())) return;
  // Copied first because `profile` can refer to the player held by the row's own listener, which
  // may go away with the row.
  const uint64_t userId = profile.userId;
  model->DeleteFromBlackList(userId);
  // Only the first entry with the id is removed. With ids 7, 8, 9 and 8 pressed, `i` is 1, so the
  // second player and the second row go together.
  for (size_t i = 0; i < _users.size(); ++i) {
    if (_users[i].userId != userId) continue;
    _users.erase(_users.begin() + static_cast<std::ptrdiff_t>(i));
    if (_listAdapter) _listAdapter->RemoveItemAt(static_cast<int>(i));
    break;
  }
}

void BlackListScreenView::OnBackPressed() {
  if (auto* m = _viewModel()) m->GoPreviousScreen();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kBlackListViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::BlackListPlayerSlot>("BlackListPlayerSlot");
  engine::ComponentRegistry::Register<Vorl::BlackLstOsaListAdapter>("BlackLstOsaListAdapter");
  return true;
}();
}  // namespace
