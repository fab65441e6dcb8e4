/*
 * Turns data records into the widgets of procedural screens: texts, pictures, backgrounds,
 * headers, banners, buttons and the bottom bar. CreateWith lays down the static look from a record
 * and the styles; HandleStart binds presses and subscribes to named data sources, whose callbacks
 * then change the live parts; Reset strips what the last use left, so the object can serve again.
 * Parts are found by child names such as "_text" or "_button", which makes those names a contract
 * with the prefabs. Presses mostly leave as call lines through Raise. The list at the end ties
 * type names to these classes for the pool.
 */
#include "ui/procedural/ProceduralComponents.h"

#include <cstdlib>
#include <utility>

#include "core/utils/log/Logg.h"
#include "engine/device/Unicode.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiLayout.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/procedural/ProceduralFriendRow.h"
#include "ui/procedural/ProceduralLeagueComponents.h"
#include "ui/procedural/ProceduralPagerComponents.h"
#include "ui/procedural/ProceduralProfileMenu.h"
#include "ui/procedural/ProceduralRowWidgets.h"
#include "ui/procedural/ProceduralTutorials.h"
#include "ui/procedural/SafeArea.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl::Procedural {

namespace {

// Null root gives null, so lookups can be chained without a check. Parts are matched by name
// alone: renaming a child in a prefab makes the code that looks for it skip that part without any
// message.
engine::SceneObject* ProceduralPartOf(const engine::SceneObject* root, const char* name) {
  return root ? root->FindChild(name, true) : nullptr;
}

// A null part asks the root object itself for the component. The const_cast lets const accessors
// hand out a component that can be changed, as the child lookup already does for named parts.
template <class T>
T* ProceduralHandleOf(const engine::SceneObject* root, const char* part) {
  engine::SceneObject* object = part ? ProceduralPartOf(root, part) : const_cast<engine::SceneObject*>(root);
  return object ? object->FindComponent<T>() : nullptr;
}

// Pairs a type name with a factory for the pool. The factory keeps its own std::string copy of the
// name, so it doesn't depend on how long the argument lives. A prefab that can't be instantiated
// is logged and gives nullptr, so whoever runs the factory has to accept null.
template <class T>
ProceduralUIPool::Template ProceduralTemplateOf(const char* componentType) {
  return {componentType, [type = std::string(componentType)](engine::SceneObject* parent) -> AProceduralComponent* {
            engine::SceneObject* object = nullptr;
            try {
              object = engine::Prefabs::Instantiate(ProceduralComponentPrefab(type), parent);
            } catch (const engine::PrefabError& e) {
              Logg::LogError("[ProceduralUIPool] " + std::string(e.what()));
              return nullptr;
            }
            // The component may already sit on the prefab, with its own settings; one is added
            // just when it doesn't, which lets a plain prefab serve as a template.
            T* component = object->FindComponent<T>();
            return component ? component : object->MakeComponent<T>();
          }};
}

// Translates the record's two pairs of layout flags into fill settings on the children. An axis
// fills when the container both controls that size and forces it to expand: childForceExpandWidth
// without childControlWidth changes nothing. It sees just the children present at the time of the
// call.
void ProceduralExpandChildren(engine::RectTransform* under, const AProceduralContainerData& data) {
  if (!under) return;
  for (engine::SceneObject* child : under->sceneObject()->children()) {
    auto* element = child->FindComponent<engine::LayoutElement>();
    if (!element) element = child->MakeComponent<engine::LayoutElement>();
    if (data.childControlWidth && data.childForceExpandWidth) element->SetFillWidth(true);
    if (data.childControlHeight && data.childForceExpandHeight) element->SetFillHeight(true);
  }
}

}  // namespace

// The component type is also the prefab's file name: "PText" becomes
// "Procedural/Components/PText". Renaming a type therefore means renaming its prefab too.
std::string ProceduralComponentPrefab(const std::string& componentType) { return "Procedural/Components/" + componentType; }

// Groups digits by threes with a space. The sign is taken off first, because counting it as a
// character would put a space after it: -123 would come out as "- 123".
std::string ProceduralGroupedCount(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // The space goes before a digit when a multiple of three digits remains. For 1234567, n is 7,
    // so i = 1 (6 left) and i = 4 (3 left) get one, giving "1 234 567". The i > 0 test keeps
    // 123456 from starting with a space.
    if (i > 0 && (n - i) % 3 == 0) out += ' ';
    out += digits[static_cast<size_t>(i)];
  }
  return negative ? "-" + out : out;
}

// The font styles are a bit mask, so both case flags can be set at once; upper case is tested
// first and wins. Every text that must follow the record's casing has to pass through here, live
// values included.
std::string ProceduralCasedText(const PTextData& data, const std::string& text) {
  const int styles = data.fontStylesParsed();
  if (styles & kFontUpperCase) return engine::Unicode::ToUpper(text);
  if (styles & kFontLowerCase) return engine::Unicode::ToLower(text);
  return text;
}

// Shared by the components that carry a PTextData. Text, bold and alignment are written on every
// call, so nothing of them survives from an earlier record. Size and colour are written just when
// the record gives them; otherwise the text keeps what it has.
void ApplyProceduralText(engine::Text* text, const PTextData& data, const ProceduralStylesDictionary* styles) {
  if (!text) return;
  text->SetText(ProceduralCasedText(data, data.defaultText));
  // Zero or a negative size means the record doesn't set one, and the current size stays.
  if (data.fontSize > 0) text->SetFontSize(static_cast<float>(data.fontSize));
  text->SetBold((data.fontStylesParsed() & kFontBold) != 0);
  if (styles && !data.colorName.empty()) text->SetColor(styles->GetColor(data.colorName));
  switch (data.horizontalAlignment) {
    case HorizontalAlignment::Center: text->SetAlignment(engine::TextAlignment::Center); break;
    case HorizontalAlignment::Right: text->SetAlignment(engine::TextAlignment::Right); break;
    default: text->SetAlignment(engine::TextAlignment::Left); break;
  }
}

// ---- Containers

template <class TData>
engine::RectTransform* AProceduralContainer<TData>::ChildrenParent() {
  // Children go under the "_children" part where the prefab has one, and otherwise straight under
  // the container itself.
  if (auto* children = ProceduralPartOf(this->sceneObject(), "_children")) return engine::RectTransform::Of(children);
  return this->RectT();
}

// Writes the record's spacing, padding and alignment to the layout group on "_children". Unlike
// ChildrenParent, this has no fallback to the container's own object: without that part or its
// layout group, no layout value is applied.
template <class TData>
void AProceduralContainer<TData>::CreateWith(const TData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  if (auto* layout = ProceduralHandleOf<engine::LayoutGroup>(this->sceneObject(), "_children")) {
    layout->SetSpacing(static_cast<float>(data.spacing));
    // Every value is written, so a reused container keeps nothing of its last definition.
    layout->SetLeftPadding(static_cast<float>(data.paddingLeft));
    layout->SetRightPadding(static_cast<float>(data.paddingRight));
    layout->SetTopPadding(static_cast<float>(data.paddingTop));
    layout->SetBottomPadding(static_cast<float>(data.paddingBottom));
    // The record's anchors are reduced to two cases. The three centre anchors become MiddleCenter,
    // whatever their vertical part; the others become MiddleLeft. UpperCenter, for example, ends
    // up as MiddleCenter and UpperLeft as MiddleLeft.
    const bool centred = data.childAlignment == TextAnchor::MiddleCenter || data.childAlignment == TextAnchor::UpperCenter ||
                         data.childAlignment == TextAnchor::LowerCenter;
    layout->SetChildAlignment(centred ? engine::LayoutGroup::ChildAlignment::MiddleCenter
                                      : engine::LayoutGroup::ChildAlignment::MiddleLeft);
  }
}

// Expansion is applied here and not in CreateWith because it works on the children themselves, so
// they have to exist by the time this runs.
template <class TData>
void AProceduralContainer<TData>::SetupWith(ProceduralRuntimeVoid*) {
  if (this->_staticData) ProceduralExpandChildren(ChildrenParent(), *this->_staticData);
}

// The template's member bodies live in this source file, so each data type used with it needs an
// explicit instantiation here. A container over a new data type fails at link time until its line
// is added.
template class AProceduralContainer<PScreenContainerData>;
template class AProceduralContainer<PScreenLoaderContainerData>;
template class AProceduralContainer<PHorizontalFixedContainerData>;
template class AProceduralContainer<PVerticalFixedContainerData>;
template class AProceduralContainer<PVerticalScrollContainerData>;
template class AProceduralContainer<PSimpleDynamicContainerData>;
template class AProceduralContainer<PHorizontalPagerDynamicContainerData>;
template class AProceduralContainer<PHorizontalToggleContainerData>;

// The base lays out the container first; the safe-area fitter is added just for records that ask
// for it. The pointer is kept so that Reset can take the fitter off again and a later record
// without the flag doesn't inherit it.
void PScreenContainer::CreateWith(const PScreenContainerData& data, AProceduralComponent* parent,
                                  const ProceduralStylesDictionary* styles) {
  AProceduralContainer::CreateWith(data, parent, styles);
  if (!data.insideSafeArea) return;
  _safeArea = sceneObject()->MakeComponent<SafeArea>();
  _safeArea->Reapply();
}

void PScreenContainer::Reset() {
  AProceduralContainer::Reset();
  // The member is emptied in the same step that reads it, so a second Reset finds no fitter and
  // neither destroys it twice nor touches the rectangle.
  SafeArea* fitter = std::exchange(_safeArea, nullptr);
  if (!fitter) return;
  engine::Component::Destroy(fitter);
  // Back over the whole parent, as a container is when it is made.
  if (engine::RectTransform* rt = RectT()) {
    rt->SetPivot({0.5f, 0.5f});
    rt->FillParent();
  }
}

void PScreenLoaderContainer::CreateWith(const PScreenLoaderContainerData& data, AProceduralComponent* parent,
                                        const ProceduralStylesDictionary* styles) {
  AProceduralContainer::CreateWith(data, parent, styles);
  // The full-screen part (the loader's backdrop) is made here, behind the loader's own children.
  if (data.fullScreenComponent) {
    // The backdrop's parent is the container's own rectangle and not ChildrenParent(), so where
    // there is a "_children" part its layout group doesn't arrange the backdrop among the content.
    // Creation may give null, in which case the loader simply has no backdrop.
    if (AProceduralComponent* backdrop = CreateComponent(data.fullScreenComponent.get(), nullptr, RectT())) {
      backdrop->RectT()->FillParent();
      backdrop->RectT()->MoveToBack();
    }
  }
}

// ---- Basic components

engine::Text* PText::text() const { return ProceduralHandleOf<engine::Text>(sceneObject(), nullptr); }

void PText::CreateWith(const PTextData& data, AProceduralComponent*, const ProceduralStylesDictionary* styles) {
  ApplyProceduralText(text(), data, styles);
}

// An empty source name means the text is static and keeps the default that CreateWith wrote.
void PText::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  if (_staticData && !_staticData->textChangedDataSource.empty())
    SubscribeToData<std::string>(_staticData->textChangedDataSource, [this](const std::string& value) {
      // Live values get the same casing as the default text, so a label doesn't change style when
      // its first value arrives. The record is checked again because this runs later than the test
      // above; without it the value is shown as it came.
      if (auto* t = text()) t->SetText(_staticData ? ProceduralCasedText(*_staticData, value) : value);
    });
}

// The picture may sit on an "_image" child or on the component's own object, so one class serves
// both prefab shapes.
PImageExWrapper* PImage::Image() const {
  engine::SceneObject* object = ProceduralPartOf(sceneObject(), "_image");
  return PImageExWrapper::Of(object ? object : sceneObject());
}

// Applies the parts of the record that need no new download: colour, slicing and fit. CreateWith
// and UpdateTo both end up here, so a new visual setting added here covers first use and updates
// alike. Without styles the picture is tinted white.
void PImage::ApplyLook(const PImageData& data) {
  PImageExWrapper* wrapper = Image();
  if (!wrapper) return;
  wrapper->SetColor(_styles ? _styles->GetColor(data.imageColor, engine::Color::white()) : engine::Color::white());
  wrapper->SetSliced(data.imageType == ImageType::Sliced);
  // The cast goes through int, so the two enumerations must keep the same numeric values.
  // Reordering either one would silently select another fit.
  const auto mode = static_cast<engine::AspectRatioFitter::AspectMode>(static_cast<int>(data.imageFitMode));
  engine::AspectRatioFitter* fitter = wrapper->imageFitter();
  // A fitter is added when a fit is first needed. One that already exists is still given the mode
  // None, so a reused picture doesn't keep the fit of its last record.
  if (!fitter && mode != engine::AspectRatioFitter::AspectMode::None)
    fitter = wrapper->sceneObject()->MakeComponent<engine::AspectRatioFitter>();
  if (fitter) fitter->SetAspectMode(mode);
}

// Work started for an earlier picture is cleared before the new one is requested, so the old
// request can't land on top of it. The component keeps its own copy of the record in _current,
// which UpdateTo compares against later.
void PImage::CreateWith(const PImageData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  TryClearRunningTasks();
  _current = std::make_unique<PImageData>(data);
  InitImage(data.imageUrl, Image(), data.resetSize);
  ApplyLook(data);
}

// Moves a live picture to another record, or empties it when given null. The copy in _current is
// replaced last, because the address test needs the previous record.
void PImage::UpdateTo(const PImageData* newData) {
  if (!newData) {
    Reset();
    return;
  }
  // The picture is requested again just when its address differs or nothing is held, as after
  // Reset. A record with the same imageUrl but another imageColor skips the request and is merely
  // repainted. A change of resetSize alone doesn't cause a new request either.
  if (!_current || newData->imageUrl != _current->imageUrl) {
    TryClearRunningTasks();
    InitImage(newData->imageUrl, Image(), newData->resetSize);
  }
  ApplyLook(*newData);
  _current = std::make_unique<PImageData>(*newData);
}

void PImage::Reset() {
  if (PImageExWrapper* wrapper = Image()) wrapper->ResetRatioFitter();
  ATypedProceduralComponent::Reset();
  if (PImageExWrapper* wrapper = Image()) {
    wrapper->Reset();
    // Set after the wrapper's own reset, so whatever colour that leaves, a reset picture ends
    // fully transparent until ApplyLook paints it again.
    wrapper->SetColor(engine::Color(0, 0, 0, 0));
  }
  _current.reset();
}

// The block's state is decided once, at start, from the record and the child button. A PButton
// added to the background later doesn't switch the block on. The press is bound whether or not the
// block is active.
void PBackground::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  // Only a background that answers presses takes them: a popup's shade with its button.
  if (engine::SceneObject* block = ProceduralPartOf(sceneObject(), "_raycastBlock"))
    block->SetActive(_staticData && _staticData->blockRaycasts && ModifierButton());
  BindPress(ProceduralButtonOf(this, "_raycastBlock"), [this] { OnBlockedPress(); });
}

// Looks at direct children and returns the first with a PButton; buttons nested deeper don't count
// as the background's own.
PButton* PBackground::ModifierButton() const {
  for (engine::SceneObject* child : sceneObject()->children())
    if (auto* modifier = child->FindComponent<PButton>()) return modifier;
  return nullptr;
}

// The button is looked up at the time of the press and not remembered from start, so if it has
// gone since, the press does nothing.
void PBackground::OnBlockedPress() {
  if (PButton* modifier = ModifierButton()) modifier->OnButtonPressed();
}

// A background that ignores layout is stretched over its parent and moved behind its siblings. The
// look is then either a named gradient or a flat colour, never both from here.
void PBackground::CreateWith(const PBackgroundData& data, AProceduralComponent*, const ProceduralStylesDictionary* styles) {
  if (data.ignoreLayout && RectT()) {
    RectT()->FillParent();
    RectT()->MoveToBack();
  }
  if (auto* image = ProceduralHandleOf<engine::Image>(sceneObject(), nullptr)) image->SetRaycastTarget(data.blockRaycasts);
  const ProceduralBackgroundType type = data.bgTypeParsed();
  // A gradient type needs both styles and a gradient name; lacking either, it falls through to the
  // flat colour below. The early return keeps that colour from being painted over the gradient.
  if ((type == ProceduralBackgroundType::Gradient || type == ProceduralBackgroundType::ImageToGradient) && styles &&
      !data.gradientName.empty()) {
    styles->ApplyGradient(data.gradientName, this);
    return;
  }
  Show(styles ? styles->GetColor(data.colorName, engine::Color(0, 0, 0, 0)) : engine::Color(0, 0, 0, 0));
}

// Writes direction, offset and zoom along with the gradient, so the effect matches the holder's
// current settings. Gradient types without a case of their own are drawn horizontally.
void AProceduralGradientHolder::PaintGradient(engine::UiGradient* effect, const engine::Gradient& gradient) const {
  if (!effect) return;
  using Direction = engine::UiGradient::Direction;
  switch (_type) {
    case ProceduralGradientType::Vertical: effect->SetDirection(Direction::Vertical); break;
    case ProceduralGradientType::Radial: effect->SetDirection(Direction::Radial); break;
    case ProceduralGradientType::Diamond: effect->SetDirection(Direction::Diamond); break;
    default: effect->SetDirection(Direction::Horizontal); break;
  }
  effect->SetOffset(_offset);
  effect->SetZoom(_zoom);
  effect->SetEffectGradient(gradient);
}

// The counterpart of PaintGradient: it puts back every setting written there, with horizontal
// direction, offset 0 and zoom 1 as the resting state. A setting added to one belongs in the
// other, or it would carry over to the next use.
void AProceduralGradientHolder::ClearGradient(engine::UiGradient* effect) {
  if (!effect) return;
  effect->SetEffectGradient({});
  effect->SetDirection(engine::UiGradient::Direction::Horizontal);
  effect->SetOffset(0);
  effect->SetZoom(1);
}

// Adds the effect to the "_gradient" part on first use, so this accessor can change the object
// although it is const. Without that part it gives null, which PaintGradient and ClearGradient
// both accept.
engine::UiGradient* PBackground::gradientEffect() const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild("_gradient", true) : nullptr;
  if (!object) return nullptr;
  if (auto* found = object->FindComponent<engine::UiGradient>()) return found;
  return object->MakeComponent<engine::UiGradient>();
}

void PBackground::SetEffectGradient(const engine::Gradient& gradient) {
  _gradient = gradient;
  // The gradient lies over its middle colour, which stands for it where nothing draws it.
  Show(gradient.Evaluate(0.5f));
  PaintGradient(gradientEffect(), gradient);
}

std::string PBackground::GradientTargetName() const { return sceneObject() ? sceneObject()->name() : "PBackground"; }

// The colour is remembered in _shown even when the object has no image to paint.
void PBackground::Show(engine::Color color) {
  _shown = color;
  if (auto* image = ProceduralHandleOf<engine::Image>(sceneObject(), nullptr)) image->SetColor(color);
}

void PBackground::Reset() {
  ATypedProceduralComponent::Reset();
  // A reused background starts from the template's look: no gradient, offset or zoom of before.
  _gradient = {};
  ResetGradientLook();
  ClearGradient(gradientEffect());
  Show(engine::Color(0, 0, 0, 0));
  if (engine::SceneObject* block = ProceduralPartOf(sceneObject(), "_raycastBlock")) block->SetActive(false);
}

engine::Text* PNameWithIcons::nameText() const { return ProceduralHandleOf<engine::Text>(sceneObject(), "_nameText"); }

void PNameWithIcons::CreateWith(const PNameWithIconsData& data, AProceduralComponent*, const ProceduralStylesDictionary* styles) {
  engine::Text* text = nameText();
  if (!text) return;
  // Blank until the profile arrives, so a reused name doesn't show the previous player in the
  // meantime.
  text->SetText(std::string());
  if (data.fontSize > 0) text->SetFontSize(static_cast<float>(data.fontSize));
  if (styles && !data.nameColor.empty()) text->SetColor(styles->GetColor(data.nameColor));
}

void PNameWithIcons::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  if (!_staticData) return;
  // A null profile is a valid value here and clears the name; PPlayerIcon, in contrast, ignores it
  // and keeps its picture.
  SubscribeToData<ShortProfileReadOnly*>(_staticData->dataSourceName, [this](ShortProfileReadOnly* const& profile) {
    // A name is the player's own text: shown exactly as it is, never as markup.
    if (engine::Text* text = nameText()) text->SetText(profile ? profile->firstName() : std::string());
  });
}

engine::Text* PScreenHeader::titleText() const { return ProceduralHandleOf<engine::Text>(sceneObject(), "_text"); }

bool PScreenHeader::infoShown() const {
  engine::SceneObject* info = ProceduralPartOf(sceneObject(), "_infoButton");
  return info && info->isActive();
}

// Each part is written whether or not the record has data for it: a missing title clears the text,
// and a missing icon record still leads to an InitImage call, with an empty address. This way a
// reused header takes its whole look from the new record.
void PScreenHeader::CreateWith(const PScreenHeaderData& data, AProceduralComponent*, const ProceduralStylesDictionary* styles) {
  if (engine::SceneObject* info = ProceduralPartOf(sceneObject(), "_infoButton")) info->SetActive(data.isShowInfo);
  // A header without its title record shows none.
  if (data.proceduralTextData) ApplyProceduralText(titleText(), *data.proceduralTextData, styles);
  else if (engine::Text* title = titleText()) title->SetText(std::string());
  InitImage(data.backIcon ? data.backIcon->imageUrl : std::string(), PImageExWrapper::Of(ProceduralPartOf(sceneObject(), "_backIcon")), false);
  InitImage(data.infoIcon ? data.infoIcon->imageUrl : std::string(), PImageExWrapper::Of(ProceduralPartOf(sceneObject(), "_infoIcon")), false);
}

void PScreenHeader::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  BindPress(ProceduralButtonOf(this, "_backPress"), [this] { OnBackPressed(); });
  BindPress(ProceduralButtonOf(this, "_infoPress"), [this] { OnInfoPressed(); });
}

// Chooses between leaving the screen and asking to quit. With no current screen at all, the test
// fails and the manager is asked for the previous screen as usual.
void PScreenHeader::OnBackPressed() {
  if (!UI::UIManager::hasInstance()) return;
  UI::UIManager* manager = UI::UIManager::instance();
  // A home that nothing comes before (carrom's stakes as the main scene) has no screen to go back
  // to: its arrow asks whether to leave the game, as the back key does there.
  if (const UI::IScreenViewModel* screen = manager->currentScreen(); screen && !screen->canGoBack()) {
    // The dialog type is looked up by name, so "QuitDialog" must match the registered one. If the
    // openers or the type aren't there, no dialog opens, and the return still keeps the home from
    // being left.
    if (UI::Openers::hasInstance())
      if (UI::UiTypePtr quit = UI::UiTypes::FindByName("QuitDialog")) UI::Openers::instance()->ShowDialogImmediately(quit, {}, false, false);
    return;
  }
  manager->ShowPreviousScreen(std::function<void()>());
}

void PScreenHeader::OnInfoPressed() {
  if (_staticData && _staticData->isShowInfo) Raise(_staticData->infoCallLine);
}

// ---- The notices bell and its balloon

PText* PNoticeBalloon::text() const { return ProceduralPartComponent<PText>(sceneObject(), "_noticeText"); }

PImage* PNoticeBalloon::subtractImage() const {
  return ProceduralPartComponent<PImage>(sceneObject(), "_subtract");
}

bool PNoticeBalloon::shown() const { return sceneObject()->isActive(); }

void PNoticeBalloon::CreateWith(const PNoticeBalloonData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  InitializeOrResetChild(text(), data.text.get());
  InitializeOrResetChild(subtractImage(), data.subtractImage.get());
}

// Shows the balloon for the given number of seconds, counted from the latest call. The pending
// hide is cancelled before a new one starts: with a duration of 3, a call at second 0 and another
// at second 2 hide it at second 5, not at 3.
void PNoticeBalloon::Show(double duration) {
  sceneObject()->SetActive(true);
  CancelHide();
  _hide = StartRoutine(HideAfter(duration));
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->BringUIToTop(sceneObject(), true, false, false);
}

// Undoes Show in full: the timer, the visibility and the lift to the top of the UI. Calling it on
// a balloon that isn't shown is expected, as the bell does so when it is created.
void PNoticeBalloon::Hide() {
  CancelHide();
  sceneObject()->SetActive(false);
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->PullUIBack(sceneObject());
}

engine::Routine PNoticeBalloon::HideAfter(double seconds) {
  co_await engine::WaitSeconds(static_cast<float>(seconds));
  // The handle is emptied before Hide, since Hide calls CancelHide, which would otherwise stop the
  // very routine that is running this line.
  _hide = {};
  Hide();
}

// Can be called at any time: an empty handle is skipped, and the handle is empty afterwards, so
// the same routine isn't stopped twice.
void PNoticeBalloon::CancelHide() {
  if (!_hide.empty()) StopRoutine(_hide);
  _hide = {};
}

void PNoticeBalloon::OnHidden() {
  // A balloon switched off (with its screen) forgets its pending hide.
  CancelHide();
}

// Hide comes last, so the balloon ends switched off, with no timer and handed back by PullUIBack,
// however it was showing before.
void PNoticeBalloon::Reset() {
  ATypedProceduralComponent::Reset();
  if (PText* shownText = text()) {
    shownText->Reset();
    if (engine::Text* t = shownText->text()) t->SetText(std::string());
  }
  if (PImage* cut = subtractImage()) cut->Reset();
  Hide();
}

bool PLazyNotificationBell::markerShown() const {
  engine::SceneObject* marker = ProceduralPartOf(sceneObject(), "_notifyGo");
  return marker && marker->isActive();
}

// The remembered handle is tried first because showing the balloon passes it to BringUIToTop, and
// a search below the bell finds it just as long as it is still there. The handle is weak, so a
// destroyed balloon reads as null and the search takes over.
PNoticeBalloon* PLazyNotificationBell::notice() const {
  if (PNoticeBalloon* lifted = _notice.get()) return lifted;
  return ProceduralPartComponent<PNoticeBalloon>(sceneObject(), "_notice");
}

bool PLazyNotificationBell::noticeShown() const {
  PNoticeBalloon* balloon = notice();
  return balloon && balloon->shown();
}

void PLazyNotificationBell::CreateWith(const PLazyNotificationBellData& data, AProceduralComponent*,
                                       const ProceduralStylesDictionary*) {
  // The balloon is found and remembered here, before any press can show it. Without a notice
  // record it keeps the content it has, but it is hidden either way.
  if (PNoticeBalloon* balloon = notice()) {
    _notice = balloon->weak<PNoticeBalloon>();
    if (data.notice) InitializeChild(balloon, data.notice.get());
    balloon->Hide();
  }
  // The marker starts switched off and stays so until the source reports true.
  OnMarkerStateChanged(false);
}

void PLazyNotificationBell::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  BindPress(ProceduralButtonOf(this, "_button"), [this] { OnClicked(); });
  if (_staticData)
    SubscribeToData<bool>(_staticData->markerDataSourceName, [this](const bool& value) { OnMarkerStateChanged(value); });
}

engine::SkeletonAnimation* PLazyNotificationBell::animation() const {
  return ProceduralHandleOf<engine::SkeletonAnimation>(sceneObject(), "_animation");
}

// The animation starts on each true value, including a repeated one. A false value hides the
// marker and leaves a running animation alone.
void PLazyNotificationBell::OnMarkerStateChanged(bool value) {
  if (engine::SceneObject* marker = ProceduralPartOf(sceneObject(), "_notifyGo")) marker->SetActive(value);
  if (!value) return;
  if (engine::SkeletonAnimation* skeleton = animation()) skeleton->SetAnimation(0, kMarkerAnimation, false);
}

// A press has one of two outcomes: the bell's call line or the balloon, never both. The balloon
// needs a source name, a storage and a true value in it; if any is missing the call line is
// raised.
void PLazyNotificationBell::OnClicked() {
  if (!_staticData) return;
  const bool noticeOn = !_staticData->noticeEnabledDataSourceName.empty() && _storage &&
                        _storage->GetDataValue<bool>(_staticData->noticeEnabledDataSourceName);
  if (!noticeOn) {
    Raise(_staticData->buttonCallLine);
    return;
  }
  // A press while the balloon shows starts its time again.
  if (PNoticeBalloon* balloon = notice()) balloon->Show(_staticData->noticeDuration);
}

void PLazyNotificationBell::Reset() {
  ATypedProceduralComponent::Reset();
  // A reused bell starts without the balloon or its pending hide, its bell at rest.
  if (PNoticeBalloon* balloon = notice()) balloon->Reset();
  if (engine::SkeletonAnimation* skeleton = animation()) {
    // The order matters: clearing the tracks stops the animation but leaves the bones where it had
    // them, so the setup pose is restored next, and the pose update then brings that to the
    // display.
    skeleton->ClearTracks();
    skeleton->SetToSetupPose();
    skeleton->UpdatePose();
  }
}

// ---- Pressables

Widgets::PlayerIcon* PPlayerIcon::playerIcon() const {
  return ProceduralHandleOf<Widgets::PlayerIcon>(sceneObject(), "_playerIcon");
}

void PPlayerIcon::HandleStart() {
  AProceduralPressable::HandleStart();
  if (_staticData)
    SubscribeToData<ShortProfileReadOnly*>(_staticData->dataSourceName,
                                           [this](ShortProfileReadOnly* const& profile) { OnProfileChanged(profile); });
}

// Null is ignored, so a source that briefly has no profile doesn't blank the icon. Emptying it is
// left to Reset.
void PPlayerIcon::OnProfileChanged(const ShortProfileReadOnly* profile) {
  if (!profile) return;
  if (Widgets::PlayerIcon* icon = playerIcon()) icon->Initialize(profile);
}

void PPlayerIcon::Reset() {
  AProceduralPressable::Reset();
  // A reused icon neither keeps the last player's picture nor its downloads.
  if (Widgets::PlayerIcon* icon = playerIcon()) icon->Reset();
}

// The banner shows a gradient as one flat colour, the one at its middle: black to white with
// evenly spaced ends becomes mid grey.
void ProceduralBannerPanel::SetEffectGradient(const engine::Gradient& gradient) {
  if (_image) _image->SetColor(gradient.Evaluate(0.5f));
}

// With a null part it gives the button on the component's own object; a null component gives null.
engine::Button* ProceduralButtonOf(const AProceduralComponent* component, const char* part) {
  return component ? ProceduralHandleOf<engine::Button>(component->sceneObject(), part) : nullptr;
}

template <class TData>
engine::Button* AProceduralPressable<TData>::button() const {
  // A "_button" part is preferred, with the component's own object as the fallback, so a prefab
  // may be the button itself or merely contain one.
  if (auto* b = ProceduralHandleOf<engine::Button>(this->sceneObject(), "_button")) return b;
  return ProceduralHandleOf<engine::Button>(this->sceneObject(), nullptr);
}

template <class TData>
void AProceduralPressable<TData>::Press() {
  this->Raise(PressCallLine());
}

// Connects the button to Press, which raises whatever PressCallLine returns at that moment.
// Classes that override this have to call it, or their presses go nowhere. The calls go through
// this-> because the base depends on TData and its members aren't found by plain name.
template <class TData>
void AProceduralPressable<TData>::HandleStart() {
  ATypedProceduralComponent<TData>::HandleStart();
  this->BindPress(button(), [this] { Press(); });
}

template <class TData>
PImage* AProceduralButton<TData>::image() const {
  return ProceduralPartComponent<PImage>(this->sceneObject(), "_image");
}

// A record without an image resets the picture instead of leaving it, so a reused button doesn't
// show the last one.
template <class TData>
void AProceduralButton<TData>::CreateWith(const TData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  this->InitializeOrResetChild(image(), data.image.get());
}

template <class TData>
void AProceduralButton<TData>::Reset() {
  AProceduralPressable<TData>::Reset();
  if (PImage* picture = image()) picture->Reset();
}

// As with the containers, the bodies are in this source file, so a pressable or button over a new
// data type needs its own line here to link. A button type needs both lists, since
// AProceduralButton builds on AProceduralPressable.
template class AProceduralPressable<PButtonData>;
template class AProceduralPressable<PPlayerIconData>;
template class AProceduralPressable<PCoinsPanelData>;
template class AProceduralPressable<PSmallGameBannerWithTextData>;
template class AProceduralPressable<PSmallGameBannerData>;
template class AProceduralPressable<PHallOfFameWidgetData>;
template class AProceduralPressable<PRichButtonData>;
template class AProceduralButton<PButtonData>;
template class AProceduralButton<PRichButtonData>;

engine::Text* PCoinsPanel::countText() const { return ProceduralHandleOf<engine::Text>(sceneObject(), "_countText"); }

// The two icons are requested whether or not the record names them, while the text and the
// background colour are touched just when it does.
void PCoinsPanel::CreateWith(const PCoinsPanelData& data, AProceduralComponent*, const ProceduralStylesDictionary* styles) {
  InitImage(data.coinIcon ? data.coinIcon->imageUrl : std::string(), PImageExWrapper::Of(ProceduralPartOf(sceneObject(), "_coinIcon")), false);
  InitImage(data.plusIcon ? data.plusIcon->imageUrl : std::string(), PImageExWrapper::Of(ProceduralPartOf(sceneObject(), "_plusIcon")), false);
  if (data.countText) ApplyProceduralText(countText(), *data.countText, styles);
  if (data.background && styles && !data.background->imageColor.empty())
    if (auto* back = ProceduralHandleOf<engine::Image>(sceneObject(), nullptr))
      back->SetColor(styles->GetColor(data.background->imageColor));
}

void PCoinsPanel::HandleStart() {
  AProceduralPressable::HandleStart();
  if (!_staticData) return;
  // The money source is a text the provider formats; an unpublished source shows the default.
  SubscribeToData<std::string>(_staticData->dataSourceName, [this](const std::string& money) {
    if (engine::Text* t = countText())
      t->SetText(money.empty() && _staticData && _staticData->countText ? _staticData->countText->defaultText : money);
  });
  // Hidden before the offer subscription is made; done afterwards, it would hide an offer that the
  // subscription had delivered straight away.
  ShowOfferStrip(false);
  SubscribeToData<Offers::OneLineOfferInfoPtr>(
      _staticData->oneLineOfferDataSourceName, [this](const Offers::OneLineOfferInfoPtr& info) { OnOneLineOfferDataChanged(info); });
  BindPress(ProceduralHandleOf<engine::Button>(sceneObject(), "_offerButton"), [this] { OnOfferStripPressed(); });
}

bool PCoinsPanel::offerStripShown() const {
  engine::SceneObject* strip = ProceduralPartOf(sceneObject(), "_offerParent");
  return strip && strip->isActive();
}

engine::Text* PCoinsPanel::offerText() const { return ProceduralHandleOf<engine::Text>(sceneObject(), "_offerText"); }

void PCoinsPanel::ShowOfferStrip(bool shown) {
  if (engine::SceneObject* strip = ProceduralPartOf(sceneObject(), "_offerParent")) strip->SetActive(shown);
}

// Action and strip follow the same record. When the offer goes away the action is dropped along
// with the strip, so a press can't run the action of an offer that has ended.
void PCoinsPanel::OnOneLineOfferDataChanged(const Offers::OneLineOfferInfoPtr& info) {
  _onOfferStripPressed = info ? info->onClickAction : nullptr;
  ShowOfferStrip(info != nullptr);
  if (!info) return;
  // The offers' own words, shown as they are.
  if (engine::Text* text = offerText()) text->SetText(info->localizedText);
  if (auto* strip = ProceduralHandleOf<engine::Image>(sceneObject(), "_offerParent"))
    strip->SetColor(engine::Color(info->bgColor[0], info->bgColor[1], info->bgColor[2], info->bgColor[3]));
}

void PCoinsPanel::OnOfferStripPressed() {
  if (_onOfferStripPressed) _onOfferStripPressed();
}

// The action is released as well as the strip hidden, so a reused panel holds on to nothing that
// the last offer captured.
void PCoinsPanel::Reset() {
  AProceduralPressable::Reset();
  _onOfferStripPressed = nullptr;
  ShowOfferStrip(false);
  if (engine::Text* text = offerText()) text->SetText(std::string());
}

namespace {
// The look shared by the three banners. A null text record leaves the caption as it is, and an
// empty gradient name or missing styles leave the panel's colour as it is.
void ProceduralBannerLook(engine::SceneObject* root, const PTextData* text, const std::string& gradient,
                          const ProceduralStylesDictionary* styles, IProceduralGradientTarget* target) {
  if (text) ApplyProceduralText(ProceduralHandleOf<engine::Text>(root, "_text"), *text, styles);
  if (styles && !gradient.empty()) styles->ApplyGradient(gradient, target);
}

}  // namespace

void PSmallGameBannerWithText::CreateWith(const PSmallGameBannerWithTextData& data, AProceduralComponent*,
                                          const ProceduralStylesDictionary* styles) {
  // The panel is a local object whose address is passed as the gradient target, so a target must
  // be used during the ApplyGradient call and not kept for later. The other banners here follow
  // the same rule.
  ProceduralBannerPanel panel(ProceduralHandleOf<engine::Image>(sceneObject(), "_panel"), "banner");
  ProceduralBannerLook(sceneObject(), data.proceduralTextData.get(), data.backgroundGradient, styles, &panel);
}

void PSmallGameBanner::CreateWith(const PSmallGameBannerData& data, AProceduralComponent*, const ProceduralStylesDictionary* styles) {
  ProceduralBannerPanel panel(ProceduralHandleOf<engine::Image>(sceneObject(), "_panel"), "banner");
  // This banner passes an empty gradient name, so just the caption is applied and its panel isn't
  // painted from here.
  ProceduralBannerLook(sceneObject(), data.text.get(), {}, styles, &panel);
}

void PHallOfFameWidget::CreateWith(const PHallOfFameWidgetData& data, AProceduralComponent*,
                                   const ProceduralStylesDictionary* styles) {
  ProceduralBannerPanel panel(ProceduralHandleOf<engine::Image>(sceneObject(), "_panel"), "banner");
  ProceduralBannerLook(sceneObject(), data.proceduralTextData.get(), data.backgroundGradient, styles, &panel);
  // The thrones and the play icon from their records; an absent one shows nothing.
  const std::pair<const char*, const PImageData*> pictures[] = {{"_throne1", data.throne1.get()},
                                                                {"_throne2", data.throne2.get()},
                                                                {"_throne3", data.throne3.get()},
                                                                {"_playIcon", data.playIcon.get()}};
  for (const auto& [part, record] : pictures)
    if (engine::SceneObject* object = ProceduralPartOf(sceneObject(), part))
      InitImage(record ? record->imageUrl : std::string(), PImageExWrapper::Of(object), false);
}

// Places count from 0 while the prefab's parts count from 1: place 0 is "_playerIcon1". The valid
// range is 0 to kPlayerIcons - 1; anything outside it, or a part the prefab lacks, gives null.
PImageExWrapper* PHallOfFameWidget::playerIcon(int place) const {
  if (place < 0 || place >= kPlayerIcons) return nullptr;
  engine::SceneObject* object = ProceduralPartOf(sceneObject(), ("_playerIcon" + std::to_string(place + 1)).c_str());
  return object ? PImageExWrapper::Of(object) : nullptr;
}

bool PHallOfFameWidget::playerIconShown(int place) const {
  PImageExWrapper* icon = playerIcon(place);
  return icon && icon->sceneObject()->isActive();
}

// Fills the icons in the order of the top. With two users in it, places 0 and 1 are shown and the
// icons after them are hidden; users beyond kPlayerIcons are ignored. A null config leaves the
// icons as they were.
void PHallOfFameWidget::LoadUsers(const Config::HallOfFameConfig* config) {
  if (!config) return;
  const auto& top = config->usersTop;
  for (int place = 0; place < kPlayerIcons; ++place) {
    PImageExWrapper* icon = playerIcon(place);
    if (!icon) continue;
    const bool shown = place < static_cast<int>(top.size());
    // An icon hidden for a shorter top shows again once its place is filled.
    icon->sceneObject()->SetActive(shown);
    // The index is used just for a place that is shown, so it stays inside the top. A user without
    // a profile or photo keeps the icon visible, with an empty address for the picture.
    const ShortProfile* user = shown ? top[static_cast<size_t>(place)].shortProfile.get() : nullptr;
    InitImage(user && user->photo ? user->photo->x100 : std::string(), icon, false);
  }
}

void PHallOfFameWidget::OnHallOfFameConfigChanged() {
  if (GameConfig::hasInstance()) LoadUsers(GameConfig::instance()->hallOfFameConfig().get());
}

void PHallOfFameWidget::HandleStart() {
  AProceduralPressable::HandleStart();
  if (!GameConfig::hasInstance()) return;
  GameConfig* config = GameConfig::instance();
  // Read once right away, since the options may have been loaded before this widget started, and
  // then again after each later load.
  OnHallOfFameConfigChanged();
  // Every options load may bring another top.
  const auto loaded = config->optionsLoaded.Add([this] { OnHallOfFameConfigChanged(); });
  // The callback captures this widget, so it has to be taken off when the widget's disposables are
  // released. The config is held weakly, because it may be gone first, and then there is nothing
  // to remove.
  AddDisposable(std::make_shared<RX::Subscription>([owner = config->weak<GameConfig>(), loaded] {
    if (GameConfig* alive = owner.get()) alive->optionsLoaded.RemoveRegistration(loaded);
  }));
}

engine::Text* PButtonWithText::captionText() const { return ProceduralHandleOf<engine::Text>(sceneObject(), "_text"); }

// The base fills the button's main image, and this adds the icon and caption. A record without a
// text leaves the caption alone; it was emptied by Reset if the button is being reused.
void PButtonWithText::CreateWith(const PRichButtonData& data, AProceduralComponent* parent,
                                 const ProceduralStylesDictionary* styles) {
  AProceduralButton::CreateWith(data, parent, styles);
  InitImage(data.iconImage ? data.iconImage->imageUrl : std::string(),
            PImageExWrapper::Of(ProceduralPartOf(sceneObject(), "_iconImage")), false);
  if (data.text) ApplyProceduralText(captionText(), *data.text, styles);
}

void PButtonWithText::Reset() {
  AProceduralButton::Reset();
  if (engine::Text* text = captionText()) text->SetText(std::string());
}

bool PButtonWithTextAndCounter::counterShown() const {
  engine::SceneObject* counter = ProceduralPartOf(sceneObject(), "_counter");
  return counter && counter->isActive();
}

engine::Text* PButtonWithTextAndCounter::counterText() const {
  return ProceduralHandleOf<engine::Text>(sceneObject(), "_counterText");
}

// The counter's record gives its font and colour, but also writes its default text. ShowCounter
// with an empty text comes after that, so the default isn't shown before the source publishes a
// value.
void PButtonWithTextAndCounter::CreateWith(const PRichButtonData& data, AProceduralComponent* parent,
                                           const ProceduralStylesDictionary* styles) {
  PButtonWithText::CreateWith(data, parent, styles);
  if (data.counter && data.counter->text) ApplyProceduralText(counterText(), *data.counter->text, styles);
  ShowCounter(std::string());
}

void PButtonWithTextAndCounter::HandleStart() {
  PButtonWithText::HandleStart();
  // The providers publish the counter as its text (empty for none, "99+" past 99).
  if (_staticData) SubscribeToData<std::string>(_staticData->redBubbleDataSource, [this](const std::string& text) { ShowCounter(text); });
}

// An empty text hides the counter without clearing what it last said, which is why Reset clears
// the text itself. "0" is not empty and would be shown.
void PButtonWithTextAndCounter::ShowCounter(const std::string& text) {
  if (engine::SceneObject* counter = ProceduralPartOf(sceneObject(), "_counter")) counter->SetActive(!text.empty());
  if (engine::Text* shown = counterText(); shown && !text.empty()) shown->SetText(text);
}

void PButtonWithTextAndCounter::Reset() {
  PButtonWithText::Reset();
  ShowCounter(std::string());
  if (engine::Text* shown = counterText()) shown->SetText(std::string());
}

// The press is handled by a full PButton on the "_button" part, added on first use if the prefab
// has just the plain object. It is null when that part is missing.
PButton* PCarromLobbyPlayButton::innerButton() const {
  engine::SceneObject* object = ProceduralPartOf(sceneObject(), "_button");
  if (!object) return nullptr;
  if (auto* button = object->FindComponent<PButton>()) return button;
  return object->MakeComponent<PButton>();
}

engine::Text* PCarromLobbyPlayButton::captionText() const { return ProceduralHandleOf<engine::Text>(sceneObject(), "_text"); }

void PCarromLobbyPlayButton::CreateWith(const PCarromLobbyPlayButtonData& data, AProceduralComponent*,
                                        const ProceduralStylesDictionary* styles) {
  if (data.text) ApplyProceduralText(captionText(), *data.text, styles);
  InitImage(data.icon ? data.icon->imageUrl : std::string(), PImageExWrapper::Of(ProceduralPartOf(sceneObject(), "_icon")), false);
  if (data.frame && styles && !data.frame->gradientName.empty()) {
    // The frame is coloured through the same flat panel as the banners, so it shows the gradient's
    // middle colour and not the gradient.
    ProceduralBannerPanel panel(ProceduralHandleOf<engine::Image>(sceneObject(), "_frame"), "_frame");
    styles->ApplyGradient(data.frame->gradientName, &panel);
  }
  // The inner button gets its own record, so its call line and picture come from data.button and
  // not from this component's data.
  InitializeChild(innerButton(), data.button.get());
}

void PCarromLobbyPlayButton::Reset() {
  ATypedProceduralComponent::Reset();
  // The inner button belongs to the prefab and was set up by CreateWith directly, so it is reset
  // here by hand.
  if (PButton* button = innerButton()) button->Reset();
}

// ---- The bottom bar

engine::Text* PBottomNavigationPanelButton::captionText() const { return ProceduralHandleOf<engine::Text>(sceneObject(), "_text"); }

PImageExWrapper* PBottomNavigationPanelButton::icon() const { return PImageExWrapper::Of(ProceduralPartOf(sceneObject(), "_image")); }

bool PBottomNavigationPanelButton::redBubbleShown() const {
  engine::SceneObject* bubble = ProceduralPartOf(sceneObject(), "_redBubble");
  return bubble && bubble->isActive();
}

// The bubble starts switched off and waits for its source, so a reused button doesn't show the
// last one's mark.
void PBottomNavigationPanelButton::CreateWith(const PRichButtonData& data, AProceduralComponent* parent,
                                              const ProceduralStylesDictionary* styles) {
  AProceduralButton::CreateWith(data, parent, styles);
  if (data.text) ApplyProceduralText(captionText(), *data.text, styles);
  if (engine::SceneObject* bubble = ProceduralPartOf(sceneObject(), "_redBubble")) bubble->SetActive(false);
}

// The red bubble source is read as a bool here, a plain on or off, whereas
// PButtonWithTextAndCounter reads the field of the same name as a text. The provider has to
// publish the type that fits the button.
void PBottomNavigationPanelButton::HandleStart() {
  AProceduralButton::HandleStart();
  if (_staticData)
    SubscribeToData<bool>(_staticData->redBubbleDataSource, [this](const bool& on) {
      if (engine::SceneObject* bubble = ProceduralPartOf(sceneObject(), "_redBubble")) bubble->SetActive(on);
    });
}

void PBottomNavigationPanelButton::Reset() {
  AProceduralButton::Reset();
  if (engine::SceneObject* bubble = ProceduralPartOf(sceneObject(), "_redBubble")) bubble->SetActive(false);
  if (engine::Text* text = captionText()) text->SetText(std::string());
}

void PBottomNavigationPanel::CreateWith(const PBottomNavigationPanelData& data, AProceduralComponent*,
                                        const ProceduralStylesDictionary*) {
  InitializeOrResetChild(background(), data.background.get());
}

PImage* PBottomNavigationPanel::background() const {
  return ProceduralPartComponent<PImage>(sceneObject(), "_background");
}

void PBottomNavigationPanel::HandleStart() {
  if (_staticData)
    SubscribeToData<std::string>(_staticData->screenNameDataSource, [this](const std::string& name) { ConfigureView(name); });
  ATypedProceduralComponent::HandleStart();
}

// Rebuilds the whole bar whenever the screen name changes, as the shown screen decides each
// button's picture, colours and call line. Without a record the old buttons are still destroyed
// and the bar stays empty.
void PBottomNavigationPanel::ConfigureView(const std::string& screenName) {
  const std::vector<PBottomNavigationPanelButton*> made = std::move(_infoInstances);
  // The list is moved out before the buttons are destroyed, so it never holds pointers to
  // destroyed ones. The clear is needed because a moved-from vector isn't guaranteed to be empty.
  _infoInstances.clear();
  for (PBottomNavigationPanelButton* button : made) DestroyComponent(button);
  if (!_staticData) return;
  for (const PBottomNavigationPanelButtonSample& sample : _staticData->buttonSamples)
    if (PBottomNavigationPanelButton* button = CreateButton(sample, screenName)) _infoInstances.push_back(button);
}

// Makes one button from the shared configuration, with the sample's non-empty fields laid over it.
// If the shown screen is "Lobby", the sample named "Lobby" takes its active picture and colours
// and the others take their inactive ones. It reads _staticData without a check, so the caller
// must have made one.
PBottomNavigationPanelButton* PBottomNavigationPanel::CreateButton(const PBottomNavigationPanelButtonSample& sample,
                                                                   const std::string& screenName) {
  const bool active = sample.screenName == screenName;
  // The configuration is shared by all samples, so the changes below go to a copy. That copy must
  // own its image and text records; shared ones would carry one button's settings into the next.
  PRichButtonData copy = _staticData->buttonsConfiguration ? *_staticData->buttonsConfiguration : PRichButtonData();
  if (copy.componentType.empty()) copy.componentType = "PBottomNavigationPanelButton";
  const std::string& imageUrl = active ? sample.activeImageUrl : sample.inactiveImageUrl;
  const std::string& textColor = active ? sample.activeTextColor : sample.inactiveTextColor;
  const std::string& imageColor = active ? sample.activeImageColor : sample.inactiveImageColor;
  // An image record is made just when the sample has something to put in it. Otherwise a missing
  // one stays missing, and the button resets its picture. The text record, in contrast, is made in
  // every case.
  if (!imageUrl.empty() || !imageColor.empty()) {
    if (!copy.image) copy.image.reset(std::make_unique<PImageData>());
    if (!imageUrl.empty()) copy.image->imageUrl = imageUrl;
    if (!imageColor.empty()) copy.image->imageColor = imageColor;
  }
  if (!copy.text) copy.text.reset(std::make_unique<PTextData>());
  if (!textColor.empty()) copy.text->colorName = textColor;
  if (!sample.localizeKey.empty()) copy.text->localizeKey = sample.localizeKey;
  if (!sample.defaultText.empty()) copy.text->defaultText = sample.defaultText;
  // The shown screen's button keeps the configuration's call line, sources and counter: a press
  // on it does nothing of the sample's own.
  if (!active) {
    if (!sample.buttonCallLine.empty()) copy.buttonCallLine = sample.buttonCallLine;
    if (!sample.enabledDataSource.empty()) copy.enabledDataSource = sample.enabledDataSource;
    if (!sample.redBubbleDataSource.empty()) copy.redBubbleDataSource = sample.redBubbleDataSource;
    if (sample.counter) copy.counter.reset(std::make_unique<PTextWithBackData>(*sample.counter));
  }
  // Named after the screen it opens, so each button is told apart from a caption alike.
  copy.name = "Nav" + sample.screenName;
  engine::SceneObject* container = ProceduralPartOf(sceneObject(), "_buttonsContainer");
  // The cast gives null when nothing was created or when the configured componentType names
  // another class. ConfigureView then leaves the button out of its list.
  auto* button = dynamic_cast<PBottomNavigationPanelButton*>(
      CreateComponent(&copy, nullptr, container ? engine::RectTransform::Of(container) : nullptr));
  if (button && button->sceneObject()) button->sceneObject()->SetName(copy.name);
  return button;
}

void PBottomNavigationPanel::Reset() {
  // The buttons are this panel's own creations: the base reset gives them back to the pool.
  _infoInstances.clear();
  ATypedProceduralComponent::Reset();
  if (PImage* picture = background()) picture->Reset();
}

// The registry of component types. Each name is at once the template's key and, through
// ProceduralComponentPrefab, the name of its prefab, so it has to be the same in the records, the
// prefab and this list. A new component class needs a line here before the pool can make it from
// these templates.
std::vector<ProceduralUIPool::Template> ProceduralComponentTemplates() {
  return {
      ProceduralTemplateOf<PScreenContainer>("PScreenContainer"),
      ProceduralTemplateOf<PScreenLoaderContainer>("PScreenLoaderContainer"),
      ProceduralTemplateOf<PHorizontalFixedContainer>("PHorizontalFixedContainer"),
      ProceduralTemplateOf<PVerticalFixedContainer>("PVerticalFixedContainer"),
      ProceduralTemplateOf<PVerticalScrollContainer>("PVerticalScrollContainer"),
      ProceduralTemplateOf<PEmpty>("PEmpty"),
      ProceduralTemplateOf<PLoaderMain>("PLoaderMain"),
      ProceduralTemplateOf<PText>("PText"),
      ProceduralTemplateOf<PTextWithBack>("PTextWithBack"),
      ProceduralTemplateOf<PTextWithLinesAndValue>("PTextWithLinesAndValue"),
      ProceduralTemplateOf<PGradient>("PGradient"),
      ProceduralTemplateOf<POnScreenMessage>("POnScreenMessage"),
      ProceduralTemplateOf<PNoFriendsOnlineElement>("PNoFriendsOnlineElement"),
      ProceduralTemplateOf<PImage>("PImage"),
      ProceduralTemplateOf<PProfileMenuButton>("PProfileMenuButton"),
      ProceduralTemplateOf<PBackground>("PBackground"),
      ProceduralTemplateOf<PNameWithIcons>("PNameWithIcons"),
      ProceduralTemplateOf<PButton>("PButton"),
      ProceduralTemplateOf<PButtonWithText>("PButtonWithText"),
      ProceduralTemplateOf<PButtonWithTextAndCounter>("PButtonWithTextAndCounter"),
      ProceduralTemplateOf<PPlayerIcon>("PPlayerIcon"),
      ProceduralTemplateOf<PCoinsPanel>("PCoinsPanel"),
      ProceduralTemplateOf<PSmallGameBannerWithText>("PSmallGameBannerWithText"),
      ProceduralTemplateOf<PSmallGameBanner>("PSmallGameBanner"),
      ProceduralTemplateOf<PHallOfFameWidget>("PHallOfFameWidget"),
      ProceduralTemplateOf<PLeagueWidget>("PLeagueWidget"),
      ProceduralTemplateOf<PLeagueStatus>("PLeagueStatus"),
      ProceduralTemplateOf<PScreenHeader>("PScreenHeader"),
      ProceduralTemplateOf<PLazyNotificationBell>("PLazyNotificationBell"),
      ProceduralTemplateOf<PNoticeBalloon>("PNoticeBalloon"),
      ProceduralTemplateOf<PVerticalDynamicContainer>("PVerticalDynamicContainer"),
      ProceduralTemplateOf<PHorizontalPagerDynamicContainer>("PHorizontalPagerDynamicContainer"),
      ProceduralTemplateOf<PBetsInfoItem>("PBetsInfoItem"),
      ProceduralTemplateOf<PCarromBetsPagerElement>("PCarromBetsPagerElement"),
      ProceduralTemplateOf<PLazyNotificationList>("PLazyNotificationList"),
      ProceduralTemplateOf<PLazyNotificationElement>("PLazyNotificationElement"),
      ProceduralTemplateOf<PFriendListLineElement>("PFriendListLineElement"),
      ProceduralTemplateOf<PHorizontalToggleContainer>("PHorizontalToggleContainer"),
      ProceduralTemplateOf<PToggleButton>("PToggleButton"),
      ProceduralTemplateOf<PCarromLobbyPlayButton>("PCarromLobbyPlayButton"),
      ProceduralTemplateOf<PBottomNavigationPanel>("PBottomNavigationPanel"),
      ProceduralTemplateOf<PBottomNavigationPanelButton>("PBottomNavigationPanelButton"),
      ProceduralTemplateOf<PNavigationRowButton>("PNavigationRowButton"),
      ProceduralTemplateOf<PGameBanner>("PGameBanner"),
      ProceduralTemplateOf<PHandTutorial>("PHandTutorial"),
      ProceduralTemplateOf<PHardLockTutorial>("PHardLockTutorial"),
  };
}

}  // namespace Vorl::Procedural
