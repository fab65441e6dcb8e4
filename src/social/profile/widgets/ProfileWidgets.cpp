/*
 * Holds the smaller parts of the profile screen: the about text, facts, completion progress,
 * follow buttons, follower counts, the photo strip and empty list texts. They share a pattern:
 * OnCreated binds the parts and listeners, then the owner passes in data and callbacks, and
 * presses go back out through those callbacks. The about and facts blocks change state through
 * their UpdateState, which also reports a possible change of height. Facts and photos take their
 * items from the object pool and keep weak handles to them until they are returned.
 */
#include "social/profile/widgets/ProfileWidgets.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/ui/ObjectPool.h"
#include "data/config/GameConfig.h"
#include "core/utils/common/Extensions.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/profile/screen/ProfileScreen.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(SubscriptionInfoView);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
using Widgets::BindPart;

namespace {
// The numbered slots of a block: "<prefix>0", "<prefix>1", ... as far as the prefab has them.
template <class T>
std::vector<T*> Slots(engine::SceneObject* root, const std::string& prefix, size_t most) {
  // The numbering must have no gaps, since the search ends at the first missing name: with slots
  // 0, 1 and 3 in the prefab, only 0 and 1 are returned.
  std::vector<T*> slots;
  for (size_t i = 0; i < most; ++i) {
    T* slot = nullptr;
    BindPart(slot, root, prefix + std::to_string(i));
    if (!slot) break;
    slots.push_back(slot);
  }
  return slots;
}

// Parts are optional, so a missing button simply gets no listener.
void OnPress(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

std::string Short(uint64_t value) { return Utils::Extensions::ToStringShort(value, 0); }

}  // namespace

// ---- About

void AboutWidget::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // Listeners are added here once and hold weak handles, so a press after the block is gone has no
  // effect.
  auto self = weak<AboutWidget>();
  OnPress(_showMoreButton, [self] {
    if (auto* w = self.get()) w->OnShowMorePressed();
  });
  OnPress(_collapseButton, [self] {
    if (auto* w = self.get()) w->OnCollapsePressed();
  });
  OnPress(_editButton, [self] {
    if (auto* w = self.get()) w->OnEditButtonPressed();
  });
}

void AboutWidget::OnShowMorePressed() {
  Statistic::Send("click_button", "Expand", "AboutWidget");
  UpdateState(WidgetState::Expanded);
}

void AboutWidget::OnCollapsePressed() { UpdateState(WidgetState::Collapsed); }

void AboutWidget::OnEditButtonPressed() {
  if (_onEditPressed) _onEditPressed();
}

void AboutWidget::Initialize(const std::string& text, bool canEdit, std::function<void()> onEditPressed,
                             std::function<void()> onHeightChanged) {
  // The callbacks are stored before UpdateState, which already calls the height callback. Each new
  // text starts collapsed, even if the former one was expanded.
  _fullText = text;
  _onEditPressed = std::move(onEditPressed);
  _onHeightChanged = std::move(onHeightChanged);
  SetShown(_editButton, canEdit);
  UpdateState(WidgetState::Collapsed);
}

void AboutWidget::UpdateState(WidgetState state) {
  // None is valid for the facts block but not here; it is logged, and the state and the text stay
  // as they were.
  if (state != WidgetState::Collapsed && state != WidgetState::Expanded) {
    Logg::LogError("[AboutWidget] newState: the about block is only expanded or collapsed");
    return;
  }
  _state = state;
  // The length is counted in bytes, so letters of two or more bytes reach the limit sooner. A text
  // of exactly kCollapsedChars bytes is shown whole, with neither button.
  const bool overflows = _fullText.size() > kCollapsedChars;
  if (state == WidgetState::Collapsed && overflows) {
    // Cut at a character start, never inside a multi-byte letter.
    size_t cut = kCollapsedChars;
    while (cut > 0 && (static_cast<unsigned char>(_fullText[cut]) & 0xC0) == 0x80) --cut;
    // In UTF-8 a byte of the form 10xxxxxx continues a letter. If a two-byte letter begins just
    // before the limit, the byte at the limit is its second half, so the cut moves back by one and
    // the letter is left out whole.
    SetText(_text, _fullText.substr(0, cut) + "…");
  } else {
    SetText(_text, _fullText);
  }
  // Both buttons also need an overflowing text, so a short one offers nothing to expand or
  // collapse.
  SetShown(_showMoreButton, state == WidgetState::Collapsed && overflows);
  SetShown(_collapseButton, state == WidgetState::Expanded && overflows);
  // Called last, when text and buttons are already in their new form, so the owner can lay out
  // again from the final content.
  if (_onHeightChanged) _onHeightChanged();
}

// ---- Facts

void ProfileFactItem::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ProfileFactItem::Init(const std::string& question, const std::string& answer) {
  SetText(_topText, question);
  SetText(_bottomText, answer);
}

FactsWidget::~FactsWidget() = default;

void FactsWidget::OnCreated() {
  auto* root = sceneObject();
  _factItemPrefab = engine::Prefabs::FindTemplate(root, "_factItemPrefab");
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<FactsWidget>();
  OnPress(_showMoreButton, [self] {
    if (auto* w = self.get()) w->OnShowMorePressed();
  });
  OnPress(_collapseButton, [self] {
    if (auto* w = self.get()) w->OnCollapsePressed();
  });
  OnPress(_editButton, [self] {
    if (auto* w = self.get()) w->OnEditButtonPressed();
  });
}

void FactsWidget::OnShowMorePressed() {
  Statistic::Send("click_button", "Expand", "FactsWidget");
  UpdateState(WidgetState::Expanded);
}

void FactsWidget::OnCollapsePressed() { UpdateState(WidgetState::Collapsed); }

void FactsWidget::OnEditButtonPressed() {
  if (_onEditPressed) _onEditPressed();
}

// Items are held weakly, so one that was destroyed in the meantime gives null and is passed over.
// The list is emptied either way.
void FactsWidget::ReturnItems() {
  for (auto& item : _factItems)
    if (auto* i = item.get()) Utils::Pooling::ObjectPool::ReturnOrDestroy(i->sceneObject());
  _factItems.clear();
}

void FactsWidget::Init(const std::vector<UserFactModel>& facts, bool canEdit, std::function<void()> onEditPressed,
                       std::function<void()> onHeightChanged) {
  _onEditPressed = std::move(onEditPressed);
  _onHeightChanged = std::move(onHeightChanged);
  SetShown(_editButton, canEdit);
  // Init can be called again: the items of the former facts go back to the pool before new ones
  // are taken.
  ReturnItems();
  if (_factItemPrefab && _contentTransform)
    for (const UserFactModel& fact : facts) {
      // Entries with the empty id are no real facts and get no item, so they do not count towards
      // the choice of state below.
      if (fact.factId == EMPTY_FACT_ID) continue;
      engine::SceneObject* made = Utils::Pooling::ObjectPool::Take(_factItemPrefab, _contentTransform);
      auto* item = made ? made->FindComponent<ProfileFactItem>() : nullptr;
      if (!item) continue;
      // An item may come back from the pool still hidden by a collapsed block, so it has to be
      // switched on again.
      made->SetActive(true);
      item->Init(fact.factText, fact.answerText);
      _factItems.push_back(item->weak<ProfileFactItem>());
    }
  // Counts the items made, not the facts received: three facts of which one is empty give two
  // items and a collapsed block. With one item or none there is nothing to fold, so both buttons
  // are hidden.
  UpdateState(_factItems.size() < 2 ? WidgetState::None : WidgetState::Collapsed);
}

// Looks at each item's own active flag: a collapsed block gives 1, an expanded one all of its
// living items.
size_t FactsWidget::shownItems() const {
  size_t n = 0;
  for (const auto& item : _factItems)
    if (auto* i = item.get(); i && i->sceneObject()->isActive()) ++n;
  return n;
}

void FactsWidget::UpdateState(WidgetState state) {
  switch (state) {
    case WidgetState::Collapsed:
      // Collapsed leaves just the first item visible, so the order of the facts passed to Init
      // decides which one it is.
      for (size_t i = 0; i < _factItems.size(); ++i)
        if (auto* item = _factItems[i].get()) SetShown(item->sceneObject(), i == 0);
      SetShown(_showMoreButton, true);
      SetShown(_collapseButton, false);
      break;
    case WidgetState::Expanded:
      for (auto& item : _factItems)
        if (auto* i = item.get()) SetShown(i->sceneObject(), true);
      SetShown(_showMoreButton, false);
      SetShown(_collapseButton, true);
      break;
    // Does not touch the items: a single one was already switched on in Init.
    case WidgetState::None:
      SetShown(_showMoreButton, false);
      SetShown(_collapseButton, false);
      break;
    default:
      // Returns before the state is stored and before the height callback, so a wrong value
      // changes nothing.
      Logg::LogError("[FactsWidget] newState: not a state of the facts block");
      return;
  }
  _currentState = state;
  if (_onHeightChanged) _onHeightChanged();
}

// ---- Completion

void ProfileCompletionWidget::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // At most four buttons are taken, and each slot's parts are looked up within that slot's own
  // object.
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_button", 4)) {
    // The handler keeps the slot's index and reads the id when pressed. So Init can give a button
    // a new meaning without adding a listener, and the slot needs no fixed address.
    const size_t index = _buttons.size();
    Slot& s = _buttons.emplace_back();
    s.BindDeclaredParts(engine::TemplateParts(slot));
    OnPress(s.button, [self = weak<ProfileCompletionWidget>(), index] {
      auto* w = self.get();
      if (w && index < w->_buttons.size() && w->_onButtonPressed) w->_onButtonPressed(w->_buttons[index].id);
    });
  }
}

void ProfileCompletionWidget::Init(const Network::Events::ProfileCompletionState& state,
                                   std::function<void(int32_t)> onButtonPressed) {
  _onButtonPressed = std::move(onButtonPressed);
  // The bar takes a share from 0 to 1, so 45 percent gives 0.45. Values below 0 or above 100 fill
  // it to the nearer end. Dividing by a float keeps the fraction, which whole numbers would lose.
  if (_fillImage) _fillImage->SetFillAmount(std::clamp(state.percentage, 0, 100) / 100.0f);
  SetText(_progressText, std::to_string(state.percentage) + "%");
  SetText(_title, state.title);
  SetText(_description, state.description);
  for (size_t i = 0; i < _buttons.size(); ++i) {
    const bool used = i < state.buttons.size();
    // The button's parent is switched, not the button, so what surrounds the button goes with it.
    // Slots beyond the received buttons are hidden, and received buttons beyond the slots are left
    // out.
    if (_buttons[i].button) SetShown(_buttons[i].button->sceneObject()->parent(), used);
    if (!used) continue;
    _buttons[i].id = static_cast<int32_t>(state.buttons[i].type);
    SetText(_buttons[i]._text, state.buttons[i].text);
  }
  // An empty or unreadable colour leaves the bar and the number in the colour they have now, which
  // after an earlier Init may be the one set then.
  if (!state.color.empty()) {
    if (auto colour = engine::Color::ParseHtml(state.color)) {
      if (_fillImage) _fillImage->SetColor(*colour);
      if (_progressText) _progressText->SetColor(*colour);
    }
  }
}

// ---- Follow buttons

void SubscriptionInfoView::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The scale is read once, before an animation has changed it, so that ResetSubscribeButton can
  // always go back to it.
  _subscribeButtonRt = _subscribeButton ? engine::RectTransform::Of(_subscribeButton->sceneObject()) : nullptr;
  if (_subscribeButtonRt) _subButtonDefaultScale = _subscribeButtonRt->localScale();
}

void SubscriptionInfoView::UpdateInfo(bool canShowSubscriptionInfo, bool isUserInSubscribes, const UserSubscriptionInfo* info) {
  // Comes first, to stop an animation left from the former user and to undo its narrowed scale
  // before the button's visibility is set.
  ResetSubscribeButton();
  // The follow button is for users not yet followed, while the counts below are shown in both
  // cases. Without info the old numbers stay in the texts.
  SetShown(_subscribeButton, canShowSubscriptionInfo && !isUserInSubscribes);
  SetShown(_subscriptionInfoBlock, canShowSubscriptionInfo);
  if (canShowSubscriptionInfo && info) SetData(info->visitors, info->subscribes, info->followers);
}

void SubscriptionInfoView::SetData(uint64_t visitors, uint64_t subscribes, uint64_t followers) {
  SetText(_visitorsCount, Short(visitors));
  SetText(_subscribesCount, Short(subscribes));
  SetText(_followersCount, Short(followers));
}

void SubscriptionInfoView::SetSubsBtnToLoadingState() {
  _state = ButtonState::Loading;
  SetText(_subscribeButtonText, "…");
}

// The button is not hidden at once: HideSubscribeButton narrows it first and then switches it off.
void SubscriptionInfoView::SetSubsBtnToCompleteState() {
  _state = ButtonState::Complete;
  HideSubscribeButton();
}

void SubscriptionInfoView::SetSubsBtnToDefaultState() {
  ResetSubscribeButton();
  ShowSubscribeButton();
}

void SubscriptionInfoView::ResetSubscribeButton() {
  // The tween must be stopped before the scale is restored, or its next step would write over the
  // restored value.
  _scaleTween.Kill();
  _state = ButtonState::Default;
  if (_subscribeButton) _subscribeButton->SetInteractable(true);
  SetText(_subscribeButtonText, Loc("ostrel_subscribe", "Follow"));
  if (_subscribeButtonRt) _subscribeButtonRt->SetLocalScale(_subButtonDefaultScale);
}

void SubscriptionInfoView::ShowSubscribeButton() {
  // Switched on before the animation starts. Without a RectTransform this is all that happens, as
  // there is nothing to scale.
  SetShown(_subscribeButton, true);
  if (!_subscribeButtonRt) return;
  _scaleTween.Kill();
  engine::RectTransform* rt = _subscribeButtonRt;
  _scaleTween = engine::Tweens::To([rt] { return rt->localScale().x; },
                                   [rt](float x) {
                                     // Only x is animated. The current scale is read again at each
                                     // step, so y and z keep the values they have.
                                     engine::Vector3 scale = rt->localScale();
                                     scale.x = x;
                                     rt->SetLocalScale(scale);
                                   },
                                   1.0f, scaleDuration)
                    .SetDelay(kScaleDelay)
                    .SetLink(rt);
}

void SubscriptionInfoView::HideSubscribeButton() {
  // Without a RectTransform no animation can run to its end and hide the button, so it is hidden
  // directly.
  if (!_subscribeButtonRt) {
    SetShown(_subscribeButton, false);
    return;
  }
  _scaleTween.Kill();
  engine::RectTransform* rt = _subscribeButtonRt;
  // The completion step reaches the view through a weak handle, while the steps themselves need
  // only rt, to which the tween is linked.
  auto self = weak<SubscriptionInfoView>();
  _scaleTween = engine::Tweens::To([rt] { return rt->localScale().x; },
                                   [rt](float x) {
                                     engine::Vector3 scale = rt->localScale();
                                     scale.x = x;
                                     rt->SetLocalScale(scale);
                                   },
                                   0.0f, scaleDuration)
                    .SetDelay(kScaleDelay)
                    .SetLink(rt)
                    .OnComplete([self] {
                      // Switched off only when the width has reached 0, so the shrinking stays
                      // visible.
                      if (auto* v = self.get()) SetShown(v->_subscribeButton, false);
                    });
}

// ---- Follower counts alone

void SubscriptionInfoCountView::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void SubscriptionInfoCountView::UpdateInfo(const UserSubscriptionInfo& info) { SetData(info.visitors, info.subscribes, info.followers); }

void SubscriptionInfoCountView::SetData(uint64_t visitors, uint64_t subscribes, uint64_t followers) {
  SetText(_visitorsCount, Short(visitors));
  SetText(_subscribesCount, Short(subscribes));
  SetText(_followersCount, Short(followers));
}

void SubscriptionInfoCountView::SetActive(bool active) { sceneObject()->SetActive(active); }

// ---- Follow buttons

void ProfileGeneralButtonsWidget::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ProfileGeneralButtonsWidget::UpdateInfo(bool isMe, bool isUserInSubscribes, const UserSubscriptionInfo* info) {
  // The inner view may not have been there yet in OnCreated, so it is looked up again until it is
  // found.
  if (!_subscriptionInfoView) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const bool followers = config && config->followersEnabled() && config->followersConfig();
  // The follower block needs both the configured feature and info for this user; without info the
  // inner view hides its button and counts.
  if (_subscriptionInfoView) _subscriptionInfoView->UpdateInfo(followers && info, isUserInSubscribes, info);
  // With followers off, the whole row appears only on other players' profiles. With followers on,
  // its active state is left as it is.
  if (!followers) SetActive(!isMe);
}

void ProfileGeneralButtonsWidget::SetActive(bool active) { sceneObject()->SetActive(active); }

void ProfileGeneralButtonsWidget::SetSubsBtnToLoadingState() {
  if (_subscriptionInfoView) _subscriptionInfoView->SetSubsBtnToLoadingState();
}

void ProfileGeneralButtonsWidget::SetSubsBtnToCompleteState() {
  if (_subscriptionInfoView) _subscriptionInfoView->SetSubsBtnToCompleteState();
}

// The error text is not shown; whatever the reason, the button just returns to its normal state.
void ProfileGeneralButtonsWidget::SetSubsBtnToDefaultState(const std::string& error) {
  (void)error;
  if (_subscriptionInfoView) _subscriptionInfoView->SetSubsBtnToDefaultState();
}

// ---- Photo strip

void ProfilePhotoGalleryItemView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The index comes back to the owner with each press, so it has to match the owner's own photo
// list.
void ProfilePhotoGalleryItemView::Initialize(const UserPhoto& photo, std::function<void(int)> onPhotoPressed, int index) {
  _onPhotoPressed = std::move(onPhotoPressed);
  _index = index;
  // The avatar gets its own shared copy of the photo, so the caller's list need not live longer
  // than this call.
  if (_avatar) _avatar->LoadAvatar(std::make_shared<UserPhoto>(photo), false);
}

void ProfilePhotoGalleryItemView::OnPressed() {
  if (_onPhotoPressed) _onPhotoPressed(_index);
}

// The item is going back to the pool, so the picture and the callback are dropped; otherwise a
// later press could still reach the former owner.
void ProfilePhotoGalleryItemView::Clear() {
  if (_avatar) _avatar->Reset();
  _onPhotoPressed = {};
}

ProfilePhotoGalleryWidget::~ProfilePhotoGalleryWidget() = default;

void ProfilePhotoGalleryWidget::OnCreated() {
  _photoPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_photoPrefab");
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ProfilePhotoGalleryWidget::SetActive(bool active) { sceneObject()->SetActive(active); }

void ProfilePhotoGalleryWidget::Initialize(const std::vector<UserPhoto>& photos, std::function<void(int)> onPhotoPressed) {
  // Items are added to those already there, and indexes start from 0 each time. To replace the
  // photos, Clear must be called first, or old and new items would report the same indexes.
  if (!_photoPrefab || !_content) return;
  for (size_t i = 0; i < photos.size(); ++i) {
    engine::SceneObject* made = Utils::Pooling::ObjectPool::Take(_photoPrefab, _content);
    auto* item = made ? made->FindComponent<ProfilePhotoGalleryItemView>() : nullptr;
    if (!item) continue;
    made->SetActive(true);
    // The index is the photo's place in the passed list, so it stays right even if an earlier
    // photo got no item.
    item->Initialize(photos[i], onPhotoPressed, static_cast<int>(i));
    _photoComponents.push_back(item->weak<ProfilePhotoGalleryItemView>());
  }
}

void ProfilePhotoGalleryWidget::Clear() {
  for (auto& item : _photoComponents)
    if (auto* i = item.get()) {
      // Cleared before it is returned, so the pool does not hand out an item that still has the
      // old picture and callback.
      i->Clear();
      Utils::Pooling::ObjectPool::ReturnOrDestroy(i->sceneObject());
    }
  _photoComponents.clear();
}

// ---- Empty lists

void EmptyListPlaceholder::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EmptyListPlaceholder::SetupData(const EmptyListPlaceholderData& data) {
  SetText(_titleText, data.title);
  SetText(_detailsText, data.details);
}

}  // namespace Vorl

namespace {
// Runs with the static initialisation of this unit. The items of the facts and photo lists are
// registered as well, since they are components on their own prefabs and not just parts of the
// widget that shows them.
[[maybe_unused]] const bool kProfileWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AboutWidget>("AboutWidget");
  engine::ComponentRegistry::Register<Vorl::FactsWidget>("FactsWidget");
  engine::ComponentRegistry::Register<Vorl::ProfileCompletionWidget>("ProfileCompletionWidget");
  engine::ComponentRegistry::Register<Vorl::SubscriptionInfoView>("SubscriptionInfoView");
  engine::ComponentRegistry::Register<Vorl::SubscriptionInfoCountView>("SubscriptionInfoCountView");
  engine::ComponentRegistry::Register<Vorl::ProfilePhotoGalleryWidget>("ProfilePhotoGalleryWidget");
  engine::ComponentRegistry::Register<Vorl::ProfilePhotoGalleryItemView>("ProfilePhotoGalleryItemView");
  engine::ComponentRegistry::Register<Vorl::ProfileFactItem>("ProfileFactItem");
  engine::ComponentRegistry::Register<Vorl::ProfileGeneralButtonsWidget>("ProfileGeneralButtonsWidget");
  engine::ComponentRegistry::Register<Vorl::EmptyListPlaceholder>("EmptyListPlaceholder");
  return true;
}();
}  // namespace
