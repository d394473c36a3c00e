#include "services/PaymentPopupView.h"

PaymentPopupView* PaymentPopupView::create() {
    return eng::createRef<PaymentPopupView>();
}
