/*
 * Fills a bubble with the contents of a pass, one line per kind of prize. Show lifts the bubble if
 * asked, sets the banner, finds the lines among its children and hands each the count for its
 * kind; a line with a count of 0 hides itself. The names from TypeName tie the parts together, as
 * they are both the values a template may give a line and the ends of its localisation keys. Lines
 * read their settings on first use, whichever call comes first.
 */
#include "ui/widgets/popups/VorlPassPopupInfo.h"

#include "core/utils/text/LocalizationData.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {
namespace {
Vorl::UI::UIManager* VorlPassPopupInfoManager() { return engine::Scene::FindFirstOfType<Vorl::UI::UIManager>(true); }

// Compares the name with TypeName of each kind, so no second table is needed: "coins" matches at i
// = 5. This relies on the enum running without gaps from 0 to bonus50; a kind added after bonus50
// needs a new loop bound. Unknown names become effects.
VorlPassInfoLineType ParseType(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(VorlPassInfoLineType::bonus50); ++i)
    if (VorlPassPopupInfoLine::TypeName(static_cast<VorlPassInfoLineType>(i)) == name) return static_cast<VorlPassInfoLineType>(i);
  return VorlPassInfoLineType::effects;
}
}  // namespace

// Changing a string here also changes which template values are recognised and which localisation
// key is looked up. The return after the switch serves values outside the enum.
std::string VorlPassPopupInfoLine::TypeName(VorlPassInfoLineType type) {
  switch (type) {
    case VorlPassInfoLineType::effects: return "effects";
    case VorlPassInfoLineType::frames: return "frames";
    case VorlPassInfoLineType::backgrounds: return "backgrounds";
    case VorlPassInfoLineType::bottles: return "bottles";
    case VorlPassInfoLineType::stickers: return "stickers";
    case VorlPassInfoLineType::coins: return "coins";
    case VorlPassInfoLineType::boosts: return "boosts";
    case VorlPassInfoLineType::bonus50: return "bonus50";
  }
  return {};
}

std::string VorlPassPopupInfoLine::DefaultTitle(VorlPassInfoLineType type) {
  switch (type) {
    case VorlPassInfoLineType::effects: return "Incredible special effects";
    case VorlPassInfoLineType::frames: return "Unique frames";
    case VorlPassInfoLineType::backgrounds: return "Backgrounds for your profile";
    case VorlPassInfoLineType::bottles: return "New bottles";
    case VorlPassInfoLineType::stickers: return "Message Stickers";
    case VorlPassInfoLineType::coins: return "Golden coins";
    case VorlPassInfoLineType::boosts: return "Sea of boosters";
    // This title carries markup of its own, which is why Initialize sets titles with SetMarkup
    // rather than SetText.
    case VorlPassInfoLineType::bonus50: return "<color=#EF2058><b>+50%</b></color>:vorlPassPoints:for each award";
  }
  return {};
}

void VorlPassPopupInfoLine::OnCreated() { ReadSettings(); }

// Reads the settings first, since the default kind would otherwise be returned for a line that has
// not been created yet.
VorlPassInfoLineType VorlPassPopupInfoLine::vorlPassInfoLineType() {
  ReadSettings();
  return _type;
}

// OnCreated, the kind's getter and Initialize all come through here, and the flag lets only the
// first call do the work. Without a template value the line keeps the kind it has.
void VorlPassPopupInfoLine::ReadSettings() {
  if (_settingsRead) return;
  _settingsRead = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A prefab names the kind of its line in the item's `vorlPassInfoLineType` ("frames").
  if (auto kind = engine::TemplateValue(sceneObject(), "vorlPassInfoLineType")) _type = ParseType(*kind);
}

// For a frames line and amount 3 the line is shown with "3" and the text of
// "ostrel_vorlpass_promo_info_benefits_frames", with "Unique frames" as the default. At 0 the
// texts are still set, but the line is inactive.
void VorlPassPopupInfoLine::Initialize(int amount) {
  ReadSettings();
  sceneObject()->SetActive(amount != 0);
  if (_amountText) _amountText->SetText(std::to_string(amount));
  if (_titleText)
    _titleText->SetMarkup(engine::Markup(Vorl::LocalizationData::instance().GetString(_textMask + TypeName(_type), DefaultTitle(_type))));
}

// bonus50 has no count and falls to the default, so Show always leaves such a line hidden.
int VorlPassPopupInfo::AmountOf(const Vorl::Config::VorlPassPromoInfo& info, VorlPassInfoLineType type) {
  switch (type) {
    case VorlPassInfoLineType::effects: return info.effects;
    case VorlPassInfoLineType::frames: return info.frames;
    case VorlPassInfoLineType::backgrounds: return info.backgrounds;
    case VorlPassInfoLineType::bottles: return info.bottles;
    case VorlPassInfoLineType::stickers: return info.stickers;
    case VorlPassInfoLineType::coins: return info.coins;
    case VorlPassInfoLineType::boosts: return info.boosts;
    default: return 0;
  }
}

void VorlPassPopupInfo::OnCreated() {
  PopupWithArrow::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VorlPassPopupInfo::Start() { FindLines(); }

// Called from Start and from Show, whichever comes first. Once lines are found the list is kept,
// so lines added later are not picked up.
void VorlPassPopupInfo::FindLines() {
  // The lines' components are made after the bubble's own.
  if (_vorlPassPopupInfoLines.empty()) sceneObject()->FindComponentsInChildren<VorlPassPopupInfoLine>(_vorlPassPopupInfoLines, true);
}

void VorlPassPopupInfo::Show(engine::Rect point, const Vorl::Config::VorlPassPromoInfo& promoInfo, int levelCount, bool showTop,
                             std::function<void()> onHideCallback) {
  _vorlPassPromoInfo = promoInfo;
  if (showTop)
    if (auto* manager = VorlPassPopupInfoManager()) {
      manager->BringUIToTop(sceneObject(), true, true, true);
      _lifted = true;
    }
  // Switched both ways, because the same bubble may be shown first with levels and later without.
  if (_banner) _banner->SetActive(levelCount > 0);
  if (levelCount > 0 && _bannerText) {
    const std::string text = Vorl::LocalizationData::instance().GetString("ostrel_vorlpass_promo_info_benefits_banner",
                                                                          "Prizes for the next {amount} levels now!");
    // The number is formatted as markup first and then put into the sentence as markup, so its
    // tags take effect. For levelCount 5 the default text becomes "Prizes for the next
    // <size=20><b>5</b></size> levels now!".
    const auto amount = engine::Markup::Format("<size=20><b>{n}</b></size>", {{"{n}", std::to_string(levelCount)}});
    _bannerText->SetMarkup(engine::Markup::Format(text, {{"{amount}", amount}}));
  }
  FindLines();
  // The lines are filled and shown or hidden before the bubble itself appears, so it opens with
  // its final set of lines.
  for (VorlPassPopupInfoLine* line : _vorlPassPopupInfoLines)
    if (line) line->Initialize(AmountOf(promoInfo, line->vorlPassInfoLineType()));
  PopupWithArrow::Show(point, false);
  _onHideCallBack = std::move(onHideCallback);
}

// Follows the order of the text bubble: back from the top layer, report, then hide. The callback
// stays stored, so hiding again before the next Show reports again.
void VorlPassPopupInfo::Hide() {
  if (_lifted)
    if (auto* manager = VorlPassPopupInfoManager()) manager->PullUIBack(sceneObject());
  _lifted = false;
  if (_onHideCallBack) {
    // A copy, because the callback may call Show, which replaces the member during the call.
    auto callback = _onHideCallBack;
    callback();
  }
  PopupWithArrow::Hide();
}

}  // namespace Vorl::Widgets

namespace {
// Makes both components known by name before main starts; the line type is needed as well, since
// FindLines looks for components of that type.
[[maybe_unused]] const bool kVorlPassPopupInfoRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<VorlPassPopupInfoLine>("VorlPassPopupInfoLine");
  engine::ComponentRegistry::Register<VorlPassPopupInfo>("VorlPassPopupInfo");
  return true;
}();
}  // namespace
