/*
 * Draws wedding rings at three levels: a single ring as picture or animation, the ring with its
 * title and points, and a picker's cell around that. Initialize on the cell passes the ring down
 * to WeddingRingWithDataView, which passes its id and tier to WeddingRingView. Animated rings load
 * asynchronously, and a generation counter in that view decides whether a finished load is still
 * wanted. Presses travel the other way, from the cell to the callbacks its owner bound. The
 * components are registered by name at the end.
 */
#include "social/relations/WeddingRingViews.h"

#include <cmath>
#include <type_traits>
#include <vector>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/TemplateInstances.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

VORL_PART_BINDING(WeddingRingView);
VORL_PART_BINDING(WeddingRingWithDataView);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::SkeletonAnimation);

namespace {

std::string RingViewsReplaced(std::string text, const std::string& from, const std::string& to) {
  return UI::Dialogs::ReplaceAll(std::move(text), from, to);
}

}  // namespace

std::string WeddingShortPoints(int64_t value) {
  // The larger unit is tested first and the division drops the rest: 2,500,000 reads "2M", 999,999
  // reads "999K", 1,999 reads "1K" and 999 stays "999".
  if (value >= 1'000'000) return std::to_string(value / 1'000'000) + "M";
  if (value >= 1'000) return std::to_string(value / 1'000) + "K";
  return std::to_string(value);
}

void ClearWeddingCells(engine::SceneObject* container) {
  if (!container) return;
  // The loop runs over a copy of the list, so changes to the container's children don't disturb
  // it. Each child is switched off first because Destroy takes effect only at the frame's end, and
  // old cells would otherwise show beside new ones.
  for (engine::SceneObject* child : std::vector<engine::SceneObject*>(container->children())) {
    child->SetActive(false);
    engine::SceneObject::Destroy(child);
  }
}

void InstallWeddingGalleryCatalogue() {
  auto& modules = Config::ModulesConfig::instance();
  if (!modules.isSetUp()) modules.Setup();
  auto* module = modules.GetModule<Config::RelationshipConfig>();
  // A catalogue that is already there is kept, so calling this again, or with real options loaded,
  // changes nothing.
  if (!module || module->config().value()) return;
  auto record = std::make_shared<Config::RelationshipConfig>();
  record->weddingRings = std::make_shared<Config::WeddingRingsConfig>();
  const struct {
    int32_t id;
    const char* title;
    uint64_t price;
    bool owned;
  } rings[] = {{1, "Silver band", 300, true}, {2, "Rose gold", 900, true}, {3, "Sapphire", 2500, false}, {4, "<i>Emerald</i> drop", 4000, false}};
  for (const auto& r : rings) {
    Config::WeddingRing ring;
    ring.id = r.id;
    ring.title = r.title;
    // Dereferencing the pointer yields a reference type, which make_shared can't create, so the
    // reference is stripped to get the cost's own type.
    ring.cost = std::make_shared<std::remove_reference_t<decltype(*ring.cost)>>();
    ring.cost->count = r.price;
    // Gives 20, 40, 60 and 80 points for ids 1 to 4.
    ring.lovePoints = r.id * 20;
    ring.isOwned = r.owned;
    record->weddingRings->rings.push_back(ring);
  }
  record->marriageInfo = std::make_shared<Config::MarriageInfo>();
  record->marriageInfo->proposalTimeout = 5400;
  record->marriageInfo->proposalCooldown = 3600;
  module->Setup(record, false);
}

// ---- The animated ring

std::string WeddingRingAnimation::AnimationFor(WeddingRingTier tier, const engine::SkeletonAnimation* graphic) {
  // The rich animation needs both the rich tier and a skeleton that has "tier_2"; without a
  // graphic, or with any other tier, the answer is "tier_1".
  if (tier == WeddingRingTier::RichAnimation && graphic && graphic->FindAnimation("tier_2")) return "tier_2";
  return "tier_1";
}

void WeddingRingAnimation::Init(WeddingRingTier tier) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Chosen before the graphic is checked, so startAnimation() has an answer even when the prefab
  // holds no skeleton.
  _startAnimation = AnimationFor(tier, _skeletonGraphic);
  if (!_skeletonGraphic) return;
  _skeletonGraphic->Initialize(true);
  _skeletonGraphic->SetAnimation(0, _startAnimation, true);
}

// ---- The ring picture

std::string WeddingRingView::GetRingStaticUrl(int32_t id) {
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  // No config, no ring section or an empty template all give an empty address.
  if (!record || !record->weddingRings || record->weddingRings->templateUrl.empty()) return {};
  std::string url = RingViewsReplaced(record->weddingRings->templateUrl, "{resolution}", GameConfig::CurrentResolutionName());
  // A template "{resolution}/{id}" with a resolution named "hd" and ring 3 becomes "hd/3".
  return RingViewsReplaced(std::move(url), "{id}", std::to_string(id));
}

void WeddingRingView::ShowStatic(int32_t id) {
  if (!_staticImage) return;
  _staticImage->sceneObject()->SetActive(true);
  _staticImage->Load(GetRingStaticUrl(id), 0.3f);
}

void WeddingRingView::Init(int32_t id, WeddingRingTier tier) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A tier outside these three leaves the view with the ring it has, since this comes before the
  // release.
  if (tier != WeddingRingTier::Static && tier != WeddingRingTier::SimpleAnimation && tier != WeddingRingTier::RichAnimation)
    return;
  // One ring a view: what an earlier call made or is still loading goes.
  ReleaseAnimation();
  _ringId = id;
  if (tier == WeddingRingTier::Static) {
    ShowStatic(id);
    return;
  }
  // The picture is hidden while the animation loads; InstantiateRing brings it back if the load
  // fails.
  if (_staticImage) _staticImage->sceneObject()->SetActive(false);
  ResizePlaceholder();
  // The generation is passed after ReleaseAnimation has raised it, so this load carries the newest
  // number and earlier ones no longer match.
  _loading = StartRoutine(InstantiateRing(id, tier, _generation));
}

void WeddingRingView::ResizePlaceholder() {
  engine::RectTransform* own = engine::RectTransform::Of(sceneObject());
  engine::RectTransform* placeholder = _animationPlaceholder ? engine::RectTransform::Of(_animationPlaceholder) : nullptr;
  // The width is divided by below, so a placeholder without a positive width is left alone.
  if (!own || !placeholder || placeholder->width() <= 0) return;
  if (std::fabs(own->width() - placeholder->width()) <= 0.01f) return;
  // A view 240 wide with a placeholder 120 wide gives a scale of 2; widths that differ by 0.01 or
  // less keep the present scale.
  const float r = own->width() / placeholder->width();
  placeholder->SetLocalScale({r, r, 0});
}

engine::Routine WeddingRingView::InstantiateRing(int32_t id, WeddingRingTier tier, uint64_t generation) {
  const std::string address = kAddressFormat + std::to_string(id);
  auto* instances = UI::ITemplateInstances::Current();
  if (!instances) co_return;  // the app is exiting
  // Taken before the wait, because the view may be gone when the routine goes on; from there the
  // code works through this weak handle and its own copies of the arguments.
  auto self = weak<WeddingRingView>();
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<engine::SceneObject*>>();
  // The predicate asks for a WeddingRingAnimation on the made object, and the code after the wait
  // relies on finding it.
  co_await instances->InstantiateEffect(
      state, address, [](const engine::SceneObject& made) { return made.FindComponent<WeddingRingAnimation>() != nullptr; },
      "WeddingRingAnimation", WeddingRingAnimation::kSkeletonTemplate);
  engine::SceneObject* made = state->isFailed() ? nullptr : state->result();
  WeddingRingView* view = self.get();
  // A later Init (or the view's end) asked for another ring meanwhile: this one is not shown.
  if (!view || view->_generation != generation) {
    if (made) engine::SceneObject::Destroy(made);
    co_return;
  }
  if (!made) {
    Logg::LogError("Addressable not loaded: " + address);
    // The ring is still shown, as its picture.
    view->ShowStatic(id);
    co_return;
  }
  // Without a placeholder the animation hangs directly under the view.
  engine::SceneObject* parent = view->_animationPlaceholder ? view->_animationPlaceholder.get() : view->sceneObject();
  if (engine::RectTransform* rect = engine::RectTransform::Of(made)) rect->SetParent(parent, false);
  else made->SetParent(parent);
  auto* animation = made->FindComponent<WeddingRingAnimation>();
  view->_instance = animation->weak<WeddingRingAnimation>();
  animation->Init(tier);
}

void WeddingRingView::ReleaseAnimation() {
  // Raised even when nothing is shown or loading, which makes repeated calls harmless to the
  // state: the second one finds no instance and only moves the number on.
  ++_generation;
  if (_loading.IsRunning()) StopRoutine(_loading);
  _loading = {};
  if (WeddingRingAnimation* shown = _instance.get()) {
    shown->sceneObject()->SetActive(false);
    engine::SceneObject::Destroy(shown->sceneObject());
  }
  _instance = {};
}

// A load that ends while the view is being destroyed then fails the generation check and removes
// what it made.
void WeddingRingView::OnDestroying() { ++_generation; }

// ---- The ring with its data

void WeddingRingWithDataView::Init(const Config::WeddingRing& ring, WeddingRingTier tier) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_ringView) {
    // Init releases too, but only for a tier it knows; releasing here first takes the former ring
    // away in every case.
    _ringView->ReleaseAnimation();
    _ringView->Init(ring.id, tier);
  }
  // A colour that does not read as one leaves the template's.
  if (_ringBg)
    if (const auto colour = engine::Color::ParseHtml(ring.bgColor)) _ringBg->SetColor(*colour);
  // The catalogue's title: plain.
  if (_ringTitle) _ringTitle->SetText(ring.title);
  if (_lovePoints) _lovePoints->SetText(std::to_string(ring.lovePoints));
}

// ---- The picker's cell

std::string WeddingRingGridElement::ButtonText(const WeddingRingData& data) {
  if (data.isSelectable) return UI::Dialogs::Loc("settings_photos_choose", "Select");
  // A ring without a cost reads as price 0. The text is made for owned rings as well, whose button
  // SetState hides.
  const uint64_t price = data.ring.cost ? data.ring.cost->count : 0;
  return UI::Dialogs::Loc("buy_for", "Buy for") + " 🪙" + std::to_string(price);
}

void WeddingRingGridElement::SetState(bool isSelectable, bool isOwned) {
  // Selecting wins over owning: a selectable ring shows its button and no mark, owned or not. In a
  // shop an owned ring shows the mark, and one not owned shows the button.
  const bool ownedShown = !isSelectable && isOwned;
  if (_ownedText) UI::Dialogs::SetShown(_ownedText->sceneObject(), ownedShown);
  if (_ownedMark) UI::Dialogs::SetShown(_ownedMark.get(), ownedShown);
  if (_actionButton) UI::Dialogs::SetShown(_actionButton->sceneObject(), isSelectable || !isOwned);
}

void WeddingRingGridElement::Initialize(const WeddingRingData& data, std::function<void(const WeddingRingData&)> itemPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A full copy, so the cell doesn't depend on the caller's data staying where it is.
  _data = data;
  _itemPressed = std::move(itemPressed);
  if (_ringWithData) _ringWithData->Init(data.ring);
  SetState(data.isSelectable, data.ring.isOwned);
  if (_actionText) _actionText->SetText(ButtonText(data));
  // Binding again is what revives a button that OnButtonPressed turned off.
  if (_actionButton) _actionButton->SetInteractable(true);
}

void WeddingRingGridElement::OnRingPressed() {
  if (_itemPressed) _itemPressed(_data);
}

void WeddingRingGridElement::OnButtonPressed() {
  // One press until the cell is bound again.
  if (!_actionButton || !_actionButton->interactable()) return;
  // A request callback takes precedence and receives the button itself, so this method leaves the
  // button's state to it and doesn't call buttonPressed.
  if (_data.requestPressed) {
    _data.requestPressed(_actionButton);
    return;
  }
  // Turned off before the callback runs: if the callback binds this cell again, the button stays
  // on as Initialize left it.
  _actionButton->SetInteractable(false);
  if (_data.buttonPressed) _data.buttonPressed();
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation and registers each class under its name; the
// constant exists only to trigger it. InstantiateRing passes the same name "WeddingRingAnimation",
// so the two must stay alike.
[[maybe_unused]] const bool kWeddingRingViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WeddingRingAnimation>("WeddingRingAnimation");
  engine::ComponentRegistry::Register<Vorl::WeddingRingView>("WeddingRingView");
  engine::ComponentRegistry::Register<Vorl::WeddingRingWithDataView>("WeddingRingWithDataView");
  engine::ComponentRegistry::Register<Vorl::WeddingRingGridElement>("WeddingRingGridElement");
  return true;
}();
}  // namespace
