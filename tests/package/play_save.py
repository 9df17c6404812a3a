#!/usr/bin/python3
"""Plays a game through the Linux accessibility bus, as a screen reader would:

    play_save.py save <name> <command...>   a new game, saved as <name> on the
                                            saved-games screen, then quit
    play_save.py open <name> <command...>   opens the saved game <name> from the
                                            start screen (needs xdotool), then quit

Every message box on the way is printed and answered. Exits 0 when the whole
round went through and the game ended by itself. Run it as the player, under
`dbus-run-session -- xvfb-run -a` (at-spi2-core and python3-pyatspi).
"""
import os
import subprocess
import sys
import time

import pyatspi

YES = {"Kyllä", "Yes"}
OK = {"OK", "Ok"}


def walk(node):
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def plain(name):
    return (name or "").replace("&", "")


def find_app(name, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and (app.name or "").lower() == name:
                return app
        time.sleep(0.1)
    return None


def find(app, role, name=None, desc=None, timeout=10):
    end = time.monotonic() + timeout
    while True:
        for node in walk(app):
            try:
                if node.getRoleName() != role or not showing(node):
                    continue
                if name is not None and plain(node.name) != name:
                    continue
                if desc is not None and node.description != desc:
                    continue
                return node
            except Exception:
                continue
        if time.monotonic() > end:
            return None
        time.sleep(0.1)


def dialogs(app):
    found = []
    for node in walk(app):
        try:
            if node.getRoleName() in ("dialog", "alert") and showing(node):
                found.append(node)
        except Exception:
            pass
    return found


def answer(app, wanted, timeout=10):
    """Waits for a message box, prints it and presses its button named in `wanted`."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for box in dialogs(app):
            texts = [n.name for n in walk(box) if n.getRoleName() == "label" and n.name]
            buttons = [n for n in walk(box) if n.getRoleName() == "push button"]
            print("message box:", repr(box.name), "|", " / ".join(texts),
                  "| buttons:", ", ".join(plain(b.name) for b in buttons))
            for b in buttons:
                if plain(b.name) in wanted:
                    b.queryAction().doAction(0)
                    return " / ".join(texts)
        time.sleep(0.1)
    return None


def press(app, name, timeout=10, desc=None):
    button = find(app, "push button", name, desc, timeout=timeout)
    if button is None:
        raise SystemExit('no "%s" button on the screen' % name)
    button.queryAction().doAction(0)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "click", "1"], check=True)


def wait_for_hub(app, timeout=30):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        money = find(app, "label", desc="Rahatilanteesi", timeout=0.5)
        if money is not None and money.name:
            return money
        # A message on the way (a missing file, a loaded game) is read and closed.
        answer(app, OK | YES, timeout=0.2)
    raise SystemExit("the hub never showed the money")


def save(app, name):
    press(app, "Aloita peli", timeout=30)
    print("money on the hub:", wait_for_hub(app).name)
    press(app, "Tilanne")
    box = find(app, "text")
    if box is None:
        raise SystemExit("no name box on the saved-games screen")
    box.queryEditableText().setTextContents(name)
    press(app, "Tallenna tilanne")
    said = answer(app, OK)
    if said is None:
        raise SystemExit("saving said nothing")
    press(app, "Sulje", desc="Sulkee tilanteet")
    end = time.monotonic() + 10
    while find(app, "push button", "Tallenna tilanne", timeout=0) is not None:
        if time.monotonic() > end:
            raise SystemExit("the saved-games screen did not close")
        time.sleep(0.1)


def open_saved(app, name):
    press(app, "Avaa tilanne", timeout=30)
    item = find(app, "list item", name + ".sav") or find(app, "list item", name)
    if item is None:
        raise SystemExit("the saved game %s is not in the list" % name)
    click(item)
    team = find(app, "label", desc="Tallin nimi", timeout=5)
    print("preview of the saved game:", repr(team.name if team else None))
    # The start screen has a button of the same name.
    press(app, "Avaa tilanne", desc="Avaa valitun tilanteen")
    answer(app, OK)
    print("money on the hub:", wait_for_hub(app).name)


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("save", "open"):
        print(__doc__)
        return 2
    mode, name, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.setdefault("ALSOFT_DRIVERS", "null")
    game = subprocess.Popen(command, env=env)
    try:
        app = find_app("vorsti", 30)
        if app is None:
            print("the game never appeared on the accessibility bus")
            return 1
        (save if mode == "save" else open_saved)(app, name)
        shot = os.environ.get("VORSTI_SHOT")
        if shot:
            subprocess.run(["import", "-window", "root", shot])
        press(app, "Lopeta")
        if answer(app, YES) is None:
            print("quitting asked nothing")
            return 1
        return game.wait(20)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
            print("the game did not end by itself")


if __name__ == "__main__":
    sys.exit(main())
