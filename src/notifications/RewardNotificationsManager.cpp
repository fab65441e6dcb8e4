/*
 * Turns reward notices into cards that slide in one at a time. A notice enters the queue in
 * OnAdded, TriggerNotificationShow gives it a pooled or new card, and the card's hide callback
 * returns the card to its pool and starts the next one. _isShowing is the gate between the two
 * ends of that loop: raised when a card starts, lowered in OnHideCompleted. A card has to go
 * through Init before AnimateShow, since Init stores the callbacks and the place it later slides
 * back to. Weak handles, the _life token and the session number keep late callbacks from acting on
 * something that has ended.
 */
#include "notifications/RewardNotificationsManager.h"

#include <algorithm>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/utils/ui/DragEventsHandler.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "notifications/NotificationProcessors.h"
#include "notifications/RewardNotificationsController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RelationPoints.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/effects/RelationPointsBar.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Button);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);

namespace Vorl {

namespace {
UI::Openers* NoticesFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// An ease-out that overshoots and settles back, and an ease-in that first pulls back a little.
float OutBack(float t) {
  // With c3 = c1 + 1 the curve starts at 0 and ends at 1. Halfway, at t = 0.5, it gives 1 - 0.338
  // + 0.425 = 1.088, about 9% past the target before it settles.
  const float c1 = 1.70158f, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}
float InBack(float t) {
  // The mirror of OutBack: at t = 0.5 it gives 0.338 - 0.425 = -0.088, a small step away from the
  // target, and at t = 1 it reaches 1.
  const float c1 = 1.70158f, c3 = c1 + 1;
  return c3 * t * t * t - c1 * t * t;
}
}  // namespace

// The result points into _notificationSettings, so it holds only until that vector is changed.
const RewardNotificationSetting* RewardsNotificationsSettings::GetNotificationByType(ProductType type) const {
  for (const RewardNotificationSetting& s : _notificationSettings)
    if (s.productType == type) return &s;
  Logg::LogError("[RewardsNotificationsSettings] Unable to find prefab for product type: " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

// Takes the first match, and the pointer lives as long as the vector is left alone. On null the
// profile card keeps the icon sprite it already has.
const ButtonSetting* RewardButtonSettings::GetButtonIconByType(ProductType type) const {
  for (const ButtonSetting& s : _buttonSettings)
    if (s.productType == type) return &s;
  Logg::LogError("[RewardButtonSettings] Unable to find button icon for product type: " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

// ---- Cards

void ARewardNotificationView::OnCreated() { BindParts(); }

void ARewardNotificationView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ARewardNotificationView::Init(const NewRewardNotification& notificationData, OnButtonPressedAction onButtonPressed,
                                   OnHideCompleteAction onHideComplete) {
  BindParts();
  _notificationData = notificationData;
  _onButtonPressed = std::move(onButtonPressed);
  _onHideComplete = std::move(onHideComplete);
  // The button listeners hold the card weakly, so a click delivered after the card is gone does
  // nothing.
  auto self = weak<ARewardNotificationView>();
  if (_actionButton) {
    // A pooled card goes through Init once per notice. Without clearing first, its second notice
    // would answer one click twice.
    _actionButton->onClick.RemoveAllListeners();
    _actionButton->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnButtonPressed();
    });
  }
  if (_closeButton) {
    _closeButton->onClick.RemoveAllListeners();
    _closeButton->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnCloseButton();
    });
  }
  // Looked up once, made if the template has none, then kept for the card's later notices.
  if (!_dragHandler) _dragHandler = sceneObject()->FindComponent<Utils::DragEventsHandler>();
  if (!_dragHandler) _dragHandler = sceneObject()->MakeComponent<Utils::DragEventsHandler>();
  _dragHandler->RemoveAllListeners();
  _dragHandler->onBeginDrag.Add({this, &ARewardNotificationView::OnBeginDrag});
  _dragHandler->onEndDrag.Add({this, &ARewardNotificationView::OnEndDrag});
  InitComponents(notificationData);
  // This becomes the point AnimateHide slides back to, so the card must already stand at its
  // hidden start when Init is called.
  _initialPosition = engine::RectTransform::Of(sceneObject())->position();
}

// Moves the card from where it is now to the target, one step per frame, then calls done. With the
// default 0.5 s, a frame of 0.1 s advances t by 0.2, so the slide takes about five such frames.
// The eased factor may leave the range 0 to 1, which is what makes the overshoot visible; z stays
// as it was. A stopped routine never reaches done.
engine::Routine ARewardNotificationView::MoveTo(engine::Vector3 target, bool showing, bool isAutohide, std::function<void()> done) {
  auto self = weak<ARewardNotificationView>();
  engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  const engine::Vector3 from = rect->position();
  float t = 0;
  while (t < 1) {
    co_await engine::NextFrame();
    // The card may have been destroyed while the routine waited, so this test comes before any
    // member or the rect is used again.
    if (!self) co_return;
    // The lower bound on the duration avoids a division by zero, and the cap at 1 makes a long
    // last frame end on the target instead of beyond it.
    t = std::min(1.0f, t + engine::Time::deltaTime() / std::max(_showAnimationDuration, 0.0001f));
    const float k = showing ? OutBack(t) : InBack(t);
    rect->SetPosition({from.x + (target.x - from.x) * k, from.y + (target.y - from.y) * k, from.z});
  }
  // Cleared before done runs, because done can put this same card back to work for the next
  // notice. AnimateShow would otherwise see a running move and stop the routine it is being called
  // from.
  _move = {};
  (void)isAutohide;
  if (done) done();
}

// Also ends a slide still under way, so that two routines never write the position in turns.
// Lowering IsHiding lets the buttons and the swipe work again on a reused card.
void ARewardNotificationView::AnimateShow(engine::Vector3 position, std::function<void()> onShowComplete) {
  IsHiding = false;
  _onShowComplete = std::move(onShowComplete);
  if (_move.IsRunning()) engine::Routines::Stop(_move);
  auto self = weak<ARewardNotificationView>();
  _move = engine::Routines::Start(nullptr, MoveTo(position, true, false, [self] {
                                    auto* v = self.get();
                                    if (!v) return;
                                    // The auto-hide wait begins only here, after the slide in, so
                                    // _showDuration counts the time at rest and not the slide
                                    // itself.
                                    if (v->_onShowComplete) v->_onShowComplete();
                                    if (v->_autoHideSequence.IsRunning()) engine::Routines::Stop(v->_autoHideSequence);
                                    v->_autoHideSequence = engine::Routines::Start(nullptr, v->AutoHide());
                                  }));
}

engine::Routine ARewardNotificationView::AutoHide() {
  auto self = weak<ARewardNotificationView>();
  co_await engine::WaitSeconds(_showDuration);
  if (auto* v = self.get()) {
    // AnimateHide stops a running auto-hide sequence, which here would be this very routine;
    // emptying the handle first prevents that.
    v->_autoHideSequence = {};
    v->AnimateHide(true);
  }
}

// Cancels the pending auto-hide and any slide in progress, then returns to _initialPosition from
// wherever the card is. If the show slide is cut short its completion does not run, so no new
// auto-hide wait starts behind the hiding card.
void ARewardNotificationView::AnimateHide(bool isAutohide) {
  if (_autoHideSequence.IsRunning()) engine::Routines::Stop(_autoHideSequence);
  _autoHideSequence = {};
  // Stays true for the whole slide out, and turns away button presses, the close button and swipes
  // meanwhile.
  IsHiding = true;
  if (_move.IsRunning()) engine::Routines::Stop(_move);
  auto self = weak<ARewardNotificationView>();
  _move = engine::Routines::Start(nullptr, MoveTo(_initialPosition, false, isAutohide, [self, isAutohide] {
                                    auto* v = self.get();
                                    if (!v) return;
                                    v->IsHiding = false;
                                    // Called through a copy: the callback can pool this card and
                                    // take it straight out again for the next notice, and Init
                                    // then overwrites _onHideComplete while the call is still
                                    // running.
                                    auto done = v->_onHideComplete;
                                    if (done) done(v->sceneObject(), isAutohide);
                                  }));
}

// Leaves IsHiding unchecked on purpose of its callers: the item card raises the flag itself before
// its pieces fly and still has to get through here. The action runs before the hide starts.
void ARewardNotificationView::PressBase() {
  if (_onButtonPressed) _onButtonPressed(_notificationData);
  AnimateHide(false);
}

void ARewardNotificationView::OnButtonPressed() {
  if (IsHiding) return;
  PressBase();
}

void ARewardNotificationView::OnCloseButton() {
  if (!IsHiding) AnimateHide(false);
}

void ARewardNotificationView::OnBeginDrag(const engine::PointerInput& data) { _dragStartPosition = data.position; }

void ARewardNotificationView::OnEndDrag(const engine::PointerInput& data) {
  // Compares only the end points of the drag. From y = 400 to y = 460 the difference is 60 and the
  // card hides; a level or downward drag leaves it up.
  if (data.position.y - _dragStartPosition.y > 0 && !IsHiding) AnimateHide(false);
}

void RewardItemNotification::InitComponents(const NewRewardNotification& notice) {
  if (_text) _text->SetText(notice.text);
  // Without a GameConfig there is no image address to ask for, so the icon is left as it is and
  // the text alone is set.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_rewardIcon && config) _rewardIcon->Load(config->GetProductNewImageUrl(static_cast<int>(notice.productType), ProductSize::big), 0.3f);
}

void RewardItemNotification::OnButtonPressed() {
  if (IsHiding) return;
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  // With nothing to fly, or nowhere to fly from, the press takes effect at once.
  if (!animator || !_rewardIcon) {
    PressBase();
    return;
  }
  // The press goes on once the pieces have flown; a second press meanwhile is a press while hiding.
  IsHiding = true;
  // A notice without a usable amount still gets a visible flight: 0 gives 10 pieces, while 3 gives
  // 3.
  const int pieces = _notificationData.amount < 1 ? DEFAULT_ITEMS_AMOUNT : _notificationData.amount;
  animator->Animate(_notificationData.productType, engine::RectTransform::Of(_rewardIcon->sceneObject()), pieces, nullptr, "", true);
  auto self = weak<RewardItemNotification>();
  animator->Flush(
      [self] {
        // The card may be gone by the time the flight ends; the press is then dropped along with
        // it.
        if (auto* v = self.get()) v->PressBase();
      },
      nullptr);
}

void RewardWithProfileNotification::BindParts() {
  ARewardNotificationView::BindParts();
  // Fills in default icons only when none are set, so a list set earlier survives and the second
  // binding at Init adds no duplicates. The types are the same eight that the manager's
  // constructor maps to the profile card.
  if (_buttonSettings._buttonSettings.empty())
    _buttonSettings._buttonSettings = {{ProductType::PrivateMessagePhoto, "emoji:📷"}, {ProductType::VoiceRecording, "emoji:🎙️"},
                                       {ProductType::PersonalDialogBg, "emoji:🖼️"},   {ProductType::PersonalVorlAnimation, "emoji:💋"},
                                       {ProductType::MoveCenterAnimation, "emoji:✨"}, {ProductType::ChanceIncrease, "emoji:🍀"},
                                       {ProductType::Flirtation, "emoji:💞"},          {ProductType::Wedding, "emoji:💍"}};
}

void RewardWithProfileNotification::InitComponents(const NewRewardNotification& notice) {
  // A reused card still carries the previous partner, so a notice without a profile must reset the
  // avatar, and the level text below is emptied for the same reason.
  if (_playerAvatar) {
    if (notice.profile) _playerAvatar->LoadAvatar(notice.profile->photo, false);
    else _playerAvatar->Reset();
  }
  if (_relationsLevelText) {
    auto progress = notice.profile ? notice.profile->readOnly()->GetRelationProgressState() : nullptr;
    _relationsLevelText->SetText(progress ? std::to_string(progress->level) : std::string());
  }
  if (_text) _text->SetText(notice.text);
  if (const ButtonSetting* icon = _buttonSettings.GetButtonIconByType(notice.productType); icon && _buttonIcon)
    _buttonIcon->SetSprite(icon->buttonIcon);
}

// ---- Manager

RewardNotificationsManager::RewardNotificationsManager() {
  // The two kinds of points use the item card and the other listed products the profile card. A
  // product type without a row here has no card, and its notices are dropped with an error line.
  const std::string item = "Widgets/hdpi/RewardItemNotification";
  const std::string profile = "Widgets/hdpi/RewardWithProfileNotification";
  _settings._notificationSettings = {{ProductType::LeaguePoints, item},         {ProductType::VorlPassPoints, item},
                                     {ProductType::PrivateMessagePhoto, profile}, {ProductType::VoiceRecording, profile},
                                     {ProductType::PersonalDialogBg, profile},    {ProductType::PersonalVorlAnimation, profile},
                                     {ProductType::MoveCenterAnimation, profile}, {ProductType::ChanceIncrease, profile},
                                     {ProductType::Flirtation, profile},          {ProductType::Wedding, profile}};
}

RewardNotificationsManager::~RewardNotificationsManager() {
  // _controller is a plain pointer, so the life token is asked before it is touched. The relations
  // service offers no such token here and must still exist when its registration is removed.
  if (_controller && _registration && !_controllerLife.expired()) _controller->onNewRewardNotification.RemoveRegistration(_registration);
  if (_relationsService && _pointsRegistration) _relationsService->relationPointsUpdated().RemoveRegistration(_pointsRegistration);
}

// Moves both subscriptions to the given sources. The old registrations go first, while the old
// pointers are still at hand, because a registration number means something only to the event that
// issued it. Either argument may be null, which leaves that side unsubscribed. Waiting notices and
// the shown card are not touched.
void RewardNotificationsManager::Init(RewardNotificationsController* controller, UI::IRelationPoints* relationsService) {
  Clear();
  if (_controller && _registration && !_controllerLife.expired()) _controller->onNewRewardNotification.RemoveRegistration(_registration);
  _registration = 0;
  _controller = controller;
  _controllerLife = controller ? controller->lifeToken() : std::weak_ptr<void>();
  if (_relationsService && _pointsRegistration) _relationsService->relationPointsUpdated().RemoveRegistration(_pointsRegistration);
  _pointsRegistration = 0;
  _relationsService = relationsService;
  if (_controller) _registration = _controller->onNewRewardNotification.Add({this, &RewardNotificationsManager::OnAdded});
  if (_relationsService)
    _pointsRegistration = _relationsService->relationPointsUpdated().Add({this, &RewardNotificationsManager::OnRelationPointsUpdated});
  ++initializeCount;
  initialized = true;
}

// OnButtonPressed casts the result to Network::RelationSettingType, so these numbers have to stay
// in step with that enum.
int RewardNotificationsManager::GetRelationSettingByProductType(ProductType type) {
  switch (type) {
    case ProductType::PersonalDialogBg: return 40;
    case ProductType::PersonalVorlAnimation: return 10;
    case ProductType::MoveCenterAnimation: return 20;
    case ProductType::ChanceIncrease: return 30;
    default: return 0;
  }
}

void RewardNotificationsManager::OnAdded(const NewRewardNotification& notice) {
  // Cards show one at a time for seconds each: past the bound the oldest waiting card gives way.
  if (_notificationsQueue.size() >= kMaxQueuedCards) _notificationsQueue.erase(_notificationsQueue.begin());
  // The shown card has already left the queue and does not count. With 20 waiting, the next notice
  // pushes out the first of them and the size stays at 20.
  _notificationsQueue.push_back(notice);
  // Does nothing while a card is up; OnHideCompleted picks the notice up later.
  TriggerNotificationShow();
}

bool RewardNotificationsManager::IsAllowedOnScreen(const UI::IScreenViewModel* screen) const {
  if (!screen) return false;
  for (const UI::ScreenTypeReference& allowed : _allowedScreens)
    if (allowed.Matches(screen)) return true;
  // An empty _allowedScreens therefore allows no screen at all.
  return false;
}

// Remembers the bar weakly and searches again once it is gone. Asking for it creates the notices'
// layer if there is none yet.
Widgets::RelationPointsBar* RewardNotificationsManager::relationPointsAnimation() {
  if (auto* animation = _relationPointsAnimation.get()) return animation;
  engine::SceneObject* layer = Layer();
  auto* animation = layer ? engine::TemplateParts(layer).Find<Widgets::RelationPointsBar>("_relationPointsAnimation") : nullptr;
  _relationPointsAnimation = animation ? animation->weak<Widgets::RelationPointsBar>() : engine::Weak<Widgets::RelationPointsBar>();
  return animation;
}

void RewardNotificationsManager::OnRelationPointsUpdated(const int& from, const int& to, const int& max) {
  UI::IScreenViewModel* screen = UI::UIManager::hasInstance() ? UI::UIManager::instance()->currentScreen() : nullptr;
  // A change that arrives on another screen is skipped, not kept for later.
  if (!IsAllowedOnScreen(screen)) return;
  if (Widgets::RelationPointsBar* animation = relationPointsAnimation()) animation->PlayAnimation(from, to, max);
}

// Creates the layer at first need and again if it has been destroyed, since only a weak handle is
// kept. A failed load is logged and gives null, and the next call tries again.
engine::SceneObject* RewardNotificationsManager::Layer() {
  if (auto* layer = _layer.get()) return layer;
  engine::SceneObject* layer = nullptr;
  try {
    layer = engine::Prefabs::Instantiate(kLayerPrefab, engine::Ui::canvas());
  } catch (const engine::PrefabError& e) {
    Logg::LogError(std::string("[RewardNotificationsManager] ") + e.what());
    return nullptr;
  }
  layer->keepAcrossLoads = true;
  if (auto* rect = engine::RectTransform::Of(layer)) {
    rect->FillParent();
    rect->SetLayer(engine::Ui::kTopUILayer);
  }
  _layer = layer->weak();
  return layer;
}

// Gives an active card of the prefab, from its pool if possible, otherwise a new one under the
// start anchor. Null means there is no layer, no anchor or no loadable prefab.
engine::SceneObject* RewardNotificationsManager::TakeCard(const std::string& prefab) {
  engine::SceneObject* layer = Layer();
  engine::SceneObject* start = layer ? engine::TemplateParts(layer).FindObject("_startPosition") : nullptr;
  if (!start) return nullptr;
  auto& pool = _pools[prefab];
  // The pool holds weak handles, so entries whose card has been destroyed are thrown away until a
  // live one turns up.
  while (!pool.empty()) {
    engine::SceneObject* card = pool.back().get();
    pool.pop_back();
    if (card) {
      card->SetActive(true);
      return card;
    }
  }
  try {
    return engine::Prefabs::Instantiate(prefab, start);
  } catch (const engine::PrefabError& e) {
    Logg::LogError(std::string("[RewardNotificationsManager] ") + e.what());
    return nullptr;
  }
}

void RewardNotificationsManager::TriggerNotificationShow() {
  // A notice that cannot be shown is dropped and the next one shown: none may stall the queue.
  while (!_isShowing && !_notificationsQueue.empty()) {
    // Copied out, because pop_front destroys the element a reference would point to.
    NewRewardNotification notice = _notificationsQueue.front();
    _notificationsQueue.pop_front();
    const RewardNotificationSetting* setting = _settings.GetNotificationByType(notice.productType);
    if (!setting) {
      Logg::LogError("[RewardNotificationsManager] Unable to find notification view for product type: " +
                     std::to_string(static_cast<int>(notice.productType)));
      continue;
    }
    engine::SceneObject* card = TakeCard(setting->view);
    auto* view = card ? card->FindComponent<ARewardNotificationView>() : nullptr;
    // TakeCard has gone through Layer() by now, so _layer is set whenever a card was obtained.
    engine::SceneObject* end = _layer ? engine::TemplateParts(_layer.get()).FindObject("_endPosition") : nullptr;
    if (!view || !end) continue;
    auto* rect = engine::RectTransform::Of(card);
    // Cards are children of the start anchor, so local zero puts a reused one back on it. This has
    // to precede Init, which records the position as the place to hide at.
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
    // The callbacks use this, so they carry a weak copy of _life and give up once the manager is
    // destroyed.
    std::weak_ptr<char> life = _life;
    view->Init(
        notice,
        [this, life, session = _session](const NewRewardNotification& n) {
          // A card still sliding away after its account logged out opens nothing for the next one.
          if (!life.expired() && session == _session) OnButtonPressed(n);
        },
        [this, life, prefab = setting->view](engine::SceneObject* shown, bool isAutohide) {
          if (life.expired()) return;
          if (shown) {
            // The card is put away before OnHideCompleted, so that the next notice can take this
            // same card instead of creating another.
            shown->SetActive(false);
            _pools[prefab].push_back(shown->weak());
          }
          OnHideCompleted(shown, isAutohide);
        });
    // Ends the loop and holds back further notices until the card has finished hiding.
    _isShowing = true;
    _shown = card->weak();
    view->AnimateShow(engine::RectTransform::Of(end)->position(), [] {});
  }
}

// The session number rises first, so a card shown in session 0 no longer matches once it is 1 and
// its press opens nothing. Emptying the queue before the hide leaves nothing of the old account to
// follow it. _isShowing stays up during the slide, so notices arriving meanwhile wait their turn.
void RewardNotificationsManager::ClearForLogout() {
  ++_session;
  _notificationsQueue.clear();
  if (ARewardNotificationView* card = shownCard(); card && !card->IsHiding) card->AnimateHide(false);
}

void RewardNotificationsManager::OnHideCompleted(engine::SceneObject*, bool) {
  _isShowing = false;
  _shown = {};
  if (!_notificationsQueue.empty()) TriggerNotificationShow();
}

ARewardNotificationView* RewardNotificationsManager::shownCard() const {
  engine::SceneObject* card = _shown.get();
  return card ? card->FindComponent<ARewardNotificationView>() : nullptr;
}

// Runs the action that belongs to the rewarded product. A notice without a profile uses user id 0
// for the relations service, while the actions that open a conversation or a profile are skipped.
void RewardNotificationsManager::OnButtonPressed(const NewRewardNotification& notice) {
  const uint64_t userId = notice.profile ? notice.profile->userId : 0;
  UI::Openers* ui = NoticesFacade();
  switch (notice.productType) {
    case ProductType::LeaguePoints:
      if (_relationsService) _relationsService->CollectRewardByUserId(userId, nullptr);
      break;
    case ProductType::VorlPassPoints:
      if (_relationsService)
        _relationsService->CollectRewardByUserId(userId, [] {
          // The facade is fetched anew, since the one found at the press may no longer exist when
          // the reward has been collected.
          if (auto* facade = NoticesFacade()) facade->OpenVorlPassScreen(FROM_PLACE);
        });
      break;
    case ProductType::PrivateMessagePhoto:
    case ProductType::VoiceRecording:
      if (notice.profile) NotificationPlaces::OpenConversation(std::make_shared<Profile>(*notice.profile->readOnly()), false);
      break;
    case ProductType::PersonalDialogBg:
    case ProductType::PersonalVorlAnimation:
    case ProductType::MoveCenterAnimation:
    case ProductType::ChanceIncrease:
      if (_relationsService)
        _relationsService->GetUserRelationSettings(
            userId, [setting = GetRelationSettingByProductType(notice.productType),
                     partner = notice.profile](const std::vector<RelationSetting>& settings) {
              RelationSettingsScreenParameters parameters{settings, static_cast<Network::RelationSettingType>(setting)};
              parameters.otherProfile = partner;
              NotificationPlaces::OpenScreen("RelationSettingsScreen", std::any(parameters));
            },
            nullptr);
      break;
    case ProductType::Flirtation:
    case ProductType::Wedding:
      if (ui && notice.profile) ui->OpenProfileScreen(std::any(), userId);
      break;
    default: break;
  }
}

}  // namespace Vorl

namespace {
// Runs during static initialization, so both card types are known by name before a template asks
// for them; the constant's value itself is not used.
[[maybe_unused]] const bool kRewardNoticesRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RewardItemNotification>("RewardItemNotification");
  engine::ComponentRegistry::Register<Vorl::RewardWithProfileNotification>("RewardWithProfileNotification");
  return true;
}();
}  // namespace
