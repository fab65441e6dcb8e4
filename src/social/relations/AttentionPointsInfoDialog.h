#pragma once
// What the attention points are and how the leagues raise their limit: the player's points on the
// bar and each league's limit, the player's own marked; once the player's limit is the highest,
// only that league with the note that the leagues have reached their maximum level.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/RelationsConfigRecords.h"
#include "engine/ui/Geometry.h"
#include "social/relations/RelationsPartPool.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Relations {

class AttentionPointsProgress;

// One league's limit: the cup, the name and the points, the player's own league marked.
class AttentionPointsLeagueInfoItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::Color defaultColor = engine::Color::FromBytes(244, 236, 247);
  engine::Color currentColor = engine::Color::FromBytes(255, 214, 228);
  void Initialize(bool isCurrentLevel, uint32_t leagueId, const std::string& leagueName, int32_t points);
  bool isCurrent() const { return _isCurrent; }
  engine::Text* nameText() const { return leagueNameText; }
  engine::Text* points() const { return pointsText; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, isCurrentLevelText);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, leagueCupImage);
  VORL_OPTIONAL_PART(engine::Text, leagueNameText);
  VORL_OPTIONAL_PART(engine::Text, pointsText);
  VORL_OPTIONAL_PART(engine::Image, backgroundImage);
  bool _isCurrent = false;
};

// The leagues' limits, one item each (taken from a pool), or the highest alone.
class AttentionPointsLeagueInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kDescriptionKey = "ostrel_dg_attention_points_limit_description";
  static constexpr const char* kMaxDescriptionKey = "ostrel_dg_attention_points_limit_max_description";
  void Initialize(const std::vector<Config::AttentionPointsLeagueInfo>& leagueInfos, int32_t maxPoints);
  void InitializeSingle(const Config::AttentionPointsLeagueInfo& lastInfo, int32_t maxPoints);
  void Clear();
  const std::vector<AttentionPointsLeagueInfoItem*>& items() const { return leagueInfoItems; }
  size_t pooledItems() const { return _pool.kept(); }
  engine::Text* title() const { return titleText; }
  engine::SceneObject* lastLevelBlock() const { return lastLevelInfoBlock; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void CreateItem(const Config::AttentionPointsLeagueInfo& info, int32_t maxPoints);
  VORL_OPTIONAL_PART(engine::SceneObject, content);
  VORL_OPTIONAL_PART(engine::SceneObject, lastLevelInfoBlock);
  VORL_OPTIONAL_PART(engine::Text, titleText);
  std::vector<AttentionPointsLeagueInfoItem*> leagueInfoItems;
  RelationsPartPool<AttentionPointsLeagueInfoItem> _pool;
};

struct AttentionPointsInfoDialogParameters {
  int currentPoints = 0;
  int maxPoints = 0;
  std::vector<Config::AttentionPointsLeagueInfo> leagueInfos;
};

class AttentionPointsInfoDialogView;
class AttentionPointsInfoDialog : public UI::ADialogWith<AttentionPointsInfoDialogParameters, AttentionPointsInfoDialogView> {
 public:
  VORL_UI_MODEL(AttentionPointsInfoDialog)
  using ShowParameters = AttentionPointsInfoDialogParameters;
  // The league whose limit is the highest (the last of equal ones); none without leagues.
  static const Config::AttentionPointsLeagueInfo* HighestLeague(const std::vector<Config::AttentionPointsLeagueInfo>& infos);
  // The leagues screen, whose levels raise the limit; the dialog goes.
  void GoToLeagues();
};

class AttentionPointsInfoDialogView : public UI::AnimatedAppearDialogView<AttentionPointsInfoDialog> {
 public:
  void Fill(const AttentionPointsInfoDialogParameters& parameters);
  AttentionPointsLeagueInfoPanel* leagues() const { return _leagueInfoPanel; }
  AttentionPointsProgress* progress() const { return _attentionPointsProgress; }
  engine::Button* goToLeaguesButton() const { return _goToLeaguesButton; }
  void OnGoToLeaguesPressed();
  void OnHide() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(AttentionPointsLeagueInfoPanel, _leagueInfoPanel);
  VORL_DECLARED_OPTIONAL_PART(AttentionPointsProgress, _attentionPointsProgress);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
  VORL_OPTIONAL_BUTTON(_goToLeaguesButton, OnGoToLeaguesPressed());
};

}  // namespace Vorl::Relations
