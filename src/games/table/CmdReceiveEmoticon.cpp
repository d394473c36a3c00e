/*
 * Decodes three single bytes in wire order: emoticon, chair, extra.
 */
#include "games/table/CmdReceiveEmoticon.h"

bool CmdReceiveEmoticon::readData() {
    parseHeader();
    emoticonId = buffer.getByte();
    chair = buffer.getByte();
    extra = buffer.getByte();
    return !readFailed();
}
