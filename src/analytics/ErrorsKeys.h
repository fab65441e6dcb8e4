/*
 * Names the error texts that callers pass to the statistics as keys, as plain compile-time
 * constants with no logic. The texts end up in the sent events, so changing one starts a new
 * series in the statistics, while renaming a constant does not affect them.
 */
#pragma once

namespace Vorl {

// Error keys of Statistic::SendError; the channels send them as "3error_" plus the key.
struct ErrorsKeys {
  // Sent by the crash-reporter channel as "3error_no_internet". The constants are C string
  // pointers, so comparing two of them with == compares addresses; convert to std::string to
  // compare the texts.
  static constexpr const char* noInternet = "no_internet";
  static constexpr const char* cantConnectSocnet = "can_not_connect_socnet";
  // This text and the next one both begin with the plain "can_not_connect_socnet", so a search by
  // prefix finds all three; match the whole key to count one of them.
  static constexpr const char* cantConnectSocnetReason = "can_not_connect_socnet_reason";
  static constexpr const char* cantConnectSocnetBeforeRetry = "can_not_connect_socnet_before_retry";
  static constexpr const char* cantConnectGameServer = "can_not_connect_game_server";
  static constexpr const char* cantConnectBackend = "can_not_connect_backend";
  static constexpr const char* cantGetOptions = "can_not_get_options";
  static constexpr const char* cantGetUser = "can_not_get_user";
  static constexpr const char* cantGetContest = "can_not_get_contest";
  static constexpr const char* cantGetSaleSlides = "can_not_get_sale_slides";
  static constexpr const char* cantGetTranslations = "can_not_get_translations";
  static constexpr const char* inAppsEmpty = "in_apps_empty";
  static constexpr const char* cantConnectSockets = "can_not_connect_sockets";
  static constexpr const char* cantStartSocketSession = "can_not_start_socket_session";
  static constexpr const char* cantProcessSocket = "can_not_process_socket";
  static constexpr const char* cantStartSession = "can_not_start_session";
  static constexpr const char* failedServerRequest = "failed_server_request";
  // The cache keys tell apart the steps of reading, reading the file, writing and checking. The
  // text says "smarttag" in the singular where the constants say SmartTags, so search the
  // statistics by the text.
  static constexpr const char* failedReadSmartTagsCache = "failed_read_smarttag_cache";
  static constexpr const char* failedReadSmartTagsCacheFile = "failed_read_smarttag_cache_file";
  static constexpr const char* failedWriteSmartTagsCache = "failed_write_smarttag_cache";
  static constexpr const char* failedCheckSmartTagsCache = "failed_check_smarttag_cache";
  static constexpr const char* purchasesPacksError = "purchases_pack_error";
  static constexpr const char* purchasesVipPacksError = "purchases_vip_pack_error";
  static constexpr const char* purchasesSuperVipPacksError = "purchases_super_vip_pack_error";
  // Has the same text as the key above, so errors of sale packs and regular packs are counted
  // together and cannot be told apart by key. The two trial keys below share one text in the same
  // way. A map or switch built on the texts has to allow for this.
  static constexpr const char* purchasesSuperVipSalePacksError = "purchases_super_vip_pack_error";
  static constexpr const char* purchasesSuperVipTrialPackError = "purchases_super_vip_trial_pack_error";
  static constexpr const char* purchasesSuperVipTrialSalePackError = "purchases_super_vip_trial_pack_error";
  static constexpr const char* purchasesMagicPacksError = "purchases_magic_pack_error";
  static constexpr const char* purchasesNullConfigurator = "purchases_null_configurator";
  static constexpr const char* purchasesNotInitialized = "purchases_not_initialized";
  static constexpr const char* purchasesInitFailed = "purchases_init_failed";
  static constexpr const char* purchaseFailed = "purchase_failed";
  static constexpr const char* purchaseUnavailable = "purchase_unavailable";
  static constexpr const char* purchaseUnreleasedIsNull = "purchase_unreleased_null";
  // The longer of two related texts: a prefix search for "purchase_validation_failed" returns this
  // one as well.
  static constexpr const char* purchaseValidationFailedFirst = "purchase_validation_failed_first";
  static constexpr const char* purchaseValidationFailed = "purchase_validation_failed";
  static constexpr const char* purchasesPacksUpdateError = "purchases_packs_update_error";
  // The null checks have separate keys for each platform. Payment, payment info and receipt exist
  // for both, while payload and purchase data exist for Android only.
  static constexpr const char* purchaseAndroidNullPayment = "purchase_android_null_payment";
  static constexpr const char* purchaseAndroidNullPaymentInfo = "purchase_android_null_payment_info";
  static constexpr const char* purchaseAndroidNullReceipt = "purchase_android_null_receipt";
  static constexpr const char* purchaseAndroidNullPayload = "purchase_android_null_payload";
  static constexpr const char* purchaseAndroidNullPurchaseData = "purchase_android_null_purchase_data";
  static constexpr const char* purchaseIOSNullPayment = "purchase_ios_null_payment";
  static constexpr const char* purchaseIOSNullPaymentInfo = "purchase_ios_null_payment_info";
  static constexpr const char* purchaseIOSNullReceipt = "purchase_ios_null_receipt";
  // Also a prefix of the next key, which adds "_id".
  static constexpr const char* purchaseCantFindUnreleased = "purchase_can_not_find_unreleased";
  static constexpr const char* purchaseCantFindUnreleasedId = "purchase_can_not_find_unreleased_id";
  static constexpr const char* purchasesVorlPassPacksError = "purchases_vorl_pass_pack_error";
  static constexpr const char* purchasesVorlPassLevelsPacksError = "purchases_vorl_pass_levels_pack_error";
  static constexpr const char* purchasesVorlPassGiftedPacksError = "purchases_vorl_pass_gifted_pack_error";
  static constexpr const char* purchasesRestrictionPacksError = "purchases_restriction_pack_error";
  static constexpr const char* purchasesPetOffersError = "purchases_pet_offers_error";
  static constexpr const char* purchasesPaymentOfferPacksError = "purchases_payment_offer_packs_error";
  static constexpr const char* unexpectedExit = "unexpected_exit";
  static constexpr const char* exception = "exception";
  // Counts the constants above, not the distinct texts: 55 constants hold 53 different texts,
  // because two pairs share one. Nothing derives the number, so adding or removing a key means
  // changing it by hand.
  static constexpr int kEntryCount = 55;
};

}  // namespace Vorl
