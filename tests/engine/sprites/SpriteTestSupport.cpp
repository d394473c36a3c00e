#include "SpriteTestSupport.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/base/Scramble.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

TempDir::TempDir() {
    char pattern[] = "/tmp/gfx-test-XXXXXX";
    char* made = mkdtemp(pattern);
    m_path = made ? made : "/tmp";
}

TempDir::~TempDir() {
    std::error_code ec;
    if (m_path != "/tmp") std::filesystem::remove_all(m_path, ec);
}

void TempDir::write(const std::string& rel, const std::string& bytes) const {
    std::filesystem::path p = std::filesystem::path(m_path) / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempDir::write(const std::string& rel, const std::vector<uint8_t>& bytes) const {
    write(rel, std::string(bytes.begin(), bytes.end()));
}

LogCapture::LogCapture() {
    eng::setLogSink([this](eng::LogLevel, const std::string& l) { lines.push_back(l); });
}

LogCapture::~LogCapture() {
    eng::setLogSink(nullptr);
}

int LogCapture::count(const std::string& part) const {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

std::string LogCapture::all() const {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

std::string scrambled(std::string bytes, const std::string& password) {
    eng::xorScramble(bytes, password);
    return bytes;
}

void resetSpriteEngine() {
    eng::AutoreleasePool::current().drain();
    eng::AnimationCache::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
    eng::TextureCache::clearProtectedTextureKey();
    eng::FileUtils::destroyInstance();
}
