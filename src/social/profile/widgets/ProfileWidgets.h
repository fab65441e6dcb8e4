#pragma once
// The blocks of the profile screen's widget column: gifts and collections, league cups, about-me,
// facts, the completion meter, the follow buttons with the follower counters, and the photo strip.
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

// A row of icons kept at most `capacity` long, newest at the left: the ids the slots show.
class GiftIconRow {
 public:
  explicit GiftIconRow(size_t capacity) : _capacity(capacity) {}
  const std::vector<uint32_t>& ids() const { return _ids; }
  void Clear() { _ids.clear(); }
  // At the left; the rightmost leaves a full row.
  void AddAtLeft(uint32_t id);
  // Exactly one icon of this id, the leftmost (the newest receipt).
  void RemoveNewest(uint32_t id);

 private:
  size_t _capacity;
  std::vector<uint32_t> _ids;
};

class ProfileGiftsWidget : public engine::Component {
 public:
  static constexpr size_t _maxWidgets = 7;
  static constexpr size_t _maxGiftsCount = 5;
  static constexpr size_t _maxCollectionsCount = 5;
  ProfileScreen* _screenViewModel = nullptr;

  void Initialize(ProfileScreen* screen) { _screenViewModel = screen; }
  void SetProfile(const ProfileReadOnly* profile);
  void OnAddGiftsPressed();
  void OpenGiftShopOnShow(const std::string& category);
  // The shop's callbacks: the packs bought for the receiver, and the packs whose send failed
  // after they were shown.
  void OnGiftsSent(uint64_t receiverId, const std::vector<GiftPack>& packs);
  void OnGiftsSendFailed(uint64_t receiverId, const std::vector<GiftPack>& packs);
  const GiftIconRow& gifts() const { return _gifts; }
  const GiftIconRow& collections() const { return _collections; }

 protected:
  void OnCreated() override;

 private:
  void ShowGifts();
  void ShowCollections();
  struct Icon {
    engine::SceneObject* root = nullptr;
    ::RemoteRawImage* image = nullptr;
  };
  std::vector<Icon> _giftIcons;
  std::vector<engine::SceneObject*> _collectionIcons;
  engine::SceneObject* _emptyGiftsPlaceholder = nullptr;
  engine::SceneObject* _emptyCollectionsPlaceholder = nullptr;
  engine::Button* _addGiftsButton = nullptr;
  const ProfileReadOnly* _playerProfile = nullptr;
  GiftIconRow _gifts{_maxWidgets};
  GiftIconRow _collections{_maxWidgets};
};

// A page with a countdown text that rewrites itself once a second of the engine's clock, read
// against the timers' clock, until its end has passed (then it is empty).
class ProfileCountdownWidget : public engine::Component {
 protected:
  // `end` in Unix seconds; 0 shows nothing.
  void SetCountdown(engine::Text* text, uint64_t end);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Restart();
  engine::Routine Tick();
  engine::Text* _countdownText = nullptr;
  uint64_t _countdownEnd = 0;
  engine::RoutineHandle _countdown;
};

// The league page: where the player takes part now and the cups won in each configured league.
class ProfileLeaguesWidget : public ProfileCountdownWidget {
 public:
  struct Cup {
    uint32_t leagueId = 0;
    std::string leagueName;
    std::string cupImageUrl;
    uint32_t count = 0;
  };
  struct Data {
    std::vector<Cup> cups;
    uint64_t leaguePoints = 0;
    uint32_t currentLeagueId = 0;
    std::string currentLeagueName;
    // The league's end, Unix seconds; 0 when unknown.
    uint64_t expireTime = 0;
  };
  void SetData(const Data& data, bool isMe);
  void SetLeagueInfoCount(uint64_t points);
  // "1d. 2h. 5m.", "3m. 20s.": a remaining span in seconds; seconds show only under a day, and
  // nothing once the span is over.
  static std::string CountdownText(int64_t left);
  // The heading of the page: what the player takes part in, in the own or another's wording.
  static std::string ParticipateText(bool isMe, const std::string& leagueName);

 protected:
  void OnCreated() override;

 private:
  engine::Text* _countTitleText = nullptr;
  engine::Text* _leagueInfoText = nullptr;
  engine::Text* _timeLeftText = nullptr;
  std::vector<engine::SceneObject*> _cupSlots;
};

// The clan-league page: the clan's name and league, or a way to find a clan.
class ProfileClanLeaguesWidget : public ProfileCountdownWidget {
 public:
  struct Data {
    bool inClan = false;
    std::string clanName;
    std::string leagueName;
    // The clan league's own end, Unix seconds; 0 when unknown.
    uint64_t expireTime = 0;
  };
  void SetData(const Data& data, bool isMe);

 protected:
  void OnCreated() override;

 private:
  engine::Text* _clanTitle = nullptr;
  engine::Text* _leagueInfoText = nullptr;
  engine::Text* _timeLeftText = nullptr;
  engine::SceneObject* _playerHaventClanBlock = nullptr;
};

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
