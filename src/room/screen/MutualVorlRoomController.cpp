/*
 * Turns a mutual yes at the table into a skeletal animation, and runs the small hint that slides
 * in and out. The controller listens to the room screen's signal, takes the animation id from the
 * room state and hands it to the player. The player asks its provider for the skeleton and passes
 * it to the view, which loops it and reports the end of the first cycle. That report travels back
 * as a callback, and the controller uses it to hide the player. Weak handles guard the callbacks,
 * because the objects they name may be gone by then.
 */
#include "dialogs/social/SimpleSpinePlayer.h"
#include "room/screen/MutualVorlRoomController.h"

#include <utility>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl::Room {
namespace {

constexpr const char* kAnimationName = "animation";

// "id=name:seconds;..." into (id, skeleton data with one "animation" of that length).
std::vector<std::pair<int, std::shared_ptr<const engine::SkeletonDataAsset>>> ParseSkeletonTable(const std::string& text) {
  // "3=kiss:2.5;4=hug" gives id 3 with name "kiss" and 2.5 seconds, then id 4 with name "hug" and
  // the default 1 second. Empty entries, as after a trailing ";", and entries without an id before
  // "=" are skipped. Repeated ids are kept in written order, so a lookup finds the first.
  std::vector<std::pair<int, std::shared_ptr<const engine::SkeletonDataAsset>>> entries;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(';', at), text.size());
    const std::string entry = text.substr(at, end - at);
    at = end + 1;
    const size_t eq = entry.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    const std::string value = entry.substr(eq + 1);
    const size_t colon = value.find(':');
    try {
      const float seconds = colon == std::string::npos ? 1.0f : std::stof(value.substr(colon + 1));
      const std::string name = value.substr(0, colon);
      // The skeleton the app ships under that name draws it; without one the entry only keeps time.
      std::shared_ptr<const engine::SkeletonDataAsset> asset =
          engine::IsPlainFileName(name) ? engine::LoadShippedSkeleton("Skeletons/" + name) : nullptr;
      if (!asset || !asset->FindAnimation(kAnimationName)) asset = engine::SkeletonDataAsset::WithAnimations(name, {{kAnimationName, seconds}});
      entries.emplace_back(std::stoi(entry.substr(0, eq)), std::move(asset));
    } catch (const std::exception&) {
      // An entry whose id or length is not a number is left out.
    }
  }
  return entries;
}

}  // namespace

// ---- Animation tables

const MutualVorlAnimationDataInfo* MutualVorlAnimationData::GetDataInfo(int id) const {
  for (const auto& info : _dataInfos)
    if (info.id == id) return &info;
  return nullptr;
}

MutualVorlAnimationData MutualVorlAnimationData::Parse(const std::string& text) {
  MutualVorlAnimationData data;
  for (auto& [id, asset] : ParseSkeletonTable(text)) data._dataInfos.push_back({id, std::move(asset)});
  return data;
}

// A missing id is logged here, whereas the mutual table's lookup returns null silently and leaves
// the logging to the player.
std::shared_ptr<const engine::SkeletonDataAsset> MoveToCenterSpineData::GetSkeletonDataById(int id) const {
  for (const auto& entry : _animationData)
    if (entry.id == id) return entry.skeletonDataAsset;
  Logg::LogError("[MoveToCenterSpineData] SkeletonDataAsset with id: " + std::to_string(id) + " not found");
  return nullptr;
}

MoveToCenterSpineData MoveToCenterSpineData::Parse(const std::string& text) {
  MoveToCenterSpineData data;
  for (auto& [id, asset] : ParseSkeletonTable(text)) data._animationData.push_back({id, std::move(asset)});
  return data;
}

// The flag is set before the outcome is known, so a prefab without the table is asked once and not
// again. Entries already put into _animationData win over the prefab's. The method is const
// because GetSkeletonData is, hence the cast for this one late fill.
void MutualVorlAnimationSoProvider::ReadTable() const {
  if (_tableRead) return;
  _tableRead = true;
  if (!_animationData._dataInfos.empty()) return;
  if (auto table = engine::TemplateValue(sceneObject(), "mutualVorlAnimations"))
    const_cast<MutualVorlAnimationSoProvider*>(this)->_animationData = MutualVorlAnimationData::Parse(*table);
}

std::shared_ptr<const engine::SkeletonDataAsset> MutualVorlAnimationSoProvider::GetSkeletonData(int id) const {
  ReadTable();
  const MutualVorlAnimationDataInfo* info = _animationData.GetDataInfo(id);
  return info ? info->skeletonDataAsset : nullptr;
}

// ---- View and player

void MutualVorlAnimationView::OnCreated() {
  _player = sceneObject()->FindComponent<FeatureDialogs::SimpleSpinePlayer>();
  if (!_player) _player = sceneObject()->MakeComponent<FeatureDialogs::SimpleSpinePlayer>();
}

engine::SkeletonAnimation* MutualVorlAnimationView::skeletonGraphic() const { return _player ? _player->skeletonGraphic() : nullptr; }

void MutualVorlAnimationView::PlayAnimation(std::shared_ptr<const engine::SkeletonDataAsset> skeletonData,
                                            std::function<void()> onEnded) {
  if (!skeletonData) {
    Logg::LogError("skeletonData is null");
    return;
  }
  // The loop plays on; the table's turn with it ends at the first cycle's end. A new animation
  // takes the place of one still in its first cycle, whose callback is then dropped.
  _onEnded = std::move(onEnded);
  if (!_player) return;
  auto self = weak<MutualVorlAnimationView>();
  _player->PlaySpine(std::move(skeletonData), kAnimationName, true, [self] {
    MutualVorlAnimationView* view = self.get();
    if (!view) return;
    // The callback is taken out before it runs, so later cycles of the loop find nothing to call.
    // A callback that starts another animation can also store its own successor without having it
    // erased afterwards.
    if (auto ended = std::exchange(view->_onEnded, nullptr)) ended();
  });
}

void MutualVorlAnimationPlayer::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _animationView = _namedAnimationView;
  if (!_animationView) _animationView = sceneObject()->FindComponentInChildren<MutualVorlAnimationView>(true);
}

void MutualVorlAnimationPlayer::SetActive(bool active) { sceneObject()->SetActive(active); }

void MutualVorlAnimationPlayer::PlayAnimation(int id, std::function<void()> onEnded) {
  auto data = _animationProvider ? _animationProvider->GetSkeletonData(id) : nullptr;
  // The player is not activated and onEnded is neither kept nor called when the provider is unset
  // or has no skeleton for the id.
  if (!data) {
    Logg::LogError("Skeleton data for id " + std::to_string(id) + " not found");
    return;
  }
  SetActive(true);
  if (_animationView) _animationView->PlayAnimation(std::move(data), std::move(onEnded));
}

// ---- Controller

void MutualVorlRoomController::Initialize(RoomScreenView* roomScreenView, RoomState* roomState, MutualVorlAnimationPlayer* player,
                                          const IMutualVorlAnimationProvider* provider,
                                          std::function<void(int)> onMutualVorlAnimationStarted) {
  // The old listener must go before the view pointer and token are overwritten, or it could no
  // longer be removed and a second Initialize would leave two listeners.
  Clear();
  _roomScreenView = roomScreenView;
  _roomState = roomState ? roomState->weak<RoomState>() : engine::Weak<RoomState>{};
  _player = player ? player->weak<MutualVorlAnimationPlayer>() : engine::Weak<MutualVorlAnimationPlayer>{};
  _onMutualVorlAnimationStarted = std::move(onMutualVorlAnimationStarted);
  if (player) player->Setup(provider);
  // In a tutorial room no listener is added, so mutual yeses start nothing there. The view is held
  // by a plain pointer and must live until Clear has run.
  if (_roomScreenView && !(roomState && roomState->isTutorial))
    _token = _roomScreenView->onMutualVorlHappened.AddListener([this] { OnMutualVorlHappened(); });
}

// A zero token means there is no subscription, which lets the destructor call this again after an
// explicit Clear.
void MutualVorlRoomController::Clear() {
  if (_roomScreenView && _token) _roomScreenView->onMutualVorlHappened.RemoveListener(_token);
  _token = 0;
}

void MutualVorlRoomController::OnMutualVorlHappened() {
  RoomState* state = _roomState.get();
  const int id = state ? state->mutualVorlAnimationId() : 0;
  // Zero stands for a round without an animation, and also for a room state that has gone; in both
  // cases the started callback stays silent too.
  if (id == 0) return;
  if (MutualVorlAnimationPlayer* player = _player.get()) {
    auto weakPlayer = _player;
    player->PlayAnimation(id, [weakPlayer] {
      if (MutualVorlAnimationPlayer* p = weakPlayer.get()) p->SetActive(false);
    });
  }
  // This runs as the animation starts, not at its end, and it also runs when the player object no
  // longer exists.
  if (_onMutualVorlAnimationStarted) _onMutualVorlAnimationStarted(id);
}

// ---- Promotional hint

void MutualVorlAnimatedHint::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::Button* button = _button;
  if (!button && _animatedContainer) button = _animatedContainer->sceneObject()->FindComponent<engine::Button>();
  auto self = weak<MutualVorlAnimatedHint>();
  if (button)
    button->onClick.AddListener([self] {
      if (auto* hint = self.get()) hint->OnPressed();
    });
}

void MutualVorlAnimatedHint::OnPressed() {
  if (_onPressed) _onPressed();
}

void MutualVorlAnimatedHint::Show(std::function<void()> onPressed) {
  _onPressed = std::move(onPressed);
  sceneObject()->SetActive(true);
  // A sequence left from an earlier show would otherwise hide the hint in the middle of this one
  // through its closing callback.
  _sequence.Kill(false);
  if (!_animatedContainer) return;
  const float width = _animatedContainer->size().x;
  engine::Sequence sequence;
  // With a container 300 wide the slide goes to 10 - 300 = -290 during the first 0.6 seconds. The
  // way back to 10 starts at 2.0 and ends at 2.6, and the appended callback then switches the
  // object off.
  sequence.Insert(0, engine::Tweens::MoveX(_animatedContainer, OFFSET - width, DURATION).SetEase(engine::Ease::InExpo));
  sequence.Insert(SHOWN_DURATION, engine::Tweens::MoveX(_animatedContainer, OFFSET, DURATION).SetEase(engine::Ease::InExpo));
  auto self = weak<MutualVorlAnimatedHint>();
  sequence.AppendCallback([self] {
    if (auto* hint = self.get()) hint->sceneObject()->SetActive(false);
  });
  sequence.SetLink(this);
  _sequence = sequence;
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kMutualVorlRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::MutualVorlAnimationSoProvider>("MutualVorlAnimationSoProvider");
  engine::ComponentRegistry::Register<Vorl::Room::MutualVorlAnimationView>("MutualVorlAnimationView");
  engine::ComponentRegistry::Register<Vorl::Room::MutualVorlAnimationPlayer>("MutualVorlAnimationPlayer");
  engine::ComponentRegistry::Register<Vorl::Room::MutualVorlAnimatedHint>("MutualVorlAnimatedHint");
  return true;
}();
}  // namespace
