#include "lobby/KetSatView.h"

KetSatView* KetSatView::create(HeaderLayout*) {
    return eng::createRef<KetSatView>();
}
