#pragma once

#include <map>
#include <mutex>
#include <string>

namespace eng {

// Small persistent key/value store. Every set is written through to one JSON file (default
// "settings.json" under the writable path): temporary file in the same folder, fsync, rename,
// mode 0600, so a crash mid-write keeps what was stored before. Values are never logged.
// Values are kept as text, so a key set as one type can be read back as another.
class SettingsStore {
public:
    static SettingsStore* getInstance();
    static void destroyInstance();

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    void setDoubleForKey(const std::string& key, double value);

    // Uses another file (tests) and loads it.
    void setPath(const std::string& file);
    std::string getPath();
    // Forgets what is in memory and reads the file again.
    void reload();

private:
    SettingsStore() = default;
    void ensureLoaded();
    void load();
    bool lookup(const std::string& key, std::string& value);
    void store(const std::string& key, std::string value);
    bool writeFile();

    std::mutex m_mutex;
    std::string m_path;
    bool m_loaded = false;
    std::map<std::string, std::string> m_values;
};

}  // namespace eng
