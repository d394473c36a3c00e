#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace eng {

// Finds and reads resources. A name ("ui/icons/x.png" or a bare "menus") is tried under
// the resource root, then under each search folder in order; the first hit wins. Absolute
// paths are used as they stand. Thread-safe.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance (tests start from a clean state).
    static void destroyInstance();

    void setResourceRoot(const std::string& path);
    std::string getResourceRoot() const;
    // Folders relative to the root (or absolute), tried in order after the root itself.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    std::vector<std::string> getSearchPaths() const;

    // Full path of the first hit, or "" (the miss is logged once per name).
    std::string fullPathForFilename(const std::string& name) const;
    // True when the name resolves to a regular file; never logs.
    bool isFileExist(const std::string& name) const;

    // Whole-file reads; false / empty when the file is missing or unreadable.
    bool getFileData(const std::string& name, std::string& out) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // Directory for files the application writes, ending in '/'; created on first use.
    // Default: $XDG_DATA_HOME/cardmodule/ or ~/.local/share/cardmodule/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Key of the resource scrambling; empty means resources are plain.
    void setResourcePassword(const std::string& password);
    // byte i ^= password[i mod length]; unchanged with an empty password.
    void unscramble(std::vector<uint8_t>& data) const;
    void unscramble(std::string& data) const;
    // Reads a file and unscrambles it; empty when missing.
    std::vector<uint8_t> getScrambledFileData(const std::string& name) const;
    bool getScrambledFileData(const std::string& name, std::string& out) const;

private:
    FileUtils();
    std::string resolve(const std::string& name) const;
    static std::string withSlash(const std::string& dir);

    mutable std::mutex m_mutex;
    std::string m_root;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    std::string m_password;
    mutable std::set<std::string> m_loggedMisses;
};

}  // namespace eng
