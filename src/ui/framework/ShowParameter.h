#pragma once
// How a typed base (ADialogWith, AScreenWith) reads its parameter out of a show's std::any.
//
// A view that is opened with one of several kinds names them as one std::variant: a show given
// any one of the kinds (or the variant itself) fills the view with that alternative, so callers
// keep passing the kind they have.
//
//   using ZoomImageParameter = std::variant<ZoomPhoto, ZoomPicture>;
//   class ZoomImageDialog : public ADialogWith<ZoomImageParameter, ZoomImageDialogView> { ... };
//   ShowDialog<ZoomImageDialog>(ZoomPicture{...});            // read as the variant's second kind

#include <any>
#include <variant>

namespace Vorl::UI {

// True, with `into` set, when `given` holds a T.
template <class T>
bool ReadShowParameter(const std::any& given, T& into) {
  if (auto* exact = std::any_cast<T>(&given)) {
    into = *exact;
    return true;
  }
  return false;
}

// True, with `into` set, when `given` holds the variant or one of its kinds (the first that fits).
template <class... Kinds>
bool ReadShowParameter(const std::any& given, std::variant<Kinds...>& into) {
  if (auto* exact = std::any_cast<std::variant<Kinds...>>(&given)) {
    into = *exact;
    return true;
  }
  auto readKind = [&]<class Kind>(Kind*) {
    auto* kind = std::any_cast<Kind>(&given);
    if (kind) into.template emplace<Kind>(*kind);
    return kind != nullptr;
  };
  return (readKind(static_cast<Kinds*>(nullptr)) || ...);
}

}  // namespace Vorl::UI
