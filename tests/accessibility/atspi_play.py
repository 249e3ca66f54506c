#!/usr/bin/env python3
"""Plays the game as a screen reader user does, through AT-SPI alone: starts GAME, finds the
shown buttons of the title by their names and presses "はじめから" (answering its question
"はい" in the desktop's own dialog), then on the road presses "すすむ" until an enemy comes,
"剣" until the fight is over, and the land's button. After each press it reads what the
message line announced. Every announcement must be a whole message, never a frame of its
typing. Prints what it read; exits 1 with the reason on the first failure.

Runs inside a D-Bus session on an X display: atspi_test.sh sets both up."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 90  # seconds for anything the game is asked to do, however busy the machine
MAX_STEPS = 60
MAX_SWINGS = 60


def fail(reason):
    print(f"atspi: {reason}", file=sys.stderr)
    sys.exit(1)


def serve_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, check):
    """The first true result of check(), polled until TIMEOUT; fails if none comes."""
    end = time.monotonic() + TIMEOUT
    while True:
        serve_events()
        result = check()
        if result:
            return result
        if time.monotonic() > end:
            fail(f"no {what} within {TIMEOUT} s")
        time.sleep(0.05)


def walk(node):
    if node is None:
        return
    yield node
    try:
        children = list(node)
    except Exception:  # a window closing while it is read
        return
    for child in children:
        yield from walk(child)


def name_of(node):
    node.clear_cache()
    return node.name


def shown(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


class Game:
    def __init__(self, executable):
        # Qt speaks to the accessibility bus from a real display only, not from the offscreen
        # one the other tests choose; the sound needs no device.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen([executable], env=env)
        self.announced = []
        pyatspi.Registry.registerEventListener(self.on_name_change,
                                               "object:property-change:accessible-name")
        self.app = wait_for("game on the accessibility bus", self.find_app)

    def find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def on_name_change(self, event):
        source = event.source
        if source.getRole() == pyatspi.ROLE_LABEL and source.description == "メッセージ":
            self.announced.append(event.any_data)

    def shown_nodes(self, role):
        return [n for n in walk(self.app) if n.getRole() == role and shown(n)]

    def shown_buttons(self):
        return {name_of(b): b for b in self.shown_nodes(pyatspi.ROLE_PUSH_BUTTON)}

    def button(self, name):
        return self.shown_buttons().get(name)

    def message_line(self):
        for label in self.shown_nodes(pyatspi.ROLE_LABEL):
            if label.description == "メッセージ":
                return label
        return None

    def dialog(self):
        for window in self.app:
            if window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and shown(window):
                return window
        return None

    def press(self, name):
        button = wait_for(f"button {name}", lambda: self.button(name))
        action = button.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                action.doAction(i)
                return
        fail(f"button {name} has no press action")

    def press_and_read(self, name):
        """Presses the button; gives the messages announced until the next announcement or
        until the walking buttons go or come."""
        before = len(self.announced)
        walking = self.button("すすむ") is not None
        self.press(name)
        wait_for(f"message after {name}", lambda: len(self.announced) > before or
                 (self.button("すすむ") is not None) != walking or self.dialog())
        return self.announced[before:]

    def answer(self, reply):
        dialog = wait_for("question", self.dialog)
        texts = [name_of(n) for n in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL]
        buttons = {name_of(n): n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        print(f"  {dialog.getRoleName()} \"{name_of(dialog)}\": {' / '.join(t for t in texts if t)}"
              f"; buttons {sorted(buttons)}")
        if reply not in buttons:
            fail(f"the question has no button {reply}")
        buttons[reply].queryAction().doAction(0)
        wait_for("question closed", lambda: not self.dialog())

    def status(self):
        for label in self.shown_nodes(pyatspi.ROLE_LABEL):
            if label.description == "ステータス":
                return name_of(label).replace("\n", " / ")
        return ""


def check_whole(messages):
    for earlier, later in zip(messages, messages[1:]):
        if earlier and later.startswith(earlier) and later != earlier:
            fail(f"the message line announced a frame of its typing: \"{earlier}\"")


def main():
    game = Game(sys.argv[1])
    title = wait_for("title's buttons", lambda: {n for n in game.shown_buttons()} >=
                     {"つづきから", "はじめから"} and game.shown_buttons())
    frame = next(w for w in game.app if w.getRole() == pyatspi.ROLE_FRAME and shown(w))
    print(f"title: window \"{name_of(frame)}\", buttons {sorted(title)}")
    if set(title) != {"つづきから", "はじめから"}:
        fail(f"the title shows other buttons than its own: {sorted(title)}")

    game.press("はじめから")
    game.answer("はい")
    road = wait_for("road's buttons", lambda: game.button("すすむ") and game.shown_buttons())
    print(f"road: buttons {sorted(road)}; status: {game.status()}")
    line = game.message_line()
    if line is None:
        fail("no message line")
    print(f"  message line: \"{name_of(line)}\"")

    in_fight = False
    for step in range(1, MAX_STEPS + 1):
        messages = game.press_and_read("すすむ")
        print(f"step {step}: {messages}; status: {game.status()}")
        if not game.button("すすむ"):
            in_fight = True
            break
    if in_fight:
        enemy = [name_of(n) for n in game.shown_nodes(pyatspi.ROLE_LABEL) if n.description == "敵"]
        print(f"fight: enemy {enemy}, buttons {sorted(game.shown_buttons())}")
        for swing in range(1, MAX_SWINGS + 1):
            if game.button("すすむ"):
                break
            print(f"  剣 {swing}: {game.press_and_read('剣')}")
        wait_for("walking buttons after the fight", lambda: game.button("すすむ"))
    land = next((n for n in game.shown_buttons() if n.startswith("この土地を買う")), None)
    if land:
        before = len(game.announced)
        game.press(land)
        wait_for("land's answer", lambda: game.dialog() or len(game.announced) > before)
        if game.dialog():
            game.answer("はい")
        print(f"land: {game.announced[before:]}; status: {game.status()}")
    check_whole(game.announced)
    game.process.terminate()
    game.process.wait(timeout=TIMEOUT)


if __name__ == "__main__":
    main()
