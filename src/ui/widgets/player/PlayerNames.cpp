/*
 * Writes player names into labels, with an optional colour gradient, pictures beside the name, and
 * an age or VIP badge. NameWithColor owns the label state: the plain name, the label's default
 * colour and whether a gradient is on; the other two widgets build on it. Inner parts may appear
 * later than the widget, so binding is repeated before use. Pictures are sized to the label's
 * font, and an empty address or missing good hides them. In NameAge, SetName has to come before
 * SetAge, which rebuilds the label from the stored name.
 */
#include "ui/widgets/player/PlayerNames.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/GoodsRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/player/VipSystemBadgePanelExtendedUi.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {
namespace {

void ShowPicture(RemoteRawImage* image, const std::string& url, float size) {
  if (!image) return;
  // The object may have been switched off by an earlier HidePicture. The size goes both to the
  // image and, where there is a layout element, to the layout, so the row reserves a square of
  // that side.
  image->sceneObject()->SetActive(true);
  image->maxSize = size;
  if (auto* layout = image->sceneObject()->FindComponent<engine::LayoutElement>()) {
    layout->SetPreferredWidth(size);
    layout->SetPreferredHeight(size);
  }
  image->Load(url, 0.3f, nullptr, nullptr, 1.0f);
}

void Mirror(RemoteRawImage* image, bool inverse) {
  // A scale of -1 on x flips the picture left to right; writing 1 otherwise undoes a flip left
  // from earlier data.
  if (image) image->rectTransform()->SetLocalScale(engine::Vector3(inverse ? -1.0f : 1.0f, 1, 1));
}

// Reads as off while there is no config instance.
bool VipSystemEnabled() { return Vorl::GameConfig::hasInstance() && Vorl::GameConfig::instance()->vipSystemEnabled(); }

}  // namespace

void HidePicture(RemoteRawImage* image) {
  if (!image) return;
  image->Reset();
  image->sceneObject()->SetActive(false);
}

// ---- NameWithColor

void NameWithColor::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Remembered before any colouring, so that Reset can bring the template's colour back.
  if (_nameText) _defaultNameColor = _nameText->color();
}

void NameWithColor::SetName(const std::string& name) {
  // A name line made from a template gets its label after this component.
  if (!_nameText) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _name = name;
  if (_nameText) _nameText->SetText(name);
}

void NameWithColor::SetColoredName(const std::shared_ptr<Vorl::ColorGradient>& gradient) {
  // No gradient, or the VIP system off, also removes a gradient set by an earlier call.
  if (!gradient || !VipSystemEnabled()) {
    Reset();
    return;
  }
  if (gradient->IsVertical()) SetupGradient(gradient->topColorCode, gradient->bottomColorCode, true);
  else if (gradient->IsHorizontal()) SetupGradient(gradient->leftColorCode, gradient->rightColorCode, false);
  else Reset();
}

void NameWithColor::SetupGradient(const std::string& first, const std::string& second, bool vertical) {
  const auto a = engine::Color::ParseHtml(first);
  const auto b = engine::Color::ParseHtml(second);
  // Both codes must parse before the label is changed; one bad code gives the default look, not
  // half a gradient.
  if (!a || !b || !_nameText) {
    Reset();
    return;
  }
  // The label is tinted white and the gradient laid over it where the label carries one.
  _nameText->SetColor(engine::Color::white());
  if (auto* g = _nameText->sceneObject()->FindComponent<engine::UiGradient>()) {
    engine::Gradient gradient;
    // The first colour sits at position 0 and the second at 1.
    gradient.colorKeys = {{*a, 0}, {*b, 1}};
    g->SetDirection(vertical ? engine::UiGradient::Direction::Vertical : engine::UiGradient::Direction::Horizontal);
    g->SetEffectGradient(gradient);
  } else {
    // A label without a gradient component takes the first colour alone: the top one for a
    // vertical gradient, the left one for a horizontal.
    _nameText->SetColor(*a);
  }
  // Set for the single-colour case too, so SetNameColor leaves the label alone until Reset.
  _gradientOn = true;
}

void NameWithColor::SetNameColor(engine::Color color) {
  if (!_gradientOn && _nameText) _nameText->SetColor(color);
}

void NameWithColor::Reset() {
  _gradientOn = false;
  if (!_nameText) return;
  _nameText->SetColor(_defaultNameColor);
  if (auto* g = _nameText->sceneObject()->FindComponent<engine::UiGradient>()) g->SetEffectGradient({});
}

// ---- NameWithIcons

void NameWithIcons::OnCreated() {
  NameWithColor::OnCreated();
  BindPictures();
}

void NameWithIcons::BindPictures() {
  // The pictures' components are made after the widget's: looked for again until found.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void NameWithIcons::SetNameWithIcons(const Vorl::NameWithIconsData* data, bool isShowVipBadge) {
  // Bad data changes nothing: the widget keeps showing what it had.
  if (!data || data->name.empty()) {
    Vorl::Logg::LogError("SetNameWithIcons error!! data == null || string.IsNullOrEmpty(data.name)");
    return;
  }
  BindPictures();
  SetName(data->name);
  SetColoredName(data->nameColorGradient);
  // Font size 28 gives pictures of 28 by 28; 20 stands in when there is no label.
  const float s = _nameText ? _nameText->fontSize() : 20.0f;
  if (data->urlIcons.empty()) {
    HidePicture(_leftImage);
    HidePicture(_rightImage);
  } else {
    ShowPicture(_leftImage, data->urlIcons, s);
    ShowPicture(_rightImage, data->urlIcons, s);
    Mirror(_rightImage, data->inverse);
  }
  if (data->urlClan.empty()) HidePicture(_clanImage);
  else ShowPicture(_clanImage, data->urlClan, s);
  // The badge shows from VIP level 2 while the VIP system is on.
  auto* badge = _vipSystemBadge ? _vipSystemBadge->FindComponent<Vorl::Room::VipSystemBadgePanelExtendedUi>() : nullptr;
  // A badge component gets the level and handles its own display; a badge object without one is
  // just switched on or off here.
  if (badge && isShowVipBadge) badge->Initialize(data->vipSystemLevelId, VipSystemBadgeSize::Small);
  else if (_vipSystemBadge) _vipSystemBadge->SetActive(isShowVipBadge && data->vipSystemLevelId >= 2 && VipSystemEnabled());
}

// ---- NameAge

void NameAge::OnCreated() {
  NameWithColor::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void NameAge::SetAge(int age, bool isMe, bool isHide) {
  // For the player's own name only the hide flag counts; for others an age below 1 counts as
  // unknown and is hidden.
  const bool hidden = isMe ? isHide : age < 1;
  // The separator is written after the name as it was set, so a second call does not add
  // another one.
  if (_nameText) _nameText->SetText(_name + (hidden ? "" : ", "));
  if (!_ageText) return;
  if (hidden) {
    _ageText->SetText("");
    return;
  }
  std::string text = Vorl::LocalizationData::instance().GetString("num_ages", "{amount} year", age);
  const std::string amount = std::to_string(age);
  // Replaces each placeholder, 8 being the length of "{amount}", and continues after the inserted
  // digits. With the fallback text and age 25 the result is "25 year", and the name label beside
  // it reads "Ann, ".
  for (size_t at = text.find("{amount}"); at != std::string::npos; at = text.find("{amount}", at + amount.size()))
    text.replace(at, 8, amount);
  _ageText->SetText(text);
}

void NameAge::SetIcon(const Vorl::ExpiredGood* iconGood) {
  const Vorl::Config::InventoryConfig* inventory =
      Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance()->inventory.get() : nullptr;
  // Without a good, or without the inventory config that gives its address, both pictures are
  // hidden.
  if (!iconGood || !inventory) {
    HidePicture(_leftImage);
    HidePicture(_rightImage);
    return;
  }
  const std::string url = inventory->GetIconUrl(iconGood->id, Vorl::IconSize::Large);
  const float s = _nameText ? _nameText->fontSize() : 20.0f;
  ShowPicture(_leftImage, url, s);
  ShowPicture(_rightImage, url, s);
  if (const auto* group = inventory->GetGroup(Vorl::Artifact::Type::Icons)) {
    const auto* item = Vorl::Config::InventoryConfig::FindItem(group, iconGood->id);
    Mirror(_rightImage, item && item->isInverse);
  }
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kPlayerNamesRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<NameWithColor>("NameWithColor");
  engine::ComponentRegistry::Register<NameWithIcons>("NameWithIcons");
  engine::ComponentRegistry::Register<NameAge>("NameAge");
  return true;
}();
}  // namespace
