/*
 * Shows the player's contacts as rows of cards, filters them by name and opens the profile of a
 * tapped card. OnShowing resets the screen, then OnPostShowing takes the contacts passed in or
 * loads them, groups them into rows and keeps these in _data. Search filters _data without
 * changing it, so clearing the text restores the whole list. A tap travels from card to row to
 * scroller, and the view hands it to the screen.
 */
#include "social/profile/ContactsScreen.h"

#include <algorithm>
#include <cctype>

#include "analytics/Statistic.h"
#include "ui/framework/AppLinks.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "social/profile/screen/ProfileScreen.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);

VORL_SCREEN_RESOURCE(ContactsScreen, "ContactsScreen", ContactsScreenView)

using Widgets::BindPart;

namespace {
// Null when no Openers instance exists; the callers then skip the navigation.
UI::Openers* ContactsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

std::string ContactsLower(std::string text) {
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which
  // the bytes of non-ASCII names can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<ShortProfile> GalleryContacts() {
  // The samples cover a markup-like name, a long one, Cyrillic letters and an emoji, to show how a
  // card copes with each.
  const char* names[] = {"Ada", "Bo", "Cy", "<b>Dee</b>", "Evangelinetta", "Аня", "Zed 😈"};
  std::vector<ShortProfile> list;
  uint64_t id = 9600;
  for (const char* name : names) {
    ShortProfile p;
    p.userId = id;
    p.firstName = name;
    // 9600 is divisible by 12, so the ages run from 20 to 26, and the even ids are online.
    p.age = static_cast<int32_t>(20 + id % 12);
    p.isOnline = id % 2 == 0;
    list.push_back(std::move(p));
    ++id;
  }
  return list;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> ContactsLetters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the character: "Аня" is 6 bytes and yields 3 entries. Any
    // other byte counts as one, so the loop always advances, and substr cuts a truncated last
    // character at the end of the text.
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

VORL_GALLERY_SAMPLE(ContactsScreen, "default", [] { return std::any(ContactsList{GalleryContacts()}); })

// ---- Card

void ContactsElementWidget::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void ContactsElementWidget::OnCardPressed() {
  if (_data && onClicked) onClicked(_data);
}

std::string ContactsElementWidget::GetShortName(const std::string& text) {
  const auto letters = ContactsLetters(text);
  // Counted in characters, not bytes, so a multi-byte letter is never split. A text exactly at the
  // limit stays whole; with a limit of 10, one of 11 characters becomes its first 9 plus two dots.
  if (letters.size() <= static_cast<size_t>(maxCharInName)) return text;
  std::string out;
  for (size_t i = 0; i + 1 < static_cast<size_t>(maxCharInName); ++i) out += letters[i];
  return out + "..";
}

void ContactsElementWidget::SetupData(const std::shared_ptr<ContactsElementData>& data) {
  _data = data;
  // The photo's and the button's components may come after the card's own: found again at the filling.
  if (!_avatar || !_cardButton) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_data) UpdateContactInfo();
}

void ContactsElementWidget::UpdateContactInfo() {
  const ShortProfile& user = _data->userInfo;
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // Blocked if either the contact's record or the player's own black list says so; without player
  // stats only the record counts.
  const bool blocked = user.youBlocked || (stats && stats->blackList().IsPlayerInBlackList(user.userId));
  if (_avatar) {
    // A blocked contact's photo is not loaded. The avatar is reset because the card may have shown
    // another contact before.
    if (blocked) _avatar->Reset();
    else _avatar->LoadAvatar(user.photo, false);
  }
  UI::Dialogs::SetShown(_statusIcon, user.isOnline);
  // An age below 1 is left out: "Ada" with age 20 reads "Ada, 20", with age 0 just "Ada". The
  // length limit applies to name and age together.
  UI::Dialogs::SetText(_userName, GetShortName(user.age >= 1 ? user.firstName + ", " + std::to_string(user.age) : user.firstName));
}

// ---- Row

void ContactsLineWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindCards();
}

// The cards' components may come after the row's own: looked for again at a filling until found.
void ContactsLineWidget::BindCards() {
  if (_contacsElementWidget.size() == maxElementsInWidget) return;
  // An earlier pass may have found only some of the cards; starting afresh keeps them from being
  // listed twice.
  _contacsElementWidget.clear();
  for (size_t i = 0; i < maxElementsInWidget; ++i) {
    engine::SceneObject* card = nullptr;
    BindPart(card, sceneObject(), "_card" + std::to_string(i));
    if (auto* widget = card ? card->FindComponent<ContactsElementWidget>() : nullptr) _contacsElementWidget.push_back(widget);
  }
}

void ContactsLineWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto line = std::dynamic_pointer_cast<ContactsLineData>(data);
  // Data of another kind leaves the row as it was.
  if (!line) return;
  BindCards();
  for (size_t i = 0; i < _contacsElementWidget.size(); ++i) {
    ContactsElementWidget* card = _contacsElementWidget[i];
    const bool used = i < line->contactsElementData.size();
    // Set for used and unused cards alike, since a row refilled after a short one has to show its
    // hidden cards again.
    UI::Dialogs::SetShown(card->sceneObject(), used);
    if (!used) continue;
    // Assigned anew at each filling, which replaces the old handler instead of adding one. The
    // weak handle covers a row that is gone by the time of the tap, and the statistic is sent only
    // when someone handles the tap.
    card->onClicked = [self = weak<ContactsLineWidget>()](const std::shared_ptr<ContactsElementData>& element) {
      auto* w = self.get();
      if (!w || !w->onClicked) return;
      Statistic::Send("profile_open", "", "fromContact");
      w->onClicked(element);
    };
    card->SetupData(line->contactsElementData[i]);
  }
}

// ---- Screen

std::vector<std::shared_ptr<Widgets::AScrollElementData>> ContactsScreen::GetContactsLineDataList(
    const std::vector<ShortProfile>& usersInfo) {
  std::vector<std::shared_ptr<Widgets::AScrollElementData>> rows;
  std::shared_ptr<ContactsLineData> line;
  for (const ShortProfile& user : usersInfo) {
    // Starts a row when there is none or the last is full: with 3 cards to a row, 7 contacts give
    // rows of 3, 3 and 1. No contacts give no rows, which OnPostShowing relies on to choose the
    // stub.
    if (!line || line->contactsElementData.size() == ContactsLineWidget::maxElementsInWidget) {
      line = std::make_shared<ContactsLineData>();
      rows.push_back(line);
    }
    line->contactsElementData.push_back(std::make_shared<ContactsElementData>(user));
  }
  return rows;
}

engine::Routine ContactsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (auto* view = _view()) {
    view->HideSearchStub();
    view->HideContactsStub();
  }
  _data.clear();
  // Every show without contacts of its own shows the player's, never those of an earlier show.
  _parameter = {};
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine ContactsScreen::OnPostShowing(UI::ProgressStatePtr state) {
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  std::vector<ShortProfile> contacts;
  // Contacts handed to the screen are shown as they are, without a request.
  if (!_parameter.contacts.empty()) {
    contacts = _parameter.contacts;
  } else if (PlayerStats* stats = _links ? _links->playerStats : nullptr) {
    // A failed request leaves the store's last list, which the screen then shows.
    co_await stats->contacts().Load(state->SeparateSubProgress(1.0f));
    // The screen may be gone after the wait, so its members must not be touched before this check.
    if (self.expired()) co_return;
    contacts = stats->contacts().profiles;
  }
  // Kept as the full list that Search filters and restores.
  _data = GetContactsLineDataList(contacts);
  if (auto* view = _view()) {
    if (_data.empty()) view->ShowContactsStub();
    else view->HideContactsStub();
    view->SetContactsList(_data);
  }
  state->Complete();
}

void ContactsScreen::Search(const std::string& searchStr) {
  auto* view = _view();
  if (!view) return;
  if (searchStr.empty()) {
    view->HideSearchStub();
    view->SetContactsList(_data);
    return;
  }
  // Both sides are lowered and the match may be anywhere in the first name, so "DA" finds "Ada".
  const std::string needle = ContactsLower(searchStr);
  std::vector<ShortProfile> hits;
  for (const auto& row : _data)
    if (auto line = std::dynamic_pointer_cast<ContactsLineData>(row))
      for (const auto& card : line->contactsElementData)
        if (ContactsLower(card->userInfo.firstName).find(needle) != std::string::npos) hits.push_back(card->userInfo);
  // The contacts stub takes precedence: with no contacts at all, a search does not add its own
  // stub on top.
  if (hits.empty() && !view->contactsStubShown()) view->ShowSearchStub();
  else view->HideSearchStub();
  // Hits are grouped into new rows, so they close up without gaps where other contacts stood.
  view->SetContactsList(GetContactsLineDataList(hits));
}

void ContactsScreen::ShowTargetProfile(const ShortProfile& userInfo) {
  if (auto* ui = ContactsUi()) ui->OpenProfileScreen(userInfo);
}

void ContactsScreen::Back() {
  if (auto* ui = ContactsUi()) ui->OpenLobbyScreen();
}

void ContactsScreenView::SetShown(engine::SceneObject* object, bool shown) { UI::Dialogs::SetShown(object, shown); }

bool ContactsScreenView::contactsStubShown() const { return _contactsStub && _contactsStub->isActive(); }
bool ContactsScreenView::searchStubShown() const { return _searchStub && _searchStub->isActive(); }

void ContactsScreenView::OnInitialized() {
  SetShown(_searchBar, false);
  if (_searchInputField)
    _searchInputField->onValueChanged.AddListener([self = weak<ContactsScreenView>()](const std::string& text) {
      // The view model may be absent when the text changes, so it is checked at each call.
      if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->Search(text);
    });
  if (_verticalScroller)
    _verticalScroller->onElementClicked.Add([self = weak<ContactsScreenView>()](const auto& data) {
      auto* v = self.get();
      if (auto card = std::dynamic_pointer_cast<ContactsElementData>(data); v && card && v->_viewModel())
        v->_viewModel()->ShowTargetProfile(card->userInfo);
    });
}

void ContactsScreenView::SetContactsList(const std::vector<std::shared_ptr<Widgets::AScrollElementData>>& contactsData) {
  if (!_verticalScroller) return;
  _verticalScroller->SetData(contactsData);
  // A new list starts at its top, whatever position the previous one was scrolled to.
  _verticalScroller->ScrollToTop();
}

// Switches the bar on and off; the text and the current filter stay as they are.
void ContactsScreenView::OnSearchPressed() { SetShown(_searchBar, !(_searchBar && _searchBar->isActive())); }

void ContactsScreenView::OnClearSearchPressed() {
  HideSearchStub();
  if (_searchInputField) _searchInputField->SetText("");
}

}  // namespace Vorl

namespace {
// Registers the widgets by name during static initialization. Nothing reads the constant, hence
// maybe_unused.
[[maybe_unused]] const bool kContactsViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ContactsElementWidget>("ContactsElementWidget");
  engine::ComponentRegistry::Register<Vorl::ContactsLineWidget>("ContactsLineWidget");
  return true;
}();
}  // namespace
