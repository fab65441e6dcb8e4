#pragma once
// Stand-ins for the social sign-in SDKs (Sign in with Apple, Google sign-in, the Facebook,
// Odnoklassniki and VK clients). A desktop has none of them. In tests and debug builds each
// stand-in answers as its SDK does — signed-in account, cancel or failure — from a script that
// tests (and the debug run) set; elsewhere every sign-in answers that it is unavailable, as an SDK
// does on a device without its service, so a release build never signs anyone in as a test account.
// Answers arrive where the real SDK delivers them: Apple from inside its per-frame update, Google on
// a worker thread, Facebook, Odnoklassniki and VK on the main thread a frame after the call.
// The scripted account stands for the one the device's SDK would hold; its values are test data.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How the next interactive sign-in of a stand-in ends.
enum class SdkOutcome { Success, Cancel, Fail };

// Whether the stand-ins answer from their scripts (tests and debug builds) or answer that sign-in
// is unavailable (release builds).
class SocialSdks {
 public:
  static bool scripted();
  // Tests turn the scripts on whatever the build; a test of the release behaviour turns them off.
  static void UseScriptedAnswers(bool scripted);
  // The failure text of an unavailable sign-in.
  static constexpr const char* kUnavailableText = "Sign-in with this service is unavailable on this device";
};

// ---- Sign in with Apple

class AppleSignIn {
 public:
  struct FullName {
    std::string givenName;
    std::string familyName;
  };
  struct Credential {
    // An Apple ID credential, or another kind (a saved password).
    enum class Kind { AppleId, Password };
    Kind kind = Kind::AppleId;
    std::optional<std::string> identityToken;
    std::optional<std::string> authorizationCode;
    std::optional<FullName> fullName;
  };
  struct Error {
    // The authorisation error code and its name ("Canceled", "Failed", ...).
    int code = 0;
    std::string codeName;
    std::string text;
  };
  using CredentialHandler = std::function<void(const Credential&)>;
  using ErrorHandler = std::function<void(const Error&)>;

  // Answers are delivered from inside this call, on the caller's thread.
  void Update();
  // Silent sign-in with a credential the device already holds.
  void QuickLogin(CredentialHandler onSuccess, ErrorHandler onError);
  // Interactive sign-in; neither name nor e-mail is requested.
  void LoginWithAppleId(CredentialHandler onSuccess, ErrorHandler onError);

  struct Script {
    // Quick login fails unless the device holds a credential.
    std::optional<Credential> deviceCredential;
    SdkOutcome login = SdkOutcome::Success;
    Credential loginCredential{Credential::Kind::AppleId, "apple-identity-token", "apple-authorization-code",
                               FullName{"Ann", "Lee"}};
  };
  static Script& script();
  static int quickLoginCalls();
  static int loginCalls();
  static void ResetForTests();

 private:
  std::vector<std::function<void()>> _pending;
};

// ---- Google sign-in

class GoogleSignIn {
 public:
  struct Configuration {
    std::string webClientId;
    bool requestIdToken = false;
    bool requestAuthCode = false;
    bool forceTokenRefresh = false;
    bool requestEmail = false;
    bool requestProfile = false;
    bool useGameSignIn = false;
    bool hidePopups = false;
    std::string accountName;
    std::vector<std::string> additionalScopes;
  };
  struct Account {
    std::string userId;
    std::string idToken;
    std::string displayName;
    std::string familyName;
    std::string email;
    // None when the account has no photo.
    std::optional<std::string> photoUrl;
  };
  struct Result {
    enum class Status { Completed, Canceled, Faulted };
    Status status = Status::Completed;
    // Faulted: the status code, its name and the message of the first inner failure (when any).
    int statusCode = 0;
    std::string statusName;
    std::optional<std::string> innerMessage;
    std::string failureText;
    Account account;
  };

  static void SetConfiguration(const Configuration& configuration);
  static Configuration configuration();
  static GoogleSignIn& DefaultInstance();

  // The continuation runs on a worker thread of the stand-in, as the SDK's task continuation does.
  void SignIn(std::function<void(const Result&)> continuation);
  void SignOut();
  bool isSignedIn() const;

  struct Script {
    SdkOutcome outcome = SdkOutcome::Success;
    Account account{"google-user-1", "google-id-token", "Ann Lee", "Lee", "ann@example.invalid",
                    "https://photos.example.invalid/ann.jpg"};
    // Faulted without an inner failure when false.
    bool withInnerFailure = true;
  };
  static Script& script();
  static int signInCalls();
  // Waits for the worker of the last sign-in (tests).
  static void JoinWorkerForTests();
  static void ResetForTests();

  ~GoogleSignIn();
};

// ---- A scripted account of the Facebook, Odnoklassniki and VK clients

struct SocialSdkAccount {
  std::string id;
  std::string token;
  std::string firstName;
  std::string lastName;
  // "male", "female" or another text (Facebook, Odnoklassniki).
  std::string gender;
  // 1 female, 2 male, 0 unknown (VK).
  int vkSex = 0;
  // As the network writes it: "12/31/1990" (Facebook), "17.5.1990" (VK).
  std::string birthday;
  int64_t age = 0;
  std::string photoUrl;
  std::string secondPhotoUrl;
};

// A client call's answer, set by a test: an error text or the answer text.
struct SdkAnswer {
  std::string error;
  std::string text;
};

// ---- Facebook

class FacebookClient {
 public:
  struct LoginResult {
    std::string error;
    bool cancelled = false;
  };
  struct GraphResult {
    std::string error;
    std::string rawResult;
  };

  static FacebookClient& instance();

  void Init(std::function<void()> onInitComplete);
  bool isInitialized() const;
  bool isLoggedIn() const;
  void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(const LoginResult&)> callback);
  void LogOut();
  // `query` is the Graph path with its query; only GET is used.
  void API(std::string query, std::string method, std::function<void(const GraphResult&)> callback);
  std::string currentAccessToken() const;

  // The app link that brought the player: the deferred one of an install that started from an
  // advert, or the one that opened the app. Failures come back with empty fields.
  struct AppLinkResult {
    std::string Ref;
    std::string TargetUrl;
    std::string Url;
    std::string error;
  };
  void FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> callback);
  void GetAppLink(std::function<void(const AppLinkResult&)> callback);

  struct Script {
    SdkOutcome login = SdkOutcome::Success;
    // What the two app-link queries answer (empty: nothing brought the player).
    AppLinkResult deferredAppLink;
    AppLinkResult appLink;
    std::string loginError = "Login failed";
    SocialSdkAccount account{"fb-user-1", "fb-access-token", "Ann", "Lee", "female", 0, "12/31/1990", 0,
                             "https://graph.example.invalid/ann.jpg", ""};
    // Answers by exact query; a query without one answers from the account ("/me?...") or with an
    // empty object.
    std::map<std::string, SdkAnswer> graph;
  };
  static Script& script();
  static std::vector<std::string> queries();
  static std::vector<std::string> permissionsAsked();
  static int loginCalls();
  static void ResetForTests();
};

// ---- Odnoklassniki

class OkClient {
 public:
  struct UserInfo {
    std::string uid;
    std::string firstName;
    std::string lastName;
    std::string gender;
    int64_t age = 0;
    std::optional<std::string> pic1;
    std::optional<std::string> pic2;
  };
  struct Response {
    std::string error;
    std::string text;
    // The answer's values, for calls that return an array.
    std::vector<std::string> array;
  };

  static OkClient& instance();

  void Init(std::function<void(bool)> callback);
  bool isLoggedIn() const;
  void Authorize(std::function<void(bool)> callback);
  std::string accessToken() const;
  // An empty field list asks for the client's default fields. None when the client has no user.
  void GetCurrentUser(std::function<void(const std::optional<UserInfo>&)> callback, std::vector<std::string> fields);
  void Api(std::string method, std::map<std::string, std::string> parameters, std::function<void(const Response&)> callback,
           bool useSession);
  void Api(std::string method, std::function<void(const Response&)> callback);
  void GetInfoByUserIds(std::function<void(const std::vector<UserInfo>&)> callback, std::vector<std::string> ids,
                        std::vector<std::string> fields, bool emptyPictures);
  void LogOut();

  struct Script {
    SdkOutcome authorize = SdkOutcome::Success;
    bool hasCurrentUser = true;
    SocialSdkAccount account{"ok-user-1", "ok-access-token", "Ann", "Lee", "female", 0, "", 29,
                             "https://ok.example.invalid/ann-1.jpg", "https://ok.example.invalid/ann-2.jpg"};
    // Answers of REST methods by name.
    std::map<std::string, Response> methods;
    std::vector<UserInfo> friends;
  };
  static Script& script();
  static std::vector<std::string> methodsCalled();
  static std::vector<std::map<std::string, std::string>> parametersSent();
  static int authorizeCalls();
  static void ResetForTests();
};

// ---- VK

class VkClient {
 public:
  struct Error {
    std::string message;
    // The error's whole JSON text.
    std::string json;
  };
  // One API call: the method URL is set before the call; after the callback it holds an error or
  // the answer text.
  struct Request {
    std::string methodUrl;
    std::function<void(Request&)> callback;
    std::optional<Error> error;
    std::string response;
  };

  static VkClient& instance();

  bool isLoggedIn() const;
  int AddLoggedInHandler(std::function<void()> handler);
  int AddAccessDeniedHandler(std::function<void(const Error&)> handler);
  int AddLoggedOutHandler(std::function<void()> handler);
  void RemoveHandler(int token);
  void Login();
  void Logout();
  void Api(std::shared_ptr<Request> request);
  std::string token() const;

  struct Script {
    SdkOutcome login = SdkOutcome::Success;
    SocialSdkAccount account{"42", "vk-access-token", "Ann", "Lee", "", 1, "17.5.1990", 0,
                             "https://vk.example.invalid/ann.jpg", ""};
    // Answers by method URL prefix (the text before "?"), in call order: each answer is used once,
    // the last one stays.
    std::map<std::string, std::vector<SdkAnswer>> methods;
  };
  static Script& script();
  static std::vector<std::string> calls();
  static int loginCalls();
  static int logoutCalls();
  static size_t handlerCount();
  static void ResetForTests();
};

// Clears every stand-in's script, session and record.
void ResetSocialSdksForTests();

}  // namespace platform
