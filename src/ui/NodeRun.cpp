/*
 * Creates a ticker line that borrows its notice; null if creation fails.
 */
#include "ui/NodeRun.h"

NodeRun* NodeRun::create(st_NotifyMessage2* notice) {
    NodeRun* line = eng::createRef<NodeRun>();
    if (line) line->m_notice = notice;
    return line;
}
