// Gallery samples of the table's small views: the card's season-pass choices, a speaker's slot,
// the chat's voice switches and the mutual-vorl promotion.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"
#include "gallery/WidgetShowcase.h"
#include "room/screen/MutualVorlRoomController.h"
#include "room/screen/PlayerSlotStatusView.h"
#include "room/screen/VoicePanelView.h"
#include "room/screen/VoicePlayerSlotView.h"
#include "room/screen/VorlPassRequestGivePanel.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Prepares the data that the table's small views read, then drives the views through their own
// calls in place of a live room. The pass sample fills the shared game and module configs, the
// voice sample makes slots and a speaker, and the promotion sample joins an animation player to
// its provider. The profile and the speaker are static because the views are drawn after the
// lambdas return.
WidgetSample PassChoices() {
  return {"Season-pass choices", {"Widgets/hdpi/VorlPassRequestGivePanel", "Widgets/hdpi/VorlPassHudButtons"},
          [](const std::vector<engine::SceneObject*>& made) {
            static auto target = std::make_shared<Profile>();
            target->userId = 31;
            // Created only when no instance exists, since another sample in the same run may have
            // made one already.
            if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
            Config::ModulesConfig::instance().Setup();
            // Switches both modules on before either view is set up, so that the views find them
            // when they start: vorl_pass with a season that is not premium, and request_vorl_pass
            // with an empty settings object. ModulesConfig is a shared instance, so these settings
            // are still there after the sample.
            Config::ModulesConfig::instance().UpdateModules(
                {{"vorl_pass", true, {R"({"seasonInfo":{"premium":false}})"}}, {"request_vorl_pass", true, {"{}"}}});
            if (auto* panel = made[0]->FindComponent<Room::VorlPassRequestGivePanel>()) {
              panel->Setup(target->readOnly(), nullptr);
              // Turned on after Setup, so the panel is pictured with its further choices asked
              // for. A prefab without this toggle just keeps the state that Setup left.
              if (auto* more = made[0]->FindChild("_showMoreToggle")) more->FindComponent<engine::Toggle>()->SetIsOn(true);
            }
            if (auto* hud = made[1]->FindComponent<Room::VorlPassHudButtons>()) {
              hud->Init(target->readOnly(), nullptr);
              // Pressed after Init, which gives the buttons their target first.
              hud->OnExpandButtonPressed();
            }
          }};
}

WidgetSample WidgetSamplesTableVoice() {
  return {"Speakers and voice",
          {"Widgets/hdpi/VoicePlayerSlot", "Widgets/hdpi/VoicePlayerSlot", "Widgets/hdpi/VoicePanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Static because the slot view is given its address below and may still use it once
            // this lambda has returned.
            static Config::SpeakerPlayer speaker;
            speaker.profile = std::make_shared<Profile>();
            speaker.profile->userId = 52;
            speaker.profile->firstName = "Mila";
            speaker.profile->canReceiveFreeNewbieGift = true;
            Config::VoiceSlot owner;
            // Takes the number from the view's own constant, so the sample still shows the owner's
            // slot if that number changes.
            owner.slotId = Room::VoicePlayerSlotView::ownerOnlySlot;
            Config::VoiceSlot muted;
            muted.slotId = 3;
            muted.isMuted = true;
            if (auto* slot = made[0]->FindComponent<Room::VoicePlayerSlotView>()) {
              slot->InitializeSlot(owner, nullptr);
              // No player is put into this first slot, so it is pictured empty.
              slot->Reset();
            }
            if (auto* slot = made[1]->FindComponent<Room::VoicePlayerSlotView>()) {
              slot->InitializeSlot(muted, nullptr);
              slot->InitializePlayer(&speaker);
              // The first number of the pair is the speaker's userId, 52, so it must change
              // together with the profile above. The call comes after InitializePlayer, when the
              // slot already has the player it should match.
              slot->UpdateSpeaking({{52, 10}});
            }
            if (auto* panel = made[2]->FindComponent<Room::VoicePanelView>()) {
              panel->Initialize(true);
              panel->OnPressedMic();
              // The connection is reported after the mic press, so the panel goes through both
              // events in that order before it is drawn.
              panel->OnConnection();
            }
            engine::Engine::Step(2);
          }};
}

WidgetSample MutualPromotion() {
  return {"Mutual vorl", {"Widgets/hdpi/MutualVorlAnimation"},
          [](const std::vector<engine::SceneObject*>& made) {
            auto* player = made[0]->FindComponentInChildren<Room::MutualVorlAnimationPlayer>(true);
            auto* provider = made[0]->FindComponentInChildren<Room::MutualVorlAnimationSoProvider>(true);
            // Playing needs both parts: the provider is handed over in Setup before PlayAnimation
            // is called. If either is missing, only the animation is skipped, and the hint below
            // is still shown.
            if (player && provider) {
              player->Setup(provider);
              player->PlayAnimation(2, nullptr);
            }
            if (auto* hint = made[0]->FindComponentInChildren<Room::MutualVorlAnimatedHint>(true)) hint->TestShow();
            // Into the animation, with the promotion slid in.
            engine::Engine::Step(60);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("TablePassChoices", PassChoices())
VORL_WIDGET_SAMPLE("TableVoice", WidgetSamplesTableVoice())
VORL_WIDGET_SAMPLE("TableMutualVorl", MutualPromotion())

}  // namespace Vorl::UI::GallerySamples
