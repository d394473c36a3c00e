#include "services/VoteView.h"

VoteView* VoteView::create(HeaderLayout*) {
    return eng::createRef<VoteView>();
}
