/*
 * Holds string pairs in a map that is filled from a JSON file on first use and written back whole
 * on every set. The typed getters and setters convert to and from text and go through lookup and
 * store, which take the mutex, make sure the file is loaded, then touch the map. The helpers load,
 * ensureLoaded and writeFile take no lock and rely on the caller holding it. The single instance
 * is guarded by a separate mutex.
 */
#include "engine/base/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "rapidjson/document.h"
#include "rapidjson/error/en.h"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"

namespace eng {
namespace {
std::unique_ptr<SettingsStore> g_instance;
std::mutex g_instanceMutex;

constexpr const char* kFileName = "settings.json";
constexpr const char* kTempSuffix = ".tmp";
constexpr size_t kMaxFileSize = 16u * 1024u * 1024u;

// Reads the whole file into out. On failure, missing tells a file that does not exist from one
// that could not be read or is too big; load treats the two differently.
bool readFile(const std::string& path, std::string& out, bool& missing) {
    missing = false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        missing = (errno == ENOENT);
        return false;
    }
    out.clear();
    char buf[8192];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // The n < 0 test comes first, so a negative count is never cast to size_t. A file of
        // exactly kMaxFileSize still passes.
        if (n < 0 || out.size() + static_cast<size_t>(n) > kMaxFileSize) {
            close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

// write may accept fewer bytes than asked: if 60 of 100 go out, the next round starts at offset 60
// with 40 left.
bool writeAll(int fd, const char* data, size_t len) {
    while (len > 0) {
        ssize_t n = write(fd, data, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// Folder to sync after a rename: "/a/b.json" gives "/a", "/b.json" gives "/", and a bare "b.json"
// gives ".".
std::string dirOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Whole text must be a number; anything else reads as absent.
bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    // strtoll reports overflow through errno and leaves an old value there on success, so it is
    // cleared first. The end pointer must reach the terminator: "12" passes, "12abc" and "1.5" do
    // not.
    errno = 0;
    char* end = nullptr;
    const long long v = strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}
}  // namespace

SettingsStore* SettingsStore::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) g_instance.reset(new SettingsStore());
    return g_instance.get();
}

void SettingsStore::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_instance.reset();
}

void SettingsStore::setPath(const std::string& file) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = file;
    load();
}

std::string SettingsStore::getPath() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    return m_path;
}

void SettingsStore::reload() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_path.empty()) m_path = FileUtils::getInstance()->getWritablePath() + kFileName;
    load();
}

void SettingsStore::ensureLoaded() {
    if (m_loaded) return;
    if (m_path.empty()) m_path = FileUtils::getInstance()->getWritablePath() + kFileName;
    load();
}

void SettingsStore::load() {
    // Set before any early return, so a missing or unreadable file counts as loaded with no values
    // and is not read again at every call.
    m_loaded = true;
    m_values.clear();

    // A temporary file left by a crash before its rename was never committed.
    const std::string temp = m_path + kTempSuffix;
    if (unlink(temp.c_str()) == 0) ENG_LOGW("SettingsStore: dropped an unfinished write: %s", temp.c_str());

    std::string text;
    bool missing = false;
    const bool read = readFile(m_path, text, missing);
    if (!read && missing) return;
    rapidjson::Document doc;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    if (read) doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (!read || doc.HasParseError() || !doc.IsObject()) {
        // Keep the unreadable file aside rather than overwrite it at the next set.
        const std::string aside = m_path + ".bad";
        if (rename(m_path.c_str(), aside.c_str()) == 0) {
            ENG_LOGE("SettingsStore: settings file unreadable, moved to %s", aside.c_str());
        } else {
            ENG_LOGE("SettingsStore: settings file unreadable: %s: %s", m_path.c_str(), strerror(errno));
        }
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        // writeFile saves strings only, so a member of another type is skipped here and is gone
        // from the file after the next successful write.
        if (!it->value.IsString()) continue;
        m_values[std::string(it->name.GetString(), it->name.GetStringLength())] =
            std::string(it->value.GetString(), it->value.GetStringLength());
    }
}

bool SettingsStore::lookup(const std::string& key, std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    value = it->second;
    return true;
}

void SettingsStore::store(const std::string& key, std::string value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Loading has to come before the change; otherwise writeFile would replace the file with just
    // this one key.
    ensureLoaded();
    m_values[key] = std::move(value);
    writeFile();
}

bool SettingsStore::writeFile() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& kv : m_values) {
        writer.Key(kv.first.c_str(), static_cast<rapidjson::SizeType>(kv.first.size()));
        writer.String(kv.second.c_str(), static_cast<rapidjson::SizeType>(kv.second.size()));
    }
    writer.EndObject();

    const std::string temp = m_path + kTempSuffix;
    // O_NOFOLLOW makes the open fail if the temporary name is a symbolic link, rather than writing
    // through it.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        ENG_LOGE("SettingsStore: cannot write settings: %s: %s", temp.c_str(), strerror(errno));
        return false;
    }
    // A temporary file left from before may carry another mode.
    bool ok = fchmod(fd, 0600) == 0 && writeAll(fd, buffer.GetString(), buffer.GetSize()) && fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    // The rename waits until the data is written, synced and closed without error, so only a
    // complete file replaces the old one.
    if (!ok || rename(temp.c_str(), m_path.c_str()) != 0) {
        ENG_LOGE("SettingsStore: cannot write settings: %s: %s", m_path.c_str(), strerror(errno));
        unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dirFd = open(dirOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new file is already in place, so failing to open or sync the folder does
    // not fail the write.
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::string value;
    return lookup(key, value) ? value : defaultValue;
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    store(key, value);
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    std::string text;
    int value = 0;
    // && binds tighter than ?:, so a missing key and unparsable text both give the default. A
    // double 2.0 is stored as "2" and reads back here as 2, while 1.5 gives the default.
    return lookup(key, text) && parseInt(text, value) ? value : defaultValue;
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    store(key, std::to_string(value));
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    // Only these exact words count, so a key set as the integer 1 gives the default.
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    store(key, value ? "true" : "false");
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) {
    std::string text;
    double value = 0;
    return lookup(key, text) && parseDouble(text, value) ? value : defaultValue;
}

void SettingsStore::setDoubleForKey(const std::string& key, double value) {
    char buf[64];
    // 17 significant digits are enough to tell any two doubles apart; 0.1 is stored as
    // 0.10000000000000001.
    snprintf(buf, sizeof buf, "%.17g", value);
    store(key, buf);
}

}  // namespace eng
