#pragma once
// A label that shows the localisation table's text of a key: a reused view hands it its new key
// and the label finds the text itself (and follows the table when it changes). The shell's
// localised label is one.

#include <string>

namespace Vorl::Widgets {

class IKeyedText {
 public:
  virtual void SetKey(const std::string& key) = 0;

 protected:
  ~IKeyedText() = default;
};

}  // namespace Vorl::Widgets
