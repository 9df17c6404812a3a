#!/usr/bin/python3
"""Builds the Debian package of the game and tries it as an installed game:

    package_check.py build <build dir> <out>          cpack -G DEB into <out>, unpacked in <out>/root
    package_check.py contents <out> <version>         the control fields and the files
    package_check.py metadata <out> <app id> <screenshots dir>
                                                      desktop entry and AppStream metainfo
    package_check.py lintian <out>                    lintian finds no error
    package_check.py play <out>                       a save as an ordinary user from a read-only root

Exits 77 when a tool it needs is not installed (scripts/setup.sh installs them).
"""
import glob
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77
NOBODY = 65534
failures = []


def need(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        print("not installed:", ", ".join(missing))
        sys.exit(SKIP)


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def done():
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


def the_deb(out):
    debs = glob.glob(os.path.join(out, "*.deb"))
    if len(debs) != 1:
        sys.exit("expected one package in %s, found %s" % (out, debs))
    return debs[0]


def writable_again(path):
    for top, dirs, _ in os.walk(path):
        for d in dirs:
            os.chmod(os.path.join(top, d), 0o755)
    if os.path.isdir(path):
        os.chmod(path, 0o755)


def fresh(path):
    writable_again(path)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)


def unpack(deb, root):
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)


def build(build_dir, out):
    need("cpack", "dpkg-deb", "dpkg-shlibdeps")
    fresh(out)
    subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                    "-B", out], check=True)
    unpack(the_deb(out), os.path.join(out, "root"))
    return 0


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], check=True, capture_output=True,
                          text=True).stdout.strip()


def contents(out, version):
    need("dpkg-deb")
    deb = the_deb(out)
    root = os.path.join(out, "root")
    check(field(deb, "Package") == "vorsti", "the package is called vorsti")
    check(field(deb, "Version") == version, "the package's version is the game's, " + version)
    check(field(deb, "Section") == "games", "section games")
    depends = [d.split()[0] for d in field(deb, "Depends").split(", ")]
    print("Depends:", field(deb, "Depends"))
    # The libraries come from dpkg-shlibdeps reading the programs; the fonts and Qt's
    # Finnish texts are no longer in the package, so their packages must be.
    for wanted in ("libqt6widgets6", "libopenal1", "libopenmpt0", "libsndfile1", "libc6",
                   "fonts-liberation2", "qt6-translations-l10n"):
        check(wanted in depends, "depends on " + wanted)
    description = field(deb, "Description").splitlines()
    check(len(description) > 3 and all(len(line) <= 80 for line in description),
          "a description of several lines, none over 80 characters")

    listing = subprocess.run(["dpkg-deb", "-c", deb], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    for line in listing:
        mode, owner, _, _, _, path = line.split(None, 5)
        check(owner == "root/root", "owned by root: " + path)
        check(path == "./" or path.startswith("./usr/"),
              "under /usr: " + path)
        check(mode[5] != "w" and mode[8] != "w", "writable by its owner only: " + path)

    for program in ("vorsti", "aloita"):
        path = os.path.join(root, "usr/games", program)
        check(os.path.isfile(path) and os.stat(path).st_mode & 0o777 == 0o755,
              "/usr/games/%s, mode 755" % program)
        check(not os.path.exists(os.path.join(root, "usr/bin", program)),
              "no second %s in /usr/bin" % program)
        check(not os.path.exists(os.path.join(root, "usr/share/vorsti", program)),
              "no second %s in the game folder" % program)
    module = os.path.join(root, "usr/lib/games/vorsti/vorsti-audio.so")
    check(os.path.isfile(module) and os.stat(module).st_mode & 0o777 == 0o644,
          "the sound module in /usr/lib/games/vorsti, mode 644")
    check(not os.path.exists(os.path.join(root, "usr/share/vorsti/vorsti-audio.so")),
          "no sound module in the game folder")
    for inside in ("data/mhz.dat", "data/divari1.div", "kuvat/tausta.jpg", "Musa/teema.mo3",
                   "äänet/v8.wav", "anim/alku.jpg", "Ohjekirja.htm", "Data/Tilanteet",
                   "Data/Talli"):
        check(os.path.exists(os.path.join(root, "usr/share/vorsti", inside)),
              "the game folder holds " + inside)
    everything = [os.path.relpath(os.path.join(top, f), root)
                  for top, _, files in os.walk(root) for f in files]
    check(not [f for f in everything if f.lower().endswith((".ttf", ".otf"))],
          "no font files of its own")
    check(not [f for f in everything if f.endswith(".qm")], "no copy of Qt's texts")
    check(not [f for f in everything if f.startswith("usr/share/vorsti/Data/")],
          "no saved games or garage cars from a developer's runs")
    for doc in ("usr/share/doc/vorsti/copyright", "usr/share/doc/vorsti/changelog.gz",
                "usr/share/man/man6/vorsti.6.gz"):
        check(os.path.isfile(os.path.join(root, doc)), doc)
    changelog = subprocess.run(["zcat", os.path.join(root, "usr/share/doc/vorsti/changelog.gz")],
                               capture_output=True, text=True).stdout
    check(changelog.startswith("vorsti (%s) " % version),
          "the change log's latest entry is this version")
    return done()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    values = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                values[key] = value
    return values


def metadata(out, app_id, screenshots):
    need("desktop-file-validate", "appstreamcli")
    deb = the_deb(out)
    root = os.path.join(out, "root")
    entry_path = os.path.join(root, "usr/share/applications", app_id + ".desktop")
    check(os.path.isfile(entry_path), "the desktop entry is named by the AppStream id")
    said = subprocess.run(["desktop-file-validate", entry_path], capture_output=True, text=True)
    print("desktop-file-validate:", said.stdout + said.stderr or "no remarks")
    check(said.returncode == 0 and not said.stdout.strip(), "desktop-file-validate accepts it")
    entry = desktop_entry(entry_path)
    program = entry.get("Exec", "").split()[0] if entry.get("Exec") else ""
    check(program == "/usr/games/vorsti", "Exec starts /usr/games/vorsti, not " + repr(program))
    check(os.access(os.path.join(root, program.lstrip("/")), os.X_OK),
          "the program the entry starts is in the package")
    icon = entry.get("Icon", "")
    icons = glob.glob(os.path.join(root, "usr/share/icons/hicolor/*/apps", icon + ".png"))
    check(icon and len(icons) >= 3, "the entry's icon is in the package at three sizes")

    info_path = os.path.join(root, "usr/share/metainfo", app_id + ".metainfo.xml")
    check(os.path.isfile(info_path), "the metainfo file is named by the AppStream id")
    said = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", info_path],
                          capture_output=True, text=True)
    print("appstreamcli:", said.stdout + said.stderr)
    check(said.returncode == 0, "appstreamcli validate --no-net accepts the metainfo")
    info = ET.parse(info_path).getroot()
    check(info.findtext("id") == app_id, "the metainfo's id")
    launch = info.find("launchable")
    check(launch is not None and launch.get("type") == "desktop-id"
          and launch.text == app_id + ".desktop", "it launches the package's desktop entry")
    check(info.findtext("metadata_license") and info.findtext("project_license"),
          "license tags")
    check(info.findtext("description/p"), "a description")
    release = info.find("releases/release")
    check(release is not None and release.get("version") == field(deb, "Version")
          and re.fullmatch(r"\d{4}-\d\d-\d\d", release.get("date") or ""),
          "the release is the package's version, with a date")
    rating = info.find("content_rating")
    gambling = rating.find("content_attribute[@id='money-gambling']") if rating is not None else None
    check(rating is not None and rating.get("type", "").startswith("oars-")
          and gambling is not None and gambling.text in ("mild", "moderate", "intense"),
          "the content rating tells of the betting")
    images = info.findall("screenshots/screenshot/image")
    check(images, "screenshots")
    for image in images:
        name = image.text.rsplit("/", 1)[-1]
        made = os.path.join(screenshots, name)
        size = png_size(made) if os.path.isfile(made) else None
        check(size is not None, "the media generator made the screenshot " + name)
        if size and image.get("width"):
            check(size == (int(image.get("width")), int(image.get("height"))),
                  "%s is %s as the metainfo says, not %s"
                  % (name, size, (image.get("width"), image.get("height"))))
    return done()


def lintian(out):
    need("lintian")
    said = subprocess.run(["lintian", "--info", "--display-info", "--fail-on", "error",
                           the_deb(out)], capture_output=True, text=True)
    print(said.stdout + said.stderr)
    tags = [line for line in said.stdout.splitlines() if re.match(r"[EWIPX]: ", line)]
    check(said.returncode == 0 and not [t for t in tags if t.startswith("E: ")],
          "lintian reports no error")
    return done()


def snapshot(root):
    seen = {}
    for top, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(top, name)
            st = os.lstat(path)
            seen[os.path.relpath(path, root)] = (st.st_mode, st.st_size, st.st_mtime_ns)
    return seen


def play(out):
    need("dpkg-deb", "dbus-run-session", "xvfb-run", "xauth", "setpriv")
    try:
        import pyatspi  # noqa: F401  (the player script needs it)
    except ImportError:
        print("not installed: python3-pyatspi")
        return SKIP
    # Under /tmp, not the build folder: the player may not reach into a build under /root.
    scratch = tempfile.mkdtemp(prefix="vorsti-package-play-")
    os.chmod(scratch, 0o755)
    root, home = os.path.join(scratch, "root"), os.path.join(scratch, "home")
    os.makedirs(home)
    player_script = os.path.join(scratch, "play_save.py")
    shutil.copy(os.path.join(HERE, "play_save.py"), player_script)
    os.chmod(player_script, 0o644)
    unpack(the_deb(out), root)
    # Nothing of the install may be written to, as after `apt install`.
    subprocess.run(["chmod", "-R", "a-w", root], check=True)
    before = snapshot(root)

    as_player = []
    if os.geteuid() == 0:
        os.chown(home, NOBODY, NOBODY)
        as_player = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups",
                     "--"]
    # A player's plain session: none of the test run's display, platform or folder settings.
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8",
           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "ALSOFT_DRIVERS": "null"}
    name = "Testiura"
    command = as_player + ["dbus-run-session", "--", "xvfb-run", "-a", "-s",
                           "-screen 0 1024x768x24", "/usr/bin/python3",
                           player_script, "save", name,
                           os.path.join(root, "usr/games/vorsti")]
    try:
        played = subprocess.run(command, env=env, cwd=home, timeout=240)
        check(played.returncode == 0, "a new game saved and the game quit (exit %d)"
              % played.returncode)
    except subprocess.TimeoutExpired:
        check(False, "the round ended within four minutes")

    saves = os.path.join(home, ".local/share/vorsti/Data/Tilanteet")
    found = sorted(os.listdir(saves)) if os.path.isdir(saves) else []
    print("in", saves, ":", found)
    check(name + ".sav" in found and os.path.getsize(os.path.join(saves, name + ".sav")) > 0,
          "the save is in the player's ~/.local/share/vorsti/Data/Tilanteet")
    after = snapshot(root)
    changed = sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))
    check(not changed, "nothing written under the install: %s" % changed[:10])
    if failures:
        print("left for a look:", scratch)
    else:
        writable_again(root)
        shutil.rmtree(scratch)
    return done()


def main():
    commands = {"build": (build, 2), "contents": (contents, 2), "metadata": (metadata, 3),
                "lintian": (lintian, 1), "play": (play, 1)}
    if len(sys.argv) < 2 or sys.argv[1] not in commands \
            or len(sys.argv) != 2 + commands[sys.argv[1]][1]:
        print(__doc__)
        return 2
    function, _ = commands[sys.argv[1]]
    return function(*sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
