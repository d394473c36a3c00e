// Builds the dev resource set from assets/manifest.txt: plain placeholder pictures, sprite sheets
// (a PNG atlas, or a protected container, plus a property-list description scrambled with the
// resource password), and copies of the manifest and the font alias table.
//
//   assetgen --manifest FILE --fonts FILE --words FILE --out DIR --password TEXT --texture-key K0,K1,K2,K3
//
// The words table (--words) names the word drawn on each picture that carries one; words are
// drawn in the bold font the font alias table maps.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CardArt.h"
#include "DoorArt.h"
#include "TextArt.h"
#include "engine/base/Scramble.h"
#include "engine/sprites/AssetManifest.h"
#include "engine/sprites/ImageEncoder.h"
#include "engine/sprites/PlaceholderArt.h"
#include "engine/sprites/ProtectedTexture.h"

// JPEG writer of the engine's stb_image_write instance.
#include <stb_image_write.h>

namespace {

using eng::AssetManifest;
using eng::encodePng;
using eng::ManifestEntry;
using eng::ManifestSheet;
using Pixels = std::vector<uint8_t>;

// Folders every resource tree has, even when empty (later sets add the message table and sounds).
const char* const kFolders[] = {"fonts", "quorbelimg", "quorbeltext", "quorbelsound"};
constexpr int kPadding = 2;
// Pages are at most 2048 wide, the largest texture side many GLES2 devices take, and 1024 high:
// a screen that draws a few frames of a large sheet then decodes and uploads 8 MiB pages, not
// the whole sheet or 16 MiB ones.
constexpr int kMaxAtlasSide = 2048;
constexpr int kMaxPageHeight = 1024;
// Words are drawn in the font this screen font stands for.
const char* const kWordFont = "fonts/UTMNeoSansIntelBold.ttf";

// Picture name -> the word it carries, from the words table.
std::map<std::string, std::string>& words() {
    static std::map<std::string, std::string> table;
    return table;
}

bool makeDirs(const std::string& path) {
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    if (!path.empty() && path[0] == '/') partial = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        partial += part + "/";
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

std::string dirOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool writeFile(const std::string& path, const void* data, size_t len) {
    if (!makeDirs(dirOf(path))) return false;
    // Unchanged files keep their time stamp, so rebuilds stay quiet.
    std::string old;
    if (readFile(path, old) && old.size() == len && std::memcmp(old.data(), data, len) == 0) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(len));
    return static_cast<bool>(out);
}

std::vector<uint8_t> encodeJpeg(int w, int h, const Pixels& rgba) {
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, 4, rgba.data(), 90);
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a frame sits in its atlas and how it was cut.
struct Placed {
    const ManifestEntry* entry;
    int page = 0;              // which texture of the sheet
    int x = 0, y = 0;          // atlas position of the stored region
    int rw = 0, rh = 0;        // stored region size (swapped when rotated)
    int trimX = 0, trimY = 0;  // trimmed rectangle inside the original picture
    int trimW = 0, trimH = 0;
};

void trimOf(const ManifestEntry& e, Placed& p) {
    p.trimX = 0, p.trimY = 0, p.trimW = e.width, p.trimH = e.height;
    // Trimmed frames lose an uneven transparent margin: 3 left, 5 right, 2 top, 4 bottom.
    if (e.trimmed && e.width > 16 && e.height > 12) {
        p.trimX = 3, p.trimY = 2, p.trimW = e.width - 8, p.trimH = e.height - 6;
    }
    p.rw = e.rotated ? p.trimH : p.trimW;
    p.rh = e.rotated ? p.trimW : p.trimH;
}

struct PageSize {
    int w = 0, h = 0;
};

// Shelf packing, tallest first: each frame goes on the first shelf with room left for it, and
// pages never grow past kMaxAtlasSide x kMaxPageHeight. Returns each page's size.
std::vector<PageSize> pack(std::vector<Placed>& frames) {
    std::vector<Placed*> order;
    for (Placed& p : frames) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed* a, const Placed* b) { return a->rh > b->rh; });
    struct Shelf {
        int page, y, height, x;
    };
    std::vector<Shelf> shelves;
    std::vector<PageSize> pages;
    for (Placed* p : order) {
        Shelf* shelf = nullptr;
        for (Shelf& s : shelves) {
            if (s.x + p->rw + kPadding <= kMaxAtlasSide && p->rh <= s.height) {
                shelf = &s;
                break;
            }
        }
        if (!shelf) {
            // A new shelf goes on the first page with room below its shelves; a frame too large
            // for any page still gets one of its own.
            size_t page = 0;
            while (page < pages.size() && pages[page].h + p->rh + kPadding > kMaxPageHeight) ++page;
            if (page == pages.size()) pages.push_back({0, kPadding});
            shelves.push_back({static_cast<int>(page), pages[page].h, p->rh, kPadding});
            shelf = &shelves.back();
        }
        p->page = shelf->page;
        p->x = shelf->x, p->y = shelf->y;
        shelf->x += p->rw + kPadding;
        PageSize& page = pages[static_cast<size_t>(shelf->page)];
        page.w = std::max(page.w, shelf->x);
        page.h = std::max(page.h, shelf->y + shelf->height + kPadding);
    }
    if (pages.empty()) pages.push_back({1, 1});
    return pages;
}

// The picture of an entry: a card, a door-table picture, a word, or the labelled placeholder.
Pixels pictureOf(const ManifestEntry& e) {
    Pixels px;
    if (card_art::renderCard(baseName(e.name), e.width, e.height, e.colour, px)) return px;
    if (door_art::render(e.name, e.width, e.height, e.colour, px)) return px;
    auto word = words().find(e.name);
    if (word != words().end()) return text_art::renderWord(e.width, e.height, e.colour, word->second);
    if (!e.word.empty()) return text_art::renderWord(e.width, e.height, e.colour, e.word);
    return eng::placeholder_art::render(e.width, e.height, e.colour, baseName(e.name));
}

void blit(Pixels& atlas, int atlasW, const Placed& p) {
    const ManifestEntry& e = *p.entry;
    Pixels full = pictureOf(e);
    for (int sy = 0; sy < p.trimH; ++sy) {
        for (int sx = 0; sx < p.trimW; ++sx) {
            // A rotated frame is stored turned 90 degrees clockwise.
            int ax = e.rotated ? p.x + (p.trimH - 1 - sy) : p.x + sx;
            int ay = e.rotated ? p.y + sx : p.y + sy;
            const uint8_t* src = &full[(static_cast<size_t>(p.trimY + sy) * e.width + p.trimX + sx) * 4];
            std::memcpy(&atlas[(static_cast<size_t>(ay) * atlasW + ax) * 4], src, 4);
        }
    }
}

std::string fmt(const char* f, double a, double b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string describeSheet(const std::vector<Placed>& frames, const std::vector<std::string>& textureFiles,
                          const PageSize& first) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const Placed& p : frames) {
        const ManifestEntry& e = *p.entry;
        const double offX = p.trimX + p.trimW / 2.0 - e.width / 2.0;
        const double offY = e.height / 2.0 - (p.trimY + p.trimH / 2.0);
        o << "        <key>" << xmlEscape(e.name) << "</key>\n        <dict>\n"
          << "            <key>frame</key>\n            <string>{{" << p.x << "," << p.y << "},{" << p.trimW
          << "," << p.trimH << "}}</string>\n"
          << "            <key>offset</key>\n            <string>" << fmt("{%g,%g}", offX, offY)
          << "</string>\n"
          << "            <key>rotated</key>\n            " << (e.rotated ? "<true/>" : "<false/>") << "\n"
          << "            <key>sourceColorRect</key>\n            <string>{{" << p.trimX << "," << p.trimY
          << "},{" << p.trimW << "," << p.trimH << "}}</string>\n"
          << "            <key>sourceSize</key>\n            <string>{" << e.width << "," << e.height
          << "}</string>\n";
        if (p.page > 0) o << "            <key>page</key>\n            <integer>" << p.page << "</integer>\n";
        o << "        </dict>\n";
    }
    o << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
      << "        <key>format</key>\n        <integer>2</integer>\n"
      << "        <key>realTextureFileName</key>\n        <string>" << textureFiles[0] << "</string>\n"
      << "        <key>size</key>\n        <string>{" << first.w << "," << first.h << "}</string>\n"
      << "        <key>textureFileName</key>\n        <string>" << textureFiles[0] << "</string>\n";
    if (textureFiles.size() > 1) {
        o << "        <key>pages</key>\n        <array>\n";
        for (size_t i = 1; i < textureFiles.size(); ++i)
            o << "            <string>" << textureFiles[i] << "</string>\n";
        o << "        </array>\n";
    }
    o << "    </dict>\n</dict>\n</plist>\n";
    return o.str();
}

// The file the font alias table maps a screen font to ("*" for any other), or "".
std::string fontFileOf(const std::string& table, const std::string& fontName) {
    std::istringstream lines(table);
    std::string line, any;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, file;
        if (!(words >> name >> file) || name[0] == '#') continue;
        if (name == fontName) return file;
        if (name == "*") any = file;
    }
    return any;
}

uint64_t nonceOf(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

bool parseKey(const std::string& text, eng::protected_texture::Key& key) {
    std::stringstream ss(text);
    std::string word;
    int n = 0;
    while (std::getline(ss, word, ',')) {
        if (n == 4) return false;
        char* end = nullptr;
        unsigned long v = std::strtoul(word.c_str(), &end, 0);
        if (word.empty() || *end != '\0' || v > 0xffffffffUL) return false;
        key[n++] = static_cast<uint32_t>(v);
    }
    return n == 4;
}

bool writeSheet(const AssetManifest& m, const ManifestSheet& sheet, const std::string& out,
                const std::string& password, const eng::protected_texture::Key& key) {
    std::vector<Placed> frames;
    for (size_t idx : sheet.frames) {
        Placed p;
        p.entry = &m.entries[idx];
        trimOf(*p.entry, p);
        frames.push_back(p);
    }
    const std::vector<PageSize> pages = pack(frames);
    const std::string dir = out + "/" + sheet.folder + "/";
    std::vector<std::string> textureFiles;
    bool ok = true;
    for (size_t page = 0; page < pages.size(); ++page) {
        const int w = pages[page].w, h = pages[page].h;
        Pixels atlas(static_cast<size_t>(w) * h * 4, 0);
        for (const Placed& p : frames)
            if (p.page == static_cast<int>(page)) blit(atlas, w, p);
        std::vector<uint8_t> png = encodePng(w, h, atlas);
        const std::string pageName = page == 0 ? sheet.name : sheet.name + "-" + std::to_string(page);
        textureFiles.push_back(pageName + (sheet.isProtected ? ".qtex" : ".png"));
        if (sheet.isProtected) png = eng::protected_texture::pack(png, key, nonceOf(pageName));
        ok = ok && writeFile(dir + textureFiles.back(), png.data(), png.size());
    }
    std::string plist = describeSheet(frames, textureFiles, pages[0]);
    eng::xorScramble(plist, password);
    return ok && writeFile(dir + sheet.name + ".plist", plist.data(), plist.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath, fontsPath, wordsPath, out, password, keyText;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--manifest")
            manifestPath = argv[i + 1];
        else if (flag == "--fonts")
            fontsPath = argv[i + 1];
        else if (flag == "--words")
            wordsPath = argv[i + 1];
        else if (flag == "--out")
            out = argv[i + 1];
        else if (flag == "--password")
            password = argv[i + 1];
        else if (flag == "--texture-key")
            keyText = argv[i + 1];
        else {
            std::fprintf(stderr, "assetgen: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    eng::protected_texture::Key key{};
    if (manifestPath.empty() || out.empty() || !parseKey(keyText, key)) {
        std::fprintf(stderr,
                     "usage: assetgen --manifest FILE --fonts FILE [--words FILE] --out DIR --password TEXT "
                     "--texture-key K0,K1,K2,K3\n");
        return 2;
    }
    std::string text, error;
    AssetManifest manifest;
    if (!readFile(manifestPath, text) || !manifest.parse(text, error)) {
        std::fprintf(stderr, "assetgen: manifest %s: %s\n", manifestPath.c_str(),
                     error.empty() ? "unreadable" : error.c_str());
        return 1;
    }
    if (!wordsPath.empty()) {
        std::string table;
        if (!readFile(wordsPath, table) || !text_art::parseWords(table, words(), error)) {
            std::fprintf(stderr, "assetgen: words %s: %s\n", wordsPath.c_str(),
                         error.empty() ? "unreadable" : error.c_str());
            return 1;
        }
        for (const auto& [name, word] : words()) {
            if (!manifest.find(name)) {
                std::fprintf(stderr, "assetgen: words %s: \"%s\" is no picture of the manifest\n",
                             wordsPath.c_str(), name.c_str());
                return 1;
            }
        }
    }
    for (const char* folder : kFolders) {
        if (!makeDirs(out + "/" + folder)) {
            std::fprintf(stderr, "assetgen: cannot create %s/%s\n", out.c_str(), folder);
            return 1;
        }
    }
    bool ok = writeFile(out + "/manifest.txt", text.data(), text.size());
    std::string fonts;
    if (!fontsPath.empty()) {
        ok = ok && readFile(fontsPath, fonts) &&
             writeFile(out + "/fonts/" + baseName(fontsPath), fonts.data(), fonts.size());
        const std::string wordFont = fontFileOf(fonts, kWordFont);
        if (!wordFont.empty() && !text_art::loadFont(wordFont))
            std::fprintf(stderr, "assetgen: cannot load the font %s; words drawn in the small font\n",
                         wordFont.c_str());
    }
    int images = 0;
    for (const ManifestEntry& e : manifest.entries) {
        if (e.kind != ManifestEntry::Kind::Image) continue;
        Pixels px = pictureOf(e);
        std::vector<uint8_t> bytes = endsWith(e.name, ".jpg") || endsWith(e.name, ".jpeg")
                                         ? encodeJpeg(e.width, e.height, px)
                                         : encodePng(e.width, e.height, px);
        ok = ok && writeFile(out + "/" + e.name, bytes.data(), bytes.size());
        ++images;
    }
    for (const ManifestSheet& sheet : manifest.sheets)
        ok = ok && writeSheet(manifest, sheet, out, password, key);
    if (!ok) {
        std::fprintf(stderr, "assetgen: writing under %s failed\n", out.c_str());
        return 1;
    }
    std::printf("assetgen: %d images, %zu sheets under %s\n", images, manifest.sheets.size(), out.c_str());
    return 0;
}
