#pragma once

#include <QMargins>

#include <cstdint>

struct xcb_connection_t;

namespace X11FrameExtents {

// The frame (title bar and borders) that the window manager puts around the
// window once it is mapped, asked of it before the first map through
// _NET_REQUEST_FRAME_EXTENTS. None without a window manager; none either
// when the window manager does not answer within timeoutMs.
QMargins request(xcb_connection_t *connection, std::uint32_t window, int timeoutMs = 250);

} // namespace X11FrameExtents
