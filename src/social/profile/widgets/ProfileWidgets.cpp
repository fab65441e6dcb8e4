#include "social/profile/widgets/ProfileWidgets.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "data/player/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/profile/screen/ProfileScreen.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
using Widgets::BindPart;

namespace {
// The numbered slots of a block: "<prefix>0", "<prefix>1", ... as far as the prefab has them.
template <class T>
std::vector<T*> Slots(engine::SceneObject* root, const std::string& prefix, size_t most) {
  std::vector<T*> slots;
  for (size_t i = 0; i < most; ++i) {
    T* slot = nullptr;
    BindPart(slot, root, prefix + std::to_string(i));
    if (!slot) break;
    slots.push_back(slot);
  }
  return slots;
}

void OnPress(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

std::string Short(uint64_t value) { return Utils::Extensions::ToStringShort(value, 0); }

}  // namespace

// ---- About

void AboutWidget::OnCreated() {
  auto* root = sceneObject();
  BindPart(_text, root, "_text");
  BindPart(_showMoreButton, root, "_showMoreButton");
  BindPart(_collapseButton, root, "_collapseButton");
  BindPart(_editButton, root, "_editButton");
  auto self = weak<AboutWidget>();
  OnPress(_showMoreButton, [self] {
    if (auto* w = self.get()) {
      Statistic::Send("click_button", "Expand", "AboutWidget");
      w->UpdateState(WidgetState::Expanded);
    }
  });
  OnPress(_collapseButton, [self] {
    if (auto* w = self.get()) w->UpdateState(WidgetState::Collapsed);
  });
  OnPress(_editButton, [self] {
    if (auto* w = self.get(); w && w->_onEditPressed) w->_onEditPressed();
  });
}

void AboutWidget::Initialize(const std::string& text, bool canEdit, std::function<void()> onEditPressed,
                             std::function<void()> onHeightChanged) {
  _fullText = text;
  _onEditPressed = std::move(onEditPressed);
  _onHeightChanged = std::move(onHeightChanged);
  SetShown(_editButton, canEdit);
  UpdateState(WidgetState::Collapsed);
}

void AboutWidget::UpdateState(WidgetState state) {
  if (state != WidgetState::Collapsed && state != WidgetState::Expanded) return;
  _state = state;
  const bool overflows = _fullText.size() > kCollapsedChars;
  if (state == WidgetState::Collapsed && overflows) {
    // Cut at a character start, never inside a multi-byte letter.
    size_t cut = kCollapsedChars;
    while (cut > 0 && (static_cast<unsigned char>(_fullText[cut]) & 0xC0) == 0x80) --cut;
    SetText(_text, _fullText.substr(0, cut) + "…");
  } else {
    SetText(_text, _fullText);
  }
  SetShown(_showMoreButton, state == WidgetState::Collapsed && overflows);
  SetShown(_collapseButton, state == WidgetState::Expanded && overflows);
  if (_onHeightChanged) _onHeightChanged();
}

// ---- Facts

void FactsWidget::OnCreated() {
  auto* root = sceneObject();
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_fact", 8)) {
    Item item{slot};
    BindPart(item.topText, slot, "_topText");
    BindPart(item.bottomText, slot, "_bottomText");
    _items.push_back(item);
  }
  BindPart(_showMoreButton, root, "_showMoreButton");
  BindPart(_collapseButton, root, "_collapseButton");
  BindPart(_editButton, root, "_editButton");
  auto self = weak<FactsWidget>();
  OnPress(_showMoreButton, [self] {
    if (auto* w = self.get()) {
      Statistic::Send("click_button", "Expand", "FactsWidget");
      w->UpdateState(WidgetState::Expanded);
    }
  });
  OnPress(_collapseButton, [self] {
    if (auto* w = self.get()) w->UpdateState(WidgetState::Collapsed);
  });
  OnPress(_editButton, [self] {
    if (auto* w = self.get(); w && w->_onEditPressed) w->_onEditPressed();
  });
}

void FactsWidget::Init(const std::vector<UserFactModel>& facts, bool canEdit, std::function<void()> onEditPressed,
                       std::function<void()> onHeightChanged) {
  _onEditPressed = std::move(onEditPressed);
  _onHeightChanged = std::move(onHeightChanged);
  SetShown(_editButton, canEdit);
  _filled = 0;
  for (const UserFactModel& fact : facts) {
    if (fact.factId == EMPTY_FACT_ID || _filled == _items.size()) continue;
    SetText(_items[_filled].topText, fact.factText);
    SetText(_items[_filled].bottomText, fact.answerText);
    ++_filled;
  }
  for (size_t i = 0; i < _items.size(); ++i) SetShown(_items[i].root, i < _filled);
  UpdateState(_filled < 2 ? WidgetState::None : WidgetState::Collapsed);
}

size_t FactsWidget::shownItems() const {
  size_t n = 0;
  for (const Item& item : _items)
    if (item.root && item.root->isActive()) ++n;
  return n;
}

void FactsWidget::UpdateState(WidgetState state) {
  switch (state) {
    case WidgetState::Collapsed:
      for (size_t i = 0; i < _items.size(); ++i) SetShown(_items[i].root, i < std::min<size_t>(_filled, 1));
      SetShown(_showMoreButton, true);
      SetShown(_collapseButton, false);
      break;
    case WidgetState::Expanded:
      for (size_t i = 0; i < _items.size(); ++i) SetShown(_items[i].root, i < _filled);
      SetShown(_showMoreButton, false);
      SetShown(_collapseButton, true);
      break;
    case WidgetState::None:
      SetShown(_showMoreButton, false);
      SetShown(_collapseButton, false);
      break;
    default: return;
  }
  _currentState = state;
  if (_onHeightChanged) _onHeightChanged();
}

// ---- Completion

void ProfileCompletionWidget::OnCreated() {
  auto* root = sceneObject();
  BindPart(_fillImage, root, "_fillImage");
  BindPart(_progressText, root, "_progressText");
  BindPart(_title, root, "_title");
  BindPart(_description, root, "_description");
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_button", 4)) {
    Slot s;
    BindPart(s.button, slot, "_pressable");
    BindPart(s.text, slot, "_text");
    const size_t index = _buttons.size();
    OnPress(s.button, [self = weak<ProfileCompletionWidget>(), index] {
      auto* w = self.get();
      if (w && index < w->_buttons.size() && w->_onButtonPressed) w->_onButtonPressed(w->_buttons[index].id);
    });
    _buttons.push_back(s);
  }
}

void ProfileCompletionWidget::Init(const Network::Events::ProfileCompletionState& state,
                                   std::function<void(int32_t)> onButtonPressed) {
  _onButtonPressed = std::move(onButtonPressed);
  if (_fillImage) _fillImage->SetFillAmount(std::clamp(state.percentage, 0, 100) / 100.0f);
  SetText(_progressText, std::to_string(state.percentage) + "%");
  SetText(_title, state.title);
  SetText(_description, state.description);
  for (size_t i = 0; i < _buttons.size(); ++i) {
    const bool used = i < state.buttons.size();
    if (_buttons[i].button) SetShown(_buttons[i].button->sceneObject()->parent(), used);
    if (!used) continue;
    _buttons[i].id = static_cast<int32_t>(state.buttons[i].type);
    SetText(_buttons[i].text, state.buttons[i].text);
  }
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
  BindPart(_subscriptionInfoBlock, root, "_subscriptionInfoBlock");
  BindPart(_visitorsCount, root, "_visitorsCount");
  BindPart(_subscribesCount, root, "_subscribesCount");
  BindPart(_followersCount, root, "_followersCount");
  BindPart(_subscribeButton, root, "_subscribeButton");
  BindPart(_subscribeButtonText, root, "_subscribeButtonText");
}

void SubscriptionInfoView::UpdateInfo(bool canShowSubscriptionInfo, bool isUserInSubscribes, const UserSubscriptionInfo* info) {
  SetSubsBtnToDefaultState();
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
  if (_subscribeButton) _subscribeButton->SetInteractable(false);
  SetText(_subscribeButtonText, "…");
}

void SubscriptionInfoView::SetSubsBtnToCompleteState() {
  _state = ButtonState::Complete;
  SetShown(_subscribeButton, false);
}

void SubscriptionInfoView::SetSubsBtnToDefaultState() {
  _state = ButtonState::Default;
  if (_subscribeButton) _subscribeButton->SetInteractable(true);
  SetText(_subscribeButtonText, Loc("ostrel_subscribe", "Follow"));
}

// ---- Photo strip

void ProfilePhotoGalleryWidget::OnCreated() {
  auto* root = sceneObject();
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_photo", 8)) {
    Item item{slot};
    BindPart(item.avatar, slot, "_avatar");
    BindPart(item.button, slot, "_pressable");
    const int index = static_cast<int>(_items.size());
    OnPress(item.button, [self = weak<ProfilePhotoGalleryWidget>(), index] {
      auto* w = self.get();
      if (w && w->_onPhotoPressed && static_cast<size_t>(index) < w->_shown) w->_onPhotoPressed(index);
    });
    _items.push_back(item);
  }
}

void ProfilePhotoGalleryWidget::Initialize(const std::vector<UserPhoto>& photos, std::function<void(int)> onPhotoPressed) {
  _onPhotoPressed = std::move(onPhotoPressed);
  _shown = std::min(photos.size(), _items.size());
  for (size_t i = 0; i < _items.size(); ++i) {
    SetShown(_items[i].root, i < _shown);
    if (i < _shown && _items[i].avatar) _items[i].avatar->LoadAvatar(std::make_shared<UserPhoto>(photos[i]), false);
  }
}

void ProfilePhotoGalleryWidget::Clear() {
  for (Item& item : _items) {
    if (item.avatar) item.avatar->Reset();
    SetShown(item.root, false);
  }
  _shown = 0;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kProfileWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AboutWidget>("AboutWidget");
  engine::ComponentRegistry::Register<Vorl::FactsWidget>("FactsWidget");
  engine::ComponentRegistry::Register<Vorl::ProfileCompletionWidget>("ProfileCompletionWidget");
  engine::ComponentRegistry::Register<Vorl::SubscriptionInfoView>("SubscriptionInfoView");
  engine::ComponentRegistry::Register<Vorl::ProfilePhotoGalleryWidget>("ProfilePhotoGalleryWidget");
  return true;
}();
}  // namespace
