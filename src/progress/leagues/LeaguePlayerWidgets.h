#pragma once
// Small views of a player in a league or a top: the own row of the league screen's footer with
// its place styles, the progress to the next league, the generic top row with an optional loot
// box, and the league-pass slot with the current and a target league.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl {

class LeagueUserModel;
class ShortProfile;
struct RangePrizes;

namespace LeagueWidgets {
// A colour the prefab gives the row's root as a text property ("#rrggbb" or "#rrggbbaa"), else the
// fallback.
engine::Color LayoutColor(const engine::SceneObject* root, const std::string& property, engine::Color fallback);
// The super-VIP mark of a player row: super VIP on in the configuration, the player super VIP,
// and the VIP subscription (which has its own mark) off.
bool ShowsSuperVip(const ShortProfile* user);
}  // namespace LeagueWidgets

struct LeaguePlayerPlaceInfo {
  int32_t place = 0;
  std::string placeIcon;
  engine::Color placeCaptionColor = engine::Color::white();
};

// The looks of the first places and of every other place.
class LeaguePlayerPlaceData {
 public:
  std::vector<LeaguePlayerPlaceInfo> _prizePlaceInfos;
  LeaguePlayerPlaceInfo _regularPlaceInfo;

  // The medals of places 1 to 3 in gold, silver and bronze, every other place in white.
  static LeaguePlayerPlaceData Default();
  const LeaguePlayerPlaceInfo& GetPlaceInfo(int32_t place) const;
  const LeaguePlayerPlaceInfo& GetRegularPlaceInfo() const { return _regularPlaceInfo; }
};

// The player's own line in the league screen's footer.
class LeaguePlayerItemView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const LeagueUserModel& model);
  // The cup's rectangle: the promotion hint points at it.
  engine::SceneObject* cupRectTransform() const { return _cupIcon ? _cupIconObject.get() : nullptr; }
  engine::Text* placeCaption() const { return _placeCaption; }
  engine::Text* pointsCaption() const { return _pointsCaption; }
  engine::Image* placeIcon() const { return _placeIcon; }
  bool placeShown() const;
  bool cupShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetupPlace(int32_t place, bool isHidePlace);
  void ApplyPlaceInfo(const LeaguePlayerPlaceInfo& info, bool icon);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeContainer);
  VORL_OPTIONAL_PART(engine::Image, _placeIcon);
  VORL_OPTIONAL_PART(engine::Text, _placeCaption);
  VORL_OPTIONAL_PART(engine::Text, _pointsCaption);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _pointsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _sVipIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _cupContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeAndCupContainer);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _cupIcon);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _cupIconObject, "_cupIcon");
  LeaguePlayerPlaceData _leaguePlayerPlaceData = LeaguePlayerPlaceData::Default();
};

// The bar from the tour's points to the next league's goal.
class LeaguePlayerProgressView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const LeagueUserModel& model);
  float progressFill() const;
  engine::Text* pointToLeftText() const { return _pointToLeftText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Image, _progressBar);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _cupIcon);
  VORL_OPTIONAL_PART(engine::Text, _pointToLeftText);
};

// A row of a top: place, photo, name, points, and the chest of the place's prizes when it has
// them. Also the contest screen's own row.
class RatingPlayerSlot : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using LootBoxAction = std::function<void(int32_t levelPlaceId, std::shared_ptr<RangePrizes> prizes, engine::Button* button,
                                           std::shared_ptr<ShortProfile> user)>;

  void Initialize(std::shared_ptr<ShortProfile> user, int32_t place, int64_t points, bool hiddenPlace, bool medal);
  void Initialize(int32_t levelPlaceId, std::shared_ptr<ShortProfile> user, int32_t place, int64_t points, bool hiddenPlace,
                  bool medal, std::shared_ptr<RangePrizes> lootPrizes, LootBoxAction onLootBoxPressed);
  void OnPressed();
  void OnLootBoxPressed();
  engine::Text* placeCaption() const { return _placeCaption; }
  engine::Text* pointsCaption() const { return _pointsCaption; }
  engine::Text* nameText() const;
  bool firstPlaceIconShown() const;
  bool lootBoxShown() const;
  bool selectShown() const;
  // The chest sprite the loot-box button shows.
  std::string lootBoxSprite() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void InitializeBase(std::shared_ptr<ShortProfile> user, int32_t place, bool hiddenPlace, bool medal);
  void SetLootBoxButtonView(int32_t category);
  VORL_OPTIONAL_PART(engine::SceneObject, _firstPlaceIcon);
  VORL_OPTIONAL_PART(engine::Text, _placeCaption);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameCaption);
  VORL_OPTIONAL_PART(engine::Text, _pointsCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _select);
  VORL_OPTIONAL_PART(engine::Button, _lootBoxButton);
  engine::Button* _button = nullptr;
  std::vector<std::string> _lootBoxButtonSprites{"emoji:🎁", "emoji:🧰", "emoji:📦"};
  engine::Color _firstPlaceColor = engine::Color::white();
  engine::Color _notFirstPlaceColor = engine::Color::black();
  std::shared_ptr<RangePrizes> _lootPrizes;
  LootBoxAction _onLootBoxPressed;
  int32_t _levelPlaceId = 0;
  std::shared_ptr<ShortProfile> _user;
};

// The player's own league beside the league a pass leads to.
class LeaguePassSlot : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialze(uint32_t leagueId);
  engine::Text* currentLeagueName() const { return _currentLeagueName; }
  engine::Text* leagueName() const { return _leagueName; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _currentLeagueIcon);
  VORL_OPTIONAL_PART(engine::Text, _currentLeagueName);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leagueIcon);
  VORL_OPTIONAL_PART(engine::Text, _leagueName);
};

}  // namespace Vorl
