#pragma once

#include "games/tlmn/CmdSendPlayCard.h"

// 3021 sent from a Sam table: the same bytes as a Tien Len play.
class SAMCmdSendPlayCard : public CmdSendPlayCard {};
