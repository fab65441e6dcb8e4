#pragma once
// One ward row of the mentor's list: the ward's name and the chat button.
#include <functional>
#include <memory>

#include "progress/mentors/WardModel.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class WardScrollItemView : public engine::Component,
                           public Widgets::IItemView<std::shared_ptr<WardModel>, WardItemButtonType> {
 public:
  using Item = std::shared_ptr<WardModel>;

  engine::Text* _nameText = nullptr;
  engine::Button* _chatButton = nullptr;

  void Initialize(const Item& ward, std::function<void(const Item&, WardItemButtonType)> onButtonPressed) override;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  Item _ward;
  std::function<void(const Item&, WardItemButtonType)> _onButtonPressed;
};

}  // namespace Vorl
