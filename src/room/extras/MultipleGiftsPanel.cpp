/*
 * Fills up to three card lists from a set of players and turns page changes into a receiver group
 * for the shop. Fill binds the parts, empties the lists, adds the cards, sets the opening page and
 * then listens to the pager. From there a tab press moves the pager, whose event reaches
 * SelectPage, which tells the shop if the group has changed. Cards are keyed by seat position and
 * recycled through one pool shared by the three lists.
 */
#include "room/extras/MultipleGiftsPanel.h"

#include <algorithm>
#include <exception>

#include "core/utils/log/Logg.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/Player.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);
VORL_PART_BINDING(Vorl::Widgets::HorizontalPager);

namespace Vorl {

// ---- MultipleGiftsPanelWidget

void MultipleGiftsPanelWidget::OnCreated() {}

void MultipleGiftsPanelWidget::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

engine::RectTransform* MultipleGiftsPanelWidget::giftTarget() const {
  return _giftTarget ? _giftTarget : engine::RectTransform::Of(sceneObject());
}

std::string MultipleGiftsPanelWidget::GetShortName(const std::string& name) {
  // Counted in characters, not bytes: a name in any script is cut between letters.
  std::vector<size_t> starts;
  // UTF-8 continuation bytes have the top bits 10, so the bytes kept here are those that start a
  // character. Eleven letters of two bytes each give the offsets 0, 2, ... 20; starts[9] is 18, so
  // the cut keeps 18 bytes, which are nine whole letters.
  for (size_t i = 0; i < name.size(); ++i)
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (starts.size() <= maxCharInName) return name;
  return name.substr(0, starts[maxCharInName - 1]) + "..";
}

// Runs again whenever a pooled card is reused, so seat, player, picture and name are all
// overwritten. Without a profile the name becomes empty instead of staying the previous player's.
void MultipleGiftsPanelWidget::Initialize(int seat, std::shared_ptr<Player> who) {
  Bind();
  position = seat;
  player = std::move(who);
  const Profile* profile = player ? player->profile.get() : nullptr;
  if (_avatar) _avatar->LoadAvatar(profile ? profile->photo : nullptr, false);
  if (_userName) _userName->SetText(profile ? GetShortName(profile->firstName) : std::string());
}

// ---- MultipleGiftsPanel

void MultipleGiftsPanel::OnCreated() {}

void MultipleGiftsPanel::Bind() {
  // Fill, SetTutorialBlocker and OnUserEnter all call this; without the guard each call would add
  // another click listener to the tabs.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The cards go into each scroll's content.
  auto contentOf = [](engine::SceneObject* scroll, const char* name) { return scroll ? scroll->FindChild(name, true) : nullptr; };
  _allContent = contentOf(_allPlayersScroll, "_allPlayersScrollContent");
  _maleContent = contentOf(_malePlayersScroll, "_malePlayersScrollContent");
  _femaleContent = contentOf(_femalePlayersScroll, "_femalePlayersScrollContent");
  _playerWidget = engine::Prefabs::FindTemplate(sceneObject(), "_playerWidget");
  const char* tabs[] = {"_allTab", "_maleTab", "_femaleTab"};
  // With a pager the click just moves it, and the group changes when the pager's event arrives;
  // without one the click selects the group directly.
  for (int page = 0; page < 3; ++page)
    if (auto* tab = _tabs[page] = parts.Find<engine::Button>(tabs[page]))
      tab->onClick.AddListener([this, page] {
        if (_horizontalPager) _horizontalPager->SetCurrentPage(page);
        else UpdateGenderList(page);
      });
}

void MultipleGiftsPanel::Show() {
  // The shop's receivers are the room's players without the player and those black-listed.
  Fill(_shop ? _shop->RoomReceivers() : std::vector<std::shared_ptr<Player>>{}, false);
}

void MultipleGiftsPanel::Show(const std::vector<std::shared_ptr<Player>>& players) { Fill(players, true); }

void MultipleGiftsPanel::Fill(const std::vector<std::shared_ptr<Player>>& players, bool isShort) {
  Bind();
  // Must come before the loop: it sends the old cards to the pool, where the loop picks them up
  // again, and drops the old page listener, which holds the isShort value of the previous fill.
  ResetPanel();
  for (const auto& player : players) {
    try {
      if (!player || !player->profile) continue;
      AddWidgetInScrolles(player->position, player);
    } catch (const std::exception& e) {
      Logg::LogError(std::string("Multiple gifts panel exception: ") + e.what());
    }
  }
  if (_tutorialBlocker) _tutorialBlocker->SetActive(false);
  // The page of the group the shop opens with; not reported back, the shop chose it.
  _lastList = selectedGender;
  const int page = selectedGender == Gender::Male ? 1 : selectedGender == Gender::Female ? 2 : 0;
  // The old listener is gone and the new one is added further down, so this jump does not reach
  // SelectPage through it; the tab has to be marked separately.
  if (_horizontalPager) _horizontalPager->SetCurrentPage(page);
  MarkTab(page);
  if (_horizontalPager && !_listening) {
    _pageToken = static_cast<int>(_horizontalPager->onPageChanged.Add([this, isShort](const int& page) {
      if (isShort) UpdateGenderListShort(page);
      else UpdateGenderList(page);
    }));
    _listening = true;
  }
}

void MultipleGiftsPanel::SetTutorialBlocker() {
  Bind();
  if (_tutorialBlocker) _tutorialBlocker->SetActive(true);
}

bool MultipleGiftsPanel::tutorialBlocked() const { return _tutorialBlocker && _tutorialBlocker->isActive(); }

const std::vector<MultipleGiftsPanelWidget*>& MultipleGiftsPanel::cards(int page) const {
  return page == 1 ? _maleWidgetsOnScene : page == 2 ? _femaleWidgetsOnScene : _allWidgetsOnScene;
}

// A player has a separate card in each list they belong to: a man gets one in the everybody list
// and one in the men's, a player of unknown gender just the first.
void MultipleGiftsPanel::AddWidgetInScrolles(int position, const std::shared_ptr<Player>& player) {
  AddToList(_allWidgetsOnScene, _allContent, position, player);
  const Gender gender = player->profile ? player->profile->gender : Gender::Unknown;
  if (gender == Gender::Male) AddToList(_maleWidgetsOnScene, _maleContent, position, player);
  else if (gender == Gender::Female) AddToList(_femaleWidgetsOnScene, _femaleContent, position, player);
}

void MultipleGiftsPanel::AddToList(std::vector<MultipleGiftsPanelWidget*>& list, engine::SceneObject* content, int position,
                                   const std::shared_ptr<Player>& player) {
  if (!content) return;
  MultipleGiftsPanelWidget* card = nullptr;
  // Waiting cards are used before a new one is made from the template. With neither available the
  // player gets no card in this list.
  if (!_playerWidgetPool.empty()) {
    card = _playerWidgetPool.front();
    _playerWidgetPool.erase(_playerWidgetPool.begin());
  } else if (_playerWidget) {
    engine::SceneObject* made = engine::Instantiate(_playerWidget, content);
    card = made->FindComponent<MultipleGiftsPanelWidget>();
    if (!card) {
      engine::SceneObject::Destroy(made);
      return;
    }
  }
  if (!card) return;
  if (auto* rect = engine::RectTransform::Of(card->sceneObject())) {
    rect->SetParent(content, false);
    rect->MoveToFront();
    rect->SetLocalScale({1, 1, 1});
  }
  card->Initialize(position, player);
  card->sceneObject()->SetActive(true);
  list.push_back(card);
}

// Takes out the first card with that seat. Finding none is a normal case: OnUserExit asks all
// three lists, though a man has no card among the women's.
void MultipleGiftsPanel::AddToPool(std::vector<MultipleGiftsPanelWidget*>& list, int position) {
  auto it = std::find_if(list.begin(), list.end(), [position](MultipleGiftsPanelWidget* w) { return w->position == position; });
  if (it == list.end()) return;
  MultipleGiftsPanelWidget* card = *it;
  card->sceneObject()->SetActive(false);
  // Releases this card's hold on the player, so a waiting card does not keep the Player object
  // alive.
  card->player = nullptr;
  if (_poolParent)
    if (auto* rect = engine::RectTransform::Of(card->sceneObject())) rect->SetParent(_poolParent, false);
  _playerWidgetPool.push_back(card);
  list.erase(it);
}

void MultipleGiftsPanel::MarkTab(int page) {
  for (int i = 0; i < 3; ++i)
    if (_tabs[i]) _tabs[i]->SetInteractable(i != page);
}

void MultipleGiftsPanel::UpdateGenderList(int page) { SelectPage(page, false); }

void MultipleGiftsPanel::UpdateGenderListShort(int page) { SelectPage(page, true); }

void MultipleGiftsPanel::SelectPage(int page, bool isShort) {
  if (page >= 0 && page < 3) MarkTab(page);
  if (page == 0) selectedGender = Gender::Both;
  else if (page == 1) selectedGender = Gender::Male;
  else if (page == 2) selectedGender = Gender::Female;
  // Fill sets _lastList to the opening group, so an event for that same group stops here. Going
  // from everybody to men passes once; a repeated event for men does not. The new value is stored
  // before the shop is called, so a nested event for the same group stops here too.
  if (selectedGender == _lastList) return;
  _lastList = selectedGender;
  if (_shop) _shop->UpdateGender(selectedGender, isShort);
}

// Searches the selected group's list alone, by user id: while the men's page is selected, a
// woman's profile gives null.
engine::RectTransform* MultipleGiftsPanel::GetAnimationTargetForProfile(const ProfileReadOnly* profile) const {
  if (!profile) return nullptr;
  const auto& list = selectedGender == Gender::Female ? _femaleWidgetsOnScene
                     : selectedGender == Gender::Male ? _maleWidgetsOnScene
                                                      : _allWidgetsOnScene;
  for (MultipleGiftsPanelWidget* card : list)
    if (card->player && card->player->profile && card->player->profile->userId == profile->userId()) return card->giftTarget();
  return nullptr;
}

void MultipleGiftsPanel::OnUserEnter(int position, const std::shared_ptr<Player>& player) {
  if (!player || !player->profile) return;
  Bind();
  AddWidgetInScrolles(position, player);
  if (_shop) _shop->UpdateProfiles();
}

void MultipleGiftsPanel::OnUserExit(int position) {
  AddToPool(_allWidgetsOnScene, position);
  AddToPool(_maleWidgetsOnScene, position);
  AddToPool(_femaleWidgetsOnScene, position);
  if (_shop) _shop->UpdateProfiles();
}

void MultipleGiftsPanel::OnHide() { ResetPanel(); }

void MultipleGiftsPanel::ResetPanel() {
  if (_listening && _horizontalPager) _horizontalPager->onPageChanged.RemoveRegistration(static_cast<uint64_t>(_pageToken));
  _listening = false;
  // The seat passed is the front card's own, so AddToPool removes exactly that card; each pass
  // shortens the list by one and the loop ends, even if two cards share a seat.
  for (auto* list : {&_allWidgetsOnScene, &_maleWidgetsOnScene, &_femaleWidgetsOnScene})
    while (!list->empty()) AddToPool(*list, list->front()->position);
}

void MultipleGiftsPanel::OnDestroying() {
  // The listener captures this panel, so it must be removed before the panel is gone.
  if (_listening && _horizontalPager) _horizontalPager->onPageChanged.RemoveRegistration(static_cast<uint64_t>(_pageToken));
  _listening = false;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kMultipleGiftsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MultipleGiftsPanel>("MultipleGiftsPanel");
  engine::ComponentRegistry::Register<Vorl::MultipleGiftsPanelWidget>("MultipleGiftsPanelWidget");
  return true;
}();
}  // namespace
