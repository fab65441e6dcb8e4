#pragma once
// The date line between messages of different days in a conversation's message list (its
// record is CrossDateData, social/messages/PersonalDialogMessageData.h).

#include <memory>

#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::UI {

class CrossDateWidget : public Vorl::Widgets::AScrollElementWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _dateTxt);
  void SetupData(const std::shared_ptr<Vorl::Widgets::AScrollElementData>& data) override;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::UI
