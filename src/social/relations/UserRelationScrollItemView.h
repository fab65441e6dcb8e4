#pragma once
// One relation row: the partner's name and relation level, and the buttons the pair's recent
// actions offer (each optional in the row's template).
#include <functional>
#include <memory>

#include "social/relations/ButtonType.h"
#include "social/relations/IRelationViewModel.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Relations {

class UserRelationScrollItemView : public engine::Component,
                                   public Widgets::IItemView<std::shared_ptr<IRelationViewModel>, ButtonType> {
 public:
  using Item = std::shared_ptr<IRelationViewModel>;

  engine::Text* name = nullptr;
  engine::Text* relationLevel = nullptr;
  engine::Button* roomButton = nullptr;
  engine::Button* messageButton = nullptr;
  engine::Button* giftButton = nullptr;
  engine::Button* inviteButton = nullptr;
  engine::Button* chatMessageButton = nullptr;
  // The reward to take, the pair settings and the partner's profile.
  engine::Button* rewardButton = nullptr;
  engine::Button* settingsButton = nullptr;
  engine::Button* profileButton = nullptr;

  void Initialize(const Item& data, std::function<void(const Item&, ButtonType)> onButtonPressed) override;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void BindButton(engine::Button*& button, const char* partName, ButtonType type);
  Item data;
  std::function<void(const Item&, ButtonType)> onButtonPressed;
};

}  // namespace Vorl::Relations
