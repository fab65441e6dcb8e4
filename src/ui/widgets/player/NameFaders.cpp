/*
 * Puts the same icon on both sides of a name, then switches a fade and a splitter on or off from
 * measured rectangles. Both widgets take the same path: bind the parts again, set the text, set
 * the icons through NameFaderChecks, then start checks that wait a frame before they measure.
 * NameFader runs its checks as routines of its own. NameFaderTMP runs them on the shared host and
 * keeps their handles, so that a new name or its destruction can stop a check still waiting.
 */
#include "ui/widgets/player/NameFaders.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/GoodsRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {
namespace {

float LeftInParent(const engine::RectTransform* rt) { return Vorl::Utils::Extensions::GetRectRelativeToParent(rt).x; }

// A null `url` switches the picture's object on without starting a load, which keeps its place in
// the row.
void ShowIcon(RemoteRawImage* image, const std::string* url) {
  if (!image) return;
  image->sceneObject()->SetActive(true);
  if (url) image->Load(*url, 0.3f, nullptr, nullptr, 1.0f);
}

}  // namespace

// Compares the room on the left with the left edge of the name's parent rectangle. With an icon 30
// wide the margin is 30.5, so a container starting at 28 shows the fade and one starting at 40
// does not. Without a name or a parent there is nothing to measure and the fade stays off.
bool NameFaderChecks::FaderShown(const engine::Text* name, const RemoteRawImage* leftImage) {
  const engine::RectTransform* container = name && name->rectTransform() ? name->rectTransform()->parentRect() : nullptr;
  if (!container) return false;
  float margin = _delta;
  // A switched-off icon must not count: its rectangle can still have a width, though it covers
  // nothing.
  if (leftImage && leftImage->sceneObject()->isActive() && leftImage->rectTransform())
    margin = leftImage->rectTransform()->width() + _delta;
  return margin >= LeftInParent(container);
}

bool NameFaderChecks::SplitterShown(const engine::SceneObject* widget, const RemoteRawImage* rightImage) {
  const engine::RectTransform* own = widget ? engine::RectTransform::Of(widget) : nullptr;
  const engine::RectTransform* right = rightImage ? rightImage->rectTransform() : nullptr;
  if (!own || !right) return false;
  const engine::Rect r = Vorl::Utils::Extensions::GetRectRelativeToParent(right);
  // The extra 1 is tolerance, and the comparison is strict. A right icon at x 180 and 24 wide ends
  // at 204, so a widget 204 wide shows the splitter and one 205 wide does not.
  return own->width() < r.x + r.width + 1;
}

void NameFaderChecks::SetIcons(RemoteRawImage* left, RemoteRawImage* right, const Vorl::ExpiredGood* iconGood, Vorl::IconSize size) {
  const Vorl::Config::InventoryConfig* inventory =
      Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance()->inventory.get() : nullptr;
  if (!iconGood) {
    HidePicture(left);
    HidePicture(right);
    return;
  }
  if (!inventory) {
    // Without the catalogue the places stay, with nothing in them.
    ShowIcon(left, nullptr);
    ShowIcon(right, nullptr);
    return;
  }
  const std::string url = inventory->GetIconUrl(iconGood->id, size);
  ShowIcon(left, &url);
  ShowIcon(right, &url);
  // An item marked as inverse is mirrored on the right side by a negative x scale. The scale is
  // written for other items too, so a reused widget loses the flip of the icon before.
  if (const auto* group = inventory->GetGroup(Vorl::Artifact::Type::Icons))
    if (const auto* item = Vorl::Config::InventoryConfig::FindItem(group, iconGood->id); item && right)
      right->rectTransform()->SetLocalScale(engine::Vector3(item->isInverse ? -1.0f : 1.0f, 1, 1));
}

// ---- NameFader

void NameFader::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void NameFader::SetName(const std::string& name) {
  if (_nameText) _nameText->SetText(name);
}

void NameFader::SetNameWithFader(const std::string& name, const Vorl::ExpiredGood* iconGood, Vorl::IconSize size) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));  // the pictures' components are made after the widget's
  SetName(name);
  NameFaderChecks::SetIcons(_leftImage, _rightImage, iconGood, size);
  // In an inactive tree no check starts, so the fade and the splitter keep their last state.
  const bool active = sceneObject()->isActiveInTree();
  if (_splitter && active) StartRoutine(CheckSplitter());
  if (_fader && active) StartRoutine(CheckFader());
}

engine::Routine NameFader::CheckFader() {
  co_await engine::NextFrame();
  if (_fader) _fader->SetActive(NameFaderChecks::FaderShown(_nameText, _leftImage));
}

engine::Routine NameFader::CheckSplitter() {
  co_await engine::NextFrame();
  if (_splitter) _splitter->SetActive(NameFaderChecks::SplitterShown(sceneObject(), _rightImage));
}

// ---- NameFaderTMP

void NameFaderTMP::OnCreated() {
  NameWithColor::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void NameFaderTMP::OnDestroying() {
  // The host would go on running these checks after the widget has gone, so their handles are
  // stopped here.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_faderCheck);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_splitterCheck);
}

void NameFaderTMP::SetNameWithFader(const std::string& name, const Vorl::ExpiredGood* iconGood,
                                    const std::shared_ptr<Vorl::ColorGradient>& colorGradient, Vorl::IconSize size) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));  // the pictures' components are made after the widget's
  SetName(name);
  NameFaderChecks::SetIcons(_leftImage, _rightImage, iconGood, size);
  const bool active = sceneObject()->isActiveInTree();
  if (active) SetColoredName(colorGradient);
  // The host outlives the widget: the checks hold it weakly and end when it is gone.
  auto self = weak<NameFaderTMP>();
  if (_splitter && active) {
    // Stopping the earlier check leaves at most one pending for the splitter, however often the
    // name is set within a frame.
    Merovint::Utils::CoroutinesHost::StopCoroutine(_splitterCheck);
    // The weak reference is a parameter and not a capture: a coroutine copies its parameters into
    // its own frame, while captures live in the lambda object, a temporary that is gone before the
    // next frame.
    _splitterCheck = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<NameFaderTMP> w) -> engine::Routine {
      co_await engine::NextFrame();
      if (NameFaderTMP* me = w.get(); me && me->_splitter)
        me->_splitter->SetActive(NameFaderChecks::SplitterShown(me->sceneObject(), me->_rightImage));
    }(self));
  }
  // Unlike the splitter's check, this one starts in an inactive tree too.
  if (_fader) {
    Merovint::Utils::CoroutinesHost::StopCoroutine(_faderCheck);
    _faderCheck = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<NameFaderTMP> w) -> engine::Routine {
      co_await engine::NextFrame();
      if (NameFaderTMP* me = w.get(); me && me->_fader) me->_fader->SetActive(NameFaderChecks::FaderShown(me->nameText(), me->_leftImage));
    }(self));
  }
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kNameFadersRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::NameFader>("NameFader");
  engine::ComponentRegistry::Register<Vorl::Widgets::NameFaderTMP>("NameFaderTMP");
  return true;
}();
}  // namespace
