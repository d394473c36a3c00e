// Cutting and decoding server frames as the network thread does (cut from the stream in 5000-byte
// reads, each frame decoded into its packet, the fields read), against the bare cost of copying or
// inflating the same bodies. Every iteration runs one round of the reference and one of ours,
// alternating which goes first, and the ratio reference / ours is a counter of the run, so it
// shows in aggregate reports too (goals: 0.10 of memcpy for small plain frames, 0.95 of raw
// inflate for compressed ones at every size).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Scenario.h"
#include "com/security/network/MessageBuffer.h"
#include "com/security/network/PacketFactory.h"

namespace {

constexpr size_t kReadChunk = 5000;  // what the network thread reads at once

struct Recording {
    std::vector<char> stream;               // every frame back to back
    std::vector<std::vector<char>> bodies;  // each frame's body as it stands on the wire
    size_t inflatedBytes = 0;
    size_t largestInflated = 0;
};

void addFrame(Recording& r, std::vector<char> body, bool compressed) {
    r.inflatedBytes += body.size();
    r.largestInflated = std::max(r.largestInflated, body.size());
    if (compressed) body = devserver::compress(body, devserver::Compression::Zlib);
    const uint32_t n = static_cast<uint32_t>(body.size());
    const bool longLength = n > 0x7FFF;
    r.stream.push_back(static_cast<char>(PacketFactory::genHeader(longLength, compressed)));
    for (int shift = longLength ? 24 : 8; shift >= 0; shift -= 8)
        r.stream.push_back(static_cast<char>(n >> shift));
    r.stream.insert(r.stream.end(), body.begin(), body.end());
    r.bodies.push_back(std::move(body));
}

std::vector<char> bodyOf(const MessageBuffer& b) {
    return std::vector<char>(b.getData(), b.getData() + b.getPosition());
}

// The traffic of a busy table: score updates, chat lines and turn packets (about 33 bytes).
Recording smallPlain() {
    Recording r;
    for (int i = 0; i < 100000; ++i) {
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
            b.putString("chao ca ban " + std::to_string(i));
            b.putInt(i);
        } else {
            b.putByte(i % 4);
            b.putShort(13);
            for (int c = 0; c < 13; ++c) b.putByte((i + c) % 52);
        }
        addFrame(r, bodyOf(b), false);
    }
    return r;
}

// A compressed configuration-like body (command 1004: one JSON string) of about `size` bytes.
std::vector<char> jsonBody(size_t size, std::mt19937& rng) {
    std::string json = "{\"bets\":[";
    while (json.size() + 40 < size) {
        json += "{\"id\":" + std::to_string(rng() % 1000) + ",\"min\":" + std::to_string(rng() % 100000) +
                ",\"name\":\"Ban " + std::to_string(rng() % 50) + "\"},";
    }
    json += "{}]}";
    MessageBuffer b(static_cast<int>(size) + 16);
    b.putByte(1);
    b.putShort(1004);
    b.putByte(0);
    b.putString(json);
    return bodyOf(b);
}

Recording compressedOfSizes(const std::vector<size_t>& sizes, size_t totalBytes) {
    Recording r;
    std::mt19937 rng(1234);
    for (size_t i = 0; r.inflatedBytes < totalBytes; ++i)
        addFrame(r, jsonBody(sizes[i % sizes.size()], rng), true);
    return r;
}

const Recording& recording(int which) {
    static const std::map<int, Recording> all = [] {
        std::map<int, Recording> m;
        m[0] = smallPlain();
        m[1] = compressedOfSizes({62}, 2u << 20);
        m[2] = compressedOfSizes({200, 1000, 4000, 16000, 64000}, 16u << 20);
        m[3] = compressedOfSizes({65536}, 16u << 20);
        return m;
    }();
    return all.at(which);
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
        case 1004:
            return static_cast<int64_t>(b.getString().size());
        default: {
            int64_t v = b.getByte();
            int n = b.getShort();
            for (int c = 0; c < n && !b.failed(); ++c) v += b.getByte();
            return v;
        }
    }
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Ours, as the network thread does it: each chunk read is lent to the accumulator, frames are
// cut where they lie, each is decoded into its packet (one copy of the body, from the read or
// the inflater), and the fields are read.
double cutAndDecode(const Recording& r, benchmark::State& state) {
    const auto t0 = std::chrono::steady_clock::now();
    FrameAccumulator acc;
    int64_t sum = 0;
    size_t count = 0;
    for (size_t off = 0; off < r.stream.size(); off += kReadChunk) {
        acc.lend(r.stream.data() + off, std::min(kReadChunk, r.stream.size() - off));
        const char* frame = nullptr;
        size_t size = 0;
        while (acc.next(frame, size) == FrameAccumulator::Next::Frame) {
            CPacket p;
            if (!PacketFactory::decode(frame, size, p)) {
                state.SkipWithError("frame did not decode");
                return 0;
            }
            sum += readFields(p);
            ++count;
        }
    }
    benchmark::DoNotOptimize(sum);
    if (count != r.bodies.size()) state.SkipWithError("frame count");
    return seconds(t0);
}

double memcpyBodies(const Recording& r, std::vector<char>& out) {
    const auto t0 = std::chrono::steady_clock::now();
    size_t total = 0;
    for (const auto& body : r.bodies) {
        std::memcpy(out.data(), body.data(), body.size());
        total += body.size();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(total);
    return seconds(t0);
}

double inflateBodies(const Recording& r, std::vector<char>& out, benchmark::State& state) {
    const auto t0 = std::chrono::steady_clock::now();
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
    benchmark::DoNotOptimize(total);
    if (total != r.inflatedBytes) state.SkipWithError("inflated size");
    return seconds(t0);
}

struct Ratio {
    const char* name;
    const char* reference;
    double goal;
    double ours = 0, reference_ = 0;  // seconds over every run
};
std::map<int, Ratio>& ratios() {
    static std::map<int, Ratio> all = {
        {0, {"small plain frames (~33 B)", "memcpy of the bodies", 0.10}},
        {1, {"compressed, 62-byte bodies", "raw inflate", 0.95}},
        {2, {"compressed, 200 B - 64 KiB mix", "raw inflate", 0.95}},
        {3, {"compressed, 64 KiB bodies", "raw inflate", 0.95}},
    };
    return all;
}

void BM_CutDecode(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const Recording& r = recording(which);
    const bool plain = which == 0;
    std::vector<char> out(std::max<size_t>(64 * 1024, r.largestInflated));
    double ours = 0, reference = 0;
    bool referenceFirst = true;
    for (auto _ : state) {
        double o, ref;
        if (referenceFirst) {
            ref = plain ? memcpyBodies(r, out) : inflateBodies(r, out, state);
            o = cutAndDecode(r, state);
        } else {
            o = cutAndDecode(r, state);
            ref = plain ? memcpyBodies(r, out) : inflateBodies(r, out, state);
        }
        referenceFirst = !referenceFirst;
        ours += o;
        reference += ref;
        state.SetIterationTime(o);
    }
    if (ours <= 0) return;
    const double ratio = reference / ours;
    state.counters["ratio_vs_reference"] = ratio;
    state.counters["ns_per_frame"] =
        ours / static_cast<double>(state.iterations()) / static_cast<double>(r.bodies.size()) * 1e9;
    state.counters["frames"] = static_cast<double>(r.bodies.size());
    Ratio& summary = ratios().at(which);
    summary.ours += ours;
    summary.reference_ += reference;
}

}  // namespace

BENCHMARK(BM_CutDecode)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nReference time / our time, from interleaved rounds (pooled over runs):\n");
    for (const auto& [which, r] : ratios()) {
        if (r.ours <= 0) continue;
        const double mean = r.reference_ / r.ours;
        std::printf("  %-32s vs %-22s %6.3f  (goal >= %.2f: %s)\n", r.name, r.reference, mean, r.goal,
                    mean >= r.goal ? "met" : "NOT met");
    }
    benchmark::Shutdown();
    return 0;
}
