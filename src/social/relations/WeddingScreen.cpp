/*
 * Shows the wedding screen, from the server's answer to the panels that let a player propose,
 * wait, accept or refuse. The screen model asks the relationship controller for the wedding
 * answer, ResolveWeddingState turns it into one state and partner, and the view copies the data
 * into its panels before applying that state. A panel activates itself when the state is among its
 * active ones and then fills its parts from the fields set on it beforehand. Button presses and
 * countdown ends travel back through callbacks to the view, which calls the model or switches the
 * state locally. Model coroutines and dialog callbacks hold a weak life token and test it before
 * they touch the screen again.
 */
#include "social/relations/WeddingScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/SocialCollaborators.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingRingShopDialog.h"
#include "social/relations/WeddingRingPreviewDialog.h"
#include "social/relations/WeddingRingViews.h"
#include "social/relations/WeddingSelectionPanels.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using Config::WeddingState;

VORL_SCREEN_RESOURCE(WeddingScreen, "WeddingScreen", WeddingScreenView)
VORL_PART_BINDING(WeddingWelcomePanel);
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(WeddingControlPanel);
VORL_PART_BINDING(WeddingSendProposePanel);
VORL_PART_BINDING(WeddingReceiveProposePanel);
VORL_PART_BINDING(WeddingStubPanel);
VORL_PART_BINDING(WeddingPartnerSelectionPanel);
VORL_PART_BINDING(WeddingRingSelectionPanel);
VORL_PART_BINDING(Widgets::PlayerAvatar);

namespace {

// Null when there is no openers instance. Callers test the result, so navigation then does nothing
// instead of failing.
UI::Openers* WeddingUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

std::shared_ptr<Config::RelationshipConfig> WeddingRecord() {
  return Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
}

// The raw pointer does not keep the record alive, because the local shared_ptr ends with this
// call. Use the result at once and fetch it again next time rather than storing it. Null covers
// both a missing record and a record without rings.
const Config::WeddingRingsConfig* WeddingCatalogue() {
  const auto record = WeddingRecord();
  return record ? record->weddingRings.get() : nullptr;
}

const PlayerStats* WeddingOwnPlayer() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }

// The state comes from a plain integer in the server's answer, so it may hold a number with no
// enumerator. Such a value leaves the switch and is reported as digits, for example 42 as "42".
std::string WeddingStateName(WeddingState state) {
  switch (state) {
    case WeddingState::None: return "None";
    case WeddingState::Lonely: return "Lonely";
    case WeddingState::WaitingResponse: return "WaitingResponse";
    case WeddingState::ProposalReceived: return "ProposalReceived";
    case WeddingState::LowLevelToPropose: return "LowLevelToPropose";
    case WeddingState::MakeQuickProposalClient: return "MakeQuickProposalClient";
    case WeddingState::LonelyUnlovedClient: return "LonelyUnlovedClient";
  }
  return std::to_string(static_cast<int>(state));
}

// A null profile hides the avatar, so a face loaded for an earlier partner does not stay on the
// screen.
void WeddingShowAvatar(Widgets::PlayerAvatar* avatar, const std::shared_ptr<ShortProfile>& profile) {
  if (!avatar) return;
  UI::Dialogs::SetShown(avatar->sceneObject(), profile != nullptr);
  if (profile) avatar->LoadAvatar(profile->photo, false);
}

std::string WeddingFirstName(const std::shared_ptr<ShortProfile>& profile) { return profile ? profile->firstName : std::string(); }

// The gallery's answer: two candidates (one with markup in the name), nobody proposed to.
std::shared_ptr<Network::RelationshipWeddingResponse> WeddingGalleryAnswer() {
  auto answer = std::make_shared<Network::RelationshipWeddingResponse>();
  answer->success = true;
  answer->state = static_cast<int>(WeddingState::Lonely);
  for (auto [id, name] : {std::pair<uint64_t, const char*>{7001, "Ada"}, {7002, "<b>Bold</b> Ben"}}) {
    ShortProfile candidate;
    candidate.userId = id;
    candidate.firstName = name;
    answer->proposalCandidates.push_back(candidate);
  }
  return answer;
}

}  // namespace

// The gallery shows the control panel of a single player choosing among two candidates.
VORL_GALLERY_SAMPLE(WeddingScreen, "default", [] {
  InstallWeddingGalleryCatalogue();
  return std::any(WeddingScreenGallerySample{WeddingGalleryAnswer(), nullptr});
})
// Past the welcome: the candidates' grid.
VORL_GALLERY_SAMPLE(WeddingScreen, "candidates", [] {
  InstallWeddingGalleryCatalogue();
  return std::any(WeddingScreenGallerySample{WeddingGalleryAnswer(), nullptr, true});
})
// Opened from a courted candidate's profile: that partner and the dearest owned ring chosen.
VORL_GALLERY_SAMPLE(WeddingScreen, "quick-proposal", [] {
  InstallWeddingGalleryCatalogue();
  // Traced through ResolveWeddingState: the expected partner is the last candidate, 7002, the
  // answer's state is Lonely and the admire flag is set, so the quick branch finds 7002 among the
  // candidates and yields MakeQuickProposalClient.
  auto answer = WeddingGalleryAnswer();
  answer->isAdmireExpectedPartner = true;
  auto partner = std::make_shared<ShortProfile>(answer->proposalCandidates.back());
  return std::any(WeddingScreenGallerySample{answer, partner});
})

// ---- The wedding state of an answer

WeddingStateResolution ResolveWeddingState(const Network::RelationshipWeddingResponse& answer,
                                           std::shared_ptr<ShortProfile> expectedPartner) {
  // The id is read before the pointer is moved into the result below, after which expectedPartner
  // is empty. Zero stands for no expected partner.
  const uint64_t expectedId = expectedPartner ? expectedPartner->userId : 0;
  WeddingStateResolution out;
  out.expectedPartner = std::move(expectedPartner);
  // The number is cast without a range check. A value that no panel lists among its active states
  // leaves all four state panels switched off.
  const auto state = static_cast<WeddingState>(answer.state);
  bool quick = false;
  if (answer.partnerProfile) {
    // A partner named by the answer takes precedence over the one the screen was opened for, and
    // the server's state stands unless it asks for a quick proposal.
    out.expectedPartner = answer.partnerProfile;
    if (state == WeddingState::MakeQuickProposalClient) quick = true;
    else out.state = state;
  } else if (state != WeddingState::LowLevelToPropose && expectedId != 0) {
    // Opened for a certain player: courting that player leads to a quick proposal, otherwise the
    // server's state gives way to LonelyUnlovedClient. For example, a Lonely answer for player
    // 7002 without the admire flag becomes LonelyUnlovedClient. LowLevelToPropose does not come
    // here, so the level requirement wins over both outcomes, and the expected partner is kept for
    // the welcome text to name.
    if (answer.isAdmireExpectedPartner) quick = true;
    else out.state = WeddingState::LonelyUnlovedClient;
  } else if (state == WeddingState::MakeQuickProposalClient) {
    quick = true;
  } else {
    out.state = state;
  }
  if (!quick) return out;
  const auto found = std::find_if(answer.proposalCandidates.begin(), answer.proposalCandidates.end(),
                                  [expectedId](const ShortProfile& c) { return c.userId == expectedId; });
  // A quick proposal needs the expected player among the candidates. When the player is not there,
  // state keeps its default and callers must look at impossible first, as OnShowing does before it
  // uses the state.
  if (found == answer.proposalCandidates.end()) {
    out.impossible = true;
    return out;
  }
  // The candidate's record from the answer replaces the profile the caller passed in, so the panel
  // shows the server's data.
  out.expectedPartner = std::make_shared<ShortProfile>(*found);
  out.state = WeddingState::MakeQuickProposalClient;
  return out;
}

// Returns copies in catalogue order, so the list stays valid independently of the catalogue. A
// null catalogue gives an empty list, which callers treat the same as owning no rings.
std::vector<Config::WeddingRing> OwnedWeddingRings(const Config::WeddingRingsConfig* rings) {
  std::vector<Config::WeddingRing> owned;
  if (!rings) return owned;
  for (const Config::WeddingRing& ring : rings->rings)
    if (ring.isOwned) owned.push_back(ring);
  return owned;
}

// The result points into the catalogue's own list, so it is valid only as long as that list is
// unchanged. Null means no catalogue or no owned ring.
const Config::WeddingRing* BestOwnedWeddingRing(const Config::WeddingRingsConfig* rings) {
  if (!rings) return nullptr;
  const Config::WeddingRing* best = nullptr;
  for (const Config::WeddingRing& ring : rings->rings) {
    if (!ring.isOwned) continue;
    const uint64_t cost = ring.cost ? ring.cost->count : 0;
    // A ring without a cost counts as 0. Because the comparison is >=, the later of two equally
    // dear rings wins: owned rings costing 100, 300 and 300 give the third.
    if (!best || cost >= (best->cost ? best->cost->count : 0)) best = &ring;
  }
  return best;
}

// Rounds up so that a started hour counts as whole: 1 gives 1, 3600 gives 1, 3601 gives 2. Zero
// and negative input give 0.
int WeddingHoursCeiling(int seconds) { return seconds <= 0 ? 0 : (seconds + 3599) / 3600; }

// ---- Panels

void AWeddingStateComponent::ApplyState(WeddingState state) {
  // Parts are bound before ApplyData, which writes into them. This runs on each state change,
  // including for panels that end up inactive.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const auto states = getActiveStates();
  const bool active = std::find(states.begin(), states.end(), state) != states.end();
  sceneObject()->SetActive(active);
  // A panel outside its states is switched off without ApplyData, so its texts and choices stay as
  // they were until it is next activated.
  if (active) ApplyData(state);
}

// Fills and shows the stub for one situation. The type is remembered because Press hands it back
// to the callback and UpdateRingListIfNeeded reads it to learn what the player was last told.
void WeddingStubPanel::Show(WeddingStubType type, std::function<void(WeddingStubType)> onButton) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _type = type;
  _onButton = std::move(onButton);
  struct Texts {
    const char* titleKey;
    const char* title;
    const char* descriptionKey;
    const char* description;
    const char* buttonKey;
    const char* button;
  };
  // The rows are picked by the numeric value of the stub type, so their order must follow the
  // enum: no partner, no rings, ready to propose, no ring for a quick proposal. A new type needs
  // its row at the matching position.
  static const Texts kStubs[] = {
      {"ostrel_wedding_stub_partner_title", "No partners available", "ostrel_wedding_stub_partner_admire_description",
       "To propose to your partner, you need to court him.", "ostrel_wedding_stub_partner_button_text", "To the bottle room"},
      {"ostrel_wedding_stub_ring_title", "You don't have rings", "ostrel_wedding_stub_ring_description",
       "Purchase rings from the shop to propose.", "ostrel_wedding_stub_ring_button_text", "To the ring shop"},
      {"ostrel_wedding_stub_ready_title", "Perfect!", "ostrel_wedding_stub_ready_description",
       "Your partner is waiting for your offer!", "ostrel_wedding_stub_ready_button_text", "Make proposal"},
      {"ostrel_wedding_stub_quick_ring_title", "A bit more!", "ostrel_wedding_stub_quick_ring_description",
       "The only thing left to do is buy a ring!", "ostrel_wedding_stub_ring_button_text", "To the ring shop"}};
  const int index = static_cast<int>(type);
  // A type this client does not know shows no stub.
  if (index < 0 || index >= static_cast<int>(std::size(kStubs))) {
    Logg::LogError("[WeddingStubPanel] Unknown stub type " + std::to_string(index));
    return HidePanel();
  }
  const Texts& t = kStubs[index];
  // Icons come from the configured members, not from the table. A type without a member gets an
  // empty icon text, which clears the one from the previous stub.
  const auto member = std::find_if(stubMembers.begin(), stubMembers.end(), [type](const WeddingStubMember& m) { return m.type == type; });
  UI::Dialogs::SetText(_stubIcon, member != stubMembers.end() ? member->icon : std::string());
  UI::Dialogs::SetText(_stubTitle, UI::Dialogs::Loc(t.titleKey, t.title));
  UI::Dialogs::SetText(_stubDescription, UI::Dialogs::Loc(t.descriptionKey, t.description));
  UI::Dialogs::SetText(_stubButtonText, UI::Dialogs::Loc(t.buttonKey, t.button));
  // The same button serves all stub types and is switched off while a proposal is being sent, so
  // each showing turns it on again.
  if (_stubButton) _stubButton->SetInteractable(true);
  sceneObject()->SetActive(true);
}

// Only the object is deactivated; the stored type stays. UpdateRingListIfNeeded relies on this
// when it hides the stub and then asks for its type.
void WeddingStubPanel::HidePanel() { sceneObject()->SetActive(false); }
bool WeddingStubPanel::shown() const { return sceneObject()->isActive(); }

void WeddingStubPanel::Press() {
  if (_onButton) _onButton(_type);
}

std::vector<WeddingState> WeddingWelcomePanel::getActiveStates() const {
  return {WeddingState::Lonely, WeddingState::LonelyUnlovedClient, WeddingState::LowLevelToPropose};
}

// Lonely gets the general invitation with the catalogue's best ring. The other two states are
// about a particular player, so the ring gives way to that player's avatar and a text with the
// name.
void WeddingWelcomePanel::ApplyData(WeddingState state) {
  _state = state;
  const std::string name = WeddingFirstName(expectedPartner);
  if (state == WeddingState::Lonely) {
    const Config::WeddingRingsConfig* catalogue = WeddingCatalogue();
    const Config::WeddingRing* best = catalogue ? catalogue->GetBestRing() : nullptr;
    if (_welcomeRing) {
      // Without a catalogue or a best ring the view is hidden, so no ring from an earlier state
      // remains.
      UI::Dialogs::SetShown(_welcomeRing->sceneObject(), best != nullptr);
      if (best) _welcomeRing->Init(best->id, WeddingRingTier::RichAnimation);
    }
    UI::Dialogs::SetShown(_candidateFrame.get(), false);
    UI::Dialogs::SetText(_welcomeText, UI::Dialogs::Loc("ostrel_wedding_welcome_ext_description",
                                                        "A wedding is the main event between two lovers. Make an offer to get access to rewards!"));
    UI::Dialogs::SetText(_welcomeButtonText, UI::Dialogs::Loc("ostrel_wedding_stub_ready_button_text", "To do a proposal"));
    return;
  }
  if (_welcomeRing) UI::Dialogs::SetShown(_welcomeRing->sceneObject(), false);
  UI::Dialogs::SetShown(_candidateFrame.get(), true);
  WeddingShowAvatar(_candidateAvatar, expectedPartner);
  // The texts are plain: the name goes in as typed.
  std::string text = state == WeddingState::LowLevelToPropose
                         ? UI::Dialogs::Loc("ostrel_wedding_welcome_lvl_description", "Reach {level} relationship level to propose to {name}!")
                         : UI::Dialogs::Loc("ostrel_wedding_welcome_no_admire", "You don't care for {name}! Start courting to propose!");
  // The level goes in before the name. In the other order, a player whose name contains "{level}"
  // would have that part replaced as well.
  text = UI::Dialogs::ReplaceAll(std::move(text), "{level}", std::to_string(weddingRewardLevel));
  UI::Dialogs::SetText(_welcomeText, UI::Dialogs::ReplaceAll(std::move(text), "{name}", name));
  UI::Dialogs::SetText(_welcomeButtonText, state == WeddingState::LowLevelToPropose
                                               ? UI::Dialogs::Loc("ostrel_to_relations_btn", "To relations")
                                               : UI::Dialogs::Loc("care", "Care"));
}

void WeddingWelcomePanel::Press() {
  if (_state == WeddingState::Lonely) {
    // Uncovers the control panel below.
    sceneObject()->SetActive(false);
    return;
  }
  // In the two states about a particular player the panel stays up, and the callback opens that
  // player's profile through the view and the model.
  if (buttonCallback) buttonCallback(expectedPartner);
}

// WaitingResponse and ProposalReceived are listed although the view hides this panel in both right
// afterwards. Being listed makes ApplyData run, so an old partner and ring choice is cleared when
// the state changes.
std::vector<WeddingState> WeddingControlPanel::getActiveStates() const {
  return {WeddingState::Lonely, WeddingState::WaitingResponse, WeddingState::ProposalReceived,
          WeddingState::MakeQuickProposalClient, WeddingState::LonelyUnlovedClient};
}

void WeddingControlPanel::ShowStub(WeddingStubType type) {
  if (_stubPanel) _stubPanel->Show(type, stubButtonCallback);
}

// The single place that changes the chosen partner, so the stored pointer, the placeholder, the
// avatar and the name stay in step. Null means nobody is chosen and brings back the default name.
void WeddingControlPanel::ShowPartner(const std::shared_ptr<ShortProfile>& partner) {
  _chosenPartner = partner;
  UI::Dialogs::SetShown(_partnerStub.get(), partner == nullptr);
  WeddingShowAvatar(_partnerAvatar, partner);
  UI::Dialogs::SetText(_partnerName, partner ? partner->firstName
                                             : UI::Dialogs::Loc("ostrel_wedding_partner_default_name", "Your partner"));
}

// Resets all earlier choices first and then takes one of three paths: a prepared quick proposal, a
// stub when there are no candidates, or the list of partners. The reset matters because the same
// panel is reused when a refusal or an expired timer returns the screen to Lonely.
void WeddingControlPanel::ApplyData(WeddingState state) {
  const PlayerStats* own = WeddingOwnPlayer();
  if (own) {
    if (_ownAvatar) _ownAvatar->LoadAvatar(own->profile().photo, false);
    UI::Dialogs::SetText(_ownName, own->profile().firstName);
  }
  ShowPartner(nullptr);
  // Zero means no ring is chosen; SendPropose refuses to send it.
  _chosenRingId = 0;
  UI::Dialogs::SetShown(_ringStub.get(), true);
  if (_chosenRingView) {
    _chosenRingView->ReleaseAnimation();
    UI::Dialogs::SetShown(_chosenRingView->sceneObject(), false);
  }
  if (_stubPanel) _stubPanel->HidePanel();
  if (_partnerSelectionPanel) _partnerSelectionPanel->Clear();
  if (_ringSelectionPanel) _ringSelectionPanel->Clear();
  if (state == WeddingState::MakeQuickProposalClient) {
    ShowPartner(quickProposalProfile);
    // In a quick proposal the partner is already known, so the dearest owned ring is chosen too
    // and the player can propose with one press. With no owned ring the stub leads to the shop,
    // and UpdateRingListIfNeeded finishes the choice after a purchase.
    if (const Config::WeddingRing* best = BestOwnedWeddingRing(WeddingCatalogue())) {
      SelectRing(best->id);
    } else {
      ShowStub(WeddingStubType::NoRingsQuickPropose);
    }
    return;
  }
  if (proposalCandidates.empty()) {
    ShowStub(WeddingStubType::NoFriends);
    return;
  }
  BuildPartnerChoice();
}

void WeddingControlPanel::BuildPartnerChoice() {
  if (!_partnerSelectionPanel) return;
  // The selection panel keeps this callback, so it holds a weak handle and does nothing once the
  // control panel is gone.
  auto self = weak<WeddingControlPanel>();
  _partnerSelectionPanel->Initialize(proposalCandidates, [self](const ShortProfile& candidate) {
    // A separate copy of the candidate is made, so the choice does not depend on the list that
    // SelectPartner clears next.
    if (auto* panel = self.get()) panel->SelectPartner(std::make_shared<ShortProfile>(candidate));
  });
}

// Second step of a normal proposal: the partner list is replaced by the owned rings, or by a stub
// leading to the shop when there are none.
void WeddingControlPanel::SelectPartner(const std::shared_ptr<ShortProfile>& partner) {
  if (!partner) return;
  Statistic::Send("wedding_screen_partner_select", std::to_string(partner->userId), "");
  ShowPartner(partner);
  if (_partnerSelectionPanel) _partnerSelectionPanel->Clear();
  if (OwnedWeddingRings(WeddingCatalogue()).empty()) {
    ShowStub(WeddingStubType::NoRings);
    return;
  }
  ShowRingChoice();
}

void WeddingControlPanel::ShowRingChoice() {
  if (!_ringSelectionPanel) return;
  auto self = weak<WeddingControlPanel>();
  // A ring can be chosen directly in the list or from the preview dialog; ringPreviewOpener
  // receives the ring together with the action that chooses it.
  _ringSelectionPanel->Initialize(
      OwnedWeddingRings(WeddingCatalogue()),
      [self](int32_t ringId) {
        if (auto* panel = self.get()) panel->SelectRing(ringId);
      },
      ringPreviewOpener);
}

// Last step before proposing. It is reached by the player's tap and also by the automatic choice
// in a quick proposal, so the statistic counts both.
void WeddingControlPanel::SelectRing(int32_t ringId) {
  Statistic::Send("wedding_screen_ring_select", std::to_string(ringId), "");
  _chosenRingId = ringId;
  UI::Dialogs::SetShown(_ringStub.get(), false);
  if (_chosenRingView) {
    UI::Dialogs::SetShown(_chosenRingView->sceneObject(), true);
    // The animation of the previous ring is released before the view is initialised with the new
    // one, because one view is reused for all choices.
    _chosenRingView->ReleaseAnimation();
    _chosenRingView->Init(ringId, WeddingRingTier::RichAnimation);
  }
  ShowStub(WeddingStubType::CompletePropose);
}

// Called after a purchase, with a partner possibly chosen already. It continues from the point
// where the missing ring stopped the player and does nothing while no ring is owned.
void WeddingControlPanel::UpdateRingListIfNeeded() {
  if (OwnedWeddingRings(WeddingCatalogue()).empty()) return;
  // Without a partner there is nothing to offer a ring for yet.
  if (!_chosenPartner) return;
  // A stub asking for a ring is out of date now. CompletePropose stays, since a ring was already
  // chosen and the player may still propose with it.
  if (_stubPanel && _stubPanel->shown() && _stubPanel->type() != WeddingStubType::CompletePropose) _stubPanel->HidePanel();
  if (_stubPanel && _stubPanel->type() == WeddingStubType::NoRingsQuickPropose) {
    // A quick proposal skips the ring list and takes the best ring. SelectRing then changes the
    // stub's type to CompletePropose, so a further purchase goes to the list below instead.
    if (const Config::WeddingRing* best = BestOwnedWeddingRing(WeddingCatalogue())) SelectRing(best->id);
    return;
  }
  ShowRingChoice();
}

// Stores the moment of the end rather than counting frames down, so slow frames do not make the
// timer drift. A negative time is taken as 0 and ends at the first check.
void WeddingCountdown::Start(int seconds) {
  _endTime = engine::Time::realtimeSinceStartup() + std::max(0, seconds);
  _running = true;
}

int WeddingCountdown::secondsLeft() const {
  // Fractions are cut off, so the last part of a second already reads as 0 while Ended still
  // returns false.
  return static_cast<int>(std::max(0.0, _endTime - engine::Time::realtimeSinceStartup()));
}

// Returns true once for each Start: the running flag is cleared on that call, and later calls
// return false. The panels rely on this to fire their end callback a single time.
bool WeddingCountdown::Ended() {
  if (!_running || engine::Time::realtimeSinceStartup() < _endTime) return false;
  _running = false;
  return true;
}

std::vector<WeddingState> WeddingSendProposePanel::getActiveStates() const { return {WeddingState::WaitingResponse}; }

void WeddingSendProposePanel::ApplyData(WeddingState) {
  if (const PlayerStats* own = WeddingOwnPlayer()) {
    if (_sentOwnAvatar) _sentOwnAvatar->LoadAvatar(own->profile().photo, false);
    UI::Dialogs::SetText(_sentOwnName, own->profile().firstName);
  }
  UI::Dialogs::SetText(_sentPartnerName, WeddingFirstName(partner));
  WeddingShowAvatar(_sentPartnerAvatar, partner);
  if (_sentRing) _sentRing->Init(ringId, WeddingRingTier::RichAnimation);
  _countdown.Start(secondsLeft);
  // Written here as well as in Update, so the panel does not appear with the text of an earlier
  // countdown.
  ShowTimeLeft();
}

void WeddingSendProposePanel::ShowTimeLeft() {
  const int total = _countdown.secondsLeft();
  char text[32];
  // 3725 seconds reads 01:02:05. Hours are not wrapped into days, so 90000 reads 25:00:00; even
  // the largest 32-bit count fits the buffer.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, (total / 60) % 60, total % 60);
  UI::Dialogs::SetText(_timerText, text);
}

void WeddingSendProposePanel::Update() {
  if (!_countdown.running()) return;
  // The time is drawn before the end is checked, so the label reaches zero before the callback
  // switches the state.
  ShowTimeLeft();
  if (_countdown.Ended() && timerEndCallback) timerEndCallback();
}

std::vector<WeddingState> WeddingReceiveProposePanel::getActiveStates() const { return {WeddingState::ProposalReceived}; }

void WeddingReceiveProposePanel::ApplyData(WeddingState) {
  UI::Dialogs::SetText(_receivedPartnerName, WeddingFirstName(partner));
  WeddingShowAvatar(_receivedPartnerAvatar, partner);
  if (_receivedRing) _receivedRing->Init(ringId, WeddingRingTier::RichAnimation);
  _countdown.Start(secondsLeft);
  // No real hour count is negative, so -1 makes the following ShowTimeLeft write the text even if
  // the hours equal those of an earlier proposal.
  _shownHours = -1;
  ShowTimeLeft();
  // Both buttons are passed to the view's request helpers when pressed, so a new proposal starts
  // with them enabled whatever happened to the last one.
  if (_acceptButton) _acceptButton->SetInteractable(true);
  if (_refuseButton) _refuseButton->SetInteractable(true);
}

void WeddingReceiveProposePanel::ShowTimeLeft() {
  // The hours the proposal still has, not the whole time a proposal is given.
  const int hours = WeddingHoursCeiling(_countdown.secondsLeft());
  // Update calls this while the countdown runs, but the text changes once an hour, so localisation
  // and replacement are skipped in between. For example, 7200 down to 3601 seconds all read 2.
  if (hours == _shownHours) return;
  _shownHours = hours;
  UI::Dialogs::SetText(_commentText,
                       UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_wedding_receive_proposal_comment",
                                                                "You have {amount} hours to accept or reject the offer."),
                                               "{amount}", std::to_string(hours)));
}

void WeddingReceiveProposePanel::Update() {
  if (!_countdown.running()) return;
  ShowTimeLeft();
  if (_countdown.Ended() && timerEndCallback) timerEndCallback();
}

// ---- Model

RelationshipController* WeddingScreen::Relationship() const {
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  return social ? social->relationshipController : nullptr;
}

// Resolves the opening parameter, asks the server and fills the view. The paths that cannot show a
// wedding go back to the previous screen, yet still finish through the base OnShowing.
engine::Routine WeddingScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  std::weak_ptr<char> life = _life;
  ShowParameters given;
  bool known = true;
  if (const auto* params = std::any_cast<ShowParameters>(&parameter)) {
    given = *params;
  } else if (const auto* lobby = std::any_cast<UI::WeddingScreenParameters>(&parameter)) {
    given.fromPlace = lobby->fromPlace;
    if (lobby->expectedPartner) given.expectedPartner = std::make_shared<ShortProfile>(*lobby->expectedPartner);
  } else {
    known = false;
  }
  RelationshipController* relationship = Relationship();
  // The gallery's sample shows its answer as it stands, without the server.
  if (const auto* sample = std::any_cast<WeddingScreenGallerySample>(&parameter); sample && sample->answer) {
    const WeddingStateResolution resolved = ResolveWeddingState(*sample->answer, sample->expectedPartner);
    _shownState = resolved.state;
    if (auto* view = _view()) {
      view->Init(*sample->answer, _shownState, resolved.expectedPartner, 10);
      // Pressing the welcome button in the Lonely state hides the welcome panel, which leaves the
      // candidates' list in sight.
      if (sample->choosing && view->welcomePanel()) view->welcomePanel()->Press();
    }
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  if (!known || !relationship) {
    GoPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  const uint64_t expectedId = given.expectedPartner ? given.expectedPartner->userId : 0;
  auto answerState = state->SubProgressWithResult<std::shared_ptr<Network::RelationshipWeddingResponse>>(1);
  co_await relationship->GetWedding(answerState, expectedId);
  // The screen may be destroyed while the request is pending. From here on members are used, so
  // the token has to be checked first.
  if (life.expired()) co_return;
  const auto answer = answerState->result();
  if (answerState->isFailed() || !answer || !answer->success) {
    Logg::LogError("Get Wedding request is failed! " + answerState->error());
    GoPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  // The locally kept state takes the server's raw value, not the resolved one, because the
  // resolved state may be a client-side one such as LonelyUnlovedClient.
  RelationshipController::SetLocalWeddingState(answer->state);
  const WeddingStateResolution shown = ResolveWeddingState(*answer, given.expectedPartner);
  if (shown.impossible) {
    if (UI::Openers* ui = WeddingUi())
      ui->ShowErrorNotification(UI::Dialogs::Loc("ostrel_wedding_notification_error", "This user cannot be offered"));
    GoPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  _shownState = shown.state;
  Statistic::Send("wedding_screen_open", WeddingStateName(shown.state), given.fromPlace,
                  std::to_string(shown.expectedPartner ? shown.expectedPartner->userId : 0));
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  // Without the relations service the level falls back to 0, which is the number the welcome text
  // would then show.
  const int rewardLevel = social && social->relationsService ? social->relationsService->GetWeddingRewardLevel() : 0;
  if (auto* view = _view()) view->Init(*answer, shown.state, shown.expectedPartner, rewardLevel);
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

void WeddingScreen::GoPreviousScreen() {
  if (UI::Openers* ui = WeddingUi()) ui->ShowPreviousScreen();
}

void WeddingScreen::GoToRoom() {
  if (UI::Openers* ui = WeddingUi()) ui->OpenRoomScreen({}, kPlace, "");
}

void WeddingScreen::ShowTargetProfile(const std::shared_ptr<ShortProfile>& profile) {
  if (!profile) return;
  Statistic::Send("profile_open", "", kPlace);
  Statistic::Send("relationship_common_click", "profileGiftShop", kPlace, std::to_string(profile->userId));
  if (UI::Openers* ui = WeddingUi()) ui->OpenProfileScreen(*profile);
}

void WeddingScreen::OpenRingShop(const std::string& statPlace) {
  WeddingRingShopDialogParameters params;
  params.statPlace = statPlace;
  std::weak_ptr<char> life = _life;
  // The dialog holds this callback and may call it after the screen is gone, so the token is
  // tested before the view is reached.
  params.ringOwned = [this, life](int32_t) {
    if (life.expired()) return;
    if (auto* view = _view()) view->OnRingBought();
  };
  if (UI::Openers* ui = WeddingUi()) ui->ShowDialogOverOthers<WeddingRingShopDialog>(std::any(params));
}

engine::Routine WeddingScreen::SendPropose(UI::ProgressStatePtr state, std::shared_ptr<ShortProfile> partnerProfile, int32_t ringId) {
  RelationshipController* relationship = Relationship();
  // The stub offering the proposal appears after both choices are made, so this guards against a
  // call out of order. The progress is marked failed so that whoever started the request learns of
  // it.
  if (!partnerProfile || ringId == 0 || !relationship) {
    Logg::LogError("partnerProfile == null || ringId == 0 on send propose - impossible case");
    state->OnFailed("impossible case");
    co_return;
  }
  Statistic::Send("wedding_screen_send_propose", std::to_string(partnerProfile->userId), std::to_string(ringId));
  std::weak_ptr<char> life = _life;
  auto sent = state->SeparateSubProgressWithResult<int>(1);
  co_await relationship->DoMarriageProposal(sent, partnerProfile->userId, ringId);
  if (life.expired()) co_return;
  if (sent->isFailed()) {
    // Nothing changed on the screen: the partner and the ring stay chosen for another try.
    Logg::LogError("DoMarriageProposal is failed: " + sent->error());
    state->OnFailed(sent->error());
    co_return;
  }
  _shownState = WeddingState::WaitingResponse;
  // The result of the request is the time left for an answer in seconds, which becomes the waiting
  // panel's countdown.
  if (auto* view = _view()) view->SwitchToWaiting(sent->result());
}

engine::Routine WeddingScreen::AcceptProposal(UI::ProgressStatePtr state) {
  Statistic::Send("marriage_propose_answer", "accept", "");
  RelationshipController* relationship = Relationship();
  if (!relationship) {
    state->OnFailed("No relationship");
    co_return;
  }
  std::weak_ptr<char> life = _life;
  auto answered = state->SeparateSubProgress(1);
  co_await relationship->AcceptProposal(answered);
  // Neither the failure branch nor the profile update touches the screen, so they run even if it
  // was closed during the request. The life check is needed just before opening the next screen.
  if (answered->isFailed()) {
    Logg::LogError("AcceptProposal is failed: " + answered->error());
    state->OnFailed(answered->error());
    co_return;
  }
  relationship->UpdateProfile();
  if (!life.expired()) OpenLoveHouse();
}

// Asks for confirmation first; the request is sent from the Yes handler. The hours in the question
// come from the configured cooldown, rounded up, so 5000 seconds reads 2, and a missing
// configuration reads 0.
void WeddingScreen::RefuseProposal(const std::shared_ptr<ShortProfile>& profile) {
  if (!profile) {
    Logg::LogError("RefuseProposal error: profile == null");
    return;
  }
  Statistic::Send("marriage_propose_answer", "decline", "");
  const auto record = WeddingRecord();
  const int hours = WeddingHoursCeiling(record && record->marriageInfo ? record->marriageInfo->proposalCooldown : 0);
  std::string text = UI::Dialogs::Loc("ostrel_decline_proposal_confirmation",
                                      "Are you sure? {name} will not be able to propose to you for {amount} hours?");
  text = UI::Dialogs::ReplaceAll(UI::Dialogs::ReplaceAll(std::move(text), "{name}", profile->firstName), "{amount}",
                                 std::to_string(hours));
  UI::Dialogs::MessageConfirmationDialogData data;
  data.description = std::move(text);
  data.buttonTextYes = UI::Dialogs::Loc("ostrel_yes", "Yes");
  data.buttonTextNo = UI::Dialogs::Loc("ostrel_no", "No");
  data.hideAnyway = true;
  data.onShownStatisticKey = "propose_decline_confirmation_shown";
  std::weak_ptr<char> life = _life;
  data.onButtonNoPressed = [] { Statistic::Send("propose_decline_confirmation_click", "no", ""); };
  data.onButtonYesPressed = [this, life] {
    Statistic::Send("propose_decline_confirmation_click", "yes", "");
    // The dialog can outlive the screen. The token is checked before Relationship is called, since
    // that reads a member.
    RelationshipController* relationship = life.expired() ? nullptr : Relationship();
    if (!relationship) return;
    auto declined = std::make_shared<Merovint::Utils::ProgressState>();
    // The lambda is a coroutine without captures and gets all it needs as parameters. Parameters
    // are copied into the coroutine frame, whereas captures would live in the lambda object, which
    // is gone once this handler returns and the request is still pending.
    auto routine = [](WeddingScreen* self, std::weak_ptr<char> alive, RelationshipController* r,
                      std::shared_ptr<Merovint::Utils::ProgressState> s) -> engine::Routine {
      co_await r->DeclineProposal(s);
      if (alive.expired()) co_return;
      if (s->isFailed()) {
        Logg::LogError("RefuseProposal is failed: " + s->error());
        UI::Dialogs::ShowActionFailedToast();
        co_return;
      }
      // The view returns to Lonely with the candidates received when the screen opened; no new
      // request is made.
      self->_shownState = WeddingState::Lonely;
      if (auto* view = self->_view()) view->SwitchToLonely();
    };
    Merovint::Utils::CoroutinesHost::StartCoroutine(routine(this, life, relationship, declined));
  };
  if (const SocialCollaborators* social = SocialCollaborators::Of(_links); social && social->uiManager)
    social->uiManager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(data));
}

void WeddingScreen::OpenLoveHouse() {
  Statistic::Send("love_house_screen_open", "me", kPlace);
  if (UI::Openers* ui = WeddingUi()) ui->ShowScreenNamed("LoveHouseScreen", {});
}

// ---- View

void WeddingScreenView::Init(const Network::RelationshipWeddingResponse& answer, WeddingState state,
                             const std::shared_ptr<ShortProfile>& expectedPartner, int weddingRewardLevel) {
  // The welcome hint, once an installation, beside the rules' button.
  const bool firstTime = !engine::Preferences::HasKey(WeddingScreen::kHintShownKey);
  // The key's presence is what counts, not its value. It is written even when the view has no
  // popup.
  if (firstTime) engine::Preferences::SetInt(WeddingScreen::kHintShownKey, 1);
  if (firstTime && _hintPopup) {
    const engine::RectTransform* anchor = engine::RectTransform::Of(_hintAnchor ? _hintAnchor.get() : sceneObject());
    _hintPopup->Show(anchor ? Utils::Extensions::GetScreenRect(anchor) : engine::Rect{},
                     engine::Markup::Plain(UI::Dialogs::Loc("ostrel_wedding_hint_2", "Find out more about weddings!")), false, false,
                     nullptr);
  }
  // The callbacks below are kept by the panels, so they hold a weak handle to the view and look up
  // the model at the time of the press.
  auto self = weak<WeddingScreenView>();
  if (_welcomePanel) {
    _welcomePanel->expectedPartner = expectedPartner;
    _welcomePanel->weddingRewardLevel = weddingRewardLevel;
    _welcomePanel->buttonCallback = [self](const std::shared_ptr<ShortProfile>& profile) {
      auto* view = self.get();
      if (auto* m = view ? view->_viewModel() : nullptr) m->ShowTargetProfile(profile);
    };
  }
  if (_controlPanel) {
    _controlPanel->ringPreviewOpener = [](const Config::WeddingRing& ring, std::function<void()> choose) {
      WeddingRingPreviewDialogParameters params;
      params.ring = ring;
      params.type = WeddingRingPreviewType::WeddingSelect;
      // The dialog's button runs the choosing action from the ring list, so confirming a preview
      // has the same effect as choosing the ring there.
      params.buttonPressed = std::move(choose);
      if (UI::Openers* ui = WeddingUi()) ui->ShowDialogOverOthers<WeddingRingPreviewDialog>(std::any(params));
    };
    _controlPanel->proposalCandidates = answer.proposalCandidates;
    _controlPanel->quickProposalProfile = expectedPartner;
    _controlPanel->stubButtonCallback = [self](WeddingStubType type) {
      if (auto* view = self.get()) view->OnStubButton(type);
    };
  }
  if (_sendPanel) {
    // These values serve a proposal that was already pending at opening. For one sent from this
    // screen, SwitchToWaiting replaces them with the player's choices.
    _sendPanel->partner = answer.partnerProfile;
    _sendPanel->ringId = answer.ringId;
    _sendPanel->secondsLeft = answer.requestTimeLeft;
    _sendPanel->timerEndCallback = [self] {
      if (auto* view = self.get()) view->SwitchToLonely();
    };
  }
  if (_receivePanel) {
    _receivePanel->partner = answer.partnerProfile;
    _receivePanel->ringId = answer.ringId;
    // The receiver's time left comes with the answer as the sender's does; a server that sends
    // none leaves the whole time a proposal is given.
    const auto record = WeddingRecord();
    const int timeout = record && record->marriageInfo ? record->marriageInfo->proposalTimeout : 0;
    _receivePanel->secondsLeft = answer.requestTimeLeft > 0 ? answer.requestTimeLeft : timeout;
    _receivePanel->timerEndCallback = [self] {
      if (auto* view = self.get()) view->SwitchToLonely();
    };
    _receivePanel->acceptCallback = [self] {
      auto* view = self.get();
      WeddingScreen* model = view ? view->_viewModel() : nullptr;
      if (!model || !view->_receivePanel) return;
      view->StartRequest(view->_receivePanel->acceptButton(),
                         [model](UI::ProgressStatePtr s) { return model->AcceptProposal(std::move(s)); });
    };
    _receivePanel->refuseCallback = [self](const std::shared_ptr<ShortProfile>& profile) {
      auto* view = self.get();
      WeddingScreen* model = view ? view->_viewModel() : nullptr;
      if (!model || !view->_receivePanel) return;
      view->RunOnce(view->_receivePanel->refuseButton(), [model, profile] { model->RefuseProposal(profile); });
    };
  }
  // Has to come last: the panels read the fields set above as soon as the state is applied.
  ApplyState(state);
}

void WeddingScreenView::ApplyState(WeddingState state) {
  // The state goes to all panels, which decide for themselves whether to show. In Lonely, for
  // example, both the welcome and control panels are active, while LowLevelToPropose leaves the
  // welcome panel alone.
  _state = state;
  for (AWeddingStateComponent* panel : std::initializer_list<AWeddingStateComponent*>{
           _welcomePanel.get(), _controlPanel.get(), _sendPanel.get(), _receivePanel.get()})
    if (panel) panel->ApplyState(state);
  // The control panel lies under the welcome panel; the sent and received panels cover both.
  if (_controlPanel && (state == WeddingState::WaitingResponse || state == WeddingState::ProposalReceived))
    _controlPanel->sceneObject()->SetActive(false);
}

void WeddingScreenView::SwitchToWaiting(int requestTimeLeft) {
  // The choices are copied before ApplyState because that call runs the control panel's ApplyData,
  // which resets the partner to null and the ring to 0. The sent panel would otherwise show
  // neither.
  if (_sendPanel && _controlPanel) {
    _sendPanel->partner = _controlPanel->chosenPartner();
    _sendPanel->ringId = _controlPanel->chosenRingId();
    _sendPanel->secondsLeft = requestTimeLeft;
  }
  RelationshipController::SetLocalWeddingState(static_cast<int32_t>(WeddingState::WaitingResponse));
  ApplyState(WeddingState::WaitingResponse);
}

// Used after a refusal and when either countdown runs out. The locally kept state is changed
// together with the panels so the two agree.
void WeddingScreenView::SwitchToLonely() {
  RelationshipController::SetLocalWeddingState(static_cast<int32_t>(WeddingState::Lonely));
  ApplyState(WeddingState::Lonely);
}

void WeddingScreenView::OnRingBought() {
  // A purchase matters while a choice is being made; with the control panel inactive there is
  // nothing to update.
  if (_controlPanel && _controlPanel->sceneObject()->isActive()) _controlPanel->UpdateRingListIfNeeded();
}

void WeddingScreenView::OnStubButton(WeddingStubType type) {
  WeddingScreen* model = _viewModel();
  if (!model) return;
  switch (type) {
    case WeddingStubType::NoFriends: model->GoToRoom(); return;
    case WeddingStubType::NoRings:
    case WeddingStubType::NoRingsQuickPropose: model->OpenRingShop("fromWeddingCreate"); return;
    case WeddingStubType::CompletePropose: {
      if (!_controlPanel || !_controlPanel->stubPanel()) return;
      // Partner and ring are captured at the press, so the request sends what the player confirmed
      // even if the panel's choices are reset later.
      auto partner = _controlPanel->chosenPartner();
      const int32_t ring = _controlPanel->chosenRingId();
      // One proposal a press: the button is off until the answer, and back on after a refusal.
      StartRequest(_controlPanel->stubPanel()->button(), [model, partner, ring](UI::ProgressStatePtr s) {
        return model->SendPropose(std::move(s), partner, ring);
      });
      return;
    }
  }
}

void WeddingScreen::ShowFaq() {
  const auto record = WeddingRecord();
  // A missing record or marriage section passes an empty anchor.
  RelationshipController::ShowFaq(record && record->marriageInfo ? record->marriageInfo->faqAnchor : std::string());
}

void WeddingScreen::GoToWeddingsTopScreen() {
  if (UI::Openers* ui = WeddingUi()) ui->ShowScreenNamed("WeddingsTopScreen", std::string(kPlace));
}

}  // namespace Vorl

namespace {
// Initialising this constant runs the registrations at start-up, with no explicit call. The
// strings are the keys under which the panel types are registered, so renaming a class does not by
// itself change its key.
[[maybe_unused]] const bool kWeddingPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WeddingWelcomePanel>("WeddingWelcomePanel");
  engine::ComponentRegistry::Register<Vorl::WeddingControlPanel>("WeddingControlPanel");
  engine::ComponentRegistry::Register<Vorl::WeddingSendProposePanel>("WeddingSendProposePanel");
  engine::ComponentRegistry::Register<Vorl::WeddingReceiveProposePanel>("WeddingReceiveProposePanel");
  engine::ComponentRegistry::Register<Vorl::WeddingStubPanel>("WeddingStubPanel");
  return true;
}();
}  // namespace
