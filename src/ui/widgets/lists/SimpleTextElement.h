#pragma once
#include <string>

#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Widgets {

// A list element that is one line of text (a chat line, a notice), with an optional author whose
// name is player text.
class SimpleTextElementData : public AScrollElementData {
 public:
  SimpleTextElementData(std::string kind, std::string author, std::string text)
      : kind(std::move(kind)), author(std::move(author)), text(std::move(text)) {}
  std::string type() const override { return kind; }
  std::string kind;
  std::string author;
  std::string text;
};

class SimpleTextElementWidget : public AScrollElementWidget, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  void SetupData(const std::shared_ptr<AScrollElementData>& data) override;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Widgets
