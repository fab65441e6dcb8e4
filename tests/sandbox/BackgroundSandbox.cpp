/*
 * Runs a Sandbox on its own thread and hands its address to the caller. Start blocks until the
 * thread has published its result under the mutex; the thread then spins an event loop until Stop
 * asks it to quit and joins it. RawHttp is separate and works on the calling thread.
 */
#include "sandbox/BackgroundSandbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace sandbox {

struct BackgroundSandbox::Impl {
  QThread* thread = nullptr;
  QPointer<QEventLoop> loop;
  std::mutex mutex;
  std::condition_variable ready;
  bool started = false;
  bool ok = false;
  std::string baseUrl;
};

BackgroundSandbox::BackgroundSandbox() : _impl(std::make_unique<Impl>()) {}

BackgroundSandbox::~BackgroundSandbox() {
  // Without the application (a static destroyed after main returned) the thread's loop cannot be
  // told to quit, and waiting would keep the process from ending: the exit takes the thread.
  if (_impl->thread && !QCoreApplication::instance()) {
    std::fprintf(stderr, "BackgroundSandbox: stopped after the application was gone; call Stop() before it goes\n");
    return;
  }
  Stop();
}

void BackgroundSandbox::Stop() {
  if (!_impl->thread) return;
  // Queued, so the quit runs inside the loop even if exec has not begun yet; a direct call that
  // early would be lost. After a failed start the loop is already gone and only the join remains.
  if (_impl->loop) QMetaObject::invokeMethod(_impl->loop, "quit", Qt::QueuedConnection);
  _impl->thread->wait();
  delete _impl->thread;
  _impl->thread = nullptr;
}

bool BackgroundSandbox::Start(std::function<void(Sandbox&)> setup) {
  Impl* impl = _impl.get();
  // The server is created and destroyed inside the thread, so it is gone once Stop has joined.
  impl->thread = QThread::create([impl, setup = std::move(setup)] {
    Sandbox server;
    if (setup) setup(server);
    QEventLoop loop;
    const bool ok = server.Start();
    {
      std::lock_guard lock(impl->mutex);
      impl->loop = &loop;
      impl->ok = ok;
      impl->baseUrl = ok ? server.baseUrl() : std::string();
      impl->started = true;
    }
    impl->ready.notify_all();
    if (ok) loop.exec();
  });
  impl->thread->start();
  std::unique_lock lock(impl->mutex);
  // The started flag covers a notification sent before this wait begins.
  impl->ready.wait(lock, [impl] { return impl->started; });
  return impl->ok;
}

std::string BackgroundSandbox::baseUrl() const { return _impl->baseUrl; }

int RawHttp::Get(const std::string& url, std::string* body) {
  static QPointer<QNetworkAccessManager> manager;
  // Owned by the application; the QPointer turns null with it, and the next call makes a new
  // manager.
  if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
  QNetworkReply* reply = manager->get(QNetworkRequest(QUrl(QString::fromStdString(url))));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A reply that has already finished would never quit the loop.
  if (!reply->isFinished()) loop.exec();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (body) *body = reply->readAll().toStdString();
  reply->deleteLater();
  return status;
}

}  // namespace sandbox
