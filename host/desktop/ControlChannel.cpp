/*
 * Reads text commands from standard input without waiting, and answers them from the live scene.
 * poll() gathers bytes in m_pending, cuts off whole lines and hands each to execute(), which looks
 * up the running scene and prints through reply(). The helpers search the node tree for a
 * description and convert a node's centre into window points.
 */
#include "ControlChannel.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/app/GLView.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "engine/views/EditBox.h"

namespace {

void reply(const std::string& text) {
    std::printf("control: %s\n", text.c_str());
    // Output to a pipe is block buffered, so without the flush a reader waiting for the answer
    // might not get it.
    std::fflush(stdout);
}

// Some node on the way up runs an action (a dialog still growing in): where it shows now is
// not where it will stay.
// The pieces of a find pattern: "A && B" matches a node whose scene-dump line holds both.
std::vector<std::string> patternPieces(const std::string& pattern) {
    // "Button && text=OK" gives "Button" and "text=OK". A pattern without the separator comes back
    // whole, so the result is never empty and front() may be used on it.
    static const std::string kAnd = " && ";
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = pattern.find(kAnd, from)) != std::string::npos; from = at + kAnd.size())
        pieces.push_back(pattern.substr(from, at - from));
    pieces.push_back(pattern.substr(from));
    return pieces;
}

// The pieces may occur in any order in the line.
bool matches(const eng::Node* node, const std::vector<std::string>& pieces) {
    const std::string line = eng::describeNode(node);
    for (const std::string& piece : pieces)
        if (line.find(piece) == std::string::npos) return false;
    return true;
}

bool moving(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (n->getNumberOfRunningActions() > 0) return true;
    }
    return false;
}

bool visibleOnStage(const eng::Node* node) {
    if (!node->isRunning()) return false;
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// Centre of the node in window points, y down.
void windowPointOf(const eng::Node* node, const ControlChannel::Status& status, float& x, float& y) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size size = node->getContentSize();
    const eng::Vec2 world = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    const eng::Size frame = director->getFrameSize();
    const eng::Size design = director->getDesignResolutionSize();
    const float scale = director->getScale();
    // The offset is negative where the scaled design overhangs the frame. A frame of 1600x1200, a
    // design of 800x480 and a scale of 2.5 give offX = -200 and offY = 0. The world point (400,
    // 240) is then pixel (800, 600), or window point (400, 300) at two pixels per point.
    const float offX = (frame.width - design.width * scale) / 2;
    const float offY = (frame.height - design.height * scale) / 2;
    x = (offX + world.x * scale) / status.pixelsPerPointX;
    y = (frame.height - offY - world.y * scale) / status.pixelsPerPointY;
}

}  // namespace

void ControlChannel::poll(const Status& status) {
    while (!m_closed) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        // The global qualifier is needed because the member poll() hides the system call. A
        // timeout of zero returns at once, and reading only after a ready report keeps the frame
        // loop from blocking.
        if (::poll(&fd, 1, 0) <= 0 || !(fd.revents & (POLLIN | POLLHUP))) return;
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // End of input or a read error ends reading for good; a closed pipe would otherwise be
            // reported as ready on each call.
            m_closed = true;
            return;
        }
        m_pending.append(buffer, static_cast<size_t>(n));
        // One read can hold several commands or part of one. An unfinished line stays in m_pending
        // until its newline arrives.
        for (size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
            const std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            execute(line, status);
        }
    }
}

void ControlChannel::execute(const std::string& line, const Status& status) {
    const size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    // Everything after the first space is the argument, so patterns and file names may contain
    // spaces.
    const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getSceneStackDepth() > 0 ? director->getRunningScene() : nullptr;

    if (command == "state") {
        const eng::Size frame = director->getFrameSize();
        char text[256];
        std::snprintf(
            text, sizeof text, "state scene=%s depth=%d frame=%dx%d paused=%d editing=%d frames=%llu",
            scene ? scene->typeName() : "none", director->getSceneStackDepth(), static_cast<int>(frame.width),
            static_cast<int>(frame.height), status.paused ? 1 : 0, eng::EditBox::getFocused() ? 1 : 0,
            static_cast<unsigned long long>(director->getTotalFrames()));
        reply(text);
    } else if (command == "find" && !argument.empty()) {
        eng::Node* found = nullptr;
        if (scene) {
            const std::vector<std::string> pieces = patternPieces(argument);
            // The first piece narrows the search and matches() then checks all of them. A later
            // hit replaces an earlier one, so the last in the search order is reported.
            for (eng::Node* n : eng::findByDescription(scene, pieces.front())) {
                if (visibleOnStage(n) && matches(n, pieces)) found = n;
            }
        }
        if (!found) {
            reply("none");
            return;
        }
        float x = 0, y = 0;
        windowPointOf(found, status, x, y);
        char text[64];
        std::snprintf(text, sizeof text, "at %d %d moving=%d", static_cast<int>(x), static_cast<int>(y),
                      moving(found) ? 1 : 0);
        reply(text);
    } else if (command == "dump" && !argument.empty()) {
        std::ofstream out(argument, std::ios::trunc);
        out << (scene ? eng::dumpTree(scene) : std::string());
        // Closing flushes the buffered text, so a failure that shows up only then still counts in
        // the check below. Without a running scene the file is left empty.
        out.close();
        reply(out.fail() ? "failed dump" : "dumped " + argument);
    } else if (command == "shot" && !argument.empty()) {
        eng::GLView* view = eng::GLView::getDirectorView();
        eng::GLES2Renderer* renderer = view ? view->getGLES2Renderer() : nullptr;
        reply(renderer && renderer->saveFrame(argument) ? "shot " + argument : "failed shot");
    } else {
        // A known command that lacks its argument ends up here too.
        reply("unknown " + line);
    }
}
