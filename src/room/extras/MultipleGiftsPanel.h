#pragma once
// The receivers of the room-wide gift shop on three pages (everybody, men, women): the page shown
// is the group the gift goes to, and each receiver's card is where a sent gift flies.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class GiftsAndCollectionsShop;
class Player;
class ProfileReadOnly;
namespace Widgets {
class HorizontalPager;
class PlayerAvatar;
}  // namespace Widgets

// One receiver's card.
class MultipleGiftsPanelWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr size_t maxCharInName = 10;

  void Initialize(int position, std::shared_ptr<Player> player);
  // Up to ten characters as they are; a longer name gives its first nine and "..".
  static std::string GetShortName(const std::string& name);

  int position = -1;
  std::shared_ptr<Player> player;
  engine::RectTransform* giftTarget() const;
  engine::Text* userName() const { return _userName; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userName);
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::RectTransform, _giftTarget, "giftTarget");
};

class MultipleGiftsPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_horizontalPager" (three pages), the pages' card lists "_allPlayersScroll",
  // "_malePlayersScroll", "_femalePlayersScroll" (their cards go under "<name>Content"), the page
  // tabs "_allTab", "_maleTab", "_femaleTab", the card template "_playerWidget" and
  // "_tutorialBlocker".
  void Initialize(GiftsAndCollectionsShop* shop) { _shop = shop; }
  // Cards for the room's receivers, on every page they belong to; the everybody page first.
  void Show();
  // The same for a given list of players (the speakers room); a page change asks the shop to take
  // its receivers from that list.
  void Show(const std::vector<std::shared_ptr<Player>>& players);
  void SetTutorialBlocker();
  Gender selectedGender = Gender::Both;
  void SetSelectedGender(Gender gender) { selectedGender = gender; }
  Widgets::HorizontalPager* horizontalPager() const { return _horizontalPager; }
  // The card of the selected page a gift to this profile flies to, or none.
  engine::RectTransform* GetAnimationTargetForProfile(const ProfileReadOnly* profile) const;
  void UpdateGenderList(int page);
  void UpdateGenderListShort(int page);
  // A player sat down or left while the room-wide shop is open.
  void OnUserEnter(int position, const std::shared_ptr<Player>& player);
  void OnUserExit(int position);
  void OnHide();

  // The cards of a page (0 everybody, 1 men, 2 women), in order.
  const std::vector<MultipleGiftsPanelWidget*>& cards(int page) const;
  bool tutorialBlocked() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  void Fill(const std::vector<std::shared_ptr<Player>>& players, bool isShort);
  void SelectPage(int page, bool isShort);
  void AddWidgetInScrolles(int position, const std::shared_ptr<Player>& player);
  void AddToList(std::vector<MultipleGiftsPanelWidget*>& list, engine::SceneObject* content, int position,
                 const std::shared_ptr<Player>& player);
  void AddToPool(std::vector<MultipleGiftsPanelWidget*>& list, int position);
  void ResetPanel();
  void MarkTab(int page);

  GiftsAndCollectionsShop* _shop = nullptr;
  bool _bound = false;
  bool _listening = false;
  int _pageToken = 0;
  Gender _lastList = Gender::Both;
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _horizontalPager);
  engine::Button* _tabs[3] = {nullptr, nullptr, nullptr};
  engine::SceneObject* _playerWidget = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _allPlayersScroll);
  VORL_OPTIONAL_PART(engine::SceneObject, _malePlayersScroll);
  VORL_OPTIONAL_PART(engine::SceneObject, _femalePlayersScroll);
  // The scrolls' contents, which hold the cards.
  engine::SceneObject* _allContent = nullptr;
  engine::SceneObject* _maleContent = nullptr;
  engine::SceneObject* _femaleContent = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _tutorialBlocker);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _poolParent, "_playerWidgetPool");
  std::vector<MultipleGiftsPanelWidget*> _allWidgetsOnScene;
  std::vector<MultipleGiftsPanelWidget*> _maleWidgetsOnScene;
  std::vector<MultipleGiftsPanelWidget*> _femaleWidgetsOnScene;
  std::vector<MultipleGiftsPanelWidget*> _playerWidgetPool;
};

}  // namespace Vorl
