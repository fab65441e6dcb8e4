#pragma once
// The small views a truth-or-dare competition is drawn with, in the room's competition tile, the
// competition line of the room chat and the competition dialogs: a leader with its points, with
// its place too, the two leaders' avatars, a place, a rank, and the round marks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {
class ShortProfile;
namespace Config {
struct ToDCompetitionLeader;
struct ToDCompetitionRankInfo;
}  // namespace Config
namespace Widgets {
class PlayerAvatar;
}
}  // namespace Vorl

namespace Vorl::ToD {

// Whether the leader is the signed-in player (nobody is while nobody is signed in).
bool IsOwnCompetitionLeader(const std::shared_ptr<Config::ToDCompetitionLeader>& leader);

// A leader's avatar and points; shown only with a leader.
class ToDCompetitionLeaderView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::Text, _pointsText);
  void Initialize(const std::shared_ptr<Config::ToDCompetitionLeader>& leader);
  std::string pointsText() const;

 protected:
  void OnCreated() override;
  // A row filled while hidden (its avatar not yet awake) loads its avatar once it shows.
  void OnShown() override { _avatarPending = true; }
  void Update() override;

 private:
  std::shared_ptr<Config::ToDCompetitionLeader> _leader;
  bool _avatarPending = false;
};

// A leader with its place, lit when the leader is the player.
class ToDCompetitionLeaderWithPlaceView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(ToDCompetitionLeaderView, _leaderView);
  VORL_OPTIONAL_PART(engine::SceneObject, _light);
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  void Initialize(const std::shared_ptr<Config::ToDCompetitionLeader>& leader);
  bool isLit() const;
  std::string placeText() const;

 protected:
  void OnCreated() override;
};

// The male and the female leader side by side; a missing leader shows its placeholder.
class ToDCompetitionLeadersAvatarsView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _maleAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _femaleAvatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _malePlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _femalePlaceholder);
  void Initialize(const std::shared_ptr<ShortProfile>& leaderMale, const std::shared_ptr<ShortProfile>& leaderFemale);

 protected:
  void OnCreated() override;
};

// "{place} place", the first place in its own colour and icon.
class ToDCompetitionPlaceView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::Color firstPlaceColor{1.0f, 0.84f, 0.27f, 1};
  engine::Color regularColor{1, 1, 1, 1};
  std::string firstPlaceSprite = "emoji:🏆";
  std::string regularSprite = "emoji:🏅";
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  VORL_OPTIONAL_PART(engine::Image, _icon);
  VORL_OPTIONAL_PART(engine::Image, _background);
  // Place 0 (none yet) hides the view.
  void Initialize(int place);

 protected:
  void OnCreated() override;
};

enum class RankImageSize { Small = 0, Medium = 1 };

// A rank: its picture, its title and its rarity's colour behind it.
class ToDCompetitionRankView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  RankImageSize rankImageSize = RankImageSize::Small;
  VORL_OPTIONAL_PART(engine::Component, _rankImage);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Image, _rarityBackground);
  void Initialize(const std::shared_ptr<Config::ToDCompetitionRankInfo>& rankInfo);
  std::string titleText() const;
  // The colour of the rank's rarity in the game's competition settings; none without settings or
  // an entry of that rarity; white for a colour text that does not read.
  static std::optional<engine::Color> RarityColor(int rarityType);
  static std::string SizeName(RankImageSize size) { return size == RankImageSize::Medium ? "medium" : "small"; }

 protected:
  void OnCreated() override;
};

// One round's mark: passed, current or still to come.
class ToDCompetitionProgressItem : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::Color activeColor{1.0f, 0.78f, 0.24f, 1};
  engine::Color inactiveColor{0.72f, 0.72f, 0.78f, 0.6f};
  VORL_OPTIONAL_PART(engine::Image, _background);
  VORL_OPTIONAL_PART(engine::SceneObject, _activeImage);
  void Setup(bool isActive, bool completed);
  bool isActive() const { return _isActive; }
  bool completed() const { return _completed; }

 protected:
  void OnCreated() override;

 private:
  bool _isActive = false;
  bool _completed = false;
};

// One mark per round: the rounds before the current one passed, the current one lit.
class ToDCompetitionProgressView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // A competition of more rounds than there is room for shows this many marks.
  static constexpr int kMaxShownRounds = 50;
  void Initialize(int currentRound, int totalRounds);
  // Per shown mark: 0 plain, 1 passed, 2 current.
  std::vector<int> marks() const;

 private:
  ToDCompetitionProgressItem* TakeItem();
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  std::vector<engine::Weak<ToDCompetitionProgressItem>> _items;
  std::vector<engine::Weak<ToDCompetitionProgressItem>> _pool;
};

}  // namespace Vorl::ToD
