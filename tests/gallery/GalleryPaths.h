// The gallery's reference cases are drawn through both scene graphs, the hardware one (OpenGL,
// as players see them) and the software one, and the two pictures are compared: a view that
// draws on one path and not the other (a mesh, a shader effect, a glyph that one path drops)
// shows as a region where they differ.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace vorlgallery {

// One of each kind of drawing: screens full of text, photos and meshes, a dialog over a screen,
// shader effects, particles.
inline constexpr std::string_view kReferenceCases[] = {
    "LobbyScreen_player",
    "RoomScreen_full_table_mid_round",
    "RoomScreen_player_card",
    "BankDialog_default",
    "ProfileScreen_own",
    "PersonalDialogScreen_conversation",
    "VorlPassScreen_default",
    "WheelOfFortuneScreen_default",
    "ToastDialog_message_sent",
    "WidgetShowcaseScreen_EffectPrizes",
};

bool IsReferenceCase(const std::string& name);

struct PathComparison {
  bool same = false;
  std::string text;  // what differs, or how close they are
};

// Compares two pictures of one case block by block: the same when they have one size and no
// more than a few blocks whose mean colour is far apart (the paths rasterise text and edges a
// little differently, never whole regions).
PathComparison ComparePaths(const std::filesystem::path& hardware, const std::filesystem::path& software);

}  // namespace vorlgallery
