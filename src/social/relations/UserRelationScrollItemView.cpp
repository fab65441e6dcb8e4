#include "social/relations/UserRelationScrollItemView.h"

#include <algorithm>
#include <string>

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Relations {

void UserRelationScrollItemView::OnCreated() { Bind(); }

void UserRelationScrollItemView::BindButton(engine::Button*& button, const char* partName, ButtonType type) {
  if (button) return;
  Widgets::BindPart(button, sceneObject(), partName);
  if (!button) return;
  auto self = weak<UserRelationScrollItemView>();
  engine::Button* bound = button;
  button->onClick.AddListener([self, type, bound] {
    auto* v = self.get();
    if (!v || !v->onButtonPressed) return;
    // The room opens once: its button goes before the join starts.
    if (type == ButtonType::Room) bound->sceneObject()->SetActive(false);
    v->onButtonPressed(v->data, type);
  });
}

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void UserRelationScrollItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(name, root, "name");
  Widgets::BindPart(relationLevel, root, "relationLevel");
  BindButton(roomButton, "roomButton", ButtonType::Room);
  BindButton(messageButton, "messageButton", ButtonType::Message);
  BindButton(giftButton, "giftButton", ButtonType::Gift);
  BindButton(inviteButton, "inviteButton", ButtonType::Invite);
  BindButton(chatMessageButton, "chatMessageButton", ButtonType::ChatMessage);
  BindButton(rewardButton, "rewardButton", ButtonType::Reward);
  BindButton(settingsButton, "settingsButton", ButtonType::Settings);
  BindButton(profileButton, "profileButton", ButtonType::Profile);
}

void UserRelationScrollItemView::Initialize(const Item& item, std::function<void(const Item&, ButtonType)> pressed) {
  Bind();
  data = item;
  onButtonPressed = std::move(pressed);
  const std::shared_ptr<ShortProfile> profile = item ? item->GetProfile() : nullptr;
  // A name is player text: it shows as typed, never as markup.
  if (name) name->SetText(profile ? profile->firstName : std::string());
  const auto* relation = dynamic_cast<const UserRelationProgressViewModel*>(item.get());
  if (!relation) return;
  if (relationLevel) relationLevel->SetText(std::to_string(relation->GetCurrentProgressLevel()));
  auto has = [relation](std::initializer_list<ActionTagType> types) {
    return std::any_of(relation->actionTagsInfo.tags.begin(), relation->actionTagsInfo.tags.end(), [&](const Network::ActionTagData& tag) {
      return std::find(types.begin(), types.end(), tag.type) != types.end();
    });
  };
  auto show = [](engine::Button* button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
  };
  show(roomButton, has({ActionTagType::JoinUserRoom}));
  show(messageButton, has({ActionTagType::ReceiveMessage, ActionTagType::SendMessage}));
  show(giftButton, has({ActionTagType::SendGift}));
  show(inviteButton, has({ActionTagType::SendInvite}));
  show(chatMessageButton, has({ActionTagType::SendChatMessage}));
  show(rewardButton, relation->HasUncollectedReward());
  show(settingsButton, relation->isSettingsAvailable);
}

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kUserRelationScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::UserRelationScrollItemView>("UserRelationScrollItemView");
  return true;
}();
}  // namespace
