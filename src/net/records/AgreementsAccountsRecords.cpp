#include "net/records/AgreementsAccountsRecords.h"

#include "core/mapping/RecordImpl.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/ShortProfile.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(AgreementAcceptRequest, TokenSendRequest, AccountMergeRequest, AccountMergeResponse,
                 AchievementsTutorialCompleteRequest, AchievementsTutorialCompleteResponse,
                 UpdateAchievementsMedalsInSlotsRequest, UpdateAchievementsMedalsInSlotsResponse,
                 CheckAdsRewardRequest, CheckAdsRewardResponse::Result, CheckAdsRewardResponse,
                 SetAdPointViewRequest, SetRemarketingRefRequest, SetRemarketingRefResponse, AlbumsGetConfigRequest,
                 AlbumsGetConfigResponse, BuyStickersBoosterRequest, BuyStickersBoosterResponse,
                 ExchangeAlbumStickersRequest, ExchangeAlbumStickersResponse, GetAlbumStickersRequest,
                 GetAlbumStikersResponse, AuthRequest, AuthResponse, ChangePasswordRequest, ChangePasswordResponse,
                 ConfirmEmailRequest, ConfirmEmailResponse, ConfirmPhoneRequest, ConfirmPhoneResponse,
                 ConfirmRegistrationRequest, ConfirmRegistrationResponse, GetUserProfilesRequest, UserProfile,
                 GetUserProfilesResponse, PasswordRecoveryRequest, PasswordRecoveryResponse,
                 PasswordRecoveryCodeRequest, PasswordRecoveryCodeResponse, PasswordRecoveryConfirmRequest,
                 PasswordRecoveryConfirmResponse, RegistrationRequest, RegistrationResponse, SaveLoginDataRequest,
                 SaveLoginDataResponse, SavePasswordRequest, SavePasswordResponse, SendCodeRequest,
                 SendCodeResponse, SendRegistrationCodeRequest, SendRegistrationCodeResponse, SupportRequest,
                 SupportResponse)

}  // namespace Vorl::Network
