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
class LeaguePlayerItemView : public engine::Component {
 public:
  void Initialize(const LeagueUserModel& model);
  // The cup's rectangle: the promotion hint points at it.
  engine::SceneObject* cupRectTransform() const { return _cupIcon ? _cupIconObject : nullptr; }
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
  engine::SceneObject* _placeContainer = nullptr;
  engine::Image* _placeIcon = nullptr;
  engine::Text* _placeCaption = nullptr;
  engine::Text* _pointsCaption = nullptr;
  Widgets::PlayerAvatar* _avatar = nullptr;
  Widgets::NameWithAdditionInfo* _nameCaption = nullptr;
  engine::SceneObject* _pointsPanel = nullptr;
  engine::SceneObject* _sVipIcon = nullptr;
  engine::SceneObject* _cupContainer = nullptr;
  engine::SceneObject* _placeAndCupContainer = nullptr;
  RemoteRawImage* _cupIcon = nullptr;
  engine::SceneObject* _cupIconObject = nullptr;
  LeaguePlayerPlaceData _leaguePlayerPlaceData = LeaguePlayerPlaceData::Default();
};

// The bar from the tour's points to the next league's goal.
class LeaguePlayerProgressView : public engine::Component {
 public:
  void Initialize(const LeagueUserModel& model);
  float progressFill() const;
  engine::Text* pointToLeftText() const { return _pointToLeftText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Image* _progressBar = nullptr;
  RemoteRawImage* _cupIcon = nullptr;
  engine::Text* _pointToLeftText = nullptr;
};

// A row of a top: place, photo, name, points, and the chest of the place's prizes when it has
// them. Also the contest screen's own row.
class RatingPlayerSlot : public engine::Component {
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
  engine::SceneObject* _firstPlaceIcon = nullptr;
  engine::Text* _placeCaption = nullptr;
  Widgets::PlayerAvatar* _avatar = nullptr;
  Widgets::NameWithAdditionInfo* _nameCaption = nullptr;
  engine::Text* _pointsCaption = nullptr;
  engine::SceneObject* _select = nullptr;
  engine::Button* _lootBoxButton = nullptr;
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
class LeaguePassSlot : public engine::Component {
 public:
  void Initialze(uint32_t leagueId);
  engine::Text* currentLeagueName() const { return _currentLeagueName; }
  engine::Text* leagueName() const { return _leagueName; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  RemoteRawImage* _currentLeagueIcon = nullptr;
  engine::Text* _currentLeagueName = nullptr;
  RemoteRawImage* _leagueIcon = nullptr;
  engine::Text* _leagueName = nullptr;
};

}  // namespace Vorl
