#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// A fresh folder per test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "cardmodule-test-XXXXXX").string();
        // Without a folder of its own a test would write beside other people's files.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder: " + tmpl);
        m_path = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& rel) const { return m_path + "/" + rel; }

    // Writes `content` at `rel`, replacing what was there and creating folders as needed;
    // returns the full path.
    std::string write(const std::string& rel, const std::string& content) const {
        const std::filesystem::path p = file(rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return p.string();
    }
    std::string write(const std::string& rel, const std::vector<uint8_t>& bytes) const {
        return write(rel, std::string(bytes.begin(), bytes.end()));
    }

private:
    std::string m_path;
};

}  // namespace testsupport
