#pragma once
// The show parameter of the pets' receive dialog, for the places below the dialogs that open it
// by name (the debug commands).

#include <any>

namespace Vorl::FeatureDialogs {

// The pets feature's food and pets lists.
struct PetReceiveOpenParams {
  std::any food;
  std::any pets;
};

}  // namespace Vorl::FeatureDialogs
