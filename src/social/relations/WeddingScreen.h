#pragma once
// The wedding screen: where a player proposes marriage, waits for the answer, or answers a
// proposal received. It asks the server for the player's wedding situation as it opens, resolves
// it to one wedding state and shows the panels of that state: the welcome, the choice of partner
// and ring (with the ring shop), the proposal sent with its countdown, the proposal received.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RelationshipRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/popups/TextPopups.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Network {
struct RelationshipWeddingResponse;
}

namespace Vorl {

class RelationshipController;
class WeddingPartnerSelectionPanel;
class WeddingRingSelectionPanel;
class WeddingRingView;
namespace Widgets {
class PlayerAvatar;
}

// What the wedding screen opens with: the partner it is about and where it was opened from.
struct WeddingScreenShowParameters {
  std::shared_ptr<ShortProfile> expectedPartner;
  std::string fromPlace;
};

// The gallery's sample: the screen shows this answer without asking the server.
struct WeddingScreenGallerySample {
  std::shared_ptr<Network::RelationshipWeddingResponse> answer;
  std::shared_ptr<ShortProfile> expectedPartner;
  // Past the welcome: the candidates to choose from.
  bool choosing = false;
};

enum class WeddingStubType { NoFriends = 0, NoRings = 1, CompletePropose = 2, NoRingsQuickPropose = 3 };

// The state the screen shows for the server's answer and the partner it was opened for.
struct WeddingStateResolution {
  Config::WeddingState state = Config::WeddingState::None;
  std::shared_ptr<ShortProfile> expectedPartner;
  // The partner cannot be proposed to: the screen tells so and goes back.
  bool impossible = false;
};
WeddingStateResolution ResolveWeddingState(const Network::RelationshipWeddingResponse& answer,
                                           std::shared_ptr<ShortProfile> expectedPartner);
// The dearest ring the player owns (the later of equally dear ones), none without one.
const Config::WeddingRing* BestOwnedWeddingRing(const Config::WeddingRingsConfig* rings);
std::vector<Config::WeddingRing> OwnedWeddingRings(const Config::WeddingRingsConfig* rings);
// Whole hours of `seconds`, rounded up; none below zero.
int WeddingHoursCeiling(int seconds);

// A panel shown in some wedding states and hidden in the others.
class AWeddingStateComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  virtual std::vector<Config::WeddingState> getActiveStates() const = 0;
  virtual void ApplyData(Config::WeddingState state) = 0;
  void ApplyState(Config::WeddingState state);

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
};

// The icon the stub shows for one of its types.
struct WeddingStubMember {
  WeddingStubType type = WeddingStubType::NoFriends;
  std::string icon;
};

// The stub under the control panel: what is missing, and the button that helps.
class WeddingStubPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // One per stub type; a type without a member shows no icon.
  std::vector<WeddingStubMember> stubMembers = {{WeddingStubType::NoFriends, "💞"},
                                                {WeddingStubType::NoRings, "💍"},
                                                {WeddingStubType::CompletePropose, "💐"},
                                                {WeddingStubType::NoRingsQuickPropose, "💍"}};
  void Show(WeddingStubType type, std::function<void(WeddingStubType)> onButton);
  void HidePanel();
  bool shown() const;
  WeddingStubType type() const { return _type; }
  engine::Button* button() const { return _stubButton; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _stubIcon);
  VORL_OPTIONAL_PART(engine::Text, _stubTitle);
  VORL_OPTIONAL_PART(engine::Text, _stubDescription);
  VORL_OPTIONAL_PART(engine::Text, _stubButtonText);
  VORL_OPTIONAL_BUTTON(_stubButton, Press());
  void Press();
  WeddingStubType _type = WeddingStubType::NoFriends;
  std::function<void(WeddingStubType)> _onButton;
};

class WeddingWelcomePanel : public AWeddingStateComponent {
 public:
  std::vector<Config::WeddingState> getActiveStates() const override;
  void ApplyData(Config::WeddingState state) override;
  std::shared_ptr<ShortProfile> expectedPartner;
  std::function<void(const std::shared_ptr<ShortProfile>&)> buttonCallback;
  int weddingRewardLevel = 0;
  engine::Text* welcomeText() const { return _welcomeText; }
  // The welcome's button: a single player goes on to the choice below, the others to the partner.
  void Press();

 private:
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _welcomeRing);
  VORL_OPTIONAL_PART(engine::SceneObject, _candidateFrame);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _candidateAvatar);
  VORL_OPTIONAL_PART(engine::Text, _welcomeText);
  VORL_OPTIONAL_PART(engine::Text, _welcomeButtonText);
  VORL_OPTIONAL_BUTTON(_welcomeButton, Press());
  Config::WeddingState _state = Config::WeddingState::None;
};

class WeddingControlPanel : public AWeddingStateComponent {
 public:
  std::vector<Config::WeddingState> getActiveStates() const override;
  void ApplyData(Config::WeddingState state) override;
  void SelectPartner(const std::shared_ptr<ShortProfile>& partner);
  void SelectRing(int32_t ringId);
  // After a purchase: the owned rings are offered anew.
  void UpdateRingListIfNeeded();
  std::vector<ShortProfile> proposalCandidates;
  std::shared_ptr<ShortProfile> quickProposalProfile;
  std::function<void(WeddingStubType)> stubButtonCallback;
  // Shows a ring tapped in the ring choice large; its button chooses it.
  std::function<void(const Config::WeddingRing& ring, std::function<void()> choose)> ringPreviewOpener;
  const std::shared_ptr<ShortProfile>& chosenPartner() const { return _chosenPartner; }
  int32_t chosenRingId() const { return _chosenRingId; }
  WeddingStubPanel* stubPanel() const { return _stubPanel; }
  WeddingPartnerSelectionPanel* partnerSelectionPanel() const { return _partnerSelectionPanel; }
  WeddingRingSelectionPanel* ringSelectionPanel() const { return _ringSelectionPanel; }

 private:
  void ShowPartner(const std::shared_ptr<ShortProfile>& partner);
  void ShowRingChoice();
  void BuildPartnerChoice();
  void ShowStub(WeddingStubType type);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _ownAvatar);
  VORL_OPTIONAL_PART(engine::Text, _ownName);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _partnerAvatar);
  VORL_OPTIONAL_PART(engine::Text, _partnerName);
  VORL_OPTIONAL_PART(engine::SceneObject, _partnerStub);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _chosenRingView);
  VORL_OPTIONAL_PART(engine::SceneObject, _ringStub);
  VORL_DECLARED_OPTIONAL_PART(WeddingPartnerSelectionPanel, _partnerSelectionPanel);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingSelectionPanel, _ringSelectionPanel);
  VORL_OPTIONAL_PART(WeddingStubPanel, _stubPanel);
  std::shared_ptr<ShortProfile> _chosenPartner;
  int32_t _chosenRingId = 0;
};

// The seconds a proposal has left, counted down on the real clock as the server counts them.
class WeddingCountdown {
 public:
  void Start(int seconds);
  void Stop() { _running = false; }
  bool running() const { return _running; }
  int secondsLeft() const;
  // True once, at the first look after the count reached zero.
  bool Ended();

 private:
  double _endTime = 0;
  bool _running = false;
};

class WeddingSendProposePanel : public AWeddingStateComponent {
 public:
  std::vector<Config::WeddingState> getActiveStates() const override;
  void ApplyData(Config::WeddingState state) override;
  std::shared_ptr<ShortProfile> partner;
  int32_t ringId = 0;
  int secondsLeft = 0;
  std::function<void()> timerEndCallback;
  engine::Text* timerText() const { return _timerText; }

 protected:
  void Update() override;
  void OnHidden() override { _countdown.Stop(); }

 private:
  void ShowTimeLeft();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _sentOwnAvatar);
  VORL_OPTIONAL_PART(engine::Text, _sentOwnName);
  VORL_OPTIONAL_PART(engine::Text, _sentPartnerName);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _sentPartnerAvatar);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _sentRing);
  VORL_OPTIONAL_PART(engine::Text, _timerText);
  WeddingCountdown _countdown;
};

class WeddingReceiveProposePanel : public AWeddingStateComponent {
 public:
  std::vector<Config::WeddingState> getActiveStates() const override;
  void ApplyData(Config::WeddingState state) override;
  std::shared_ptr<ShortProfile> partner;
  int32_t ringId = 0;
  std::function<void()> acceptCallback;
  std::function<void(const std::shared_ptr<ShortProfile>&)> refuseCallback;
  // The seconds the proposal has left to be answered, and what runs when they are over.
  int secondsLeft = 0;
  std::function<void()> timerEndCallback;
  engine::Text* commentText() const { return _commentText; }
  engine::Button* acceptButton() const { return _acceptButton; }
  engine::Button* refuseButton() const { return _refuseButton; }

 protected:
  void Update() override;
  void OnHidden() override { _countdown.Stop(); }

 private:
  void ShowTimeLeft();
  WeddingCountdown _countdown;
  int _shownHours = -1;
  VORL_OPTIONAL_PART(engine::Text, _receivedPartnerName);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _receivedPartnerAvatar);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _receivedRing);
  VORL_OPTIONAL_PART(engine::Text, _commentText);
  VORL_OPTIONAL_BUTTON(_acceptButton, if (acceptCallback) acceptCallback());
  VORL_OPTIONAL_BUTTON(_refuseButton, if (refuseCallback) refuseCallback(partner));
};

class WeddingScreenView;
class WeddingScreen : public UI::AScreenViewModelWithStat<WeddingScreenView> {
 public:
  VORL_UI_MODEL(WeddingScreen)
  using ShowParameters = WeddingScreenShowParameters;
  static constexpr const char* kPlace = "fromWeddingScreen";
  static constexpr const char* kHintShownKey = "weddingScreenHintShown";

  bool canGoBack() const override { return true; }
  bool ignoringInScreensStory() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  void GoPreviousScreen();
  void GoToRoom();
  void ShowTargetProfile(const std::shared_ptr<ShortProfile>& profile);
  void OpenRingShop(const std::string& statPlace);
  // Sends the proposal (the press acts once through the request helper); the state changes only
  // with the server's answer.
  engine::Routine SendPropose(UI::ProgressStatePtr state, std::shared_ptr<ShortProfile> partnerProfile, int32_t ringId);
  engine::Routine AcceptProposal(UI::ProgressStatePtr state);
  void RefuseProposal(const std::shared_ptr<ShortProfile>& profile);
  void OpenLoveHouse();
  void GoToWeddingsTopScreen();
  void ShowFaq();
  Config::WeddingState shownState() const { return _shownState; }

 private:
  RelationshipController* Relationship() const;
  Config::WeddingState _shownState = Config::WeddingState::None;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class WeddingScreenView : public UI::AScreenView<WeddingScreen> {
 public:
  void Init(const Network::RelationshipWeddingResponse& answer, Config::WeddingState state,
            const std::shared_ptr<ShortProfile>& expectedPartner, int weddingRewardLevel);
  void ApplyState(Config::WeddingState state);
  void SwitchToWaiting(int requestTimeLeft);
  void SwitchToLonely();
  void OnRingBought();
  WeddingControlPanel* controlPanel() const { return _controlPanel; }
  WeddingWelcomePanel* welcomePanel() const { return _welcomePanel; }
  WeddingSendProposePanel* sendPanel() const { return _sendPanel; }
  WeddingReceiveProposePanel* receivePanel() const { return _receivePanel; }
  Config::WeddingState state() const { return _state; }

 private:
  void OnStubButton(WeddingStubType type);
  VORL_OPTIONAL_PART(WeddingWelcomePanel, _welcomePanel);
  VORL_OPTIONAL_PART(WeddingControlPanel, _controlPanel);
  VORL_OPTIONAL_PART(WeddingSendProposePanel, _sendPanel);
  VORL_OPTIONAL_PART(WeddingReceiveProposePanel, _receivePanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintAnchor);
  VORL_OPTIONAL_PART(Widgets::PopupWithText, _hintPopup);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoPreviousScreen());
  VORL_OPTIONAL_BUTTON(_weddingsTopButton, if (auto* m = _viewModel()) m->GoToWeddingsTopScreen());
  VORL_OPTIONAL_BUTTON(_infoButton, if (auto* m = _viewModel()) m->ShowFaq());
  VORL_OPTIONAL_BUTTON(_ringShopButton, if (auto* m = _viewModel()) m->OpenRingShop(WeddingScreen::kPlace));
  Config::WeddingState _state = Config::WeddingState::None;
};

}  // namespace Vorl
