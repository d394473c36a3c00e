// Cutting and decoding server frames, against the bare cost of copying and inflating the same
// bodies. Prints the ratios after the runs.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Scenario.h"
#include "com/security/network/MessageBuffer.h"
#include "com/security/network/PacketFactory.h"

namespace {

constexpr int kFrames = 100000;
constexpr size_t kReadChunk = 5000;  // what the network thread reads at once

struct Recording {
    std::vector<char> stream;               // every frame back to back
    std::vector<std::vector<char>> bodies;  // each frame's body as it stands on the wire
    size_t inflatedBytes = 0;
};

// The traffic of a busy table: score updates, chat lines and turn packets, with the larger
// configuration-like bodies compressed.
Recording record(bool compressed) {
    Recording r;
    for (int i = 0; i < kFrames; ++i) {
        MessageBuffer b(64);
        b.putByte(1);
        const int kind = i % 3;
        b.putShort(kind == 0 ? 1007 : kind == 1 ? 8400 : 3021);
        b.putByte(0);
        if (kind == 0) {
            b.putInt(1000 + i % 9);
            b.putByte(0);
            b.putLong(5000000000LL + i);
            b.putLong(0);
            b.putLong(0);
            b.putInt(i % 50);
            b.putInt(i % 30);
        } else if (kind == 1) {
            b.putString("Player" + std::to_string(i % 97));
            b.putString(
                compressed
                    ? std::string(R"({"bets":[100,500,1000,5000],"name":"Dev","minGold":0,"maxGold":)") +
                          std::to_string(i) + ",\"jackpot\":0,\"chankenh\":[1,2,3,4,5,6]}"
                    : "chao ca ban " + std::to_string(i));
            b.putInt(i);
        } else {
            b.putByte(i % 4);
            b.putShort(13);
            for (int c = 0; c < 13; ++c) b.putByte((i + c) % 52);
        }
        std::vector<char> body(b.getData(), b.getData() + b.getPosition());
        r.inflatedBytes += body.size();
        if (compressed) body = devserver::compress(body, devserver::Compression::Zlib);
        const uint32_t n = static_cast<uint32_t>(body.size());
        r.stream.push_back(static_cast<char>(PacketFactory::genHeader(false, compressed)));
        r.stream.push_back(static_cast<char>(n >> 8));
        r.stream.push_back(static_cast<char>(n & 0xFF));
        r.stream.insert(r.stream.end(), body.begin(), body.end());
        r.bodies.push_back(std::move(body));
    }
    return r;
}

const Recording& plain() {
    static const Recording r = record(false);
    return r;
}
const Recording& packed() {
    static const Recording r = record(true);
    return r;
}

// Reads the fields the receivers of these commands read.
int64_t readFields(CPacket& p) {
    MessageBuffer& b = p.buffer;
    switch (p.commandId) {
        case 1007: {
            int64_t v = b.getInt();
            b.getByte();
            v += b.getLong();
            b.getLong();
            b.getLong();
            return v + b.getInt() + b.getInt();
        }
        case 8400:
            return static_cast<int64_t>(b.getString().size() + b.getString().size()) + b.getInt();
        default: {
            int64_t v = b.getByte();
            int n = b.getShort();
            for (int c = 0; c < n && !b.failed(); ++c) v += b.getByte();
            return v;
        }
    }
}

void cutAndDecode(benchmark::State& state, const Recording& r) {
    for (auto _ : state) {
        FrameAccumulator acc;
        std::vector<char> frame;
        int64_t sum = 0;
        int count = 0;
        for (size_t off = 0; off < r.stream.size(); off += kReadChunk) {
            acc.append(r.stream.data() + off, std::min(kReadChunk, r.stream.size() - off));
            while (acc.next(frame) == FrameAccumulator::Next::Frame) {
                auto p = PacketFactory::analyzeData(frame.data(), frame.size());
                if (!p) state.SkipWithError("frame did not decode");
                sum += readFields(*p);
                ++count;
            }
        }
        if (count != kFrames) state.SkipWithError("frame count");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_CutDecodePlain(benchmark::State& state) {
    cutAndDecode(state, plain());
}
void BM_CutDecodeCompressed(benchmark::State& state) {
    cutAndDecode(state, packed());
}

void BM_MemcpyPlain(benchmark::State& state) {
    const Recording& r = plain();
    std::vector<char> out(64 * 1024);
    for (auto _ : state) {
        size_t total = 0;
        for (const auto& body : r.bodies) {
            std::memcpy(out.data(), body.data(), body.size());
            total += body.size();
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_InflateRaw(benchmark::State& state) {
    const Recording& r = packed();
    std::vector<char> out(64 * 1024);
    for (auto _ : state) {
        size_t total = 0;
        for (const auto& body : r.bodies) {
            z_stream zs;
            std::memset(&zs, 0, sizeof zs);
            inflateInit(&zs);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
            zs.avail_in = static_cast<uInt>(body.size());
            zs.next_out = reinterpret_cast<Bytef*>(out.data());
            zs.avail_out = static_cast<uInt>(out.size());
            inflate(&zs, Z_FINISH);
            total += zs.total_out;
            inflateEnd(&zs);
        }
        if (total != r.inflatedBytes) state.SkipWithError("inflated size");
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

BENCHMARK(BM_MemcpyPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutDecodePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutDecodeCompressed)->Unit(benchmark::kMillisecond);

// Console output plus the time per iteration of each run, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.iterations > 0)
                perIteration[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    std::map<std::string, double> perIteration;
};

void printRatio(const RatioReporter& rep, const char* ours, const char* base) {
    auto a = rep.perIteration.find(ours);
    auto b = rep.perIteration.find(base);
    if (a == rep.perIteration.end() || b == rep.perIteration.end() || b->second <= 0) return;
    std::printf("%s / %s = %.2f\n", ours, base, a->second / b->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (%d frames per iteration):\n", kFrames);
    printRatio(reporter, "BM_CutDecodePlain", "BM_MemcpyPlain");
    printRatio(reporter, "BM_CutDecodeCompressed", "BM_InflateRaw");
    benchmark::Shutdown();
    return 0;
}
