/*
 * Turns scenario text into rules and rules into the bytes a server writes. Each line is split into
 * words, the words after the colon are cut into actions at semicolons, and each action becomes a
 * kind with its options and fields. On the way out, actionBytes has a send action's fields encoded
 * as a payload, which serverFrame wraps in a body, compresses if asked and puts behind a length
 * header. Parsing reports failure through a bool and an optional error text. The two built-in
 * scenarios go through the same parser as added text.
 */
#include "Scenario.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

// The included text is this array's initializer, so the scenario is built into the program and no
// scenario file is read at run time.
const char kLobbyScenario[] =
#include "LobbyScenario.inc"
    ;
const char kMiniGameScenario[] =
#include "MiniGameScenario.inc"
    ;

// Returns false so that a caller can set the message and fail in one return statement; a null
// `error` just drops the message.
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

// Words separated by blanks; '...' and "..." are one word each (the quote kept as the first
// character so a field knows it was quoted). Stops at an unquoted '#'.
bool tokenize(const std::string& text, std::vector<std::string>& out, std::string* error) {
    // A NUL would match the end of the separator list below and never advance.
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) return fail(error, "NUL byte at column " + std::to_string(nul + 1));
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == ';' || c == ':') {
            // Separators become words of their own, so "on 5:" gives "on", "5", ":" whether or not
            // a blank stands before the colon.
            out.emplace_back(1, c);
            ++i;
        } else if (c == '\'' || c == '"') {
            // Both quote styles are marked with a single quote, so later checks test one
            // character. The mark also keeps a quoted ";" from equalling the bare separator word
            // and splitting an action.
            std::string word(1, '\'');
            size_t j = i + 1;
            bool closed = false;
            for (; j < text.size(); ++j) {
                char d = text[j];
                if (d == c) {
                    closed = true;
                    break;
                }
                // Escapes count only between double quotes. Besides n and t, the escaped character
                // stands for itself, which is how a double quote or a backslash gets into the
                // text.
                if (c == '"' && d == '\\' && j + 1 < text.size()) {
                    char e = text[++j];
                    word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    word += d;
                }
            }
            if (!closed) return fail(error, "unterminated string");
            out.push_back(word);
            i = j + 1;
        } else {
            // The separators and opening quotes were handled above, so this word has at least one
            // character and the loop moves on. A quote inside such a word is an ordinary
            // character.
            size_t j = i;
            while (j < text.size() && !strchr(" \t\r;:#", text[j])) ++j;
            out.push_back(text.substr(i, j - i));
            i = j;
        }
    }
    return true;
}

// Base 0 lets strtoll read the prefix: "0x10" is 16 and "010" is 8. Quoted words, trailing
// characters and values outside 64 bits are refused, and `v` is written only on success.
bool toNumber(const std::string& w, int64_t& v) {
    if (w.empty() || w[0] == '\'') return false;
    errno = 0;
    char* end = nullptr;
    long long x = strtoll(w.c_str(), &end, 0);
    if (errno != 0 || *end != '\0') return false;
    v = x;
    return true;
}

// Joins the words from `from` up to but not including `to` before pairing digits, so "90 00" and
// "9000" give the same two bytes. Bytes are appended as they are read, so `out` may hold some of
// them after a failure.
bool hexToBytes(const std::vector<std::string>& words, size_t from, size_t to, std::vector<char>& out) {
    std::string digits;
    for (size_t i = from; i < to; ++i) digits += words[i];
    if (digits.size() % 2 != 0) return false;
    for (size_t i = 0; i < digits.size(); i += 2) {
        char pair[3] = {digits[i], digits[i + 1], 0};
        char* end = nullptr;
        long v = strtol(pair, &end, 16);
        if (*end != '\0') return false;
        out.push_back(static_cast<char>(v));
    }
    return true;
}

// Parses the words from `from` up to but not including `to` as one action. `a` is reset first and
// filled along the way, so its content counts only when the result is true.
bool parseActionWords(const std::vector<std::string>& w, size_t from, size_t to, Action& a,
                      std::string* error) {
    if (from >= to) return fail(error, "empty action");
    const std::string& verb = w[from];
    a = Action();
    if (verb == "drop" || verb == "silent" || verb == "oversized") {
        if (to - from != 1) return fail(error, verb + " takes no argument");
        a.kind = verb == "drop"     ? Action::Kind::Drop
                 : verb == "silent" ? Action::Kind::Silent
                                    : Action::Kind::Oversized;
        return true;
    }
    if (verb == "raw") {
        a.kind = Action::Kind::Raw;
        if (!hexToBytes(w, from + 1, to, a.bytes)) return fail(error, "raw needs hex bytes");
        return true;
    }
    if (verb == "garbage") {
        int64_t n = 0;
        if (to - from != 2 || !toNumber(w[from + 1], n) || n <= 0 || n > (1 << 20))
            return fail(error, "garbage needs a count from 1 to 1048576");
        a.kind = Action::Kind::Garbage;
        a.count = static_cast<size_t>(n);
        return true;
    }
    if (verb != "send") return fail(error, "unknown action '" + verb + "'");
    a.kind = Action::Kind::Send;
    size_t i = from + 1;
    int64_t v = 0;
    if (i >= to || !toNumber(w[i], v) || v < INT16_MIN || v > INT16_MAX)
        return fail(error, "send needs a command id");
    a.command = static_cast<int16_t>(v);
    ++i;
    for (; i < to; ++i) {
        const std::string& k = w[i];
        // Reads the word after the current keyword and moves `i` onto it; the loop's own step then
        // goes past it. In "err 5 int 7" the index goes from "err" to "5", and the next round
        // starts at "int".
        auto number = [&](int64_t& out) {
            if (i + 1 >= to || !toNumber(w[i + 1], out)) return false;
            ++i;
            return true;
        };
        if (k == "err" || k == "ctrl") {
            // err and ctrl set the frame's header rather than add a field, so they may stand
            // anywhere among the fields, and a repeated one replaces the earlier value.
            if (!number(v) || v < 0 || v > 255) return fail(error, k + " needs 0..255");
            (k == "err" ? a.error : a.controller) = static_cast<int>(v);
        } else if (k == "zlib") {
            a.compression = Compression::Zlib;
        } else if (k == "gzip") {
            a.compression = Compression::Gzip;
        } else if (k == "pieces") {
            if (!number(v) || v <= 0) return fail(error, "pieces needs a positive size");
            a.pieces = static_cast<size_t>(v);
        } else if (k == "byte" || k == "short" || k == "int" || k == "long") {
            Field f;
            f.type = k == "byte"    ? Field::Type::Byte
                     : k == "short" ? Field::Type::Short
                     : k == "int"   ? Field::Type::Int
                                    : Field::Type::Long;
            if (!number(f.number)) return fail(error, k + " needs a number");
            a.fields.push_back(f);
        } else if (k == "bool") {
            Field f;
            f.type = Field::Type::Bool;
            if (i + 1 >= to) return fail(error, "bool needs a value");
            const std::string& b = w[++i];
            if (b == "true")
                f.number = 1;
            else if (b == "false")
                f.number = 0;
            else if (!toNumber(b, f.number))
                return fail(error, "bool needs true, false or a number");
            a.fields.push_back(f);
        } else if (k == "string") {
            // The quote mark is required, so in "string int 5" the word "int" is reported as an
            // error and not taken for the text.
            if (i + 1 >= to || w[i + 1].empty() || w[i + 1][0] != '\'')
                return fail(error, "string needs a quoted text");
            Field f;
            f.type = Field::Type::String;
            // Drops the quote mark; for an empty quoted text the mark is the whole word and the
            // result is an empty string.
            f.text = w[++i].substr(1);
            a.fields.push_back(f);
        } else if (k == "bytes") {
            if (i + 1 >= to) return fail(error, "bytes needs hex");
            std::vector<char> b;
            // Takes exactly one word, unlike raw, because the words after it may be further
            // fields.
            if (!hexToBytes(w, i + 1, i + 2, b)) return fail(error, "bytes needs hex");
            ++i;
            Field f;
            f.type = Field::Type::Bytes;
            f.text.assign(b.begin(), b.end());
            a.fields.push_back(f);
        } else {
            return fail(error, "unknown field '" + k + "'");
        }
    }
    return true;
}

bool parseActions(const std::vector<std::string>& w, size_t from, std::vector<Action>& out,
                  std::string* error) {
    size_t start = from;
    // Runs one step past the last word so that the end of the line closes the last action. For
    // "send 5 ; drop" the ranges are words 0 to 1 and word 3. An empty range, as after a trailing
    // semicolon, fails as an empty action.
    for (size_t i = from; i <= w.size(); ++i) {
        if (i == w.size() || w[i] == ";") {
            Action a;
            if (!parseActionWords(w, start, i, a, error)) return false;
            out.push_back(std::move(a));
            start = i + 1;
        }
    }
    return true;
}

}  // namespace

std::vector<char> compress(const std::vector<char>& data, Compression c) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // In zlib, 15 window bits select the zlib wrapper, and adding 16, which gives 31, selects the
    // gzip one.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, c == Compression::Gzip ? 31 : 15, 8,
                 Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size for this stream's settings, so the single deflate
    // call with Z_FINISH below has room to finish without a loop that grows the buffer.
    std::vector<char> out(deflateBound(&zs, data.size()) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

Scenario Scenario::lobby() {
    Scenario s;
    std::string error;
    // Since add takes all or nothing, a bad line in the built-in text leaves this scenario with no
    // tokens and no rules, and the message on stderr is the only sign of it.
    if (!s.add(kLobbyScenario, &error))
        std::fprintf(stderr, "devserver: lobby scenario: %s\n", error.c_str());
    return s;
}

Scenario Scenario::miniGame() {
    Scenario s;
    std::string error;
    if (!s.add(kMiniGameScenario, &error))
        std::fprintf(stderr, "devserver: mini-game scenario: %s\n", error.c_str());
    return s;
}

// Statements are collected in `more` and appended only after the last line has parsed, which keeps
// this scenario unchanged on an error. Repeated calls accumulate, with later rules placed after
// earlier ones.
bool Scenario::add(const std::string& text, std::string* error) {
    Scenario more;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<std::string> w;
        std::string why;
        auto bad = [&](const std::string& msg) {
            return fail(error, "line " + std::to_string(lineNo) + ": " + msg);
        };
        if (!tokenize(line, w, &why)) return bad(why);
        // Blank lines and comment lines produce no words; they are skipped but still counted, so
        // reported line numbers match the text.
        if (w.empty()) continue;
        if (w[0] == "token") {
            if (w.size() != 2) return bad("token needs one word");
            more.tokens.push_back(w[1][0] == '\'' ? w[1].substr(1) : w[1]);
            continue;
        }
        Rule r;
        // Index of the word that must be the colon: 1 after "connect", 2 after "on CMD", 3 when ok
        // or bad follows the command.
        size_t colon = 0;
        if (w[0] == "connect") {
            r.trigger = Rule::Trigger::Connect;
            colon = 1;
        } else if (w[0] == "on") {
            int64_t cmd = 0;
            if (w.size() < 2 || !toNumber(w[1], cmd) || cmd < INT16_MIN || cmd > INT16_MAX)
                return bad("on needs a command id");
            r.command = static_cast<int16_t>(cmd);
            colon = 2;
            if (colon < w.size() && (w[colon] == "ok" || w[colon] == "bad")) {
                r.login = w[colon] == "ok" ? Rule::Login::Ok : Rule::Login::Bad;
                ++colon;
            }
        } else {
            return bad("unknown statement '" + w[0] + "'");
        }
        if (colon >= w.size() || w[colon] != ":") return bad("':' expected");
        if (!parseActions(w, colon + 1, r.actions, &why)) return bad(why);
        more.rules.push_back(std::move(r));
    }
    tokens.insert(tokens.end(), more.tokens.begin(), more.tokens.end());
    for (auto& r : more.rules) rules.push_back(std::move(r));
    return true;
}

// With no token statements every login is refused; a stored "*" accepts whatever is sent, even an
// empty token.
bool Scenario::acceptsToken(const std::string& token) const {
    for (const auto& t : tokens)
        if (t == "*" || t == token) return true;
    return false;
}

bool parseAction(const std::string& text, Action& out, std::string* error) {
    std::vector<std::string> w;
    if (!tokenize(text, w, error)) return false;
    // A semicolon inside a quoted text does not count here, because its word starts with the quote
    // mark.
    for (const auto& word : w)
        if (word == ";") return fail(error, "one action expected");
    return parseActionWords(w, 0, w.size(), out, error);
}

// Numbers are narrowed to the width of their field, so an int field given 4294967295 is written as
// -1. The result covers the buffer only up to its write position.
std::vector<char> encodeFields(const std::vector<Field>& fields) {
    MessageBuffer b(64);
    for (const auto& f : fields) {
        switch (f.type) {
            case Field::Type::Byte:
            case Field::Type::Bool:
                b.putByte(static_cast<int>(f.number));
                break;
            case Field::Type::Short:
                b.putShort(static_cast<int>(f.number));
                break;
            case Field::Type::Int:
                b.putInt(static_cast<int32_t>(f.number));
                break;
            case Field::Type::Long:
                b.putLong(f.number);
                break;
            case Field::Type::String:
                b.putString(f.text);
                break;
            case Field::Type::Bytes:
                b.putBytes(f.text.data(), static_cast<int>(f.text.size()));
                break;
        }
    }
    return std::vector<char>(b.getData(), b.getData() + b.getPosition());
}

// For command 3032, error 0 and controller 1 the body starts 01 0B D8 00, followed by the payload.
std::vector<char> serverFrame(int16_t command, int error, const std::vector<char>& payload, int controller,
                              Compression compression) {
    std::vector<char> body;
    body.reserve(payload.size() + 4);
    body.push_back(static_cast<char>(controller));
    body.push_back(static_cast<char>(static_cast<uint16_t>(command) >> 8));
    body.push_back(static_cast<char>(command & 0xFF));
    body.push_back(static_cast<char>(error));
    body.insert(body.end(), payload.begin(), payload.end());
    unsigned char flags = 0x90;
    if (compression != Compression::None) {
        // The controller, command and error bytes are compressed along with the payload, and this
        // must come before the length is taken, since the header carries the compressed size.
        body = compress(body, compression);
        flags |= 0x20;
    }
    const uint32_t n = static_cast<uint32_t>(body.size());
    std::vector<char> frame;
    // The short form stops at 32767, where the top bit of the two length bytes is still clear. A
    // body of 32768 bytes gets the 0x08 flag and the length bytes 00 00 80 00.
    if (n > 0x7FFF) {
        flags |= 0x08;
        frame = {static_cast<char>(flags), static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                 static_cast<char>(n >> 8), static_cast<char>(n)};
    } else {
        frame = {static_cast<char>(flags), static_cast<char>(n >> 8), static_cast<char>(n)};
    }
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// `pieces` does not affect the result: the bytes are the same however they are to be split for
// writing.
std::vector<char> actionBytes(const Action& a) {
    switch (a.kind) {
        case Action::Kind::Send:
            return serverFrame(a.command, a.error, encodeFields(a.fields), a.controller, a.compression);
        case Action::Kind::Raw:
            return a.bytes;
        case Action::Kind::Garbage: {
            // 0xFF flags announce a 4-byte length of -1: no client can take it for a frame.
            return std::vector<char>(a.count, static_cast<char>(0xFF));
        }
        // The length bytes 00 50 00 00 announce 5242880 bytes, but only four follow, so the
        // announced body stays incomplete.
        case Action::Kind::Oversized: {
            // A long-form header announcing 5 MiB, and a few body bytes.
            return {static_cast<char>(0x98), 0x00, 0x50, 0x00, 0x00, 0x01, 0x00, 0x32, 0x00};
        }
        // Both give no bytes, so a caller has to look at the kind to tell closing from staying
        // quiet.
        case Action::Kind::Drop:
        case Action::Kind::Silent:
            break;
    }
    return {};
}

}  // namespace devserver
