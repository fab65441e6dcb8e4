#include "ui/procedural/ProceduralBasicComponents.h"

#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "ui/procedural/ProceduralStylesDictionary.h"

namespace Vorl::Procedural {

// ---- Text on a background

PText* PTextWithBack::text() const { return ProceduralPartComponent<PText>(sceneObject(), "_text"); }
PBackground* PTextWithBack::background() const { return ProceduralPartComponent<PBackground>(sceneObject(), "_background"); }

void PTextWithBack::CreateWith(const PTextWithBackData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  InitializeChild(background(), data.background.get());
  InitializeChild(ProceduralPartComponent<PImage>(sceneObject(), "_additionalImage"), data.additionalImage.get());
  InitializeChild(text(), data.text.get());
}

void PTextWithBack::SetText(const std::string& value) {
  PText* inner = text();
  if (engine::Text* shown = inner ? inner->text() : nullptr) shown->SetText(value);
}

std::string PTextWithBack::shownText() const {
  PText* inner = text();
  engine::Text* shown = inner ? inner->text() : nullptr;
  return shown ? shown->text() : std::string();
}

void PTextWithBack::Reset() {
  if (PBackground* back = background()) back->Reset();
  if (PText* inner = text()) {
    inner->Reset();
    if (engine::Text* shown = inner->text()) shown->SetText(std::string());
  }
  if (PImage* picture = ProceduralPartComponent<PImage>(sceneObject(), "_additionalImage")) picture->Reset();
  ATypedProceduralComponent::Reset();
}

// ---- Counted line

engine::Text* PTextWithLinesAndValue::text() const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild("_text", true) : nullptr;
  return (object ? object : sceneObject())->FindComponent<engine::Text>();
}

void PTextWithLinesAndValue::CreateWith(const PTextWithLinesAndValueData& data, AProceduralComponent*,
                                        const ProceduralStylesDictionary* styles) {
  ApplyProceduralText(text(), data, styles);
  OnCountChanged(kSampleCount);
}

void PTextWithLinesAndValue::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  if (!_staticData) return;
  // The proxy's default before anything is published is no count: the sample stays until then.
  const std::string name = _staticData->dataSourceName;
  SubscribeToData<uint64_t>(name, [this, name](const uint64_t& value) {
    if (_storage && _storage->IsPublished(name)) OnCountChanged(value);
  });
}

void PTextWithLinesAndValue::OnCountChanged(uint64_t value) {
  engine::Text* shown = text();
  if (!shown || !_staticData) return;
  // The colour is the definition's: a style's name becomes its code, a code stays as it is.
  std::string colour = _staticData->valueColorName;
  if (_styles && !colour.empty() && colour[0] != '#') {
    constexpr engine::Color kUnnamed(0, 0, 0, 0);
    const engine::Color named = _styles->GetColor(colour, kUnnamed);
    if (!(named == kUnnamed)) colour = "#" + named.ToHtmlRGB();
  }
  const engine::Markup amount("<color=" + colour + "> " + std::to_string(value) + " </color>");
  shown->SetMarkup(engine::Markup::Format(_staticData->defaultText, {{"{amount}", amount}}));
}

void PTextWithLinesAndValue::Reset() {
  ATypedProceduralComponent::Reset();
  if (engine::Text* shown = text()) shown->SetText(std::string());
}

// ---- Gradient

PImage* PGradient::image() const { return ProceduralPartComponent<PImage>(sceneObject(), "_image"); }

engine::UiGradient* PGradient::gradientEffect() const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild("_gradient", true) : nullptr;
  if (!object) return nullptr;
  if (auto* found = object->FindComponent<engine::UiGradient>()) return found;
  return object->MakeComponent<engine::UiGradient>();
}

void PGradient::CreateWith(const PGradientData& data, AProceduralComponent*, const ProceduralStylesDictionary* styles) {
  // Without a picture of its own the gradient lies over plain white.
  static const PImageData kWhite = [] {
    PImageData white;
    white.componentType = "PImage";
    white.imageColor = "whiteOpaque";
    return white;
  }();
  InitializeChild(image(), data.imageData ? data.imageData.get() : &kWhite);
  if (engine::UiGradient* effect = gradientEffect()) effect->sceneObject()->SetActive(true);
  if (styles) styles->ApplyGradient(data.gradientName, this);
}

void PGradient::SetGradientType(ProceduralGradientType type) { _type = type; }

void PGradient::SetEffectGradient(const engine::Gradient& gradient) { PaintGradient(gradientEffect(), gradient); }

std::string PGradient::GradientTargetName() const { return sceneObject() ? sceneObject()->name() : "PGradient"; }

void PGradient::Reset() {
  ATypedProceduralComponent::Reset();
  // A reused gradient starts from none: no colours, direction, offset or zoom of before.
  ClearGradient(gradientEffect());
  ResetGradientLook();
  if (PImage* picture = image()) picture->Reset();
}

// ---- On-screen message

engine::SceneObject* POnScreenMessage::Visual() const {
  engine::SceneObject* visual = sceneObject() ? sceneObject()->FindChild("_visual", true) : nullptr;
  return visual ? visual : sceneObject();
}

bool POnScreenMessage::shown() const {
  engine::SceneObject* visual = Visual();
  return visual && visual->isActive();
}

std::string POnScreenMessage::shownText() const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild("_text", true) : nullptr;
  engine::Text* text = object ? object->FindComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

float POnScreenMessage::visualScale() const {
  engine::RectTransform* rt = engine::RectTransform::Of(Visual());
  return rt ? rt->localScale().x : 0.0f;
}

void POnScreenMessage::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  if (_staticData)
    SubscribeToData<std::optional<std::string>>(_staticData->messageDataSource,
                                                [this](const std::optional<std::string>& message) { OnMessageChanged(message); });
}

void POnScreenMessage::OnMessageChanged(const std::optional<std::string>& message) {
  if (!message || message->empty()) Hide();
  else Show(*message);
}

void POnScreenMessage::Show(const std::string& message) {
  StopShow();
  _showCoroutine = StartRoutine(ShowRoutine(message));
}

engine::Routine POnScreenMessage::ShowRoutine(std::string message) {
  const float appear = _staticData ? static_cast<float>(_staticData->appearDuration) : 0.25f;
  const float stay = _staticData ? static_cast<float>(_staticData->showDuration) : 2.5f;
  engine::SceneObject* visual = Visual();
  engine::RectTransform* rt = engine::RectTransform::Of(visual);
  if (rt) rt->SetLocalScale({0, 0, 1});
  if (visual) visual->SetActive(true);
  if (rt) engine::Tweens::Scale(rt, 1.0f, appear).SetLink(this);
  // The message is the server's or a feature's text: shown as it is.
  if (engine::SceneObject* object = sceneObject()->FindChild("_text", true))
    if (auto* text = object->FindComponent<engine::Text>()) text->SetText(message);
  co_await engine::WaitSeconds(appear);
  co_await engine::WaitSeconds(stay);
  if (rt) engine::Tweens::Scale(rt, 0.0f, appear).SetLink(this);
  co_await engine::WaitSeconds(appear);
  _showCoroutine = {};
  if (_staticData) Raise(_staticData->nextMessageCallLine);
}

void POnScreenMessage::StopShow() {
  if (!_showCoroutine.empty()) StopRoutine(_showCoroutine);
  _showCoroutine = {};
  engine::Tweens::Kill(this);
}

void POnScreenMessage::Hide() {
  StopShow();
  if (engine::SceneObject* visual = Visual(); visual && visual != sceneObject()) visual->SetActive(false);
}

void POnScreenMessage::Reset() {
  // The show this message started ends with it: no late call line from a reused one.
  Hide();
  ATypedProceduralComponent::Reset();
}

// ---- No friends online

PImage* PNoFriendsOnlineElement::image() const { return ProceduralPartComponent<PImage>(sceneObject(), "_image"); }

void PNoFriendsOnlineElement::CreateWith(const PNoFriendsOnlineElementData& data, AProceduralComponent*,
                                         const ProceduralStylesDictionary*) {
  PImage* picture = image();
  if (!picture) return;
  if (data.image) InitializeChild(picture, data.image.get());
  else picture->Reset();
}

void PNoFriendsOnlineElement::Reset() {
  ATypedProceduralComponent::Reset();
  if (PImage* picture = image()) picture->Reset();
}

}  // namespace Vorl::Procedural
