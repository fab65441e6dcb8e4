#include "ui/procedural/ProceduralCollectionComponents.h"

#include <algorithm>
#include <typeinfo>

#include "core/utils/log/Logg.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralNames.h"
#include "ui/procedural/ProceduralStylesDictionary.h"

namespace Vorl::Procedural {

namespace {

engine::SceneObject* ProceduralListPartOf(const engine::SceneObject* root, const char* name) {
  return root ? root->FindChild(name, true) : nullptr;
}

}  // namespace

// ---- Dynamic containers

template <class TData>
void AProceduralDynamicContainer<TData>::CreateWith(const TData& data, AProceduralComponent* parent,
                                                    const ProceduralStylesDictionary* styles) {
  AProceduralContainer<TData>::CreateWith(data, parent, styles);
  _selectedChildIndex = 0;
  InitExistedComponents();
  this->SubscribeToCollectionSize(data.collectionDataSource, [this](const int& size) { OnSizeChanged(size); });
  engine::SceneObject* holder = ProceduralListPartOf(this->sceneObject(), "_noContentParent");
  if (holder && data.noElementsData) {
    this->CreateComponent(data.noElementsData.get(), nullptr, engine::RectTransform::Of(holder));
    // Until the list says it holds entries the holder shows.
    if (_instances.empty()) SwitchToNoContent(true);
  }
}

template <class TData>
void AProceduralDynamicContainer<TData>::InitExistedComponents() {
  // Elements the template holds already come first (not bound to any entry).
  engine::RectTransform* under = this->ChildrenParent();
  if (!under || under->sceneObject() == this->sceneObject()) return;
  for (engine::SceneObject* child : under->sceneObject()->children()) {
    if (!child) continue;
    auto* component = child->FindComponent<AProceduralComponent>();
    auto* element = dynamic_cast<IProceduralCollectionElement*>(component);
    if (!element) {
      Logg::LogError("Failed to add '" + child->name() + "' in instances list. IProceduralCollectionElement not implemented!");
      continue;
    }
    if (std::find(_instances.begin(), _instances.end(), element) != _instances.end()) break;
    _instances.push_back(element);
  }
}

template <class TData>
void AProceduralDynamicContainer<TData>::OnSizeChanged(int newSize) {
  const TData* data = this->_staticData;
  if (!data) return;
  if (newSize < 0) newSize = 0;
  int target = newSize;
  if (data->elementsCountLimit > 0 && data->elementsCountLimit < target) target = data->elementsCountLimit;
  // A list from the server can be any length: no container makes more than its cap.
  if (target > kElementsCap) {
    if (!_capLogged)
      Logg::LogError("[AProceduralDynamicContainer] '" + this->sceneObject()->name() + "' shows " +
                     std::to_string(kElementsCap) + " of " + std::to_string(newSize) + " entries of '" +
                     data->collectionDataSource + "'");
    _capLogged = true;
    target = kElementsCap;
  }
  while (static_cast<int>(_instances.size()) < target && data->elementData) {
    AProceduralComponent* made = this->CreateComponent(data->elementData.get(), nullptr);
    auto* element = dynamic_cast<IProceduralCollectionElement*>(made);
    if (!element) {
      Logg::LogError(std::string("[AProceduralDynamicContainer] Could not create '") + data->elementData->componentType +
                     "' or it does not implement IProceduralCollectionElement");
      if (made) this->DestroyComponent(made);
      break;
    }
    element->InitData(data->collectionDataSource, static_cast<int>(_instances.size()));
    element->Unselect();
    _instances.push_back(element);
  }
  while (static_cast<int>(_instances.size()) > target) {
    IProceduralCollectionElement* last = _instances.back();
    _instances.pop_back();
    this->DestroyComponent(dynamic_cast<AProceduralComponent*>(last));
  }
  SwitchToNoContent(target == 0);
}

template <class TData>
void AProceduralDynamicContainer<TData>::UpdateSelection(int newSelectionIndex) {
  if (_instances.empty()) return;
  if (newSelectionIndex < 0) newSelectionIndex = 0;
  if (newSelectionIndex >= static_cast<int>(_instances.size())) newSelectionIndex = static_cast<int>(_instances.size()) - 1;
  if (newSelectionIndex != _selectedChildIndex && _selectedChildIndex >= 0 &&
      _selectedChildIndex < static_cast<int>(_instances.size()))
    _instances[static_cast<size_t>(_selectedChildIndex)]->Unselect();
  _selectedChildIndex = newSelectionIndex;
  _instances[static_cast<size_t>(_selectedChildIndex)]->Select();
}

template <class TData>
bool AProceduralDynamicContainer<TData>::noContentShown() const {
  engine::SceneObject* holder = ProceduralListPartOf(this->sceneObject(), "_noContentParent");
  return holder && holder->isActive();
}

template <class TData>
void AProceduralDynamicContainer<TData>::SwitchToNoContent(bool value) {
  engine::SceneObject* holder = ProceduralListPartOf(this->sceneObject(), "_noContentParent");
  engine::RectTransform* elements = this->ChildrenParent();
  const bool hasNoContent = this->_staticData && this->_staticData->noElementsData && holder;
  if (hasNoContent) {
    holder->SetActive(value);
    if (elements && elements->sceneObject() != this->sceneObject()) elements->sceneObject()->SetActive(!value);
    return;
  }
  if (holder) holder->SetActive(false);
  if (elements && elements->sceneObject() != this->sceneObject()) elements->sceneObject()->SetActive(true);
}

template <class TData>
void AProceduralDynamicContainer<TData>::Reset() {
  // The elements are this container's own creations: the base reset gives them back to the pool.
  _instances.clear();
  _selectedChildIndex = 0;
  _capLogged = false;
  AProceduralContainer<TData>::Reset();
}

template class AProceduralDynamicContainer<PSimpleDynamicContainerData>;
template class AProceduralDynamicContainer<PHorizontalPagerDynamicContainerData>;

// ---- Notice rows

engine::Text* PLazyNotificationElement::TextPart(const char* part) const {
  engine::SceneObject* object = ProceduralListPartOf(sceneObject(), part);
  return object ? object->FindComponent<engine::Text>() : nullptr;
}

PImageExWrapper* PLazyNotificationElement::icon() const {
  return PImageExWrapper::Of(ProceduralListPartOf(sceneObject(), "_icon"));
}

std::string PLazyNotificationElement::headerText() const {
  engine::Text* t = TextPart("_header");
  return t ? t->text() : std::string();
}

std::string PLazyNotificationElement::bodyText() const {
  engine::Text* t = TextPart("_text");
  return t ? t->text() : std::string();
}

void PLazyNotificationElement::CreateWith(const PLazyNotificationElementData& data, AProceduralComponent*,
                                          const ProceduralStylesDictionary* styles) {
  if (data.header) ApplyProceduralText(TextPart("_header"), *data.header, styles);
  if (data.text) ApplyProceduralText(TextPart("_text"), *data.text, styles);
  InitImage(data.closeIcon ? data.closeIcon->imageUrl : std::string(),
            PImageExWrapper::Of(ProceduralListPartOf(sceneObject(), "_closeIcon")), false);
}

void PLazyNotificationElement::HandleStart() {
  AProceduralCollectionElement::HandleStart();
  BindPress(ProceduralButtonOf(this, "_button"), [this] { OnClicked(); });
  BindPress(ProceduralButtonOf(this, "_closeButton"), [this] { OnCloseClicked(); });
}

void PLazyNotificationElement::OnDataElementChanged(const LazyNotification& notice) {
  if (!_staticData) return;
  _notification = notice;
  if (engine::SceneObject* back = ProceduralListPartOf(sceneObject(), "_iconBg"))
    if (auto* image = back->FindComponent<engine::Image>()) image->SetColor(notice.iconBgColor);
  PImageExWrapper* picture = icon();
  InitImage(notice.iconName.empty() ? std::string() : _staticData->iconsBaseUrl + notice.iconName, picture, false);
  if (picture) picture->SetColor(notice.iconColor);
  // The server's words, shown as they are: never read as markup.
  if (engine::Text* header = TextPart("_header")) header->SetText(notice.localizedHeader);
  if (engine::Text* text = TextPart("_text")) text->SetText(notice.localizedText);
}

void PLazyNotificationElement::OnClicked() {
  if (_staticData && !_notification.type.empty()) Raise(_staticData->buttonCallLine + " " + _notification.type);
}

void PLazyNotificationElement::OnCloseClicked() {
  if (_staticData && !_notification.type.empty()) Raise(_staticData->closeCallLine + " " + _notification.type);
}

void PLazyNotificationElement::Reset() {
  AProceduralCollectionElement::Reset();
  _notification = {};
  if (engine::Text* header = TextPart("_header")) header->SetText(std::string());
  if (engine::Text* text = TextPart("_text")) text->SetText(std::string());
}

// ---- The notices popup

PVerticalDynamicContainer* PLazyNotificationList::container() const {
  engine::SceneObject* object = ProceduralListPartOf(sceneObject(), "_container");
  if (!object) return nullptr;
  if (auto* found = object->FindComponent<PVerticalDynamicContainer>()) return found;
  return object->MakeComponent<PVerticalDynamicContainer>();
}

void PLazyNotificationList::CreateWith(const PLazyNotificationListData& data, AProceduralComponent*,
                                       const ProceduralStylesDictionary*) {
  if (data.containerData && _storage) {
    // The list proxy is made now, so a list published later still reaches the rows.
    (void)_storage->GetCollection<LazyNotification>(data.containerData->collectionDataSource);
  }
  InitializeChild(container(), data.containerData.get());
  const std::pair<const char*, const PImageData*> images[] = {
      {"_rootBg", data.rootBg.get()}, {"_bellBg", data.bellBg.get()}, {"_bell", data.bell.get()}, {"_subtract", data.subtract.get()}};
  for (const auto& [part, image] : images) {
    PImageExWrapper* wrapper = PImageExWrapper::Of(ProceduralListPartOf(sceneObject(), part));
    if (wrapper) wrapper->SetSliced(image && image->imageType == ImageType::Sliced);
    InitImage(image ? image->imageUrl : std::string(), wrapper, false);
  }
}

void PLazyNotificationList::HandleLoaderHide() {
  ATypedProceduralComponent::HandleLoaderHide();
  Raise(ProceduralEvents::E_LAZY_NOTIFICATIONS_SEEN);
}

void PLazyNotificationList::Reset() {
  ATypedProceduralComponent::Reset();
  if (PVerticalDynamicContainer* list = container()) list->Reset();
}

// ---- Toggles

engine::ToggleGroup* PHorizontalToggleContainer::Group() {
  if (!sceneObject()) return nullptr;
  if (auto* group = sceneObject()->FindComponent<engine::ToggleGroup>()) return group;
  return sceneObject()->MakeComponent<engine::ToggleGroup>();
}

engine::Toggle* PToggleButton::toggle() const {
  engine::SceneObject* object = ProceduralListPartOf(sceneObject(), "_toggle");
  return object ? object->FindComponent<engine::Toggle>() : nullptr;
}

std::string PToggleButton::shownText() const {
  engine::SceneObject* object = ProceduralListPartOf(sceneObject(), "_text");
  engine::Text* text = object ? object->FindComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

engine::Color PToggleButton::textColor() const {
  engine::SceneObject* object = ProceduralListPartOf(sceneObject(), "_text");
  engine::Text* text = object ? object->FindComponent<engine::Text>() : nullptr;
  return text ? text->color() : engine::Color::white();
}

void PToggleButton::CreateWith(const PToggleButtonData& data, AProceduralComponent* parent,
                               const ProceduralStylesDictionary* styles) {
  const engine::Color white = engine::Color::white();
  InitImage(data.bgImageUrl, PImageExWrapper::Of(ProceduralListPartOf(sceneObject(), "_bgImage")), true);
  PImageExWrapper* on = PImageExWrapper::Of(ProceduralListPartOf(sceneObject(), "_enabledIconImage"));
  PImageExWrapper* off = PImageExWrapper::Of(ProceduralListPartOf(sceneObject(), "_disabledIconImage"));
  InitImage(data.iconEnabledImageUrl, on, true);
  InitImage(data.iconDisabledImageUrl, off, true);
  if (on) on->SetColor(styles ? styles->GetColor(data.iconEnabledColor, white) : white);
  if (off) off->SetColor(styles ? styles->GetColor(data.iconDisabledColor, white) : white);
  _enabledTextColor = styles ? styles->GetColor(data.enabledTextColor) : white;
  _disabledTextColor = styles ? styles->GetColor(data.disabledTextColor) : white;
  if (engine::SceneObject* object = ProceduralListPartOf(sceneObject(), "_text"))
    if (auto* text = object->FindComponent<engine::Text>()) {
      text->SetText(data.text);
      if (data.fontSize > 0) text->SetFontSize(static_cast<float>(data.fontSize));
    }
  // Every toggle of a group joins it before any run-time value switches one on.
  if (auto* provider = dynamic_cast<IToggleGroupProvider*>(parent))
    if (engine::Toggle* t = toggle()) t->SetGroup(provider->Group());
  RefreshTextColor();
}

void PToggleButton::SetupWith(ProceduralRuntimeBool* data) {
  if (engine::Toggle* t = toggle()) t->SetIsOnWithoutNotify(data && data->Value);
  RefreshTextColor();
}

void PToggleButton::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  engine::Toggle* t = toggle();
  if (!t) return;
  const int token = t->onValueChanged.AddListener([this](bool) { OnToggleValueChanged(); });
  AddDisposable(std::make_shared<RX::Subscription>([weak = t->weak<engine::Toggle>(), token] {
    if (engine::Toggle* alive = weak.get()) alive->onValueChanged.RemoveListener(token);
  }));
}

void PToggleButton::RefreshTextColor() {
  engine::Toggle* t = toggle();
  if (engine::SceneObject* object = ProceduralListPartOf(sceneObject(), "_text"))
    if (auto* text = object->FindComponent<engine::Text>()) text->SetColor(t && t->isOn() ? _enabledTextColor : _disabledTextColor);
}

void PToggleButton::OnToggleValueChanged() {
  engine::Toggle* t = toggle();
  const bool on = t && t->isOn();
  RefreshTextColor();
  if (_runtimeData) _runtimeData->Value = on;
  if (on && _staticData) Raise(_staticData->buttonCallLine);
}

void PToggleButton::Reset() {
  ATypedProceduralComponent::Reset();
  if (engine::Toggle* t = toggle()) t->SetGroup(nullptr);
}

}  // namespace Vorl::Procedural
