/*
 * Maps resource names to paths, reads whole files and undoes their scrambling, behind one shared
 * instance. Folder setters store a trailing slash so that resolve() can simply join strings;
 * fullPathForFilename() adds the miss log, the plain reads build on it, and the scrambled reads
 * build on those. m_mutex guards the settings and is not recursive, so a method that calls another
 * locking method must not hold it, and file contents are read outside it.
 */
#include "engine/base/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Scramble.h"

namespace eng {
namespace {
std::unique_ptr<FileUtils> g_instance;
std::mutex g_instanceMutex;

// stat() follows symbolic links, so a link to a regular file counts, while a folder does not.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

// mkdir -p with owner-only access for what it creates.
bool makeDirs(const std::string& dir) {
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips the leading slash: "/a/b/" makes "/a", then "/a/b", then
        // tries "/a/b/", where EEXIST is accepted. An empty dir creates nothing and returns true.
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty()) continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

template <class Container>
bool readWhole(const std::string& path, Container& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg() gives -1 on failure; without this check the cast to size_t would turn it into a huge
    // size.
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    // An empty file succeeds without a read. A failed or short read clears the buffer, so no
    // partial data gets out.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) g_instance.reset(new FileUtils());
    return g_instance.get();
}

// Pointers obtained from getInstance() earlier dangle after this.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_instance.reset();
}

FileUtils::FileUtils() = default;

std::string FileUtils::withSlash(const std::string& dir) {
    // Empty stays empty: a slash would turn an unset root into "/" and make relative names
    // absolute.
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + '/';
}

void FileUtils::setResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_root = withSlash(path);
    // A name missed under the old root may be logged once more under the new one.
    m_loggedMisses.clear();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_root;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& p : paths) m_searchPaths.push_back(withSlash(p));
    m_loggedMisses.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.push_back(withSlash(path));
    m_loggedMisses.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

// Caller holds m_mutex.
std::string FileUtils::resolve(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";
    const std::string direct = m_root + name;
    if (isRegularFile(direct)) return direct;
    for (const auto& folder : m_searchPaths) {
        // With root "/r/" and folder "ui/", the name "x.png" is tried as "/r/x.png", then
        // "/r/ui/x.png"; an absolute folder "/s/" gives "/s/x.png".
        const std::string candidate = (isAbsolute(folder) ? folder : m_root + folder) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string path = resolve(name);
    // insert().second is true only for a name not in the set yet, which keeps repeated lookups
    // from flooding the log.
    if (path.empty() && m_loggedMisses.insert(name).second) {
        ENG_LOGW("FileUtils: file not found: %s", logEscape(name).c_str());
    }
    return path;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !resolve(name).empty();
}

bool FileUtils::getFileData(const std::string& name, std::string& out) const {
    out.clear();
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    if (!readWhole(path, out)) {
        ENG_LOGW("FileUtils: cannot read file: %s", logEscape(path).c_str());
        return false;
    }
    return true;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<uint8_t> data;
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return data;
    if (!readWhole(path, data)) ENG_LOGW("FileUtils: cannot read file: %s", logEscape(path).c_str());
    return data;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string dir = m_writablePath;
    if (dir.empty()) {
        // While no path has been set, the environment is read again on each call; unset or
        // relative values fall through to the next choice.
        const char* xdg = getenv("XDG_DATA_HOME");
        const char* home = getenv("HOME");
        if (xdg != nullptr && isAbsolute(xdg)) {
            dir = withSlash(xdg) + "cardmodule/";
        } else if (home != nullptr && isAbsolute(home)) {
            dir = withSlash(home) + ".local/share/cardmodule/";
        } else {
            dir = "/tmp/cardmodule/";
        }
    }
    // Runs on every call, so a folder deleted meanwhile is made again. On failure the path is
    // still returned.
    if (!makeDirs(dir)) ENG_LOGE("FileUtils: cannot create writable folder: %s", logEscape(dir).c_str());
    return dir;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = withSlash(path);
}

void FileUtils::setResourcePassword(const std::string& password) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_password = password;
}

void FileUtils::unscramble(std::vector<uint8_t>& data) const {
    // Holding the lock keeps setResourcePassword() from changing the key halfway through the data.
    std::lock_guard<std::mutex> lock(m_mutex);
    xorScramble(data, m_password);
}

void FileUtils::unscramble(std::string& data) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    xorScramble(data, m_password);
}

std::vector<uint8_t> FileUtils::getScrambledFileData(const std::string& name) const {
    std::vector<uint8_t> data = getDataFromFile(name);
    unscramble(data);
    return data;
}

bool FileUtils::getScrambledFileData(const std::string& name, std::string& out) const {
    if (!getFileData(name, out)) return false;
    unscramble(out);
    return true;
}

}  // namespace eng
