// The quest hints the table shows and their sources: the dating routes', the partner
// onboarding's and the truth-or-dare's controllers, set up at every show and cleared at hide;
// the invitation's sender pointed at; and the tutorial panel's two buttons.
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "net/records/TaskRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/TemplateValue.h"
#include "games/dating/DatingRoutesController.h"
#include "room/screen/DatingRoutesOnboardingRoomTutorialController.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "room/screen/DatingRoutesTutorialController.h"
#include "room/screen/RoomHintController.h"
#include "games/minigames/MiniGamesController.h"
#include "games/room_games/ToDController.h"
#include "room/screen/ToDHintController.h"
#include "games/story/SaveTheGirlController.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/MultiQuestService.h"
#include "data/player/MessageHintService.h"
#include "room/chat/RoomChatView.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RectTransformHelper.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoomTableAnimations.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::PopupColorWithText);

namespace Vorl::Room {

namespace {
// The popup's texts by key, as its template lists them.
Widgets::PopupWithTextInfoData DatingPopupSettings(const Widgets::PopupWithTextInfo* popup) {
  Widgets::PopupWithTextInfoData data;
  if (auto text = engine::TemplateValue(popup->sceneObject(), "datingPopupSettings")) Widgets::PopupWithTextInfoData::Parse(*text, data);
  return data;
}

IHintInfoProvider* ActiveQuests(const RoomCollaborators* g, Config::DailyTaskType type) {
  MultiQuestContextService* quests = g && g->multiQuestService ? g->multiQuestService->GetDailyTaskContextService(type) : nullptr;
  return quests && quests->isActive() ? quests : nullptr;
}
}  // namespace

Widgets::PopupWithTextInfo* RoomScreenView::PopupInfoPart(const char* name) const {
  return engine::TemplateParts(const_cast<RoomScreenView*>(this)->sceneObject()).Find<Widgets::PopupWithTextInfo>(name);
}

Widgets::PopupWithTextInfo* RoomScreenView::datingPopupWithTextInfo() const { return PopupInfoPart("_datingPopupWithTextInfo"); }

Widgets::PopupColorWithText* RoomScreenView::datingRoutesPopupColorWithText() const {
  return _datingRoutesPopupWithText;
}

IHintInfoProvider* RoomScreenView::GetRoomHintInfoProvider() const {
  const RoomCollaborators* g = app();
  if (!g) return nullptr;
  if (IHintInfoProvider* quests = ActiveQuests(g, Config::DailyTaskType::MultiBottleRoom)) return quests;
  if (g->miniGamesController && g->miniGamesController->carromTaskService.isActive()) return &g->miniGamesController->carromTaskService;
  if (g->saveTheGirlController) {
    if (g->saveTheGirlController->dailyTaskHiddenStgService().isActive()) return &g->saveTheGirlController->dailyTaskHiddenStgService();
    if (g->saveTheGirlController->dailyTaskStgService().isActive()) return &g->saveTheGirlController->dailyTaskStgService();
  }
  return g->datingRoutesController;
}

IHintInfoProvider* RoomScreenView::GetToDRoomHintInfoProvider() const {
  const RoomCollaborators* g = app();
  if (!g) return nullptr;
  if (IHintInfoProvider* quests = ActiveQuests(g, Config::DailyTaskType::MultiToDRoom)) return quests;
  return g->toDController ? &g->toDController->dailyTaskService : nullptr;
}

void RoomScreenView::InitHintControllers() {
  const RoomCollaborators* g = app();
  if (!_rectTransformHelper) {
    _rectTransformHelper = sceneObject()->FindComponent<RectTransformHelper>();
    if (!_rectTransformHelper) _rectTransformHelper = sceneObject()->MakeComponent<RectTransformHelper>();
  }
  _rectTransformHelper->SetupHudRects(_selectedUserHud);
  // The chat's own controls the hints point at: its input, the handle that opens it over the
  // table and its relations button.
  if (Chat::RoomChatView* chat = chatView()) {
    engine::TemplateParts chatParts(chat->sceneObject());
    auto rectOf = [&chatParts](const char* name) {
      engine::SceneObject* o = chatParts.FindObject(name);
      return o ? engine::RectTransform::Of(o) : nullptr;
    };
    _rectTransformHelper->SetupRects(rectOf("_inputPanel"), rectOf("_expandDragHandle"), rectOf("_relationsButton"));
  }
  Widgets::PopupColorWithText* datingRoutesPopup = datingRoutesPopupColorWithText();
  if (!_roomHintController) _roomHintController = std::make_unique<RoomHintController>();
  _roomHintController->Initialize(this, datingRoutesPopup, GetRoomHintInfoProvider(), _rectTransformHelper, false);
  if (!_onboardingTutorial) _onboardingTutorial = std::make_unique<DatingRoutesOnboardingRoomTutorialController>();
  _onboardingTutorial->Initialize(this, g ? g->datingRoutesOnboardingService : nullptr,
                                  _onboardingPopupWithText, _rectTransformHelper, _onboardingHint);
  if (!_datingRoutesTutorial) _datingRoutesTutorial = std::make_unique<DatingRoutesTutorialController>();
  _datingRoutesTutorial->Initialize(this, room(), datingRoutesPopup, g ? g->datingRoutesController : nullptr);
  if (!_toDHintController) _toDHintController = std::make_unique<ToDHintController>();
  _toDHintController->Initialize(this, PopupInfoPart("_popupWithTextInfo"), GetToDRoomHintInfoProvider(), _rectTransformHelper,
                                 g && g->toDController ? &g->toDController->tutorialRoundService : nullptr);
}

void RoomScreenView::ClearHintControllers() {
  if (_roomHintController) _roomHintController->Clear();
  if (_onboardingTutorial) _onboardingTutorial->Clear();
  if (_datingRoutesTutorial) _datingRoutesTutorial->Clear();
  if (_toDHintController) _toDHintController->Clear();
  if (!_datingHintRoutine.empty()) StopRoutine(_datingHintRoutine);
  _datingHintRoutine = {};
}

void RoomScreenView::OnReinitHintController() {
  if (!_roomHintController) return;
  _roomHintController->Clear();
  _roomHintController->Initialize(this, datingRoutesPopupColorWithText(), GetRoomHintInfoProvider(), _rectTransformHelper, true);
}

// ---- The invitation's sender

void RoomScreenView::StartDatingAppHint() {
  if (!_datingHintRoutine.empty()) StopRoutine(_datingHintRoutine);
  _datingHintRoutine = StartRoutine([](RoomScreenView* view) -> engine::Routine {
    co_await engine::WaitSeconds(kDatingHintDelay);
    RoomState* r = view->room();
    const uint64_t refUserId = r ? r->refUserId : 0;
    if (!refUserId) co_return;
    for (size_t i = 0; i < view->_playerSlots.size(); ++i)
      if (PlayerSlot* slot = view->_playerSlots[i]; slot && !slot->isEmpty() && slot->userId() == refUserId) {
        view->ShowDatingAppRoomHint(static_cast<int>(i));
        co_return;
      }
  }(this));
}

void RoomScreenView::ShowDatingAppRoomHint(int slot) {
  PlayerSlot* seat = SlotAt(slot);
  Widgets::PopupWithTextInfo* popup = datingPopupWithTextInfo();
  if (!seat || !popup) return;
  const Profile* own = PlayerStats::OwnProfile();
  const char* key = own && own->gender != Gender::Male ? "talkToUserMan" : "talkToUser";
  const Widgets::PopupWithTextInfoData settings = DatingPopupSettings(popup);
  const Widgets::PopupWithTextInfoDataInfo* data = settings.GetDataInfo(key);
  if (!data) return;
  engine::SceneObject* anchor = seat->slotRect() ? seat->slotRect()->sceneObject() : seat->sceneObject();
  const engine::RectTransform* rect = engine::RectTransform::Of(anchor);
  popup->sceneObject()->SetActive(true);
  popup->Show(*data, rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect(), false, false,
              [] { Statistic::Send("room_hint_show", "hide", ""); });
  Statistic::Send("room_hint_show", "show", "");
}

void RoomScreenView::OnMessageHintAdded(const MessageHintData& hint) {
  if (PlayerSlot* slot = FindPlayerSlot(hint.userId)) TryShowHintBySlot(slot->player().profile(), slot->slotPosition());
}

// ---- Onboarding partners and the tutorial panel

void RoomScreenView::OnOnboardingPartnerTasksPressed(uint64_t userId) {
  if (RoomScreen* model = _viewModel()) model->OnOnboardingPartnerTasksPressed(userId);
  onOnboardingPartnerTaskDialogOpened.Invoke();
}

void RoomScreenView::OnTutorialSettingsPressed() {
  Statistic::SendTutorial("profile_edit_button_clicked");
  if (RoomScreen* model = _viewModel()) model->GoToTutorialSettings();
}

void RoomScreenView::OnTutorialAuthPressed() {
  if (RoomScreen* model = _viewModel()) model->OpenAuthDialog();
}

void RoomScreenView::CheckRelationshipPartnerAnimatedController(bool isResuming) {
  if (_tableAnimations) _tableAnimations->CheckRelationshipPartnerAnimatedController(isResuming);
}

}  // namespace Vorl::Room
