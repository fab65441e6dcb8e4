#pragma once
// The rich effects of a room: the large enter and exit animations of the players who own one,
// played over the room one at a time, each with a banner that carries the player's name. Effects
// are loaded on demand ("rich_effect_<id>") and queued in the order they finish loading; the queue
// plays while the hosting screen shows. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "net/records/GoodsRecords.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
class Image;
class Button;
class RectTransform;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class Profile;
class RichEffectView;
}  // namespace Vorl

namespace Vorl::Widgets {
class NameWithIcons;
}

namespace Vorl::UI::RichEffects {

// One effect waiting to play. The profile is held so the banner can still read it; a player whose
// profile went meanwhile is skipped. A leaving player's profile is kept by the element itself: the
// room lets go of the player as it tells that they left.
struct RichEffectQueueElement {
  int effectId = 0;
  engine::Weak<RichEffectView> instance;
  EffectType type = EffectType::RoomEnter;
  EffectVersion version = EffectVersion::None;
  std::weak_ptr<const Profile> profile;
  std::shared_ptr<const Profile> leaving;
};

// The layout of one effect version: where enter and exit effects play, and the name banner.
class RichEffectsRoomBase : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  static constexpr float nameAnimDuration = 0.5f;

  // Moves the effect under its placeholder and starts it from the beginning.
  RichEffectView* StartEffect(const RichEffectQueueElement& element);
  void SetNamePanel(const Profile* profile, EffectType type);
  // The banner slides in, holds for `effectAnimDuration`, slides out and goes back to its rest.
  void PlayName(float effectAnimDuration);
  engine::Text* genderText() const { return _genderText; }
  engine::Text* nameText() const { return _nameText; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _enterPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _exitPlaceholder);
  // The name line's icons, on the name text.
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _nameWithIcons, "_nameText");
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _genderText);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _namePanel);
  // Where the banner rests between its slides, off the room.
  std::optional<engine::Vector2> _namePanelRest;
  engine::Sequence _nameSequence;
};

// One version the player can show and the layout that shows it. The template pairs them: each
// layout under the player names its version ("effectVersion": 2 rich, 3 XXL; rich without one).
struct RichEffectsRoomType {
  EffectVersion version = EffectVersion::Rich;
  RichEffectsRoomBase* layout = nullptr;
};

class RichEffectsRoomPlayer : public Vorl::Utils::ValidateComponent {
 public:
  static constexpr float loopCd = 0.3f;
  static constexpr float defaultEffectCd = 2.0f;
  static constexpr float averageEffectDuration = 2.5f;
  static constexpr float nameAnimDuration = 0.5f;
  static constexpr const char* kAddressPrefix = "rich_effect_";

  // When the hosting screen shows: the version layouts are found and the showing loop starts.
  void Initialize();
  // When it hides: queued effects are dropped, the loop stops and a playing effect goes.
  void Clear();
  // A player took or left a seat (also the own player, for the rich and XXL versions).
  void OnUserEnter(std::shared_ptr<const Profile> profile);
  void OnUserExit(std::shared_ptr<const Profile> profile);
  // The player left before their entrance played: it goes from the queue, and one still loading
  // is dropped when it arrives. Exit effects stay: they are the leaving itself.
  void RemoveUserEffects(uint64_t userId);

  size_t queued() const { return _queue.size(); }
  RichEffectView* currentEffect() const { return _currentEffect.get(); }
  RichEffectsRoomBase* layout(EffectVersion version) const;
  // The template's version and layout pairs, in its order.
  const std::vector<RichEffectsRoomType>& richEffectsRoom() const { return _richEffectsRoom; }
  // The effects started, by their statistics name ("RoomEnter_12"), in order.
  std::vector<std::string> played;

 protected:
  void OnDestroying() override;

 private:
  void Enqueue(std::shared_ptr<const Profile> profile, EffectType type);
  engine::Routine Load(std::shared_ptr<const Profile> profile, int effectId, EffectType type, EffectVersion version);
  uint32_t removals(uint64_t userId) const;
  engine::Routine ShowingLoop();

  std::vector<RichEffectsRoomType> _richEffectsRoom;
  std::map<EffectVersion, RichEffectsRoomBase*> _layouts;
  std::deque<RichEffectQueueElement> _queue;
  engine::Weak<RichEffectView> _currentEffect;
  engine::RoutineHandle _loop;
  // How often each player's entrances were removed: a load begun before a removal is dropped.
  std::map<uint64_t, uint32_t> _removals;
};

// A rich effect shown as a reward or a product: its icon, how long it lasts and a preview button.
class RichEffectRewardPreview : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  using PreviewClick = std::function<void(EffectType, EffectVersion, int)>;
  void Init(const EffectItem* effect, PreviewClick onPreviewClick, bool shortTime);
  engine::Text* timeText() const { return _timeText; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _timeText);
  VORL_OPTIONAL_PART(engine::Button, _previewButton);
  PreviewClick _onPreviewClick;
};

}  // namespace Vorl::UI::RichEffects
