// A player's card: copies, active goods and effects with their change events, and the display
// names with icons and clan emblem.
#include "net/records/ShortProfile.h"

#include <algorithm>

#include "core/utils/common/Extensions.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/TextUtils.h"
#include "data/player/PlayerConfigSource.h"

namespace Vorl {

namespace {

// The returned word replaces the {size} placeholder in icon address templates, so it has to match
// the names the image addresses use. Any size other than Header and Large falls back to "small".
const char* ShortProfileCardSizeName(IconSize size) {
  switch (size) {
    case IconSize::Header: return "header";
    case IconSize::Large: return "large";
    default: return "small";
  }
}

// ImageTag writes this number behind a minus sign, so Large, with 15, becomes y=-15. The offsets
// do not follow the order of the enum: Header gets 10, less than Large.
int VerticalOffset(IconSize size) {
  switch (size) {
    case IconSize::Header: return 10;
    case IconSize::Large: return 15;
    default: return 5;
  }
}

// Replaces in place: the text is moved out, rewritten and assigned back. An empty pattern leaves
// the text as it was, while an empty replacement simply removes the pattern.
void ReplaceAllInCard(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), what, with);
}

// Returns empty markup for a refused address, so callers can join the result to a name without
// testing it. An inverse Header image ends up with y=-10 followed by xInv=true; otherwise the xInv
// attribute is left out altogether.
engine::Markup ImageTag(const std::string& url, IconSize size, bool inverse = false) {
  // The address comes from the server: a quote in it would end the tag early.
  if (url.find_first_of("\"<>") != std::string::npos) return {};
  std::string tag = "<url=\"" + url + "\" y=-" + std::to_string(VerticalOffset(size));
  if (inverse) tag += " xInv=true";
  return engine::Markup(tag + ">");
}

// The pointer leads into the group's own items, so it must not outlive the group or a change to
// that list. When an id occurs twice, the first entry wins.
const InventoryItem* FindItem(const Config::InventoryGroup& group, const std::string& id) {
  for (const auto& item : group.items)
    if (item.id == id) return &item;
  return nullptr;
}

// Works on a copy of the group's template, which stays reusable for the next icon. The id goes in
// last, so placeholder-like text inside an id is not expanded by the earlier replacements.
std::string IconUrl(const Config::InventoryGroup& group, IconSize size, const std::string& iconId) {
  std::string url = group.template_;
  ReplaceAllInCard(url, "{size}", ShortProfileCardSizeName(size));
  ReplaceAllInCard(url, "{resolution}", Utils::Resolution::currentName());
  ReplaceAllInCard(url, "{id}", iconId);
  return url;
}

// Gives each copy a gradient object of its own, because SetProfileData writes new colours into
// existing objects and a shared one would recolour the copy too. A null source yields a default
// gradient, so the result is never null.
std::shared_ptr<ColorGradient> CopyGradient(const std::shared_ptr<ColorGradient>& g) {
  return g ? std::make_shared<ColorGradient>(*g) : std::make_shared<ColorGradient>();
}

}  // namespace

// ---- Copies

ShortProfile ShortProfile::CopyCard(const ShortProfile& other) {
  ShortProfile p;
  p.userId = other.userId;
  p.firstName = other.firstName;
  p.photo = other.photo;
  p.gender = other.gender;
  p.badgeType = other.badgeType;
  p.vipSystemLevelId = other.vipSystemLevelId;
  p.canPeekGuests = other.canPeekGuests;
  p.youBlocked = other.youBlocked;
  p.isPlayerWithDefaultPhoto = other.isPlayerWithDefaultPhoto;
  p.avatarMaskId = other.avatarMaskId;
  p.avatarRotationDegrees = other.avatarRotationDegrees;
  p.canUploadImage = other.canUploadImage;
  p.isLockedMessengerDialog = other.isLockedMessengerDialog;
  p.voiceMessageSettings = other.voiceMessageSettings;
  p.activeGoods = other.activeGoods;
  p.nameColorGradient = CopyGradient(other.nameColorGradient);
  p.messageColorGradient = CopyGradient(other.messageColorGradient);
  p.achievementMedals = other.achievementMedals;
  p.todActivities = other.todActivities;
  return p;
}

// Carries more than CopyCard: the dating, dialog and profile completion records come along too, as
// shared pointers. Active effects are left out here as well.
ShortProfile::ShortProfile(const ShortProfileReadOnly& other) {
  const ShortProfile* o = other.record();
  // A view without a record produces a default card, and the reads below rely on this check.
  if (!o) return;
  userId = o->userId;
  firstName = o->firstName;
  photo = o->photo;
  gender = o->gender;
  badgeType = o->badgeType;
  vipSystemLevelId = o->vipSystemLevelId;
  canPeekGuests = o->canPeekGuests;
  youBlocked = o->youBlocked;
  isPlayerWithDefaultPhoto = o->isPlayerWithDefaultPhoto;
  canUploadImage = o->canUploadImage;
  voiceMessageSettings = o->voiceMessageSettings;
  isLockedMessengerDialog = o->isLockedMessengerDialog;
  avatarMaskId = o->avatarMaskId;
  avatarRotationDegrees = o->avatarRotationDegrees;
  datingGoalsProgress = o->datingGoalsProgress;
  datingGoalsAdvancedProgress = o->datingGoalsAdvancedProgress;
  personalDialogSettings = o->personalDialogSettings;
  profileCompletionState = o->profileCompletionState;
  nameColorGradient = CopyGradient(o->nameColorGradient);
  messageColorGradient = CopyGradient(o->messageColorGradient);
  // The goods are rebuilt from their read-only views, one new ExpiredGood for each non-null view,
  // in the card's order.
  for (const auto* good : other.activeGoods())
    if (good) activeGoods.emplace_back(*good);
  achievementMedals = o->achievementMedals;
  todActivities = o->todActivities;
}

// ---- Queries

const ExpiredGood* ShortProfile::GetActiveItem(Artifact::Type type) const {
  for (const auto& good : activeGoods)
    if (good.type == type) return &good;
  return nullptr;
}

// Still and animated backgrounds share one slot, so whichever comes first in the list is the
// answer. SwitchActiveGood keeps the two from being worn together.
const ExpiredGood* ShortProfile::GetActiveBackground() const {
  for (const auto& good : activeGoods)
    if (good.type == Artifact::Type::Backgrounds || good.type == Artifact::Type::AnimatedBackground) return &good;
  return nullptr;
}

const ActiveEffect* ShortProfile::GetActiveEffect(EffectType type) const {
  for (const auto& effect : activeEffects)
    if (effect.effectType == type) return &effect;
  return nullptr;
}

bool ShortProfile::CheckActivityAvailable(ActivityTypeEnum type) const {
  for (const auto& activity : todActivities)
    if (activity.type == type) return true;
  return false;
}

// The worn good does not say whether it is animated, so its id is looked up in the configured
// hats. No hat, no hats group or an id the group lacks all give false.
bool ShortProfile::isAnimatedActiveHat() const {
  const ExpiredGood* hat = GetActiveHat();
  if (!hat) return false;
  const Config::InventoryGroup* hats = PlayerConfigSource::Current().hatsGroup();
  if (!hats) return false;
  for (const auto& item : hats->items)
    if (item.id == hat->id) return item.isAnimated();
  return false;
}

// ---- Changes

void ShortProfile::SwitchActiveGood(const ExpiredGood& newGood) {
  // While the card lists the UglyItem activity, hats and frames cannot be changed. The call then
  // ends without touching the goods or raising an event.
  if ((newGood.type == Artifact::Type::Hats || newGood.type == Artifact::Type::Frames) &&
      CheckActivityAvailable(ActivityTypeEnum::UglyItem))
    return;
  // Copied before the old goods go: the new good may be one of this card's own worn goods.
  ExpiredGood copy;
  // Only the Artifact part is assigned as a whole. The ExpiredGood fields to be kept are copied by
  // name below, so a new field there needs its own line.
  static_cast<Artifact&>(copy) = static_cast<const Artifact&>(newGood);
  copy.isLocked = false;
  copy.level = newGood.level;
  copy.finishTime = newGood.finishTime;
  copy.displayLevel = newGood.displayLevel;
  // Taken from the copy before it is moved into the list. By the time of the event the copy has
  // been moved from, and newGood may refer to an erased entry.
  const Artifact::Type type = copy.type;
  const bool background = type == Artifact::Type::Backgrounds || type == Artifact::Type::AnimatedBackground;
  // Frees the slot the new good will take. With a hat and an AnimatedBackground worn, switching to
  // Backgrounds removes the animated one, keeps the hat and leaves two goods.
  std::erase_if(activeGoods, [&](const ExpiredGood& g) {
    if (background) return g.type == Artifact::Type::Backgrounds || g.type == Artifact::Type::AnimatedBackground;
    return g.type == type;
  });
  activeGoods.push_back(std::move(copy));
  // Raised last, so a subscriber that reads the card finds the new good already in place.
  FireActiveGoodChangedEvent(type);
}

// Removes the exact type only; the two background types are not treated as a pair here. With
// fireEvent set, the event is raised even if nothing of that type was worn.
void ShortProfile::DeactivateGood(Artifact::Type type, bool fireEvent) {
  std::erase_if(activeGoods, [&](const ExpiredGood& g) { return g.type == type; });
  if (fireEvent) FireActiveGoodChangedEvent(type);
}

void ShortProfile::SwitchActiveEffect(const EffectItem& effect) {
  // One effect per type: the previous one leaves before the new one is added, and effects of other
  // types stay.
  std::erase_if(activeEffects, [&](const ActiveEffect& e) { return e.effectType == effect.type; });
  activeEffects.emplace_back(effect);
  onActiveEffectChanged.Invoke();
}

void ShortProfile::SwitchActiveEffect(const EffectItemReadOnly& effect) {
  // The effect is built before the erase, so the view is not read again once entries have been
  // removed.
  ActiveEffect worn(effect);
  std::erase_if(activeEffects, [&](const ActiveEffect& e) { return e.effectType == worn.effectType; });
  activeEffects.push_back(std::move(worn));
  onActiveEffectChanged.Invoke();
}

// Raises no event of its own; a caller whose subscribers must know follows up with
// FireActiveEffectChangedEvent.
void ShortProfile::DeactivateEffect(EffectType type) {
  std::erase_if(activeEffects, [&](const ActiveEffect& e) { return e.effectType == type; });
}

// All effect types share one event without an argument, so the type is ignored and subscribers
// have to read the effects again.
void ShortProfile::FireActiveEffectChangedEvent(EffectType) { onActiveEffectChanged.Invoke(); }

// Maps a good's type to its event. A type without a case ends in the default and notifies nobody,
// so a new wearable type needs a case here before widgets can react to it.
void ShortProfile::FireActiveGoodChangedEvent(Artifact::Type type) {
  using T = Artifact::Type;
  switch (type) {
    case T::Frames: onActiveFrameChanged.Invoke(); break;
    case T::Hats: onActiveHatChanged.Invoke(); break;
    case T::Icons: onActiveIconChanged.Invoke(); break;
    case T::Bottles: onActiveBottleChanged.Invoke(); break;
    case T::Backgrounds:
    case T::AnimatedBackground: onActiveBackgroundChanged.Invoke(); break;
    case T::Badges: onActiveBadgeChanged.Invoke(); break;
    case T::NameColors: onActiveNameColorChanged.Invoke(); break;
    case T::MessageColors: onActiveMessageColorChanged.Invoke(); break;
    case T::MessageFrame: onActiveMessageFrameChanged.Invoke(); break;
    case T::RoomBackground: onActiveRoomBackgroundChanged.Invoke(); break;
    case T::MutualVorlAnimation: onActiveMutualVorlAnimationChanged.Invoke(); break;
    default: break;
  }
}

// Refreshes the card in place, so its subscribers stay attached, but no change event is raised.
// Active effects, age and clan keep their present values.
void ShortProfile::SetProfileData(const ShortProfile& other) {
  userId = other.userId;
  firstName = other.firstName;
  photo = other.photo;
  gender = other.gender;
  vipSystemLevelId = other.vipSystemLevelId;
  youBlocked = other.youBlocked;
  isPlayerWithDefaultPhoto = other.isPlayerWithDefaultPhoto;
  canUploadImage = other.canUploadImage;
  voiceMessageSettings = other.voiceMessageSettings;
  isLockedMessengerDialog = other.isLockedMessengerDialog;
  avatarMaskId = other.avatarMaskId;
  avatarRotationDegrees = other.avatarRotationDegrees;
  badgeType = other.badgeType;
  isKickImmune = other.isKickImmune;
  // The gradient objects stay: widgets hold them.
  auto update = [](std::shared_ptr<ColorGradient>& own, const std::shared_ptr<ColorGradient>& theirs) {
    // A missing gradient on the other card means no news, so the present colours stay.
    if (!theirs) return;
    if (own) *own = *theirs;
    else own = std::make_shared<ColorGradient>(*theirs);
  };
  update(nameColorGradient, other.nameColorGradient);
  update(messageColorGradient, other.messageColorGradient);
  achievementMedals.assign(other.achievementMedals.begin(), other.achievementMedals.end());
  todActivities.assign(other.todActivities.begin(), other.todActivities.end());
  // Replaces the whole list, which invalidates pointers handed out by GetActiveItem. The other
  // card must be a different object, since assign may not read from the very list it fills.
  activeGoods.assign(other.activeGoods.begin(), other.activeGoods.end());
}

void ShortProfile::UnlockMessengerDialog() {
  // Cleared before the event, so a handler that checks the flag sees the dialog unlocked. A
  // repeated call raises the event again.
  isLockedMessengerDialog = false;
  onUnlockMessengerDialog.Invoke();
}

// Without a settings record there is nothing to switch on, and none is created. The record may be
// shared with copies of this card, which then see the new values too.
void ShortProfile::ActivateVoiceMessaging(float maxDuration) {
  if (!voiceMessageSettings) return;
  voiceMessageSettings->isAvailableVoiceMessaging = true;
  voiceMessageSettings->maxDuration = maxDuration;
}

// ---- Display names

std::string ShortProfile::ShortName(int32_t maxCharInName) const {
  if (firstName.empty()) return {};
  return PlainShortName(maxCharInName);
}

std::string ShortProfile::PlainShortName(int32_t maxCharInName) const {
  // A name is the player's own text, as long as the server lets it be: the options' limit keeps
  // a very long one from running across the screen (and from being laid out whole).
  const int32_t configured = PlayerConfigSource::Current().maxNameLength();
  int32_t limit = maxCharInName;
  // The smaller positive limit wins, and zero or less means the caller sets none. With 20
  // configured, a request for 12 stays 12, while 30 and 0 both become 20; with 0 configured, the
  // request passes unchanged.
  if (configured > 0 && (limit <= 0 || configured < limit)) limit = configured;
  return Utils::Extensions::GetShortString(firstName, limit);
}

// The age is added after the name is shortened, so the result can exceed the limit by that suffix:
// "Ann" at 25 becomes "Ann, 25". An age below 1 counts as unknown and is left out.
std::string ShortProfile::GetNameWithAge(int32_t maxCharInName) const {
  std::string name = ShortName(maxCharInName);
  if (age >= 1) name += ", " + std::to_string(age);
  return name;
}

NameWithIconsData ShortProfile::GetNameWithIconsData(IconSize size, int32_t maxCharInName) const {
  const std::string name = ShortName(maxCharInName);
  const ExpiredGood* icon = GetActiveIcon();
  const Config::InventoryGroup* icons = PlayerConfigSource::Current().iconsGroup();
  if (icon && icons) {
    const InventoryItem* item = FindItem(*icons, icon->id);
    // An icon the configuration does not list still gets its address, only without mirroring.
    return NameWithIconsData(name, IconUrl(*icons, size, icon->id), item && item->isInverse, size, nameColorGradient,
                             vipSystemLevelId);
  }
  NameWithIconsData data(name, nameColorGradient, vipSystemLevelId);
  data.size = size;
  return data;
}

NameWithIconsData ShortProfile::GetNameWithIconsAndClanEmblemData(IconSize size, int32_t maxCharInName) const {
  NameWithIconsData data = GetNameWithIconsData(size, maxCharInName);
  // A clanId of 0 means no clan. In that case, or when no emblem address is found, the data with
  // the icon alone is returned.
  if (clanId == 0) return data;
  auto emblem = PlayerConfigSource::Current().GetClanEmblemUrl(clanIconId);
  if (!emblem) return data;
  return NameWithIconsData(*emblem, data);
}

// Uses the name with its age and leaves the active icon out, unlike
// GetNameWithIconsAndClanEmblemData.
NameWithIconsData ShortProfile::GetNameWithClanEmblemData(IconSize size, int32_t maxCharInName) const {
  const std::string name = GetNameWithAge(maxCharInName);
  if (clanId != 0) {
    if (auto emblem = PlayerConfigSource::Current().GetClanEmblemUrl(clanIconId)) {
      NameWithIconsData data(name, *emblem, nameColorGradient, vipSystemLevelId);
      data.size = size;
      return data;
    }
  }
  NameWithIconsData data(name, nameColorGradient, vipSystemLevelId);
  data.size = size;
  return data;
}

engine::Markup ShortProfile::GetNameWithIcons(IconSize size, int32_t maxCharInName) const {
  // The player's name enters as plain text, so markup characters typed into it are not meant to
  // act as tags.
  const auto name = engine::Markup::Plain(ShortName(maxCharInName));
  const ExpiredGood* icon = GetActiveIcon();
  if (!icon) return name;
  const Config::InventoryGroup* icons = PlayerConfigSource::Current().iconsGroup();
  if (!icons) return engine::Markup(" ") + name;
  if (icons->template_.empty()) return name;
  const std::string url = IconUrl(*icons, size, icon->id);
  engine::Markup text = ImageTag(url, size) + engine::Markup(" ") + name;
  // A listed icon appears on both sides of the name, and only the second one is mirrored when the
  // item asks for it. An unlisted icon stays on the left alone.
  if (const InventoryItem* item = FindItem(*icons, icon->id)) text += ImageTag(url, size, item->isInverse);
  return text;
}

engine::Markup ShortProfile::GetNameWithIconsAndClanEmblem(IconSize size, int32_t maxCharInName) const {
  if (clanId == 0) return GetNameWithIcons(size, maxCharInName);
  auto emblem = PlayerConfigSource::Current().GetClanEmblemUrl(clanIconId);
  if (!emblem) return GetNameWithIcons(size, maxCharInName);
  // The order on screen is emblem, space, then whatever GetNameWithIcons yields, including its own
  // icons.
  return ImageTag(*emblem, size) + engine::Markup(" ") + GetNameWithIcons(size, maxCharInName);
}

engine::Markup ShortProfile::GetNameWithClanEmblem(IconSize size, int32_t maxCharInName) const {
  const auto name = engine::Markup::Plain(GetNameWithAge(maxCharInName));
  if (clanId == 0) return name;
  auto emblem = PlayerConfigSource::Current().GetClanEmblemUrl(clanIconId);
  if (!emblem) return name;
  return ImageTag(*emblem, size) + engine::Markup(" ") + name;
}

}  // namespace Vorl
