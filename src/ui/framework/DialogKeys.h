#pragma once
// A dialog that a feature shows without including it: the feature names the dialog by a key
// record declared here in the framework (src/ui/framework/dialog_keys/, one header per kind),
// and the dialog's own source states that it answers the key (VORL_DIALOG_ANSWERS, beside its
// VORL_DIALOG_RESOURCE). A key stands wherever a dialog model type does in a request:
//
//   // src/ui/framework/dialog_keys/ShopDialogKeys.h
//   VORL_DIALOG_KEY(NiceOffersDialogKey)
//   // src/dialogs/shop/NiceOffersDialog.cpp
//   VORL_DIALOG_ANSWERS(UI::NiceOffersDialogKey, NiceOffersDialog)
//   // a controller of the shop
//   UI::Openers::instance()->ShowDialogImmediately<UI::NiceOffersDialogKey>(fromPlc);
//
// The request reaches the manager as the dialog's own type, so its policies, its queue and its
// duplicate checks see no difference. The dialog's parameter is what it always was; a parameter
// record the feature fills is declared beside the key.

#include <string>
#include <typeinfo>

#include "ui/framework/UiTypes.h"

namespace Vorl::UI {

class DialogKeys {
 public:
  // The dialog that answers the key; when none does, a placeholder that is no dialog (with the log
  // line), which the manager refuses to show. The wiring test checks that every key is answered.
  static const UiType& Answer(const std::type_info& key, const char* keyName);
  // The answering dialog, or null.
  static UiTypePtr Find(const std::type_info& key);
  // Through VORL_DIALOG_ANSWERS; a second answer to one key is refused (logged, the first stays).
  static bool Register(const std::type_info& key, const char* keyName, const UiType& dialog);
  // The answering dialog by the key's name ("BankDialogKey"), or null: the wiring test's lookup.
  static UiTypePtr FindByKeyName(const std::string& keyName);
};

}  // namespace Vorl::UI

// A key record: used as `ShowDialog…<Key>()` and `UiTypes::Of<Key>()`.
#define VORL_DIALOG_KEY(Key)                                                                \
  struct Key {                                                                              \
    using VorlUiSelf = Key;                                                                 \
    static const ::Vorl::UI::UiType& StaticUiType() {                                       \
      return ::Vorl::UI::DialogKeys::Answer(typeid(Key), #Key);                             \
    }                                                                                       \
  };

// In the dialog's source, in the dialog's namespace: the dialog answers the key.
#define VORL_DIALOG_ANSWERS(Key, Class)                                                     \
  namespace {                                                                               \
  [[maybe_unused]] const bool VORL_UI_UNIQUE_NAME(vorlDialogKey_) =                         \
      ::Vorl::UI::DialogKeys::Register(typeid(Key), #Key, Class::StaticUiType());           \
  }
