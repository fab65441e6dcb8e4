#pragma once
// The grid of league cups a profile shows, one row closed and every row open, with one cell per
// league (an empty cup for a league not won yet); and the super-league page that shows the
// super-league cups in it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"

class RemoteRawImage;

namespace engine {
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

// One cup: its picture, name and count, or the empty cup of a league not won.
class LeagueCupView : public engine::Component {
 public:
  void SetData(const LeagueCupViewData& data);

 protected:
  void OnCreated() override;

 private:
  RemoteRawImage* _cupImage = nullptr;
  engine::Text* _countText = nullptr;
  engine::Text* _nameText = nullptr;
  engine::SceneObject* _counterContainer = nullptr;
  engine::SceneObject* _emptyCup = nullptr;
};

class LeagueCupsWidget : public engine::Component {
 public:
  static constexpr float kExpandTime = 0.5f;
  void SetData(const std::vector<LeagueCupViewData>& cups, bool isMe);
  void OnExpandCupsButtonPressed();
  bool cupsGroupExpanded() const { return _cupsGroupExpanded; }
  float closedGridHeight() const { return _closedGridHeight; }
  float openedGridHeight() const { return _openedGridHeight; }
  // The grid's height now.
  float gridHeight() const;
  size_t cupCount() const { return _cells.size(); }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void UpdateExpandState();
  void Bind();
  engine::Text* _titleText = nullptr;
  engine::LayoutGroup* _cupsGroup = nullptr;
  engine::LayoutElement* _gridLayoutElement = nullptr;
  engine::SceneObject* _expandButtonTransform = nullptr;
  std::vector<engine::Weak<LeagueCupView>> _cells;
  float _closedGridHeight = 0;
  float _openedGridHeight = 0;
  bool _cupsGroupExpanded = false;
  float _expandGroupCoef = 0;
  float _currentHeight = -1;
  bool _bound = false;
};

// The super-league page of the profile's league pager.
class ProfileSuperLeaguesWidget : public engine::Component {
 public:
  void SetData(const ProfileLeaguesWidgetData* data, bool isMyProfile);
  // A cup's picture address: its template with "{leagueId}" replaced, or the template as it is.
  static std::string CupImageUrl(const LeagueCupReadOnly& cup);

 protected:
  void OnCreated() override;

 private:
  LeagueCupsWidget* _leagueCupsWidget = nullptr;
};

}  // namespace Vorl
