/*
 * Declares the page's view model, its view and the panels the view holds. Presses travel up: the
 * panels take their handlers as std::function arguments of Init, and MentorsScreen has methods of
 * matching shape for them. Data travels down: the service's state, totals and wards enter through
 * the view's Init and the stats panel's ShowData. The accessors lend raw pointers to parts and
 * pass no ownership.
 */
#pragma once
// The mentor's page: it follows the mentors' service through its states (the welcome, the
// languages, then the header with the mentor's totals and the endless list of wards, with a
// spinner while a page loads), hints at new wards and at the chat button, and takes a ward's
// reward or opens the chat with the ward.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "progress/mentors/MentorsService.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class MentorsLanguagePanel;
class MentorsWelcomePanel;
class WardsStatScrollPanel;

// The header's menu: refuse mentorship, or close the menu.
class HeaderDropdownMenu : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(std::function<void()> onRefusePressed);
  void SetOpen(bool open);
  // Read from the scene object itself, so there is no second open flag that could fall out of step
  // with it.
  bool isOpen() const { return sceneObject()->isActive(); }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Button, _menuRefuseButton);
  VORL_OPTIONAL_PART(engine::Button, _menuHideButton);
  std::function<void()> _onRefusePressed;
  bool _bound = false;
};

class MentorsHeaderPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(std::function<void()> onBackPressed, std::function<void()> onRefusedPressed);
  HeaderDropdownMenu* menu() const { return _dropdownMenu; }
  void ToggleMenu();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Button, _headerBackButton);
  VORL_OPTIONAL_PART(engine::Button, _dropdownButton);
  VORL_OPTIONAL_PART(HeaderDropdownMenu, _dropdownMenu);
  std::function<void()> _onBackPressed;
  std::function<void()> onRefusedPressed;
  bool _bound = false;
};

// The mentor's totals as plain numbers.
class UserStatsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // rewardsCollectedAmount is a sum of coins, not a count of rewards: the service fills it from
  // countOfCoinsReceived and adds a ward's rewardAmount, so 100 and a reward of 25 make 125.
  void Show(const UserWardsStatsModel& stats);

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _activeWardsText);
  VORL_OPTIONAL_PART(engine::Text, _totalWardsText);
  VORL_OPTIONAL_PART(engine::Text, _coinsReceivedText);
};

class MentorStatsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Differs from kChatHintShownKey only by its prefix, so the two are easily swapped; that one
  // records that the hint was shown.
  static constexpr const char* HINT_CHAT_KEY = "ostrel_mentors_screen_hint_chat";
  static constexpr const char* HINT_NEW_ITEMS_KEY = "ostrel_mentors_screen_new_wards_hint";
  // Set once the chat hint was shown; only its presence counts.
  static constexpr const char* kChatHintShownKey = "mentors_screen_hint_chat";

  using WardPressed = std::function<void(const std::shared_ptr<WardModel>&, WardItemButtonType)>;
  // One handler serves both buttons of a ward row, and the WardItemButtonType argument tells a
  // reward press from a chat press.
  void Init(WardPressed onWardPressed, std::function<void()> onBottomReached, std::function<void()> onRulesPressed,
            std::function<void(const std::vector<uint64_t>&)> onWardsSeen);
  // The models are shared with the service, which changes isNew, rewardPending and rewardAmount in
  // place, so whoever keeps a pointer sees those changes without a new list.
  void ShowData(const UserWardsStatsModel& stats, const std::vector<std::shared_ptr<WardModel>>& wards, bool firstPage, bool scroll);
  void SetLoading(bool loading);
  void ShowNewWardsHint(int amount);

  WardsStatScrollPanel* wardsPanel() const { return _wardsPanel; }
  engine::SceneObject* emptyStub() const { return _emptyStub; }
  engine::SceneObject* spinner() const { return _loadingSpinner; }
  engine::SceneObject* chatHint() const { return _chatHint; }
  engine::SceneObject* newWardsHint() const { return _newWardsHint; }
  const std::string& newWardsHintText() const { return _newWardsHintShown; }
  void OnRulesPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void ShowChatHint();
  VORL_OPTIONAL_PART(UserStatsPanel, _userStatsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyStub);
  VORL_OPTIONAL_PART(engine::SceneObject, _loadingSpinner);
  // The panel is only forward-declared in this header; code that calls its members has to include
  // the panel's own header.
  VORL_DECLARED_OPTIONAL_PART(WardsStatScrollPanel, _wardsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _listTitle);
  VORL_OPTIONAL_PART(engine::SceneObject, _chatHint);
  VORL_OPTIONAL_PART(engine::Text, _chatHintText);
  VORL_OPTIONAL_PART(engine::SceneObject, _newWardsHint);
  VORL_OPTIONAL_PART(engine::Text, _newWardsHintLabel);
  VORL_OPTIONAL_PART(engine::Button, _statsRulesButton);
  std::function<void()> _onRulesPressed;
  std::string _newWardsHintShown;
  bool _bound = false;
};

class MentorsScreenView;
class MentorsScreen : public UI::AScreenViewModelWithStat<MentorsScreenView> {
 public:
  VORL_UI_MODEL(MentorsScreen)
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  MentorsService* service() const;
  // The service's property starts at 0, which is none of the named states, and keeps it until
  // Initialize runs, so a switch over the names can meet a value without a case.
  void UpdateByState(MentorsServiceState state);
  void UpdateNewWards(int amount);
  void OnWelcomeAccepted();
  void OnWelcomeRefused();
  void OnLanguagesSelected(const std::vector<std::string>& languages);
  // Fits the callback of MentorsService::SelectLanguages, which gives false both for a failed
  // request and, before that call even returns, for a service without a controller.
  void OnMentorshipAccepted(bool accepted);
  void OnRefusingMentorship();
  void OnRulesButtonPressed();
  void OnWardButtonPressed(const std::shared_ptr<WardModel>& ward, WardItemButtonType type);
  void OnBottomReached();
  void OnWardsSeen(const std::vector<uint64_t>& ids);
  void GoPreviousScreen();
  static void SendClick(const std::string& value, const std::string& reference = "");

 private:
  RX::SubscriptionPtr _stateSubscription;
  RX::SubscriptionPtr _newWardsSubscription;
  // Only its lifetime matters: a weak_ptr taken from it expires when the screen is destroyed, the
  // same pattern the service uses for late answers. A strong copy kept elsewhere would defeat the
  // test.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class MentorsScreenView : public UI::AScreenView<MentorsScreen> {
 public:
  // Read the references during the call and don't store them: the service lends its live list,
  // which shrinks with a collected reward and is emptied when the screen is left.
  void Init(MentorsServiceState state, const UserWardsStatsModel& stats, const std::vector<std::shared_ptr<WardModel>>& wards);
  void UpdateNewWards(int amount);

  MentorsWelcomePanel* welcomePanel() const { return _welcomePanel; }
  MentorsLanguagePanel* languagePanel() const { return _languagePanel; }
  MentorsHeaderPanel* headerPanel() const { return _headerPanel; }
  MentorStatsPanel* statsPanel() const { return _statsPanel; }

 private:
  VORL_DECLARED_PART(MentorsWelcomePanel, _welcomePanel);
  VORL_DECLARED_PART(MentorsLanguagePanel, _languagePanel);
  VORL_PART(MentorsHeaderPanel, _headerPanel);
  VORL_PART(MentorStatsPanel, _statsPanel);
};

}  // namespace Vorl
