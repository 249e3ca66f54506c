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
QUIET = 1.5  # seconds without news after which a press's messages are printed as its own
MAX_STEPS = 60
MAX_SWINGS = 60


SEEN = []  # the game's application, once found: what a failure shows of it
STARTED = []  # the game's process, ended by a failure


def fail(reason):
    print(f"atspi: {reason}", file=sys.stderr)
    for app in SEEN:
        print("what the game shows now:", file=sys.stderr)
        for node in walk(app):
            state = "shown" if shown(node) else "not shown"
            print(f"  {node.getRoleName()} \"{name_of(node)}\" ({node.description}), {state}",
                  file=sys.stderr)
    for process in STARTED:
        process.kill()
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
        STARTED.append(self.process)
        self.announced = []
        pyatspi.Registry.registerEventListener(self.on_name_change,
                                               "object:property-change:accessible-name")
        self.app = wait_for("game on the accessibility bus", self.find_app)
        SEEN.append(self.app)

    def find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def on_name_change(self, event):
        source = event.source
        if source.getRole() == pyatspi.ROLE_LABEL and source.description == "メッセージ":
            text = event.any_data if isinstance(event.any_data, str) else name_of(source)
            self.announced.append(text)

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

    def press(self, name, unless=lambda: False):
        """Presses the button once it is shown; gives False without pressing it when `unless`
        comes true first."""
        button = wait_for(f"button {name}", lambda: unless() or self.button(name))
        if button is True:
            return False
        action = button.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                action.doAction(i)
                return True
        fail(f"button {name} has no press action")

    def fighting(self):
        """Whether the enemy line names an enemy."""
        return any(name_of(n) for n in self.shown_nodes(pyatspi.ROLE_LABEL)
                   if n.description == "敵")

    def press_and_read(self, name):
        """Presses the button; gives the messages announced once one came, the status changed,
        a fight began or ended, or a box opened (which it answers)."""
        before = len(self.announced)
        fighting = self.fighting()
        status = self.status()
        if not self.press(name, unless=lambda: self.fighting() != fighting):
            return []
        wait_for(f"message after {name}", lambda: len(self.announced) > before or
                 self.status() != status or self.fighting() != fighting or self.dialog())
        if self.dialog():
            self.answer("はい")
        self.until_quiet()
        return self.announced[before:]

    def until_quiet(self):
        """Waits until QUIET seconds pass without a message or a change of the status, so that
        the next press comes after this one's messages (only the printed account depends on it:
        a press made earlier acts after the handler all the same)."""
        last = (len(self.announced), self.status())
        quiet_since = time.monotonic()
        end = quiet_since + TIMEOUT
        while time.monotonic() - quiet_since < QUIET and time.monotonic() < end:
            time.sleep(0.1)
            serve_events()
            now = (len(self.announced), self.status())
            if now != last:
                last, quiet_since = now, time.monotonic()

    def answer(self, reply):
        dialog = wait_for("question", self.dialog)
        texts = [name_of(n) for n in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL]
        buttons = {name_of(n): n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        text = " / ".join(t for t in texts if t).replace("\u2060", "").replace("\n", " ")
        print(f"  {dialog.getRoleName()} \"{name_of(dialog)}\": {text}"
              f"; buttons {sorted(buttons)}")
        if reply not in buttons and len(buttons) != 1:
            fail(f"the question has no button {reply}")
        buttons.get(reply, next(iter(buttons.values()))).queryAction().doAction(0)
        wait_for("question closed", lambda: not self.dialog())

    def status(self):
        for label in self.shown_nodes(pyatspi.ROLE_LABEL):
            if label.description == "ステータス":
                return name_of(label).replace("\n", " / ")
        return ""


def check_whole(messages):
    """Fails where a message is announced again one frame (two bytes, at most two characters)
    longer: that is the typing read frame by frame."""
    for earlier, later in zip(messages, messages[1:]):
        if later.startswith(earlier) and 0 < len(later) - len(earlier) <= 2:
            fail(f"the message line announced a frame of its typing: \"{earlier}\"")


def main():
    game = Game(sys.argv[1])
    title = wait_for("title's buttons", lambda: {n for n in game.shown_buttons()} >=
                     {"つづきから", "はじめから"} and game.shown_buttons())
    frame = next(w for w in game.app if shown(w))
    print(f"title: {frame.getRoleName()} \"{name_of(frame)}\", buttons {sorted(title)}")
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

    for step in range(1, MAX_STEPS + 1):
        wait_for("walking buttons or a fight", lambda: game.fighting() or game.button("すすむ"))
        if game.fighting():
            break
        print(f"step {step}: {game.press_and_read('すすむ')}; status: {game.status()}")
    if game.fighting():
        enemy = [name_of(n) for n in game.shown_nodes(pyatspi.ROLE_LABEL) if n.description == "敵"]
        hp = [n for n in game.shown_nodes(pyatspi.ROLE_PROGRESS_BAR) if name_of(n) == "HP"]
        value = hp[0].queryValue() if hp else None
        print(f"fight: enemy {enemy}, buttons {sorted(game.shown_buttons())}, HP bar "
              f"{value.currentValue if value else None}/{value.maximumValue if value else None}")
        for swing in range(1, MAX_SWINGS + 1):
            wait_for("sword or the fight's end", lambda: not game.fighting() or game.button("剣"))
            if not game.fighting():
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
