#!/usr/bin/python3
"""Plays the start of the game through the Linux accessibility bus, as a
screen reader would: waits for the start screen, presses "Aloita peli" and
reads the hub's money, date and menu. A developer's tool; it needs a display
and a session bus, for example:

    dbus-run-session -- xvfb-run -a /usr/bin/python3 scripts/a11y_check.py [build/game/vorsti]

It first times, a few times in turn, how long the game and the bare window of
build/bench/bare_window take until their "Aloita peli" button is on the bus.

(Debian packages at-spi2-core and python3-pyatspi, for the system Python.)
"""
import os
import subprocess
import sys
import time

import pyatspi

GAME = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "build", "game", "vorsti")
BARE = os.path.join(os.path.dirname(os.path.abspath(GAME)), "..", "bench", "bare_window")
ROUNDS = 5


def walk(node, depth=0):
    yield node, depth
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        if child is not None:
            yield from walk(child, depth + 1)


def find_app(name, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.02)
    return None


def wait_for(app, test, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for node, _ in walk(app):
            try:
                if test(node):
                    return node
            except Exception:
                pass
        time.sleep(0.05)
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def answer_dialogs(app):
    """Reads out and closes any message box on the way (a missing file...)."""
    for node, _ in walk(app):
        if node.getRoleName() in ("dialog", "alert") and showing(node):
            texts = [n.name for n, _ in walk(node) if n.getRoleName() == "label" and n.name]
            print("message box:", node.name, "|", " / ".join(texts))
            for n, _ in walk(node):
                if n.getRoleName() == "push button":
                    n.queryAction().doAction(0)
                    break


def until_on_bus(command, env):
    """Milliseconds from starting `command` to its button being on the bus."""
    started = time.monotonic()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)
    try:
        app = find_app(os.path.basename(command[0]), 20)
        button = app and wait_for(app, lambda n: n.getRoleName() == "push button"
                                  and n.name == "Aloita peli" and showing(n), 20)
        return (time.monotonic() - started) * 1000 if button else None
    finally:
        program.kill()
        program.wait()


def compare_with_bare(env):
    if not os.path.exists(BARE):
        print("no", BARE, "to compare with")
        return
    times = {"bare": [], "game": []}
    for i in range(ROUNDS):
        for kind in (("bare", "game") if i % 2 == 0 else ("game", "bare")):
            command = [BARE, "--stay"] if kind == "bare" else [GAME]
            ms = until_on_bus(command, env)
            if ms is not None:
                times[kind].append(ms)
    bare = sorted(times["bare"])[len(times["bare"]) // 2]
    game = sorted(times["game"])[len(times["game"]) // 2]
    print('"Aloita peli" on the bus, median of %d: game %.0f ms, bare window %.0f ms (%.2f x)'
          % (ROUNDS, game, bare, game / bare))


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.setdefault("ALSOFT_DRIVERS", "null")
    compare_with_bare(env)
    started = time.monotonic()
    game = subprocess.Popen([GAME], env=env)
    try:
        app = find_app("vorsti", 20)
        if app is None:
            print("the game never appeared on the accessibility bus")
            return 1
        start = wait_for(app, lambda n: n.getRoleName() == "push button"
                         and n.name == "Aloita peli" and showing(n), 20)
        if start is None:
            print('no "Aloita peli" button on the bus')
            return 1
        print('"Aloita peli" on the bus after %.0f ms' % ((time.monotonic() - started) * 1000))

        start.queryAction().doAction(0)
        money = None
        end = time.monotonic() + 20
        while money is None and time.monotonic() < end:
            answer_dialogs(app)
            money = wait_for(app, lambda n: n.getRoleName() == "label"
                             and n.description == "Rahatilanteesi" and showing(n) and n.name, 0.5)
        if money is None:
            print("no money on the hub")
            return 1
        date = wait_for(app, lambda n: n.getRoleName() == "label"
                        and n.description == "Päivämäärä" and showing(n), 2)
        print("money:", repr(money.name), "(description %r)" % money.description)
        if date is not None:
            print("date:", repr(date.name))
        menu = [n.name for n, _ in walk(app)
                if n.getRoleName() == "push button" and showing(n)]
        print("buttons on the hub:", ", ".join(menu))
        return 0 if money.name == "4000" else 1
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    sys.exit(main())
