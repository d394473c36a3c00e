#include "services/NewsView.h"

NewsView* NewsView::create(HeaderLayout*) {
    return eng::createRef<NewsView>();
}
