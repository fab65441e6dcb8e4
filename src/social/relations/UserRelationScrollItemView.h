#pragma once
// One relation row of the relations list: the partner's name and the message button.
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
  engine::Button* messageButton = nullptr;

  void Initialize(const Item& data, std::function<void(const Item&, ButtonType)> onButtonPressed) override;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  Item data;
  std::function<void(const Item&, ButtonType)> onButtonPressed;
};

}  // namespace Vorl::Relations
