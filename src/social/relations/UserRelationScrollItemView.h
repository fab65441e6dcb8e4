#pragma once
// One relation row: the partner's name and relation level, the tags of the pair's recent actions
// and the buttons they offer, and the stage progress or, for a married pair, the wedding ring
// (each optional in the row's template).
#include <functional>
#include <memory>
#include <vector>

#include "social/relations/ButtonType.h"
#include "social/relations/IRelationViewModel.h"
#include "social/relations/RelationRowComponents.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl::Relations {

class UserRelationScrollItemView : public engine::Component,
                                   public Widgets::IItemView<std::shared_ptr<IRelationViewModel>, ButtonType>, public virtual UI::DeclaredParts {
 public:
  using Item = std::shared_ptr<IRelationViewModel>;

  VORL_DECLARED_OPTIONAL_PART(engine::Text, name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, relationLevel);
  VORL_OPTIONAL_BUTTON(roomButton, OnButtonPressed(ButtonType::Room));
  VORL_OPTIONAL_BUTTON(messageButton, OnButtonPressed(ButtonType::Message));
  VORL_OPTIONAL_BUTTON(giftButton, OnButtonPressed(ButtonType::Gift));
  VORL_OPTIONAL_BUTTON(inviteButton, OnButtonPressed(ButtonType::Invite));
  VORL_OPTIONAL_BUTTON(chatMessageButton, OnButtonPressed(ButtonType::ChatMessage));
  // The reward to take, the pair settings and the partner's profile.
  VORL_OPTIONAL_BUTTON(rewardButton, OnButtonPressed(ButtonType::Reward));
  VORL_OPTIONAL_BUTTON(settingsButton, OnButtonPressed(ButtonType::Settings));
  VORL_OPTIONAL_BUTTON(profileButton, OnButtonPressed(ButtonType::Profile));
  VORL_DECLARED_OPTIONAL_PART(engine::Image, background);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, stroke);
  VORL_OPTIONAL_PART(engine::SceneObject, heartBg);
  VORL_OPTIONAL_PART(engine::SceneObject, tagsRoot);
  VORL_DECLARED_OPTIONAL_PART(WeddingInfo, weddingInfo);
  VORL_DECLARED_OPTIONAL_PART(ProgressPanel, progressPanel);
  const RelationColorSettings* colorSettings = &RelationColorSettings::Shipped();

  void Initialize(const Item& data, std::function<void(const Item&, ButtonType)> onButtonPressed) override;
  void SetColorByType(RelationColorType type);
  RelationColorType colorType() const { return _colorType; }
  const std::vector<RelationTagComponent*>& shownTags() const { return cachedTags; }
  size_t pooledTags() const { return _tagPool.kept(); }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OnButtonPressed(ButtonType type);
  void ShowTags(const UserRelationProgressViewModel& relation);
  void ShowRing(const UserRelationProgressViewModel& relation);
  std::vector<RelationTagComponent*> cachedTags;
  RelationsPartPool<RelationTagComponent> _tagPool;
  RelationColorType _colorType = RelationColorType::Default;
  Item data;
  std::function<void(const Item&, ButtonType)> onButtonPressed;
};

}  // namespace Vorl::Relations
