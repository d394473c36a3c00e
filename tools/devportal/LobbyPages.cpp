/*
 * Builds the lobby's pages from one list of ranks: two JSON top lists, a fixed notice answer and
 * the avatar pictures. install() binds each path to a handler; the list handlers call topGame() or
 * topGold(), and both draw their rows from ranks(), which mixes in the shared account's gold when
 * there is one. The mutex guards the rows, the shared account and the release flag, and the slow
 * avatar waits on that flag. Pictures are encoded on request by makePng() with zlib, chunk by
 * chunk.
 */
#include "LobbyPages.h"

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>

#include "DevPortal.h"
#include "SharedAccount.h"

namespace devportal {
namespace {

std::string toJson(const rapidjson::Document& d) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    d.Accept(writer);
    return out.GetString();
}

// PNG stores its numbers with the highest byte first: 0x01020304 is appended as 01 02 03 04 on any
// machine.
void putBe32(std::vector<char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The length field counts the data alone, while the checksum covers the type and the data but not
// the length. That is why `start` is taken after the length is written. IEND has no data: length
// 0, then a checksum over its four type letters.
void chunk(std::vector<char>& out, const char* type, const std::vector<char>& data) {
    putBe32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    putBe32(out, static_cast<uint32_t>(crc));
}

// The avatar links are built on the host the client itself asked for, so they lead back to this
// portal on whatever port it got.
std::string hostOf(const httplib::Request& req) {
    return req.get_header_value("Host");
}

}  // namespace

// The rows are out of gold order, and they are served as they stand until an account is shared,
// since ranks() sorts only then. The gold of 1001 does not fit in 32 bits.
LobbyPages::LobbyPages() {
    m_ranks = {
        {1002, "Nguyễn Thị Phương Thảo Xinh", 9000000, 2, "/avatar/ok.png"},
        {1003, "Bình", 7500000, 0, ""},
        {1001, "DevPlayer", 5000000000, 3, "/avatar/slow.png"},
        {1004, "Chi", 120000, 4, "/avatar/broken.png"},
        {1005, "Dũng", 64000, 5, "/avatar/missing.png"},
    };
}

// Wakes any answer still held. The handlers keep `this`, so the portal must have stopped serving
// before the members go.
LobbyPages::~LobbyPages() {
    releaseSlow();
}

void LobbyPages::setRanks(std::vector<DevRank> ranks) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ranks = std::move(ranks);
}

void LobbyPages::shareAccount(int userId, std::shared_ptr<devaccount::SharedAccount> store) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sharedUser = userId;
    m_shared = std::move(store);
}

// Takes no lock: the callers already hold m_mutex, which cannot be locked twice by one thread. It
// changes a copy, so m_ranks keeps the gold it was given, and an unreadable account leaves the
// rows as set. With the default rows and 8000000 shared for 1001, that row lands between 9000000
// and 7500000; equal gold keeps its order.
std::vector<DevRank> LobbyPages::ranks() const {
    std::vector<DevRank> rows = m_ranks;
    devaccount::AccountRecord record;
    if (!m_shared || !m_shared->read(record)) return rows;
    for (DevRank& r : rows)
        if (r.userId == m_sharedUser) r.gold = record.gold;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DevRank& a, const DevRank& b) { return a.gold > b.gold; });
    return rows;
}

void LobbyPages::releaseSlow() {
    {
        // The flag changes under the lock so that a waiter cannot miss it between its check and
        // its sleep. It is never cleared, so later requests for the slow avatar are answered at
        // once.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_slowReleased = true;
    }
    m_released.notify_all();
}

std::vector<char> LobbyPages::makePng(int w, int h) {
    std::vector<unsigned char> raw;
    // Each row is one filter byte and four bytes a pixel: 64 x 64 takes (64 * 4 + 1) * 64 = 16448
    // bytes.
    raw.reserve(static_cast<size_t>((w * 4 + 1) * h));
    const float r = static_cast<float>(std::min(w, h)) / 2.5f;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            const float dx = static_cast<float>(x) - static_cast<float>(w) / 2;
            const float dy = static_cast<float>(y) - static_cast<float>(h) / 2;
            const bool inside = dx * dx + dy * dy < r * r;
            raw.push_back(inside ? 0xf4 : 0x2a);
            raw.push_back(inside ? 0xa2 : 0x9d);
            raw.push_back(inside ? 0x61 : 0x8f);
            raw.push_back(0xff);
        }
    }
    // compressBound gives the worst case. compress2 then writes the real length back into
    // packedSize, and the buffer must be cut to it or IDAT would carry stray bytes.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<char> packed(packedSize);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
              static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<char> out = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    std::vector<char> header;
    putBe32(header, static_cast<uint32_t>(w));
    putBe32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

std::string LobbyPages::topGame(const std::string& host) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    rapidjson::Document d;
    d.SetObject();
    auto& a = d.GetAllocator();
    rapidjson::Value data(rapidjson::kArrayType);
    // In this list "id" is the place in the list counted from 0, not the user's id.
    int position = 0;
    for (const DevRank& r : ranks()) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("id", position++, a);
        row.AddMember("name", rapidjson::Value(r.name.c_str(), a), a);
        row.AddMember("gold", r.gold, a);
        // A row without a picture keeps an empty link instead of one to the bare host.
        const std::string avatar = r.avatarPath.empty() ? std::string() : "http://" + host + r.avatarPath;
        row.AddMember("avt", rapidjson::Value(avatar.c_str(), a), a);
        data.PushBack(row, a);
    }
    d.AddMember("data", data, a);
    return toJson(d);
}

std::string LobbyPages::topGold(const std::string& host) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    rapidjson::Document d;
    d.SetObject();
    auto& a = d.GetAllocator();
    rapidjson::Value rows(rapidjson::kArrayType);
    for (const DevRank& r : ranks()) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("uid", r.userId, a);
        row.AddMember("name", rapidjson::Value(r.name.c_str(), a), a);
        row.AddMember("gold", r.gold, a);
        row.AddMember("avtId", r.avatarId, a);
        const std::string avatar = r.avatarPath.empty() ? std::string() : "http://" + host + r.avatarPath;
        row.AddMember("avtUrl", rapidjson::Value(avatar.c_str(), a), a);
        rows.PushBack(row, a);
    }
    d.AddMember("row", rows, a);
    return toJson(d);
}

void LobbyPages::install(DevPortal& portal) {
    portal.addGet("/api/top_gold_user.php", [this](const httplib::Request& q, httplib::Response& r) {
        r.set_content(topGame(hostOf(q)), "application/json");
    });
    portal.addGet("/cms/production/top_gold.php", [this](const httplib::Request& q, httplib::Response& r) {
        r.set_content(topGold(hostOf(q)), "application/json");
    });
    portal.addGet("/notice.php", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"ec":0,"msg":"","da":[]})", "application/json");
    });
    portal.addGet("/avatar/ok.png", [](const httplib::Request&, httplib::Response& r) {
        const std::vector<char> png = makePng(kAvatarSide, kAvatarSide);
        // Built from the range, because a PNG holds zero bytes at which a C string would end.
        r.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    portal.addGet("/avatar/broken.png", [](const httplib::Request&, httplib::Response& r) {
        // The signature is right and what follows is not, so a check of the first eight bytes
        // passes and the decoding fails.
        r.set_content("\x89PNG\r\n\x1a\n this is no picture", "image/png");
    });
    portal.addGet("/avatar/slow.png", [this](const httplib::Request&, httplib::Response& r) {
        {
            // The wait lets go of the mutex, so the other pages are still served meanwhile. When
            // the time runs out the handler goes on and sends the picture all the same.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_released.wait_for(lock, std::chrono::milliseconds(kSlowLimitMs),
                                [this] { return m_slowReleased; });
        }
        const std::vector<char> png = makePng(kAvatarSide, kAvatarSide);
        r.set_content(std::string(png.begin(), png.end()), "image/png");
    });
}

}  // namespace devportal
