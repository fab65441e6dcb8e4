#pragma once
// Where the procedural screens' "gotoScreen" names lead. Most names open an app screen after a
// statistic; the table below holds those rows, and GetScreenNameByType answers the reverse
// question (which procedural name an app screen goes by). Names whose opening needs more of the
// game (the bank, the carrom dialogs, the love house, the guests, ...) go through the
// destinations the app registers (IProceduralDestinations).

#include <string>
#include <string_view>

namespace Vorl::Procedural {

class IProceduralDestinations;
class IProceduralSales;

// One "screen with a statistic" row: the app screen class opened, the statistic sent first, its
// value (empty when none) and the place it is sent with (empty: the caller's place).
struct ProceduralScreenRoute {
  std::string_view name;
  std::string_view screenType;
  std::string_view statistic;
  std::string_view value;
  std::string_view place;
};

struct ProceduralUIMethods {
  // Opens what the procedural name stands for; a name without a destination here opens nothing.
  static void GotoScreen(const std::string& screenName, const std::string& plc);
  // The statistic row of a name, or null for names opened otherwise (or not at all).
  static const ProceduralScreenRoute* FindScreenRoute(std::string_view screenName);
  // The procedural name an app screen class goes by; "UNKNOWN" (with a warning) for any other.
  static std::string GetScreenNameByType(std::string_view screenType);
  // Who opens the other features' destinations; the handlers that own it set and clear it (a
  // clear by anyone else leaves the registered one).
  static void SetDestinations(IProceduralDestinations* destinations);
  static void ClearDestinations(IProceduralDestinations* destinations);
  // The sales of the registered destinations; none without them.
  static IProceduralSales* Sales();
};

}  // namespace Vorl::Procedural
