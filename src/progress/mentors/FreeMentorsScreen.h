#pragma once
// The free mentor's summary: a player who is not a mentor yet meets the welcome, then picks the
// languages and becomes one; a mentor sees the wards' counts, collects the coins earned and opens
// the conversations with the wards.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class FreeMentorsController;
class MentorsLanguagePanel;
class MentorsWelcomePanel;
namespace Network {
struct FreeMentorsGetStatsResponse;
}

class FreeMentorsScreenView;
class FreeMentorsScreen : public UI::AScreenViewModelWithStat<FreeMentorsScreenView> {
 public:
  VORL_UI_MODEL(FreeMentorsScreen)
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  FreeMentorsController* controller() const;
  // Loads the statistics (`times` requests in a row), then fills the view when they are there.
  engine::Routine LoadStats(int times);
  // Collects the whole amount shown; the view turns to "No coins" once the server gave it.
  engine::Routine TakeReward(UI::ProgressStatePtr state);
  // The languages' accept: the player is a mentor once the server agreed.
  engine::Routine ChooseLanguages(UI::ProgressStatePtr state, std::vector<std::string> languages);
  void GoPreviousScreen();
  void OpenChats();
  void ShowRulesDialog();
  void RefuseMentorship();
  static void SendClick(const std::string& value);

 private:
  uint64_t _refusingSubscription = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class FreeMentorsScreenView : public UI::AScreenView<FreeMentorsScreen> {
 public:
  // The panels of a mentor, or the welcome of a player who is not one yet.
  void SetupPanels(bool isFreeMentor);
  void HidePanels();
  void ShowLanguages();
  void Fill(const Network::FreeMentorsGetStatsResponse& stats);
  void RefillButtons();
  void OnTakeRewardPressed();
  void OnLanguagesAccepted(const std::vector<std::string>& languages);

  MentorsWelcomePanel* welcomePanel() const { return _welcomePanel; }
  MentorsLanguagePanel* languagePanel() const { return _languagePanel; }
  engine::Button* rewardButton() const { return _takeRewardButton; }
  engine::Button* chatsButton() const { return _chatsButton; }
  const std::string& rewardText() const { return _rewardTextShown; }
  std::string conditionTitle(int passed) const;

 private:
  VORL_DECLARED_PART(MentorsWelcomePanel, _welcomePanel);
  VORL_DECLARED_PART(MentorsLanguagePanel, _languagePanel);
  VORL_OPTIONAL_PART(engine::Text, _totalWardsText);
  VORL_OPTIONAL_PART(engine::Text, _newWardsText);
  VORL_OPTIONAL_PART(engine::Text, _activeWardsText);
  VORL_OPTIONAL_PART(engine::Text, _noConditionsText);
  VORL_OPTIONAL_PART(engine::Text, _oneConditionText);
  VORL_OPTIONAL_PART(engine::Text, _twoConditionsText);
  VORL_OPTIONAL_PART(engine::Text, _threeConditionsText);
  VORL_OPTIONAL_PART(engine::Text, _noConditionsTitle);
  VORL_OPTIONAL_PART(engine::Text, _oneConditionTitle);
  VORL_OPTIONAL_PART(engine::Text, _twoConditionsTitle);
  VORL_OPTIONAL_PART(engine::Text, _rewardButtonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardCoinIcon);
  VORL_BUTTON(_takeRewardButton, OnTakeRewardPressed());
  VORL_BUTTON(_chatsButton, OnChatsPressed());
  VORL_OPTIONAL_BUTTON(_rulesButton, OnRulesPressed());
  VORL_OPTIONAL_BUTTON(_refuseButton, OnRefusePressed());
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnChatsPressed();
  void OnRulesPressed();
  void OnRefusePressed();
  void OnBackPressed();
  int32_t _rewardCoins = 0;
  int32_t _totalWards = 0;
  std::string _rewardTextShown;
};

}  // namespace Vorl
