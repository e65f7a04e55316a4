/*
 * Decides once whether windows may be translucent. On X11 it opens its own short connection and
 * asks whether a compositing manager holds its selection; the answer is cached in a function-local
 * state that setTranslucentWindows can override.
 */
#include "DesktopCompositing.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

int &translucentState()
{
    // -1 means not yet asked, 0 opaque and 1 translucent.
    static int state = -1; // not asked yet
    return state;
}

bool selectionOwned(xcb_connection_t *connection, const QByteArray &name)
{
    // Only an existing atom can have an owner; asking for it never creates one.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()),
        nullptr);
    bool owned = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        // xcb allocates its replies with malloc, so they are released with free; freeing a null
        // reply does nothing.
        std::free(owner);
    }
    std::free(atom);
    return owned;
}

} // namespace

namespace DesktopCompositing {

bool compositingManagerRunning()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    bool running = false;
    // The screen number that xcb_connect reports names the selection: screen 0 gives
    // "_NET_WM_CM_S0". A failed connection counts as no manager.
    if (!xcb_connection_has_error(connection))
        running = selectionOwned(connection, "_NET_WM_CM_S" + QByteArray::number(screen));
    // Disconnected on error too, because xcb_connect always returns a connection object that must
    // be released.
    xcb_disconnect(connection);
    return running;
}

bool translucentWindows()
{
    if (translucentState() < 0)
        translucentState() = compositingManagerRunning() ? 1 : 0;
    return translucentState() == 1;
}

void setTranslucentWindows(bool translucent)
{
    // Dialogs read the answer when they build their frame, so a change affects only dialogs made
    // afterwards.
    translucentState() = translucent ? 1 : 0;
}

} // namespace DesktopCompositing
