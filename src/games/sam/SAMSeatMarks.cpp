/*
 * Draws and clears the picture marks over a Sam seat, sets its end result and animates a played
 * card. It keeps no state: a mark is a child of the hand node and is found again only by its tag,
 * so each kind of mark needs its own tag. The showing methods first remove the mark with their tag
 * and then add the new one through one shared helper.
 */
#include "games/sam/SAMSeatMarks.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "games/table/GameProfile.h"
#include "games/tlmn/TLMNCard.h"

using namespace eng;

namespace {

void show(Node* hand, GameProfile* seat, const char* picture, int tag, const Vec2& offset) {
    if (!hand || !seat) return;
    const Size s = seat->getContentSize();
    Sprite* mark = Sprite::create(picture);
    // The seat's position is used as a point in the hand's coordinates, so the seat must sit
    // directly in the hand's space.
    mark->setPosition(seat->getPosition() + Vec2(s.width / 2, s.height / 2) + offset);
    mark->setScale(0);
    // Starting from scale 0, the mark springs past full size and settles at 1 within a second.
    mark->runAction(EaseElasticOut::create(ScaleTo::create(1.0f, 1)));
    hand->addChild(mark, SAMSeatMarks::kZOrder, tag);
}

}  // namespace

void SAMSeatMarks::showSam(Node* hand, GameProfile* seat, int kind) {
    // Ordered as the Sam enum, which starts at 1: DECLARED reads entry 0 and STOPPED entry 3. A
    // new kind needs a picture here and a wider range check below.
    static const char* const pictures[] = {
        "game/sam_tlmn/sam/dang-bao-sam.png", "game/sam_tlmn/sam/sam-thanh-cong.png",
        "game/sam_tlmn/sam/sam-that-bai.png", "game/sam_tlmn/sam/text_chatsamthanhcong.png"};
    if (!hand || kind < DECLARED || kind > STOPPED) return;
    hide(hand, kSamTag, false);
    Vec2 offset(0, -10);
    if (kind != DECLARED && seat) {
        // Seats along the sides move the mark off the cards.
        const Vec2 at = hand->convertToWorldSpace(seat->getPosition());
        const Size win = Director::getInstance()->getWinSize();
        // In a window 720 high this holds for y between 150 and 520. A seat in the left half then
        // gets the offset (10, -10), one in the right half (0, -20); the declared mark stays at
        // (0, -10).
        if (at.y > 150 && at.y < win.height - 200) {
            if (at.x < win.width / 2)
                offset.x += 10;
            else
                offset.y -= 10;
        }
    }
    show(hand, seat, pictures[kind - 1], kSamTag, offset);
}

void SAMSeatMarks::show1Card(Node* hand, GameProfile* seat) {
    hide(hand, kOneCardTag, false);
    show(hand, seat, "game/sam_tlmn/sam/bao_con1cay.png", kOneCardTag, Vec2(0, 0));
}

void SAMSeatMarks::showSamCancel(Node* hand, GameProfile* seat) {
    hide(hand, kCancelTag, false);
    show(hand, seat, "game/sam_tlmn/sam/text_huysam.png", kCancelTag, Vec2(0, -10));
}

void SAMSeatMarks::hide(Node* hand, int tag, bool animate) {
    if (!hand) return;
    // Clears duplicates too. The loop ends because each pass either removes the child found or
    // takes its tag away.
    while (Node* mark = hand->getChildByTag(tag)) {
        if (!animate) {
            mark->removeFromParent();
            continue;
        }
        // Untagged at once, so a new mark is not taken for the one leaving.
        mark->setTag(kNodeTagInvalid);
        mark->runAction(
            Sequence::create(EaseSineIn::create(ScaleTo::create(0.3f, 0)), RemoveSelf::create(), nullptr));
    }
}

void SAMSeatMarks::showRank(GameProfile* seat, int rank) {
    if (!seat) return;
    // Clearing first means a code without a case, such as 7, leaves the seat with no result.
    seat->removeWin();
    switch (rank) {
        case 0:
            seat->setWin(true, 2);
            break;
        case 1:
            seat->setWin(true, 1);
            break;
        case 2:
        case 3:
        case 4:
            seat->setWin(false, 1);
            break;
        case 5:
            seat->setWin(false, 2);
            break;
        case 10:
            seat->setWin(false, 4);
            break;
        default:
            break;
    }
}

void SAMSeatMarks::throwToPile(TLMNCard* card, const Vec2& fromWorld, float fromScale, float peakScale) {
    if (!card) return;
    // The card must already lie at its final place in the pile: position, rotation and scale are
    // saved as the flight's goal before the card is moved back to its start.
    const Vec2 to = card->getPosition();
    const float rotation = card->getRotation();
    const float pileScale = card->getScale();
    Node* pile = card->getParent();
    card->setPosition(pile ? pile->convertToNodeSpace(fromWorld) : fromWorld);
    card->setScale(fromScale);
    card->setRotation(0);
    // The three tracks run together for 0.25 s; the scale track splits it into 0.15 s of swelling
    // and 0.1 s of settling. A pile scale of 0.5 ends at 0.6.
    card->runAction(Spawn::create(
        EaseSineInOut::create(MoveTo::create(0.25f, to)),
        EaseSineInOut::create(RotateTo::create(0.25f, rotation)),
        Sequence::create(EaseSineOut::create(ScaleTo::create(0.15f, peakScale)),
                         EaseSineInOut::create(ScaleTo::create(0.1f, pileScale * 1.2f)), nullptr),
        nullptr));
}
