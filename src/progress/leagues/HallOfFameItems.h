#pragma once
// The rows of the hall of fame: a month place with its throne and cups, a tour row, the two lists
// of at least ten places, the strip of the loading screen, and the tutorial that points at the
// hall of fame's tab.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/CompetitionRecords.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class HandAnimView;
class PlayerIcon;
class PlayerIconWithAvatarBorder;
class TutorialShadowHole;
}  // namespace Vorl::Widgets

namespace Vorl {

namespace HallOfFameTexts {
// The points and the league-points sprite.
std::string Points(uint64_t points);
}

class HallOfFameItem : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Config::HallOfFameUserTop& userTop, const std::string& throneSprite, int32_t place);
  // A free place.
  void Initialize(const std::string& throneSprite);
  void SetActive(bool active);
  void OnProfilePressed();
  engine::Text* playerName() const { return _playerName; }
  engine::Text* cupsAmount() const { return _cupsAmount; }
  std::string throneSprite() const;
  bool infoShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetThrone(const std::string& sprite);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIconWithAvatarBorder, _playerIcon);
  VORL_OPTIONAL_PART(engine::Image, _throneImage);
  VORL_OPTIONAL_PART(engine::Text, _playerName);
  VORL_OPTIONAL_PART(engine::Text, _cupsAmount);
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_OPTIONAL_PART(engine::SceneObject, _infoPanel);
  VORL_OPTIONAL_BUTTON(_profileButton, OnProfilePressed());
  std::function<void()> _onProfile;
};

class HallOfFameTourItem : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Config::HallOfFameUserTopShort& userTop, int32_t place);
  // An empty row.
  void Initialize();
  void SetActive(bool active);
  void OnProfilePressed();
  engine::Text* playerName() const { return _playerName; }
  bool emptyShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  VORL_OPTIONAL_PART(engine::Text, _playerName);
  VORL_OPTIONAL_PART(engine::Text, _place);
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_OPTIONAL_PART(engine::SceneObject, _infoPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyText);
  VORL_OPTIONAL_BUTTON(_profileButton, OnProfilePressed());
  std::function<void()> _onProfile;
};

class HallOfFameMonthPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr size_t kLeastPlaces = 10;
  void Initialize(const std::vector<Config::HallOfFameUserTop>& list);
  HallOfFameItem* firstPlaceItem() const { return _firstPlaceItem; }
  const std::vector<HallOfFameItem*>& items() const { return _items; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::SceneObject* _prefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  VORL_DECLARED_OPTIONAL_PART(HallOfFameItem, _firstPlaceItem);
  std::vector<engine::SceneObject*> _pool;
  std::string _secondPlaceSprite = "emoji:🥈";
  std::string _thirdPlaceSprite = "emoji:🥉";
  std::string _otherPlaceSprite = "emoji:🪑";
  std::vector<HallOfFameItem*> _items;
};

class HallOfFameTourPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr size_t kLeastPlaces = 10;
  void Initialize(const std::vector<Config::HallOfFameUserTopShort>& list);
  const std::vector<HallOfFameTourItem*>& items() const { return _items; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::SceneObject* _prefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  std::vector<engine::SceneObject*> _pool;
  std::vector<HallOfFameTourItem*> _items;
};

// The best players on the loading screen, from the copy of the top the controller keeps; read
// again each time the loading screen shows.
class HallOfFameLoadingScreenPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize();
  bool stripShown() const;
  const std::vector<HallOfFameItem*>& items() const { return _items; }

 protected:
  void OnCreated() override;
  void OnShown() override { Initialize(); }

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::SceneObject, _strip);
  std::vector<HallOfFameItem*> _items;
};

// Darkens the league screen around the hall of fame's tab and waits for the tap on it.
class LeagueHallOfFameTutorial : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Show(engine::SceneObject* target, std::function<void()> onPressed);
  void OnButtonPressed();
  bool isShown() const { return sceneObject()->isActive(); }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::TutorialShadowHole, _shadowHole);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HandAnimView, _helpHand);
  VORL_OPTIONAL_PART(engine::Button, _buttonRect);
  std::function<void()> _onPressed;
};

}  // namespace Vorl
