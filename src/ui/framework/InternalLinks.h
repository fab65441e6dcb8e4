#pragma once
// Opening the screen or dialog an internal link names, for the features that hold links from
// server content (the facade answers it).

#include <any>
#include <string>

#include "net/records/InternalLinkType.h"

namespace Vorl::UI {

class IInternalLinks {
 public:
  virtual ~IInternalLinks() = default;
  // An empty origin stands for the links' default place; an unknown link is logged and ignored.
  virtual void OpenInternalLink(InternalLinkType linkType, std::string from, const std::string& val, std::any parameter) = 0;
};

}  // namespace Vorl::UI
