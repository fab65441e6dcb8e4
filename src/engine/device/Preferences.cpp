#include "engine/device/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <variant>

#include "engine/device/Folders.h"
#include "engine/device/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  bool loaded = false;
  bool dirty = false;
  std::map<std::string, Value> values;
};

Store& S() {
  static Store s;
  return s;
}

std::string FilePath() { return Folders::persistentDataPath() + "/preferences.json"; }

Store& Loaded() {
  auto& s = S();
  if (s.loaded) return s;
  s.loaded = true;
  std::string bytes;
  if (!Folders::ReadFile(FilePath(), bytes)) return s;
  QJsonParseError err{};
  auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &err);
  if (!doc.isObject()) {
    Log::Write(LogLevel::Error, "Preferences file is unreadable and was ignored: " + err.errorString().toStdString());
    return s;
  }
  const QJsonObject root = doc.object();
  for (auto it = root.begin(); it != root.end(); ++it) {
    const QJsonObject entry = it.value().toObject();
    const QString type = entry.value("t").toString();
    const std::string key = it.key().toStdString();
    if (type == "i") s.values[key] = entry.value("v").toInt();
    else if (type == "f") s.values[key] = static_cast<float>(entry.value("v").toDouble());
    else if (type == "s") s.values[key] = entry.value("v").toString().toStdString();
  }
  return s;
}

template <class T>
T Get(const std::string& key, T def) {
  auto& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return def;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return def;
}

void Set(const std::string& key, Value v) {
  auto& s = Loaded();
  s.values[key] = std::move(v);
  s.dirty = true;
}

}  // namespace

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
int Preferences::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
float Preferences::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& def) { return Get<std::string>(key, def); }
bool Preferences::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void Preferences::DeleteKey(const std::string& key) {
  auto& s = Loaded();
  if (s.values.erase(key)) s.dirty = true;
}

void Preferences::DeleteAll() {
  auto& s = Loaded();
  s.values.clear();
  s.dirty = true;
}

void Preferences::Save() {
  auto& s = Loaded();
  QJsonObject root;
  for (auto& [key, value] : s.values) {
    QJsonObject entry;
    std::visit(
        [&](auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) {
            entry["t"] = "i";
            entry["v"] = v;
          } else if constexpr (std::is_same_v<T, float>) {
            entry["t"] = "f";
            entry["v"] = static_cast<double>(v);
          } else {
            entry["t"] = "s";
            entry["v"] = QString::fromStdString(v);
          }
        },
        value);
    root[QString::fromStdString(key)] = entry;
  }
  std::string error;
  const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
  if (Folders::WriteFileAtomically(FilePath(), bytes.toStdString(), &error)) {
    s.dirty = false;
  } else {
    Log::Write(LogLevel::Error, "Preferences could not be saved: " + error);
  }
}

void Preferences::FlushIfDirty() {
  if (S().loaded && S().dirty) Save();
}

void Preferences::Reload() {
  auto& s = S();
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
}

}  // namespace engine
