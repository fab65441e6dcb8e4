#pragma once
// The small views of a truth-or-dare competition that the room chat's competition line shows:
// the two leaders' avatars, the player's rank and the player's place.
#include <memory>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {
class ShortProfile;
namespace Config {
struct ToDCompetitionRankInfo;
}
namespace Widgets {
class PlayerAvatar;
}
}  // namespace Vorl

namespace Vorl::ToD {

// The male and the female leader side by side; a missing leader leaves its place empty.
class ToDCompetitionLeadersAvatarsView : public engine::Component, public ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _maleAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _femaleAvatar);
  void Initialize(const std::shared_ptr<ShortProfile>& leaderMale, const std::shared_ptr<ShortProfile>& leaderFemale);

 protected:
  void OnCreated() override;
};

// The title of the rank the player holds.
class ToDCompetitionRankView : public engine::Component {
 public:
  engine::Text* _rankText = nullptr;
  void Initialize(const std::shared_ptr<Config::ToDCompetitionRankInfo>& rankInfo);

 protected:
  void OnCreated() override;
};

// The player's place in the leaderboard; none before the player has one.
class ToDCompetitionPlaceView : public engine::Component {
 public:
  engine::Text* _placeText = nullptr;
  void Initialize(int place);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::ToD
