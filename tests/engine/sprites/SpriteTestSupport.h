#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// A fresh folder under /tmp, removed with its files at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return m_path; }
    // Writes bytes to path()/rel, creating folders.
    void write(const std::string& rel, const std::string& bytes) const;
    void write(const std::string& rel, const std::vector<uint8_t>& bytes) const;

private:
    std::string m_path;
};

struct LogCapture {
    std::vector<std::string> lines;
    LogCapture();
    ~LogCapture();
    int count(const std::string& part) const;
    std::string all() const;
};

std::string scrambled(std::string bytes, const std::string& password);

// Clean engine singletons for each test.
void resetSpriteEngine();
