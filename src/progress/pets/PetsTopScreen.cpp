/*
 * Fills the rating from one of two sources, a ready list passed as the show parameter or the
 * answer of the pets controller, and hands the entries to the view, which fills the list and the
 * row beneath it. A press goes back the other way, from the callback a row stores, through the
 * view, to the model that decides whether a profile opens. If there is no controller, or the
 * answer failed or is empty, the screen goes back and the view is not filled.
 */
#include "progress/pets/PetsTopScreen.h"

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/UiControls.h"
#include "net/records/PetRequestsRecords.h"
#include "progress/ProgressCollaborators.h"
#include "progress/pets/PetsController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_SCREEN_RESOURCE(PetsTopScreen, "PetsTopScreen", PetsTopScreenView)

namespace {

// The scores fall by 75 a place: 480, 405, 330, 255, 180, for user ids 9100 to 9104. The third
// name holds tag and ampersand characters, so the sample shows how a row draws them.
std::any PetsTopGallerySample() {
  PetsTopScreen::Shown shown;
  const char* names[] = {"Whiskers' keeper", "Lia", "<b>Kit</b> & co", "Bo", "Marta"};
  for (int i = 0; i < 5; ++i) {
    Config::PetTopUser entry;
    entry.rank = i + 1;
    entry.score = 480 - i * 75;
    entry.user = std::make_shared<ShortProfile>();
    entry.user->userId = 9100 + static_cast<uint64_t>(i);
    entry.user->firstName = names[i];
    shown.top.push_back(std::move(entry));
  }
  return std::any(std::move(shown));
}

// Returns 0 when no profile is available, so a caller must rule out 0 before comparing it with an
// entry's id.
uint64_t TopOwnUserId() {
  const PlayerStats* stats = PlayerStats::Current();
  return stats && stats->sharedProfile() ? stats->profile().userId : 0;
}

// An entry without a user, or a check made before the player's stats exist, counts as not blocked.
// It is asked when a row is drawn and again when a profile is opened, so a player blocked in
// between is refused too.
bool IsBlockedTopEntry(const Config::PetTopUser& entry) {
  PlayerStats* stats = PlayerStats::Current();
  return stats && entry.user && stats->blackList().IsPlayerInBlackList(entry.user->userId);
}

}  // namespace

VORL_GALLERY_SAMPLE(PetsTopScreen, "default", [] { return PetsTopGallerySample(); })

// ---- PetsTopPlayerSlot

void PetsTopPlayerSlot::Initialize(const Config::PetTopUser& data, std::function<void(const Config::PetTopUser&)> itemPressed) {
  // The row keeps its own copy because a press comes later, when the entry it was given may be
  // gone: the footer's entry is a local of the view's Initialize.
  _data = data;
  _pressed = std::move(itemPressed);
  ShowTopRow(data.rank, data.score, data.user.get(), IsBlockedTopEntry(data));
}

void PetsTopPlayerSlot::Press() {
  if (_pressed) _pressed(_data);
}

// ---- PetsTopScreen

PetsController* PetsTopScreen::petsController() const {
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->petsController : nullptr;
}

engine::Routine PetsTopScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  co_await AScreenViewModelWithStat::OnShowing(state, parameter);
  // The pointer form of any_cast gives null for an empty or different parameter instead of
  // throwing. A Shown with an empty list is treated the same way and falls through to the request.
  if (const auto* shown = std::any_cast<Shown>(&parameter); shown && !shown->top.empty()) {
    if (auto* view = _view()) view->Initialize(shown->top);
    co_return;
  }
  PetsController* pets = petsController();
  if (!pets) {
    GoPreviousScreen();
    co_return;
  }
  // Failure is answered by going back, so it stays off the showing's own state.
  auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<Network::PetGetTopResponse>>(1);
  co_await pets->GetTop(answer);
  // The order matters: the result is tested for null before its list is read. An empty list is
  // handled like a failure.
  if (answer->isFailed() || !answer->result() || answer->result()->top.empty()) {
    Logg::LogError("[PetsTopScreen] no pets top: " + answer->error());
    GoPreviousScreen();
    co_return;
  }
  // The view is fetched after the wait, not before it, and is skipped if there is none by then.
  if (auto* view = _view()) view->Initialize(answer->result()->top);
}

void PetsTopScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void PetsTopScreen::OpenUserProfile(const Config::PetTopUser& entry) {
  // The footer can be an entry without a user, so a press on it has to be harmless here.
  if (!entry.user || entry.user->userId == 0 || IsBlockedTopEntry(entry)) return;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(*entry.user);
}

// ---- PetsTopScreenView

void PetsTopScreenView::Initialize(const std::vector<Config::PetTopUser>& top) {
  // Rows hold this callback, so it carries a weak reference and a press after the view is gone
  // does nothing.
  _topList->Initialization([self = weak<PetsTopScreenView>()](const Config::PetTopUser& entry) {
    if (auto* view = self.get()) view->OnUserPressed(entry);
  });
  _topList->ClearData();
  _topList->SetData(top);
  // The own row is the player's place in the list, or the player at place 0 outside it.
  const uint64_t own = TopOwnUserId();
  Config::PetTopUser footer;
  bool found = false;
  // With the sample list and an own id of 9102, the third entry matches and the footer shows place
  // 3 with score 330. An own id of 0 matches nobody.
  for (const auto& entry : top)
    if (own != 0 && entry.user && entry.user->userId == own) {
      footer = entry;
      found = true;
      break;
    }
  if (!found)
    if (const PlayerStats* stats = PlayerStats::Current(); stats && stats->sharedProfile()) footer = Config::PetTopUser(stats->profile());
  _footer->Initialize(footer, [self = weak<PetsTopScreenView>()](const Config::PetTopUser& entry) {
    if (auto* view = self.get()) view->OnUserPressed(entry);
  });
}

void PetsTopScreenView::OnUserPressed(const Config::PetTopUser& entry) {
  if (auto* model = _viewModel()) model->OpenUserProfile(entry);
}

void PetsTopScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

void PetsTopScreenView::OnHide() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->SetBackButtonHandler(nullptr);
}

}  // namespace Vorl

namespace {
// Registration is a side effect of initialising this constant, so no call is needed; the value
// itself is not read.
[[maybe_unused]] const bool kPetsTopViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetsTopPlayerSlot>("PetsTopPlayerSlot");
  engine::ComponentRegistry::Register<Vorl::PetsTopOsaListAdapter>("PetsTopOsaListAdapter");
  return true;
}();
}  // namespace
