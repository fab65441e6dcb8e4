/*
 * Builds the parts of a relation row and handles presses on the stage rewards. ProgressPanel::Init
 * takes a marker from its pool for each stage but the last, and each marker passes its stage on to
 * a reward component and two description hints. A press on a marker goes back up through a
 * callback to the panel, which keeps at most one marker as the one whose description was opened.
 * Reward presses go to the callback the caller gave to Init. The Init methods bind their template
 * parts before using them, since parts may be absent or arrive late, and can be called again to
 * show new data.
 */
#include "social/relations/RelationRowComponents.h"

#include <algorithm>
#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::Relations {

// One line for each type the header names in a VORL_DECLARED_OPTIONAL_PART; the header only
// forward declares some of them, so their full definitions are included here.
VORL_PART_BINDING(WeddingRingView);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(RewardHint);
VORL_PART_BINDING(RewardDescriptionHint);
VORL_PART_BINDING(StageRewardComponent);

namespace {

constexpr const char* kRowStatButton = "click_button";

// The entry of `type`, else the Default entry with an error line naming the settings; none when
// neither is there.
template <class Setting, class Type, class Member>
const Setting* RowSettingOf(const std::vector<Setting>& settings, Type type, Member member, const char* owner,
                            const char* missing) {
  // The first matching entry wins. The result points into the caller's vector, so it holds only
  // while that vector lives and is not changed.
  for (const Setting& s : settings)
    if (s.*member == type) return &s;
  Logg::LogError(std::string("[") + owner + missing + std::to_string(static_cast<int>(type)) + ", default returned!");
  // A search for Default itself that finds nothing also comes through here, logs the error and
  // ends with a null pointer, so callers must check the result.
  for (const Setting& s : settings)
    if (s.*member == Type::Default) return &s;
  return nullptr;
}

std::string RowProductImageUrl(ProductType type, ProductSize size) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config ? config->GetProductNewImageUrl(static_cast<int>(type), size) : std::string();
}

// The URL is empty both when there is no config yet and when the config has no preview for this
// id; the hint then hides its picture.
std::string RowDialogBgPreviewUrl(int32_t subId) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config) return {};
  return config->GetDialogsBgPreviewUrl(std::to_string(subId), ProductSize::small).value_or(std::string());
}

// These rewards have a preview control and no take line: StageRewardComponent::Init and
// RewardHintText both ask here, so a type added to this list changes both.
bool RowIsPreviewPrivilege(ProductType type) {
  return type == ProductType::PrivateMessagePhoto || type == ProductType::PersonalDialogBg ||
         type == ProductType::PersonalVorlAnimation;
}

UI::Openers* RowOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

}  // namespace

// ---- Settings

const RelationTagSetting* RelationTagSettings::Find(RelationTagType type) const {
  return RowSettingOf(relationTags, type, &RelationTagSetting::tagType, "RelationTagSettings",
                      "] Unable to find state tag for type:");
}

const RelationColorSetting* RelationColorSettings::Find(RelationColorType type) const {
  return RowSettingOf(colorsSettings, type, &RelationColorSetting::colorType, "RelationColorSettings",
                      "] Unable to find color settings for type:");
}

const RelationTagSettings& RelationTagSettings::Shipped() {
  // Built once on the first call and kept until the program ends, so the pointer each tag
  // component holds by default, and the entries Find returns from it, stay valid.
  static const RelationTagSettings settings{{
      {RelationTagType::Default, engine::Color::FromBytes(96, 80, 110), engine::Color::FromBytes(236, 228, 242), "•"},
      {RelationTagType::Uncompleted, engine::Color::FromBytes(150, 60, 170), engine::Color::FromBytes(246, 226, 250), "⏳"},
      {RelationTagType::Completed, engine::Color::FromBytes(40, 140, 80), engine::Color::FromBytes(222, 244, 230), "✓"},
      {RelationTagType::Bad, engine::Color::FromBytes(200, 40, 60), engine::Color::FromBytes(252, 224, 228), "✕"},
  }};
  return settings;
}

const RelationColorSettings& RelationColorSettings::Shipped() {
  static const RelationColorSettings settings{{
      {RelationColorType::Default, engine::Color::FromBytes(255, 214, 228), engine::Color::FromBytes(244, 236, 247), ""},
      {RelationColorType::Bad, engine::Color::FromBytes(230, 90, 100), engine::Color::FromBytes(250, 232, 234), ""},
      {RelationColorType::Wedding, engine::Color::FromBytes(232, 180, 60), engine::Color::FromBytes(255, 246, 220), ""},
  }};
  return settings;
}

// ---- Tags

void RelationTagComponent::Initialize(const std::string& tagText, RelationTagType tagType) {
  // The text is set before the settings are looked up, so a tag without any matching entry still
  // shows its words and keeps the colours it had.
  BindParts();
  _type = tagType;
  // The tag's text is the server's: plain.
  if (text) text->SetText(tagText);
  const RelationTagSetting* setting = tagSettings ? tagSettings->Find(tagType) : nullptr;
  if (!setting) return;
  if (text) text->SetColor(setting->textColor);
  if (bg) bg->SetColor(setting->bgColor);
  if (icon) {
    icon->SetText(setting->icon);
    icon->SetColor(setting->textColor);
  }
}

// ---- Wedding ring

void WeddingInfo::Init(int32_t id, const std::string& titleText, int32_t tier) {
  BindParts();
  if (ringView) {
    // A row can be initialized again for another pair, so the animation of the ring shown before
    // is released before the view takes the new one.
    ringView->ReleaseAnimation();
    ringView->Init(id, static_cast<WeddingRingTier>(tier));
  }
  if (ringName) {
    ringName->SetText(titleText);
    ringName->sceneObject()->SetActive(!titleText.empty());
  }
}

void WeddingInfo::Clear() {
  BindParts();
  if (ringView) ringView->ReleaseAnimation();
  if (ringName) {
    ringName->SetText("");
    ringName->sceneObject()->SetActive(false);
  }
}

// ---- Hints

void RewardHint::SetText(const engine::Markup& markup) {
  BindParts();
  if (hintText) hintText->SetMarkup(markup);
}

void RewardDescriptionHint::Init(const std::string& titleText, const engine::Markup& body, const std::string& imageUrl) {
  BindParts();
  if (title) title->SetText(titleText);
  if (text) text->SetMarkup(body);
  if (image) {
    // Without a URL the picture is hidden and nothing is loaded, so a hint that is used again does
    // not show the picture of an earlier reward.
    image->sceneObject()->SetActive(!imageUrl.empty());
    if (!imageUrl.empty()) image->Load(imageUrl, 0.3f);
  }
}

bool RewardDescriptionHint::isShown() const { return sceneObject()->isActive(); }

void RewardDescriptionHint::SetActive(bool isActive) {
  // A call that changes nothing returns here, so showing a visible hint again does not lengthen
  // its time. To restart the timer the caller must hide the hint first, as HideShownDescription
  // does.
  if (isShown() == isActive) return;
  sceneObject()->SetActive(isActive);
  _autoHide.Kill();
  if (!isActive) return;
  // The callback runs later and holds only a weak reference, so it does nothing if the hint is
  // gone by then.
  auto self = weak<RewardDescriptionHint>();
  _autoHide = engine::Sequence();
  // A negative duration counts as 0. The callback hides the hint through SetActive, so the timer's
  // end takes the same path as a hide by hand.
  _autoHide.AppendInterval(std::max(duration, 0.0f)).AppendCallback([self] {
    if (auto* hint = self.get()) hint->SetActive(false);
  });
  _autoHide.SetUpdate(true).SetLink(this);
}

// ---- Stage reward

void StageRewardComponent::Init(const StageProgress& stage, const engine::Markup& hint, std::function<void(ButtonType)> onPressed) {
  BindParts();
  // The stroke depends on whether the reward was taken, while the hint and the collect control
  // depend on whether it can be taken now. A stage not yet reached therefore has the uncompleted
  // stroke and neither of the two.
  if (strokeImage) strokeImage->SetColor(stage.reward.isTaken ? completedColor : uncompletedColor);
  if (rewardImage) rewardImage->Load(RowProductImageUrl(stage.reward.productType, ProductSize::small), 0.3f);
  if (rewardHint) {
    rewardHint->SetText(hint);
    rewardHint->sceneObject()->SetActive(stage.IsReadyToCollect());
  }
  if (collectButton) collectButton->sceneObject()->SetActive(stage.IsReadyToCollect());
  if (previewButton) previewButton->sceneObject()->SetActive(RowIsPreviewPrivilege(stage.reward.productType));
  onButtonPressed = std::move(onPressed);
}

// Taking a reward hides the hint and the collect control at once, before the callback runs, so the
// same control cannot be pressed twice; the next Init decides again whether they show. A preview
// press changes nothing here.
void StageRewardComponent::Press(ButtonType type) {
  if (type == ButtonType::Reward) {
    if (rewardHint) rewardHint->sceneObject()->SetActive(false);
    if (collectButton) collectButton->sceneObject()->SetActive(false);
  }
  if (onButtonPressed) onButtonPressed(type);
}

// ---- Stage marker

engine::Markup ProgressStageComponent::RewardHintText(const StageReward& reward) {
  if (RowIsPreviewPrivilege(reward.productType)) return {};
  const std::string sprite = Utils::Extensions::ProductToTextWithImages(reward.productType);
  if (sprite.empty()) {
    Logg::LogError("[ProgressStageComponent] GetRewardHintText: spriteName is empty for productType " +
                   std::to_string(static_cast<int>(reward.productType)));
    return engine::Markup::Plain(UI::Dialogs::Loc("take_reward", "Take reward"));
  }
  return engine::Markup::Format(UI::Dialogs::Loc(kTakeRewardKey, kTakeRewardDefault),
                                {{"{spriteName}", engine::Markup(sprite)}, {"{amount}", std::to_string(reward.amount)}});
}

// Such a stage shows its description in bgPreviewHint instead of rewardDescriptionHint;
// OnStagePressed and SetDescriptionActive both depend on this choice.
bool ProgressStageComponent::IsTakenBackground() const {
  return _stage.reward.productType == ProductType::PersonalDialogBg && _stage.reward.isTaken;
}

void ProgressStageComponent::Init(const StageProgress& stage, std::function<void(ButtonType)> onRewardPressed,
                                  std::function<void(int32_t)> onDescription) {
  BindParts();
  _stage = stage;
  onDescriptionPressed = std::move(onDescription);
  if (initialStage) initialStage->SetActive(stage.isInitial);
  if (rewardStage) rewardStage->sceneObject()->SetActive(!stage.isInitial);
  if (stageProgress) stageProgress->SetText(std::to_string(stage.level));
  // Both hints are hidden before the early return for an initial stage, because a marker from the
  // pool may still carry the state of the stage it showed before.
  if (rewardDescriptionHint) rewardDescriptionHint->SetActive(false);
  if (bgPreviewHint) bgPreviewHint->SetActive(false);
  if (stage.isInitial) return;
  const StageReward& reward = stage.reward;
  if (rewardStage) rewardStage->Init(stage, RewardHintText(reward), std::move(onRewardPressed));
  // The URL stays empty for every reward but a conversation background, which leaves the
  // description without a picture.
  const std::string previewUrl = reward.productType == ProductType::PersonalDialogBg ? RowDialogBgPreviewUrl(reward.rewardSubId) : "";
  if (rewardDescriptionHint) {
    // The description is the server's text; with placeholders it takes our picture and the amount.
    engine::Markup body = engine::Markup::Plain(reward.description.text);
    if (reward.description.isWithPlaceHolders)
      body = engine::Markup::Format("{text} {sprite} {amount}",
                                    {{"{text}", reward.description.text},
                                     {"{sprite}", engine::Markup(Utils::Extensions::ProductToTextWithImages(reward.productType))},
                                     {"{amount}", std::to_string(reward.amount)}});
    rewardDescriptionHint->Init(reward.description.title, body, previewUrl);
  }
  // The preview hint is filled for a background even before it is taken, but SetDescriptionActive
  // shows it only once the reward is taken.
  if (bgPreviewHint && reward.productType == ProductType::PersonalDialogBg)
    bgPreviewHint->Init(reward.description.title, engine::Markup::Plain(reward.description.text), previewUrl);
}

void ProgressStageComponent::OnStagePressed() {
  // A reward still to collect has its own control; its description waits until it is taken.
  const bool hasDescription = IsTakenBackground() || !_stage.IsReadyToCollect();
  // The marker does not open its own description: it reports its level, and the panel first closes
  // whichever other one is open, then calls SetDescriptionActive.
  if (_stage.isInitial || !hasDescription || !onDescriptionPressed) return;
  onDescriptionPressed(_stage.level);
}

void ProgressStageComponent::SetDescriptionActive(bool isActive) {
  // Whichever hint is chosen, the other is switched off, so the two never show together on one
  // marker.
  if (IsTakenBackground()) {
    if (bgPreviewHint) bgPreviewHint->SetActive(isActive);
    if (rewardDescriptionHint) rewardDescriptionHint->SetActive(false);
    return;
  }
  if (rewardDescriptionHint) rewardDescriptionHint->SetActive(isActive);
  if (bgPreviewHint) bgPreviewHint->SetActive(false);
}

// ---- Panel

float ProgressPanel::RelativeProgress(const Network::Events::RelationProgressState& state,
                                      const std::map<int32_t, StageProgress>& stages) {
  // The slider needs at least two stages, since the division below is by n - 1, and a level that
  // is among them.
  const size_t n = stages.size();
  auto current = stages.find(state.level);
  if (n < 2 || current == stages.end()) return 0.0f;
  const double completed =
      static_cast<double>(std::count_if(stages.begin(), stages.end(), [](const auto& s) { return s.second.isCompleted; }));
  // The ends are converted to double before the subtraction, so a wide range cannot overflow an
  // integer.
  const double span = static_cast<double>(current->second.max) - static_cast<double>(current->second.min);
  // No points between the stage's ends: the stage counts as begun, not as a division by zero.
  const double within = span > 0 ? std::clamp(static_cast<double>(state.currentPoints) / span, 0.0, 1.0) : 0.0;
  // Each gap between neighbouring stages is worth 1 / (n - 1), and the first completed stage
  // stands at 0, hence the - 1. With five stages, two completed, and 50 points in a stage from 100
  // to 200, within is 0.5 and the value (0.5 + 2 - 1) / 4 = 0.375, halfway between the second
  // marker and the third. With no stage completed the value can fall below 0 and is clamped.
  const double value = (within + completed - 1.0) / static_cast<double>(n - 1);
  return std::isfinite(value) ? static_cast<float>(std::clamp(value, 0.0, 1.0)) : 0.0f;
}

void ProgressPanel::Init(const Network::Events::RelationProgressState& state, const std::map<int32_t, StageProgress>& relationStages,
                         std::function<void(ButtonType)> onRewardPressed, bool isLastRewardHintAvailable) {
  BindParts();
  stages = relationStages;
  isShowLastRewardHint = isLastRewardHintAvailable;
  if (levelText) levelText->SetText(std::to_string(state.level) + " " + UI::Dialogs::Loc(kLevelKey, "level"));
  if (progressText) progressText->SetText(std::to_string(state.currentPoints) + "/" + std::to_string(state.maxPoints));
  // The old markers go back to the pool before new ones are taken, so they can serve again. The
  // map is cleared and lastHintShown reset after that, because their pointers would otherwise lead
  // to markers that may now stand for other stages.
  for (auto& [level, stage] : cachedStages) {
    stage->SetDescriptionActive(false);
    _pool.GiveBack(stage);
  }
  cachedStages.clear();
  lastHintShown = {0, nullptr};
  auto self = weak<ProgressPanel>();
  size_t index = 0;
  // Four stages give three markers; a single stage gives none and only fills the final reward. The
  // map is ordered by level, so the last entry is the highest level.
  for (const auto& [level, stage] : stages) {
    // The last stage is the final reward, not a marker.
    if (++index == stages.size()) break;
    ProgressStageComponent* component = _pool.Take(sceneObject(), "stagePrefab", stagesRoot);
    if (!component) break;
    // Every marker gets its own copy of the reward callback, so it is not moved here. The
    // description callback holds the panel weakly, as a marker may call it after the panel is
    // gone.
    component->Init(stage, onRewardPressed, [self](int32_t pressed) {
      if (auto* panel = self.get()) panel->OnDescriptionPressed(pressed);
    });
    cachedStages[level] = component;
  }
  // The range matches the result of RelativeProgress, which always lies between 0 and 1.
  if (slider) {
    slider->SetRange(0.0f, 1.0f);
    slider->SetValueWithoutNotify(RelativeProgress(state, stages));
  }
  // The final reward is read through rbegin(), which must not be dereferenced on an empty map.
  if (stages.empty()) return;
  const StageReward& last = stages.rbegin()->second.reward;
  if (lastRewardImage) lastRewardImage->Load(RowProductImageUrl(last.productType, ProductSize::middle), 0.3f);
  if (lastRewardHint) {
    lastRewardHint->Init(last.description.title, engine::Markup::Plain(last.description.text), "");
    lastRewardHint->SetActive(false);
  }
}

// The hint may already have hidden itself when its time ran out; hiding it again then changes
// nothing, so lastHintShown need not follow the timer.
void ProgressPanel::HideShownDescription() {
  if (lastHintShown.second) lastHintShown.second->SetDescriptionActive(false);
  lastHintShown = {0, nullptr};
}

void ProgressPanel::OnDescriptionPressed(int32_t level) {
  Statistic::Send(kRowStatButton, kStageRewardStatValue, std::to_string(level));
  if (lastRewardHint) lastRewardHint->SetActive(false);
  // Hiding comes before showing even when the same marker is pressed twice: its hint goes off and
  // on again, which restarts the auto-hide with the full duration.
  HideShownDescription();
  auto it = cachedStages.find(level);
  if (it == cachedStages.end()) return;
  it->second->SetDescriptionActive(true);
  lastHintShown = {level, it->second};
}

void ProgressPanel::OnLastRewardPressed() {
  if (stages.empty()) return;
  const StageProgress& lastStage = stages.rbegin()->second;
  Statistic::Send(kRowStatButton, kStageRewardStatValue, std::to_string(lastStage.level));
  // A marker's description is closed for any type of final reward, also for those that open
  // nothing below.
  HideShownDescription();
  const StageReward& reward = lastStage.reward;
  switch (reward.productType) {
    case ProductType::PrivateMessagePhoto:
    case ProductType::PersonalDialogBg:
      // The flag given to Init decides between the hint on the panel and the preview dialog. The
      // dialog opens only if the openers exist; otherwise the press ends with the statistic sent.
      if (isShowLastRewardHint) {
        if (lastRewardHint) lastRewardHint->SetActive(true);
      } else if (UI::Openers* ui = RowOpeners()) {
        UI::Dialogs::RewardPreviewDialogParameters preview;
        preview.productType = reward.productType;
        preview.title = reward.description.title;
        preview.description = reward.description.text;
        preview.isShowHideButton = false;
        preview.customPlc = kStageRewardStatValue;
        ui->ShowDialogRepeatImmediately<UI::Dialogs::RewardPreviewDialog>(std::any(preview));
      }
      return;
    case ProductType::PersonalVorlAnimation:
      if (isShowLastRewardHint) {
        if (lastRewardHint) lastRewardHint->SetActive(true);
      } else if (UI::Openers* ui = RowOpeners()) {
        ui->ShowPreviewMutualVorlAnimatedDialog(reward.rewardSubId, kStageRewardStatValue);
      }
      return;
    case ProductType::MoveCenterAnimation:
    case ProductType::ChanceIncrease:
    case ProductType::VoiceRecording:
      // These rewards have no dialog to fall back on, so without the flag the press shows nothing.
      if (isShowLastRewardHint && lastRewardHint) lastRewardHint->SetActive(true);
      return;
    default:
      return;
  }
}

}  // namespace Vorl::Relations

namespace {
// Registers the row's components by name while the program's statics are set up; a new component
// of this group needs its own line here.
[[maybe_unused]] const bool kRelationRowComponentsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationTagComponent>("RelationTagComponent");
  engine::ComponentRegistry::Register<Vorl::Relations::WeddingInfo>("WeddingInfo");
  engine::ComponentRegistry::Register<Vorl::Relations::RewardHint>("RewardHint");
  engine::ComponentRegistry::Register<Vorl::Relations::RewardDescriptionHint>("RewardDescriptionHint");
  engine::ComponentRegistry::Register<Vorl::Relations::StageRewardComponent>("StageRewardComponent");
  engine::ComponentRegistry::Register<Vorl::Relations::ProgressStageComponent>("ProgressStageComponent");
  engine::ComponentRegistry::Register<Vorl::Relations::ProgressPanel>("ProgressPanel");
  return true;
}();
}  // namespace
