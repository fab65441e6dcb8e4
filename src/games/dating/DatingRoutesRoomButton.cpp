/*
 * Keeps the routes' room button in step with the controller: its title, its alert icon and the
 * amount left in the active quest. Initialize stores the controller and calls SetCurrentState,
 * which reads the config and quest afresh and chooses between the quest's banner and a waiting or
 * reward title. FormatRemaining builds the text with the amount for both the progress panel and
 * the title, so the two agree. Both components are registered by name at the end.
 */
#include "games/dating/DatingRoutesRoomButton.h"

#include <algorithm>
#include <cstdint>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);

namespace {
std::string DatingRoomButtonText(const char* key, const char* defaultText) {
  return Vorl::LocalizationData::instance().GetString(key, defaultText);
}
}  // namespace

// ---- The remaining amount

namespace {
// Both counts come from the server: a count past its maximum leaves none, never a negative.
int DatingRoomButtonRemaining(const Config::DatingRoutesQuest& quest) {
  if (!quest.questProgress) return 0;
  // Widened before subtracting, so extreme counts do not overflow. With max 10 and current 3 it
  // gives 7; with max 2147483647 and current -1 the result is cut back to 2147483647.
  const long long remaining = static_cast<long long>(quest.questProgress->max) - quest.questProgress->current;
  return static_cast<int>(std::max(0LL, std::min<long long>(remaining, INT32_MAX)));
}
}  // namespace

void DatingRoutesQuestProgressPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Only the bold amount enters as markup; the banner's own pieces go through Plain, so tags typed
// in it are not read as tags. "Find {amount} more" with 7 left gives "Find <b>7</b> more", and
// each further placeholder is filled the same way.
std::string DatingRoutesQuestProgressPanel::FormatRemaining(const std::string& bannerText, int remaining) {
  const std::string placeholder = "{amount}";
  const engine::Markup amount("<b>" + std::to_string(remaining) + "</b>");
  engine::Markup out;
  size_t from = 0;
  for (size_t at = bannerText.find(placeholder); at != std::string::npos; at = bannerText.find(placeholder, from)) {
    out += engine::Markup::Plain(std::string_view(bannerText).substr(from, at - from));
    out += amount;
    from = at + placeholder.size();
  }
  // Adds what follows the last placeholder. Without a placeholder `from` is still 0, and the whole
  // banner passes through here.
  out += engine::Markup::Plain(std::string_view(bannerText).substr(from));
  return out.str();
}

void DatingRoutesQuestProgressPanel::Initialize(const Config::DatingRoutesQuest* quest) {
  // The panel keeps its own copy, so it does not depend on how long the caller's record lives.
  _quest = quest ? std::make_shared<const Config::DatingRoutesQuest>(*quest) : nullptr;
  // Without progress the last text stays; CheckProgress hides the panel in that case.
  if (!quest || !quest->questProgress) return;
  _shownText = FormatRemaining(quest->bannerText, DatingRoomButtonRemaining(*quest));
  if (_questProgress) _questProgress->SetMarkup(engine::Markup(_shownText));
}

void DatingRoutesQuestProgressPanel::SetActive(bool active) { sceneObject()->SetActive(active); }

// ---- The button

void DatingRoutesRoomButton::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  _animator = root->FindComponent<engine::Animator>();
}

void DatingRoutesRoomButton::Initialize(DatingRoutesController* datingRoutesController) {
  // Stored before the check, so a later SetCurrentState can pick up a config that was not there
  // yet.
  _datingRoutesController = datingRoutesController;
  if (!_datingRoutesController || !_datingRoutesController->config()) {
    Logg::LogError("[DatingRoutesRoomButton] datingRoutesConfig is null or datingRoutesController is null");
    return;
  }
  SetCurrentState();
}

void DatingRoutesRoomButton::CheckAlertIcon() {
  const auto record = _datingRoutesController ? _datingRoutesController->config() : nullptr;
  // A record exists only when the controller does, so the order of these conditions guards the
  // call to GetActiveQuest. An active quest suppresses the alert even when the config asks for it.
  const bool shown = record && record->isShowAlertIcon && !_datingRoutesController->GetActiveQuest();
  if (_alertIcon) _alertIcon->SetActive(shown);
}

bool DatingRoutesRoomButton::alertIconShown() const { return _alertIcon && _alertIcon->isActive(); }

bool DatingRoutesRoomButton::progressShown() const { return _progressPanel && _progressPanel->sceneObject()->isActive(); }

std::string DatingRoutesRoomButton::GetBannerText() const {
  const Config::DatingRoutesQuest* quest = _datingRoutesController ? _datingRoutesController->GetActiveQuest() : nullptr;
  // A quest with an empty banner falls back to the same default title as no quest at all.
  if (quest && !quest->bannerText.empty()) return quest->bannerText;
  return DatingRoomButtonText("ostrel_dating_sim_button_title_lock", "Complete the task");
}

void DatingRoutesRoomButton::CheckProgress() {
  const Config::DatingRoutesQuest* quest = _datingRoutesController ? _datingRoutesController->GetActiveQuest() : nullptr;
  if (!quest) {
    if (_progressPanel) _progressPanel->SetActive(false);
    return;
  }
  if (_progressPanel) {
    _progressPanel->SetActive(quest->questProgress != nullptr);
    _progressPanel->Initialize(quest);
  }
  // With an active quest, the quest alone decides whether the whole button is visible.
  SetActive(!quest->isHideRoomButton);
}

void DatingRoutesRoomButton::SetCurrentState() {
  const auto record = _datingRoutesController ? _datingRoutesController->config() : nullptr;
  // Until there is a config, the title, icon and progress stay as they are.
  if (!record) return;
  CheckAlertIcon();
  // A current dialog does not imply an active quest: without one, GetBannerText gives the default
  // title and CheckProgress hides the progress panel.
  if (_datingRoutesController->HasCurrentDialog()) {
    _title = GetBannerText();
    CheckProgress();
  } else {
    if (_progressPanel) _progressPanel->SetActive(false);
    // A waiting reward goes before the variant's title.
    if (record->isShowAlertIcon) _title = DatingRoomButtonText("ostrel_dating_sim_button_title_get_reward", "Claim your reward on Dating sim");
    else if (record->isForWoman) _title = DatingRoomButtonText("ostrel_dating_sim_button_title_wait_for_woman_v2", "Theo is waiting for you");
    else _title = DatingRoomButtonText("ostrel_dating_sim_button_title_wait", "Mira is waiting for you");
  }
  // The title is already stored here, so the state is right even without a text part.
  if (!_titleText) return;
  // The banner is the server's text: it shows as typed, with the quest's remaining amount put in
  // for "{amount}" rather than the placeholder itself.
  const Config::DatingRoutesQuest* quest = _datingRoutesController->HasCurrentDialog() ? _datingRoutesController->GetActiveQuest() : nullptr;
  if (quest && quest->questProgress) _titleText->SetMarkup(engine::Markup(DatingRoutesQuestProgressPanel::FormatRemaining(_title, DatingRoomButtonRemaining(*quest))));
  else _titleText->SetText(_title);
}

void DatingRoutesRoomButton::SetActive(bool value) { sceneObject()->SetActive(value); }

void DatingRoutesRoomButton::PlayAnimation() {
  // A button without an animator skips the animation.
  if (_animator) _animator->SetTrigger(kPlayTrigger);
}

}  // namespace Vorl

namespace {
// Initializing this constant runs the lambda, which registers both classes; the value itself is
// not read. The strings are the lookup names, so renaming a class does not change them.
[[maybe_unused]] const bool kDatingRoutesRoomButtonRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DatingRoutesQuestProgressPanel>("DatingRoutesQuestProgressPanel");
  engine::ComponentRegistry::Register<Vorl::DatingRoutesRoomButton>("DatingRoutesRoomButton");
  return true;
}();
}  // namespace
