// Decoding the 21 effects of the dev resource set, side by side: stb_vorbis in-process (as the
// sound system decodes a file on its first play) and vorbis-tools' oggdec on the same files.
// oggdec runs as one process for all 21 files (raw 16-bit output to /dev/null); its start-up
// cost alone is measured too, so the decode share can be read off.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "com/security/model/ModuleSettings.h"
#include "com/security/model/OpenALSoundSystem.h"
#include "com/security/model/SoundManager.h"
#include "engine/base/Scramble.h"

extern char** environ;

namespace {

struct Effects {
    std::vector<std::string> plain;  // unscrambled Ogg bytes
    std::vector<std::string> files;  // the same bytes as .ogg files for oggdec
    std::string dir;
    bool ok = false;

    Effects() {
        char tmpl[] = "/tmp/sound_bench_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
        for (const std::string& name : SoundManager::effectFiles()) {
            std::ifstream in(std::string(TEST_BINARY_DIR) + "/assets/quorbelsound/" + name, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (bytes.empty()) return;
            eng::xorScramble(bytes, ModuleSettings::kResourcePassword);
            const std::string path = dir + "/" + name + ".ogg";
            std::ofstream(path, std::ios::binary) << bytes;
            plain.push_back(std::move(bytes));
            files.push_back(path);
        }
        ok = true;
    }
    ~Effects() {
        for (const std::string& f : files) std::remove(f.c_str());
        if (!dir.empty()) rmdir(dir.c_str());
    }
};

const Effects& effects() {
    static const Effects e;
    return e;
}

// Runs a program with its output thrown away; true when it exits with 0.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StbVorbis_All21(benchmark::State& state) {
    const Effects& e = effects();
    if (!e.ok) {
        state.SkipWithError("the dev resource set has no effects");
        return;
    }
    int64_t pcmBytes = 0;
    for (auto _ : state) {
        for (const std::string& ogg : e.plain) {
            DecodedOgg pcm;
            if (!OpenALSoundSystem::decodeOgg(reinterpret_cast<const uint8_t*>(ogg.data()), ogg.size(),
                                              pcm)) {
                state.SkipWithError("an effect does not decode");
                return;
            }
            pcmBytes += static_cast<int64_t>(pcm.samples.size() * sizeof(int16_t));
            benchmark::DoNotOptimize(pcm.samples.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(e.plain.size()));
    state.SetBytesProcessed(pcmBytes);
}
BENCHMARK(BM_StbVorbis_All21)->Unit(benchmark::kMillisecond);

void BM_Oggdec_All21(benchmark::State& state) {
    const Effects& e = effects();
    if (!e.ok) {
        state.SkipWithError("the dev resource set has no effects");
        return;
    }
    std::vector<std::string> args = {"oggdec", "-Q", "-R", "-o", "/dev/null"};
    args.insert(args.end(), e.files.begin(), e.files.end());
    for (auto _ : state) {
        if (!run(args)) {
            state.SkipWithError("oggdec is missing or failed (install vorbis-tools)");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(e.files.size()));
}
BENCHMARK(BM_Oggdec_All21)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Oggdec_StartOnly(benchmark::State& state) {
    for (auto _ : state) {
        if (!run({"oggdec", "--version"})) {
            state.SkipWithError("oggdec is missing (install vorbis-tools)");
            return;
        }
    }
}
BENCHMARK(BM_Oggdec_StartOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
