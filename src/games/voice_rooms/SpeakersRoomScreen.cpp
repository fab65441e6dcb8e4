/*
 * Runs the voice room screen: enters, leaves and changes rooms, follows the room state's signals
 * and draws slots, chat, menus, gifts and banners. The view model does the requests and holds the
 * subscriptions; the view draws and forwards presses to it. A push changes the room state first,
 * whose signal reaches a listener made in Subscribe, which redraws the view from that state.
 * Showing subscribes and hiding unsubscribes, while the room itself is kept until it is left.
 * Callbacks and coroutines that may outlive their owner hold it weakly and look it up again after
 * a wait, and a counter lets a later room entry overrule an earlier one.
 */
#include "games/voice_rooms/SpeakersRoomScreen.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigAccess.h"
#include "data/player/IAdverts.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/GiftShop.h"
#include "ui/framework/GiftShopTypes.h"
#include "engine/ui/UiElements.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesRoomButton.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "net/backend/BackendConnection.h"
#include "net/records/Profile.h"
#include "net/records/StoryEventContestRecords.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/framework/MessageStickers.h"
#include "ui/framework/MessageTranslation.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomButtonPanelFeed.h"
#include "ui/framework/TableFruitRoulette.h"
#include "ui/framework/TableRichEffects.h"
#include "ui/framework/PersonalDialogShowParameter.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/dialog_keys/GamesDialogKeys.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/widgets/effects/PetsLobbyTile.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::RoomButtonPanel);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerIcon);

namespace {
// A feature tile of the button panel: its press is the button "_button" inside it.
struct FeatureTileParts : UI::DeclaredParts {
  VORL_OPTIONAL_PART(engine::Button, _button);
};
}  // namespace

VORL_SCREEN_RESOURCE(SpeakersRoomScreen, "SpeakersRoomScreen", SpeakersRoomScreenView)
VORL_GALLERY_SAMPLE(SpeakersRoomScreen, "default", [] { return std::any(SpeakersRoomIdData{12, "fromInviteNotification"}); })
namespace {
// The chat with a guest's line pressed: its menu over the chat.
std::any MakeChatLineMenuSample() {
  Merovint::Utils::CoroutinesHost::StartCoroutine([]() -> engine::Routine {
    // The parameter is returned at once and this routine goes on beside the showing. The lines
    // must come after OnShowing, which clears the chat, hence the wait of ten frames.
    for (int i = 0; i < 10; ++i) co_await engine::NextFrame();
    auto* view = engine::Scene::FindFirstOfType<SpeakersRoomScreenView>();
    if (!view) co_return;
    const char* texts[][2] = {{"Noor", "good evening everyone"}, {"<b>Zed</b>", "¿alguien de Madrid? <i>hola</i>"}, {"Kai", "nice song"}};
    uint64_t userId = 700;
    for (const auto& [author, text] : texts) {
      SpeakersChatLine line{author, text};
      line.userId = ++userId;
      line.lang = userId == 702 ? "es" : "en";
      view->AddLine(line);
    }
    // The menu is opened on the stored line and not on the local one, because AddLine gives the
    // line its id and OpenChatLineMenu ignores a line it cannot find by id. Index 1 is the line of
    // user 702, the one marked "es".
    view->OpenChatLineMenu(view->lines()[1]);
  }());
  return std::any(SpeakersRoomIdData{12, "fromInviteNotification"});
}
// Three seated speakers, the beginner on slot 3 still to be given the free gift.
std::any MakeFreeGiftSample() {
  Merovint::Utils::CoroutinesHost::StartCoroutine([]() -> engine::Routine {
    for (int i = 0; i < 10; ++i) co_await engine::NextFrame();
    auto* view = engine::Scene::FindFirstOfType<SpeakersRoomScreenView>();
    if (!view) co_return;
    Config::SpeakersRoom room;
    room.roomId = 12;
    room.title = "Voice room";
    for (int s = 1; s <= SpeakersRoomScreen::kSlotCount; ++s) room.slots.push_back({s, false, false});
    const char* names[] = {"Noor", "Kai", "Nina"};
    for (int i = 0; i < 3; ++i) {
      Config::SpeakerPlayer p;
      p.voiceSlot = i + 1;
      p.profile = std::make_shared<Profile>();
      p.profile->userId = 700 + i;
      p.profile->firstName = names[i];
      // True for i == 2 alone, which is the player on slot 3.
      p.profile->canReceiveFreeNewbieGift = i == 2;
      room.players.push_back(p);
    }
    // The viewer id 0 stands for no viewer, so SpeakersSlotLookOf offers no action and the slots
    // draw without taking presses.
    view->ShowSlots(room, 0);
  }());
  return std::any(SpeakersRoomIdData{12, "fromInviteNotification"});
}
}  // namespace
VORL_GALLERY_SAMPLE(SpeakersRoomScreen, "chat_line_menu", [] { return MakeChatLineMenuSample(); })
VORL_GALLERY_SAMPLE(SpeakersRoomScreen, "free_gift", [] { return MakeFreeGiftSample(); })

namespace {
UI::Openers* SpeakersRoomUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

std::string SpeakerNameOf(const Config::SpeakerPlayer& p) { return p.profile ? p.profile->firstName : std::string(); }

// A chat line's author, text and picture (a sticker's, or a picture's preview) as the server wrote
// them; a line with neither text nor picture, or one that does not read, shows nothing.
bool ReadSpeakersChatLine(const ChatMessageData& message, SpeakersChatLine& line) {
  // With exceptions switched off, text that does not parse gives a discarded value, which is no
  // object; the next line turns that into "nothing to show".
  auto json = nlohmann::json::parse(message.json.text, nullptr, false);
  if (!json.is_object()) return false;
  if (auto t = json.find("message"); t != json.end() && t->is_string()) line.text = t->get<std::string>();
  if (auto a = json.find("attachment"); a != json.end() && a->is_object())
    if (auto i = a->find("image"); i != a->end() && i->is_object())
      if (auto u = i->find("urlPreview"); u != i->end() && u->is_string()) line.pictureUrl = u->get<std::string>();
  // A sticker's picture is used when the attachment gave none, so the attachment wins if a message
  // has both. The id must be a whole number above 0.
  if (auto st = json.find("stickerId"); line.pictureUrl.empty() && st != json.end() && st->is_number_integer() && st->get<int64_t>() > 0)
    line.pictureUrl = UI::CurrentStickerImageUrl(std::to_string(st->get<int64_t>()));
  if (auto u = json.find("user"); u != json.end() && u->is_object()) {
    if (auto n = u->find("firstName"); n != u->end() && n->is_string()) line.author = n->get<std::string>();
    // A negative id or one written as a string is left out and the line keeps its default user id,
    // so it is not taken for some other player's.
    if (auto id = u->find("userId"); id != u->end() && id->is_number_unsigned()) line.userId = id->get<uint64_t>();
  }
  if (auto l = json.find("lang"); l != json.end() && l->is_string()) line.lang = l->get<std::string>();
  return !line.text.empty() || !line.pictureUrl.empty();
}

}  // namespace

// Works out both what a slot shows and what a press on it does. ShowSlots draws with it,
// SlotPressedHandle acts on it and the join line searches with it, so the three agree as long as
// the rule lives here. The order of the cases matters: a seated player first, then the owner's
// slot, then the empty ones.
SpeakersSlotLook SpeakersSlotLookOf(const Config::SpeakersRoom& room, const Config::VoiceSlot& slot, uint64_t ownUserId) {
  SpeakersSlotLook look;
  look.locked = slot.isBlocked;
  look.muted = slot.isMuted;
  const Config::SpeakerPlayer* holder = nullptr;
  // Set when the viewer sits on any slot, not just this one: a seated viewer is not offered a
  // second slot.
  bool viewerSeated = false;
  for (const auto& p : room.players) {
    if (p.voiceSlot == slot.slotId) holder = &p;
    if (ownUserId != 0 && p.voiceSlot != 0 && p.profile && p.profile->userId == ownUserId) viewerSeated = true;
  }
  const bool ownerSlot = slot.slotId == VoiceRooms::SpeakersRoomState::OWNER_ONLY_SLOT;
  const bool viewerIsOwner = ownUserId != 0 && room.ownerId == ownUserId;
  // An occupied slot opens the player's menu for any known viewer, locked or not, the owner's slot
  // included.
  if (holder) {
    look.caption = SpeakerNameOf(*holder);
    if (ownUserId != 0) look.action = SpeakersSlotAction::OpenPlayerMenu;
    return look;
  }
  // The empty owner's slot is offered to the owner alone; the others see the caption without an
  // action. The owner gets no lock and mute menu for it either, as this case returns first.
  if (ownerSlot) {
    look.caption = "Owner";
    if (viewerIsOwner) look.action = SpeakersSlotAction::TakeSlot;
    return look;
  }
  // For example, slot 4 empty and unlocked gives an unseated guest "Free" with TakeSlot, a guest
  // already on slot 2 "Free" with no action, and the owner the slot menu. If it is locked, guests
  // see "Locked" with no action and the owner still gets the menu.
  look.caption = slot.isBlocked ? "Locked" : "Free";
  // The owner locks, mutes and frees any empty slot; anyone else takes a free one when seated nowhere.
  if (viewerIsOwner) look.action = SpeakersSlotAction::OpenSlotMenu;
  else if (ownUserId != 0 && !slot.isBlocked && !viewerSeated) look.action = SpeakersSlotAction::TakeSlot;
  return look;
}

// The owner's cases come first, and for the owner's own entry the seat does not matter. For
// example, an owner pressing a seated guest gives AdminClicksSlotUser, and a guest pressing
// himself off the slots gives UserClicksHimselfInChat.
SpeakersUserPermissions SpeakersPermissionsFor(bool viewerIsOwner, bool targetIsSelf, bool targetSeated) {
  using P = SpeakersUserPermissions;
  if (viewerIsOwner) return targetIsSelf ? P::AdminClicksHimself : targetSeated ? P::AdminClicksSlotUser : P::AdminClicksChatUser;
  if (!targetIsSelf) return P::UserClicksAnyUser;
  return targetSeated ? P::UserClicksHimselfInSlot : P::UserClicksHimselfInChat;
}

// The order in each list is the order in which the menu makes its buttons. References to static
// lists are returned, so a caller may keep them but must not expect a list of its own.
const std::vector<SpeakersButtonType>& SpeakersMenuButtonsOf(SpeakersUserPermissions permissions) {
  using B = SpeakersButtonType;
  using P = SpeakersUserPermissions;
  static const std::vector<B> kSlotEmpty{B::SlotLock, B::SlotMute, B::SlotInvite};
  static const std::vector<B> kSlotUser{B::Profile, B::Message, B::RoomKick, B::SlotLock, B::SlotMute, B::SlotFree, B::Mention};
  static const std::vector<B> kChatUser{B::Profile, B::Message, B::RoomKick, B::Mention};
  // The owner on his own entry can mute, but is offered neither to lock the slot nor to leave it
  // through this menu.
  static const std::vector<B> kHimself{B::Profile, B::SlotMute};
  static const std::vector<B> kAnyUser{B::Profile, B::Message, B::Mention};
  static const std::vector<B> kHimselfInSlot{B::Profile, B::SlotMute, B::SlotFree};
  static const std::vector<B> kHimselfInChat{B::Profile};
  static const std::vector<B> kSubmenu{B::Albums, B::OffersBlock, B::Clans, B::ClanSearch};
  switch (permissions) {
    case P::AdminClicksSlotEmpty: return kSlotEmpty;
    case P::AdminClicksSlotUser: return kSlotUser;
    case P::AdminClicksChatUser: return kChatUser;
    case P::AdminClicksHimself: return kHimself;
    case P::UserClicksAnyUser: return kAnyUser;
    case P::UserClicksHimselfInSlot: return kHimselfInSlot;
    case P::UserClicksHimselfInChat: return kHimselfInChat;
    case P::UserClicksOnSubmenuButtonPanel: return kSubmenu;
  }
  // Reached with a value outside the enum; the shortest list, the profile alone, is the answer
  // then.
  return kHimselfInChat;
}

// ---- Context menu


void SpeakersRoomFavoriteButtonView::BindFavoriteParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// May be called again with the room's value, which then replaces whatever state the presses had
// left here.
void SpeakersRoomFavoriteButtonView::Init(std::function<void()> onFavoritePressed, bool isFavorite) {
  BindFavoriteParts();
  _onFavoritePressed = std::move(onFavoritePressed);
  _isFavorite = isFavorite;
  SetView();
}

void SpeakersRoomFavoriteButtonView::SetView() {
  if (_favorite) _favorite->SetActive(_isFavorite);
  if (_notFavorite) _notFavorite->SetActive(!_isFavorite);
}

// The mark flips at once without waiting for the server. The handler runs before the flip and
// takes the state from the room, not from this view, so its own record of the press does not
// depend on _isFavorite.
void SpeakersRoomFavoriteButtonView::OnFavoritePressed() {
  if (_onFavoritePressed) _onFavoritePressed();
  _isFavorite = !_isFavorite;
  SetView();
}

void SpeakersRoomFavoriteButtonView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void SpeakersMenuButtonsPanel::ClearButtons() {
  // The old buttons go at the end of the frame; until then they neither show nor answer to
  // their names.
  for (SpeakersButtonView* button : _buttons) {
    button->sceneObject()->SetActive(false);
    button->sceneObject()->SetName({});
    engine::SceneObject::Destroy(button->sceneObject());
  }
  // The pointers are dropped here although the objects live until the frame ends, so buttonView
  // and GetButtonRect do not find a button that is on its way out.
  _buttons.clear();
  _shown.clear();
}

SpeakersButtonView* SpeakersMenuButtonsPanel::buttonView(SpeakersButtonType type) const {
  for (SpeakersButtonView* button : _buttons)
    if (button->type() == type) return button;
  return nullptr;
}

// Empty when the menu shown last has no button of this type; otherwise the button's place on the
// screen as laid out now.
std::optional<engine::Rect> SpeakersMenuButtonsPanel::GetButtonRect(SpeakersButtonType type) const {
  SpeakersButtonView* button = buttonView(type);
  if (!button) return std::nullopt;
  return Utils::Extensions::GetScreenRect(engine::RectTransform::Of(button->sceneObject()));
}

// Rebuilds the menu for one press: clears the old buttons, makes those the permissions allow,
// fills the title and the player's card, and shows the panel last. A player, a slot, both or
// neither may be given, and they are handed back unchanged with the press, so that the handler
// needs no memory of what was opened.
void SpeakersMenuButtonsPanel::Show(SpeakersUserPermissions permissions, OnPressed onPressed, std::optional<Config::VoiceSlot> slot,
                                    std::shared_ptr<Config::SpeakerPlayer> player, const std::vector<SpeakersButtonParams>& buttonParams) {
  auto* root = sceneObject();
  // The button table and the button template are read from the template once; later menus reuse
  // them.
  if (!_buttonsViewDataRead) {
    _buttonsViewDataRead = true;
    if (auto table = engine::TemplateValue(root, "buttonsViewData")) _buttonsViewData = SpeakersButtonViewData::ReadTable(*table);
    _buttonTemplate = engine::Prefabs::FindTemplate(root, "_buttonTemplate");
  }
  ClearButtons();
  BindDeclaredParts(engine::TemplateParts(root));
  engine::SceneObject* placeholder = _menuButtonPlaceholder;
  // Any press closes the menu and its shop before the screen acts on it.
  OnPressed pressed = [self = weak<SpeakersMenuButtonsPanel>(), onPressed](SpeakersButtonType type, const std::shared_ptr<Config::SpeakerPlayer>& p,
                                                                          const std::optional<Config::VoiceSlot>& s) {
    if (auto* panel = self.get()) panel->HideWithShop();
    if (onPressed) onPressed(type, p, s);
  };
  for (SpeakersButtonType type : SpeakersMenuButtonsOf(permissions)) {
    const SpeakersButtonParams* params = nullptr;
    // An empty parameter list means that nothing is filtered. With a list, a type marked needShow
    // == false is left out, a type without an entry is still made, and of two entries for one type
    // the later counts, as the search does not stop at the first.
    if (!buttonParams.empty()) {
      for (const auto& p : buttonParams)
        if (p.type == type) params = &p;
      if (params && !params->needShow) continue;
    }
    // Without a placeholder or a button template no button is made, but the title, the card and
    // the shop below are still brought up to date.
    if (!placeholder || !_buttonTemplate) continue;
    engine::SceneObject* made = engine::Instantiate(_buttonTemplate, placeholder);
    made->SetName(std::string("_menu") + SpeakersButtonTypeName(type));
    made->SetActive(true);
    auto* button = made->FindComponent<SpeakersButtonView>();
    if (!button) {
      engine::SceneObject::Destroy(made);
      continue;
    }
    // Listed before its view data is looked up, so a button without data is logged and left
    // without setup, yet still counts as shown and is removed by the next ClearButtons.
    _buttons.push_back(button);
    _shown.push_back(type);
    auto data = std::find_if(_buttonsViewData.begin(), _buttonsViewData.end(), [type](const SpeakersButtonViewData& d) { return d.type == type; });
    if (data == _buttonsViewData.end()) {
      Logg::LogError(std::string("[SpeakersMenuButtonsPanel] SpeakersMenuButtonViewData for ") + SpeakersButtonTypeName(type) +
                     " is null! Check editor!");
      continue;
    }
    button->Setup(*data, player, slot, pressed, params);
  }
  // The player's name goes before the slot: a seated player's menu reads "Kai", an empty slot's
  // "Slot 4", and the submenu, which has neither, gets an empty title.
  if (_menuTitle) _menuTitle->SetText(player ? SpeakerNameOf(*player) : slot ? "Slot " + std::to_string(slot->slotId) : std::string());
  // The player's card, with the report button on anyone else's.
  _player = player;
  if (SpeakersProfilePanel* card = profilePanel()) {
    // The card needs a profile, not just a player, because the report button below compares the
    // profile's user id with the viewer's.
    const bool shown = player && player->profile;
    card->SetActive(shown);
    if (shown) card->Initialize(*player, !(_ownUserId != 0 && player->profile->userId == _ownUserId));
    if (!_complainBound) {
      // The card is the same object for each menu, so its report button gets one listener; the
      // listener reads _player at the press and thus reports the player shown at that time.
      _complainBound = true;
      card->BindDeclaredParts(engine::TemplateParts(card->sceneObject()));
      if (engine::Button* complain = card->complainButton())
        complain->onClick.AddListener([self = weak<SpeakersMenuButtonsPanel>()] {
          if (auto* panel = self.get()) panel->OnComplainPressed();
        });
    }
  }
  // A menu without a player has no shop; one the last menu opened goes with it.
  if (!player || !player->profile) HideShopOnly();
  root->SetActive(true);
}

void SpeakersMenuButtonsPanel::Hide() { sceneObject()->SetActive(false); }


void SpeakersMenuButtonsPanel::OnComplainPressed() {
  // _player is the one from the latest Show. A menu opened for an empty slot has none, and then
  // the press does nothing.
  if (!_player || !_player->profile || !_onComplainClick) return;
  const uint64_t userId = _player->profile->userId;
  // The id and the handler are copied before the menu closes, so the report goes out for this
  // player whatever the closing or the handler does to the menu's state.
  auto onComplainClick = _onComplainClick;
  HideWithShop();
  onComplainClick(userId);
}

// Also called straight from the menu with a new player, so each part is set on every call; a
// missing profile leaves the name empty.
void SpeakersProfilePanel::Initialize(const Config::SpeakerPlayer& player, bool canComplain) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_name) _name->SetText(player.profile ? player.profile->firstName : std::string());
  if (_userPoints) _userPoints->SetText(std::to_string(player.voicePoint));
  if (_micIcon) _micIcon->SetActive(player.voiceSlot != 0);
  if (_complainButton) _complainButton->sceneObject()->SetActive(canComplain);
}

// Stops the docking routine before anything else, so that it does not move a shop that is going
// away. _shopType is the sign that this menu opened a shop: without it the function stops short of
// the shared shop, which something else may have opened.
void SpeakersMenuButtonsPanel::HideShopOnly() {
  StopRoutine(_dockShop);
  _playerIcon = nullptr;
  if (!_shopType) return;
  _shopType.reset();
  _shopGifts.clear();
  if (auto* ui = SpeakersRoomUi()) ui->HideGiftAndCollectionsShop();
}

void SpeakersMenuButtonsPanel::HideWithShop() {
  Hide();
  HideShopOnly();
}


// Opens the gift shop for the player under the open menu. It is meant to follow Show, since the
// docking routine ends as soon as it finds the panel inactive. Without a profile there is no one
// to give to, and nothing changes.
void SpeakersMenuButtonsPanel::ShowGiftShop(std::shared_ptr<Profile> profile, CustomShortShop shopType, std::vector<uint32_t> freeGifts,
                                            Widgets::PlayerIcon* playerIcon) {
  if (!profile) return;
  _playerIcon = playerIcon;
  if (!_playerIcon) {
    // The card's own icon shows the player, so that the gifts fly to him there.
    _playerIcon = playerIconStub();
    if (_playerIcon) _playerIcon->Initialize(profile->readOnly());
  }
  // The caller's list counts for the Free and Novice shops alone. For another shop type it is
  // replaced by the configured gifts, or by an empty list if the configuration is not loaded.
  if (shopType != CustomShortShop::Free && shopType != CustomShortShop::Novice) {
    auto config = Config::Current::speakersRoomConfig();
    freeGifts = config ? config->shopGifts : std::vector<uint32_t>{};
  }
  // Set before the shop opens, because the docking routine and HideShopOnly both read it to tell
  // whether a shop belongs to this menu.
  _shopType = shopType;
  _shopGifts = freeGifts;
  auto* ui = SpeakersRoomUi();
  if (!ui) return;
  ui->ShowGiftAndCollectionsShop(std::move(profile), _playerIcon, std::move(freeGifts), shopType, "SpeakersRoom", false, nullptr, nullptr);
  // The shop stands below the menu, so that the menu's buttons stay in reach. The menu has its
  // height once its buttons are laid out, so the shop follows its place while both show.
  StopRoutine(_dockShop);
  // The lambda captures nothing and takes the panel as a parameter: parameters are copied into the
  // coroutine's frame, while captures would be gone with the lambda once this statement ends.
  _dockShop = StartRoutine([](engine::Weak<SpeakersMenuButtonsPanel> self) -> engine::Routine {
    engine::Rect docked;
    bool once = false;
    while (true) {
      co_await engine::NextFrame();
      auto* panel = self.get();
      auto* ui = SpeakersRoomUi();
      // Checked anew in each frame, as the panel, the shop or the menu's claim to it may have
      // ended since the last one. The routine then ends by itself.
      if (!panel || !panel->_shopType || !ui || !panel->sceneObject()->isActive()) co_return;
      auto shop = ui->giftShop();
      engine::SceneObject* place = panel->_giftShopPlaceholder;
      if (!shop || !place || !shop->IsVisible()) co_return;
      const engine::Rect rect = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(place));
      // The shop is moved only when the placeholder's rectangle differs from the last one used.
      // `once` makes the first round dock even if the place equals the empty starting rectangle.
      if (once && rect.x == docked.x && rect.y == docked.y && rect.width == docked.width && rect.height == docked.height) continue;
      shop->DockTo(engine::RectTransform::Of(place));
      docked = rect;
      once = true;
    }
  }(weak<SpeakersMenuButtonsPanel>()));
}

// ---- Chat row

void SpeakersChatLineItem::Initialize(const SpeakersChatLine& data, std::function<void(const SpeakersChatLine&)> itemPressed) {
  // The row is reused for other lines. Its listener is added once and reads _data and _itemPressed
  // at the press, so both are replaced here before the row is drawn.
  _data = data;
  _itemPressed = std::move(itemPressed);
  if (!_bound) {
    _bound = true;
    if (auto* row = sceneObject()->FindComponent<engine::Button>())
      row->onClick.AddListener([self = weak<SpeakersChatLineItem>()] {
        if (auto* item = self.get(); item && item->_itemPressed) item->_itemPressed(item->_data);
      });
  }
  // The author's button is declared: its press is listened to once, however often the row is bound.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_author) _author->SetText(data.author);
  // The translation, once there, stands in for the text; the original stays in the data, which
  // reports, deletions and the matching of copies work with.
  if (_text) _text->SetText(data.translatedText.empty() ? data.text : data.translatedText);
  if (_picture) {
    // A recycled row may still hold another line's picture, so the object is switched off when
    // this line has none, and Load is skipped.
    _picture->sceneObject()->SetActive(!data.pictureUrl.empty());
    if (!data.pictureUrl.empty()) _picture->Load(data.pictureUrl);
  }
  if (_failedMark) _failedMark->SetActive(data.failed);
}

void SpeakersChatLineItem::OnAuthorPressed() {
  // The row does not know its screen: it climbs from its parent upwards and gives the press to the
  // first screen view it meets. A row outside such a view does nothing.
  for (engine::SceneObject* o = sceneObject()->parent(); o; o = o->parent())
    if (auto* view = o->FindComponent<SpeakersRoomScreenView>()) {
      view->OnChatLineAuthorPressed(_data);
      return;
    }
}

// ---- Screen

const VoiceRoomsCollaborators* SpeakersRoomScreen::links() const {
  return _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
}

void SpeakersRoomScreen::GoToDatingRoutes() {
  if (auto* ui = SpeakersRoomUi()) ui->ShowScreenNamed("DatingRoutesScreen", std::any(std::string("fromSpeakersRoom")));
}

void SpeakersRoomScreen::OpenComplainScreen(uint64_t userId) {
  SpeakersRoomController* c = controller();
  // Looked up in the room state at the press, since the player may have left while the menu was
  // open. The pointer is used within this call and not kept.
  const Config::SpeakerPlayer* player = c ? c->roomState()->GetPlayerByUserId(userId) : nullptr;
  auto* ui = SpeakersRoomUi();
  if (!ui || userId == 0) return;
  // The report names the player as the room knows him; one who has left is reported by his id.
  if (player && player->profile)
    ui->ShowScreenNamedWithProgress("ComplainScreen", std::any(std::make_shared<ShortProfile>(*player->profile)));
  else
    ui->ShowScreenNamedWithProgress("ComplainScreen", std::any(userId));
}

void SpeakersRoomScreen::ExitSlot(const ShortProfile& profile) {
  // Slot 0 takes the player off his slot. The profile decides who leaves, so the same call serves
  // a speaker leaving and an owner freeing a slot.
  if (SpeakersRoomController* c = controller(); c && profile.userId != 0) c->SetSpeaker(profile.userId, 0);
}

void SpeakersRoomScreen::GoToClans() {
  Statistic::Send("clan_screen_click", "", "fromSpeakersRoom");
  if (auto* ui = SpeakersRoomUi()) ui->ShowScreenNamedWithProgress("ClanScreen", std::any());
}

void SpeakersRoomScreen::GoToClanSearch() {
  Statistic::Send("clan_search_screen_click", "", "fromSpeakersRoom");
  if (auto* ui = SpeakersRoomUi()) ui->TryOpenClanSearchScreen("");
}

void SpeakersRoomScreen::GoToAlbums() {
  if (auto* ui = SpeakersRoomUi()) ui->ShowScreenNamed("AlbumScreen", std::any(std::string("fromSpeakersRoom")));
}

void SpeakersRoomScreen::ShowOffersBlock() {
  UI::Openers* ui = SpeakersRoomUi();
  // The dialog is found by its registered name at run time, so this code does not depend on its
  // type; an unregistered name gives null and ends with a warning in the log.
  UI::UiTypePtr type = UI::UiTypes::FindByName("OffersBlockDialog");
  if (!ui || !type) {
    Logg::LogWarning("[SpeakersRoomScreen] The offers block is not available in this build");
    return;
  }
  ui->ShowDialogImmediately(type, std::any(std::string("fromSpeakersRoom")), false, false);
}

void SpeakersRoomScreen::GoToPets() {
  Statistic::Send("pets_screen_click", "my_location", "fromSpeakersRoom");
  if (auto* ui = SpeakersRoomUi()) ui->ShowScreenNamed("PetsScreen", std::any(std::string("fromSpeakersRoom")));
}

// Null when the voice rooms are not there. The room state hangs from the controller, so methods
// that read the room start with this check.
SpeakersRoomController* SpeakersRoomScreen::controller() const {
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  return links ? links->speakersController : nullptr;
}

// An unknown author, id 0, is not treated as blocked, and neither is anyone while the player's
// stats are missing.
bool SpeakersRoomScreen::IsBlocked(uint64_t userId) const {
  return userId != 0 && _links && _links->playerStats && _links->playerStats->blackList().IsPlayerInBlackList(userId);
}

// 0 means "no known viewer", and the ownership and seat checks rely on that value: they test for 0
// first, so an unknown viewer does not match a room or a player whose id is also 0.
uint64_t SpeakersRoomScreen::OwnUserId() const {
  return _links && _links->playerStats && _links->playerStats->sharedProfile() ? _links->playerStats->profile().userId : 0;
}

std::string SpeakersRoomScreen::OwnName() const {
  return _links && _links->playerStats && _links->playerStats->sharedProfile() ? _links->playerStats->profile().firstName : std::string();
}

// Decides between three ways in: the gallery's empty room, the room the player is already in, and
// a room that has to be entered first. The base showing is awaited before _parameter is read.
engine::Routine SpeakersRoomScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  SpeakersRoomController* c = controller();
  auto* view = _view();
  // ShowRoom appends the room's stored messages to the chat, so the lines of an earlier showing go
  // first or they would stand there twice.
  if (view) view->ClearLines();
  if (!c) {
    // Without the voice rooms (the gallery) the screen shows the room it was asked for, empty.
    Config::SpeakersRoom sample;
    sample.roomId = _parameter.roomId;
    sample.title = "Voice room";
    for (int s = 1; s <= kSlotCount; ++s) sample.slots.push_back({s, false, s == 6});
    if (view) view->ShowRoom(sample, 0);
    co_return;
  }
  // The feed is made at the first showing that has a maker for it and kept for later ones; hiding
  // merely unsubscribes it.
  if (const VoiceRoomsCollaborators* own = links(); !_buttonPanelDataProvider && own && own->makeButtonPanelFeed)
    _buttonPanelDataProvider = own->makeButtonPanelFeed();
  // Comes before the room is loaded, so that the signals raised while entering already find their
  // listeners.
  Subscribe();
  const auto& active = c->roomState()->activeRoom();
  const int32_t wanted = _parameter.roomId != 0 ? _parameter.roomId : (active ? active->roomId : 0);
  if (active && active->roomId == wanted) {
    // Back in the room the player is in (a resume, a toast of this room): shown as it stands.
    _roomId = wanted;
    // The watch and the voice channel are asked for again here, in the same order as after a load.
    c->StartRoomWatch();
    c->roomState()->TryConnectVoice();
    if (view) view->ShowRoom(*active, OwnUserId(), true);
    // Shown again: no place, no room.
    Statistic::Send("speakers_room_screen_open", statIsFavorite(), "", "0");
    co_return;
  }
  // A room other than the one the player is in goes through a room change.
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  // Copied before the wait, because the screen's parameter can be another one by the time the
  // entry ends.
  const std::string place = _parameter.fromPlace;
  // Whether to leave first is settled from the room active at this moment. `active` refers to the
  // state's own pointer, which the exit inside EnterRoom changes.
  co_await EnterRoom(wanted, static_cast<bool>(active));
  // The opening is counted only if it came about: the screen still exists, this room is the one
  // entered, and it is still active. A failed entry or one overtaken by a later one ends here
  // without a count.
  if (self.expired() || _roomId != wanted || !c->roomState()->activeRoom()) co_return;
  Statistic::Send("speakers_room_screen_open", statIsFavorite(), place, std::to_string(wanted));
}

// The listeners go before the base hides the view, so a push that arrives meanwhile does not draw
// on it. The room is not left here: the player stays in it while another screen shows.
engine::Routine SpeakersRoomScreen::OnHiding(UI::ProgressStatePtr state) {
  Unsubscribe();
  co_await AScreenWith::OnHiding(std::move(state));
}

// Changes from one room to another while the screen shows. It needs an active room to leave; a
// request for room 0 or for the current room does nothing.
void SpeakersRoomScreen::ChangeRoom(int32_t roomId) {
  SpeakersRoomController* c = controller();
  if (!c) return;
  if (!c->roomState()->activeRoom()) {
    Logg::LogError("Can't change SpeakersRoom because current room is null");
    return;
  }
  if (roomId == 0 || c->roomState()->activeRoom()->roomId == roomId) return;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  // The strong pointer taken inside lives in the coroutine's frame, so the screen is kept until
  // EnterRoom has finished. The lambda takes its values as parameters, not captures, because the
  // frame outlives the lambda object.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::weak_ptr<UI::IScreenViewModel> self, int32_t roomId) -> engine::Routine {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (!screen) co_return;
    co_await screen->EnterRoom(roomId, true);
  }(self, roomId));
}

// Leaves the old room if asked, loads the new one, and then starts its watch, its voice and its
// drawing. A failure goes to FailEntering, which opens the lobby.
engine::Routine SpeakersRoomScreen::EnterRoom(int32_t roomId, bool leaveFirst) {
  SpeakersRoomController* c = controller();
  if (!c) co_return;
  // Numbers the entries so that the latest wins. If entry 5 waits for its load and entry 6 begins,
  // entry 5 wakes up, finds 6 in _entering and stops without touching the room or the view. The
  // check is repeated after each wait.
  const uint64_t attempt = ++_entering;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  if (leaveFirst) {
    // The old room's channel goes before the server hears of the exit.
    c->roomState()->TryDisconnectVoice();
    auto exit = std::make_shared<Merovint::Utils::ProgressState>();
    // The outcome of the exit is not looked at: the new room is loaded either way.
    co_await c->ExitRoomAsync(exit);
    if (self.expired() || attempt != _entering) co_return;
  }
  auto load = std::make_shared<Merovint::Utils::ProgressState>();
  co_await c->LoadRoom(load, roomId);
  if (self.expired() || attempt != _entering) co_return;
  if (load->isFailed()) {
    if (leaveFirst) Logg::LogError("Change Speakers Room error: " + load->error());
    FailEntering(leaveFirst);
    co_return;
  }
  // Set only once the load has succeeded, so a failed entry does not pass for the shown room;
  // OnShowing compares this value to tell whether its entry came about.
  _roomId = roomId;
  c->StartRoomWatch();
  c->roomState()->TryConnectVoice();
  if (auto* view = _view(); view && c->roomState()->activeRoom()) {
    // ShowRoom adds the new room's messages to what is there, so the old room's lines are cleared
    // first.
    view->ClearLines();
    view->ShowRoom(*c->roomState()->activeRoom(), OwnUserId());
  }
}

// Reloads the room after the app comes back, as pushes may have been missed meanwhile. The reload
// runs as its own routine and reports nothing to the caller.
void SpeakersRoomScreen::OnApplicationResume() {
  Logg::Log("[SpeakersRoomScreen] OnApplicationResume");
  SpeakersRoomController* c = controller();
  // The microphone prompt paused the app itself: the room is still there.
  if (!c || c->roomState()->isRequestPermission()) return;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::weak_ptr<UI::IScreenViewModel> self) -> engine::Routine {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (!screen) co_return;
    co_await screen->ReloadAfterResume();
  }(self));
  // The roulette's channel went with the connection while the app was away: a showing roulette
  // joins it again and takes the round as it stands.
  if (auto* view = _view(); view && view->isFruitRouletteIsShowed()) ConnectFruitRoulette("");
}

// Counted as "auto" because the connection brought it about; a press on the switch is counted as
// "manual" in VoicePanelViewOnSoundSettingChanged.
void SpeakersRoomScreen::VoiceRoomOnConnected() {
  Statistic::Send("voice_audio_switch_click", "enabled", "auto", "speakers_room");
  if (auto* view = _view())
    if (VoiceRooms::AVoicePanel* panel = view->voicePanel()) panel->OnConnected();
}

void SpeakersRoomScreen::VoicePanelViewOnSoundSettingChanged(bool enabled) {
  Statistic::Send("voice_audio_switch_click", enabled ? "enabled" : "disabled", "manual", "speakers_room");
  // The switch silences the room, not only the panel.
  SpeakersRoomController* c = controller();
  // There may be no voice room, without a controller or without a channel; the press is counted
  // all the same.
  if (VoiceRooms::IVoiceRoom* voice = c ? c->voiceRoom() : nullptr) voice->SoundEnabled(enabled);
}

void SpeakersRoomScreen::OnApplicationLostFocus() { Logg::Log("[SpeakersRoomScreen] OnApplicationLostFocus"); }

engine::Routine SpeakersRoomScreen::ReloadAfterResume() {
  SpeakersRoomController* c = controller();
  if (!c) co_return;
  // Shares its counter with EnterRoom, so a room change started during the reload makes the reload
  // step aside, and a reload started during a change does the same to the change.
  const uint64_t attempt = ++_entering;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  auto load = std::make_shared<Merovint::Utils::ProgressState>();
  // Unlike EnterRoom this loads the active room again without leaving it, and on success _roomId
  // keeps its value.
  co_await c->ReloadRoom(load);
  if (self.expired() || attempt != _entering) co_return;
  if (load->isFailed()) {
    // The room is gone while the app was away: its channel, watch and timers end with it here.
    c->roomState()->TryDisconnectVoice();
    FailEntering(false);
    co_return;
  }
  c->StartRoomWatch();
  c->roomState()->TryConnectVoice();
  if (auto* view = _view(); view && c->roomState()->activeRoom()) {
    view->ClearLines();
    // The player was in the room all along: his entrance is not played again.
    view->ShowRoom(*c->roomState()->activeRoom(), OwnUserId(), true);
  }
}

// Ends a failed entry: clears what is left of the active room, tells the player and opens the
// lobby. serverLeft tells whether the exit request has already gone out, in which case a second
// one must not follow.
void SpeakersRoomScreen::FailEntering(bool serverLeft) {
  SpeakersRoomController* c = controller();
  if (c && c->roomState()->activeRoom()) {
    // The server has left the old room already: it is cleared here without a second exit.
    _leaving = true;
    if (serverLeft)
      c->roomState()->ExitActiveRoom();
    else
      c->ExitRoom();
    _leaving = false;
  }
  if (auto* ui = SpeakersRoomUi()) {
    ui->ShowToastDialog(LocalizationData::instance().GetString("ostrel_speakers_room_open_error", "The voice room could not be opened"));
    ui->OpenLobbyScreen();
  }
}

// Connects the screen to the room state and to the collaborators, and stores for each connection a
// function that undoes it. It starts by undoing the old set, so that a second showing does not
// leave two listeners on one signal.
void SpeakersRoomScreen::Subscribe() {
  Unsubscribe();
  SpeakersRoomController* c = controller();
  if (!c) return;
  VoiceRooms::SpeakersRoomState* s = c->roomState();
  // The listeners hold the screen weakly: a signal can fire after the screen is gone, and a strong
  // pointer stored in the state would keep the screen alive.
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  // Draws the slots from the state as it stands at the call, with the top bar's counters. Used
  // where a push changes who is in the room.
  auto redraw = [self] {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersRoomController* ctl = screen ? screen->controller() : nullptr;
    if (!ctl || !ctl->roomState()->activeRoom()) return;
    if (auto* view = screen->_view()) view->ShowSlots(*ctl->roomState()->activeRoom(), screen->OwnUserId());
  };
  // Pairs a signal with its token. The signal is captured by reference, so the room state has to
  // outlive the stored functions; Unsubscribe is what runs and drops them.
  auto keep = [this, s](auto& signal, int token) { _unsubscribe.push_back([&signal, token] { signal.RemoveListener(token); }); (void)s; };
  auto viewOf = [](const std::weak_ptr<UI::IScreenViewModel>& model) -> SpeakersRoomScreenView* {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(model.lock());
    return screen ? screen->_view() : nullptr;
  };
  keep(s->onSlotUse, s->onSlotUse.AddListener([self, viewOf](const Config::SpeakerPlayer& player, int32_t oldSlotId) {
    if (auto* view = viewOf(self)) view->OnSlotPlayerUpdate(player, oldSlotId);
  }));
  keep(s->onSlotUpdate, s->onSlotUpdate.AddListener([self, viewOf](const Config::VoiceSlot& slotData) {
    if (auto* view = viewOf(self)) view->OnSlotStateUpdate(slotData);
  }));
  keep(s->onFreeGiftDeactivated, s->onFreeGiftDeactivated.AddListener([self, viewOf](int32_t slotId) {
    if (auto* view = viewOf(self)) view->OnFreeGiftDeactivated(slotId);
  }));
  // The slots and counters are redrawn first, then the entrance is played. The free gift line
  // appears for a beginner who can still receive one and who is not the viewer.
  keep(s->onUserEnter, s->onUserEnter.AddListener([redraw, self](const std::shared_ptr<Profile>& profile) {
    redraw();
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (auto* view = screen ? screen->_view() : nullptr) view->PlayEntrance(profile);
    if (!screen || !profile || !profile->canReceiveFreeNewbieGift || profile->userId == screen->OwnUserId()) return;
    if (auto* view = screen->_view()) view->ShowSendNoviceGiftMessage(*profile);
  }));
  // The slots are drawn without the player, and the effects layer is told that he is gone, so that
  // his entrance does not go on without him.
  keep(s->onOtherUserExit, s->onOtherUserExit.AddListener([redraw, self](uint64_t userId, int32_t, const std::shared_ptr<Profile>&) {
    redraw();
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (auto* view = screen ? screen->_view() : nullptr) view->RemoveEntrances(userId);
  }));
  keep(s->onChatMessageReceived, s->onChatMessageReceived.AddListener([self](const ChatMessageData& message) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersChatLine line;
    if (!screen || !ReadSpeakersChatLine(message, line)) return;
    // A player the viewer has blocked is not heard in the chat.
    if (screen->IsBlocked(line.userId)) return;
    // Goes through AddServerLine and not AddLine, because the push may be the server's copy of a
    // line the viewer has just sent and already sees.
    if (auto* view = screen->_view()) view->AddServerLine(line);
  }));
  keep(s->onDeleteChatMessage, s->onDeleteChatMessage.AddListener([self](uint64_t authorId, const std::string& text) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (auto* view = screen ? screen->_view() : nullptr) view->OnDeleteChatMessage(authorId, text);
  }));
  keep(s->onUpdateAdminMessage, s->onUpdateAdminMessage.AddListener([self](const std::string& text) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (auto* view = screen ? screen->_view() : nullptr) view->UpdateAdminMessage(text);
  }));
  // The signal's arguments are ignored: the bar shows the room's total, read from the state that
  // raised the signal.
  keep(s->onPointUpdate, s->onPointUpdate.AddListener([self](uint64_t, int32_t) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersRoomController* c = screen ? screen->controller() : nullptr;
    const auto& room = c ? c->roomState()->activeRoom() : nullptr;
    // Both the screen and the room are required, as points without a room have nothing to stand
    // for.
    if (auto* view = screen && room ? screen->_view() : nullptr) view->UpdatePoints(room->points);
  }));
  keep(s->onGiftReceived, s->onGiftReceived.AddListener([self](uint64_t senderId, const std::vector<GiftReceiver>& receivers,
                                                               const std::vector<GiftAnswerMessageData>* adminMessages) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (auto* view = screen ? screen->_view() : nullptr) view->OnGiftReceived(senderId, receivers, adminMessages);
  }));
  if (const VoiceRoomsCollaborators* own = links(); own && own->datingRoutesController) {
    // The banner follows the routes' quest while the room shows.
    DatingRoutesController* routes = own->datingRoutesController;
    auto refresh = [self] {
      auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
      if (auto* view = screen ? screen->_view() : nullptr) view->UpdateBanners();
    };
    // These events give registrations, not listener tokens, so they are undone by hand instead of
    // through `keep`.
    const uint64_t progress = routes->onQuestProgressChange.Add(refresh);
    const uint64_t completed = routes->onAllCompleted.Add(refresh);
    _unsubscribe.push_back([routes, progress, completed] {
      routes->onQuestProgressChange.RemoveRegistration(progress);
      routes->onAllCompleted.RemoveRegistration(completed);
    });
  }
  if (const VoiceRoomsCollaborators* own = links(); own && own->watchFlirtation) {
    std::shared_ptr<void> watch = own->watchFlirtation(
        [self](uint64_t userId, std::shared_ptr<Config::LoveHouseConfig> loveHouse, std::shared_ptr<Config::FlirtationConfig> flirtation) {
          if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->OnFlirtationStateChanged(userId, loveHouse, flirtation);
        });
    // The watch ends when its token goes.
    _unsubscribe.push_back([watch]() mutable { watch.reset(); });
  }
  if (const VoiceRoomsCollaborators* own = links(); own && own->fruitRoulette) {
    std::shared_ptr<void> watch = own->fruitRoulette->WatchWins(
        [self](const FruitRouletteJackpotWin& win) {
          if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->FruitRouletteOnJackpotWin(win);
        },
        [self](const std::shared_ptr<ShortProfile>& winner, uint64_t amount) {
          if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->FruitRouletteOnWinNotify(winner, amount);
        });
    _unsubscribe.push_back([watch]() mutable { watch.reset(); });
  }
  // Who speaks lights the slots, while the room has a voice channel.
  if (VoiceRooms::IVoiceRoom* voice = s->voiceRoom()) {
    // Listened to on the voice object itself, found once per Subscribe. The stored function below
    // keeps the raw pointer, so the voice object must still exist when Unsubscribe runs.
    const int speaking = voice->onSpeakingVolume.AddListener([self](const std::vector<VoiceRooms::SpeakingPlayerInfo>& users) {
      auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
      if (auto* view = screen ? screen->_view() : nullptr) view->VoiceRoomOnSpeaking(users);
    });
    const int connected = voice->onConnected.AddListener([self] {
      if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->VoiceRoomOnConnected();
    });
    _unsubscribe.push_back([voice, speaking, connected] {
      voice->onSpeakingVolume.RemoveListener(speaking);
      voice->onConnected.RemoveListener(connected);
    });
  }
  // The one place that sees the room end, by the player's wish or the server's. It resets the room
  // id and drops the offer of a free slot, and leads away just in the second case.
  keep(s->onRoomExit, s->onRoomExit.AddListener([self] {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (!screen) return;
    screen->_roomId = 0;
    if (auto* view = screen->_view()) view->StopJoinSlotTimer();
    // Removed by the server while the room shows: the room list takes its place.
    if (!screen->_leaving)
      if (SpeakersRoomController* ctl = screen->controller()) ctl->ForceChangeScreen();
  }));
}

// The profile objects are shared, so the relationship is changed in place, and menus that hold the
// same profile see the new state. Players without a relationship record are passed over.
void SpeakersRoomScreen::OnFlirtationStateChanged(uint64_t userId, const std::shared_ptr<Config::LoveHouseConfig>& loveHouse,
                                                  const std::shared_ptr<Config::FlirtationConfig>& flirtation) {
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  if (!room) return;
  for (const auto& player : room->players)
    if (player.profile && player.profile->userId == userId && player.profile->relationship)
      player.profile->relationship->UpdateRelationshipData(loveHouse, flirtation);
}

// Shows the jackpot dialog over the room. The callback given to it opens the roulette through the
// view, held weakly since the dialog may outlast it.
void SpeakersRoomScreen::FruitRouletteOnJackpotWin(const FruitRouletteJackpotWin& data) {
  auto* view = _view();
  if (!view) return;
  // Asked before the roulette is taken: each look at the collaborators fills their record anew.
  const bool rouletteClosed = !view->isFruitRouletteIsShowed();
  const VoiceRoomsCollaborators* own = links();
  // A shared copy of the roulette is taken at once, so it does not depend on the collaborators'
  // record staying as it is.
  std::shared_ptr<UI::ITableFruitRoulette> roulette = own ? own->fruitRoulette : nullptr;
  if (!roulette) return;
  roulette->ShowJackpotWinDialog(
      data,
      [self = view->weak<SpeakersRoomScreenView>()](const std::string& val) {
        if (auto* v = self.get()) v->OpenFruitRoulette(val);
      },
      rouletteClosed);
}

void SpeakersRoomScreen::FruitRouletteOnWinNotify(const std::shared_ptr<ShortProfile>& winner, uint64_t amount) {
  if (auto* view = _view()) view->ShowFruitRouletteChatMessage(winner, amount);
}

void SpeakersRoomScreen::OnFruitRouletteMsgClicked() {
  if (auto* view = _view()) view->OpenFruitRoulette("fromChat");
}

void SpeakersRoomScreen::Unsubscribe() {
  // Run in the order of subscribing; the list is cleared afterwards, so a second call is harmless
  // and Subscribe can begin with this one.
  for (auto& off : _unsubscribe) off();
  _unsubscribe.clear();
  // The panel's buttons follow the player only while the room shows.
  if (_buttonPanelDataProvider) _buttonPanelDataProvider->UnsubscribeButtonsEvents();
}

void SpeakersRoomScreen::OpenTasksList() {
  if (auto* ui = SpeakersRoomUi()) ui->ShowTaskListDialog(std::any(), "fromSpeakersRoom", 10, 0);
}

void SpeakersRoomScreen::GoToVorlPass() {
  if (auto* ui = SpeakersRoomUi()) ui->OpenVorlPassScreen("fromSpeakersRoom");
}

void SpeakersRoomScreen::GoToDialogs() {
  Statistic::Send("speakers_room_button_click", "dialogs_button_chat", std::to_string(_roomId));
  if (auto* ui = SpeakersRoomUi()) ui->ShowScreenNamedWithProgress("DialogsScreen", std::any(std::string("fromSpeakersRoom")));
}

void SpeakersRoomScreen::GoToVipScreen() {
  if (auto* ui = SpeakersRoomUi()) ui->ShowVipScreen("fromSpeakersRoom", "");
}

void SpeakersRoomScreen::ShowVideoAds() {
  if (const VoiceRoomsCollaborators* own = links(); own && own->adverts) own->adverts->ShowRewarded("room_ribbon");
}

void SpeakersRoomScreen::ShowEventContest() {
  if (const VoiceRoomsCollaborators* own = links(); own && own->showEventContestDialog) own->showEventContestDialog("fromSpeakersRoom");
}

void SpeakersRoomScreen::GoToCoinsShop(const std::string& fromPlace) {
  UI::Openers* ui = SpeakersRoomUi();
  if (!ui) return;
  // Where the shop cannot show, the press still gets an answer: a dialog that says purchases are
  // not ready.
  if (FeatureDialogs::BankDialog::CanShow()) ui->ShowDialogImmediately<FeatureDialogs::BankDialog>(fromPlace);
  else ui->ShowDialogImmediately<FeatureDialogs::IapsNotInitializedDialog>();
}

// True when the roulette took the request. It is opened in the view's own layer, so without a view
// there is nothing to connect to; `val` goes through unchanged.
bool SpeakersRoomScreen::ConnectFruitRoulette(const std::string& val) {
  const VoiceRoomsCollaborators* own = links();
  auto* view = _view();
  return own && own->fruitRoulette && view && own->fruitRoulette->Open(view->fruitRouletteLayer(), val, "fromSpeakersRoom");
}

// Acts on a press by asking SpeakersSlotLookOf again with the room as it is now. The button may
// have been drawn before a push, and the current state decides, not the picture.
void SpeakersRoomScreen::SlotPressedHandle(int32_t slotIdx) {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom()) return;
  const auto& room = *c->roomState()->activeRoom();
  const int32_t slotId = slotIdx;
  const Config::VoiceSlot* slot = c->roomState()->GetSlotById(slotId);
  if (!slot) {
    Logg::LogError("SlotData is null: " + std::to_string(slotIdx));
    return;
  }
  const uint64_t own = OwnUserId();
  auto* view = _view();
  switch (SpeakersSlotLookOf(room, *slot, own).action) {
    case SpeakersSlotAction::TakeSlot: c->SetSpeaker(own, slotId); break;
    case SpeakersSlotAction::OpenPlayerMenu:
      // A beginner on the slot may still be given the free gift: the menu's shop offers it.
      for (const auto& p : room.players)
        if (p.voiceSlot == slotId && view)
          view->OpenPlayerContextMenu(p, own, IsOwner(),
                                      p.profile && p.profile->canReceiveFreeNewbieGift ? CustomShortShop::Free : CustomShortShop::SpeakersRoom);
      break;
    case SpeakersSlotAction::OpenSlotMenu:
      if (view) view->OpenSlotContextMenu(*slot);
      break;
    case SpeakersSlotAction::None: break;
  }
}

// Returns the favour to the one who gave: the line's userId is the gift's sender, not an author.
// An answer to a beginner's gift opens the Novice shop, another answer the room's usual one.
void SpeakersRoomScreen::OnUserGiftAnswerMessageClicked(const SpeakersChatLine& messageData) {
  SpeakersRoomController* c = controller();
  auto* view = _view();
  // The sender's menu, while the sender is in the room.
  const Config::SpeakerPlayer* sender = c ? c->roomState()->GetPlayerByUserId(messageData.userId) : nullptr;
  if (!view || !sender || !sender->profile) return;
  view->OpenPlayerContextMenu(*sender, OwnUserId(), IsOwner(),
                              messageData.noviceGiftAnswer ? CustomShortShop::Novice : CustomShortShop::SpeakersRoom);
}

// Seats the viewer from the chat's offer. The offer may have stood there for some time, so each
// condition is checked against the present room.
void SpeakersRoomScreen::JoinSlotMessagePressedHandle(int32_t slotId) {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom() || IsOwner()) return;
  const Config::VoiceSlot* slot = c->roomState()->GetSlotById(slotId);
  // The view passes 0 when it finds no slot to take; an id without a slot ends here with a log
  // entry.
  if (!slot) {
    Logg::LogError("SlotData is null: " + std::to_string(slotId));
    return;
  }
  const uint64_t own = OwnUserId();
  const Config::SpeakerPlayer* self = c->roomState()->GetPlayerByUserId(own);
  // The slot must be empty and unlocked, and the viewer must be in the room and not seated. The
  // press is counted only after these checks, as a request really follows.
  if (c->roomState()->GetPlayerBySlotId(slotId) || !self || slot->isBlocked || self->voiceSlot != 0) return;
  Statistic::Send("speakers_room_slot_click", statIsFavorite(), std::to_string(_roomId), "empty");
  c->SetSpeaker(own, slotId);
}

// Receives the presses of the context menu, the submenu and the player list. The type says what to
// do, while player and slot are those the menu was opened with and either may be missing; a case
// that lacks what it needs does nothing.
void SpeakersRoomScreen::OnAllMenuButtonPressed(SpeakersButtonType type, const std::shared_ptr<Config::SpeakerPlayer>& player,
                                                const std::optional<Config::VoiceSlot>& slot) {
  SpeakersRoomController* c = controller();
  if (!c) return;
  const std::string room = std::to_string(_roomId);
  // Chooses between the two statistics names; the action itself is the same from the list and from
  // the menu.
  const bool fromList = type == SpeakersButtonType::ProfileFromPlayerList || type == SpeakersButtonType::MessageFromPlayerList ||
                        type == SpeakersButtonType::RoomKickFromPlayerList;
  const std::string user = player && player->profile ? std::to_string(player->profile->userId) : std::string();
  switch (type) {
    case SpeakersButtonType::Profile:
    case SpeakersButtonType::ProfileFromPlayerList:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", fromList ? "user_in_list_profile_button_clicked" : "user_profile_button_clicked", room, user);
        if (auto* ui = SpeakersRoomUi()) ui->OpenProfileScreen(player->profile);
      }
      break;
    case SpeakersButtonType::Message:
    case SpeakersButtonType::MessageFromPlayerList:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", fromList ? "user_in_list_message_button_clicked" : "user_message_button_clicked", room, user);
        SendMessage(*player->profile);
      }
      break;
    case SpeakersButtonType::SlotFree:
      if (player && player->profile) {
        // The owner frees someone's slot, a speaker his own. Both send the same request and differ
        // in what is counted.
        if (IsOwner())
          Statistic::Send("speakers_room_button_click", "slot_free_by_admin_button_clicked", room, user);
        else
          Statistic::Send("speakers_room_button_click", "slot_free_button_clicked", room);
        ExitSlot(*player->profile);
      }
      break;
    case SpeakersButtonType::RoomKick:
    case SpeakersButtonType::RoomKickFromPlayerList:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", fromList ? "user_in_list_kick_button_clicked" : "user_kick_button_clicked", room, user);
        KickFromRoom(player->profile->userId);
      }
      break;
    case SpeakersButtonType::SlotInvite:
      // The owner picks the listener to seat on this slot.
      if (slot && IsOwner())
        if (auto* view = _view()) {
          // IsOwner above has already required an active room, which is why it is read here
          // without another check. Seated players are left out, and so are entries without a
          // profile.
          std::vector<Config::SpeakerPlayer> listeners;
          for (const auto& p : c->roomState()->activeRoom()->players)
            if (p.voiceSlot == 0 && p.profile) listeners.push_back(p);
          view->ShowPlayerList(std::move(listeners), SpeakerUserListType::InvitePlayers, slot);
        }
      break;
    case SpeakersButtonType::SlotInviteFromPlayerList:
      // The slot is the one the list was opened for: ShowPlayerList kept it from the SlotInvite
      // press and the panel hands it back with the chosen player.
      if (player && player->profile && slot && IsOwner()) {
        Statistic::Send("speakers_room_button_click", "slot_invite_to_mic_button_clicked", room, user);
        SitToSlot(player->profile->userId, slot->slotId);
      }
      break;
    case SpeakersButtonType::Clans: GoToClans(); break;
    case SpeakersButtonType::ClanSearch: GoToClanSearch(); break;
    case SpeakersButtonType::Albums: GoToAlbums(); break;
    case SpeakersButtonType::OffersBlock: ShowOffersBlock(); break;
    // Locking and muting need the slot and not the player, so they work for an empty slot too. Who
    // may do it is decided in FlipSlot.
    case SpeakersButtonType::SlotLock:
      if (slot) LockSlot(slot->slotId);
      break;
    case SpeakersButtonType::SlotMute:
      if (slot) MuteSlot(slot->slotId);
      break;
    case SpeakersButtonType::Mention:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", "user_mention_button_clicked", room, user);
        if (auto* view = _view()) view->TryMention(player->profile->firstName);
      }
      break;
    default: break;
  }
}

// The room's kind as statistics name it, from the viewer's side: his own room comes first, then
// favourite or not. Without a room the answer is "not_favorite_room".
std::string SpeakersRoomScreen::statIsFavorite() const {
  if (IsOwner()) return ownerRoom;
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  return room && room->isFavorite ? "favorite_room" : "not_favorite_room";
}

void SpeakersRoomScreen::GoToLeagueScreen() {
  if (auto* ui = SpeakersRoomUi()) ui->ShowScreenNamedWithProgress("LeaguesScreen", std::any(UI::LeaguesScreenParameters{0}));
}

// Seats another player at the owner's wish. Slot 0 is refused, since SetSpeaker would read it as
// taking the player off his slot.
void SpeakersRoomScreen::SitToSlot(uint64_t userId, int32_t slotId) {
  SpeakersRoomController* c = controller();
  if (!c || userId == 0 || slotId == 0 || !c->roomState()->GetSlotById(slotId)) return;
  c->SetSpeaker(userId, slotId);
}

// Tells the submenu which buttons to show. The clan's own button and the clan search exclude each
// other: a player in a clan sees his clan if the clans configuration is loaded, one outside sees
// the search, and without a profile neither shows.
std::vector<SpeakersButtonParams> SpeakersRoomScreen::SubMenuButtonParams() const {
  const bool hasProfile = _links && _links->playerStats && _links->playerStats->sharedProfile();
  const bool inClan = hasProfile && _links->playerStats->profile().isInClan();
  const VoiceRoomsCollaborators* own = links();
  const bool albums = own && own->isAlbumsEnabled && own->isAlbumsEnabled();
  const bool offers = own && own->isOffersBlockActive && own->isOffersBlockActive();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const bool clans = inClan && config && config->clans;
  SpeakersButtonParams offersButton{SpeakersButtonType::OffersBlock, offers};
  // The button counts down to the first of the running offers' ends.
  if (offers && own->offersNearestEndTime) offersButton.endTime = own->offersNearestEndTime();
  SpeakersButtonParams clansButton{SpeakersButtonType::Clans, clans};
  // `clans` being true already proves that the configuration, its clans and the player's profile
  // are there, so they are read without further checks.
  if (clans) clansButton.iconUrl = config->clans->GetClanEmblemUrl(_links->playerStats->profile().clanIconId);
  return {{SpeakersButtonType::Albums, albums}, offersButton, {SpeakersButtonType::ClanSearch, hasProfile && !inClan}, clansButton};
}

// Sends the toggle for the active room. The view flips its own mark after this handler returns and
// does not wait for the request.
void SpeakersRoomScreen::FavoriteButtonHandle() {
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  if (!room || IsOwner()) return;
  // The reference is the state after the press.
  Statistic::Send("speakers_room_button_click", "subscribe_button_clicked", std::to_string(_roomId),
                  room->isFavorite ? "not_favorite_room" : "favorite_room");
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::weak_ptr<UI::IScreenViewModel> self) -> engine::Routine {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersRoomController* c = screen ? screen->controller() : nullptr;
    if (!c) co_return;
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    co_await c->SetFavorite(state);
  }(self));
}

void SpeakersRoomScreen::SendMessage(const ShortProfile& profile) {
  // The conversation opens as its own screen, its progress always shown; back returns to the room.
  if (auto* ui = SpeakersRoomUi())
    ui->ShowScreenNamedWithProgress(
        "PersonalDialogScreen", std::any(PersonalDialogShowParameter(PersonalDialogScreenParams{std::make_shared<ShortProfile>(profile), false, ""})));
}

// Asks first and kicks on confirmation. The user id is captured by value, since the menu and the
// player's entry may be gone when the answer comes; the controller is looked up again at that
// time.
void SpeakersRoomScreen::KickFromRoom(uint64_t userId) {
  auto* ui = SpeakersRoomUi();
  if (!ui || !IsOwner()) return;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  ui->ShowKickConfirmationDialog(
      [self, userId] {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
        if (SpeakersRoomController* c = screen ? screen->controller() : nullptr) c->KickFromRoomWithBan(userId);
      },
      nullptr);
}

void SpeakersRoomScreen::LockSlot(int32_t slotId) { FlipSlot(slotId, true); }

void SpeakersRoomScreen::MuteSlot(int32_t slotId) { FlipSlot(slotId, false); }

// Turns a slot's lock or mute over, shows it at once and then asks the server. If the request is
// refused, the change is taken back. `lock` picks the flag: true for isBlocked, false for isMuted.
void SpeakersRoomScreen::FlipSlot(int32_t slotId, bool lock) {
  SpeakersRoomController* c = controller();
  // The conditional makes a copy of the shared pointer, so the room object stays alive until this
  // call ends, even if the state takes up another room meanwhile.
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  if (!room) return;
  auto it = std::find_if(room->slots.begin(), room->slots.end(), [slotId](const Config::VoiceSlot& s) { return s.slotId == slotId; });
  if (it == room->slots.end()) return;
  // The owner locks and mutes any slot; a speaker mutes only his own.
  const uint64_t own = OwnUserId();
  // True when the viewer himself sits on the slot. This is what allows a speaker to mute without
  // owning the room.
  const bool ownSlot = std::any_of(room->players.begin(), room->players.end(), [&](const Config::SpeakerPlayer& p) {
    return p.voiceSlot == slotId && p.profile && own != 0 && p.profile->userId == own;
  });
  // The press is counted with whom it concerns: the slot's player, "empty", or for the
  // viewer's own mute the state it had.
  auto holder = std::find_if(room->players.begin(), room->players.end(), [&](const Config::SpeakerPlayer& p) { return p.voiceSlot == slotId && p.profile; });
  const std::string concerned = holder != room->players.end() ? std::to_string(holder->profile->userId) : std::string("empty");
  if (lock)
    Statistic::Send("speakers_room_button_click", "slot_block_button_clicked", concerned);
  else
    Statistic::Send("speakers_room_button_click", "slot_mute_button_clicked", std::to_string(_roomId),
                    ownSlot ? (it->isMuted ? "muted" : "unmuted") : concerned);
  // The owner passes in any case. For the others a lock is refused, and so is a mute on a slot
  // that is not theirs; on their own slot the mute goes on.
  if (!IsOwner() && (lock || !ownSlot)) return;
  // A reference into the active room's slot, so the flip changes the state itself and the redraw
  // below already shows it.
  bool& flag = lock ? it->isBlocked : it->isMuted;
  flag = !flag;
  const bool wanted = flag;
  RedrawSlots();
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  std::weak_ptr<Config::SpeakersRoom> held = room;
  // The callback keeps the room weakly and the slot by number, not by pointer: the room may have
  // been replaced and its slots rebuilt before the refusal arrives.
  c->UpdateSlot(*it, [self, held, slotId, lock, wanted] {
    // Refused: the slot shows what the server keeps, unless it changed again since.
    auto r = held.lock();
    if (!r) return;
    for (auto& s : r->slots) {
      bool& f = lock ? s.isBlocked : s.isMuted;
      // For example, a mute turned from false to true is taken back to false. If a push has set it
      // to false already, it no longer equals `wanted` and is left alone.
      if (s.slotId == slotId && f == wanted) f = !wanted;
    }
    if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->RedrawSlots();
  });
}

void SpeakersRoomScreen::RedrawSlots() {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom()) return;
  if (auto* view = _view()) view->ShowSlots(*c->roomState()->activeRoom(), OwnUserId());
}

// Sends one chat line of text. Without a room the state fails at once, so the caller's request
// ends and does not wait for an answer that cannot come.
engine::Routine SpeakersRoomScreen::SendLine(Merovint::Utils::ProgressStatePtr state, std::string text) {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom()) {
    state->OnFailed("not in a room");
    co_return;
  }
  SendChatParameters parameters;
  parameters.message = std::move(text);
  co_await c->ChatSend(state, std::move(parameters));
}

// The reason a line reported from the chat's menu goes with.
constexpr int32_t kSpeakersChatComplaintReason = 4;

void SpeakersRoomScreen::SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place,
                                             std::function<void(const std::string&)> onTranslated) {
  const VoiceRoomsCollaborators* g = links();
  if (!g || !g->translationService) return;
  g->translationService->SendMsgToTranslator(msg, lang, place, std::move(onTranslated), nullptr);
}

// Reports a chat line and tells the player when the server has taken it. The caller's state ends
// as failed or complete on every path through here.
engine::Routine SpeakersRoomScreen::SendComplainSilently(Merovint::Utils::ProgressStatePtr state, std::string messageText, uint64_t userId) {
  SpeakersRoomController* c = controller();
  Network::BackendConnection* backend = c ? c->backendConnection() : nullptr;
  if (!backend || userId == 0) {
    state->OnFailed("no backend");
    co_return;
  }
  Network::ComplainSendRequest request;
  request.userId = userId;
  request.reason = kSpeakersChatComplaintReason;
  request.comment = std::move(messageText);
  // The answer is gathered in a sub-progress of the caller's state, which is why both are looked
  // at after the wait.
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::ComplainSendResponse>>(1);
  // Taken before the wait, as the screen may be destroyed during it. What follows the wait uses
  // this pointer, the locals and the arguments, not the members.
  std::weak_ptr<UI::IScreenViewModel> alive = weak_from_this();
  co_await backend->SendServerRequestAsync<Network::ComplainSendRequest, Network::ComplainSendResponse>(child, request);
  if (state->isFailed() || !child->isSuccess()) {
    // The child's error is passed on only if the caller's state has not failed yet, so it is not
    // failed twice.
    if (!state->isFailed()) state->OnFailed(child->error());
    co_return;
  }
  // Completed before the check for the screen, so the request ends properly even when nobody is
  // left to read the toast.
  state->Complete();
  // The server took the request: the player hears so, whatever its verdict.
  if (alive.expired()) co_return;
  if (auto* ui = SpeakersRoomUi())
    ui->ShowToastDialog(LocalizationData::instance().GetString("ostrel_report_notification", "We will process your complaint as soon as possible."));
}

// Asks for the removal and takes nothing out of the chat itself: the line goes when the deletion
// push comes, through OnDeleteChatMessage. The last argument, the place, is not used.
engine::Routine SpeakersRoomScreen::DeleteMsgClicked(Merovint::Utils::ProgressStatePtr state, std::string msg, uint64_t userId, std::string) {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom()) {
    state->OnFailed("not in a room");
    co_return;
  }
  co_await c->DeleteRoomChatMessage(state, std::move(msg), userId);
}

engine::Routine SpeakersRoomScreen::TryInviteFriend(Merovint::Utils::ProgressStatePtr state) {
  Statistic::Send("speakers_room_button_click", "invite_friend_button_clicked", std::to_string(_roomId));
  SpeakersRoomController* c = controller();
  if (!c) {
    // Without the voice rooms there is nobody to invite to; the state is completed, so the
    // button's request ends without an error.
    state->Complete();
    co_return;
  }
  co_await c->InviteFriend(state);
}

// Needs an active room and a known viewer. Code after a successful check therefore reads
// activeRoom() without testing it again.
bool SpeakersRoomScreen::IsOwner() const {
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  const uint64_t own = OwnUserId();
  return room && own != 0 && room->ownerId == own;
}

void SpeakersRoomScreen::EditRoom(const CreateEditSpeakersRoomData& data, std::function<void()> done,
                                  std::function<void(const std::string&)> failed) {
  SpeakersRoomController* c = controller();
  if (!c) {
    failed("no voice rooms");
    return;
  }
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  c->CreateEditRoom(
      data,
      [self, done](const Network::SpeakersRoomEditResponse& answer) {
        // The screen takes in the answer before done() runs, so the request counts as finished
        // only when the new room is in place. done() is called even if the screen is gone, or the
        // waiting button would not be released.
        if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->OnEditRoomComplete(answer);
        done();
      },
      std::move(failed));
}

// Takes the edited room from the answer, puts it into the state and the player's own room record,
// and redraws. An answer that was not accepted changes nothing here.
void SpeakersRoomScreen::OnEditRoomComplete(const Network::SpeakersRoomEditResponse& answer) {
  if (!SpeakersRoomEditAnswerAccepted(answer, false)) return;
  SpeakersRoomController* c = controller();
  if (!c) return;
  // The room the server keeps now; its live players stay those the pushes told.
  auto room = std::make_shared<Config::SpeakersRoom>(*answer.room);
  // The answer describes the room's settings, while the players, slots and messages kept so far
  // are fresher. They are carried over only for the same room, since another room's people do not
  // belong here.
  if (const auto& active = c->roomState()->activeRoom(); active && active->roomId == room->roomId) {
    room->players = active->players;
    room->slots = active->slots;
    room->messages = active->messages;
  }
  // The state gets the room before the view is drawn, so that handlers which read the active room
  // during the redraw find the new one.
  c->roomState()->SetRoomData(room);
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  if (VoiceGameController* voiceGame = links ? links->voiceGameController : nullptr)
    voiceGame->SetMyRoom(std::make_shared<Config::SpeakersRoomShort>(*room));
  if (auto* view = _view()) {
    // The owner's block closes first; ShowPanels then gives the settings panel the new data for
    // its next opening.
    view->HideOwnerBlock();
    view->ShowPanels(*room, OwnUserId());
  }
}

void SpeakersRoomScreen::OpenAdminMessage() {
  SpeakersRoomController* c = controller();
  auto* ui = SpeakersRoomUi();
  if (!c || !ui || !IsOwner()) return;
  Statistic::Send("speakers_room_button_click", "admin_message_button_clicked", std::to_string(_roomId));
  // The dialog starts with the present message. The active room is read without a check because
  // IsOwner has just required it.
  ui->ShowDialogImmediately<UI::EntertainersEditRoomMessageDialogKey>(UI::EntertainersEditRoomMessageDialogParameters{
      UI::EditRoomMessageDialogType::SpeakersRoom, c->roomState()->activeRoom()->adminMessage});
}

void SpeakersRoomScreen::GetPhoto() {
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  // Finds the owner's block when the answer comes, not when the photo is picked. Picking and
  // uploading take time, and the screen or its block may be gone by then; the answer then gets
  // null.
  auto blockOf = [self]() -> OwnerBlockView* {
    auto held = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    auto* view = held ? held->_view() : nullptr;
    return view ? view->ownerBlock() : nullptr;
  };
  PickAndUploadSpeakersRoomIcon(
      controller(), [blockOf](const Network::SpeakersRoomAddIconResponse& answer) { ShowSpeakersRoomIconAnswer(blockOf(), answer); },
      [blockOf] {
        if (auto* block = blockOf()) block->StopIconWait();
      });
}

// Leaves by the player's own wish. The flag stays up around the exit, so the onRoomExit listener
// does not send the player to the room list on its own; ExitSpeakersRoomScreen chooses where to
// go.
void SpeakersRoomScreen::Leave() {
  _leaving = true;
  if (SpeakersRoomController* c = controller()) c->ExitRoom();
  _leaving = false;
  ExitSpeakersRoomScreen();
}

// Picks the screen that follows a room left. With the voice game on, or without a screen manager,
// it is simply the previous screen.
void SpeakersRoomScreen::ExitSpeakersRoomScreen() {
  if (auto* view = _view())
    if (VoiceRooms::AVoicePanel* panel = view->voicePanel()) panel->OnDisconnected();
  const VoiceRoomsCollaborators* own = links();
  VoiceGameController* voiceGame = own ? own->voiceGameController : nullptr;
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  if ((voiceGame && voiceGame->isEnabled()) || !manager) {
    if (auto* ui = SpeakersRoomUi()) ui->ShowPreviousScreen();
    return;
  }
  // Without the voice game the room list follows. The room left is no step back: the list it was
  // entered from is gone back to; from elsewhere the list opens in the room's place.
  const auto& history = manager->shownScreenHistory();
  const UI::UiTypePtr list = &UI::UiTypes::Of<SpeakersRoomSelectionScreen>();
  // The last entry of the history is the screen this one was opened from. If that is the room
  // list, going back is enough and no second list is opened.
  if (!history.empty() && history.back().screenType == list) {
    manager->ShowPreviousScreen(std::function<void()>{});
    return;
  }
  Merovint::Utils::CoroutinesHost::StartCoroutine([](UI::UiTypePtr list) -> engine::Routine {
    // Asked again inside the routine, as the manager may be gone when it runs.
    if (!UI::UIManager::hasInstance()) co_return;
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    co_await UI::UIManager::instance()->ShowScreenAsync(state, list, std::any(SpeakersRoomSelectionParameter{std::string("fromSpeakersRoom")}), false);
  }(list));
}

// ---- View

namespace {
// The hint over the chat stays this long.
constexpr double kSpeakersHintSeconds = 3.0;

// With 12 seconds left the default text reads "You will be able to send a message in 12 sec." A
// translation without the placeholder is shown as it is. The 8 is the length of "{amount}".
std::string SpeakersLockedHintText(int64_t seconds) {
  std::string text = LocalizationData::instance().GetString("ostrel_speaker_chat_locked_hint", "You will be able to send a message in {amount} sec.");
  const auto at = text.find("{amount}");
  if (at != std::string::npos) text.replace(at, 8, std::to_string(seconds));
  return text;
}

std::string SpeakersAdminPromptText() {
  std::string text = LocalizationData::instance().GetString(
      "ostrel_speaker_room_admin_msg_text",
      "You should write a room alert that will be displayed in this chat every {amount} minutes. Click on this alert or the call icon to enter a message!");
  // The delay is in seconds and the division drops the rest: 600 gives 10, 90 gives 1, and
  // anything below 60 gives 0, for which 5 is shown.
  const int32_t minutes = SpeakersRoomAdminMessageService::AdminMessageDelay() / 60;
  const auto at = text.find("{amount}");
  if (at != std::string::npos) text.replace(at, 8, std::to_string(minutes > 0 ? minutes : 5));
  return text;
}

// A gift answer line's text as the server wrote it; a line without one shows nothing.
std::string SpeakersGiftAnswerText(const GiftAnswerMessageData& line) {
  auto json = nlohmann::json::parse(line.json.text, nullptr, false);
  if (!json.is_object()) return {};
  // "message" is tried before "text", and the first of them that is a string is the answer, even
  // an empty one; a value of another kind is passed over.
  for (const char* key : {"message", "text"})
    if (auto t = json.find(key); t != json.end() && t->is_string()) return t->get<std::string>();
  return {};
}

// Whether the line answers a free gift to a beginner.
bool SpeakersGiftAnswerIsNovice(const GiftAnswerMessageData& line) {
  auto json = nlohmann::json::parse(line.json.text, nullptr, false);
  if (!json.is_object()) return false;
  auto novice = json.find("isNoviceGiftAnswer");
  // It has to be a real boolean: a number 1 or the string "true" does not count.
  return novice != json.end() && novice->is_boolean() && novice->get<bool>();
}

// The sender of the gift a line answers; 0 when the line names none.
uint64_t SpeakersGiftAnswerSender(const GiftAnswerMessageData& line) {
  auto json = nlohmann::json::parse(line.json.text, nullptr, false);
  if (!json.is_object()) return 0;
  auto id = json.find("senderId");
  return id != json.end() && id->is_number_unsigned() ? id->get<uint64_t>() : 0;
}
}  // namespace

// Finds the slots' parts by name and wires the presses that are not declared ones. Showing the
// view and drawing the slots both call it, so whichever comes first does the work and the flag
// keeps listeners from doubling.
void SpeakersRoomScreenView::BindSlots() {
  if (_slotsBound) return;
  _slotsBound = true;
  for (int i = 0; i < SpeakersRoomScreen::kSlotCount; ++i) {
    // Slots are numbered from 1 and the arrays from 0: i == 2 binds "_slot3", "_slot3Text",
    // "_slot3Speaking" and "_slot3FreeGift", and its press reports slot 3.
    const std::string name = "_slot" + std::to_string(i + 1);
    Widgets::BindPart(_slotButtons[i], sceneObject(), name);
    Widgets::BindPart(_slotTexts[i], sceneObject(), name + "Text");
    Widgets::BindPart(_slotSpeaking[i], sceneObject(), name + "Speaking");
    Widgets::BindPart(_slotFreeGift[i], sceneObject(), name + "FreeGift");
    // A template may have fewer slots than kSlotCount; such an entry stays null, and the code that
    // draws or reads slots checks for it.
    if (!_slotButtons[i]) continue;
    _slotButtons[i]->onClick.AddListener([self = weak<SpeakersRoomScreenView>(), slotId = i + 1] {
      if (auto* v = self.get()) v->OnSlotPressed(slotId);
    });
  }
  if (_chatList)
    _chatList->Initialization([self = weak<SpeakersRoomScreenView>()](const SpeakersChatLine& line) {
      if (auto* v = self.get()) v->OnChatLinePressed(line);
    });
  if (_messageInput) _messageInput->SetSubmitButton(_sendButton);
  if (_sendButton && !_sendBound) {
    _sendBound = true;
    _sendButton->onClick.AddListener([self = weak<SpeakersRoomScreenView>()] {
      if (auto* v = self.get()) v->OnSendPressed();
    });
  }
}

SpeakersRoomScreenView::~SpeakersRoomScreenView() {
  // The pause listener is registered with the application and not with the view, so it has to be
  // taken off by hand; the token is zero if the view was never shown.
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
}

// Prepares the view for a showing: parts bound, requests restored and the pause listener in place.
// The listener is added at the first showing and kept while the view is hidden.
void SpeakersRoomScreenView::OnShow() {
  BindSlots();
  _requests.Restore();
  if (!_pauseToken)
    _pauseToken = engine::ApplicationState::AddPauseListener([self = weak<SpeakersRoomScreenView>()](bool paused) {
      SpeakersRoomScreenView* view = self.get();
      // Being hidden is checked here because the listener stays through hiding: a pause while
      // another screen shows must not reload this room.
      SpeakersRoomScreen* model = view && view->isVisible() ? view->_viewModel() : nullptr;
      if (!model) return;
      if (paused)
        model->OnApplicationLostFocus();
      else
        model->OnApplicationResume();
    });
}

void SpeakersRoomScreenView::OnHide() {
  // The chat's timers end with the showing; the next showing starts them anew. Its line menu
  // closes.
  _adminMessageService.Clear();
  // The popup menu is shared between the chats, so it is hidden only when a line of this chat has
  // it open, which a _menuLineId other than 0 tells.
  if (_menuLineId != 0) Chat::ChatPopupMenu::Hide();
  _menuLineId = 0;
  if (UI::ITableRichEffects* effects = RichEffects()) effects->HideTable(_richEffects);
  if (auto* model = _viewModel(); model && model->links() && model->links()->fruitRoulette) model->links()->fruitRoulette->Clear(fruitRouletteLayer());
  // The timer that would end the rest went with the service's Clear above, so the cover over the
  // input is lifted here, or it would still be there at the next showing.
  SetChatLocked(false);
  StopRoutine(_hintTimer);
  // The offer of a free slot belongs to this showing: the next one makes its own.
  StopJoinSlotTimer();
  if (_hint) _hint->sceneObject()->SetActive(false);
  if (_topPanel) _topPanel->Clear();
  HideOwnerBlock();
  if (_menuButtonsPanel) _menuButtonsPanel->HideWithShop();
  if (_menuPlayerListPanel) _menuPlayerListPanel->Hide();
}

OwnerBlockView* SpeakersRoomScreenView::ownerBlock() const { return _settingsPanel ? _settingsPanel->ownerBlock() : nullptr; }


void SpeakersRoomScreenView::RemoveEntrances(uint64_t userId) {
  if (UI::ITableRichEffects* effects = RichEffects()) effects->PlayerGone(_richEffects, userId);
}

// Null unless there is both a collaborator that plays the effects and a place in this view to play
// them, so callers test one pointer.
UI::ITableRichEffects* SpeakersRoomScreenView::RichEffects() const {
  SpeakersRoomScreen* model = _viewModel();
  const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
  return links && _richEffects ? links->richEffects : nullptr;
}

void SpeakersRoomScreenView::PlayEntrance(const std::shared_ptr<const Profile>& profile) {
  // An entrance is played only while the view shows; one that falls into a hidden time is left out
  // and not saved up.
  if (UI::ITableRichEffects* effects = RichEffects(); effects && profile && isVisible()) effects->PlayerEntered(_richEffects, profile);
}

// Draws a whole room, after an entry, a return or a reload. The messages are added to the chat as
// it is, so the caller clears the lines first. onlyRefresh leaves out the viewer's own entrance,
// for a player who was in the room already.
void SpeakersRoomScreenView::ShowRoom(const Config::SpeakersRoom& room, uint64_t ownUserId, bool onlyRefresh) {
  BindSlots();
  if (UI::ITableRichEffects* effects = RichEffects()) {
    effects->ShowTable(_richEffects);
    // Coming into the room the player is shown coming in, as the others see him.
    if (!onlyRefresh)
      for (const auto& player : room.players)
        if (player.profile && player.profile->userId == ownUserId) PlayEntrance(player.profile);
  }
  if (VoiceRooms::AVoicePanel* panel = voicePanel()) {
    panel->Initialize(false);
    // Shown again with each room: one listener at a time.
    panel->onSoundSettingChanged.RemoveListener(_soundSettingListener);
    // The token is kept for the removal above at the next call. The model is looked up at the
    // press, so the listener does not tie the voice panel to this view's life.
    _soundSettingListener = panel->onSoundSettingChanged.AddListener([self = weak<SpeakersRoomScreenView>()](bool enabled) {
      if (auto* v = self.get())
        if (auto* m = v->_viewModel()) m->VoicePanelViewOnSoundSettingChanged(enabled);
    });
  }
  // The previous room's chat timers end and the input is uncovered before UpdateAdminMessage
  // starts the new room's timers, so a rest does not carry over from one room to the next.
  _adminMessageService.Clear();
  SetChatLocked(false);
  // Goes before UpdateAdminMessage, because it sets _ownerView, by which the owner without a
  // message is asked to write one.
  ShowPanels(room, ownUserId);
  ShowButtonPanel();
  UpdateAdminMessage(room.adminMessage);
  auto* model = _viewModel();
  // The stored messages pass the same filters as pushed ones, blocked authors included, and
  // picture lines without a preview are left out. They go in through AddLine, as history needs no
  // matching with lines just sent.
  for (const auto& m : room.messages) {
    SpeakersChatLine line;
    if (!IsImageLineWithoutPreview(m) && ReadSpeakersChatLine(m, line) && !(model && model->IsBlocked(line.userId))) AddLine(line);
  }
  StopJoinSlotTimer();
  // Started anew for each room, with the old timer stopped above, so the offer appears once. It is
  // dropped when the view hides, when the room ends and when the player leaves.
  _showJoinSlotMessageWithDelayRoutine = StartRoutine([](engine::Weak<SpeakersRoomScreenView> self) -> engine::Routine {
    co_await engine::WaitRealSeconds(kJoinSlotLineDelay);
    if (auto* v = self.get())
      v->AddLine({kSpeakersRoomLineAuthor, LocalizationData::instance().GetString("ostrel_speakers_room_join_slot_msg_btn", "Join Slot") + " >>", true});
  }(weak<SpeakersRoomScreenView>()));
}

// Joins the button panel to the feed that keeps its buttons up to date. The views and presses are
// bound once per feed, while the update and the subscription are repeated at each call, because
// hiding the screen unsubscribes the feed.
void SpeakersRoomScreenView::ShowButtonPanel() {
  SpeakersRoomScreen* model = _viewModel();
  UI::IRoomButtonPanelFeed* feed = model ? model->buttonPanelDataProvider() : nullptr;
  if (!_buttonPanel || !feed) return;
  if (!feed->bound()) {
    _buttonPanelElementViews.clear();
    _buttonPanel->sceneObject()->FindComponentsInChildren(_buttonPanelElementViews, true);
    feed->BindViews(_buttonPanel, _buttonPanelElementViews);
    // Each feature button's press, bound once with the views.
    using Press = void (*)(SpeakersRoomScreenView&);
    // The table can be static because its functions capture nothing and are given the view at the
    // press. They use the view model without a check, so whoever calls them has to test it first.
    static const std::pair<const char*, Press> presses[] = {
        {"tasksButton", [](SpeakersRoomScreenView& v) { v._viewModel()->OpenTasksList(); }},
        {"vorlPassButton", [](SpeakersRoomScreenView& v) { v._viewModel()->GoToVorlPass(); }},
        {"messagesButton", [](SpeakersRoomScreenView& v) { v._viewModel()->GoToDialogs(); }},
        {"superVipButton", [](SpeakersRoomScreenView& v) { v._viewModel()->GoToVipScreen(); }},
        {"adsButton", [](SpeakersRoomScreenView& v) { v._viewModel()->ShowVideoAds(); }},
        {"eventContestButton", [](SpeakersRoomScreenView& v) { v._viewModel()->ShowEventContest(); }},
        {"submenuButton", [](SpeakersRoomScreenView& v) { v.OpenSubMenuButtonPanel(); }},
        {"fruitRouletteButton", [](SpeakersRoomScreenView& v) { v.OnFruitRouletteButtonPressed(); }},
    };
    for (const auto& [name, press] : presses) {
      // One set of parts per tile, starting empty: if the panel has no tile of this name, the
      // button stays null and the press is not bound.
      FeatureTileParts tileParts;
      if (engine::SceneObject* tile = engine::TemplateParts(_buttonPanel->sceneObject()).FindObject(name))
        tileParts.BindDeclaredParts(engine::TemplateParts(tile));
      if (engine::Button* button = tileParts._button)
        button->onClick.AddListener([self = weak<SpeakersRoomScreenView>(), press = press] {
          // The view and its model are both checked here, on behalf of the functions in the table,
          // which use the model directly.
          SpeakersRoomScreenView* v = self.get();
          if (v && v->_viewModel()) press(*v);
        });
    }
  }
  feed->UpdateButtons();
  feed->SubscribeButtonsEvents();
  // The model is not null here: the feed came from it, and a missing feed has already ended the
  // function.
  if (const VoiceRoomsCollaborators* own = model->links(); own && own->fruitRoulette)
    own->fruitRoulette->Prepare(fruitRouletteLayer(), [self = weak<SpeakersRoomScreenView>()](const std::string& place) {
      if (auto* v = self.get())
        if (auto* m = v->_viewModel()) m->GoToCoinsShop(place);
    });
}

void SpeakersRoomScreenView::OpenFruitRoulette(const std::string& val) {
  SpeakersRoomScreen* model = _viewModel();
  // A panel not made yet (the roulette came on later) is made now.
  if (const VoiceRoomsCollaborators* own = model ? model->links() : nullptr; own && own->fruitRoulette)
    own->fruitRoulette->Prepare(fruitRouletteLayer(), [self = weak<SpeakersRoomScreenView>()](const std::string& place) {
      if (auto* v = self.get())
        if (auto* m = v->_viewModel()) m->GoToCoinsShop(place);
    });
  // The request to open goes through the screen, which knows the collaborators and passes this
  // view's layer back to the roulette.
  if (model) model->ConnectFruitRoulette(val);
}

void SpeakersRoomScreenView::OnFruitRouletteButtonPressed() { OpenFruitRoulette(""); }

bool SpeakersRoomScreenView::isFruitRouletteIsShowed() const {
  SpeakersRoomScreen* model = _viewModel();
  const VoiceRoomsCollaborators* own = model ? model->links() : nullptr;
  return own && own->fruitRoulette && own->fruitRoulette->isShowed(fruitRouletteLayer());
}

// The handle is emptied after the stop, so stopping again is harmless; several ways out of a room
// call this.
void SpeakersRoomScreenView::StopJoinSlotTimer() {
  StopRoutine(_showJoinSlotMessageWithDelayRoutine);
  _showJoinSlotMessageWithDelayRoutine = {};
}

// Decides what a pressed line does. The marked kinds are tested before the ordinary player's line,
// as a gift offer and a gift answer carry a user id as well, and there it names the player to open
// and not an author.
void SpeakersRoomScreenView::OnChatLinePressed(const SpeakersChatLine& line) {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  if (line.noviceGift) {
    OnSendNoviceGiftMessageButtonPressed(line.userId);
    return;
  }
  if (line.fruitRoulette) {
    if (model) model->OnFruitRouletteMsgClicked();
    return;
  }
  if (line.giftAnswer) {
    if (model) model->OnUserGiftAnswerMessageClicked(line);
    return;
  }
  if (line.isPlayerLine()) {
    OpenChatLineMenu(line);
    return;
  }
  if (line.joinSlot && c) OnJoinSlotMessageButtonPressed();
}

void SpeakersRoomScreenView::OnJoinSlotMessageButtonPressed() {
  const Config::SpeakersRoom* room = ActiveRoom();
  auto* model = _viewModel();
  // SpeakersSlotLookOf decides what can be taken, so the owner's slot, locked slots and occupied
  // ones fall out by themselves. With slots 5 and 3 free the search gives 3, whatever order they
  // come in.
  if (!room || !model) return;
  // The first slot the viewer could take; 0 when none.
  int32_t free = 0;
  for (const auto& slot : room->slots)
    if (SpeakersSlotLookOf(*room, slot, _ownUserId).action == SpeakersSlotAction::TakeSlot && (free == 0 || slot.slotId < free)) free = slot.slotId;
  model->JoinSlotMessagePressedHandle(free);
}

// Adds the offer to greet a beginner with a free gift. The line shows his name as author and
// carries his id, by which the press finds him again.
void SpeakersRoomScreenView::ShowSendNoviceGiftMessage(const Profile& user) {
  SpeakersChatLine line{user.firstName, LocalizationData::instance().GetString("ostrel_speakers_room_free_gift_msg_btn", "Send free gift!") + " >>"};
  line.userId = user.userId;
  line.noviceGift = true;
  AddLine(line);
}

void SpeakersRoomScreenView::OnSendNoviceGiftMessageButtonPressed(uint64_t userId) {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  const Config::SpeakerPlayer* player = c ? c->roomState()->GetPlayerByUserId(userId) : nullptr;
  // The offer stays in the chat after the player has left, so the lookup can come back empty.
  if (!player || !player->profile) return;  // gone from the room: nothing to open
  OpenPlayerContextMenu(*player, _ownUserId, _ownerView, CustomShortShop::Free);
}

void SpeakersRoomScreenView::OnChatAvatarClicked(uint64_t userId) {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  const Config::SpeakerPlayer* player = c ? c->roomState()->GetPlayerByUserId(userId) : nullptr;
  if (!player || !player->profile) return;  // gone from the room: nothing to open
  // Counted after the lookup, so a press on the picture of someone who has left is not counted.
  // The model is not null here, since a player was found through it.
  Statistic::Send("speakers_room_button_click", "user_in_chat_avatar_clicked", std::to_string(model->roomId()), std::to_string(userId));
  OpenPlayerContextMenu(*player, _ownUserId, _ownerView);
}

// Gives the bar, the settings and the player list the room and their callbacks, then draws the
// slots. It runs at each entry and after an edit, so the parts must accept being initialised
// again. The callbacks hold the view weakly and look the model up at the press.
void SpeakersRoomScreenView::ShowPanels(const Config::SpeakersRoom& room, uint64_t ownUserId) {
  BindSlots();
  const bool owner = ownUserId != 0 && room.ownerId == ownUserId;
  // Both members are set before anything else is drawn: the gift animations, the admin message and
  // the menus opened later read the viewer's role and id from them.
  _ownerView = owner;
  _ownUserId = ownUserId;
  SetupGiftAnimations();
  auto self = weak<SpeakersRoomScreenView>();
  if (_topPanel)
    _topPanel->Initialize(
        owner, room,
        [self] {
          if (auto* m = self.get() ? self.get()->_viewModel() : nullptr) m->FavoriteButtonHandle();
        },
        [self] {
          if (auto* v = self.get()) v->OnTopListenersPressed();
        },
        [self] {
          if (auto* v = self.get()) v->OnLeagueStatPanelPressed();
        },
        [self] {
          if (auto* v = self.get()) v->OnSettingsPressed();
        });
  if (_settingsPanel)
    _settingsPanel->Initialize(
        owner, room,
        [self](const CreateEditSpeakersRoomData& data) {
          if (auto* v = self.get()) v->OnEditConfirmPressed(data);
        },
        [self] {
          if (auto* v = self.get())
            if (auto* m = v->_viewModel()) m->GetPhoto();
        });
  if (_menuPlayerListPanel)
    _menuPlayerListPanel->Initialize(
        owner, ownUserId,
        MenuButtonHandler(),
        [self](const Config::SpeakerPlayer& p) {
          if (auto* v = self.get()) v->OnCommonButtonPressed(p);
        });
  RefreshAdminMessagePanel();
  UpdateBanners();
  ShowSlots(room, ownUserId);
}

void SpeakersRoomScreenView::UpdateDatingRoutesButton() {
  auto* model = _viewModel();
  const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
  DatingRoutesController* routes = links ? links->datingRoutesController : nullptr;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto routesConfig = config && config->datingRoutesEnabled() ? config->datingRoutesConfig() : nullptr;
  // The banner needs the routes' controller, an enabled configuration, a current location and
  // progress to show. If one of them is missing the button is hidden, which also makes room for
  // the pets' tile.
  const bool shown = routes && routesConfig && !routesConfig->currentLocationId.empty() && routesConfig->isProgressAvailable;
  if (!_datingRoutesRoomButton) return;
  _datingRoutesRoomButton->sceneObject()->SetActive(shown);
  if (shown)
    if (auto* banner = _datingRoutesRoomButton->sceneObject()->FindComponent<DatingRoutesRoomButton>()) banner->Initialize(routes);
}

void SpeakersRoomScreenView::UpdateBanners() {
  // Goes first, because the pets' tile gives way to the routes banner and asks just below whether
  // that one shows.
  UpdateDatingRoutesButton();
  if (!_petsLobbyButton) return;
  auto* model = _viewModel();
  const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
  const bool pets = links && links->petsController && links->arePetsEnabled && links->arePetsEnabled() && !datingRoutesButtonShown();
  _petsLobbyButton->sceneObject()->SetActive(pets);
  // The tile fills in the visiting pet and its countdown, or lets go of them when it hides.
  auto self = weak<SpeakersRoomScreenView>();
  if (auto* tile = _petsLobbyButton->sceneObject()->FindComponentInChildren<Widgets::IPetsLobbyTile>(true))
    tile->Refresh(pets, [self] {
      if (auto* v = self.get()) v->OnPetsButtonPressed();
    }, links ? links->petsController : nullptr);
  // Set a second time after Refresh, so that the value worked out here has the last word over the
  // tile's own changes.
  _petsLobbyButton->sceneObject()->SetActive(pets);
}

bool SpeakersRoomScreenView::datingRoutesButtonShown() const {
  return _datingRoutesRoomButton && _datingRoutesRoomButton->sceneObject()->isActive();
}

bool SpeakersRoomScreenView::petsButtonShown() const { return _petsLobbyButton && _petsLobbyButton->sceneObject()->isActive(); }

void SpeakersRoomScreenView::OnDatingRoutesButtonPressed() {
  // A press can still arrive for a banner that was hidden meanwhile; it is ignored, as its offer
  // no longer stands.
  if (!datingRoutesButtonShown()) return;
  if (auto* m = _viewModel()) m->GoToDatingRoutes();
}

void SpeakersRoomScreenView::OnPetsButtonPressed() {
  if (!petsButtonShown()) return;
  if (auto* m = _viewModel()) m->GoToPets();
}

// Draws the counters and the slots from the room given. It is the common redraw after a change of
// seats, locks or people, and it does not touch the chat, the title or the settings.
void SpeakersRoomScreenView::ShowSlots(const Config::SpeakersRoom& room, uint64_t ownUserId) {
  BindSlots();
  if (_topPanel) {
    _topPanel->UpdatePlayers(room.players.size());
    _topPanel->UpdatePoints(room.points);
  }
  for (int i = 0; i < SpeakersRoomScreen::kSlotCount; ++i) {
    // Matched by slotId and not by position, so the order of the room's slots does not matter. A
    // number the room does not have hides its button.
    const Config::VoiceSlot* slot = nullptr;
    for (const auto& s : room.slots)
      if (s.slotId == i + 1) slot = &s;
    if (_slotButtons[i]) _slotButtons[i]->sceneObject()->SetActive(slot != nullptr);
    if (!slot) continue;
    const SpeakersSlotLook look = SpeakersSlotLookOf(room, *slot, ownUserId);
    // A muted slot gets the mark before its caption: "🔇 Kai", or "🔇 Free" when nobody sits there.
    if (_slotTexts[i]) _slotTexts[i]->SetText((look.muted ? "🔇 " : "") + look.caption);
    // A slot without an action does not take presses, so a guest cannot press a locked slot or the
    // owner's empty one.
    if (_slotButtons[i]) _slotButtons[i]->SetInteractable(look.action != SpeakersSlotAction::None);
    // A slot left empty goes dark at once; a seated one follows the channel's next report.
    if (_slotSpeaking[i] && std::none_of(room.players.begin(), room.players.end(), [i](const Config::SpeakerPlayer& p) { return p.voiceSlot == i + 1; }))
      _slotSpeaking[i]->SetActive(false);
    CheckFreeGift(i + 1, room);
  }
}

void SpeakersRoomScreenView::OnSlotPressed(int32_t slotId) {
  if (auto* m = _viewModel()) m->SlotPressedHandle(slotId);
}

// The pointer is the state's own room without a share in its life: use it within the call and do
// not keep it across a wait.
const Config::SpeakersRoom* SpeakersRoomScreenView::ActiveRoom() const {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  return c && c->roomState()->activeRoom() ? c->roomState()->activeRoom().get() : nullptr;
}

// Switches the gift mark of one slot. Numbers outside 1 to kSlotCount are ignored, so an id from a
// push can be passed in unchecked.
void SpeakersRoomScreenView::CheckFreeGift(int32_t slotId, const Config::SpeakersRoom& room) {
  if (slotId < 1 || slotId > SpeakersRoomScreen::kSlotCount || !_slotFreeGift[slotId - 1]) return;
  // An empty slot carries no mark.
  bool ready = false;
  for (const auto& p : room.players)
    if (p.voiceSlot == slotId && p.profile) ready = p.profile->canReceiveFreeNewbieGift;
  // Set in both directions, so the mark goes out when the player leaves the slot or has had his
  // gift.
  _slotFreeGift[slotId - 1]->SetActive(ready);
}

void SpeakersRoomScreenView::OnSlotStateUpdate(const Config::VoiceSlot&) {
  // A blocked slot's player was already taken off it by the room state: the slots are drawn anew.
  if (const auto* room = ActiveRoom()) ShowSlots(*room, _ownUserId);
}

void SpeakersRoomScreenView::OnSlotPlayerUpdate(const Config::SpeakerPlayer&, int32_t) {
  // Both the slot left (`oldSlotId`) and the slot taken are drawn anew with the rest.
  if (const auto* room = ActiveRoom()) ShowSlots(*room, _ownUserId);
}

void SpeakersRoomScreenView::OnFreeGiftDeactivated(int32_t slotId) {
  // This may be the first call to the view, and without the binding the mark's part would still be
  // null.
  BindSlots();
  if (const auto* room = ActiveRoom()) CheckFreeGift(slotId, *room);
}

bool SpeakersRoomScreenView::slotFreeGiftShown(int32_t slotId) const {
  return slotId >= 1 && slotId <= SpeakersRoomScreen::kSlotCount && _slotFreeGift[slotId - 1] && _slotFreeGift[slotId - 1]->isActive();
}

// Lights the slots of those who speak. The report is taken as the full picture of the moment: a
// slot whose player is not in it, or is in it with volume 0, goes dark.
void SpeakersRoomScreenView::VoiceRoomOnSpeaking(const std::vector<VoiceRooms::SpeakingPlayerInfo>& usersSpeaking) {
  BindSlots();
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  for (int i = 0; i < SpeakersRoomScreen::kSlotCount; ++i) {
    if (!_slotSpeaking[i]) continue;
    bool speaking = false;
    // Without a room the loop still runs over the slots and switches them off.
    if (room)
      for (const auto& p : room->players)
        if (p.voiceSlot == i + 1 && p.profile)
          for (const auto& user : usersSpeaking)
            if (user.volume > 0 && user.playerId == VoiceRooms::VoiceIdOf(p.profile->userId)) speaking = true;
    _slotSpeaking[i]->SetActive(speaking);
  }
}

bool SpeakersRoomScreenView::slotSpeaking(int32_t slotId) const {
  return slotId >= 1 && slotId <= SpeakersRoomScreen::kSlotCount && _slotSpeaking[slotId - 1] && _slotSpeaking[slotId - 1]->isActive();
}

// Keeps the stored lines and the list on the screen in step: the same line goes to the end of
// both. The other methods turn a line's index in _lines into its row in the list, so lines must be
// added and removed through the pair.
void SpeakersRoomScreenView::AddLine(const SpeakersChatLine& line) {
  _lines.push_back(line);
  // The id identifies the line from now on, as its index shifts when an earlier line is removed.
  _lines.back().lineId = ++_nextLineId;
  if (_chatList) _chatList->InsertItemsAtEnd({_lines.back()});
}

namespace {
// How long after its answer an own line still takes the server's copy of it.
constexpr double kOwnEchoCopyWait = 10;
}  // namespace

// Shows the viewer's line before the server has it and remembers it by id and text, so that
// AddServerLine can recognise the copy that comes back.
uint64_t SpeakersRoomScreenView::EchoOwnLine(const SpeakersChatLine& line) {
  AddLine(line);
  _ownEchoes.push_back({_lines.back().lineId, line.text});
  return _lines.back().lineId;
}

// Closes the sending of an own line. A success starts the time during which a copy is still
// expected, a failure marks the line. If the copy arrived before the answer, the echo is gone
// already and there is nothing to do.
void SpeakersRoomScreenView::EndOwnLine(uint64_t lineId, bool failed) {
  auto echo = std::find_if(_ownEchoes.begin(), _ownEchoes.end(), [&](const OwnEcho& e) { return e.lineId == lineId; });
  if (echo == _ownEchoes.end()) return;
  if (!failed) {
    echo->answered = true;
    echo->answeredAt = engine::Time::unscaledTime();
    return;
  }
  // A line that did not go gets no copy: it stays, marked.
  _ownEchoes.erase(echo);
  if (SpeakersChatLine* shown = FindLine(lineId)) {
    shown->failed = true;
    RedrawLine(lineId);
  }
}

// Adds a pushed line unless it is the copy of one the viewer already sees. For an answer at second
// 100, a copy at 104 joins the shown line, while one at 111 is past the 10 seconds and appears as
// a line of its own.
void SpeakersRoomScreenView::AddServerLine(const SpeakersChatLine& line) {
  const double now = engine::Time::unscaledTime();
  // Clears out echoes that waited too long after their answer or whose line has left the chat. One
  // without an answer yet stays, however long the sending takes.
  std::erase_if(_ownEchoes, [&](const OwnEcho& e) { return (e.answered && now - e.answeredAt > kOwnEchoCopyWait) || !FindLine(e.lineId); });
  if (line.userId != 0 && line.userId == _ownUserId) {
    // Matched by text, oldest first, so two equal lines sent in a row take their two copies in the
    // order of sending.
    auto echo = std::find_if(_ownEchoes.begin(), _ownEchoes.end(), [&](const OwnEcho& e) { return e.text == line.text; });
    if (echo != _ownEchoes.end()) {
      // The copy is the line shown already: it only brings what the server knows of it.
      const uint64_t lineId = echo->lineId;
      _ownEchoes.erase(echo);
      if (SpeakersChatLine* shown = FindLine(lineId)) {
        // The line is updated in place and keeps its id and its position, so an open menu or a
        // running request still finds it.
        shown->lang = line.lang;
        if (shown->pictureUrl.empty()) shown->pictureUrl = line.pictureUrl;
        RedrawLine(lineId);
      }
      return;
    }
  }
  AddLine(line);
}

// The pointer goes into the vector and is void once a line is added or removed. Keep the id across
// a wait and call this again.
SpeakersChatLine* SpeakersRoomScreenView::FindLine(uint64_t lineId) {
  auto it = std::find_if(_lines.begin(), _lines.end(), [&](const SpeakersChatLine& l) { return l.lineId == lineId; });
  return it == _lines.end() ? nullptr : &*it;
}

void SpeakersRoomScreenView::RedrawLine(uint64_t lineId) {
  SpeakersChatLine* line = FindLine(lineId);
  // The row's number is the line's distance from the start of _lines, which holds because both
  // lists contain the same lines in the same order.
  if (line && _chatList) _chatList->SetDataInWidget(static_cast<int>(line - _lines.data()), *line);
}

void SpeakersRoomScreenView::RemoveLineAt(size_t index) {
  if (index >= _lines.size()) return;
  // The open menu belongs to the line about to go, so it closes first; its buttons would otherwise
  // act on an id that can no longer be found.
  if (_lines[index].lineId == _menuLineId) {
    Chat::ChatPopupMenu::Hide();
    _menuLineId = 0;
  }
  _lines.erase(_lines.begin() + static_cast<std::ptrdiff_t>(index));
  if (_chatList) _chatList->RemoveItemAt(static_cast<int>(index));
}

void SpeakersRoomScreenView::OnChatLineAuthorPressed(const SpeakersChatLine& line) {
  // On a player's line the name opens his menu; on the room's own lines and the offers a press on
  // the name does the same as one on the text.
  if (line.isPlayerLine())
    OnChatAvatarClicked(line.userId);
  else
    OnChatLinePressed(line);
}

// Opens the translate, delete and report menu for a player's line. The line must be one of the
// stored ones, since the menu's buttons work by its id and find it again when pressed.
void SpeakersRoomScreenView::OpenChatLineMenu(const SpeakersChatLine& line) {
  if (!line.isPlayerLine() || !FindLine(line.lineId) || !_chatList) return;
  // The shared menu of the chats works on a chat line of its own kind: the line's words, language
  // and author, with the line's number as its id.
  auto pressed = std::make_shared<Chat::ChatMessageData>();
  pressed->id = std::to_string(line.lineId);
  pressed->text = line.text;
  pressed->lang = line.lang;
  pressed->translatedText = line.translatedText;
  if (!line.translatedText.empty()) pressed->translationStatus = MessageTranslationStatus::Translated;
  pressed->user = std::make_shared<Profile>();
  pressed->user->userId = line.userId;
  pressed->user->firstName = line.author;
  const uint64_t lineId = line.lineId;
  auto self = weak<SpeakersRoomScreenView>();
  Chat::ChatPopupMenuSettingsFactory factory;
  using Settings = Chat::ChatPopupMenuSettings::ButtonSettings;
  // Delete is offered to the room's owner alone. The role is asked through the view when the menu
  // needs it, and a view that has gone counts as "not the owner".
  Settings remove{Chat::ChatPopupMenuSettingsFactory::LOCALIZE_KEY_DELETE,
                  [self, lineId](const Chat::ChatLine&) {
                    if (auto* v = self.get()) v->OnChatLineDeletePressed(lineId);
                  },
                  [self](const Chat::ChatLine&) {
                    auto* v = self.get();
                    return v && v->_ownerView;
                  },
                  [pink = factory._pinkColor](const Chat::ChatLine&) { return pink; }};
  // The first argument runs when the menu closes and clears the mark of the open line, so that a
  // later removal or hiding does not close a menu that belongs to another chat.
  const Chat::ChatPopupMenuSettings settings(
      [self] {
        if (auto* v = self.get()) v->_menuLineId = 0;
      },
      {factory.CreateTranslateButton([self, lineId](const Chat::ChatLine&) {
         if (auto* v = self.get()) v->OnChatLineTranslatePressed(lineId);
       }),
       remove,
       factory.CreateComplainButton([self, lineId](const Chat::ChatLine&) {
         if (auto* v = self.get()) v->OnChatLineComplainPressed(lineId);
       }),
       factory.CreateDefaultButton(Chat::ChatPopupMenuSettingsFactory::LOCALIZE_KEY_CANCEL, nullptr)});
  engine::RectTransform* area = engine::RectTransform::Of(_chatList->sceneObject());
  // The chat's place on the screen, from which the menu is put in the middle: with the chat at y
  // 100 and 600 tall, a menu 200 tall stands at y 300. Without a rectangle the zero one is used.
  const engine::Rect rect = area ? Utils::Extensions::GetScreenRect(area) : engine::Rect{};
  _menuLineId = lineId;
  const Chat::ChatLine shown = pressed;
  // Over the whole screen, so that no row of the chat covers it.
  Chat::ChatPopupMenu::Show(shown, settings, engine::RectTransform::Of(sceneObject()), [rect, shown, settings](float rowHeight) {
    // In the middle of the chat, as tall as the rows that show for the line.
    return engine::Vector2{rect.x + 20, rect.y + (rect.height - settings.ShownHeight(shown, rowHeight)) / 2};
  });
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  Statistic::Send("translator_open", line.lang, "room", config ? config->translatorLang : "");
}

// Asks for a translation once per line. A line already translated, or one with a request still
// running, is passed over; the press itself is counted either way.
void SpeakersRoomScreenView::OnChatLineTranslatePressed(uint64_t lineId) {
  Statistic::Send("chat_popup_menu_button_click", Chat::ChatPopupMenuButtonStatTypes::TRANSLATE, "room");
  SpeakersChatLine* line = FindLine(lineId);
  auto* model = _viewModel();
  if (!line || !model) return;
  if (!line->translatedText.empty() || std::find(_linesAsked.begin(), _linesAsked.end(), lineId) != _linesAsked.end()) return;
  // The list is shared with the deletion, so a line waiting for one of the two does not start the
  // other.
  _linesAsked.push_back(lineId);
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  // Text and language are copied into the request, because the pointer to the line does not stay
  // valid while it runs. The answer returns with the line's id.
  _requests.StartCallback(
      nullptr,
      [owner, self = weak<SpeakersRoomScreenView>(), lineId, text = line->text, lang = line->lang](std::function<void()> done,
                                                                                                 std::function<void(const std::string&)>) {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        if (!screen) return;
        screen->SendMsgToTranslator(text, lang, "room", [self, lineId, done](const std::string& translation) {
          if (auto* v = self.get()) v->OnTranslateReceived(lineId, translation);
          done();
        });
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }});
}

void SpeakersRoomScreenView::OnTranslateReceived(uint64_t lineId, const std::string& text) {
  // The mark is taken off before the text is looked at: after an empty translation the line keeps
  // its original and can be asked for again.
  std::erase(_linesAsked, lineId);
  SpeakersChatLine* line = FindLine(lineId);
  if (!line || text.empty()) return;
  line->translatedText = text;
  RedrawLine(lineId);
}

// Sends the report and takes the line off the viewer's own chat without waiting for the outcome.
void SpeakersRoomScreenView::OnChatLineComplainPressed(uint64_t lineId) {
  SpeakersChatLine* line = FindLine(lineId);
  auto* model = _viewModel();
  if (!line || !model) return;
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  // Started before the removal below. The request gets copies of the text and the author, as the
  // line itself is gone right after.
  _requests.Start(
      nullptr,
      [owner, text = line->text, userId = line->userId](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        // The request must be given a routine that ends its state; with the screen gone it gets
        // one that fails at once.
        if (!screen) return [](Merovint::Utils::ProgressStatePtr s) -> engine::Routine { s->OnFailed("gone"); co_return; }(state);
        return screen->SendComplainSilently(state, text, userId);
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }});
  // The reported line leaves the chat at once.
  RemoveLineAt(static_cast<size_t>(line - _lines.data()));
}

void SpeakersRoomScreenView::OnChatLineDeletePressed(uint64_t lineId) {
  SpeakersChatLine* line = FindLine(lineId);
  auto* model = _viewModel();
  // The role is checked again at the press, because it can have changed since the menu was opened.
  if (!line || !model || !_ownerView) return;
  if (std::find(_linesAsked.begin(), _linesAsked.end(), lineId) != _linesAsked.end()) return;
  _linesAsked.push_back(lineId);
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  _requests.Start(
      nullptr,
      [owner, self = weak<SpeakersRoomScreenView>(), lineId, text = line->text, userId = line->userId](
          Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        if (!screen) return [](Merovint::Utils::ProgressStatePtr s) -> engine::Routine { s->OnFailed("gone"); co_return; }(state);
        // An inner lambda without captures, called with everything it needs: its parameters live
        // in the coroutine's frame, the strong pointer to the screen among them, which keeps the
        // screen until the answer is handled.
        return [](std::shared_ptr<SpeakersRoomScreen> screen, engine::Weak<SpeakersRoomScreenView> self, uint64_t lineId,
                  std::string text, uint64_t userId, Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
          co_await screen->DeleteMsgClicked(state, std::move(text), userId, "room");
          // The line leaves on the server's push; a refusal lets the owner ask again.
          if (auto* v = self.get()) std::erase(v->_linesAsked, lineId);
        }(screen, self, lineId, text, userId, state);
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }});
}

// Adds a roulette win to the chat as a pressable line. The text is chosen by the winner's gender:
// the male form for Male, the other for the rest.
void SpeakersRoomScreenView::ShowFruitRouletteChatMessage(const std::shared_ptr<ShortProfile>& winner, uint64_t amount) {
  if (!winner) return;
  const char* key = winner->gender == Gender::Male ? "ostrel_fruit_roulette_big_win_chat_m" : "ostrel_fruit_roulette_big_win_chat_w";
  std::string text = LocalizationData::instance().GetString(key, "Won {amount}");
  // The coins' picture, then the amount in groups of three digits.
  text = Utils::TextUtils::ReplaceFirst(text, "{amount}", "🪙 " + Utils::Extensions::ToStringNumberFormat(amount, " ", "N0"));
  SpeakersChatLine line{winner->firstName, std::move(text)};
  line.fruitRoulette = true;
  AddLine(line);
}

// -1 tells a view without a list from a list that is empty.
int SpeakersRoomScreenView::chatListCount() const { return _chatList ? _chatList->count() : -1; }

void SpeakersRoomScreenView::OnDeleteChatMessage(uint64_t userId, const std::string& text) {
  // The player's own line of that text; the room's lines about him stay.
  auto it = std::find_if(_lines.begin(), _lines.end(), [&](const SpeakersChatLine& line) {
    return line.userId == userId && line.text == text && !line.joinSlot && !line.giftAnswer && !line.noviceGift && !line.fruitRoulette;
  });
  if (it == _lines.end()) return;
  RemoveLineAt(static_cast<size_t>(it - _lines.begin()));
}

// Empties the chat together with what refers to its lines: the open menu, the running requests'
// marks and the echoes. The line ids go on counting, so an answer that comes late for an old line
// does not hit a new one.
void SpeakersRoomScreenView::ClearLines() {
  if (_menuLineId != 0) Chat::ChatPopupMenu::Hide();
  _menuLineId = 0;
  _linesAsked.clear();
  _ownEchoes.clear();
  _lines.clear();
  if (_chatList) _chatList->ClearData();
}

const std::string& SpeakersRoomScreenView::cooldownHint() const {
  static const std::string kNone;
  return _hint && _hint->sceneObject()->isActive() ? _hint->text() : kNone;
}

// Sends the text of the input. Empty text, a covered input or a missing part ends it without a
// request.
void SpeakersRoomScreenView::OnSendPressed() {
  auto* model = _viewModel();
  if (!model || !_messageInput || !_sendButton || _chatLocked) return;
  const std::string text = _messageInput->text();
  if (text.empty()) return;
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  // The send button belongs to the request. `started` tells whether the request was taken up, and
  // the rest below begins only then.
  const bool started = _requests.Start(
      _sendButton,
      [owner, text, self = weak<SpeakersRoomScreenView>()](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        if (!screen) return [](Merovint::Utils::ProgressStatePtr s) -> engine::Routine { s->OnFailed("gone"); co_return; }(state);
        return [](std::shared_ptr<SpeakersRoomScreen> screen, engine::Weak<SpeakersRoomScreenView> self, std::string text,
                  Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
          // The line shows as it goes; its copy from the server takes its place.
          uint64_t echo = 0;
          // If the view is gone already, the id stays 0, which belongs to no line, and the line is
          // sent without an echo.
          if (auto* v = self.get()) echo = v->EchoOwnLine({screen->OwnName(), text, false, screen->OwnUserId()});
          co_await screen->SendLine(state, text);
          // The view is looked up again after the wait, as it may have been destroyed while the
          // line was on its way.
          auto* v = self.get();
          if (v) v->EndOwnLine(echo, state->isFailed());
          // After a failure the input keeps its text, so the player can send it again; it is
          // emptied only once the line has gone through.
          if (state->isFailed()) co_return;
          if (v && v->_messageInput) v->_messageInput->SetText("");
        }(screen, self, text, state);
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }},
      UI::AfterSuccess::TakesPresses);
  // Anyone but the owner rests after a line: the input is covered until the rest ends.
  if (started && !_ownerView)
    _adminMessageService.CheckChatCooldown([self = weak<SpeakersRoomScreenView>()](bool locked) {
      if (auto* v = self.get()) v->SetChatLocked(locked);
    });
}

// The flag stops OnSendPressed, and the cover over the input takes the presses and explains the
// wait. They are switched together here.
void SpeakersRoomScreenView::SetChatLocked(bool locked) {
  _chatLocked = locked;
  if (_lockedArea) _lockedArea->sceneObject()->SetActive(locked);
}

void SpeakersRoomScreenView::OnLockedAreaClicked() {
  ShowHint(SpeakersLockedHintText(_adminMessageService.lockedChatCooldown()));
}

// Shows the hint and starts its time anew: the old timer is stopped first, or a hint shown a
// second time would vanish when the first one's time is up.
void SpeakersRoomScreenView::ShowHint(const std::string& text) {
  if (!_hint) return;
  _hint->SetText(text);
  _hint->sceneObject()->SetActive(true);
  StopRoutine(_hintTimer);
  _hintTimer = StartRoutine([](engine::Weak<SpeakersRoomScreenView> self) -> engine::Routine {
    co_await engine::WaitRealSeconds(kSpeakersHintSeconds);
    if (auto* v = self.get(); v && v->_hint) v->_hint->sceneObject()->SetActive(false);
  }(weak<SpeakersRoomScreenView>()));
}

// Opens the settings with the room as the state has it now, so edits and pushes since the last
// drawing are included.
void SpeakersRoomScreenView::OnSettingsPressed() {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  if (!_settingsPanel || !c || !c->roomState()->activeRoom()) return;
  const auto& room = *c->roomState()->activeRoom();
  Statistic::Send("speakers_room_button_click", "room_icon_settings_button_clicked", std::to_string(room.roomId), model->statIsFavorite());
  _settingsPanel->Show(room);
}

void SpeakersRoomScreenView::OnTopListenersPressed() {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  if (!c || !c->roomState()->activeRoom()) return;
  const auto& room = *c->roomState()->activeRoom();
  Statistic::Send("speakers_room_button_click", "top_list_button_clicked", std::to_string(room.roomId), model->statIsFavorite());
  // The top listeners are a list of their own in the room, which may name people who are not in it
  // at the moment.
  ShowPlayerList(room.top, SpeakerUserListType::TopPlayers, std::nullopt);
}

void SpeakersRoomScreenView::OnLeagueStatPanelPressed() {
  if (auto* m = _viewModel()) m->GoToLeagueScreen();
}

void SpeakersRoomScreenView::OnPlayersButtonPressed() {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  if (!c || !c->roomState()->activeRoom()) return;
  const auto& room = *c->roomState()->activeRoom();
  Statistic::Send("speakers_room_button_click", "user_list_button_clicked", std::to_string(room.roomId));
  ShowPlayerList(room.players, SpeakerUserListType::RoomPlayers, std::nullopt);
}

// The list takes the place of the menu buttons, so these are hidden first. The slot matters for an
// invitation and is empty for the other lists.
void SpeakersRoomScreenView::ShowPlayerList(std::vector<Config::SpeakerPlayer> players, SpeakerUserListType listType,
                                            std::optional<Config::VoiceSlot> slot) {
  if (!_menuPlayerListPanel) return;
  if (_menuButtonsPanel) _menuButtonsPanel->Hide();
  _menuPlayerListPanel->Show(std::move(players), listType, std::move(slot));
}

void SpeakersRoomScreenView::OnCommonButtonPressed(const Config::SpeakerPlayer& player) {
  auto* model = _viewModel();
  if (!model || !player.profile) return;
  Statistic::Send("speakers_room_button_click", "user_in_list_avatar_clicked", std::to_string(model->roomId()), std::to_string(player.profile->userId));
  // The room's entry of the player, as the pushes keep it.
  SpeakersRoomController* c = model->controller();
  const Config::SpeakerPlayer* current = c ? c->roomState()->GetPlayerByUserId(player.profile->userId) : nullptr;
  // The list's copy may be older than the room: if the player is still there, his current entry
  // decides about seat and permissions; if he has left, the copy is used.
  OpenPlayerContextMenu(current ? *current : player, _ownUserId, _ownerView);
}

// One press sends one edit; the block stays with its values until the server took them.
void SpeakersRoomScreenView::OnEditConfirmPressed(const CreateEditSpeakersRoomData& data) {
  auto* model = _viewModel();
  OwnerBlockView* block = ownerBlock();
  if (!model || !block) return;
  // The request is tied to the block's confirm button and to this view and model, and ends through
  // the done and failed callbacks that EditRoom is given.
  StartSpeakersRoomEditRequest(_requests, block->confirmButton(), *model, *this, &SpeakersRoomScreen::EditRoom, data);
}

// Opens the menu for one player, with the gift shop under it. The buttons follow from three
// things: whether the viewer owns the room, whether he pressed himself, and whether the player is
// seated.
void SpeakersRoomScreenView::OpenPlayerContextMenu(const Config::SpeakerPlayer& player, uint64_t ownUserId, bool viewerIsOwner,
                                                   CustomShortShop shopType) {
  if (!_menuButtonsPanel) return;
  _menuButtonsPanel->SetOnComplainClick(
      [self = weak<SpeakersRoomScreenView>()](uint64_t userId) {
        if (auto* v = self.get())
          if (auto* m = v->_viewModel()) m->OpenComplainScreen(userId);
      },
      ownUserId);
  if (_menuPlayerListPanel) _menuPlayerListPanel->Hide();
  const bool self = player.profile && ownUserId != 0 && player.profile->userId == ownUserId;
  // The slot goes with the menu only for a seated player and is copied from the room. For one
  // without a seat it stays empty, and the lock and mute presses, which need it, would do nothing.
  std::optional<Config::VoiceSlot> slot;
  if (auto* model = _viewModel(); model && player.voiceSlot != 0)
    if (SpeakersRoomController* c = model->controller())
      if (const Config::VoiceSlot* s = c->roomState()->GetSlotById(player.voiceSlot)) slot = *s;
  _menuButtonsPanel->Show(
      SpeakersPermissionsFor(viewerIsOwner, self, player.voiceSlot != 0),
      MenuButtonHandler(),
      slot, std::make_shared<Config::SpeakerPlayer>(player));
  // The menu shows even without a profile, but a gift needs someone to receive it, so the shop is
  // left out.
  if (!player.profile) return;
  auto* model = _viewModel();
  const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
  // The free gifts worked out here take effect in the Free and Novice shops; for the usual shop
  // ShowGiftShop puts the configured gifts in their place.
  _menuButtonsPanel->ShowGiftShop(player.profile, shopType,
                                  links && links->freeGiftsFor ? links->freeGiftsFor(*player.profile) : std::vector<uint32_t>{});
}

// One handler for the context menus, the submenu and the player list, so all of them end in
// OnAllMenuButtonPressed. It keeps the view weakly and finds the model at the press.
SpeakersMenuButtonsPanel::OnPressed SpeakersRoomScreenView::MenuButtonHandler() {
  return [self = weak<SpeakersRoomScreenView>()](SpeakersButtonType type, const std::shared_ptr<Config::SpeakerPlayer>& p,
                                                 const std::optional<Config::VoiceSlot>& s) {
    if (auto* v = self.get())
      if (auto* m = v->_viewModel()) m->OnAllMenuButtonPressed(type, p, s);
  };
}

// Meant for an empty slot at the owner's press: SlotPressedHandle reaches it only when
// SpeakersSlotLookOf answers OpenSlotMenu. The slot is passed on, and there is no player.
void SpeakersRoomScreenView::OpenSlotContextMenu(const Config::VoiceSlot& slot) {
  if (!_menuButtonsPanel) return;
  _menuButtonsPanel->Show(
      SpeakersUserPermissions::AdminClicksSlotEmpty,
      MenuButtonHandler(),
      slot, nullptr);
}

void SpeakersRoomScreenView::OpenSubMenuButtonPanel() {
  auto* model = _viewModel();
  if (!_menuButtonsPanel || !model) return;
  // The permissions give the four possible buttons, and the parameters then hide those that do not
  // apply at the moment.
  _menuButtonsPanel->Show(
      SpeakersUserPermissions::UserClicksOnSubmenuButtonPanel,
      MenuButtonHandler(),
      std::nullopt, nullptr, model->SubMenuButtonParams());
}

// Writes a player's name into the input. While the viewer rests after a line he could not send it,
// so the remaining time is shown instead; the owner does not rest.
void SpeakersRoomScreenView::TryMention(const std::string& name) {
  if (!_ownerView && _adminMessageService.lockedChatCooldown() > 0) {
    OnLockedAreaClicked();
    return;
  }
  AddTargetPlayerText(name);
}

void SpeakersRoomScreenView::AddTargetPlayerText(const std::string& name) {
  if (!_messageInput || name.empty()) return;
  const std::string current = _messageInput->text();
  // With "Kai", an empty input becomes "Kai, ", and both "hi" and "hi " become "hi Kai, ": a space
  // is added only where one is missing.
  _messageInput->SetText(current + (current.empty() || current.back() == ' ' ? "" : " ") + name + ", ");
}

void SpeakersRoomScreenView::UpdatePoints(int64_t points) {
  if (_topPanel) _topPanel->UpdatePoints(points);
}

// Shows the owner's message above the chat and restarts its repetition in the chat. An empty text
// hides the message.
void SpeakersRoomScreenView::UpdateAdminMessage(const std::string& text) {
  if (_adminMessageText) {
    _adminMessageText->SetText(text);
    _adminMessageText->sceneObject()->SetActive(!text.empty());
  }
  // Reads the text back from the part, so it has to come after the text was set above.
  RefreshAdminMessagePanel();
  // The message comes back in the chat; the owner without one is asked to write it.
  _adminMessageService.CheckChatRoutine(text, _ownerView, [self = weak<SpeakersRoomScreenView>()](const std::string& label, bool isOwner) {
    if (auto* v = self.get()) v->ShowChatAdminLine(label, isOwner);
  });
}

void SpeakersRoomScreenView::ShowChatAdminLine(const std::string& label, bool isOwner) {
  // An empty label is the call to write a message and concerns the owner alone; a guest gets no
  // line for it.
  if (label.empty() && !isOwner) return;
  AddLine({kSpeakersRoomLineAuthor, label.empty() ? SpeakersAdminPromptText() : label});
}

// Tells the gift animations where the slots and the player list are and how to find a player's
// slot. It ends with a reset, so gifts still flying from the last drawing do not go on in the new
// one.
void SpeakersRoomScreenView::SetupGiftAnimations() {
  if (!_giftAnimations) return;
  std::vector<engine::RectTransform*> slots;
  // A missing button goes in as null and is not left out, so that a slot keeps its position in the
  // list.
  for (auto* button : _slotButtons) slots.push_back(button ? engine::RectTransform::Of(button->sceneObject()) : nullptr);
  engine::RectTransform* players = _playersButton ? engine::RectTransform::Of(_playersButton->sceneObject()) : nullptr;
  // The room has no gifts button of its own: the player's gifts land at the player list too.
  _giftAnimations->SetupSlots(std::move(slots), players, players);
  auto self = weak<SpeakersRoomScreenView>();
  _giftAnimations->ownUserId = [self] { return self.get() ? self.get()->_ownUserId : 0; };
  // Asked when a gift flies, so a player who has changed seats meanwhile is found at the new one.
  // 0 covers both an unseated player and one who has left.
  _giftAnimations->slotOf = [self](uint64_t userId) -> int32_t {
    auto* v = self.get();
    SpeakersRoomController* c = v && v->_viewModel() ? v->_viewModel()->controller() : nullptr;
    const Config::SpeakerPlayer* p = c ? c->roomState()->GetPlayerByUserId(userId) : nullptr;
    return p ? p->voiceSlot : 0;
  };
  _giftAnimations->Reset();
}

// Plays the gifts' flight and adds the answers to the chat. The two parts are independent: without
// animations the answers still come, and without answers the gifts still fly.
void SpeakersRoomScreenView::OnGiftReceived(uint64_t senderId, const std::vector<GiftReceiver>& receivers,
                                            const std::vector<GiftAnswerMessageData>* adminMessages) {
  if (_giftAnimations) {
    SpeakersRoomController* c = _viewModel() ? _viewModel()->controller() : nullptr;
    // Tells apart what the plain slot number cannot: no value for someone who is not in the room,
    // 0 for someone in it without a seat. The grouping needs that difference.
    auto roomSlotOf = [c](uint64_t userId) -> std::optional<int32_t> {
      const Config::SpeakerPlayer* p = c ? c->roomState()->GetPlayerByUserId(userId) : nullptr;
      return p ? std::optional<int32_t>(p->voiceSlot) : std::nullopt;
    };
    for (auto& group : SpeakersGiftGroupsOf(senderId, receivers, roomSlotOf))
      _giftAnimations->AddGiftsAnimation(std::move(group.receivers), group.senderId, group.isListenerReceiver);
  }
  if (!adminMessages || adminMessages->empty()) return;
  // The service hands the lines over, at once or later, so the callback holds the view weakly and
  // checks it before adding them.
  _adminMessageService.CheckGiftChatRoutine(senderId, *adminMessages, [self = weak<SpeakersRoomScreenView>()](const std::vector<GiftAnswerMessageData>& lines) {
    auto* v = self.get();
    if (!v) return;
    for (const auto& line : lines)
      if (std::string text = SpeakersGiftAnswerText(line); !text.empty()) {
        SpeakersChatLine answer{kSpeakersRoomLineAuthor, std::move(text)};
        answer.userId = SpeakersGiftAnswerSender(line);
        // A line that names its sender can be pressed to open that sender's menu. With sender 0 it
        // is shown as plain text, and the novice mark is not set either.
        answer.giftAnswer = answer.userId != 0;
        answer.noviceGiftAnswer = answer.giftAnswer && SpeakersGiftAnswerIsNovice(line);
        v->AddLine(answer);
      }
  });
}

void SpeakersRoomScreenView::RefreshAdminMessagePanel() {
  // The panel follows the text that the message part holds, so a template without that part shows
  // no panel.
  const bool hasText = _adminMessageText && !_adminMessageText->text().empty();
  if (_adminMessagePanel) _adminMessagePanel->SetActive(hasText);
}

void SpeakersRoomScreenView::OnAdminMessageButtonPressed() {
  if (auto* m = _viewModel()) m->OpenAdminMessage();
}

void SpeakersRoomScreenView::HideOwnerBlock() {
  if (_settingsPanel) _settingsPanel->Hide();
}

// Opens the gift shop for the seated speakers together. The press is counted first, even if there
// turns out to be nobody to give to.
void SpeakersRoomScreen::ShowGiftsAndCollectionsShopForMultipleUsers() {
  Statistic::Send("speakers_room_button_click", "gift_button_chat", std::to_string(_roomId));
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  auto* view = _view();
  if (!room || !view || !links || !links->showSpeakersGiftShop) return;
  // One receiver a slot, in the slots' order.
  std::vector<ProfileTarget> targets;
  // Going by slot number gives the order 1, 2, 3 whatever order the players are stored in. Empty
  // slots and players without a profile add nothing.
  for (int32_t slotId = 1; slotId <= kSlotCount; ++slotId)
    for (const auto& player : room->players)
      if (player.voiceSlot == slotId && player.profile) targets.emplace_back(player.profile, view->SlotRect(slotId));
  if (targets.empty()) {
    Logg::Log("[SpeakersRoomScreen] No speaker to give gifts to");
    return;
  }
  auto config = Config::Current::speakersRoomConfig();
  links->showSpeakersGiftShop(std::move(targets), config ? config->shopGifts : std::vector<uint32_t>{});
}

// Null for a number out of range or a slot without a button. The parts are bound first, as the
// question may come before the first drawing.
engine::RectTransform* SpeakersRoomScreenView::SlotRect(int32_t slotId) {
  BindSlots();
  if (slotId < 1 || slotId > SpeakersRoomScreen::kSlotCount || !_slotButtons[slotId - 1]) return nullptr;
  return engine::RectTransform::Of(_slotButtons[slotId - 1]->sceneObject());
}

void SpeakersRoomScreenView::OnGiftButtonPressed() {
  if (auto* model = _viewModel()) model->ShowGiftsAndCollectionsShopForMultipleUsers();
}

void SpeakersRoomScreenView::OnInviteFriendBtnPressed() {
  auto* model = _viewModel();
  if (!model || !_inviteFriendButton) return;
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  // The request is tied to the invite button and ends with the state that TryInviteFriend
  // completes or passes on to the controller. The model is held weakly inside and checked when the
  // routine starts.
  _requests.Start(
      _inviteFriendButton,
      [owner](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        if (!screen) return [](Merovint::Utils::ProgressStatePtr s) -> engine::Routine { s->OnFailed("gone"); co_return; }(state);
        return screen->TryInviteFriend(state);
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }},
      UI::AfterSuccess::TakesPresses);
}

void SpeakersRoomScreenView::OnLeavePressed() {
  // The offer is stopped before the exit begins, so that it does not appear in the chat of a room
  // that is being left.
  StopJoinSlotTimer();
  if (auto* m = _viewModel()) m->Leave();
}

}  // namespace Vorl

namespace {
// Registers the chat's and the menus' components by name during static initialisation, before a
// template can ask for them.
[[maybe_unused]] const bool kSpeakersRoomViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SpeakersChatLineItem>("SpeakersChatLineItem");
  engine::ComponentRegistry::Register<Vorl::SpeakersChatListAdapter>("SpeakersChatListAdapter");
  engine::ComponentRegistry::Register<Vorl::SpeakersMenuButtonsPanel>("SpeakersMenuButtonsPanel");
  engine::ComponentRegistry::Register<Vorl::SpeakersProfilePanel>("SpeakersProfilePanel");
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomFavoriteButtonView>("SpeakersRoomFavoriteButtonView");
  return true;
}();
}  // namespace
