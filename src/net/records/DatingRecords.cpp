/*
 * Supplies the mapping implementation for the dating records that the header declares with a
 * record macro. A record added there needs its name here too; the enums and the two unmapped
 * parameter structs are absent.
 */
#include "net/records/DatingRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ButtonData, AStepData, SingleButtonData, SimpleInfoData, ReviewData, TwoButtonsData, MultiButtonsData,
                 CustomButtonsData, PopupData, RegistrationData, InfoData, ProfilePageData, UniversalStepData,
                 SingleButtonPages, SimpleInfoPages, ReviewPages, TwoButtonPages, MultiButtonPages, CustomButtonPages,
                 PopupPages, RegistrationPage, InfoPages, ProfilePages, UniversalPages, DatingAppConfig, MessageHint,
                 DatingAppUxConfig, DatingAppModuleConfig, DatingRoutesOnboardingPartnerTask)

}  // namespace Vorl::Config
