#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "support/TempDir.h"

namespace testsupport {

// OpenAL Soft reads its configuration once, at the first device of the process: every device
// of a test program that registers this environment is the wave writer, recording into one file
// in a folder of the process.
class WaveDevice : public ::testing::Environment {
public:
    void SetUp() override {
        s_dir = std::make_unique<TempDir>();
        const std::string conf =
            s_dir->write("alsoft.conf",
                         "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\n"
                         "frequency = 22050\n[wave]\nfile = " +
                             wavePath() + "\n");
        setenv("ALSOFT_CONF", conf.c_str(), 1);
    }
    void TearDown() override { s_dir.reset(); }

    static std::string wavePath() { return s_dir->file("out.wav"); }

private:
    static inline std::unique_ptr<TempDir> s_dir;
};

}  // namespace testsupport
