#pragma once
// The about-me wizard's other dialogs: the invitation to answer six questions for a generated
// text, the list of the server's proposals with the generate button and its attempts, and the
// server's nudge to fill in the text for a reward. Rules and requests live in the about-me service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/reactive/CompositeDisposable.h"
#include "net/backend/RoomStatus.h"
#include "net/records/ProductBasic.h"
#include "engine/loop/Scene.h"
#include "data/player/ProfileAboutModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/AboutFlow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class LayoutElement;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
}

namespace Vorl::FeatureDialogs {

// ---- The invitation to the questionnaire

class AboutAIHelpDialogView;
class AboutAIHelpDialog : public UI::ADialogWithStatistics<AboutAIHelpDialogView> {
 public:
  VORL_UI_MODEL(AboutAIHelpDialog)
  void Begin();
  // Back to the editor with the profile's current text.
  void Cancel();
};

class AboutAIHelpDialogView : public UI::AnimatedAppearDialogView<AboutAIHelpDialog> {
 private:
  void OnBeginPressed();
  void OnCancelPressed();
  VORL_BUTTON(_beginButton, OnBeginPressed());
  VORL_BUTTON(_cancelButton, OnCancelPressed());
};

// ---- One proposal of the list

class AboutResultElement : public engine::Component, public virtual UI::DeclaredParts {
 public:
  enum class ElementState : int32_t { None = 0, Expanded = 1, Collapsed = 2 };
  static constexpr size_t DEFAULT_TEXT_LENGTH = 270;
  static constexpr const char* LOC_KEY_EXPAND_BTN = "ostrel_generated_results_btn_show";
  static constexpr const char* LOC_KEY_COLLAPSE_BTN = "ostrel_hide";

  void Init(int32_t id, const std::string& text, std::function<void(int32_t, const std::string&)> onItemPressed,
            std::function<void()> onHeightChanged);
  void OnExpandButtonPressed();
  void OnApplyButtonPressed();
  ElementState currentState() const { return _currentState; }
  bool expandShown() const;
  // A text longer than the collapsed block (counted in UTF-16 units, as the server counts).
  static bool NeedsExpand(const std::string& text);

 protected:
  void OnCreated() override;

 private:
  void SetState(ElementState state);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::LayoutElement, _layoutElement);
  VORL_OPTIONAL_PART(engine::SceneObject, _expandButton);
  VORL_OPTIONAL_BUTTON(_applyButton, OnApplyButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _expandButtonText);
  int32_t _id = 0;
  std::function<void(int32_t, const std::string&)> _onItemPressed;
  std::function<void()> _onHeightChanged;
  ElementState _currentState = ElementState::None;
  float _initialHeight = 0;
};

// ---- The proposals

struct AboutGenerationDialogParameters {
  std::shared_ptr<const GenerationInfo> generationInfo;
};

class AboutGenerationDialogView;
class AboutGenerationDialog : public UI::ADialogWith<AboutGenerationDialogParameters, AboutGenerationDialogView> {
 public:
  VORL_UI_MODEL(AboutGenerationDialog)
  using ShowParameters = AboutGenerationDialogParameters;
  void OnHide() override;
  void Generate();
  void Back();
  void Apply(const std::string& text);
  // The countdown to the next attempt ended: the service may grant one.
  void TimerEnded();

 protected:
  void OnParameter(const AboutGenerationDialogParameters& parameters) override;

 private:
  UI::IAboutFlow* Service() const;
  std::shared_ptr<RX::CompositeDisposable> _compositeDisposable;
};

class AboutGenerationDialogView : public UI::AnimatedAppearDialogView<AboutGenerationDialog> {
 public:
  static constexpr const char* LOC_KEY_GENERATE_BTN = "ostrel_generated_results_dlg_btn";
  static constexpr const char* LOC_KEY_GENERATE_TIMER = "ostrel_about_dlg_ai_timer";
  void Fill(const AboutGenerationDialogParameters&) {}
  void OnHide() override;
  void AddResult(const std::string& text);
  void ResetResults(const std::vector<std::string>& texts);
  void SetGenerationInfo(const GenerationInfo& info);
  // Blocks input while a proposal is on its way.
  void SetState(bool isBlockInput);
  bool isBlockInput() const { return _isBlockInput; }
  const std::map<int32_t, engine::Weak<AboutResultElement>>& resultViews() const { return _resultViews; }

 private:
  void UpdateGenerateButton();
  void OnGenerateButtonPressed();
  void OnBackButtonPressed();
  void OnTimerEnded();
  VORL_PART(Widgets::TimerEx, _timer);
  VORL_PART(engine::Text, _generateButtonText);
  VORL_BUTTON(_generateButton, OnGenerateButtonPressed());
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_PART(engine::SceneObject, _sendingPanel);
  VORL_PART(engine::SceneObject, _scrollContent);
  int32_t _viewIndex = 0;
  std::map<int32_t, engine::Weak<AboutResultElement>> _resultViews;
  int32_t _lastAttemptsAmount = 0;
  int32_t _lastMaxAttempts = 0;
  uint64_t _lastNextGenerationTs = 0;
  bool _isBlockInput = false;
  bool _timerHooked = false;
};

// ---- The nudge to fill in the text

struct AboutUpdateProfileDialogParameters {
  std::shared_ptr<ProductBasic> reward;
  Gender gender = Gender::Female;
};

class AboutUpdateProfileDialogView;
class AboutUpdateProfileDialog : public UI::ADialogWith<AboutUpdateProfileDialogParameters, AboutUpdateProfileDialogView> {
 public:
  VORL_UI_MODEL(AboutUpdateProfileDialog)
  using ShowParameters = AboutUpdateProfileDialogParameters;
  bool queued() const override { return false; }
  void Fill();
};

class AboutUpdateProfileDialogView : public UI::AnimatedAppearDialogView<AboutUpdateProfileDialog> {
 public:
  static constexpr const char* LOC_KEY_REWARD = "reward";
  static constexpr const char* LOC_DESC_FEMALE = "ostrel_upd_about_dlg_desc_f";
  static constexpr const char* LOC_DESC_MALE = "ostrel_upd_about_dlg_desc";
  void Fill(const AboutUpdateProfileDialogParameters& parameters);

 private:
  void OnFillButtonPressed();
  VORL_PART(engine::SceneObject, _rewardContainer);
  VORL_PART(engine::Text, _rewardText);
  VORL_PART(engine::Text, _descText);
  VORL_PART(engine::SceneObject, _manImg);
  VORL_PART(engine::SceneObject, _womanImg);
  VORL_BUTTON(_fillButton, OnFillButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
