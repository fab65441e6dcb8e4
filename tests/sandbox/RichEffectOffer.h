#pragma once
// The timed sale of rich room effects the sandbox can run: two store packs of the rich effect 5,
// for a week and for ever, until `finishTime` (server seconds). Their purchases are verified as
// products without coins (the client grants the effects it was sold).

#include <nlohmann/json.hpp>

namespace sandbox {

struct PaymentWorld;

inline constexpr const char* kRichEffectWhileSku = "rich_effect_week";
inline constexpr const char* kRichEffectForeverSku = "rich_effect_forever";
inline constexpr double kRichEffectWhilePrice = 0.99;
inline constexpr double kRichEffectForeverPrice = 4.99;
inline constexpr int kRichEffectId = 5;

// The module's offer in the options snapshot.
void AddRichEffectOffer(nlohmann::ordered_json& snapshot, long long finishTime);
// The payment world sells both packs.
void SellRichEffectPacks(PaymentWorld& payments);

}  // namespace sandbox
