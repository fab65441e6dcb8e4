/*
 * Shows one of three template sprites on a seat's quest button and pops up its hint. Bind collects
 * the parts and sprite names once; OnCreated, SetIcon and ShowHint all go through it, so the
 * setters work even if they are called before OnCreated.
 */
#include "progress/mentors/MastersSlotButtonView.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PopupWithArrow);

void MastersSlotButtonView::OnCreated() { Bind(); }

void MastersSlotButtonView::Bind() {
  if (_bound) return;
  // Set before the work, so later calls return at once and the sprite names are read a single
  // time.
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The three pictures are the template's.
  auto sprite = [this](const char* key) {
    // A key the template lacks gives an empty sprite name.
    auto value = engine::TemplateValue(sceneObject(), key);
    return value ? *value : std::string();
  };
  _attentionSprite = sprite("attentionSprite");
  _waitingSprite = sprite("waitingSprite");
  _coinSprite = sprite("coinSprite");
}

void MastersSlotButtonView::SetActive(bool value) { sceneObject()->SetActive(value); }

void MastersSlotButtonView::SetIcon(PadawanQuestIconType iconType) {
  Bind();
  // The image is optional; without it the icon state is dropped, not remembered.
  if (!_buttonIcon) return;
  switch (iconType) {
    case PadawanQuestIconType::Attention: _buttonIcon->SetSprite(_attentionSprite); break;
    case PadawanQuestIconType::Waiting: _buttonIcon->SetSprite(_waitingSprite); break;
    case PadawanQuestIconType::Coin: _buttonIcon->SetSprite(_coinSprite); break;
    case PadawanQuestIconType::None: break;
  }
}

void MastersSlotButtonView::ShowHint() {
  Bind();
  if (_hint) _hint->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(sceneObject())), false);
}

// Reads the part as it stands, without calling Bind.
std::string MastersSlotButtonView::iconSprite() const { return _buttonIcon ? _buttonIcon->sprite() : ""; }
bool MastersSlotButtonView::isHintShown() const { return _hint && _hint->isVisible(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kMastersSlotButtonViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MastersSlotButtonView>("MastersSlotButtonView");
  return true;
}();
}  // namespace
