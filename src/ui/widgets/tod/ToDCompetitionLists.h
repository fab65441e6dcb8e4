#pragma once
// The lists of a truth-or-dare competition: its table, a row per place with the man and the
// woman of that place; its ranks, a tile per ranked player; and the player's own result.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/lists/PoolPanelBase.h"
#include "ui/widgets/tod/ToDCompetitionViews.h"

namespace Vorl::Config {
struct ToDCompetitionLeaderPair;
struct ToDCompetitionUserRankItem;
}  // namespace Vorl::Config

namespace Vorl::ToD {

using ToDCompetitionLeaderPairPtr = std::shared_ptr<Config::ToDCompetitionLeaderPair>;

// A place of the table: its man and its woman, the place (the first one with its cup and leaves),
// and the player's own row marked. A row of the table's list, bound again as the list scrolls.
class ToDCompetitionLeaderPairView : public engine::Component,
                                     public Widgets::IItemView<ToDCompetitionLeaderPairPtr>,
                                     public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::Color firstPlaceStrokeColor{1.0f, 0.78f, 0.24f, 1};
  engine::Color defaultStrokeColor{1, 1, 1, 0.35f};
  engine::Color firstPlaceMyColor{1.0f, 0.9f, 0.6f, 1};
  engine::Color defaultMyColor{1.0f, 0.85f, 0.93f, 1};
  VORL_OPTIONAL_PART(ToDCompetitionLeaderView, _maleLeader);
  VORL_OPTIONAL_PART(ToDCompetitionLeaderView, _femaleLeader);
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _firstPlaceIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _leaves);
  VORL_OPTIONAL_PART(engine::Image, _strokeBackground);
  VORL_OPTIONAL_PART(engine::Image, _myBackground);

  void Initialize(const ToDCompetitionLeaderPairPtr& pair, std::function<void(const ToDCompetitionLeaderPairPtr&)> onPressed) override;
  const ToDCompetitionLeaderPairPtr& pair() const { return _pair; }
  bool isMyRow() const;
  bool isFirstPlaceShown() const;
  std::string placeText() const;

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<Config::ToDCompetitionLeaderPair> _pair;
};

// The table over the virtualising list: a row per place, made only for the places in sight and
// bound again to others as the list scrolls.
class ToDCompetitionPanel : public Widgets::SimpleBaseOsaListAdapter<ToDCompetitionLeaderPairPtr> {
 public:
  using DataList = std::vector<ToDCompetitionLeaderPairPtr>;
  // The table anew, from its first place; a missing list empties it.
  void Initialize(const DataList* dataList);
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  // The rows in sight, top first.
  std::vector<ToDCompetitionLeaderPairView*> rowsInSight() const;
  int rowsShown() const { return static_cast<int>(rowsInSight().size()); }
};

// A tap on a ranked player's tile: the rank and where the tile is on the screen.
struct ToDCompetitionUserRankItemDataAction : Widgets::DataActionBase {
  std::shared_ptr<Config::ToDCompetitionRankInfo> rankInfo;
  engine::Rect rectTransform;
};

// A ranked player: avatar, name and rank; a tap reports the rank.
class ToDCompetitionUserRankItemView : public Widgets::PoolItemBase<Config::ToDCompetitionUserRankItem>,
                                       public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(ToDCompetitionRankView, _rankView);
  VORL_OPTIONAL_PART(engine::Text, _userNameText);

  void Initialize(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& rankItem, Widgets::PoolPressed onPressed) override;
  void OnPressed();
  const std::shared_ptr<Config::ToDCompetitionUserRankItem>& rankItem() const { return _rankItem; }
  std::string userNameText() const;

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<Config::ToDCompetitionUserRankItem> _rankItem;
  Widgets::PoolPressed _onPressed;
  bool _listening = false;
};

// The ranks, pooled tiles on a pager that lays its pages out again after each filling.
class ToDCompetitionRanksPanel : public Widgets::PoolPanelBase<ToDCompetitionUserRankItemView, Config::ToDCompetitionUserRankItem> {
 public:
  void Initialize(const DataList* dataList, Widgets::PoolPressed onPressed) override;

 protected:
  void OnCreated() override;
};

// The player's own result: the rank with its meaning (or a placeholder without one), and the
// player's place unless the player is one of the winners.
class ToDCompetitionMyResultPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(ToDCompetitionLeaderWithPlaceView, _leaderWithPlaceView);
  VORL_OPTIONAL_PART(ToDCompetitionRankView, _rankView);
  VORL_OPTIONAL_PART(engine::SceneObject, _rankInfoPanel);
  VORL_OPTIONAL_PART(engine::Text, _rankDescriptionText);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeholder);
  VORL_OPTIONAL_PART(engine::Text, _titleText);

  void Initialize(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult, bool isMeLeader);
  std::string titleText() const;
  bool isRankShown() const;
  bool isPlaceShown() const;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::ToD
