#pragma once
// The model of the in-room gift shop: one panel over the current screen in which the player
// picks gifts (and, for one receiver, collections) for one or several receivers. It decides who
// the receivers are, where each gift flies, what goes to the gift sender and what the opener
// hears back; the view does layout, prices and presses.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/GiftCollectionRecords.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "data/player/RoomListeners.h"
#include "ui/framework/GiftShop.h"
#include "ui/framework/GiftShopTypes.h"
#include "room/extras/GiftsAndCollectionsShopView.h"

namespace Vorl::UI {
class AppLinks;
class Openers;
}
namespace Vorl::Room {
struct RoomCollaborators;
}

namespace Vorl {

class PlayerReadOnly;
class ProfileReadOnly;
class Player;
class RoomState;
class GiftItemView;
class CollectionItemView;

class GiftsAndCollectionsShop : public IRoomTransportEvents, public UI::GiftShop {
 public:
  GiftsAndCollectionsShop(const UI::AppLinks* links, GiftsAndCollectionsShopView* view);
  explicit GiftsAndCollectionsShop(GiftsAndCollectionsShopView* view) : GiftsAndCollectionsShop(nullptr, view) {}
  ~GiftsAndCollectionsShop() override;

  // The shop the facade holds over the current screen; none without a facade or before its wiring.
  static std::shared_ptr<GiftsAndCollectionsShop> Current();
  // The same through the given openers; none without them.
  static std::shared_ptr<GiftsAndCollectionsShop> Of(UI::Openers* openers);

  // What the shop uses of the app (none without links).
  const Room::RoomCollaborators* app() const;
  // None once the view is gone.
  GiftsAndCollectionsShopView* view() const { return _view.get(); }

  // ---- Showing
  void Show(std::shared_ptr<Profile> profile, engine::RectTransform* animationTarget, const std::string& from,
            bool blurBackground, GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed);
  void Show(std::shared_ptr<Profile> profile, Widgets::PlayerIcon* icon, const std::string& from, bool blurBackground,
            GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed, const std::string& category = {});
  void Show(ProfileTarget target, const std::string& from, bool blurBackground, GiftsSentCallback onGiftsSent,
            GiftsSentCallback onGiftSendFailed, const std::string& category = {});
  void ShowMultiple(bool blurBackground, GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed,
                    const std::string& category = {}, std::vector<int> giftList = {});
  void ShowCustomShortShop(std::shared_ptr<Profile> profile, Widgets::PlayerIcon* icon, std::vector<uint32_t> freeGifts,
                           const std::string& from, CustomShortShop shopType, bool blurBackground,
                           GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed);
  void ShowCustomMultipleShortShop(std::vector<ProfileTarget> profileTargets, std::vector<PlayerReadOnly> players,
                                   std::vector<uint32_t> freeGifts, const std::string& place, CustomShortShop shopType,
                                   bool blurBackground, GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed);
  void Hide() override;
  bool IsVisible() const override;
  bool isVisible() const { return IsVisible(); }
  bool isTutorial() const { return _isTutorial; }
  // Logout: closed, pages dropped, nothing of the last account's receivers or callbacks kept.
  void Reset();

  // ---- Receivers
  void UpdateGender(Gender gender, bool isShort);
  void UpdateProfiles();
  void UpdateProfilesByGender();
  void UpdateProfilesByGender(const std::vector<std::shared_ptr<Profile>>& profiles);
  const std::vector<ProfileTarget>& profilesTargets() const { return _profilesTargets; }
  // The room's players a room-wide gift may go to: seated, with a profile, not the player
  // himself and not in his black list.
  std::vector<std::shared_ptr<Player>> RoomReceivers() const;

  // While the room-wide shop is open, players who sit down or leave join or leave its receivers.
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int, int, int, int, int, bool, const std::string&, int) override {}
  void OnRoomExit() override {}
  void OnUserEnter(int position, const std::shared_ptr<Player>& player) override;
  void OnUserExit(int position, const std::shared_ptr<Player>& player) override;

  // ---- Tutorial and opener hooks
  void SetTutorial() { _isTutorial = true; }
  // The multiple-gifts panel's blocker: the tutorial's room-wide gift needs no receivers chosen.
  void SetMultiGiftTutorial();
  // The tutorial's text over the shop; `isAnim` plays its pop.
  void ShowHintWithText(const std::string& text, bool isAnim);
  engine::RectTransform* hintWithTextRectTransform() const;
  // The shown gift of that id; none when it is not on the page.
  GiftItemView* GetGiftById(int giftId, bool inShortShop) const;
  void SetGiftsTabVisible() override;
  void SetCollectionsTabVisible() override;
  void DisableCollections();
  void SetGiftsCostZero();
  void SetGiftsLockPressed(bool isLock);
  void UseDefaultPosition();
  void UseMultipleGiftsPosition() override;
  void DisableTopPanelElements();
  // The ×N selector's rectangle, for openers that point at it.
  engine::RectTransform* multipleSelectorRt() const;
  void SetEnableCloseBack(bool enable) override;
  void DockTo(engine::RectTransform* place) override;

  // ---- Buying (called by the view)
  void BuySimpleGift(GiftItemView* itemView, uint32_t amount, bool isFreeGift, bool isFreeGiftAnswer);
  void BuyCollectionGift(CollectionItemView* itemView, uint32_t amount);
  void BuyRemainingCollectionGifts(CollectionItemView* item);
  void BuyCollections(CollectionItemView* item, int amount);
  void BuyAllCollection(CollectionItemView* item);
  void OnGiftMovementComplete();

  Gender storeGender = Gender::Both;
  bool isMultipleGifts = false;
  std::string placeFrom;

  Utils::Event<> onFreeGiftFlyFinished;
  Utils::Event<> onShowNGiftMenu;
  Utils::Event<> onTrySendTutorialGift;
  Utils::Event<> onTrySendGift;
  Utils::Event<> onShowShop;
  Utils::Event<> onCloseShop;
  void DispatchTrySendTutorialGift() { onTrySendTutorialGift.Invoke(); }
  void DispatchTrySendGift() { onTrySendGift.Invoke(); }
  void DispatchShowNGiftMenu() { onShowNGiftMenu.Invoke(); }
  void DispatchShowShop() { onShowShop.Invoke(); }

 private:
  const ProfileTarget* TargetOf(const Profile* profile) const;
  std::vector<ProfileReadOnly*> ReadOnlyProfiles() const;
  void ShowNotEnoughMoney(uint64_t required) const;
  void OnGiftBuyFailed(const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs);
  void OnCollectionGiftsBought(CollectionItemView* icon, const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs);
  void OnCollectionsBought(CollectionItemView* icon, const std::shared_ptr<Profile>& profile, uint32_t amount);
  // One gift or several of a collection could not be given: the flights of the packs stay.
  void OnCollectionGiftBuyFailed(const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs);
  void OnCollectionGiftsBuyFailed(const std::shared_ptr<Profile>& profile, const std::vector<GiftPack>& packs);
  void OnCollectionsBuyFailed(CollectionItemView* icon, uint32_t amount);
  void SetCallbacks(GiftsSentCallback onGiftsSent, GiftsSentCallback onGiftSendFailed);
  void ListenToRoom(bool listen);
  void RefreshTargets();

  const UI::AppLinks* _links = nullptr;
  engine::Weak<GiftsAndCollectionsShopView> _view;
  std::vector<ProfileTarget> _profilesTargets;
  // The receivers a several-receiver short shop was opened with; its sex pages pick among them.
  std::vector<ProfileTarget> _shortTargets;
  void UpdateShortTargets();
  bool _isTutorial = false;
  bool _isFreeGiftShop = false;
  // The room whose seat changes the open room-wide shop follows.
  engine::Weak<RoomState> _listenedRoom;
  // Without a view the shop still knows whether it was asked to show.
  bool _visible = false;
  GiftsSentCallback _onGiftsSent;
  GiftsSentCallback _onGiftsSendFailed;
  // Dropped with the shop: a sender's late callback finds it gone.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
