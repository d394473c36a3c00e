/*
 * Keeps the installed buttons' pointer and falls back to an object whose methods do nothing, so
 * get does not return null.
 */
#include "games/table/TableBubbles.h"

namespace {
TableBubbles g_silent;
TableBubbles* g_installed = nullptr;
}  // namespace

TableBubbles* TableBubbles::get() {
    return g_installed ? g_installed : &g_silent;
}

void TableBubbles::install(TableBubbles* bubbles) {
    g_installed = bubbles;
}
