#include "social/relations/UserSubscriptionShopUserHud.h"

#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/GiftShop.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);
namespace {

UI::Openers* ShopHudOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

void ShopHudAnimate(engine::SceneObject* object, bool visible) {
  if (auto* animator = object->FindComponent<engine::Animator>()) animator->SetBool("visible", visible);
}

}  // namespace

// The card's template starts it hidden; its first showing creates it.
void UserSubscriptionShopUserHud::OnCreated() { BindParts(); }

void UserSubscriptionShopUserHud::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void UserSubscriptionShopUserHud::Show(const std::shared_ptr<Profile>& user) {
  if (!user) return;
  BindParts();
  _user = user;
  UI::Dialogs::SetShown(sceneObject(), true);
  if (auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr)
    manager->BringUIToTop(sceneObject(), true, true, true);
  _visible = true;
  _shopSeen = false;
  ShopHudAnimate(sceneObject(), true);
  if (_hudAvatar) _hudAvatar->LoadAvatar(user->photo, false);
  // The name as the player typed it: shown plain.
  UI::Dialogs::SetText(_hudUserName, user->firstName);
  auto* ui = ShopHudOpeners();
  if (!ui) return;
  engine::RectTransform* target = _shopPlaceholder ? engine::RectTransform::Of(_shopPlaceholder) : nullptr;
  ui->ShowGiftAndCollectionsShopToTarget(user, target, kPlace, true, {}, {});
  // A tap beside the shop closes it, and the card with it.
  if (auto shop = ui->giftShop()) shop->SetEnableCloseBack(true);
}

void UserSubscriptionShopUserHud::Hide() {
  if (!_visible) return;
  _visible = false;
  _shopSeen = false;
  ShopHudAnimate(sceneObject(), false);
  if (auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr) manager->PullUIBack(sceneObject());
  UI::Dialogs::SetShown(sceneObject(), false);
  if (auto* ui = ShopHudOpeners()) {
    if (auto shop = ui->giftShop(); shop && shop->IsVisible()) ui->HideGiftAndCollectionsShop();
    ui->SetBackButtonHandler(nullptr);
  }
  _user.reset();
}

void UserSubscriptionShopUserHud::Update() {
  if (!_visible) return;
  auto* ui = ShopHudOpeners();
  auto shop = ui ? ui->giftShop() : nullptr;
  const bool open = shop && shop->IsVisible();
  // The shop opens a frame or more after it was asked for: the card waits for it before it follows.
  if (open) _shopSeen = true;
  else if (_shopSeen) Hide();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kUserSubscriptionShopUserHudRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UserSubscriptionShopUserHud>("UserSubscriptionShopUserHud");
  return true;
}();
}  // namespace
