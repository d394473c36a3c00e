/*
 * Runs the Sam table on top of the Tien Len one: it swaps in Sam's pile, hands and cards, and adds
 * the declare prompt and the marks that go with it. Clicks on the prompt reach this view as its
 * delegate and go on to the controller, while the show and hide methods change what is on screen.
 * The no-penalty flag is shared state: instant wins and Sam results raise it, a play or
 * updateMatch lowers it. Most overrides add their Sam step around a call to the base method.
 */
#include "games/sam/SAMView.h"

#include <algorithm>

#include "com/security/model/SoundManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "games/sam/SAMCard.h"
#include "games/sam/SAMController.h"
#include "games/sam/SAMEffect.h"
#include "games/sam/SAMHand.h"
#include "games/sam/SAMOpponentHand.h"
#include "games/sam/SAMSeatMarks.h"
#include "games/sam/SAMThrowsCard.h"
#include "games/sam/SamDeclareLayer.h"
#include "games/table/CountDownEffect.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "games/table/TableScene.h"
#include "games/tlmn/TLMNThrowsCard.h"

using namespace eng;

SAMView* SAMView::create() {
    return createRef<SAMView>();
}

Scene* SAMView::scene() {
    return TableScene::with<SAMView>(0);
}

bool SAMView::init() {
    if (!TLMNView::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    const Size t = m_table->getContentSize();
    // The pile's window-based places land centred on the table.
    m_pile->removeFromParent();
    // Replaces the pile the base init made, so code that runs later through m_pile reaches the Sam
    // pile.
    m_pile = SAMThrowsCard::create();
    // With a table 1000 wide in a window 1280 wide, x is -140, so the window's centre at 640 falls
    // on the table's centre at 500.
    m_pile->setPosition((t.width - win.width) / 2, (t.height - win.height) / 2);
    m_table->addChild(m_pile, 5);
    m_startButton->setPosition(t.width / 2, t.height / 2 - 30);
    m_countDown->setPosition(t.width / 2 + 25, t.height / 2 + 90);
    m_countDown->setScale(1.5f);
    m_declare = SamDeclareLayer::create();
    m_declare->setDelegate(this);
    m_table->addChild(m_declare, 30);
    // Must follow the creation of the prompt, which it uses without a null check. The qualified
    // name keeps the call on this class even if a subclass overrides the method.
    SAMView::hideSamButton();
    return true;
}

TLMNController* SAMView::createController() {
    return new SAMController(this);
}

SAMController* SAMView::getSAMController() const {
    // Null when there is no controller or it is of another type, so callers test the result.
    return dynamic_cast<SAMController*>(getController());
}

TLMNHand* SAMView::createHand(int chair) {
    // The own chair has to be known by now, since it decides between the playable hand and an
    // opponent's seat.
    if (chair == m_myChair) return SAMHand::create(this);
    return SAMOpponentHand::create(this, getLocation(chair));
}

TLMNCard* SAMView::newCard(int id) const {
    return id < 0 ? SAMCard::create() : SAMCard::create(id);
}

void SAMView::placeHand(TLMNHand* hand, int chair) {
    const Size t = m_table->getContentSize();
    if (chair == m_myChair) {
        hand->setPosition(80, t.height / 4 + 30);
        return;
    }
    // Indexed by table location, so getLocation must give 0 to 3 for a chair that gets here.
    const Vec2 at[] = {Vec2(80, t.height / 3 + 30), Vec2(300, t.height - 280), Vec2(830, t.height - 280),
                       Vec2(t.width - 190, t.height / 3 + 50)};
    hand->setPosition(at[getLocation(chair)]);
}

void SAMView::hideCancelMarks() {
    for (const auto& hand : m_hands)
        if (hand) SAMSeatMarks::hide(hand.get(), SAMSeatMarks::kCancelTag);
}

void SAMView::gameStart(int firstByte, int value, bool noPenalty, bool flag2, bool flag3) {
    // Last hand's Sam marks go with the new deal, as its results do.
    for (const auto& hand : m_hands) {
        if (!hand) continue;
        // Removed without the shrinking animation, so no old mark is still fading while the base
        // class starts the new hand.
        SAMSeatMarks::hide(hand.get(), SAMSeatMarks::kSamTag, false);
        SAMSeatMarks::hide(hand.get(), SAMSeatMarks::kCancelTag, false);
        SAMSeatMarks::hide(hand.get(), SAMSeatMarks::kOneCardTag, false);
    }
    TLMNView::gameStart(firstByte, value, noPenalty, flag2, flag3);
}

void SAMView::changeTurn(int chair, int seconds, bool newLead) {
    // A chair out of range changes nothing, not even the prompt; a valid one closes the prompt and
    // the decline marks before the turn moves.
    if (!isChair(chair)) return;
    hideSamButton();
    TLMNView::changeTurn(chair, seconds, newLead);
}

void SAMView::playCard(const std::vector<int>& ids, int chair) {
    TLMNView::playCard(ids, chair);
    // Lowered after the base call, so a value raised during that call is cleared as well.
    m_suddenWin = false;
}

void SAMView::showGameResult(const std::vector<int64_t>& money, const std::vector<int>& codes,
                             const std::vector<bool>& frozen) {
    if (TLMNHand* turn = getHand(m_turnChair)) turn->getSeat()->endTimer();
    // Limits the loop and the search to the codes that arrived, so a short list is not read past
    // its end.
    const size_t chairs = std::min(codes.size(), static_cast<size_t>(kChairs));
    // A code 0 at any chair picks the sound for the whole table, ahead of the player's own win or
    // loss.
    const bool instantWin = std::find(codes.begin(), codes.begin() + static_cast<long>(chairs), 0) !=
                            codes.begin() + static_cast<long>(chairs);
    // -1 stands for no own chair or no code for it, and leads to the plain end sound.
    const int mine = isChair(m_myChair) && static_cast<size_t>(m_myChair) < chairs
                         ? codes[static_cast<size_t>(m_myChair)]
                         : -1;
    if (instantWin)
        SoundManager::playU();
    else if (mine == 1)
        SoundManager::playWin();
    else if (mine == 5)
        SoundManager::playMom();
    else
        SoundManager::playEndGame();
    for (int chair = 0; chair < static_cast<int>(chairs); ++chair) {
        const size_t c = static_cast<size_t>(chair);
        TLMNHand* hand = getHand(chair);
        // Chairs that were not playing get neither a result nor a money effect, even if the lists
        // hold values for them.
        if (!hand || m_statuses[c] != PLAYING) continue;
        SAMSeatMarks::hide(hand, SAMSeatMarks::kOneCardTag, false);
        hand->setStatus(5);
        int code = codes[c];
        // Freezing is applied before the losing codes are merged: a frozen chair with code 2 shows
        // 5, an unfrozen one shows 4, and code 10 stays 10 either way.
        if (c < frozen.size() && frozen[c] && code != 10) code = 5;
        if (code == 2 || code == 3) code = 4;
        // Codes 6 to 9 leave the shown rank as it is, but the money effect below still runs.
        if (code < 6 || code > 9) hand->showRank(code);
        if (c < money.size()) updateMoney(chair, money[c]);
    }
    // Done apart from the loop, because the own hand may have been skipped there and must still
    // lose its buttons.
    if (TLMNHand* own = getMyHand()) {
        SAMSeatMarks::hide(own, SAMSeatMarks::kOneCardTag, false);
        own->hideButtons();
    }
}

void SAMView::updateMoney(int chair, int64_t amount) {
    if (!isChair(chair) || amount == 0) return;
    SAMEffect::createBonusEffect(getLocation(chair), amount);
}

void SAMView::updateMatch() {
    for (const auto& hand : m_hands) {
        if (!hand) continue;
        hand->hideRank();
        SAMSeatMarks::hide(hand.get(), SAMSeatMarks::kSamTag);
    }
    // No chair is on turn between hands.
    m_turnChair = -1;
    m_suddenWin = false;
}

void SAMView::notifySuddenWin(int chair, int kind) {
    if (!isChair(chair)) return;
    m_suddenWin = true;
    SAMEffect::createToiTrangEffect(getLocation(chair), m_myChair, kind);
}

void SAMView::showSamButton(int seconds) {
    // Someone without a chair, or not playing this hand, is not offered the declaration.
    if (!isChair(m_myChair) || m_statuses[static_cast<size_t>(m_myChair)] != PLAYING) return;
    m_declare->show(seconds);
}

void SAMView::hideSamButton() {
    // hide() only changes visibility, so the count-down has to be stopped on its own.
    if (m_declare->isVisible()) m_declare->getCountDown()->stop();
    m_declare->hide();
    hideCancelMarks();
}

void SAMView::showSamStt(int chair) {
    if (TLMNHand* hand = getHand(chair)) SAMSeatMarks::showSam(hand, hand->getSeat(), SAMSeatMarks::DECLARED);
}

void SAMView::showSamSuccess(int chair) {
    // Raised before the hand is looked up, so the flag holds even if that chair has no hand to
    // mark.
    m_suddenWin = true;
    if (TLMNHand* hand = getHand(chair))
        SAMSeatMarks::showSam(hand, hand->getSeat(), SAMSeatMarks::SUCCEEDED);
}

// The blocker comes first here, while the listener hands the controller the declarer first. Both
// are plain ints, so the compiler won't catch a swap.
void SAMView::showSamFailed(int blocker, int declarer) {
    m_suddenWin = true;
    if (TLMNHand* hand = getHand(blocker))
        SAMSeatMarks::showSam(hand, hand->getSeat(), SAMSeatMarks::STOPPED);
    if (TLMNHand* hand = getHand(declarer))
        SAMSeatMarks::showSam(hand, hand->getSeat(), SAMSeatMarks::FAILED);
}

void SAMView::samCancel(int chair) {
    if (TLMNHand* hand = getHand(chair)) SAMSeatMarks::showSamCancel(hand, hand->getSeat());
}

void SAMView::pushMyCard(const std::vector<int>& ids) {
    TLMNHand* mine = getMyHand();
    if (!mine) return;
    for (int id : ids) {
        // The size is read afresh for each card; once the hand holds ten, the remaining ids are
        // dropped.
        if (static_cast<int>(mine->getCards().size()) >= handSize()) break;
        TLMNCard* card = newCard(id);
        card->setCardStatus(true);
        mine->addCard(card, static_cast<int>(mine->getCards().size()));
    }
    // Face up, arranged and redrawn as dealt cards are.
    mine->onDealCardEnd();
}

void SAMView::onSamBtnClicked() {
    // Draws nothing itself: the declared mark comes from showSamStt, and the prompt stays up until
    // hideSamButton or the end of the count-down.
    if (SAMController* controller = getSAMController()) controller->sendSamDeclare();
}

void SAMView::onCancelSamBtnClicked() {
    if (SAMController* controller = getSAMController()) controller->sendSamCanceled();
}
