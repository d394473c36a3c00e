#pragma once

#include <vector>

#include "games/tlmn/TLMNController.h"

class CmdReceiveJoinRoomSuccess;
class SAMCmdREndCard;
class SAMCmdRReconnect;
class SAMView;
class TLMNCmdRChopMoney;

// The Sam table's commands. Sam speaks most of Tien Len's commands with the same bytes, so the
// Tien Len controller handles those; this adds the declaration, Sam's reading of a join, its restore, the
// ten-card hands and Sam's reading of a money move.
class SAMController : public TLMNController {
public:
    static constexpr int kSamHandSize = 10;

    explicit SAMController(SAMView* view);

    SAMView* getSAMView() const;
    int getTableByte() const { return m_roomByte; }

    void tableInfoReconnect(const SAMCmdRReconnect& table);
    // Chair B is credited amount A, then chair A is debited amount B.
    void moveMoney(const TLMNCmdRChopMoney& move);
    void endCard(const SAMCmdREndCard& end);
    void samDeclared(int chair);
    void samSucceeded(int chair);
    void samFailed(int declarer, int blocker);
    void samPrompt(int seconds);
    void samCanceled(int chair);

    void sendSamDeclare();
    void sendSamCanceled();

protected:
    int handSize() const override { return kSamHandSize; }
    int joinTableByte(const CmdReceiveJoinRoomSuccess& join) const override;
    bool joinWatches(int myChair, const std::vector<int>& statuses) const override;
};
