/*
 * Turns players entering and leaving a room into a queue of loaded animations and plays them in
 * turn with a name banner. Enqueue filters by effect version and starts Load, a routine that
 * instantiates the view, hides it and appends it to `_queue`. ShowingLoop, started by Initialize
 * and stopped by Clear, takes elements from the front and drives the RichEffectsRoomBase found for
 * their version. Views are held by weak handles, since one may be destroyed while it is queued or
 * playing. The reward preview stands apart and shares no state with the queue.
 */
#include "shop/offers/RichEffectsRoomPlayer.h"

#include <string>

#include "analytics/HangStatistics.h"
#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/common/Extensions.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/RichEffectView.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::UI::RichEffects {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::NameWithIcons);

namespace {
constexpr const char* kMissingLayout = "cant get RichEffectsRoomBase from _richEffectsRoom";

std::string Localized(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }

const char* TypeName(EffectType type) {
  switch (type) {
    case EffectType::RoomEnter: return "RoomEnter";
    case EffectType::RoomExit: return "RoomExit";
    case EffectType::MoveToCenter: return "MoveToCenter";
    case EffectType::PlayerChoose: return "PlayerChoose";
  }
  return "RoomEnter";
}
}  // namespace

// ---- One version's layout

void RichEffectsRoomBase::OnCreated() { BindParts(); }

// The tweens hold a raw pointer to the panel, so they are ended with the layout.
void RichEffectsRoomBase::OnDestroying() { _nameSequence.Kill(); }

void RichEffectsRoomBase::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

RichEffectView* RichEffectsRoomBase::StartEffect(const RichEffectQueueElement& element) {
  BindParts();
  RichEffectView* view = element.instance.get();
  if (!view) return nullptr;
  // Exit effects have a place of their own and the other types share the enter one. Without a
  // placeholder the view stays under the player, where Load put it.
  engine::SceneObject* place = element.type == EffectType::RoomExit ? _exitPlaceholder : _enterPlaceholder;
  if (place) view->sceneObject()->SetParent(place);
  view->sceneObject()->SetActive(true);
  view->Restart();
  return view;
}

void RichEffectsRoomBase::SetNamePanel(const Profile* profile, EffectType type) {
  if (!profile) return;
  BindParts();
  // The part with icons takes precedence; the plain first name is the fallback for a layout
  // without it.
  if (_nameWithIcons) {
    const NameWithIconsData data = profile->GetNameWithIconsData(IconSize::Small, 20);
    _nameWithIcons->SetNameWithIcons(&data, false);
  } else if (_nameText) {
    _nameText->SetText(profile->firstName);
  }
  const bool female = profile->gender == Gender::Female;
  const char* key = "";
  if (type == EffectType::RoomEnter) key = female ? "ostrel_rich_effect_enter_room_female" : "ostrel_rich_effect_enter_room_male";
  else if (type == EffectType::RoomExit) key = female ? "ostrel_rich_effect_exit_room_female" : "ostrel_rich_effect_exit_room_male";
  if (_genderText) _genderText->SetText(Localized(key, "User enter or exit room!"));
}

void RichEffectsRoomBase::PlayName(float effectAnimDuration) {
  BindParts();
  if (!_namePanel) return;
  // The old sequence moves the same panel and would pull against the new one.
  _nameSequence.Kill();
  engine::RectTransform* panel = _namePanel;
  // Read once, before the first slide. Read again during a slide, it would be a point on the way,
  // and the banner would settle there.
  if (!_namePanelRest) _namePanelRest = panel->anchoredPosition();
  const engine::Vector2 rest = *_namePanelRest;
  // A banner cut short by the next one starts again from its rest.
  panel->SetAnchoredPosition(rest);
  const float width = panel->width();
  // At a width of 400 the slides aim at -380 for the hold and -800 for the way out. With a hold of
  // 2.5 the run takes 0.5 + 2.5 + 0.5 = 3.5 seconds, then the callback puts the panel back.
  _nameSequence = engine::Sequence();
  _nameSequence.Append(engine::Tweens::MoveX(panel, -0.95f * width, nameAnimDuration).SetEase(engine::Ease::OutExpo))
      .AppendInterval(effectAnimDuration)
      .Append(engine::Tweens::MoveX(panel, -2.0f * width, nameAnimDuration).SetEase(engine::Ease::InExpo))
      .AppendCallback([panel, rest] { panel->SetAnchoredPosition(rest); });
  _nameSequence.SetLink(this);
}

// ---- The player

RichEffectsRoomBase* RichEffectsRoomPlayer::layout(EffectVersion version) const {
  auto it = _layouts.find(version);
  return it == _layouts.end() ? nullptr : it->second;
}

void RichEffectsRoomPlayer::Initialize() {
  // Makes a repeated call start over: the old loop stops before a new one starts, so that two
  // loops don't take from one queue.
  Clear();
  std::vector<RichEffectsRoomBase*> layouts;
  sceneObject()->FindComponentsInChildren(layouts, true);
  _richEffectsRoom.clear();
  for (RichEffectsRoomBase* base : layouts) {
    const auto version = engine::TemplateValue(base->sceneObject(), "effectVersion");
    // Compared as text: "3" gives Xxl, while another value or none gives Rich.
    _richEffectsRoom.push_back({version && *version == "3" ? EffectVersion::Xxl : EffectVersion::Rich, base});
  }
  // The first layout of a version shows it.
  for (const RichEffectsRoomType& pair : _richEffectsRoom) _layouts.emplace(pair.version, pair.layout);
  _loop = StartRoutine(ShowingLoop());
}

// `_removals` is kept on purpose of the loads under way: they compare it with the count read at
// their start, and a reset to 0 could drop a wanted view or keep a removed one.
void RichEffectsRoomPlayer::Clear() {
  // The queued effects go with their objects; one still loading joins the next queue.
  for (auto& element : _queue)
    if (RichEffectView* view = element.instance.get()) engine::SceneObject::Destroy(view->sceneObject());
  _queue.clear();
  _layouts.clear();
  StopRoutine(_loop);
  _loop = {};
  // The playing view has left the queue, so it is removed separately; the handle gives null once
  // the view is gone.
  if (RichEffectView* view = _currentEffect.get()) engine::SceneObject::Destroy(view->sceneObject());
  _currentEffect = {};
}

void RichEffectsRoomPlayer::OnDestroying() { Clear(); }

void RichEffectsRoomPlayer::OnUserEnter(std::shared_ptr<const Profile> profile) { Enqueue(std::move(profile), EffectType::RoomEnter); }

void RichEffectsRoomPlayer::OnUserExit(std::shared_ptr<const Profile> profile) { Enqueue(std::move(profile), EffectType::RoomExit); }

void RichEffectsRoomPlayer::RemoveUserEffects(uint64_t userId) {
  // Counted even if nothing is queued, which is how a running Load learns of it. A load begun at 0
  // finds 1 and drops its view; an entrance begun afterwards starts from 1 and is kept.
  ++_removals[userId];
  for (auto it = _queue.begin(); it != _queue.end();) {
    std::shared_ptr<const Profile> profile = it->profile.lock();
    // An element whose profile has expired has no id to compare and stays; ShowingLoop destroys
    // its view when it reaches the front.
    if (it->type == EffectType::RoomExit || !profile || profile->userId != userId) {
      ++it;
      continue;
    }
    if (RichEffectView* view = it->instance.get()) engine::SceneObject::Destroy(view->sceneObject());
    it = _queue.erase(it);
  }
}

uint32_t RichEffectsRoomPlayer::removals(uint64_t userId) const {
  auto it = _removals.find(userId);
  return it == _removals.end() ? 0 : it->second;
}

void RichEffectsRoomPlayer::Enqueue(std::shared_ptr<const Profile> profile, EffectType type) {
  if (!profile) return;
  const ActiveEffect* effect = profile->GetActiveEffect(type);
  // A classic effect plays on the seat.
  if (!effect || effect->version == EffectVersion::Classic || effect->version == EffectVersion::None) return;
  StartRoutine(Load(std::move(profile), effect->effectId, type, effect->version));
}

engine::Routine RichEffectsRoomPlayer::Load(std::shared_ptr<const Profile> profile, int effectId, EffectType type,
                                            EffectVersion version) {
  auto* resources = VorlAddressableResourcesProvider::instance();
  const std::string address = kAddressPrefix + std::to_string(effectId);
  if (!resources) {
    Logg::LogError("Creating RichEffectView from address " + address + " is failed with error: no resources");
    co_return;
  }
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<RichEffectView*>>();
  // Taken before the wait: afterwards `this` may be gone, and `self` tells so without touching a
  // member. That is why the test below asks it before calling `removals`.
  auto self = weak<RichEffectsRoomPlayer>();
  const uint64_t userId = profile->userId;
  const uint32_t removedBefore = removals(userId);
  co_await resources->InstantiateEffect<RichEffectView>(state, address);
  RichEffectView* view = state->result();
  if (state->isFailed() || !view) {
    Logg::LogError("Creating RichEffectView from address " + address + " is failed with error: " + state->error());
    co_return;
  }
  // Gone, or the player left while it loaded (an exit effect plays all the same).
  if (!self || (type != EffectType::RoomExit && removals(userId) != removedBefore)) {
    engine::SceneObject::Destroy(view->sceneObject());
    co_return;
  }
  // Waits out of sight under the player until its turn.
  view->sceneObject()->SetParent(sceneObject());
  view->sceneObject()->SetActive(false);
  // The element holds the view weakly, and the profile too unless this is an exit. Then `leaving`
  // keeps the profile alive until the element is played or dropped.
  _queue.push_back(RichEffectQueueElement{effectId, view->weak<RichEffectView>(), type, version, profile,
                                          type == EffectType::RoomExit ? profile : nullptr});
}

// One pass takes one element. With a duration of 2.5 and a pause of 2.0 the banner starts at 0,
// the effect at 0.5 and the next element is taken at 5.5, two seconds after the banner ended at
// 3.5.
engine::Routine RichEffectsRoomPlayer::ShowingLoop() {
  while (true) {
    while (_queue.empty()) co_await engine::WaitSeconds(loopCd);
    // Read for each effect, so a module that arrived while the queue was empty counts.
    float pause = defaultEffectCd;
    if (GameConfig::hasInstance())
      if (auto record = GameConfig::ModuleConfig<Config::RichEffectsConfig>()) pause = record->delayTime;
    RichEffectQueueElement element = std::move(_queue.front());
    _queue.pop_front();
    std::shared_ptr<const Profile> profile = element.profile.lock();
    RichEffectView* view = element.instance.get();
    // Ends the pass without a wait, so a run of dead elements is skipped at once.
    if (!profile || !view) {
      if (view) engine::SceneObject::Destroy(view->sceneObject());
      continue;
    }
    RichEffectsRoomBase* base = layout(element.version);
    if (base) base->SetNamePanel(profile.get(), element.type);
    else Logg::LogError(kMissingLayout);
    float duration = view->GetAnimDuration();
    // A view that reports no length gets the average, so the banner still holds and the loop still
    // waits.
    if (duration <= 0) duration = averageEffectDuration;
    const std::string name = std::string(TypeName(element.type)) + "_" + std::to_string(element.effectId);
    if (HangStatistics::hasInstance()) HangStatistics::instance()->EffectPlaybackStarted(duration + nameAnimDuration, name);
    if (base) base->PlayName(duration);
    else Logg::LogError(kMissingLayout);
    co_await engine::WaitSeconds(nameAnimDuration);
    // The view may have been destroyed during the wait, leaving `view` dangling, so the weak
    // handle is asked before the raw pointer is used again.
    if (!element.instance) continue;
    if (base) {
      RichEffectView* started = base->StartEffect(element);
      _currentEffect = element.instance;
      played.push_back(name);
      // The finish callback goes through a weak handle, so it does nothing for a view that Clear
      // has already removed.
      if (started)
        started->Init([effect = element.instance] {
          if (RichEffectView* v = effect.get()) engine::SceneObject::Destroy(v->sceneObject());
        }, false, false);
    } else {
      Logg::LogError(kMissingLayout);
      engine::SceneObject::Destroy(view->sceneObject());
    }
    co_await engine::WaitSeconds(duration + nameAnimDuration + pause);
  }
}

// ---- Reward preview

void RichEffectRewardPreview::OnCreated() { BindParts(); }

void RichEffectRewardPreview::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void RichEffectRewardPreview::Init(const EffectItem* effect, PreviewClick onPreviewClick, bool shortTime) {
  if (!effect) return;
  BindParts();
  if (_icon && GameConfig::hasInstance() && GameConfig::instance()->effects)
    _icon->Load(GameConfig::instance()->effects->GetEffectImgUrl(*effect), 0.3f);
  if (_timeText) {
    // With an amount of "7" and the fallback texts, the short form reads "7d" and the long one
    // "For 7 days".
    std::string text = shortTime ? "{amount}" + Localized("day_short", "d") : Localized("ostrel_event_contest_timer_sticker", "For {amount} days");
    const std::string amount = Utils::Extensions::IntToApproxDaysString(effect->duration);
    // 8 is the length of "{amount}". The first placeholder is replaced; a translation without one
    // is shown as it is.
    if (auto at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, amount);
    _timeText->SetText(text);
  }
  _onPreviewClick = std::move(onPreviewClick);
  if (_previewButton) {
    // Without this a second Init would keep the earlier listener, and one click would run the
    // callback twice.
    _previewButton->onClick.RemoveAllListeners();
    // Copied out because the listener outlives this call, while `effect` need not.
    const EffectType type = effect->type;
    const EffectVersion version = effect->version;
    const int id = effect->effectId;
    auto self = weak<RichEffectRewardPreview>();
    _previewButton->onClick.AddListener([self, type, version, id] {
      if (auto* preview = self.get(); preview && preview->_onPreviewClick) preview->_onPreviewClick(type, version, id);
    });
  }
}

}  // namespace Vorl::UI::RichEffects

namespace {
[[maybe_unused]] const bool kRichEffectsRoomRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::RichEffects::RichEffectsRoomPlayer>("RichEffectsRoomPlayer");
  engine::ComponentRegistry::Register<Vorl::UI::RichEffects::RichEffectsRoomBase>("RichEffectsRoomBase");
  engine::ComponentRegistry::Register<Vorl::UI::RichEffects::RichEffectRewardPreview>("RichEffectRewardPreview");
  return true;
}();
}  // namespace
