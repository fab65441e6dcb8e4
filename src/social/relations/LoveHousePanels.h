#pragma once
// The love house screen's panels: the couple with the house, its public ring, love points and
// days together; the level bar with a marker per level (pooled, made from one template); and the
// equipped rings' grid over the engine's virtualising list.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/RelationshipRecords.h"
#include "social/relations/LoveHouseScreen.h"
#include "social/relations/WeddingRingViews.h"
#include "social/relations/RelationsPartPool.h"
#include "social/relations/RelationsPooledCells.h"

class RemoteRawImage;

namespace Vorl {

namespace Widgets {
class PlayerAvatar;
}

// One partner: the photo and the first name; a tap calls the panel's press callback.
class LoveHousePartnerPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ShortProfile& partner, std::function<void(const ShortProfile&)> onPressed);
  const ShortProfile& partner() const { return _partner; }
  void OnPressed();

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _partnerAvatar);
  VORL_OPTIONAL_PART(engine::Text, _partnerName);
  VORL_OPTIONAL_BUTTON(_partnerButton, OnPressed());
  ShortProfile _partner;
  std::function<void(const ShortProfile&)> _onPressed;
};

// The couple and their house: the house's picture at its level, the public ring, the love points
// and the days together.
class LoveHousePartnersInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  WeddingRingTier ringTier = WeddingRingTier::RichAnimation;
  void Initialize(const Config::LoveHouseConfig& house, const std::string& lovePoints, int daysTogether,
                  std::function<void(const ShortProfile&)> onPartnerPressed);
  void ShowRing(int32_t ringId);
  // The partner views in their order in the template.
  std::vector<LoveHousePartnerPanel*> partnerViews() const;
  engine::Text* daysText() const { return _daysText; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _houseImage);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _publicRingView);
  VORL_OPTIONAL_PART(engine::Text, _lovePointsText);
  VORL_OPTIONAL_PART(engine::Text, _daysText);
};

// One level on the bar: its picture, its number, and whether it is reached or the current one.
class LoveHouseLevelView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Config::LoveHouseLevel& level, int32_t currentLevel);
  int32_t level() const { return _level; }
  bool isReached() const { return _reached; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _levelImage);
  VORL_OPTIONAL_PART(engine::Text, _levelNumberText);
  VORL_OPTIONAL_PART(engine::SceneObject, _unreachedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _reachedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _currentMark);
  int32_t _level = 0;
  bool _reached = false;
};

// The level bar: its fill for the points and a level view per level, spread along it; the views
// go back to a pool and are taken from it again at the next update.
class LoveHouseProgressPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void UpdateProgress(int32_t currentLevel, int32_t lovePoints, const std::vector<Config::LoveHouseLevel>& levels);
  const std::vector<LoveHouseLevelView*>& visibleLevels() const { return _visible; }
  size_t pooledLevels() const { return _pool.kept(); }
  // How many level views were ever made (the pool's and the shown).
  int madeLevels() const { return _pool.made(); }
  float fill() const { return _fill; }
  // Where level i of n stands on a bar of `barWidth` for a view of `viewWidth`: spread from the
  // bar's start to its end; a single level at the start.
  static float LevelOffset(int index, int count, float barWidth, float viewWidth);

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _progressBar);
  VORL_OPTIONAL_PART(engine::SceneObject, _progressFill);
  VORL_OPTIONAL_PART(engine::Text, _levelText);
  std::vector<LoveHouseLevelView*> _visible;
  RelationsPartPool<LoveHouseLevelView> _pool;
  float _fill = 0;
};

class LoveHouseRingsOsaGridAdapter : public RelationsPooledGrid<LoveHouseRingData> {};

// The equipped rings; without a press callback the cells ignore taps.
class LoveHouseRingsPanel : public engine::Component {
 public:
  void Initialize(const std::vector<LoveHouseRingData>& rings, std::function<void(const LoveHouseRingData&)> onRingPressed);
  LoveHouseRingsOsaGridAdapter* grid();

 private:
  LoveHouseRingsOsaGridAdapter* _grid = nullptr;
};

}  // namespace Vorl
