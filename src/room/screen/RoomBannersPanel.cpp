/*
 * Picks the event banners that the room strip may show and lets them take turns. Setup asks the
 * services which events are on, puts their banners in random order and hides them all; Initialize
 * then fills in their data and starts the rotation. The services must therefore be given before
 * Setup, and Setup must run before Initialize. The rotation works on its own copy of the list, so
 * a new selection takes effect only with the next Initialize.
 */
#include "room/screen/RoomBannersPanel.h"

#include <algorithm>
#include <random>
#include <utility>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/Prefab.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/WinStreakService.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::TimerBase);
VORL_PART_BINDING(Vorl::Room::RoomBannerWithTimer);

namespace Vorl::Room {

// ---- One banner

void RoomBannerWithTimer::OnCreated() {
  ARoomBanner::OnCreated();
  BindTimerParts();
}

void RoomBannerWithTimer::BindTimerParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The end time is in Unix seconds and is converted for the countdown. Timer and alert mark are
// both optional.
void RoomBannerWithTimer::Initialize(int64_t endTime, std::function<void()> onPressed, bool showAlertIcon) {
  // A banner waiting for its turn is inactive and has not bound its parts yet: its countdown and
  // alert mark are set now all the same, so it shows them from its first frame.
  BindTimerParts();
  ARoomBanner::Initialize(std::move(onPressed));
  _endTime = endTime;
  if (_timer) _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(endTime));
  if (_alertIcon) _alertIcon->SetActive(showAlertIcon);
}

bool RoomBannerWithTimer::isAlertShown() const { return _alertIcon && _alertIcon->isActive(); }
bool RoomBannerWithTimer::isShown() const { return sceneObject()->isActive(); }

// ---- The strip

namespace {

// A missing service, a missing model and a disabled event all give null, so callers need only one
// test.
std::shared_ptr<RewardTrackModel> EnabledModel(const RewardTrackService* service, RewardTrackEventType type) {
  if (!service) return nullptr;
  auto model = service->GetModelByType(type);
  return model && model->isEnabled ? model : nullptr;
}

}  // namespace

void RoomBannersPanel::OnCreated() { BindParts(); }

void RoomBannersPanel::BindParts() {
  // The banners may be made after the strip itself: what is missing is looked for again.
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// The rotation runs on the shared routine host, not on this component, so it has to be stopped
// explicitly when the panel goes.
void RoomBannersPanel::OnDestroying() { StopRotation(); }

void RoomBannersPanel::SetupDependencies(WinStreakService* winStreakService, RewardTrackService* rewardTrackService) {
  _winStreakService = winStreakService;
  _rewardTrackService = rewardTrackService;
}

bool RoomBannersPanel::isWinStreakButtonActive() const { return _winStreakService && _winStreakService->isActive(); }
bool RoomBannersPanel::isRewardTrackOceanActive() const {
  return EnabledModel(_rewardTrackService, RewardTrackEventType::Ocean) != nullptr;
}
bool RoomBannersPanel::isRewardTrackSpaceActive() const {
  return EnabledModel(_rewardTrackService, RewardTrackEventType::Space) != nullptr;
}
// Two kinds of event share one banner, so either of them is enough to give it a turn.
bool RoomBannersPanel::isStickerRushActive() const {
  return EnabledModel(_rewardTrackService, RewardTrackEventType::StickerRush) ||
         EnabledModel(_rewardTrackService, RewardTrackEventType::StickerRushRetroStore);
}

void RoomBannersPanel::Setup(bool isEnabled, std::function<void()> onPressed) {
  BindParts();
  _onPressed = std::move(onPressed);
  sceneObject()->SetActive(isEnabled);
  _activeBanners.clear();
  const std::pair<bool, RoomBannerWithTimer*> candidates[] = {{isWinStreakButtonActive(), _winStreakBanner},
                                                               {isRewardTrackOceanActive(), _rewardTrackOceanBanner},
                                                               {isRewardTrackSpaceActive(), _rewardTrackSpaceBanner},
                                                               {isStickerRushActive(), _stickerRushBanner}};
  // An event that is on but has no banner in the template is left out, so the list holds no null
  // pointers.
  for (const auto& [active, banner] : candidates)
    if (active && banner) _activeBanners.push_back(banner);
  // Each banner draws its own random key; the order of the keys is the order of the turns.
  static std::mt19937 random{std::random_device{}()};
  // If win streak, ocean and space draw 70, 12 and 45, the turns go ocean, space, win streak.
  // Equal keys keep the order of the candidates.
  std::vector<std::pair<uint32_t, RoomBannerWithTimer*>> keyed;
  for (RoomBannerWithTimer* banner : _activeBanners) keyed.emplace_back(random(), banner);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) _activeBanners[i] = keyed[i].second;
  // Hides the banners that are no longer active as well as the chosen ones, and ends a rotation
  // still running on the former list. Nothing shows again until Initialize.
  Clear();
}

// Refreshes the banners' data without changing the list or the order of turns. The win-streak
// banner is filled whenever its service exists, even if the event is off; whether it gets a turn
// was settled in Setup.
void RoomBannersPanel::UpdateButtons() {
  BindParts();
  if (_winStreakBanner && _winStreakService) _winStreakBanner->Initialize(_winStreakService->GetFinishTime(), _onPressed, false);
  const std::pair<RewardTrackEventType, RoomBannerWithTimer*> kinds[] = {
      {RewardTrackEventType::Ocean, _rewardTrackOceanBanner},
      {RewardTrackEventType::Space, _rewardTrackSpaceBanner},
      {RewardTrackEventType::StickerRush, _stickerRushBanner},
      // Both sticker rushes write the one banner; the retro store's, being later, stands.
      {RewardTrackEventType::StickerRushRetroStore, _stickerRushBanner}};
  for (const auto& [type, banner] : kinds) {
    auto model = EnabledModel(_rewardTrackService, type);
    if (model && banner) banner->Initialize(model->GetFinishTime(), _onPressed, model->hasReward);
  }
}

void RoomBannersPanel::Initialize() {
  UpdateButtons();
  StopRotation();
  // The former rotation is stopped just before this, otherwise two routines would show and hide
  // the same banners.
  _changeRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(ChangeRoutine(_activeBanners));
}

// Can be called repeatedly: the handle is emptied after stopping, and an empty one is skipped.
void RoomBannersPanel::StopRotation() {
  if (!_changeRoutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_changeRoutine);
  _changeRoutine = {};
}

void RoomBannersPanel::Clear() {
  StopRotation();
  // The sticker-rush banner goes too: left shown, it would stand over the next banner's turn.
  for (RoomBannerWithTimer* banner :
       {_winStreakBanner.get(), _rewardTrackOceanBanner.get(), _rewardTrackSpaceBanner.get(), _stickerRushBanner.get()})
    if (banner) banner->SetActive(false);
}

// No banner ends the routine at once, and a single one is shown and left standing. Only two or
// more take turns.
engine::Routine RoomBannersPanel::ChangeRoutine(std::vector<RoomBannerWithTimer*> banners) {
  if (banners.empty()) co_return;
  // The banners are the panel's children: the panel's life token stands for theirs.
  engine::Weak<RoomBannersPanel> self = weak<RoomBannersPanel>();
  if (banners.size() == 1) {
    banners.front()->Show();
    co_return;
  }
  RoomBannerWithTimer* previous = nullptr;
  // The index wraps round: three banners go 0, 1, 2, 0. On the first turn there is no previous
  // banner to hide.
  for (size_t next = 0;; next = (next + 1) % banners.size()) {
    // Tested again after each wait, before any banner is touched, because the panel may have gone
    // in the meantime and the raw banner pointers with it.
    if (!self.get()) co_return;
    if (previous) previous->Hide();
    banners[next]->Show();
    previous = banners[next];
    co_await engine::WaitSeconds(kChangeSeconds);
  }
}

}  // namespace Vorl::Room

namespace {
// Evaluated during static initialisation, so that both classes are registered by name without an
// explicit call.
[[maybe_unused]] const bool kRoomBannersPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::RoomBannerWithTimer>("RoomBannerWithTimer");
  engine::ComponentRegistry::Register<Vorl::Room::RoomBannersPanel>("RoomBannersPanel");
  return true;
}();
}  // namespace
