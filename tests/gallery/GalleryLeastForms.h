// Screens and dialogs that are still least forms (a title and nothing else): the gallery shows
// no picture of them until their features are built. Each line names the feature that fills it.
// The gallery fails on a registered type with neither a sample nor a line here, and on a line
// whose type gained a sample or is no longer registered.
#pragma once
#include <array>
#include <string_view>

namespace vorlgallery {
// Each line: the type's name, then the feature that fills it.
inline constexpr std::array<std::array<std::string_view, 2>, 0> kLeastForms{};
}  // namespace vorlgallery
