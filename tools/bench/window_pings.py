#!/usr/bin/env python3
"""Pings an X window as a window manager does, while clicking into it as a player would, and
reports how long the window took to answer.

    window_pings.py WINDOW_ID SECONDS [X,Y ...]

Every 50 ms the window gets a _NET_WM_PING message of the WM_PROTOCOLS protocol, which a client
answers by sending it back to the root window; desktops mark a window that leaves pings
unanswered for seconds as not responding. Every 0.7 s the pointer clicks at the next of the
points given (in the window's own coordinates, taken in turn), through the XTEST extension.
Prints the pings sent and answered, the longest wait for an answer (a ping still unanswered at
the end counts with the time it has waited) and how many waited longer than 250 ms. Exits 1
when the window left a ping unanswered that long. Needs only libX11 and libXtst.
"""

import ctypes
import select
import sys
import time

PING_INTERVAL = 0.050
CLICK_INTERVAL = 0.700
SLOW_ANSWER = 0.250
# Answers still expected this long after the last ping.
LAST_ANSWER_WAIT = 1.0

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
NO_EVENT_MASK = 0
LEFT_BUTTON = 1
# Marks our pings among those the window manager itself may send.
MARK = 0x5A414E44


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


def load_x11():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong)]
    xtst = ctypes.CDLL("libXtst.so.6")
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                          ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                          ctypes.c_ulong]
    return x11, xtst


class Pinger:
    def __init__(self, window):
        self.x11, self.xtst = load_x11()
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("window_pings.py: cannot open the display")
        self.window = window
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.protocols = self.x11.XInternAtom(self.display, b"WM_PROTOCOLS", False)
        self.ping_atom = self.x11.XInternAtom(self.display, b"_NET_WM_PING", False)
        # The answers go to the root window, to its structure's listeners and the window manager
        # (Qt sends them with the masks StructureNotify and SubstructureRedirect).
        self.x11.XSelectInput(self.display, self.root, STRUCTURE_NOTIFY_MASK)
        self.sent = {}
        self.waits = []
        self.next_serial = 1

    def ping(self):
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = self.window
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.data[0] = self.ping_atom
        event.xclient.data[1] = self.next_serial
        event.xclient.data[2] = self.window
        event.xclient.data[3] = MARK
        self.sent[self.next_serial] = time.monotonic()
        self.next_serial += 1
        self.x11.XSendEvent(self.display, self.window, False, NO_EVENT_MASK, ctypes.byref(event))
        self.x11.XFlush(self.display)

    def click(self, x, y):
        root_x, root_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x11.XTranslateCoordinates(self.display, self.window, self.root, x, y,
                                       ctypes.byref(root_x), ctypes.byref(root_y),
                                       ctypes.byref(child))
        self.xtst.XTestFakeMotionEvent(self.display, -1, root_x.value, root_y.value, 0)
        self.xtst.XTestFakeButtonEvent(self.display, LEFT_BUTTON, True, 0)
        self.xtst.XTestFakeButtonEvent(self.display, LEFT_BUTTON, False, 0)
        self.x11.XFlush(self.display)

    def take_answers(self):
        event = XEvent()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))
            message = event.xclient
            if (event.type == CLIENT_MESSAGE and message.message_type == self.protocols
                    and message.data[0] == self.ping_atom and message.data[3] == MARK):
                sent = self.sent.pop(message.data[1], None)
                if sent is not None:
                    self.waits.append(time.monotonic() - sent)

    def wait_until(self, moment):
        descriptor = self.x11.XConnectionNumber(self.display)
        while True:
            self.take_answers()
            left = moment - time.monotonic()
            if left <= 0:
                return
            select.select([descriptor], [], [], left)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    window = int(sys.argv[1], 0)
    seconds = float(sys.argv[2])
    points = [tuple(int(v) for v in p.split(",")) for p in sys.argv[3:]]
    pinger = Pinger(window)
    start = time.monotonic()
    end = start + seconds
    next_ping = start
    next_click = start + CLICK_INTERVAL
    clicks = 0
    while True:
        pinger.wait_until(min(next_ping, next_click if points else end, end))
        now = time.monotonic()
        if now >= end:
            break
        if now >= next_ping:
            pinger.ping()
            next_ping += PING_INTERVAL
        if points and now >= next_click:
            pinger.click(*points[clicks % len(points)])
            clicks += 1
            next_click += CLICK_INTERVAL
    pinger.wait_until(time.monotonic() + LAST_ANSWER_WAIT)
    now = time.monotonic()
    unanswered = [now - sent for sent in pinger.sent.values()]
    waits = pinger.waits + unanswered
    longest = max(waits) if waits else 0.0
    slow = sum(1 for wait in waits if wait > SLOW_ANSWER)
    print(f"{len(waits)} pings in {seconds:.0f} s with {clicks} clicks: {len(pinger.waits)} "
          f"answered, longest wait {longest * 1000:.1f} ms, {slow} waited over "
          f"{SLOW_ANSWER * 1000:.0f} ms")
    return 1 if slow else 0


if __name__ == "__main__":
    sys.exit(main())
