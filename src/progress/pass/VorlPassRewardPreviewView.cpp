/*
 * Previews one prize of a set on a page that can be set up again and again. Setup first clears
 * what the previous prize left behind, then activates the one view that fits the prize type, hands
 * it the entry at the given index and sets the title. The smaller previews bind their own parts
 * and load their own pictures, and the page's profile-dependent views use the signed-in player's
 * card. Results that arrive later, such as an image size, emoticon data or a click, come back
 * through weak references, because the page may be gone by then.
 */
#include "progress/pass/VorlPassRewardPreviewView.h"

#include <charconv>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/AnimatedImage.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "progress/pets/PetsProbabilityPopup.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/MessageStickers.h"
#include "ui/widgets/ChatMessageFrameView.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/EmoticonsAnimationComponent.h"
#include "ui/widgets/effects/StickerPicture.h"
#include "ui/widgets/player/GoodsAvatarSlot.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"

using Merovint::Utils::CoroutinesHost;

namespace Vorl {

VORL_PART_BINDING(AnimatedImage);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::NameWithColor);
VORL_PART_BINDING(Chat::ChatMessageFrameView);
VORL_PART_BINDING(Widgets::GoodsAvatarSlot);
VORL_PART_BINDING(UI::ProductViewAdditionalImage);
VORL_PART_BINDING(LeagueRewardEffect);
VORL_PART_BINDING(Widgets::StickerPicture);
VORL_PART_BINDING(VorlPassBottlePreview);
VORL_PART_BINDING(VorlPassBackgroundPreview);
VORL_PART_BINDING(VorlPassChatMessageFramePreview);
VORL_PART_BINDING(VorlPassRoomBackgroundPreview);
VORL_PART_BINDING(VorlPassPetBoxPreview);
VORL_PART_BINDING(EmoticonsAnimationComponent);
VORL_PART_BINDING(PetsProbabilityPopup);

namespace {

// Registers the classes by name while the program's static objects are initialized; the constant
// exists only for that side effect.
[[maybe_unused]] const bool kPreviewViewsRegistered = [] {
  engine::ComponentRegistry::Register<VorlPassRewardPreviewView>("VorlPassRewardPreviewView");
  engine::ComponentRegistry::Register<VorlPassBackgroundPreview>("VorlPassBackgroundPreview");
  engine::ComponentRegistry::Register<VorlPassBottlePreview>("VorlPassBottlePreview");
  engine::ComponentRegistry::Register<VorlPassChatMessageFramePreview>("VorlPassChatMessageFramePreview");
  engine::ComponentRegistry::Register<VorlPassPetBoxPreview>("VorlPassPetBoxPreview");
  return true;
}();

const GameConfig* PreviewGameConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

// The signed-in player's card; none before sign-in.
const ProfileReadOnly* PreviewOwnProfile() {
  // The card is handed out only with a non-zero userId, so callers treat null as nobody signed in.
  PlayerStats* stats = PlayerStats::Current();
  return stats && stats->profile().userId ? PlayerStats::readOnly()->profile() : nullptr;
}

void LoadPreviewAvatar(Widgets::PlayerAvatar* avatar, const ProfileReadOnly* profile) {
  if (!avatar) return;
  // Without a photo the avatar is reset, so a page used again does not keep the picture of an
  // earlier profile.
  if (profile && profile->photo()) avatar->LoadAvatar(profile->photo(), false);
  else avatar->Reset();
}

// A background's id is its number as text; an id that is no number has no picture.
std::optional<int> PreviewBackgroundNumber(const std::string& id) {
  // The whole text must be a number: "12" gives 12, while "12a" stops before the end and gives
  // nothing. An empty text, a leading space and a value too large for int fail as well.
  int value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return value;
}

// The product pages' titles; a product outside the table has none.
const char* PreviewProductTitleKey(ProductType id, const char*& english) {
  // `english` is written only together with a key. For a product outside the table it keeps the
  // caller's value and the null key makes SetTitle clear the title.
  switch (id) {
    case ProductType::Coins: english = "Coins"; return "products_name_coins";
    case ProductType::Chance: english = "Chance"; return "ostrel_chance";
    case ProductType::Kick: english = "Kick"; return "ostrel_kick";
    case ProductType::WheelOfFortune: english = "Wheel of fortune"; return "wheel_of_fortune";
    case ProductType::Food: english = "Treat"; return "ostrel_pet_treat";
    case ProductType::AlbumsSticker: english = "Random sticker"; return "products_name_albumssticker";
    default: return nullptr;
  }
}

}  // namespace

// ---- Profile background

void VorlPassBackgroundPreview::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
// Takes the listener off the image's event before this preview goes away.
void VorlPassBackgroundPreview::OnDestroying() { StopListening(); }

void VorlPassBackgroundPreview::StopListening() {
  // Zero stands for no registration, so calling this twice, or before any Setup, does nothing.
  if (_sizeReady && _backgroundAnimatedImage) _backgroundAnimatedImage->OnImageSizeReady.RemoveRegistration(_sizeReady);
  _sizeReady = 0;
}

bool VorlPassBackgroundPreview::hourglassShown() const { return _loadingHourglass && _loadingHourglass->isActive(); }

// Handles still and animated backgrounds with separate picture parts. The still one is visible
// from the start, while the animated one stays hidden behind the hourglass until its size is
// known.
void VorlPassBackgroundPreview::Setup(const std::string& bgId, bool isAnimated) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UI::Dialogs::SetShown(_bg ? _bg->sceneObject() : nullptr, !isAnimated);
  UI::Dialogs::SetShown(_backgroundAnimatedImage ? _backgroundAnimatedImage->sceneObject() : nullptr, false);
  UI::Dialogs::SetShown(_loadingHourglass, false);
  // Drops the listener of an earlier Setup, so there is at most one registration and _sizeReady
  // always refers to it.
  StopListening();
  const GameConfig* config = PreviewGameConfig();
  const std::optional<int> number = PreviewBackgroundNumber(bgId);
  // Cleared first, so an id that is no number, or a missing config, leaves an empty address and no
  // load starts.
  _url.clear();
  if (config && number)
    _url = isAnimated ? config->GetAnimatedBackgroundImageUrl(*number) : config->GetBackgroundImageUrl(*number);
  if (!isAnimated) {
    if (_bg && !_url.empty()) _bg->Load(_url, 0.3f);
  } else if (_backgroundAnimatedImage && !_url.empty()) {
    // Shown only when an animation is really requested; with an empty address it stays hidden
    // instead of turning forever.
    UI::Dialogs::SetShown(_loadingHourglass, true);
    // The animation shows once its first frame has a size; until then the hourglass turns.
    _sizeReady = _backgroundAnimatedImage->OnImageSizeReady.Add([self = weak<VorlPassBackgroundPreview>()](const engine::Vector2&) {
      // The event belongs to the image and may fire after this preview is destroyed; the callback
      // then does nothing.
      auto* preview = self.get();
      if (!preview) return;
      UI::Dialogs::SetShown(preview->_backgroundAnimatedImage->sceneObject(), true);
      UI::Dialogs::SetShown(preview->_loadingHourglass, false);
    });
    // Started after the listener is added, so a size that is ready at once is not missed.
    _backgroundAnimatedImage->SetAnimatedImageWithURL(_url);
  }
  // The avatar is filled for both kinds of background, and also when the background has no
  // address.
  LoadPreviewAvatar(_playerIcon, PreviewOwnProfile());
}

// ---- Bottle

void VorlPassBottlePreview::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
// The turn runs on CoroutinesHost and does not end with this component by itself.
void VorlPassBottlePreview::OnDestroying() { CoroutinesHost::StopCoroutine(_spin); }

void VorlPassBottlePreview::Setup(const std::string& imageUrl) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _url = imageUrl;
  // The picture is searched among the bottle's children, inactive ones included. With an empty
  // address no load starts, but the bottle still turns.
  if (auto* image = _bottle ? _bottle->FindComponentInChildren<RemoteRawImage>(true) : nullptr; image && !_url.empty())
    image->Load(_url, 0.3f);
  FakeRotate();
}

void VorlPassBottlePreview::FakeRotate() {
  // Stopped before the handle is overwritten; otherwise the earlier turn could no longer be
  // stopped and would move the same bottle.
  CoroutinesHost::StopCoroutine(_spin);
  if (_bottle) _spin = CoroutinesHost::StartCoroutine(VorlPassPrizePreview::Spin(engine::RectTransform::Of(_bottle)));
}

// ---- Chat frame

void VorlPassChatMessageFramePreview::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Accepts a null profile: the frame then uses the male gender, the name is empty, the avatar is
// reset and no gradient is passed.
void VorlPassChatMessageFramePreview::Setup(const std::string& id, const ProfileReadOnly* profile) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _frameId = id;
  // Another player's line: the frame a line of someone else's shows.
  if (_chatMessageFrameView) _chatMessageFrameView->UpdateFrame(id, profile ? profile->gender() : Gender::Male, false);
  LoadPreviewAvatar(_playerAvatar, profile);
  if (_nameWithInfo) _nameWithInfo->SetText(profile ? profile->firstName() : std::string());
  if (_messageGradient) _messageGradient->SetColoredName(profile ? profile->messageColorGradient() : nullptr);
}

// ---- Pet box

void VorlPassPetBoxPreview::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Kept for the page, which uses this rect to place the probability popup when the hint button is
  // pressed.
  if (_petBoxImage) _rectTransform = engine::RectTransform::Of(_petBoxImage->sceneObject());
}

void VorlPassPetBoxPreview::InitPetBox(int32_t type) {
  // Setup of the page may come before this component's own creation call, so the binding is made
  // here on demand. If the image is still missing after that, the layout has none and nothing is
  // loaded.
  if (!_petBoxImage) OnCreated();
  if (!_petBoxImage) return;
  _petBoxImage->sceneObject()->SetActive(true);
  _url = PetsResourcesProvider::GetPetBoxIconUrl(type, PetBoxIconSize::big);
  _petBoxImage->Load(_url, 0.3f);
}

// ---- The page

void VorlPassRewardPreviewView::OnCreated() { Bind(); }

// Called on creation and at the start of each Setup, so Setup works in either order.
void VorlPassRewardPreviewView::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void VorlPassRewardPreviewView::HideVisuals() {
  // Has to name each view that Setup can activate. One left out would stay on screen under the
  // next prize. shownVisual lists the same ten views, so a new view belongs in both places.
  engine::SceneObject* visuals[] = {
      _goodsView ? _goodsView->sceneObject() : nullptr,
      _productView ? _productView->sceneObject() : nullptr,
      _effectView ? _effectView->sceneObject() : nullptr,
      _stickerView ? _stickerView->sceneObject() : nullptr,
      _bottleView ? _bottleView->sceneObject() : nullptr,
      _backgroundView ? _backgroundView->sceneObject() : nullptr,
      _chatMessageFrameView ? _chatMessageFrameView->sceneObject() : nullptr,
      _roomBackgroundPreview ? _roomBackgroundPreview->sceneObject() : nullptr,
      _petBoxPreview ? _petBoxPreview->sceneObject() : nullptr,
      _emoticonPreview ? _emoticonPreview->sceneObject() : nullptr,
  };
  for (engine::SceneObject* visual : visuals) UI::Dialogs::SetShown(visual, false);
}

// A null key clears the title, which Setup uses to remove the previous prize's name before it
// knows the new one.
void VorlPassRewardPreviewView::SetTitle(const char* key, const char* english) {
  if (_title) _title->SetText(key ? UI::Dialogs::Loc(key, english) : std::string());
}

std::string VorlPassRewardPreviewView::titleText() const { return _title ? _title->text() : std::string(); }

bool VorlPassRewardPreviewView::titleShown() const {
  if (!_title) return false;
  // The parent counts too, because a pet box page hides the title through its parent. Only these
  // two objects are looked at, not those further up.
  engine::SceneObject* parent = _title->sceneObject()->parent();
  return _title->sceneObject()->isActive() && (!parent || parent->isActive());
}

bool VorlPassRewardPreviewView::hintShown() const { return _hint && _hint->sceneObject()->isActive(); }
bool VorlPassRewardPreviewView::hintButtonShown() const { return _hintButton && _hintButton->sceneObject()->isActive(); }

// Returns the member name of the first active view in this order, or an empty string when none is
// active. Setup activates at most one, so the order does not matter after it.
std::string VorlPassRewardPreviewView::shownVisual() const {
  const std::pair<const char*, engine::Component*> visuals[] = {
      {"_goodsView", _goodsView},
      {"_productView", _productView},
      {"_effectView", _effectView},
      {"_stickerView", _stickerView},
      {"_bottleView", _bottleView},
      {"_backgroundView", _backgroundView},
      {"_chatMessageFrameView", _chatMessageFrameView},
      {"_roomBackgroundPreview", _roomBackgroundPreview},
      {"_petBoxPreview", _petBoxPreview},
      {"_emoticonPreview", _emoticonPreview},
  };
  for (const auto& [name, part] : visuals)
    if (part && part->sceneObject()->isActive()) return name;
  return {};
}

// The caller must have checked _goodsView, which is used here without a test.
void VorlPassRewardPreviewView::ShowGood(const ExpiredGood& good) {
  const ProfileReadOnly* own = PreviewOwnProfile();
  _goodsView->sceneObject()->SetActive(true);
  // The good fills only the position of its own type: a hat goes in as the second item while the
  // frame and the icon are null.
  _goodsView->Initialize(own ? own->photo() : nullptr, own ? own->gender() : Gender::Female, own ? own->firstName() : std::string(),
                         good.type == Artifact::Type::Frames ? &good : nullptr, good.type == Artifact::Type::Hats ? &good : nullptr,
                         good.type == Artifact::Type::Icons ? &good : nullptr, 0);
  const GameConfig* config = PreviewGameConfig();
  const Config::InventoryConfig* inventory = config ? config->inventory.get() : nullptr;
  // The title follows the inventory config rather than the type alone. A good whose type matches
  // none of the three groups, or a missing config, gives an empty title.
  auto inGroup = [&](const Config::InventoryGroup* group) { return group && group->type == good.type; };
  if (inventory && inGroup(inventory->iconsGroup)) SetTitle("icon", "Icon");
  else if (inventory && inGroup(inventory->hatsGroup)) SetTitle("hat", "Hat");
  else if (inventory && inGroup(inventory->framesGroup)) SetTitle("frame", "Frame");
  else SetTitle(nullptr, nullptr);
}

// Everything up to the check for a null prize is reset and runs on each call, so a null prize
// yields an empty page rather than the previous one. The switch then chooses the view; a missing
// view part does not stop the title of most types from being set.
void VorlPassRewardPreviewView::Setup(VorlPassPrizeType type, const std::shared_ptr<PrizesBasic>& prize,
                                      EmoticonAnimationLoad onEmoticonAnimationPlayed, int idx) {
  Bind();
  _type = type;
  // Zero means that no sticker is on view; the sticker case sets the id only after all its checks
  // pass.
  _shownSticker = 0;
  // Held for the hint button, whose press comes later. It becomes null for prizes without a box,
  // so the press has nothing to show.
  _petBox = prize ? prize->petBox : nullptr;
  HideVisuals();
  if (_hint) _hint->sceneObject()->SetActive(false);
  if (_title) {
    // Undoes a pet box page, which hides the title. The parent is activated only when it is not
    // the page itself, so Setup never makes a page visible that its owner has hidden.
    _title->sceneObject()->SetActive(true);
    if (engine::SceneObject* parent = _title->sceneObject()->parent(); parent && parent != sceneObject()) parent->SetActive(true);
  }
  SetTitle(nullptr, nullptr);
  if (_hintButton) {
    // Hidden for each prize; only the pet box case turns it on again.
    _hintButton->sceneObject()->SetActive(false);
    // The listener is added once for the life of the page. Without the flag each Setup would add
    // another, and after three calls one click would run the handler three times.
    if (!_hintListening) {
      _hintListening = true;
      _hintButton->onClick.AddListener([self = weak<VorlPassRewardPreviewView>()] {
        auto* page = self.get();
        if (!page) return;
        // The box and its rect are read from the page at the time of the click, not captured, so
        // the single listener always acts on the prize set up last.
        VorlPassPetBoxPreview* box = page->_petBoxPreview;
        page->OnHintButtonPressed(page->_petBox, box ? box->rectTransform() : nullptr);
      });
    }
  }
  if (!prize) return;
  // A page past the end of its list (a reward changed under the dialog) stays empty.
  auto at = [idx](const auto& list) { return idx >= 0 && static_cast<size_t>(idx) < list.size() ? &list[static_cast<size_t>(idx)] : nullptr; };
  switch (type) {
    case VorlPassPrizeType::good:
      // The title is set inside ShowGood, so a missing good leaves it empty. With two goods, idx 0
      // and 1 find one, while 2 and -1 give null.
      if (const ExpiredGood* good = at(prize->goods); good && _goodsView) ShowGood(*good);
      return;
    case VorlPassPrizeType::effect: {
      // Kept in a local, because `effect` points into this list and must stay valid until
      // Initialize has run.
      const std::vector<EffectItem> effects = prize->effects.allEffects();
      if (const EffectItem* effect = at(effects); effect && _effectView) {
        _effectView->sceneObject()->SetActive(true);
        _effectView->Initialize(*effect);
      }
      SetTitle("ostrel_effect", "Effect");
      return;
    }
    case VorlPassPrizeType::product: {
      const ProductBasic* product = at(prize->products);
      // Returns before the title is chosen, since the title depends on which product it is and not
      // just on the prize type.
      if (!product) return;
      if (_productView) {
        _productView->sceneObject()->SetActive(true);
        _productView->Initialize(*product);
      }
      const char* english = "";
      const char* key = PreviewProductTitleKey(product->id, english);
      SetTitle(key, english);
      return;
    }
    case VorlPassPrizeType::sticker: {
      SetTitle("ostrel_message_stickers_last_message", "Sticker");
      const int32_t* stickerId = at(prize->messageStickers);
      // The sticker must also be known to the sticker source. If any of these is missing, the page
      // shows the title alone.
      if (!stickerId || !_stickers || !_stickerView || !_stickers->GetStickerByStickerId(*stickerId)) return;
      _shownSticker = *stickerId;
      _stickerView->sceneObject()->SetActive(true);
      _stickerView->Initialize(_stickers, *stickerId, nullptr, true);
      return;
    }
    case VorlPassPrizeType::background:
    case VorlPassPrizeType::animatedBackground: {
      // Both kinds take their entry from the goods list; the flag selects the address, the picture
      // part and the title.
      const bool animated = type == VorlPassPrizeType::animatedBackground;
      if (const ExpiredGood* good = at(prize->goods); good && _backgroundView) {
        _backgroundView->sceneObject()->SetActive(true);
        _backgroundView->Setup(good->id, animated);
      }
      if (animated) SetTitle("ostrel_profile_animated_background", "Profile Animated Background");
      else SetTitle("ostrel_profile_background", "Profile Background");
      return;
    }
    case VorlPassPrizeType::bottle: {
      const int32_t* bottle = at(prize->bottles);
      const GameConfig* config = PreviewGameConfig();
      if (bottle && _bottleView) {
        _bottleView->sceneObject()->SetActive(true);
        // Without a config an empty address is passed, which the bottle preview accepts.
        _bottleView->Setup(config ? config->GetBottleImageUrl(*bottle) : std::string());
      }
      SetTitle("ostrel_bottle", "Bottle");
      return;
    }
    case VorlPassPrizeType::petBox:
      if (_title) {
        // Hides the title together with its surrounding object. If that object is the page itself,
        // only the title is hidden, as otherwise the whole preview would vanish.
        engine::SceneObject* parent = _title->sceneObject()->parent();
        (parent && parent != sceneObject() ? parent : _title->sceneObject())->SetActive(false);
      }
      // A prize has a single pet box, so idx plays no part here.
      if (_petBoxPreview && prize->petBox) {
        _petBoxPreview->sceneObject()->SetActive(true);
        _petBoxPreview->InitPetBox(prize->petBox->type);
      }
      // Pressing it opens the probability popup through the listener added above.
      if (_hintButton) _hintButton->sceneObject()->SetActive(true);
      return;
    case VorlPassPrizeType::chatMessageFrame:
      if (const ExpiredGood* good = at(prize->goods); good && _chatMessageFrameView) {
        _chatMessageFrameView->sceneObject()->SetActive(true);
        // The signed-in player's name and avatar fill the sample line, although it is drawn as a
        // line from someone else.
        _chatMessageFrameView->Setup(good->id, PreviewOwnProfile());
      }
      SetTitle("ostrel_inventory_message_frame_title", "Message Frame");
      return;
    case VorlPassPrizeType::roomBackground:
      if (const ExpiredGood* good = at(prize->goods); good && _roomBackgroundPreview) {
        _roomBackgroundPreview->sceneObject()->SetActive(true);
        // The id goes in as text; unlike a profile background it is not turned into a number.
        _roomBackgroundPreview->Setup(good->id);
      }
      SetTitle("ostrel_room_background", "Room Background");
      return;
    case VorlPassPrizeType::emoticon:
      if (_emoticonPreview) _emoticonPreview->sceneObject()->SetActive(true);
      SetTitle("ostrel_emoticon_title", "Emoticon");
      // The page does not load the animation itself but asks through the callback, and only for a
      // positive id. The preview object and the title are already set by then, so a callback that
      // answers at once finds them ready.
      if (onEmoticonAnimationPlayed && prize->emoticon && *prize->emoticon > 0)
        onEmoticonAnimationPlayed(*prize->emoticon, [self = weak<VorlPassRewardPreviewView>()](
                                                        std::shared_ptr<const Widgets::EmoticonDataAsset> data) {
          auto* page = self.get();
          // Nothing plays when the page is gone, the data is null or the view part is missing.
          if (page && data && page->_emoticonPreview) page->_emoticonPreview->PlayLoopAnimation(*data);
        });
      return;
    default:
      return;
  }
}

void VorlPassRewardPreviewView::OnHintButtonPressed(const std::shared_ptr<PetBox>& petBox, engine::RectTransform* rect) {
  // A press without a box or a popup part is ignored.
  if (!petBox || !_hint) return;
  _hint->sceneObject()->SetActive(true);
  // Without a rect the popup gets a default rectangle; the popup is activated before Show is
  // called.
  _hint->Show(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, petBox->type);
}

}  // namespace Vorl
