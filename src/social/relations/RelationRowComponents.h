#pragma once
// The parts of a relation row: the tags of the pair's recent actions, the row's colours, the
// wedding ring of a married pair, and the stage progress (a slider across the stage markers, each
// with its reward, and the final reward).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "net/records/RelationsEventsRecords.h"
#include "social/relations/ButtonType.h"
#include "social/relations/RelationsPartPool.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class WeddingRingView;
}

namespace Vorl::Relations {

enum class RelationTagType : int { Default = 0, Uncompleted = 1, Completed = 2, Bad = 3 };
enum class RelationColorType : int { Default = 0, Bad = 1, Wedding = 2 };

struct RelationTagSetting {
  RelationTagType tagType = RelationTagType::Default;
  engine::Color textColor;
  engine::Color bgColor;
  // An inline picture's name.
  std::string icon;
};

struct RelationColorSetting {
  RelationColorType colorType = RelationColorType::Default;
  engine::Color strokeColor;
  engine::Color bgColor;
  std::string strokeSprite;
};

// The look of each tag type; a type without an entry takes the Default one, with an error line.
struct RelationTagSettings {
  std::vector<RelationTagSetting> relationTags;
  const RelationTagSetting* Find(RelationTagType type) const;
  // The app's own settings.
  static const RelationTagSettings& Shipped();
};

// The row's background and stroke for each colour type, with the same fallback.
struct RelationColorSettings {
  std::vector<RelationColorSetting> colorsSettings;
  const RelationColorSetting* Find(RelationColorType type) const;
  static const RelationColorSettings& Shipped();
};

// One action tag: its text on the type's colours with the type's icon.
class RelationTagComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  const RelationTagSettings* tagSettings = &RelationTagSettings::Shipped();
  void Initialize(const std::string& tagText, RelationTagType type);
  RelationTagType type() const { return _type; }
  engine::Text* label() const { return text; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, text);
  VORL_OPTIONAL_PART(engine::Image, bg);
  VORL_OPTIONAL_PART(engine::Text, icon);
  RelationTagType _type = RelationTagType::Default;
};

// A married pair's ring and its title.
class WeddingInfo : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(int32_t id, const std::string& title, int32_t tier);
  // No ring: the view empty and no title.
  void Clear();
  engine::Text* title() const { return ringName; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, ringView);
  VORL_OPTIONAL_PART(engine::Text, ringName);
};

// The "take reward" line over a reward ready to collect.
class RewardHint : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetText(const engine::Markup& markup);
  engine::Text* text() const { return hintText; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, hintText);
};

// A reward's title and text in a bubble that hides itself after `duration` seconds.
class RewardDescriptionHint : public engine::Component, public virtual UI::DeclaredParts {
 public:
  float duration = 1.0f;
  void Init(const std::string& title, const engine::Markup& text, const std::string& imageUrl);
  // Acts only on a change: showing (re)starts the auto-hide, hiding cancels it.
  void SetActive(bool isActive);
  bool isShown() const;
  engine::Text* titleText() const { return title; }
  engine::Text* bodyText() const { return text; }

 protected:
  void OnCreated() override { BindParts(); }
  void OnHidden() override { _autoHide.Kill(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, title);
  VORL_OPTIONAL_PART(engine::Text, text);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, image);
  engine::Sequence _autoHide;
};

// A stage's reward: its picture in a stroke coloured by whether it was taken, the take hint while
// it is ready to collect, and its collect and preview controls.
class StageRewardComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::Color completedColor = engine::Color::FromBytes(239, 32, 88);
  engine::Color uncompletedColor = engine::Color::FromBytes(190, 178, 196);
  std::function<void(ButtonType)> onButtonPressed;
  void Init(const StageProgress& stage, const engine::Markup& hint, std::function<void(ButtonType)> onPressed);
  RewardHint* hint() const { return rewardHint; }
  engine::Image* stroke() const { return strokeImage; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void Press(ButtonType type);
  VORL_OPTIONAL_PART(engine::Image, strokeImage);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, rewardImage);
  VORL_DECLARED_OPTIONAL_PART(RewardHint, rewardHint);
  VORL_OPTIONAL_BUTTON(collectButton, Press(ButtonType::Reward));
  VORL_OPTIONAL_BUTTON(previewButton, Press(ButtonType::Preview));
};

// A stage marker on the progress slider: the initial stage's mark, or the stage's reward with its
// description and, for a conversation background, its preview.
class ProgressStageComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kTakeRewardKey = "ostrel_relations_take_reward";
  static constexpr const char* kTakeRewardDefault = "Take reward {spriteName} {amount}";
  std::function<void(int32_t)> onDescriptionPressed;
  void Init(const StageProgress& stage, std::function<void(ButtonType)> onRewardPressed,
            std::function<void(int32_t)> onDescription);
  void SetDescriptionActive(bool isActive);
  // The take line of a reward: none for the privileges shown as previews.
  static engine::Markup RewardHintText(const StageReward& reward);
  const StageProgress& stage() const { return _stage; }
  StageRewardComponent* reward() const { return rewardStage; }
  RewardDescriptionHint* description() const { return rewardDescriptionHint; }
  RewardDescriptionHint* preview() const { return bgPreviewHint; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void OnStagePressed();
  bool IsTakenBackground() const;
  VORL_OPTIONAL_PART(engine::SceneObject, initialStage);
  VORL_DECLARED_OPTIONAL_PART(StageRewardComponent, rewardStage);
  VORL_DECLARED_OPTIONAL_PART(RewardDescriptionHint, rewardDescriptionHint);
  VORL_DECLARED_OPTIONAL_PART(RewardDescriptionHint, bgPreviewHint);
  VORL_OPTIONAL_PART(engine::Text, stageProgress);
  VORL_OPTIONAL_BUTTON(stageButton, OnStagePressed());
  StageProgress _stage;
};

// The relation's stages: a slider from the first stage to the last, a marker for each stage but
// the last, and the final reward.
class ProgressPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kLevelKey = "ostrel_vorlpass_level";
  static constexpr const char* kStageRewardStatValue = "relations_stage_reward";
  void Init(const Network::Events::RelationProgressState& progressState, const std::map<int32_t, StageProgress>& stages,
            std::function<void(ButtonType)> onRewardPressed, bool isLastRewardHintAvailable);
  // Where the slider stands: 0 at the first stage, 1 at the last; 0 when the current level is not a
  // stage, with under two stages, or with no points between the stage's ends.
  static float RelativeProgress(const Network::Events::RelationProgressState& progressState,
                                const std::map<int32_t, StageProgress>& stages);
  void OnDescriptionPressed(int32_t level);
  void OnLastRewardPressed();
  const std::map<int32_t, ProgressStageComponent*>& shownStages() const { return cachedStages; }
  size_t pooledStages() const { return _pool.kept(); }
  int madeStages() const { return _pool.made(); }
  RewardDescriptionHint* lastHint() const { return lastRewardHint; }
  engine::Slider* bar() const { return slider; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void HideShownDescription();
  VORL_OPTIONAL_PART(engine::Slider, slider);
  VORL_OPTIONAL_PART(engine::SceneObject, stagesRoot);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, lastRewardImage);
  VORL_DECLARED_OPTIONAL_PART(RewardDescriptionHint, lastRewardHint);
  VORL_OPTIONAL_PART(engine::Text, progressText);
  VORL_OPTIONAL_PART(engine::Text, levelText);
  VORL_OPTIONAL_BUTTON(lastRewardButton, OnLastRewardPressed());
  std::map<int32_t, StageProgress> stages;
  bool isShowLastRewardHint = false;
  std::map<int32_t, ProgressStageComponent*> cachedStages;
  // The stage whose description shows: its level and component (0 and none at start).
  std::pair<int32_t, ProgressStageComponent*> lastHintShown{0, nullptr};
  RelationsPartPool<ProgressStageComponent> _pool;
};

}  // namespace Vorl::Relations
