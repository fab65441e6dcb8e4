#pragma once
// The blocks of the profile screen's widget column: about-me, facts, the completion meter, the follow buttons with the follower counters, and the photo strip.
// Each is fed by the profile screen view and reports presses through the handlers it is given;
// none sends a request itself. Their icons, cells and items are the prefab's own slots, reused
// for every profile the screen shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/ProfileCarriedRecords.h"

class RemoteRawImage;

namespace engine {
class Button;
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

class AboutWidget : public engine::Component {
 public:
  void Initialize(const std::string& text, bool canEdit, std::function<void()> onEditPressed,
                  std::function<void()> onHeightChanged);
  void UpdateState(WidgetState state);
  WidgetState state() const { return _state; }
  // Texts longer than this do not fit the collapsed block.
  static constexpr size_t kCollapsedChars = 140;

 protected:
  void OnCreated() override;

 private:
  engine::Text* _text = nullptr;
  engine::Button* _showMoreButton = nullptr;
  engine::Button* _collapseButton = nullptr;
  engine::Button* _editButton = nullptr;
  std::string _fullText;
  WidgetState _state = WidgetState::Collapsed;
  std::function<void()> _onEditPressed;
  std::function<void()> _onHeightChanged;
};

class FactsWidget : public engine::Component {
 public:
  static constexpr int EMPTY_FACT_ID = -1;
  void Init(const std::vector<UserFactModel>& facts, bool canEdit, std::function<void()> onEditPressed,
            std::function<void()> onHeightChanged);
  void UpdateState(WidgetState state);
  WidgetState state() const { return _currentState; }
  size_t shownItems() const;

 protected:
  void OnCreated() override;

 private:
  struct Item {
    engine::SceneObject* root = nullptr;
    engine::Text* topText = nullptr;
    engine::Text* bottomText = nullptr;
  };
  std::vector<Item> _items;
  size_t _filled = 0;
  engine::Button* _showMoreButton = nullptr;
  engine::Button* _collapseButton = nullptr;
  engine::Button* _editButton = nullptr;
  WidgetState _currentState = WidgetState::None;
  std::function<void()> _onEditPressed;
  std::function<void()> _onHeightChanged;
};

class ProfileCompletionWidget : public engine::Component {
 public:
  void Init(const Network::Events::ProfileCompletionState& state, std::function<void(int32_t)> onButtonPressed);

 protected:
  void OnCreated() override;

 private:
  engine::Image* _fillImage = nullptr;
  engine::Text* _progressText = nullptr;
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  struct Slot {
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    int32_t id = 0;
  };
  std::vector<Slot> _buttons;
  std::function<void(int32_t)> _onButtonPressed;
};

// The follow button of a foreign profile and the three follower counts.
class SubscriptionInfoView : public engine::Component {
 public:
  enum class ButtonState { Default, Loading, Complete };
  void UpdateInfo(bool canShowSubscriptionInfo, bool isUserInSubscribes, const UserSubscriptionInfo* info);
  void SetData(uint64_t visitors, uint64_t subscribes, uint64_t followers);
  void SetSubsBtnToLoadingState();
  void SetSubsBtnToCompleteState();
  void SetSubsBtnToDefaultState();
  ButtonState buttonState() const { return _state; }
  engine::Button* subscribeButton() const { return _subscribeButton; }

 protected:
  void OnCreated() override;

 private:
  engine::SceneObject* _subscriptionInfoBlock = nullptr;
  engine::Text* _visitorsCount = nullptr;
  engine::Text* _subscribesCount = nullptr;
  engine::Text* _followersCount = nullptr;
  engine::Button* _subscribeButton = nullptr;
  engine::Text* _subscribeButtonText = nullptr;
  ButtonState _state = ButtonState::Default;
};

class ProfilePhotoGalleryWidget : public engine::Component {
 public:
  void Initialize(const std::vector<UserPhoto>& photos, std::function<void(int)> onPhotoPressed);
  void Clear();
  size_t shown() const { return _shown; }

 protected:
  void OnCreated() override;

 private:
  struct Item {
    engine::SceneObject* root = nullptr;
    Widgets::PlayerAvatar* avatar = nullptr;
    engine::Button* button = nullptr;
  };
  std::vector<Item> _items;
  size_t _shown = 0;
  std::function<void(int)> _onPhotoPressed;
};

}  // namespace Vorl
