/*
 * Connects the toast layer's scene parts to the processors that feed them. CreateLayer makes the
 * layer from its prefab, and Init later pairs each kind view with the processor of the same kind.
 * Both sides of a pair may be missing, and that kind is then left unconnected.
 */
#include "notifications/InGameNotificationControllerView.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::RectTransform);

void InGameNotificationControllerView::OnCreated() { BindViews(); }

void InGameNotificationControllerView::BindViews() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Without a bound place this gives a default Rect, while stickerPlaceRect gives null.
engine::Rect InGameNotificationControllerView::stickerPlace() const { return _stickerPlace ? _stickerPlace->rect() : engine::Rect(); }

void InGameNotificationControllerView::Init(InGameNotificationSetting& settings) {
  // The kind views' components may be made after the layer's own.
  BindViews();
  SharedNotificationSettings* shared = &settings.sharedNotificationSettings();
  // Generic because each kind has its own view and processor types. Every view gets the address of
  // its processor's invoker, plus the one shared settings object, so the settings must stay alive
  // while the views use them.
  auto init = [shared](auto& view, auto* processor) {
    if (view && processor) view->Init(&processor->commandsInvoker, shared);
  };
  init(_vorlNotificationView, settings.notificationProcessorVorl());
  init(_messageNotificationView, settings.notificationProcessorMessage());
  init(_chatNotificationView, settings.notificationProcessorChat());
  init(_giftNotificationView, settings.notificationProcessorGift());
  init(_rewardNotificationView, settings.notificationProcessorReward());
  init(_albumStickerNotificationView, settings.notificationProcessorAlbumSticker());
  init(_textNotificationView, settings.notificationProcessorText());
  init(_mentorNotificationView, settings.notificationProcessorMentor());
  init(_addFoodNotificationView, settings.notificationProcessorAddFood());
  init(_speakerInviteNotificationView, settings.notificationProcessorSpeakerInvite());
  init(_moderationErrorNotificationView, settings.notificationProcessorModerationError());
  init(_voiceGameGlobalGiftNotificationView, settings.notificationProcessorVoiceGameGlobalGift());
  init(_toDOpenRoomNotificationView, settings.notificationProcessorToDOpenRoom());
  init(_toDVoteInfoNotificationView, settings.notificationProcessorToDVoteInfo());
  init(_relationNewLevelNotificationView, settings.notificationProcessorRelationNewLevel());
}

InGameNotificationControllerView* InGameNotificationControllerView::CreateLayer() {
  engine::SceneObject* layer = nullptr;
  try {
    layer = engine::Prefabs::Instantiate(kPrefab, engine::Ui::canvas());
  } catch (const engine::PrefabError& e) {
    // A prefab that cannot be made is logged and gives null. Callers must accept a null layer, as
    // the settings builder does.
    Logg::LogError(std::string("[InGameNotificationControllerView] ") + e.what() + "; toasts are not shown");
    return nullptr;
  }
  // The layer stays when scenes change, so it need not be made again after each load.
  layer->keepAcrossLoads = true;
  if (auto* rect = engine::RectTransform::Of(layer)) rect->FillParent();
  // Toasts slide in over screens and dialogs alike.
  if (auto* rect = engine::RectTransform::Of(layer)) rect->SetLayer(engine::Ui::kTopUILayer);
  // The component sits on the prefab, so this is null if the prefab does not carry it.
  return layer->FindComponent<InGameNotificationControllerView>();
}

}  // namespace Vorl

namespace {
// The constant exists only to run the registration during static initialisation, so that the
// component can be found by its name.
[[maybe_unused]] const bool kInGameNotificationControllerViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::InGameNotificationControllerView>("InGameNotificationControllerView");
  return true;
}();
}  // namespace
