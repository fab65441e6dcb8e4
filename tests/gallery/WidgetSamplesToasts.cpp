// Gallery samples of the toasts: each kind slid in on the toast layer, as the shower shows it.
#include <memory>
#include <vector>

#include "core/utils/ui/ScreenRect.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/FooterInfoMessage.h"
#include "notifications/InGameNotificationControllerView.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/RewardNotificationsManager.h"
#include "ui/widgets/RewardsPanel.h"
#include "social/relations/RelationPointsAnimation.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl;

// Each call makes a new profile, so samples share no sender object. The id is 77 for every sender;
// only name, gender and age vary, with age 24 unless given, as in Ruby's 23.
ProfilePtr Sender(const std::string& name, Gender gender, int age = 24) {
  auto p = std::make_shared<Profile>();
  p->userId = 77;
  p->firstName = name;
  p->gender = gender;
  p->age = age;
  return p;
}

// Makes the toast layer over the stage and shows one toast on it.
template <class M>
WidgetSample Toast(const char* title, NotificationProcessorBase<M>* (*processor)(InGameNotificationSetting&), M model,
                   std::function<void(InGameNotificationSetting&)> after = {}) {
  // The prefab list is empty, so the stage makes no widgets and the setup ignores its argument.
  // Everything is captured by value because the setup runs later, after Toast has returned.
  return {title, {}, [processor, model, after](const std::vector<engine::SceneObject*>&) {
            engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
            // With no screen transform there is nothing to hang the layer on, so the stage keeps
            // just its title.
            if (!screen) return;
            engine::SceneObject* layer = engine::Prefabs::Instantiate(InGameNotificationControllerView::kPrefab, screen->sceneObject());
            engine::RectTransform::Of(layer)->FillParent();
            auto* view = layer->FindComponent<InGameNotificationControllerView>();
            // The settings live as long as the gallery: the views listen to their invokers.
            static std::vector<std::unique_ptr<InGameNotificationSetting>> kept;
            // The static sits in a template, so each model type has its own list, which grows by
            // one on every run and is never emptied.
            kept.push_back(InGameNotificationSettingBuilder::Standard(nullptr, nullptr, nullptr, nullptr, view));
            // Refers to the object behind the unique_ptr, not to the vector's slot, so it stays
            // valid when a later push_back moves the slots.
            InGameNotificationSetting& settings = *kept.back();
            // The captured model is const inside this lambda, so each run puts its own copy in a
            // shared_ptr for the command.
            processor(settings)->commandsInvoker.Execute(NotificationCommandShow<M>(std::make_shared<M>(model)));
            // An empty std::function tests false, and calling one would throw. The follow-up comes
            // last so that its commands reach a toast already told to show.
            if (after) after(settings);
          }};
}

}  // namespace

// The model and the optional follow-up travel in the variadic part because the preprocessor splits
// at commas inside braces, and a named parameter would get only the first piece. The getter is a
// bare member name pasted into a call on the settings. The lambda captures nothing and spells out
// its return type: both are needed for it to convert to the plain function pointer that Toast
// takes.
#define VORL_TOAST_SAMPLE(caseName, getter, Model, ...)                                                          \
  VORL_WIDGET_SAMPLE(caseName, Toast<Model>(                                                                    \
                                   caseName,                                                                    \
                                   [](InGameNotificationSetting& s) -> NotificationProcessorBase<Model>* { return s.getter(); }, \
                                   __VA_ARGS__))

// The name carries a bold tag and a coin code, and the text a colour tag, so the picture shows
// what the toast makes of markup in a sender's name and message.
VORL_TOAST_SAMPLE("MessageNotificationView", notificationProcessorMessage, NotificationModelMessage,
                  NotificationModelMessage{{}, Sender("<b>Eve</b> :coin:", Gender::Female), "Hi! Are you coming to the room tonight? <color=#f00>x</color>", 0, false, false, false})
VORL_TOAST_SAMPLE("ChatNotificationView", notificationProcessorChat, NotificationModelChat,
                  NotificationModelChat{{}, Sender("Leo", Gender::Male)})
VORL_TOAST_SAMPLE("GiftNotificationView", notificationProcessorGift, NotificationModelGift,
                  NotificationModelGift{{}, Sender("Mia", Gender::Female), 7, 3, false, {}})
VORL_TOAST_SAMPLE("MentorNotificationView", notificationProcessorMentor, NotificationModelMentor,
                  NotificationModelMentor{{}, Sender("Oscar", Gender::Male)})
VORL_TOAST_SAMPLE("VorlNotificationView", notificationProcessorVorl, NotificationModelVorl,
                  NotificationModelVorl{{0, 8}, Sender("Sofia", Gender::Female), false, PlayerAnswer::Yes, 8},
                  [](InGameNotificationSetting& s) {
                    // Sent through the same settings after the show command. The timer's 8 is the
                    // number the model already holds twice, and the next command repeats the
                    // model's Yes, so model and commands agree.
                    s.notificationProcessorVorl()->commandsInvoker.Execute(NotificationCommandTimer(8));
                    s.notificationProcessorVorl()->commandsInvoker.Execute(NotificationCommandVorlMyAnswer(PlayerAnswer::Yes));
                  })
VORL_TOAST_SAMPLE("RewardNotificationView", notificationProcessorReward, NotificationModelReward,
                  NotificationModelReward{{}, ProductType::Coins, 50})
VORL_TOAST_SAMPLE("AddFoodNotificationView", notificationProcessorAddFood, NotificationModelAddFood,
                  NotificationModelAddFood{{}, 3})
VORL_TOAST_SAMPLE("AlbumStickerNotificationView", notificationProcessorAlbumSticker, NotificationModelAlbumSticker,
                  NotificationModelAlbumSticker{{}, "", "Golden rose"})
VORL_TOAST_SAMPLE("TextNotificationView", notificationProcessorText, NotificationModelText,
                  NotificationModelText{{}, "The message could not be sent. Try again."})
VORL_TOAST_SAMPLE("ModerationErrorNotificationView", notificationProcessorModerationError, NotificationModelModerationError,
                  NotificationModelModerationError{{}, "Sending messages is temporarily blocked. Remaining: 2h"})
VORL_TOAST_SAMPLE("SpeakerInviteNotificationView", notificationProcessorSpeakerInvite, NotificationModelSpeakerInvite,
                  NotificationModelSpeakerInvite{{}, Sender("Nora", Gender::Female), std::make_shared<SpeakersRoomShort>(), SpeakersRoomType::inviteFriend})
VORL_TOAST_SAMPLE("VoiceGameGlobalGiftNotificationView", notificationProcessorVoiceGameGlobalGift, NotificationModelVoiceGameGlobalGift,
                  NotificationModelVoiceGameGlobalGift{{}, "Max", 7, 5, 12})
VORL_TOAST_SAMPLE("ToDOpenRoomNotificationView", notificationProcessorToDOpenRoom, NotificationModelToDOpenRoom,
                  NotificationModelToDOpenRoom{{}, Sender("Ivy", Gender::Female), 0, false, Config::ToDViewResourceType::DARE})
VORL_TOAST_SAMPLE("ToDVoteInfoNotificationView", notificationProcessorToDVoteInfo, NotificationModelToDVoteInfo,
                  NotificationModelToDVoteInfo{{}, ToDInfoTypeEnum::Good})
VORL_TOAST_SAMPLE("RelationNewLevelNotificationView", notificationProcessorRelationNewLevel, NotificationModelRelationNewLevel,
                  NotificationModelRelationNewLevel{{}, Sender("Ruby", Gender::Female, 23), "Your relation reached level 3! Take your reward."})


namespace {
// A relation reward card as it stands once slid in.
WidgetSample RewardCard(const char* title, const char* prefab, ProductType type, const char* text) {
  // One prefab is listed, so the stage passes exactly one root and made[0] exists. Title and
  // prefab are copied into strings at once, but text is captured as a bare pointer and read later:
  // pass a string literal or something that lives as long.
  return {title, {prefab}, [type, text](const std::vector<engine::SceneObject*>& made) {
            auto* card = made[0]->FindComponent<ARewardNotificationView>();
            if (!card) return;
            NewRewardNotification notice;
            notice.profile = std::make_shared<ShortProfile>();
            notice.profile->userId = 7001;
            notice.profile->firstName = "Mia";
            notice.productType = type;
            notice.text = text;
            // Not derived from the text: the league points caption says 5 to match this value, so
            // change the two together. The flirtation card gets the same 5, though its caption
            // names no amount.
            notice.amount = 5;
            card->Init(notice, nullptr, nullptr);
          }};
}
}  // namespace

// The first name registers the gallery case; the second becomes the title on the stage.
VORL_WIDGET_SAMPLE("RewardItemNotification", RewardCard("RewardItemNotification", "Widgets/hdpi/RewardItemNotification",
                                                        ProductType::LeaguePoints, "Your relation with Mia brought you 5 league points"))
VORL_WIDGET_SAMPLE("RewardWithProfileNotification",
                   RewardCard("RewardWithProfileNotification", "Widgets/hdpi/RewardWithProfileNotification", ProductType::Flirtation,
                              "Flirting with Mia is open now: say something nice!"))

VORL_WIDGET_SAMPLE("RewardsPanel", WidgetSample{"RewardsPanel", {"Widgets/hdpi/RewardsPanel"}, [](const std::vector<engine::SceneObject*>& made) {
                     // Each entry is amount first, then type, as in 500 coins.
                     // NotificationModelReward above takes the two the other way round.
                     if (auto* panel = made[0]->FindComponent<RewardsPanel>())
                       panel->Initialize({{500, ProductType::Coins}, {3, ProductType::Chance}, {2, ProductType::Kick}, {1, ProductType::WheelOfFortune}});
                   }})

// The relation points bar on the notices' layer, counting up.
VORL_WIDGET_SAMPLE("RelationPointsAnimation",
                   WidgetSample{"RelationPointsAnimation", {"Widgets/hdpi/RewardNotices"}, [](const std::vector<engine::SceneObject*>& made) {
                     // Looked up by part name, unlike the component lookups above, so the string
                     // must match the part's name in the RewardNotices prefab.
                     auto* bar = engine::TemplateParts(made[0]).Find<RelationPointsAnimation>("_relationPointsAnimation");
                     if (bar) bar->PlayAnimation(7, 7, 10);
                   }})

// The footer bar of the settings screens: a save told in green, a refusal in red.
VORL_WIDGET_SAMPLE("FooterInfoMessage",
                   WidgetSample{"FooterInfoMessage", {"Widgets/hdpi/FooterInfoMessage", "Widgets/hdpi/FooterInfoMessage"},
                                [](const std::vector<engine::SceneObject*>& made) {
                                  // The footers live as long as the gallery: their bars take taps.
                                  static std::vector<std::unique_ptr<Vorl::FooterInfoMessage>> kept;
                                  // Row i goes to made[i]: the same prefab is listed twice above,
                                  // so the first copy gets the positive message and the second the
                                  // negative one.
                                  const std::pair<Vorl::FooterInfoType, const char*> shown[] = {
                                      {Vorl::FooterInfoType::positive, "Your profile has been saved"},
                                      {Vorl::FooterInfoType::negative, "The photo was not accepted. Choose another one"}};
                                  // The literal 2 is the number of rows in shown and keeps the
                                  // index inside it. A third message needs a new row, a third
                                  // prefab and this bound raised.
                                  for (size_t i = 0; i < made.size() && i < 2; ++i) {
                                    kept.push_back(std::make_unique<Vorl::FooterInfoMessage>());
                                    kept.back()->Attach(made[i]);
                                    kept.back()->Show(shown[i].first, shown[i].second);
                                  }
                                }})

}  // namespace Vorl::UI::GallerySamples
