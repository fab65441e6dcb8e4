#pragma once
// The blocks of the profile screen's widget column: about-me, facts, the completion meter, the follow buttons with the follower counters, and the photo strip.
// Each is fed by the profile screen view and reports presses through the handlers it is given;
// none sends a request itself. Their icons, cells and items are the prefab's own slots, reused
// for every profile the screen shows.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "net/records/ProfileCarriedRecords.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class RectTransform;
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class ProfileReadOnly;
class ProfileScreen;
struct GiftPack;
struct UserPhoto;
struct UserSubscriptionInfo;
namespace Widgets {
class PlayerAvatar;
}  // namespace Widgets

enum class WidgetState { None = 0, Expanded = 1, Collapsed = 2 };

class AboutWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::string& text, bool canEdit, std::function<void()> onEditPressed,
                  std::function<void()> onHeightChanged);
  void UpdateState(WidgetState state);
  WidgetState state() const { return _state; }
  // Texts longer than this do not fit the collapsed block.
  static constexpr size_t kCollapsedChars = 140;
  void OnEditButtonPressed();
  void OnShowMorePressed();
  void OnCollapsePressed();

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_OPTIONAL_PART(engine::Button, _showMoreButton);
  VORL_OPTIONAL_PART(engine::Button, _collapseButton);
  VORL_OPTIONAL_PART(engine::Button, _editButton);
  std::string _fullText;
  WidgetState _state = WidgetState::Collapsed;
  std::function<void()> _onEditPressed;
  std::function<void()> _onHeightChanged;
};

// One fact: the question and the player's answer.
class ProfileFactItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const std::string& question, const std::string& answer);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _topText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bottomText);
};

class FactsWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr int EMPTY_FACT_ID = -1;
  ~FactsWidget() override;
  void Init(const std::vector<UserFactModel>& facts, bool canEdit, std::function<void()> onEditPressed,
            std::function<void()> onHeightChanged);
  void UpdateState(WidgetState state);
  WidgetState state() const { return _currentState; }
  size_t shownItems() const;
  void OnEditButtonPressed();
  void OnShowMorePressed();
  void OnCollapsePressed();

 protected:
  void OnCreated() override;

 private:
  void ReturnItems();
  engine::SceneObject* _factItemPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _contentTransform);
  std::vector<engine::Weak<ProfileFactItem>> _factItems;
  VORL_OPTIONAL_PART(engine::Button, _showMoreButton);
  VORL_OPTIONAL_PART(engine::Button, _collapseButton);
  VORL_OPTIONAL_PART(engine::Button, _editButton);
  WidgetState _currentState = WidgetState::None;
  std::function<void()> _onEditPressed;
  std::function<void()> _onHeightChanged;
};

class ProfileCompletionWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Network::Events::ProfileCompletionState& state, std::function<void(int32_t)> onButtonPressed);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _fillImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  // A numbered slot's parts: its press and its label.
  struct Slot : UI::DeclaredParts {
    VORL_NAMED_OPTIONAL_PART(engine::Button, button, "_pressable");
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
    int32_t id = 0;
  };
  std::deque<Slot> _buttons;
  std::function<void(int32_t)> _onButtonPressed;
};

// The follow button of a foreign profile and the three follower counts.
class SubscriptionInfoView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  enum class ButtonState { Default, Loading, Complete };
  void UpdateInfo(bool canShowSubscriptionInfo, bool isUserInSubscribes, const UserSubscriptionInfo* info);
  void SetData(uint64_t visitors, uint64_t subscribes, uint64_t followers);
  void SetSubsBtnToLoadingState();
  void SetSubsBtnToCompleteState();
  void SetSubsBtnToDefaultState();
  // The follow button grows in and shrinks away sideways, a moment after the press.
  void ShowSubscribeButton();
  void HideSubscribeButton();
  void ResetSubscribeButton();
  static constexpr float scaleDuration = 0.3f;
  static constexpr float kScaleDelay = 0.4f;
  ButtonState buttonState() const { return _state; }
  engine::Button* subscribeButton() const { return _subscribeButton; }

 protected:
  void OnCreated() override;

 private:
  engine::RectTransform* _subscribeButtonRt = nullptr;
  engine::Vector3 _subButtonDefaultScale{1, 1, 1};
  engine::Tween _scaleTween;
  VORL_OPTIONAL_PART(engine::SceneObject, _subscriptionInfoBlock);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _visitorsCount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _subscribesCount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _followersCount);
  VORL_OPTIONAL_PART(engine::Button, _subscribeButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _subscribeButtonText);
  ButtonState _state = ButtonState::Default;
};

// The follow button with the follower counters, shown on another player's profile.
// The three follower counts alone, for places without a follow button.
class SubscriptionInfoCountView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void UpdateInfo(const UserSubscriptionInfo& info);
  void SetData(uint64_t visitors, uint64_t subscribes, uint64_t followers);
  void SetActive(bool active);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _visitorsCount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _subscribesCount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _followersCount);
};

class ProfileGeneralButtonsWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void UpdateInfo(bool isMe, bool isUserInSubscribes, const UserSubscriptionInfo* info);
  void SetActive(bool active);
  void SetSubsBtnToLoadingState();
  void SetSubsBtnToCompleteState();
  void SetSubsBtnToDefaultState(const std::string& error = {});
  SubscriptionInfoView* subscriptionInfoView() const { return _subscriptionInfoView; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(SubscriptionInfoView, _subscriptionInfoView);
};

// One photo of the strip.
class ProfilePhotoGalleryItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const UserPhoto& photo, std::function<void(int)> onPhotoPressed, int index);
  void OnPressed();
  void Clear();
  int index() const { return _index; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_BUTTON(_pressable, OnPressed());
  std::function<void(int)> _onPhotoPressed;
  int32_t _index = 0;
};

class ProfilePhotoGalleryWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~ProfilePhotoGalleryWidget() override;
  void Initialize(const std::vector<UserPhoto>& photos, std::function<void(int)> onPhotoPressed);
  void Clear();
  void SetActive(bool active);
  size_t shown() const { return _photoComponents.size(); }
  ProfilePhotoGalleryItemView* item(size_t i) const { return i < _photoComponents.size() ? _photoComponents[i].get() : nullptr; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  engine::SceneObject* _photoPrefab = nullptr;
  std::vector<engine::Weak<ProfilePhotoGalleryItemView>> _photoComponents;
};

struct EmptyListPlaceholderData {
  std::string title;
  std::string details;
};

// The title and the details a list shows when it has nothing.
class EmptyListPlaceholder : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetupData(const EmptyListPlaceholderData& data);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _detailsText);
};

}  // namespace Vorl
