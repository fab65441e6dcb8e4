#pragma once
// The gifts block of the profile screen: what the profile's owner has received, as a row of gift
// icons or as gift packs (the configuration chooses each time a profile is set), and a row of
// completed collections. Its buttons open the shop for the owner; gifts bought there join the
// block at once. Icons come from one pool shared by both rows and are kept for the screen's life.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/GiftCollectionRecords.h"
#include "net/records/RecordEvents.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Vorl {

class GiftPacksWidget;
class ProfileReadOnly;
class ProfileScreen;
class CollectionReadOnly;
class GiftReadOnly;
struct GiftPack;
enum class Gender;

// One icon of a row.
struct GiftWidget {
  engine::SceneObject* giftObject = nullptr;
  ::RemoteRawImage* giftIcon = nullptr;
  engine::RectTransform* giftIconRect = nullptr;
  // The x it slides to.
  float giftIconPositionX = 0;
  // A gift id in the gift row, a collection id in the collection row.
  uint32_t id = 0;
};

class ProfileGiftsWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr size_t _maxWidgets = 7;
  static constexpr size_t _maxGiftsCount = 5;
  static constexpr size_t _maxCollectionsCount = 5;
  static constexpr float kFadeIn = 0.3f;
  float _giftSize = 60;
  float _giftSpace = 20;
  float _animationSpeed = 5;
  ProfileScreen* _screenViewModel = nullptr;

  ~ProfileGiftsWidget() override;
  void Initialize(ProfileScreen* screen) { _screenViewModel = screen; }
  void SetProfile(const ProfileReadOnly* profile);
  void SetGifts(const std::vector<GiftReadOnly*>& gifts);
  void SetCollections(const std::vector<CollectionReadOnly*>& collections);
  void OnAddGiftsPressed();
  void OnAddCollectionsPresed();
  void OpenGiftShopOnShow(const std::string& category);
  // The shop's callbacks: the packs bought for the receiver, and the packs whose send failed
  // after they were shown (the receiver's profile has already taken its counts back).
  void OnGiftsSent(uint64_t receiverId, const std::vector<GiftPack>& packs);
  void OnGiftsSendFailed(uint64_t receiverId, const std::vector<GiftPack>& packs);
  void OnCollectionCompleted(const Config::Collection& collection);
  void OnGiftsCountChanged();
  void EnableGiftsPlaceholder(bool enable);
  void EnableCollectionsPlaceholder(bool enable);
  // A collection's picture: its reward good's static picture; empty when there is none.
  static std::string UrlForCollectionReward(uint32_t collectionId, Gender gender);

  const std::vector<GiftWidget>& giftsWidgets() const { return _giftsWidgets; }
  const std::vector<GiftWidget>& collectionsWidgets() const { return _collectionsWidgets; }
  GiftPacksWidget* giftPacksWidget() const { return _giftPacksWidget; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void Bind();
  void OpenShop(const std::string& category, bool collectionsTab);
  void AddGiftToWidget(uint32_t giftId);
  void AddCollectionToWidget(uint32_t collectionId);
  void AddToRow(std::vector<GiftWidget>& row, engine::SceneObject* parent, uint32_t id, const std::string& url);
  void PlaceFrom(std::vector<GiftWidget>& row, size_t from);
  static void SnapToTargets(std::vector<GiftWidget>& row);
  void EmptyRow(std::vector<GiftWidget>& row);
  GiftWidget GetGiftWidget(engine::SceneObject* parent);
  void AddWidgetToPool(GiftWidget widget);
  void DropProfileEvents();

  VORL_OPTIONAL_PART(engine::SceneObject, _giftsParent);
  VORL_OPTIONAL_PART(engine::SceneObject, _defaultGiftsWidget);
  // The packs form has a placeholder of the same name: the icon row's own is inside the row.
  struct DefaultGiftsParts : UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::SceneObject, _emptyGiftsPlaceholder);
  } _defaultGifts;
  VORL_DECLARED_OPTIONAL_PART(GiftPacksWidget, _giftPacksWidget);
  VORL_OPTIONAL_PART(engine::SceneObject, _collectionsParent);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyCollectionsPlaceholder);
  VORL_OPTIONAL_PART(engine::Button, _addGiftsButton);
  VORL_OPTIONAL_PART(engine::Button, _addCollectionsButton);
  bool _buttonsBound = false;
  const ProfileReadOnly* _playerProfile = nullptr;
  std::vector<GiftWidget> _giftsWidgets;
  std::vector<GiftWidget> _collectionsWidgets;
  std::vector<GiftWidget> _widgetsPool;
  // The handlers on the shown profile's events, taken off when another profile is set or the
  // block goes, so a profile seen before never calls into this block again.
  std::optional<EventSlot<Config::Collection>> _collectionSlot;
  std::optional<EventSlot<>> _giftsCountSlot;
  uint64_t _collectionHandler = 0;
  uint64_t _giftsCountHandler = 0;
};

}  // namespace Vorl
