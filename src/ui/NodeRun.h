#pragma once

#include "com/security/network/CmdReceiveNotifiText.h"
#include "engine/scene/Node.h"

// One line of the news ticker; it shows a notice that MessageVO owns.
class NodeRun : public eng::Node {
public:
    static NodeRun* create(st_NotifyMessage2* notice);
    const char* typeName() const override { return "NodeRun"; }
    st_NotifyMessage2* getNotice() const { return m_notice; }

private:
    st_NotifyMessage2* m_notice = nullptr;
};
