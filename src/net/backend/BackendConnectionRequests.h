#pragma once
// The request pipeline of BackendConnection: templates included by BackendConnection.h.

#include <stdexcept>
#include <type_traits>

#include "analytics/ErrorsKeys.h"
#include "analytics/HangStatistics.h"
#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/BackendRequestsCache.h"
#include "net/backend/UrlRequest.h"
#include "core/mapping/RecordText.h"

namespace Vorl::Network {

namespace BackendDetail {

// A response record that may arrive as MessagePack declares  static constexpr bool kMsgPack = true;
template <class T>
constexpr bool HasMsgPackMark() {
  if constexpr (requires { T::kMsgPack; }) return T::kMsgPack;
  else return false;
}

// Calls f(key, member, flags) for every field of a record: its own fields in declaration order,
// then those of its bases, nearest first (the order of query and form fields).
template <class T, class Record, class F>
void VisitFieldsOwnFirst(const Record& record, F&& f) {
  std::apply(
      [&](const auto&... field) {
        (f(field.key, static_cast<const typename std::decay_t<decltype(field)>::OwnerType&>(record).*(field.member),
           field.flags),
         ...);
      },
      VorlRecordFields(static_cast<const T*>(nullptr)));
  using BasePtr = decltype(VorlRecordBase(static_cast<const T*>(nullptr)));
  if constexpr (!std::is_void_v<BasePtr>)
    VisitFieldsOwnFirst<std::remove_cv_t<std::remove_pointer_t<BasePtr>>>(record, f);
}

// The text of a query or form field; false for members that never travel as text (lists, maps,
// nested records). An absent value cannot be sent: the build fails before anything goes out.
template <class M>
bool FieldText(const char* key, const M& member, std::string& out) {
  if constexpr (Records::IsOptional<M>::value || Records::IsSharedPtr<M>::value) {
    if (!member) throw std::runtime_error(std::string("Request field \"") + key + "\" has no value");
    return FieldText(key, *member, out);
  } else if constexpr (Records::IsVector<M>::value || Records::IsMap<M>::value || Records::MappedRecord<M>) {
    return false;
  } else {
    // Numbers in invariant form: a device's decimal comma must never reach a query.
    return Records::ValueToText(member, out);
  }
}

template <class TRequest>
StringPairs TextFields(const TRequest& request, bool skipBinary) {
  StringPairs fields;
  VisitFieldsOwnFirst<TRequest>(request, [&](const char* key, const auto& member, unsigned flags) {
    if (flags & Records::kReadOnly) return;
    if (skipBinary && (flags & Records::kBinaryData)) return;
    std::string text;
    if (FieldText(key, member, text)) fields.emplace_back(key, std::move(text));
  });
  return fields;
}

// The first field marked kBinaryData that holds a file with data.
template <class TRequest>
const FileVorl* FirstFile(const TRequest& request, std::string& key) {
  const FileVorl* found = nullptr;
  VisitFieldsOwnFirst<TRequest>(request, [&](const char* k, const auto& member, unsigned flags) {
    using M = std::decay_t<decltype(member)>;
    if constexpr (std::is_same_v<M, FileVorl>) {
      if (!found && (flags & Records::kBinaryData) && member.hasData()) {
        found = &member;
        key = k;
      }
    }
  });
  return found;
}

}  // namespace BackendDetail

template <class TRequest, class TResponse>
auto BackendConnection::CreateServerRequestWithParameters(const TRequest& parameters,
                                                          const BackendConnectionSettings& settings) {
  using Envelope = ServerResponseData<TResponse>;
  using Result = std::shared_ptr<Envelope>;
  const std::string url = parameters.isFullUrl() ? parameters.requestName() : settings.serverUrl() + parameters.requestName();
  std::shared_ptr<UrlRequest<Result>> request;
  if (parameters.httpMethod() != HTTPMethod::Get) {
    auto post = std::make_shared<UrlPostRequest<Result>>();
    const std::string body = RequestBodyText(parameters);
    if (body != "{}") post->rawData = body;
    std::string fileKey;
    if (const FileVorl* file = BackendDetail::FirstFile(parameters, fileKey)) {
      post->rawData.reset();
      post->rawDataParametersEx.emplace_back(fileKey, *file);
      post->parameters = BackendDetail::TextFields(parameters, true);
    }
    request = post;
  } else {
    auto get = std::make_shared<UrlGetRequest<Result>>();
    get->parameters = BackendDetail::TextFields(parameters, false);
    request = get;
  }
  request->url = url;
  request->enableVerboseLogging = settings.urlVerboseLogging;
  request->enableJSONMissingMemberHandling = settings.urlResponseJsonErrorsLogging;
  request->deserializer =
      BackendDetail::HasMsgPackMark<TResponse>() && settings.enableMsgPack ? SerializerType::MsgPack : SerializerType::Json;
  request->timeout = settings.requestTimeoutSeconds;
  // The response cache cuts the groups it saves from the answer as it came.
  request->keepResponseBody = requires { TResponse::SmartTagGroups(); };
  return request;
}

template <class TRequest, class TResponse>
engine::Routine BackendConnection::ProcessServerRequest(ResponseStatePtr<TResponse> state, TRequest parameters) {
  using Envelope = ServerResponseData<TResponse>;
  // The component may go while the request is in flight; nothing of it is touched after that.
  const engine::Weak<BackendConnection> self = weak<BackendConnection>();
  // A maintenance or new-version handler may tear the client down (at once or at the frame's end).
  auto gone = [&self] { return !self || self->isDestroyed(); };
  BackendRequestObserver observer = HangStatistics::BackendRequestStarted();
  const uint64_t session = _sessionGeneration;
  auto fail = [&](const std::string& error) {
    observer.SetFailed(error);
    state->SetError(error);
    state->Complete();
  };

  BackendConnectionSettings* settings = Settings();
  if (!settings) {
    fail("Backend connection settings are missing");
    co_return;
  }
  auto request = CreateServerRequestWithParameters<TRequest, TResponse>(parameters, *settings);
  PutServerRequestHeaders(request->headers, requestsCache().GetSmartTagsForRequest(request->url), parameters.isFullUrl());
  const bool testCommandsFail = settings->testCommandsFail;
  // The cache groups the answer leaves out are read into its record on the decoding worker,
  // after the answer itself; the cache check below takes what they gave.
  // A record with work of its own for the worker, from its own data (PrepareDecoded, found by
  // its namespace), has it done there next: the main thread then only takes what it made.
  auto planned = std::make_shared<std::shared_ptr<BackendRequestsCache::PlannedReads>>();
  constexpr bool kCached = requires { TResponse::SmartTagGroups(); };
  constexpr bool kPrepared = requires(TResponse& response) { PrepareDecoded(response); };
  if constexpr (kCached || kPrepared) {
    request->afterDecode = [self, planned, url = request->url](const StringPairs& headers) {
      std::function<void(Envelope&)> work;
      if (!self || self->isDestroyed()) return work;
      std::shared_ptr<BackendRequestsCache::PlannedReads> reads;
      if constexpr (kCached) {
        const std::string* header = nullptr;
        for (const auto& [key, value] : headers)
          if (!header && Records::KeyEqualsIgnoreCase(key, "smartetag")) header = &value;
        if (header) reads = *planned = self->requestsCache().template PlanReads<TResponse>(url, *header);
      }
      if (!reads && !kPrepared) return work;
      work = [reads](Envelope& envelope) {
        if constexpr (kCached) {
          if (reads) BackendRequestsCache::ReadPlanned(*reads, envelope.response);
        }
        if constexpr (kPrepared) PrepareDecoded(envelope.response);
      };
      return work;
    };
  }

  auto child = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Envelope>>>(state, false, 1.0f);
  co_await child->SafeContinue(request->ProcessTask(child));

  // The account that asked has logged out meanwhile: its answer, good or bad, reaches nobody. The
  // asking routine ends here with every routine it runs in, so no caller's continuation (its
  // undo included) runs in the next account's session, and a callback request's task never
  // reports.
  if (!gone() && self->_sessionGeneration != session) {
    observer.SetFailed(kSessionEndedError);
    co_await engine::EndRoutine();
  }
  if (state->isFailed()) {
    Statistic::SendError(ErrorsKeys::failedServerRequest, parameters.requestName(), StatisticData{{"error", state->error()}});
    observer.SetFailed(state->error());
    state->Complete();
    co_return;
  }
  if (gone()) {
    fail("Backend connection closed");
    co_return;
  }

  std::shared_ptr<Envelope> envelope = child->result();
  if (envelope)
    requestsCache().CheckServerRequestCache(request->url, request->ResponseHeader("smartetag"), true, envelope->response,
                                            {request->responseBody(), request->deserializer == SerializerType::MsgPack},
                                            planned->get());

  if (testCommandsFail) {
    Logg::LogError("Failing request as test: " + request->url);
    fail("test");
    co_return;
  }
  if (!envelope) {
    observer.SetDone();
    state->Complete();
    co_return;
  }

  // A status with a value that could not be read would set the player's coins or room to its
  // defaults: it is left out, and the next answer's status applies.
  if (request->statusUnreadable() && envelope->status) {
    Logg::LogError("The status of \"" + parameters.requestName() + "\" could not be read whole; it is not applied");
    envelope->status.reset();
  }
  auto response = std::make_shared<TResponse>(std::move(envelope->response));
  if constexpr (std::is_base_of_v<IOnDeserialized, TResponse>) response->OnDeserialized();
  state->SetResult(response);
  if (envelope->maintenance) RaiseMaintenance(envelope->maintenance->seconds);
  if (gone()) {
    fail("Backend connection closed");
    co_return;
  }
  if (envelope->newVersionPopup) RaiseNewVersionPopup(*envelope->newVersionPopup);
  if (gone()) {
    fail("Backend connection closed");
    co_return;
  }
  ApplyStatus(envelope->status);

  if constexpr (std::is_base_of_v<ServerResponseErrorBase, TResponse>) {
    if (!response->error.empty()) {
      fail(response->error);
      co_return;
    }
  }
  if constexpr (std::is_base_of_v<ServerResponseBase, TResponse>) {
    if (!response->success) {
      fail("success is false");
      co_return;
    }
  }
  if constexpr (std::is_base_of_v<PaidAnswer, TResponse>) {
    if (response->refused()) {
      fail("success is false");
      co_return;
    }
  }
  co_await engine::WaitForFrameEnd();
  observer.SetDone();
  state->Complete();
}

template <class TRequest, class TResponse>
engine::Routine BackendConnection::SendServerRequestAsync(ResponseStatePtr<TResponse> state, TRequest parameters) {
  const engine::Weak<BackendConnection> self = weak<BackendConnection>();
  co_await state->SafeContinue(ProcessServerRequest<TRequest, TResponse>(state, std::move(parameters)));
  if (state->isFailed() && self) self->OnErrorOccured();
}

template <class TRequest, class TResponse>
void BackendConnection::SendServerRequestAsync(TRequest parameters, SuccessHandler<TResponse> onSuccess,
                                               FailureHandler onFailed) {
  using Task = Merovint::Utils::FunctionalTaskWithResultAndParameter<std::shared_ptr<TResponse>, TRequest>;
  const engine::Weak<BackendConnection> self = weak<BackendConnection>();
  auto task = std::make_shared<Task>(
      [self](ResponseStatePtr<TResponse> state, TRequest request) -> engine::Routine {
        BackendConnection* backend = self.get();
        if (!backend) {
          state->SetError("Backend connection closed");
          return {};
        }
        // Guarded, so a request that cannot be built fails through onFailed as well.
        return state->SafeContinue(backend->ProcessServerRequest<TRequest, TResponse>(state, std::move(request)));
      },
      std::move(parameters));
  task->onCompletedResult.Add(std::move(onSuccess));
  task->onFailed.Add([self, onFailed](const std::string& error) {
    if (BackendConnection* backend = self.get()) backend->OnErrorOccured();
    if (onFailed) onFailed(error);
  });
  task->Start();
}

// ---- ServerRequestWrapper

template <class TRequest, class TResponse>
ServerRequestWrapper<TRequest, TResponse>::ServerRequestWrapper(BackendConnection* backend)
    : _shared(std::make_shared<Shared>()) {
  if (backend) _shared->backend = backend->weak<BackendConnection>();
}

template <class TRequest, class TResponse>
bool ServerRequestWrapper<TRequest, TResponse>::CollectReward(std::function<void()> onComplete,
                                                                std::function<void()> onFailed) {
  if (_shared->inProgress) return false;
  _shared->onComplete = std::move(onComplete);
  _shared->onFailed = std::move(onFailed);
  _shared->inProgress = true;
  auto shared = _shared;
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [shared](Merovint::Utils::ProgressStatePtr state) { return RewardCollect(shared, std::move(state)); });
  task->Start();
  return true;
}

template <class TRequest, class TResponse>
engine::Routine ServerRequestWrapper<TRequest, TResponse>::RewardCollect(std::shared_ptr<Shared> shared,
                                                                           Merovint::Utils::ProgressStatePtr progressState) {
  auto result = progressState->SubProgressWithResult<std::shared_ptr<TResponse>>(1.0f);
  if (BackendConnection* backend = shared->backend.get())
    co_await backend->SendServerRequestAsync<TRequest, TResponse>(result, TRequest{});
  const std::shared_ptr<TResponse>& response = result->result();
  shared->inProgress = false;
  if (response && response->success) {
    if (shared->onComplete) shared->onComplete();
  } else if (shared->onFailed) {
    shared->onFailed();
  }
}

}  // namespace Vorl::Network
