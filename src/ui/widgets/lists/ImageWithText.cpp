/*
 * Fills small picture and caption widgets from plain values. Each one binds its parts from its
 * object's template, then writes to whichever parts were found, so a template lacking a part
 * simply shows less. A gift hands its picture and amount down to a nested picture with a count and
 * sets only its own text itself.
 */
#include "ui/widgets/lists/ImageWithText.h"

#include "core/utils/common/Extensions.h"
#include "net/records/GiftCatalogueRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::Widgets::RemoteImageWithCount);

namespace Vorl::Widgets {

void ImageWithText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Each of these may be set up while it starts hidden and has not woken yet: its parts are found
// on first use.
void ImageWithText::Init(const std::string& text) {
  // Binding runs on each Init, even after the component has woken, so whatever is added to
  // OnCreated must bear running more than once.
  OnCreated();
  if (_text) _text->SetText(text);
}

void CroppedText::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void CroppedText::Init(const std::string& text) {
  OnCreated();
  if (_text) _text->SetText(Vorl::Utils::Extensions::GetShortString(text, _maxCharacterCount));
}

void RemoteImageWithCount::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RemoteImageWithCount::Init(const std::string& url, int amount, const std::string& prefix) {
  OnCreated();
  if (_image) _image->Load(url, 0.3f, {}, {}, 1.0f);
  // The prefix carries its own spacing: "x " with 3 reads "x 3".
  if (_countText) _countText->SetText(prefix + std::to_string(amount));
}

void RemoteImageWithCount::ShowSign(const std::string& markup) {
  if (_glyph) _glyph->SetMarkup(engine::Markup(markup));
}

void GiftWithText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void GiftWithText::Init(uint32_t giftId, int amount, const std::string& text) {
  // Components of inner objects are added after this one wakes: found on first use.
  OnCreated();
  // The nested Init binds its own parts in turn, so the inner widget need not have woken either.
  if (_imageWithCount) _imageWithCount->Init(Vorl::Config::Gift::GetUrl(giftId), amount, "x ");
  if (_text) _text->SetText(text);
}

}  // namespace Vorl::Widgets

namespace {
// The constant exists only so that its initialiser runs the registrations during static
// initialisation.
[[maybe_unused]] const bool kImageWithTextRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<ImageWithText>("ImageWithText");
  engine::ComponentRegistry::Register<CroppedText>("CroppedText");
  engine::ComponentRegistry::Register<RemoteImageWithCount>("RemoteImageWithCount");
  engine::ComponentRegistry::Register<GiftWithText>("GiftWithText");
  return true;
}();
}  // namespace
