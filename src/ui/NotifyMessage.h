#pragma once

#include <string>
#include <vector>

#include "com/security/model/MessageVO.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace eng {
class ScrollView;
class Sprite;
}  // namespace eng
class LabelUtil;
class NodeRun;

// The lobby's scrolling notice bar. Server notices run from right to left one behind the other
// at a ninth of the window width per second: a line starts as soon as the line before it has
// fully entered, and a line whose pass ended waits at the right edge for its turn. A line leaves
// for good at the end of a pass once its notice's time is below zero.
//
// The bar also has a single-line mode for the configuration's notices (tap to open), which the
// lobby does not start.
class NotifyMessage : public eng::Layer, public MessageDelegate {
public:
    static constexpr float kPassSeconds = 9.0f;
    static constexpr float kTickSeconds = 0.1f;

    static NotifyMessage* createNotifyMessage(const std::vector<st_NotifyMessage>& notices, int fontSize,
                                              const eng::Color3B& colour, const eng::Size& size);
    bool init() override;
    const char* typeName() const override { return "NotifyMessage"; }

    void onEnter() override;
    void onExit() override;

    // Builds a line for every running notice and starts the first.
    void onStartSchedule();
    void onStopSchedule();
    void onUpdate(float dt);
    // End of a line's pass.
    void runText(eng::Node* line);
    // One line: the format text's parts between "#" marks, each followed by its element.
    NodeRun* createTextLabel(st_NotifyMessage2* notice);

    void onMessageLoaded() override;
    void onMessageChange() override {}

    void setDataSource(const std::vector<st_NotifyMessage>& notices);
    void start();
    void stop();
    void runTextEnd();
    void showCurrentUtl(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    const std::vector<eng::RefPtr<NodeRun>>& getLines() const { return m_lines; }
    NodeRun* getLead() const { return m_lead; }
    eng::Sprite* getBackground() const { return m_background; }
    LabelUtil* getSingleLabel() const { return m_label; }
    bool isSingleLineRunning() const { return m_running; }
    int getCurrentIndex() const { return m_index; }

private:
    void startPass(NodeRun* line);
    // Adds a parked line for the notice.
    NodeRun* addLine(st_NotifyMessage2* notice);
    int indexOfLine(const NodeRun* line) const;
    NodeRun* lineOf(const st_NotifyMessage2* notice) const;
    // Starts `line` unless it is on its way, and makes it the lead.
    void takeTurn(NodeRun* line);
    void moveSingleLabel();
    bool inBar(const eng::Vec2& world) const;

    std::vector<st_NotifyMessage> m_notices;
    eng::ScrollView* m_scroll = nullptr;  // child
    LabelUtil* m_label = nullptr;         // in the scroll view
    eng::Sprite* m_background = nullptr;  // child
    int m_index = -1;
    int m_counter = 0;
    bool m_running = false;
    std::string m_url;
    eng::Size m_viewSize;
    int m_fontSize = 28;
    eng::Color3B m_colour;
    std::vector<eng::RefPtr<NodeRun>> m_lines;  // in the order of the running notices
    NodeRun* m_lead = nullptr;                  // one of m_lines, or null
};
