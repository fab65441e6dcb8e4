#pragma once
// What the facade reads of the module configuration itself, as the server last sent it. Until a
// module arrived every question answers "no" and every record is none, so a feature whose module
// is missing never opens its dialog.

#include <memory>

namespace Vorl::Config {
struct RateUsConfig;
struct DatingSimPopupsConfig;
}  // namespace Vorl::Config

namespace Vorl::UI::FacadeConfig {

// ---- The popups module
// It carries a trouble notice (a pushed notice opens it).
bool HasTroubleNotice();
// ... and asks for the notice at start-up.
bool TroubleNoticeAtStartup();
// The rating prompt is the emoji one; the stars one otherwise.
bool RateUsIsEmoji();
// The store rating's settings; none without them.
std::shared_ptr<Config::RateUsConfig> RateUs();
// The start popups replace the start-up checks.
bool StartPopupsEnabled();
// The dating-sim block while it locks the popups on the dating screen; none otherwise. Its list is
// the live one: an entry released is erased from it.
std::shared_ptr<Config::DatingSimPopupsConfig> LockingDatingSimPopups();

}  // namespace Vorl::UI::FacadeConfig
