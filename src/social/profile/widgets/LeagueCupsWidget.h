#pragma once
// The grid of league cups a profile shows, one row closed and every row open, with one cell per
// league (an empty cup for a league not won yet), its variant over the app's own pictures, and
// the super-league page that shows the super-league cups in it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Image;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class LeagueCupReadOnly;

struct LeagueCupViewData {
  std::string leagueName;
  std::string cupImageUrl;
  uint32_t count = 0;
};

// What the league pages are filled from.
struct ProfileLeaguesWidgetData {
  uint32_t currentLeagueId = 0;
  // Seconds from the last options load.
  uint64_t expireTime = 0;
  std::vector<const LeagueCupReadOnly*> cups;
  uint64_t leaguePoints = 0;
};

// A cup of a league shipped with the app: the picture is one of the app's own.
struct LeagueCupLocalViewData {
  std::string name;
  std::string sprite;
  uint32_t count = 0;
};

// One cup: its picture, name and count, or the empty cup of a league not won.
class LeagueCupView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(const LeagueCupViewData& data);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _cupImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_OPTIONAL_PART(engine::SceneObject, _counterContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyCup);
};

// The same cell over a picture of the app's own, which shows at once.
class LeagueLocalSpriteCupView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(const LeagueCupLocalViewData& data);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _cupImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_OPTIONAL_PART(engine::SceneObject, _counterContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyCup);
};

// The grid both cup widgets share: one row closed and every row open, the layout run once per
// fill and only the preferred height and the arrow moved while it opens or closes.
class CupGridWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  float _expandTime = 0.5f;
  engine::Ease _expandGridEaseFunc = engine::Ease::InOutSine;
  void OnExpandCupsButtonPressed();
  bool cupsGroupExpanded() const { return _cupsGroupExpanded; }
  float closedGridHeight() const { return _closedGridHeight; }
  float openedGridHeight() const { return _openedGridHeight; }
  // The grid's height now.
  float gridHeight() const;
  size_t cupCount() const { return _cells.size(); }
  int columns() const { return _columns; }

 protected:
  void OnCreated() override;
  void Update() override;
  // Replaces the cells with new ones from the template, filled by `fill` in order.
  void Refill(size_t count, bool isMe, const std::function<void(engine::SceneObject* cell, size_t index)>& fill);
  // After every step of the animation and after a reset to closed.
  virtual void OnHeightChanged() {}

  float _closedGridHeight = 0;
  float _openedGridHeight = 0;
  float _currentHeight = -1;

 private:
  void UpdateExpandState();
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::LayoutGroup, _cupsGroup);
  VORL_DECLARED_OPTIONAL_PART(engine::LayoutElement, _gridLayoutElement);
  VORL_OPTIONAL_PART(engine::SceneObject, _expandButtonTransform);
  std::vector<engine::Weak<engine::SceneObject>> _cells;
  bool _cupsGroupExpanded = false;
  float _expandGroupCoef = 0;
  int _columns = 1;
  engine::Quaternion _zeroQuaternion;
  engine::Quaternion _upsideDownQuaternion;
  VORL_OPTIONAL_BUTTON(_expandButton, OnExpandCupsButtonPressed());
};

class LeagueCupsWidget : public CupGridWidget {
 public:
  void SetData(const std::vector<LeagueCupViewData>& cups, bool isMe);
};

// The cups grid over pictures of the app's own; it tells an enclosing layout of every change of
// its height.
class LeagueCupsLocalSpriteWidget : public CupGridWidget {
 public:
  Utils::Event<> changeHeightEvent;
  void SetData(const std::vector<LeagueCupLocalViewData>& cups, bool isMe);
  float closedGridPrefferedHeight() const { return _closedGridPrefferedHeight; }
  float openedGridPrefferedHeight() const { return _openedGridPrefferedHeight; }

 protected:
  void OnHeightChanged() override { changeHeightEvent.Invoke(); }

 private:
  // This grid's names for the shared heights.
  float& _closedGridPrefferedHeight = _closedGridHeight;
  float& _openedGridPrefferedHeight = _openedGridHeight;
};

// The super-league page of the profile's league pager.
class ProfileSuperLeaguesWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(const ProfileLeaguesWidgetData* data, bool isMyProfile);
  // A cup's picture address: its template with "{leagueId}" replaced, or the template as it is.
  static std::string CupImageUrl(const LeagueCupReadOnly& cup);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(LeagueCupsWidget, _leagueCupsWidget);
};

}  // namespace Vorl
