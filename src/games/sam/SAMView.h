#pragma once

#include <cstdint>
#include <vector>

#include "games/sam/SamDeclareDelegate.h"
#include "games/tlmn/TLMNView.h"

namespace eng {
class Scene;
}
class SAMController;
class SAMThrowsCard;
class SamDeclareLayer;

// The Sam table. Its seats, pile, start button, bar, count-down and status texts behave as the
// Tien Len table's, so it is that table with ten-card hands at Sam's places, Sam's results, the
// no-penalty flag (a Sam result, an instant win or the start flag; any play clears it) and the
// declare prompt with the seats' Sam marks.
class SAMView : public TLMNView, public SamDeclareDelegate {
public:
    static SAMView* create();
    static eng::Scene* scene();

    bool init() override;
    const char* typeName() const override { return "SAMView"; }

    SAMController* getSAMController() const;
    SamDeclareLayer* getDeclareLayer() const { return m_declare; }
    bool isNoPenalty() const { return m_suddenWin; }

    void gameStart(int firstByte, int value, bool noPenalty, bool flag2, bool flag3) override;
    void changeTurn(int chair, int seconds, bool newLead) override;
    void playCard(const std::vector<int>& ids, int chair) override;
    void showGameResult(const std::vector<int64_t>& money, const std::vector<int>& codes,
                        const std::vector<bool>& frozen) override;
    void updateMoney(int chair, int64_t amount) override;
    void updateMatch() override;
    void notifySuddenWin(int chair, int kind) override;

    // The declaration.
    virtual void showSamButton(int seconds);
    virtual void hideSamButton();
    virtual void showSamStt(int chair);
    virtual void showSamSuccess(int chair);
    virtual void showSamFailed(int blocker, int declarer);
    virtual void samCancel(int chair);
    // Nothing calls these: face-up cards straight into the own hand, a money hook that does
    // nothing, and the first-turn check that always passes.
    void pushMyCard(const std::vector<int>& ids);
    void showMoney() {}
    bool checkFirstTurn() const { return true; }

    void onSamBtnClicked() override;
    void onCancelSamBtnClicked() override;

protected:
    TLMNController* createController() override;
    TLMNHand* createHand(int chair) override;
    TLMNCard* newCard(int id) const override;
    int handSize() const override { return 10; }
    void placeHand(TLMNHand* hand, int chair) override;
    float sttRise() const override { return 120; }

private:
    void hideCancelMarks();

    SamDeclareLayer* m_declare = nullptr;
};
