#pragma once
// The league screen: the cups strip with the tour's countdown, the player's league group in
// display groups with their prizes, the footer with the player's own line and promotion
// progress, the hall-of-fame page, and the placeholders for a tour that cannot be shown.

#include "progress/leagues/LeaguesScreenShowParameters.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/LeaguePlacesGroup.h"
#include "progress/leagues/LeagueUserModel.h"
#include "ui/framework/Framework.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class PlayerAvatar;
class Timer;
}  // namespace Vorl::Widgets

namespace Vorl {

class LeagueUserModel;
class LeaguesScreenView;
class HallOfFamePanel;
class LeagueHallOfFameTutorial;
class LeagueBenefitsPanel;
class PetsProbabilityPopup;
class LeagueBenefitPreviewProvider;
struct LeagueBenefitPreviewParameters;
class LeaguePlayerItemView;
class LeaguePlayerProgressView;
class LeagueStickerProvider;
class AdsRewardLeagueScreenView;
class LeagueLeaguepassWidget;
class VorlPassPromoPanel;
class VorlPassPointsRewardLeaguePanel;
class MagicBoxesController;
struct TimedSale;
class IAdverts;
namespace Widgets {
class PopupWithText;
class PopupWithTextInfoRemoteImage;
}

// The first player of the group (levels and players in order) with that user id, or none.
const LeagueUser* FindUser(const std::vector<LeagueSubgroup>& groups, uint64_t userId);


// The screen takes its own parameters or the lobby's (a page only); a show without either opens
// the league page with no cup scrolled to.
using LeaguesScreenParameter = std::variant<LeaguesScreenShowParameters, UI::LeaguesScreenParameters>;

class LeaguesScreen
    : public UI::AScreenWith<LeaguesScreenParameter, LeaguesScreenView, UI::AScreenViewModelWithStat<LeaguesScreenView>> {
 public:
  VORL_UI_MODEL(LeaguesScreen)
  using ShowParameters = LeaguesScreenShowParameters;

  bool destroyingOnHide() const override { return true; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  // Opens the leagues' room effects promotion when its show rule says so.
  void ShowPromoEffectsWhenDue();
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void GoPreviousScreen();
  void GoToRoom(const std::string& placeFrom);
  void GoToVorlPassScreen(const std::string& placeFrom);
  void GoToSupport();
  void SendHallOfFameTutorial();
  // What the view offers beside the tour: the league-pass packs and the double-points sale.
  MagicBoxesController* magicBoxes() const;
  const TimedSale* leagueSale() const;
  IAdverts* adverts() const;
  void LoadDataAndInitialize();
  bool isLoading() const { return _initialize.IsRunning(); }

 private:
  engine::Routine LoadRoutine();
  void InitializeViewFromCache();
  void Unsubscribe();
  // Runs `action` on the view at each `event` until the screen hides. The events belong to the
  // game's controllers, which outlive every screen.
  void Follow(Utils::Event<>& event, std::function<void(LeaguesScreenView&)> action);
  // The lobby's parameters name no league to scroll to.
  uint32_t leagueIdAutoScroll() const {
    auto* own = std::get_if<ShowParameters>(&_parameter);
    return own ? own->leagueIdAutoScroll : 0;
  }

  engine::RoutineHandle _initialize;
  std::unique_ptr<LeagueUserModel> _cachedModel;
  std::vector<std::function<void()>> _unsubscribe;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

// The strip of league cups: the player's cup enlarged, a tap opens the league's prizes.
class LeagueCupsHeader : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using CupAction = std::function<void(const Basic::Prizes&, const std::string& leagueName, engine::SceneObject* at,
                                       std::function<void()> onHide, bool showCoins)>;
  void Initialize(CupAction onCupPressed, uint32_t leagueIdAutoScroll);
  void UpdateCups(uint32_t leagueId);
  void UpdateCupsToCurrentLeague();
  uint32_t highlightedLeague() const { return _highlighted; }
  size_t cupCount() const { return _cups.size(); }
  engine::Text* caption() const { return _caption; }
  void PressCup(size_t index);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  struct CupInfo {
    engine::SceneObject* object = nullptr;
    uint32_t leagueId = 0;
  };
  engine::Routine ScrollToCup(uint32_t leagueId);
  VORL_OPTIONAL_PART(engine::Text, _caption);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _cupsContent);
  engine::SceneObject* _cupTemplate = nullptr;
  std::vector<CupInfo> _cups;
  bool _cupsBuilt = false;
  uint32_t _highlighted = 0;
  CupAction _onCupPressed;
  engine::RoutineHandle _scroll;
  uint64_t _statusToken = 0;
};

// The rewards popup of a cup or a group's prizes button: super prizes and products.
class LeagueRewardsInfoPopup : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Show(const Basic::Prizes& prizes, const std::string& leagueName, std::function<void()> onHide, bool showCoins);
  void Hide();
  bool isShown() const { return sceneObject()->isActive(); }
  size_t productCount() const;
  // The super prizes shown: their items in order.
  const std::vector<engine::SceneObject*>& superPrizes() const { return _superShown; }

 protected:
  void OnCreated() override;

 private:
  // The popup starts hidden: its parts are found when it first shows.
  void Bind();
  void ShowSuperPrizes(const Basic::Prizes& prizes);
  void AddSuperPrize(const std::string& imageUrl, const std::string& name, int64_t duration, int32_t level, int32_t count,
                     uint32_t rarity, std::function<void()> onPressed);
  bool _bound = false;
  VORL_OPTIONAL_BUTTON(_rewardsCloseButton, Hide());
  VORL_OPTIONAL_PART(engine::SceneObject, _superPrizes);
  std::vector<engine::SceneObject*> _superShown;
  std::vector<engine::SceneObject*> _superPool;
  VORL_OPTIONAL_PART(engine::Text, _rewardsLeagueName);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardsProducts);
  engine::SceneObject* _productTemplate = nullptr;
  std::vector<engine::SceneObject*> _shown;
  std::vector<engine::SceneObject*> _pool;
  std::function<void()> _onHide;
};

class LeaguesScreenView : public UI::SpinnerLoadingScreen<LeaguesScreen> {
 public:
  enum class Shows { Tour, NotEnoughVorls, Waiting, Unavailable, Error };

  void Initialize(const std::vector<LeagueSubgroup>* groups, uint32_t leagueIdAutoScroll, const LeagueUserModel* model,
                  const std::vector<LeagueBenefit>& benefits, const std::shared_ptr<HallOfFameTop>& hallOfFameTop,
                  const std::shared_ptr<VorlPassPointsReward>& passPoints);
  void InitializeGroups(const std::vector<LeagueSubgroup>& groups, bool hideOpponents);
  void ShowRewardsInfoPopup(const Basic::Prizes& prizes, const std::string& leagueName, engine::SceneObject* at,
                            std::function<void()> onHide, bool showCoins);
  void ShowPetProbabilityPopup(int32_t petBoxType, engine::Rect rect);
  void ShowHelp();
  void SetHelpUrlTemplate(const std::string& path) { _helpUrlTemplate = path; }
  void SetPage(int page);
  // Points the player at the hall of fame's tab once, while the module asks for it.
  void CheckHallOfFameTutorial();
  void ShowBenefit(const LeagueBenefitPreviewParameters& parameters);
  LeagueBenefitsPanel* benefitsPanel() const { return _benefitsPanel; }
  LeagueBenefitPreviewProvider* benefitPreview() const { return _benefitPreviewProvider; }
  bool vorlPassPanelShown(bool experiment) const;
  bool vorlPassPointsPanelShown() const;
  bool stickerPromoShown() const { return _messageStickerPromoPanel && _messageStickerPromoPanel->isActive(); }
  LeagueHallOfFameTutorial* hallOfFameTutorial() const { return _hallOfFameTutorial; }
  void Show() override;
  void Hide() override;
  // The sale sticker follows the double league-points sale and the pets' multiplier.
  void SetupSaleSticker();
  void HideSaleSticker();
  // The double league-points sale started or ended.
  void OnSaleXnFired() { SetupSaleSticker(); }
  void OnSaleXnEnded() { HideSaleSticker(); }
  // The page tabs on `page`, then the hall of fame's one-time pointer.
  void InitializeTabsButtons(int page);
  void InitializeLeaguePassWidget();
  void InitializeAdsReward();
  // The promotion hint, once per league, a second after the footer shows a passed goal.
  void CheckPlayerProgressHint();
  LeagueStickerProvider* saleSticker() const { return _saleSticker; }
  AdsRewardLeagueScreenView* adsRewardView() const { return _adsRewardView; }
  LeagueLeaguepassWidget* leaguepassWidget() const { return _leaguepassWidget; }
  Widgets::PopupWithTextInfoRemoteImage* infoPopup() const { return _infoPopup; }
  Widgets::PopupWithText* textHintPopup() const { return _textHintPopup; }
  const std::string& helpUrlTemplate() const { return _helpUrlTemplate; }

  Shows shows() const { return _shows; }
  int page() const { return _page; }
  const std::vector<LeaguePlacesGroup*>& groups() const { return _shownGroups; }
  bool separatorShown() const;
  engine::Text* separatorText() const { return _separatorText; }
  LeagueCupsHeader* cupsHeader() const { return _cupsHeaderView; }
  LeagueRewardsInfoPopup* rewardsPopup() const { return _rewardsPopup; }
  LeaguePlayerItemView* footer() const { return _footerView; }
  LeaguePlayerProgressView* progressView() const { return _progressView; }
  HallOfFamePanel* hallOfFame() const { return _hallOfFamePanel; }
  bool footerShown() const { return _footer->isActive(); }
  engine::Text* notEnoughText() const { return _notEnoughText; }

 protected:
  void OnInitialized() override;

 private:
  void ShowOnly(Shows what);
  void InitializeFooter(const LeagueUserModel* model);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoPreviousScreen());
  VORL_BUTTON(_playButton, if (auto* m = _viewModel()) m->GoToRoom("fromLeague"));
  VORL_BUTTON(_helpButton, OnHelpPressed());
  VORL_OPTIONAL_BUTTON(_supportButton, if (auto* m = _viewModel()) m->GoToSupport());
  VORL_BUTTON(_leagueTabButton, SetPage(0));
  VORL_BUTTON(_hallOfFameTabButton, SetPage(1));
  VORL_PART(engine::SceneObject, _pagerGroup);
  VORL_PART(engine::SceneObject, _leaguePage);
  VORL_PART(engine::SceneObject, _hallOfFamePage);
  VORL_PART(engine::SceneObject, _cupsHeader);
  VORL_PART(engine::SceneObject, _groupsContainer);
  VORL_PART(engine::SceneObject, _separator);
  VORL_PART(engine::Text, _separatorText);
  VORL_PART(engine::SceneObject, _footer);
  VORL_PART(engine::SceneObject, _waitingPlaceholder);
  VORL_PART(engine::SceneObject, _unavailablePlaceholder);
  VORL_PART(engine::SceneObject, _errorPlaceholder);
  VORL_PART(engine::SceneObject, _notEnoughPlaceholder);
  VORL_PART(engine::Text, _notEnoughText);
  VORL_PART(engine::Text, _notEnoughAmountText);
  VORL_PART(engine::SceneObject, _rewardsInfoPopup);
  VORL_DECLARED_OPTIONAL_PART(PetsProbabilityPopup, _petsProbabilityPopup);
  VORL_OPTIONAL_PART(engine::SceneObject, _hallOfFameTab);
  VORL_DECLARED_OPTIONAL_PART(LeagueHallOfFameTutorial, _hallOfFameTutorial);
  VORL_DECLARED_OPTIONAL_PART(LeagueBenefitsPanel, _benefitsPanel);
  VORL_DECLARED_OPTIONAL_PART(LeagueBenefitPreviewProvider, _benefitPreviewProvider);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageStickerPromoPanel);
  // The season pass's banners (the second under the promo experiment) and its tour points.
  VORL_OPTIONAL_BUTTON(_vorlPassPanel, if (auto* m = _viewModel()) m->GoToVorlPassScreen("from_league_screen_banner"));
  VORL_OPTIONAL_BUTTON(_vorlPassPanel51, if (auto* m = _viewModel()) m->GoToVorlPassScreen("from_league_screen_banner"));
  VORL_DECLARED_OPTIONAL_PART(VorlPassPointsRewardLeaguePanel, _vorlPassPointsRewardPanel);
  void InitializeVorlPassPanels(const LeagueUserModel* model, const std::shared_ptr<VorlPassPointsReward>& passPoints);
  VORL_OPTIONAL_PART(engine::Text, _messageStickerPromoText);
  VORL_DECLARED_OPTIONAL_PART(LeagueStickerProvider, _saleSticker);
  VORL_DECLARED_OPTIONAL_PART(AdsRewardLeagueScreenView, _adsRewardView);
  VORL_DECLARED_OPTIONAL_PART(LeagueLeaguepassWidget, _leaguepassWidget);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithTextInfoRemoteImage, _infoPopup);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _textHintPopup);
  engine::Routine ProgressHintAfterDelay();
  void InitializeMessageStickerPromo(const LeagueUserModel* model);
  void OnHelpPressed();

  engine::SceneObject* _groupTemplate = nullptr;
  // The cup of the footer's own line, where the promotion hint points.
  // The cup of the footer's own row.
  struct FooterParts : virtual UI::DeclaredParts {
    VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _footerCup, "_cupContainer");
  } _footerParts;
  LeagueCupsHeader* _cupsHeaderView = nullptr;
  LeagueRewardsInfoPopup* _rewardsPopup = nullptr;
  LeaguePlayerItemView* _footerView = nullptr;
  LeaguePlayerProgressView* _progressView = nullptr;
  HallOfFamePanel* _hallOfFamePanel = nullptr;
  std::vector<LeaguePlacesGroup*> _shownGroups;
  std::string _helpUrlTemplate;
  engine::RoutineHandle _progressHint;
  std::unique_ptr<LeagueUserModel> _leagueUserModel;
  Shows _shows = Shows::Error;
  int _page = 0;
  bool _initialized = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
