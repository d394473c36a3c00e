// Builds the module's own part of the dev resource set: the message table and the effects,
// scrambled with the resource password. The password comes from a settings file so that it never
// shows on a command line or in the build log.
//
//   resgen --settings FILE table SOURCE.json OUT   checks the message table, writes it scrambled
//   resgen --settings FILE scramble IN OUT          writes IN scrambled
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/base/Scramble.h"

namespace {

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// "password=..." from the settings file.
bool readPassword(const std::string& path, std::string& password) {
    std::string text;
    if (!readFile(path, text)) return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("password=", 0) == 0) {
            password = line.substr(9);
            return true;
        }
    }
    return false;
}

// The table is a JSON object whose "ConfigClient" maps every message key to a text.
bool checkTable(const std::string& text, const std::string& path) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        std::fprintf(stderr, "resgen: %s: bad JSON: %s at offset %zu\n", path.c_str(),
                     rapidjson::GetParseError_En(doc.GetParseError()), doc.GetErrorOffset());
        return false;
    }
    auto client = doc.IsObject() ? doc.FindMember("ConfigClient") : doc.MemberEnd();
    if (!doc.IsObject() || client == doc.MemberEnd() || !client->value.IsObject()) {
        std::fprintf(stderr, "resgen: %s: no object \"ConfigClient\"\n", path.c_str());
        return false;
    }
    for (const auto& entry : client->value.GetObject()) {
        if (!entry.value.IsString()) {
            std::fprintf(stderr, "resgen: %s: the text of \"%s\" is not a string\n", path.c_str(),
                         entry.name.GetString());
            return false;
        }
    }
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: resgen --settings FILE table SOURCE.json OUT\n"
                 "       resgen --settings FILE scramble IN OUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 || std::string(argv[1]) != "--settings") return usage();
    const std::string command = argv[3];
    const std::string in = argv[4];
    const std::string out = argv[5];
    std::string password;
    if (!readPassword(argv[2], password)) {
        std::fprintf(stderr, "resgen: %s: no password setting\n", argv[2]);
        return 1;
    }
    std::string data;
    if (!readFile(in, data)) {
        std::fprintf(stderr, "resgen: cannot read %s\n", in.c_str());
        return 1;
    }
    if (command == "table") {
        if (!checkTable(data, in)) return 1;
    } else if (command != "scramble") {
        return usage();
    }
    eng::xorScramble(data, password);
    if (!writeFile(out, data)) {
        std::fprintf(stderr, "resgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
