#include "services/thuongngayView.h"

thuongngayView* thuongngayView::create() {
    return eng::createRef<thuongngayView>();
}
