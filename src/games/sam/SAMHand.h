#pragma once

#include <vector>

#include "games/tlmn/TLMNHand.h"

class TLMNView;

// The player's own seat at a Sam table: the Tien Len hand with ten cards, Sam's rules for the
// suggestion, the play check and the arrangement, Sam's special plays and the Sam seat marks.
class SAMHand : public TLMNHand {
public:
    static constexpr int kMaxSamCards = 10;

    static SAMHand* create(TLMNView* view);
    bool init(TLMNView* view);
    const char* typeName() const override { return "SAMHand"; }

    eng::Vec2 getLocByIndex(int index) const override;
    int getIndexByLocation(const eng::Vec2& point) const override;
    void throwCard(const std::vector<int>& ids) override;
    void showRank(int rank) override;

    void showSam(int kind);
    void hideSam();
    void show1Card();
    void hide1Card(bool animate);
    void showSamCancel();
    void hideSamCancel();

protected:
    int maxCards() const override { return kMaxSamCards; }
    TLMNCard* newCard(int id) const override;
    std::vector<int> suggestion(const std::vector<int>& last, const std::vector<int>& selected,
                                const std::vector<int>& hand) const override;
    const char* refusal(const std::vector<int>& last, const std::vector<int>& selected,
                        const std::vector<int>& hand) const override;
    void arrangeIds(std::vector<int>& ids) const override;
    void announcePlay(const std::vector<int>& ids) override;
    void throwToPile(TLMNCard* card, const eng::Vec2& fromWorld, float fromScale) override;
    eng::Vec2 passMarkOffset() const override;
    bool passMarkPausesFirst() const override { return true; }
};
