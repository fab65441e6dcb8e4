#pragma once
// The dating routes' screen: the current location with its characters, the dialog player over it,
// the buy panel of a paid location or dialog and the coins the server reports. It keeps no state
// of its own: everything is read from the routes' controller, and its events redraw it.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "games/dating/DatingRoutesDialogPlayer.h"
#include "games/dating/DatingRoutesDialogViews.h"
#include "games/dating/DatingRoutesDialogsGirlEmotions.h"
#include "games/dating/DatingRoutesDialogsPanel.h"
#include "games/dating/DatingRoutesDialogsProgressTab.h"
#include "games/dating/DatingRoutesGalleryPanel.h"
#include "games/dating/DatingRoutesLocationLoader.h"
#include "games/dating/DatingRoutesLocationScene.h"
#include "ui/widgets/DatingRoutesTripleOfferBanner.h"
#include "games/dating/DatingRoutesOnboardingWidgets.h"
#include "games/dating/DatingRoutesPaidDialogPanel.h"
#include "games/dating/DatingRoutesQuestInfoPanel.h"
#include "games/dating/DatingRoutesScreenTutorialPanel.h"
#include "games/dating/DatingRoutesStatPlaces.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
class Image;
class RectTransform;
}  // namespace engine
namespace Vorl::Widgets {
class FlyingItemsAnimator;
class PopupWithText;
class TutorialShadowHole;
}

namespace Vorl {

class DatingRoutesController;
class DatingRoutesOnboardingService;
class PlayerStats;
namespace Config {
struct DatingRoutesAnimation;
struct DatingRoutesDialog;
struct DatingRoutesGirl;
struct DatingRoutesSceneInfo;
enum class DatingRoutesDialogStatus;
struct DatingRoutesConfig;
struct DatingRoutesLocation;
struct DatingRoutesPaidContentInfo;
}  // namespace Config

// A character and one of her dialogs, found by the auto-start walk.
struct DatingRoutesFoundDialog {
  Config::DatingRoutesGirl* girl = nullptr;
  Config::DatingRoutesDialog* dialog = nullptr;
};
// The location's auto-started pairs in order, on the main scene only and while no dialog runs: a
// character's dialog of the pair's code with `status`; a dialog with `breakStatus` ends the walk of
// that character. Nothing when no pair's dialog is found.
std::optional<DatingRoutesFoundDialog> DatingRoutesFindAutoStartedDialog(Config::DatingRoutesLocation* location,
                                                                        const Config::DatingRoutesSceneInfo* scene, bool hasCurrentDialog,
                                                                        Config::DatingRoutesDialogStatus status,
                                                                        Config::DatingRoutesDialogStatus breakStatus);

class DatingRoutesScreenView;
class DatingRoutesScreen : public UI::AScreenViewModel<DatingRoutesScreenView> {
 public:
  VORL_UI_MODEL(DatingRoutesScreen)
  static constexpr const char* FROM_DATING_ROUTES = DatingRoutesStatPlaces::fromDatingRoutes;
  bool destroyingOnHide() const override { return false; }
  bool canGoBack() const override { return true; }
  // The gallery's sample: a record drawn as it is, without a controller, on the date or the
  // gallery tab.
  struct Sample {
    std::shared_ptr<Config::DatingRoutesConfig> record;
    enum class Tab { date, gallery, dialogs, player, partner, paidTutorial, screenTutorial } tab = Tab::date;
  };
  // A string parameter is the place the screen was opened from; a Sample is drawn as it is.
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  DatingRoutesController* datingRoutesController() const;
  // The partner onboarding; none where the app has none.
  DatingRoutesOnboardingService* onboardingService() const;
  // The adverts; none where the app has none.
  IAdverts* advertising() const;
  void Initialization(bool isHard);
  // The controller's news: a refreshed module rebuilds the view, a cleared dialog and another intro
  // scene redraw it softly, a refresh under the player redraws its line.
  void OnRedrawScene();
  void OnDialogClear();
  void OnIntroSceneChange();
  void OnRedrawCurrentLine();
  void TripleOfferControllerOnStarted();
  void GoPreviousScreen();
  // The room button: a room from the matchmaking, with the routes as the place.
  void OpenRoomScreen();
  // The voice-room button: a voice room searched from the routes.
  void GoToSpeakersRoomScreen();
  bool TryBuyContent(const Config::DatingRoutesPaidContentInfo& paidContent) const;
  void TryBuyLocationOrDialog(bool isDialog);
  // The skip of the current quest, bought only with the coins the server reports.
  void TryBuySkipQuest(const Config::DatingRoutesAdsContent& paidContent);
  std::optional<DatingRoutesFoundDialog> TryGetFindDialogByStatus(Config::DatingRoutesDialogStatus status,
                                                                  Config::DatingRoutesDialogStatus breakStatus) const;
  // The location's first auto-started dialog that is available opens in the player.
  void CheckAutoStartDialog();
  // Its first one still to be bought becomes the target, and the buy panel offers it.
  void CheckAutoStartPaidDialog();
  // The two-step screen tutorial, while the record asks for it on the main scene with no dialog.
  void CheckTutorial();
  // Ends the tutorial here at once (it does not come back before the next module) and tells the server.
  void SetTutorialCompleted();

 private:
  void Unsubscribe();
  void ShowTripleOfferBanner();
  DatingRoutesController* _subscribed = nullptr;
  Utils::Event<>* _offerStarted = nullptr;
  uint64_t _offerStartedToken = 0;
  std::weak_ptr<char> _offerLifetime;
  uint64_t _redrawScene = 0, _dialogClear = 0, _introChange = 0, _redrawLine = 0;
  std::shared_ptr<Config::DatingRoutesConfig> _sample;
  Sample::Tab _sampleTab = Sample::Tab::date;
};

class DatingRoutesScreenView : public UI::AScreenView<DatingRoutesScreen> {
 public:
  static constexpr int kGirlSlots = 3;
  using LineKind = DatingRoutesDialogsPanel::LineKind;
  static constexpr LineKind narratorLine = DatingRoutesDialogsPanel::narratorLine;
  static constexpr LineKind userLine = DatingRoutesDialogsPanel::userLine;
  static constexpr LineKind girlLine = DatingRoutesDialogsPanel::girlLine;
  static constexpr LineKind opponentLine = DatingRoutesDialogsPanel::opponentLine;

  // Draws the record's current location, its characters, the buy and coins panels.
  void Initialize(const Config::DatingRoutesConfig& record, DatingRoutesController* controller);
  // A character's first available dialog opens in the player; without one, her paid dialog asks
  // to be bought.
  void OnDialogActiveSelect(int girlSlot);
  // The dialogs tab's button: the character's first available dialog (of that code, when given).
  void OnDialogActiveSelect(const std::string& girlId, const std::string& dialogCode);
  // The location's auto-started dialog opens as if chosen on the dialogs tab.
  void AutoStartDialog(const std::string& girlId, const std::string& dialogCode);
  // Its paid dialog, made the target, is offered on the buy panel.
  void AutoStartDialogPaidDialog();
  void OnDialogHide();
  // After a module refresh while the player shows: its offer line again, and the gallery.
  void RedrawCurrentLine();
  void CheckPaidContentPanel();
  void CheckCoinsPanel();
  void InitializePaidPanel(const Config::DatingRoutesPaidContentInfo& info, bool isDialog);
  DatingRoutesPaidDialogPanel& paidDialogPanel() { return _paidDialogPanel; }
  void OnBackButtonPressed();
  // The intro: a tap on the scene moves on (or follows its quest's link); a scene's end moves on once.
  void OnNextIntroScenePressed();
  // A tap on a scene without a quest: the scene moves on unless a locked animation holds it.
  void OnSceneIntroSelect();
  void SetNextIntroScene(bool isForce);
  void OnIntroAnimationComplete(const Config::DatingRoutesAnimation& animation, bool sceneEnded);
  // The bow's animation ends with its interstitial advert.
  void TryShowStaticAds(const Config::DatingRoutesAnimation& animation);
  void OnGoRoomButtonPressed();
  // The date, gallery and dialogs tabs and the room button.
  void SetInteractableButtons(bool value);
  void OnGoSpeakersRoomButtonPressed();
  DatingRoutesLocationPanel& locationPanel() { return _locationPanel; }
  DatingRoutesLocationLoader& locationLoader() { return _loader; }
  // The triple offer's banner, from the screen's collaborators.
  void TryInitializeTripleOfferBanner(const DatingRoutesTripleOfferBanner::Offer& offer);
  DatingRoutesTripleOfferBanner& tripleOfferBanner() { return _tripleOfferBanner; }
  // The quest panel shows the current character's quest while the scene is free.
  void CheckInfoPanels();
  // After a profile restriction (a change the quest needs) was left undone: the panels again.
  void CheckRestrictionPanel();
  void HideInfoPanels();
  void OnQuestInfoButtonPressed(InternalLinkType internalLink, const std::shared_ptr<Config::DatingRoutesAdsContent>& paidContent);
  // Follows a quest's link; the three profile changes open as scenes of the routes.
  void OpenQuestLink(InternalLinkType linkType, const std::string& text, const std::string& statPlace, const std::string& statVal);
  static bool CheckIsChangeDialogs(InternalLinkType linkType);
  // A profile change opened from a quest link completed: the intro scene moves on, or the photo
  // completes the onboarding's client quest.
  void CompleteChangeDialogScene(InternalLinkType dialogType);
  void OnChangeDialogHideUncompleted(InternalLinkType dialogType);
  // A "tasks_with_user" quest's button: the partner panel with the candidates instead of a link.
  bool TryShowPartnersChoosing(InternalLinkType internalLink);
  void OnOnboardingPartnersLoaded(const std::vector<ShortProfile>& partners);
  // Asks the server for the partner; on its yes the partner's room opens.
  void GoToSelectedPartner(const ShortProfile& user);
  void OnPartnerSelectionCompleted();
  void OnPartnerSelectionFailed(const ShortProfile& partner);
  DatingRoutesOnboardingInfoPanel& onboardingPanel() { return _onboardingInfoPanel; }
  // The tabs: the date (the scene with its panels) and the gallery of reward photos.
  void OnTabDateChange(bool selected);
  void OnTabPhotoChange(bool selected);
  void OnTabDialogChange(bool selected);
  void OnDialogProgressHide();
  // The gallery's sample: the tab filled from a record without a controller.
  void ShowSampleDialogsTab(const Config::DatingRoutesConfig& record);
  // The gallery's sample of the dialog player: the first line of the first dialog with its answers.
  void ShowSampleDialogPlayer(const Config::DatingRoutesConfig& record);
  // The gallery's sample of the paid-content tutorial over the dialog player.
  void ShowSamplePaidTutorial(const Config::DatingRoutesConfig& record);
  // The gallery's sample of the partner panel: three candidates, one name with markup.
  void ShowSamplePartnerPanel();
  void ActivateGalleryTab();
  // A new showing starts on the date tab; a refresh keeps the tab.
  void ResetTabs();
  void ShowPhotoItemHint(engine::Rect rect);
  // The locations toggle stands disabled: a tap tells when new locations open.
  void PressOnDisableLocationButton();
  // The pointing hand over the dialogs tab, while the routes ask for it.
  void CheckShowHandHint();
  // The first unlocked photo of the gallery becomes available here and opens, at most one a call.
  void CheckAutoOpenPhoto();
  // The screen tutorial: a hint over the dialogs tab with the shadow's hole cut at it; the tab
  // switched on moves the hole to the tab's content, and the first dialog opened ends it.
  void StartDrScreenTutorial();
  void SetTutorialPanel(const std::string& hintText, engine::RectTransform* hintRect);
  void EndTutorial();
  bool tutorialInProgress() const { return _tutorialInProgress; }
  void Clear();
  ~DatingRoutesScreenView() override;

  DatingRoutesGalleryPanel& galleryPanel() { return _galleryPanel; }
  bool galleryTabOn() const { return _galleryTabOn; }
  DatingRoutesDialogsProgressTab& dialogsProgress() { return _dialogsProgressTab; }
  DatingRoutesDialogsGirlEmotions& emotions() { return _dialogsPanelView.emotions(); }
  bool dialogsTabOn() const { return _dialogsTabOn; }
  DatingRoutesDialogPlayer& player() { return _dialogsPanelView.player(); }
  DatingRoutesDialogsPanel& dialogsPanel() { return _dialogsPanelView; }
  bool paidPanelShown() const { return _paidDialogPanel.shown(); }
  bool dialogsPanelShown() const;
  bool questPanelShown() const { return _questPanel.shown(); }
  bool paidIsDialog() const { return _paidDialogPanel.isDialog(); }
  std::string coinsText() const;
  std::string lineText() const;
  DatingRoutesLineWithAnswers& lineView(LineKind kind) { return _dialogsPanelView.lineView(kind); }
  DatingRoutesProgressBarView& barView() { return _dialogsPanelView.barView(); }
  DatingRoutesDialogsGirlPanel& girlPanel() { return _dialogsPanelView.girlPanel(); }

 private:
  void BindDialogViews();
  engine::Routine TutorialSecondStepLater();
  bool _tutorialInProgress = false;
  DatingRoutesScreenTutorialPanel _tutorialPanelView;
  engine::RoutineHandle _tutorialStep;
  std::string _tutorialText;
  bool _dialogViewsBound = false;
  DatingRoutesDialogsPanel _dialogsPanelView;
  void ListenToCoins(PlayerStats* stats);
  DatingRoutesController* _controller = nullptr;
  // The balance the coins panel follows: every change the server reports shows at once.
  PlayerStats* _coinsSource = nullptr;
  uint64_t _coinsListener = 0;
  std::shared_ptr<char> _coinsLife = std::make_shared<char>(0);
  // The quest panel's parts and the layout's lists of pictures and icons, once.
  void BindQuestPanel();
  bool _questPanelBound = false;
  void HideQuestAndPartnerPanels();
  IAdverts* Adverts() const;
  DatingRoutesOnboardingService* OnboardingService() const;
  DatingRoutesOnboardingInfoPanel _onboardingInfoPanel;
  // The location scene shows the current location: its layout is loaded once a location and
  // initialised anew at every redraw.
  void UpdateLocationPanel(const Config::DatingRoutesLocation* location, DatingRoutesController* controller);
  DatingRoutesLocationPanel _locationPanel;
  DatingRoutesTripleOfferBanner _tripleOfferBanner;
  bool _bannerBound = false;
  // The loaded layout's character names; its places' buttons open their character's dialog.
  void OnLocationLayoutLoaded(engine::SceneObject* layout);
  engine::Text* _girlNames[kGirlSlots] = {};
  std::shared_ptr<char> _layoutLife = std::make_shared<char>(0);
  DatingRoutesLocationLoader _loader;
  bool _locationBound = false;
  bool _onboardingBound = false;
  std::shared_ptr<char> _partnerLife = std::make_shared<char>(0);
  DatingRoutesQuestInfoPanel _questPanel;
  DatingRoutesGalleryPanel _galleryPanel;
  bool _galleryBound = false;
  bool _dialogsBound = false;
  bool _galleryTabOn = false;
  DatingRoutesDialogsProgressTab _dialogsProgressTab;
  bool _dialogsTabOn = false;
  void SetupPagesPanel(const Config::DatingRoutesConfig& record);
  void OpenDialog(Config::DatingRoutesGirl& girl, const Config::DatingRoutesDialog& dialog);
  bool _openGalleryAfterDialog = false;
  // The buy panel is wanted (a refresh or a dialog may have hidden it for a while).
  bool _hasPaidPanel = false;
  void BindPaidDialogPanel();
  bool _paidPanelBound = false;
  DatingRoutesPaidDialogPanel _paidDialogPanel;

  VORL_OPTIONAL_PART(engine::Text, _locationTitle);
  VORL_OPTIONAL_PART(engine::SceneObject, _locationLoader);
  VORL_OPTIONAL_PART(engine::SceneObject, _locationContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _infoTextLine);
  VORL_OPTIONAL_PART(engine::SceneObject, _userTextLine);
  VORL_OPTIONAL_PART(engine::SceneObject, _userWomanTextLine);
  VORL_OPTIONAL_PART(engine::SceneObject, _handHelp);
  VORL_OPTIONAL_BUTTON(_nextIntroButton, OnNextIntroScenePressed());
  VORL_OPTIONAL_PART(engine::Text, _dialogCounter);

  VORL_OPTIONAL_PART(engine::SceneObject, _dialogsPanel);
  VORL_OPTIONAL_PART(engine::Text, _counterText);
  VORL_OPTIONAL_BUTTON(_dialogPanelButton, _dialogsPanelView.OnPressDialogPanel());
  VORL_OPTIONAL_PART(engine::SceneObject, _narratorLineWithAnswers);
  VORL_OPTIONAL_PART(engine::SceneObject, _userLineWithAnswers);
  VORL_OPTIONAL_PART(engine::SceneObject, _lineWithAnswers);
  VORL_OPTIONAL_PART(engine::SceneObject, _opponentLineWithAnswers);
  VORL_OPTIONAL_PART(engine::SceneObject, _girlPanelContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _flirtProgressBar);
  VORL_OPTIONAL_PART(engine::SceneObject, _flyingItemContent);
  VORL_OPTIONAL_PART(engine::Text, _flirtPointsText);
  VORL_OPTIONAL_PART(engine::Text, _barRewardText);
  VORL_OPTIONAL_PART(engine::Text, _girlEmotion);
  VORL_OPTIONAL_PART(engine::SceneObject, _tutorialPanel);
  VORL_OPTIONAL_BUTTON(_tutorialContinueButton, _dialogsPanelView.OnTutorialContinuePressed());

  VORL_OPTIONAL_PART(engine::SceneObject, _datingRoutesPaidPanel);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::Text, _buttonPriceText);
  VORL_OPTIONAL_BUTTON(_buyButton, _paidDialogPanel.OnBuyPressed());

  VORL_OPTIONAL_PART(engine::SceneObject, _questInfoPanel);
  VORL_OPTIONAL_PART(engine::Text, _questTitleText);
  VORL_OPTIONAL_PART(engine::Text, _questAnnotationText);
  VORL_OPTIONAL_PART(engine::Text, _questMainText);
  VORL_OPTIONAL_PART(engine::Text, _questProgressText);
  VORL_OPTIONAL_PART(engine::SceneObject, _questProgressPanel);
  VORL_OPTIONAL_PART(engine::Image, _questProgressIcon);
  VORL_OPTIONAL_PART(engine::Image, _questGirlImage);
  VORL_OPTIONAL_PART(engine::Image, _questManImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _questButtonsContainer);

  VORL_OPTIONAL_PART(engine::SceneObject, _gallery);
  VORL_OPTIONAL_PART(engine::SceneObject, _galleryContent);
  VORL_OPTIONAL_BUTTON(_dateToggle, OnTabDateChange(true));
  VORL_OPTIONAL_BUTTON(_galleryToggle, OnTabPhotoChange(true));
  VORL_OPTIONAL_BUTTON(_dialogProgressToggle, OnTabDialogChange(true));
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogsProgress);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogsProgressContent);
  VORL_OPTIONAL_PART(engine::SceneObject, _fakeGirlsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _fakeTextPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _fakeHeroinePanel);
  VORL_OPTIONAL_BUTTON(_dialogsProgressClose, _dialogsProgressTab.OnClosePressed());
  VORL_OPTIONAL_PART(Widgets::PopupWithText, _hintLocation);
  VORL_OPTIONAL_PART(Widgets::PopupWithText, _tutorialHint);
  VORL_OPTIONAL_PART(Widgets::TutorialShadowHole, _hole);
  VORL_OPTIONAL_PART(engine::SceneObject, _holeRt);

  VORL_OPTIONAL_PART(engine::SceneObject, _onboardingPanel);
  VORL_OPTIONAL_PART(engine::Text, _onboardingTitle);
  VORL_OPTIONAL_PART(engine::Text, _onboardingButtonText);
  VORL_OPTIONAL_PART(engine::Button, _onboardingButton);
  VORL_OPTIONAL_PART(engine::Text, _onboardingButtonHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedPartnerPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _choosePartnersWidget);
  VORL_OPTIONAL_PART(engine::SceneObject, _choosePartnersContent);
  VORL_OPTIONAL_PART(engine::SceneObject, _choosePartnersSpinner);

  VORL_OPTIONAL_PART(engine::SceneObject, _tripleOfferBannerPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _coinsPanel);
  VORL_OPTIONAL_PART(engine::Text, _coinsText);
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_BUTTON(_roomButton, OnGoRoomButtonPressed());
  // The locations toggle stays disabled; the tap catcher over it answers with the hint.
  VORL_OPTIONAL_PART(engine::Button, _location);
  VORL_OPTIONAL_BUTTON(_locationDisabledButton, PressOnDisableLocationButton());
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogsHandHint);
  VORL_OPTIONAL_BUTTON(_speakersRoomButton, OnGoSpeakersRoomButtonPressed());
};

}  // namespace Vorl
