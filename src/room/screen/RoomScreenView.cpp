#include "room/screen/RoomScreenView.h"

#include <charconv>
#include <optional>

#include "engine/loop/ApplicationState.h"
#include "games/room_games/ToDLoopPanel.h"
#include "room/screen/RoomSmallViews.h"
#include "shop/offers/RichEffectsRoomPlayer.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "shop/offers/FruitRoulettePanel.h"

#include "core/utils/log/Logg.h"
#include "room/screen/RoomCollaborators.h"
#include "app/shell/GameAudio.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/Bottle.h"
#include "room/screen/CentralZone.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/FieldGiftAnimator.h"
#include "room/screen/RoomBannersPanel.h"
#include "room/screen/RoomButtonsPanel.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomTableAnimations.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/screen/SelectedUserHudParts.h"
#include "room/extras/RoomMusicPanel.h"
#include "room/screen/RoomScreenTutorial.h"
#include "room/game/tutorial/TutorialRoomAdapter.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/lobby/top/TopPanel.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "room/screen/DatingRoutesOnboardingRoomTutorialController.h"
#include "room/screen/DatingRoutesTutorialController.h"
#include "room/screen/RoomHintController.h"
#include "room/screen/ToDHintController.h"
#include "room/screen/RectTransformHelper.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(Bottle);
VORL_PART_BINDING(CentralZone);
VORL_PART_BINDING(ExitDropDownView);
VORL_PART_BINDING(RoomBannersPanel);
VORL_PART_BINDING(RoomButtonsPanel);
VORL_PART_BINDING(SelectedUserHudView);
VORL_PART_BINDING(ToDLoopPanel);
VORL_PART_BINDING(UI::TopPanelSwitcher);
VORL_PART_BINDING(Widgets::RoomButtonPanel);
VORL_PART_BINDING(UI::RichEffects::RichEffectsRoomPlayer);
VORL_PART_BINDING(FieldGiftAnimator);

RoomScreenView::RoomScreenView()
    : _tutorialRoomAdapter(std::make_unique<TutorialRoomAdapter>()), _tutorialSide(std::make_unique<RoomScreenTutorial>(*this)) {}
std::vector<UI::IRoomSeats::Seat> RoomScreenView::SeatedPlayers() const {
  std::vector<UI::IRoomSeats::Seat> seats;
  for (PlayerSlot* seat : _playerSlots) {
    const ProfileReadOnly* shown = seat && !seat->isEmpty() ? seat->player().profile() : nullptr;
    if (shown) seats.push_back({shown->full(), seat->icon()});
  }
  return seats;
}

RoomScreenView::~RoomScreenView() {
  DropRoomMusicSubscriptions();
  engine::ApplicationState::RemovePauseListener(_pauseToken);
}

// The app going to the background leaves the table the passive way, and coming back loads the
// room again; only while the table shows, and never in the tutorial room.
void RoomScreenView::OnApplicationPause(bool paused) {
  if (_isTutorial || !isVisible()) return;
  RoomScreen* model = _viewModel();
  if (!model) return;
  if (paused) model->OnApplicationLostFocus();
  else model->OnApplicationResume(false);
}

void RoomScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The plain card until the first show picks the form.
  if (_userSlotViewSelector) {
    _userSlotViewSelector->Bind();
    _selectedUserHud = _userSlotViewSelector->GetActiveUserHUD();
  }
  // The standard menu until the first show picks the form.
  if (_dropDownView) {
    _dropDownView->Bind();
    _roomDropdown = _dropDownView->GetActiveDropDown();
  }
  UI::Dialogs::BindButton(parts, "_roomMenuButton", [this] {
    if (RoomScreen* model = _viewModel()) model->OnShowExitDropdownPressed();
    else ShowChangeRoomMenu();
  });
  _playerSlots.clear();
  for (int i = 0; i < kSeats; ++i) {
    PlayerSlot* slot = nullptr;
    parts.Bind(slot, "_playerSlot" + std::to_string(i));
    _playerSlots.push_back(slot);
  }
  // The table's own leave button leaves as the menu's exit does.
  UI::Dialogs::BindButton(parts, "_leaveButton", [this] { OnExitRoomPressed(); });
  UI::Dialogs::BindButton(parts, "_changeRoomButton", [this] { OnChangeRoomPressed(); });
  BindHallOfFameTutorial(parts);
  BindSideButtons();
  _tutorialSide->BindParts();
}

void RoomScreenView::OnInitialized() {
  if (_bottle) _bottle->SetView(this);
  if (!_tableAnimations) _tableAnimations = std::make_unique<RoomTableAnimations>();
  _tableAnimations->Setup(this);
  WirePlayerCard();
  if (_dropDownView) _dropDownView->Initialize(false);
  _roomDropdown = _dropDownView ? _dropDownView->GetActiveDropDown() : nullptr;
  WireActivityPanels();
  WireToDLoopPanel();
  if (_centralZone) {
    // The chance operations are the model's; a view without one prices and pays nothing.
    _centralZone->Initialize(
        this,
        [this](int step, std::function<void(bool)> ended) {
          if (_viewModel()) return _viewModel()->TryIncreaseChances(step, std::move(ended));
          if (ended) ended(false);
          return CentralZone::ChancePrice{};
        },
        [this](int step) {
          return _viewModel() ? _viewModel()->GetCurrentIncrementChancePrice(step) : CentralZone::ChancePrice{};
        });
    auto answered = [this](PlayerAnswer answer, const std::string& place) {
      if (auto* model = _viewModel()) model->OnUserAnswered(answer, place);
    };
    _centralZone->onYesPressed.AddListener(answered);
    _centralZone->onNoPressed.AddListener(answered);
  }
}

void RoomScreenView::OnShow() {
  // What a stopped tutorial step left on the table goes first.
  _tutorialRoomAdapter->ResetTutorialStuff();
  UI::AScreenView<RoomScreen>::OnShow();
  if (_topPanelSwitcher) {
    const RoomCollaborators* g = app();
    _topPanelSwitcher->Initialize(g && g->voiceGameController && g->voiceGameController->isEnabled());
    _topPanelSwitcher->SetupStatisticPlace(HEADER_STAT_PLC);
  }
  SetupChatBar();
  SubscribeRelations(true);
  UpdateRoomButtons();
  InitPersonalDialogsPanel();
  CheckFruitRoulettePanel();
  SubscribeDialogLockQuests(true);
  InitHintControllers();
  _tutorialSide->ShowLinkSocialButton();
  TryShowDialogLockQuestHint();
  if (_tableAnimations) _tableAnimations->OnShow(_viewModel() ? _viewModel()->app() : nullptr, room());
  if (auto* rich = RichEffects()) rich->Initialize();
  if (!_pauseToken)
    _pauseToken = engine::ApplicationState::AddPauseListener([self = weak<RoomScreenView>()](bool paused) {
      if (RoomScreenView* view = self.get()) view->OnApplicationPause(paused);
    });
}

UI::RichEffects::RichEffectsRoomPlayer* RoomScreenView::RichEffects() const {
  return _richEffectsRoom;
}

void RoomScreenView::OnHide() {
  engine::ApplicationState::RemovePauseListener(_pauseToken);
  _pauseToken = 0;
  // The room's music stops with the screen; the next entry subscribes again.
  ResetRoomMusic();
  if (_roomMusicPanel) _roomMusicPanel->HidePanel();
  SubscribeDialogLockQuests(false);
  SubscribeRelations(false);
  if (_personalDialogsPanel) {
    if (_personalDialogsPanel->isShown()) _personalDialogsPanel->HidePanel();
    // A toast's tap goes to the screen shown, never to the hidden table's panel.
    _personalDialogsPanel->ReleaseNotificationReceiver();
  }
  if (_fruitRoulettePanel && _fruitRoulettePanel->isShowed) _fruitRoulettePanel->Hide();
  // Nothing of the round waits for a hidden table: the next entry rebuilds it from the room.
  if (_centralZone) _centralZone->HideCenterRoom();
  if (_selectedUserHud) _selectedUserHud->Hide();
  if (_roomButtonsPanel) _roomButtonsPanel->HideButtons();
  if (_roomBannersPanel) _roomBannersPanel->Clear();
  RegisterOffersTile(false);
  StopHintLoop();
  StopSeatHints();
  StopEntertainerChatLoop();
  ClearHintControllers();
  if (_tableAnimations) _tableAnimations->OnHide();
  // Back from the lobby the table shows itself again as on the first entry.
  _firstRoomEnter = _exitToMeta;
  _exitToMeta = false;
  // A change that has not brought a table by now never will for this screen: the next Play is an
  // entry of its own, and the change control takes presses again.
  _roomChanging = false;
  if (auto* rich = RichEffects()) rich->Clear();
  UI::AScreenView<RoomScreen>::OnHide();
}

RoomState* RoomScreenView::room() const { return engine::Scene::FindFirstOfType<RoomState>(true); }

PlayerSlot* RoomScreenView::SlotAt(int position) const {
  if (position < 0 || position >= static_cast<int>(_playerSlots.size())) return nullptr;
  return _playerSlots[static_cast<size_t>(position)];
}

PlayerSlot* RoomScreenView::FindPlayerSlot(uint64_t userId) const {
  for (PlayerSlot* slot : _playerSlots)
    if (slot && !slot->isEmpty() && slot->userId() == userId) return slot;
  return nullptr;
}

PlayerSlot* RoomScreenView::mySlot() const {
  RoomState* r = room();
  const uint64_t own = r ? r->OwnUserId() : 0;
  return own ? FindPlayerSlot(own) : nullptr;
}

void RoomScreenView::PlaySound(int type) const {
  if (Audio::GameAudio::hasInstance()) Audio::GameAudio::instance()->PlaySound(static_cast<Audio::GameAudio::SoundTypes>(type));
}

// ---- Entering and leaving

namespace {

// The id of the local player's active bottle; none without one.
std::optional<int> RoomViewOwnBottleId(const RoomCollaborators* g) {
  if (!g || !g->playerStats || !g->playerStats->profile().userId) return std::nullopt;
  const ExpiredGood* bottle = g->playerStats->profile().GetActiveBottle();
  if (!bottle) return std::nullopt;
  int id = 0;
  const std::string& text = bottle->id;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) {
    Logg::LogError("[RoomScreenView] The active bottle's id \"" + text + "\" is no number; the usual bottle shows");
    return std::nullopt;
  }
  return id;
}

}  // namespace

void RoomScreenView::OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int chance, int spinning, int answer,
                                 int afterAnswer, int, bool isResuming, const std::string& roomLabel, int roomPlayType) {
  if (_viewModel()) _viewModel()->EnterRoom();
  // A tutorial that was cut short does not follow the player into an ordinary room.
  if (_isTutorial && room() && !room()->isTutorial) SetTutorial(false);
  _hardExitMenuShown = false;
  timeoutChance = chance;
  timeoutSpinning = spinning;
  timeoutAnswer = answer;
  timeoutAfterAnswer = afterAnswer;
  if (!_entering.empty() && _entering.IsRunning()) StopRoutine(_entering);
  _entering = StartRoutine(EnterRoom(players, isResuming, roomLabel, roomPlayType));
}

engine::Routine RoomScreenView::EnterRoom(std::vector<std::shared_ptr<Player>> players, bool isResuming, std::string roomLabel,
                                          int roomPlayType) {
  HideCenterRoom();
  engine::Animator* cover = tableAnimator();
  // After a room change the player leaves the last table with their exit effect, and the table
  // is covered while it is set again.
  if (_roomChanging) {
    co_await PlayOwnRoomEffect(EffectType::RoomExit, false, 0);
    if (cover) cover->SetBool(kRoomChangingParameter, true);
    co_await engine::WaitSeconds(kTableCoverSeconds);
  }
  ResetView();
  TryInitializeRoomMusic();
  // The seats first, so that a round already under way finds its pair seated. They come from the
  // room as it stands now: players who came or went while the table was covered are pushed into
  // the room's list, and the list the entry began with no longer shows them.
  RoomScreen* model = _viewModel();
  if (RoomState* current = room()) players = current->players;
  for (size_t i = 0; i < _playerSlots.size(); ++i) {
    PlayerSlot* slot = _playerSlots[i];
    if (!slot) continue;
    try {
      const std::shared_ptr<Player>& player = i < players.size() ? players[i] : nullptr;
      const PlayerReadOnly seated = player ? player->readOnly() : PlayerReadOnly();
      slot->Initialize(seated, EmoticonsEnabled(), IsOnboardingSelectedPartner(seated), SeatCallbacks(),
                       model ? model->GetPadawanQuestState(seated) : PadawanQuestIconType::None, RelationServiceType());
    } catch (const std::exception& e) {
      Logg::LogError("Player slot " + std::to_string(i) + " initializing error:" + e.what());
    }
  }
  RoomState* r = room();
  if (_roomTitleText) _roomTitleText->SetText(roomLabel.empty() && r ? UI::Dialogs::Loc("room_title", "Room") + " " + std::to_string(r->roomId) : roomLabel);
  const bool bottleRoom = roomPlayType == static_cast<int>(RoomPlayTypeEnum::bottleRoom);
  // The seats stand: the truth-or-dare round replays its stage once the snapshot is there too.
  if (roomPlayType == static_cast<int>(RoomPlayTypeEnum::todRoom) && model) model->SetupToDReadyState();
  if (_centralZone) {
    _centralZone->sceneObject()->SetActive(bottleRoom);
    if (bottleRoom && r && !r->isTutorial) _centralZone->ShowCurrentState();
    if (bottleRoom) _centralZone->SetAnswerZoneAnimator(true);
  }
  // The tutorial's steps point at the table themselves.
  if (r && !r->isTutorial) {
    StartHintLoop();
    CheckHallOfFameTutorial();
    CheckRelationshipPartnerAnimatedController(isResuming);
    StartDatingAppHint();
    TryStartMessageHintRoutine();
    TryShowDialogLockQuestHint();
  }
  else StopHintLoop();
  CheckRoomEntertainerChatRoutine(roomLabel);
  UpdateActivityButtons();
  if (_roomBannersPanel) _roomBannersPanel->Initialize();
  // After a change the next one waits for the configured countdown; developers go on at once.
  if (_roomChanging && _roomDropdown && !OwnProfileIsDeveloper())
    if (GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr)
      _roomDropdown->ResetTimer(static_cast<float>(config->changeRoomCountdown), false);
  if (_bottle)
    if (GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr)
      _bottle->ShowPicture(config->GetBottleImageUrl(RoomViewOwnBottleId(app())));
  float revealWait = 0;
  // The table uncovers after a change, or shows itself on the first entry; then the player's
  // own enter effect plays. A room change, a kick of the local player or a friend's table ends
  // with the entry.
  if (_roomChanging) {
    if (cover) cover->SetBool(kRoomChangingParameter, false);
    co_await engine::WaitSeconds(kTableCoverSeconds);
    _firstRoomEnter = false;
  } else if (_firstRoomEnter) {
    _firstRoomEnter = false;
    if (cover && cover->GetBool(kRoomChangingParameter)) cover->SetBool(kRoomChangingParameter, false);
    else if (cover) cover->SetTrigger(kOnlyEnterTrigger);
    // The reveal runs by itself; only an enter effect waits for it to end.
    revealWait = kTableCoverSeconds;
  } else if (cover && cover->GetBool(kRoomChangingParameter)) {
    // A change cut short by this entry (a reload, an averted kick) never leaves the table covered.
    cover->SetBool(kRoomChangingParameter, false);
  }
  co_await PlayOwnRoomEffect(EffectType::RoomEnter, isResuming, revealWait);
  _roomChanging = false;
}

bool RoomScreenView::OwnProfileIsDeveloper() const {
  const RoomCollaborators* g = app();
  return g && g->playerStats && g->playerStats->profile().userId && g->playerStats->profile().isDeveloper;
}

engine::Animator* RoomScreenView::tableAnimator() const { return sceneObject()->FindComponent<engine::Animator>(); }

engine::Routine RoomScreenView::PlayOwnRoomEffect(EffectType type, bool isResuming, float leadIn) {
  PlayerSlot* seat = mySlot();
  RoomState* r = room();
  const std::shared_ptr<Player> own = r && seat ? r->FindUserPlayer(seat->userId()) : nullptr;
  if (!own || !own->profile || (type == EffectType::RoomEnter && isResuming)) co_return;
  const ActiveEffect* effect = nullptr;
  for (const ActiveEffect& e : own->profile->activeEffects)
    if (e.effectType == type) {
      effect = &e;
      break;
    }
  if (!effect) co_return;
  const EffectVersion version = effect->version;
  const int effectId = effect->effectId;
  if (leadIn > 0) co_await engine::WaitSeconds(leadIn);
  // Rich and extra-large effects play over the room without holding the entry.
  if (version == EffectVersion::Rich || version == EffectVersion::Xxl) {
    if (auto* rich = RichEffects()) type == EffectType::RoomEnter ? rich->OnUserEnter(own->profile) : rich->OnUserExit(own->profile);
    co_return;
  }
  if (type == EffectType::RoomEnter) co_await engine::WaitSeconds(kOwnEnterEffectDelay);
  co_await seat->PlayRoomEffect(effectId, type, {});
}

void RoomScreenView::HideCenterRoom() {
  if (_bottle) _bottle->Reset();
  if (_centralZone) _centralZone->HideCenterRoom();
}

void RoomScreenView::ResetView() {
  // The flights and the queue of the last room go.
  if (_fieldGiftAnimator) _fieldGiftAnimator->Reset();
  if (_centralZone) {
    if (auto* place = _centralZone->answerSpinnedPlace()) place->Reset();
    if (auto* place = _centralZone->answerSpinnedToPlace()) place->Reset();
  }
  for (PlayerSlot* slot : _playerSlots)
    if (slot) slot->Reset();
  ResetRoomMusic();
}

void RoomScreenView::OnRoomExit() {
  // The seats stay as they were until the next entry rebuilds them.
  if (auto* model = _viewModel()) model->OnRoomExit();
}

// ---- Room events

void RoomScreenView::OnUserEnter(int position, const std::shared_ptr<Player>& player) {
  if (!isVisible()) return;
  // Rich and XXL enter effects play over the room; the seat plays the classic ones.
  if (auto* rich = RichEffects(); rich && player) rich->OnUserEnter(player->profile);
  PlayerSlot* slot = SlotAt(position);
  if (!slot) return;
  const PlayerReadOnly seated = player ? player->readOnly() : PlayerReadOnly();
  RoomScreen* model = _viewModel();
  slot->OnUserEnter(seated, model ? model->GetPadawanQuestState(seated) : PadawanQuestIconType::None, RelationServiceType(),
                    EmoticonsEnabled(), IsOnboardingSelectedPartner(seated));
  RoomState* r = room();
  if (r && !r->isTutorial && seated.isValid()) {
    if (r->refUserId && slot->userId() == r->refUserId) ShowDatingAppRoomHint(position);
    TryShowHintBySlot(seated.profile(), position);
    CheckHallOfFameTutorial(slot);
  }
}

void RoomScreenView::OnUserExit(int position, const std::shared_ptr<Player>& player) {
  if (!isVisible()) return;
  if (auto* rich = RichEffects(); rich && player) rich->OnUserExit(player->profile);
  PlayerSlot* slot = SlotAt(position);
  // The card of a player who left closes.
  if (slot && _selectedUserHud && _selectedUserHud->selectedPlayerSlot() == slot) _selectedUserHud->Hide();
  if (slot) slot->OnUserExit();
}

void RoomScreenView::OnSpinnedToUserChanged(int position, const std::shared_ptr<Player>&) {
  if (!isVisible()) return;
  if (_bottle) _bottle->CheckTargetDirection(position);
}

void RoomScreenView::OnUserIncrementChance(int position, int percent) {
  if (!isVisible()) return;
  if (PlayerSlot* slot = SlotAt(position)) slot->IncrementChance(percent);
}

void RoomScreenView::OnUserMatchChanged(int position) {
  if (!isVisible()) return;
  if (PlayerSlot* slot = SlotAt(position)) slot->CheckStatus();
}

void RoomScreenView::OnUserKick(int, int receiverId, bool isGoldenKick) {
  if (!isVisible()) return;
  // Despite the name the receiver is the kicked player's seat position.
  PlayerSlot* slot = SlotAt(receiverId);
  if (slot) slot->Kick(isGoldenKick);
  PlaySound(static_cast<int>(Audio::GameAudio::SoundTypes::beat));
  if (slot && slot == mySlot()) _roomChanging = true;
}

void RoomScreenView::OnUserKickSaved(int position) {
  if (!isVisible()) return;
  PlayerSlot* slot = SlotAt(position);
  if (!slot) return;
  slot->SaveKick();
  if (slot == mySlot()) _roomChanging = false;
}

}  // namespace Vorl::Room
