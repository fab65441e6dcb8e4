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
#include <type_traits>
#include <variant>

namespace Vorl::UI {

// The parameter of a dialog shown without one: ADialogWith<NoParameter, View> says so in its type,
// and a show ignores whatever it is given.
struct NoParameter {};

// Whether a model typed on TParameter reads a show given a Given: the parameter itself, or one
// of the variant's kinds.
template <class TParameter, class Given>
inline constexpr bool kReadsShowParameter = std::is_same_v<TParameter, Given>;
template <class... Kinds, class Given>
inline constexpr bool kReadsShowParameter<std::variant<Kinds...>, Given> =
    std::is_same_v<std::variant<Kinds...>, Given> || (std::is_same_v<Kinds, Given> || ...);

// Whether a show of Model may be given a Given: what its typed base reads (none for a dialog with
// NoParameter), or a std::any passed on from elsewhere, which is read when the model is shown.
// A model that is not on a typed base takes anything.
template <class Model, class Given>
concept ShownWith = std::is_same_v<Given, std::any> || !requires { typename Model::Parameter; } ||
                    (!std::is_same_v<typename Model::Parameter, NoParameter> &&
                     kReadsShowParameter<typename Model::Parameter, Given>);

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
