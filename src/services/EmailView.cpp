#include "services/EmailView.h"

EmailView* EmailView::create(HeaderLayout*) {
    return eng::createRef<EmailView>();
}
