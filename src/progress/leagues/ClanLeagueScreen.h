#pragma once
// The clan league screen: the cups of the clan leagues around the player's clan's league with the
// tour's countdown, the league's groups of clans with their places, points, prizes and the cup
// each group moves to, the separators that name the leaders and the points a clan must earn, and
// the placeholders of a tour waiting for its results or of a player without league or clan.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/LeagueRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/Framework.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

class RemoteRawImage;

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl {

// One group of the clan league as the screen draws it.
struct ClanLeagueGroupPlan {
  enum class CupType { Previous = 0, Next = 1, Nothing = 2 };
  const ClanLeagueGroup* group = nullptr;
  // A "Club must earn" separator goes before the group: its leaders are below the league's limit.
  bool mustEarnSeparator = false;
  bool isLessMinPoints = true;
  const Basic::Prizes* prizes = nullptr;
  CupType cupType = CupType::Nothing;
};

// The groups of the player's clan league in order (empty groups after the leaders' left out);
// `limit` takes the league's points limit. Empty with `error` set when the league is not in the
// options.
std::vector<ClanLeagueGroupPlan> PlanClanLeagueGroups(const std::vector<ClanLeagueGroup>& groups,
                                                      const ClanLeagueConfig& config, uint32_t leagueId,
                                                      int32_t* limit, std::string* error);

// One clan of a group: place or medal, emblem, name, members and points.
class RatingClanSlot : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Clan& clan, int32_t place, int32_t points, bool hiddenPlace, bool medal);
  void Initialize(const Clan& clan, int32_t place, bool hiddenPlace, bool medal);
  void SetPoints(int32_t points);
  void OnPressed();
  engine::Text* nameLabel() const { return _nameLabel; }
  engine::Text* placeLabel() const { return _placeLabel; }
  bool medalShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::SceneObject, _firstPlaceIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _placeLabel);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _emblem);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameLabel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _membersLabel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsLabel);
  VORL_OPTIONAL_PART(engine::SceneObject, _select);
  std::unique_ptr<Clan> _clan;
};

// One group of clans, its prizes and the cup it moves to.
class ClanLeaguePlacesGroup : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using CupType = ClanLeagueGroupPlan::CupType;
  void Initialize(const ClanLeagueGroup& group, bool isLessMinPoints, const Basic::Prizes* prizes, CupType cupType);
  const std::vector<RatingClanSlot*>& slots() const { return _shownSlots; }
  size_t separatorsShown() const;
  bool noLeadersShown() const;
  bool rewardsShown() const;
  bool nextCupShown() const;
  bool previousCupShown() const;

 protected:
  void OnCreated() override;

 private:
  void InitClansList(const ClanLeagueGroup& group, bool isLessMinPoints);
  VORL_OPTIONAL_PART(engine::SceneObject, _slotsContainer);
  engine::SceneObject* _clubSlotPrefab = nullptr;
  engine::SceneObject* _separatorPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _noLeadersYetSlot);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardsSlotsContainer);
  engine::SceneObject* _productRewardSlotPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _shadowOfReward);
  VORL_OPTIONAL_PART(engine::SceneObject, _prevCupReward);
  VORL_OPTIONAL_PART(engine::SceneObject, _nextCupReward);
  std::vector<RatingClanSlot*> _shownSlots;
  std::vector<engine::SceneObject*> _shownSeparators;
  std::vector<engine::SceneObject*> _productRewardSlotsOnScene;
  std::vector<engine::SceneObject*> _productRewardSlotsPool;
};

// The five cups around the player's clan's league, its name and the tour's countdown.
class ClanLeagueCupsHeader : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize();
  engine::Text* caption() const { return _currentLeagueCaption; }
  // The cups from left to right: shown (a league's cup) or not.
  std::vector<bool> cupsShown() const;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leftCup1);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leftCup2);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _centerCup);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rightCup2);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rightCup1);
  VORL_OPTIONAL_PART(engine::Text, _currentLeagueCaption);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
};

class ClanLeagueScreenView;
// Shown with a statistics place (a text), or without one.
class ClanLeagueScreen : public UI::AScreenWith<std::string, ClanLeagueScreenView> {
 public:
  VORL_UI_MODEL(ClanLeagueScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  void GoPreviousScreen();
  void GoToVorlPassScreen(const std::string& place);
};

class ClanLeagueScreenView : public UI::SpinnerLoadingScreen<ClanLeagueScreen> {
 public:
  void Initialize(const ClanLeagueData* leagueData);
  void InitializeGroups(const std::vector<ClanLeagueGroup>& groups);
  void ShowHelp();
  void OnBackPressed() { if (auto* m = _viewModel()) m->GoPreviousScreen(); }
  void OnHelpPressed();
  void OnVorlPassPanelClick() { if (auto* m = _viewModel()) m->GoToVorlPassScreen("from_clan_league_screen_banner"); }
  void Show() override;

  ClanLeagueCupsHeader* cupsHeader() const { return _cupsHeader; }
  const std::vector<ClanLeaguePlacesGroup*>& groups() const { return _shownGroups; }
  // The texts of the separators on display, in order.
  std::vector<std::string> separatorTexts() const;
  bool groupsShown() const { return _scrollPagerGroup->isActive(); }
  bool waitingShown() const { return _waitingPlaceholder->isActive(); }
  bool unavailableShown() const { return _unavailablePlaceholder->isActive(); }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  engine::SceneObject* TakeSeparator(const std::string& text);
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_BUTTON(_helpButton, OnHelpPressed());
  VORL_OPTIONAL_BUTTON(_vorlPassPanel, OnVorlPassPanelClick());
  VORL_PART(ClanLeagueCupsHeader, _cupsHeader);
  VORL_PART(engine::SceneObject, _scrollPagerGroup);
  VORL_PART(engine::SceneObject, _placesGroupsContainer);
  VORL_PART(engine::SceneObject, _waitingPlaceholder);
  VORL_PART(engine::SceneObject, _unavailablePlaceholder);
  VORL_PART(engine::SceneObject, _errorPlaceholder);
  engine::SceneObject* _placesGroupPrefab = nullptr;
  engine::SceneObject* _placesGroupsSeparatorPrefab = nullptr;
  std::vector<ClanLeaguePlacesGroup*> _shownGroups;
  std::vector<engine::SceneObject*> _groupsPool;
  std::vector<engine::SceneObject*> _groupSeparatorsOnScene;
  std::vector<engine::SceneObject*> _groupSeparatorsPool;
};

}  // namespace Vorl
