#!/usr/bin/env python3
"""Plays impatiently into an X window that shows a fight: clicks "剣" and, while the turn runs,
clicks it again and asks the window to close, as a window manager does for its close box.

    held_input.py WINDOW_ID SECONDS

Every 5.5 s: a click on "剣" (which starts a turn), 0.25 s later a second one and 0.5 s later
the close message (WM_DELETE_WINDOW of the WM_PROTOCOLS protocol); the turn holds both, so that
the second turn and the close wait for it. The pointer does not move otherwise, and nothing
else is sent: held input must be handled without another event. Needs only libX11 and libXtst.
"""

import ctypes
import sys
import time

from window_pings import CLIENT_MESSAGE, NO_EVENT_MASK, Pinger, XEvent

SWORD = (178, 156)
CYCLE = 5.5
SECOND_CLICK = 0.25
CLOSE = 0.5


def close(pinger):
    delete = pinger.x11.XInternAtom(pinger.display, b"WM_DELETE_WINDOW", False)
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = pinger.window
    event.xclient.message_type = pinger.protocols
    event.xclient.format = 32
    event.xclient.data[0] = delete
    pinger.x11.XSendEvent(pinger.display, pinger.window, False, NO_EVENT_MASK,
                          ctypes.byref(event))
    pinger.x11.XFlush(pinger.display)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    pinger = Pinger(int(sys.argv[1], 0))
    end = time.monotonic() + float(sys.argv[2])
    cycles = 0
    while time.monotonic() + CYCLE <= end:
        start = time.monotonic()
        pinger.click(*SWORD)
        time.sleep(max(0.0, start + SECOND_CLICK - time.monotonic()))
        pinger.click(*SWORD)
        time.sleep(max(0.0, start + CLOSE - time.monotonic()))
        close(pinger)
        cycles += 1
        time.sleep(max(0.0, start + CYCLE - time.monotonic()))
    print(f"{cycles} turns, each with a click and a close held")
    return 0


if __name__ == "__main__":
    sys.exit(main())
