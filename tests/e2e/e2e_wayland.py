#!/usr/bin/python3
"""The real karvel on Wayland with no X server: on a headless weston it must come up natively and
show the worksheet (white problem boxes, silver answer boxes) in weston-screenshooter's picture:
in English the factors stacked, in German (LANGUAGE=de) on one line.
Where it cannot start (a Wayland-only session without the Wayland plugin or without a
compositor, an unknown QT_QPA_PLATFORM) it must say so in one line, naming the package, and exit with status 1.

Usage: /usr/bin/python3 e2e_wayland.py PATH/TO/karvel [PICTURE_DIRECTORY]
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
from operator import not_

# Run from the source tree: leave no __pycache__ in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import (SILVER, WHITE, Failure, _kill_group,  # noqa: E402
                            poll, raise_on_signals, read_ppm)
from karvel_window import BOX_SIZE, WAIT, Checks  # noqa: E402

WESTON = "/usr/bin/weston"
SCREENSHOOTER = "/usr/bin/weston-screenshooter"
CONVERT = "/usr/bin/convert"
PLATFORMS = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms"


def boxes_of(picture, colour):
    """The box-sized areas of exactly this colour in the picture, as (left, top, width, height):
    connected areas at least half a box across and high."""
    w, h = picture.width, picture.height
    rgb = picture.rgb
    want = bytes(colour)
    seen = bytearray(w * h)
    found = []
    for start in range(w * h):
        if seen[start] or rgb[start * 3:start * 3 + 3] != want:
            continue
        stack, seen[start] = [start], 1
        left, right, top, bottom = w, -1, h, -1
        while stack:
            i = stack.pop()
            x, y = i % w, i // w
            left, right, top, bottom = min(left, x), max(right, x), min(top, y), max(bottom, y)
            for n in (i - 1 if x else -1, i + 1 if x + 1 < w else -1, i - w, i + w):
                if 0 <= n < w * h and not seen[n] and rgb[n * 3:n * 3 + 3] == want:
                    seen[n] = 1
                    stack.append(n)
        bw, bh = right - left + 1, bottom - top + 1
        if BOX_SIZE[0] // 2 <= bw <= BOX_SIZE[0] and BOX_SIZE[1] // 2 <= bh <= BOX_SIZE[1]:
            found.append((left, top, bw, bh))
    return found


class Weston:
    """A headless weston on a private socket and runtime directory."""

    def __init__(self, workdir):
        self.runtime = os.path.join(workdir, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.socket = f"karvel-{os.getpid()}"
        self.log = os.path.join(workdir, "weston.log")
        self.proc = None

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        env.update(extra)
        return env

    def start(self):
        with open(self.log, "wb") as log:
            # --debug lets weston-screenshooter take the screen.
            self.proc = subprocess.Popen(
                [WESTON, "--backend=headless-backend.so", "--use-pixman", "--debug",
                 f"--socket={self.socket}", "--idle-time=0"],
                env=self.env(), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                start_new_session=True)
        ok, _ = poll(lambda: os.path.exists(os.path.join(self.runtime, self.socket)), bool, WAIT)
        if not ok:
            raise Failure(f"weston did not come up; its log:\n{open(self.log).read()[-2000:]}")

    def screenshot(self, directory):
        for old in glob.glob(os.path.join(directory, "wayland-screenshot-*.png")):
            os.remove(old)
        subprocess.run([SCREENSHOOTER], env=self.env(), cwd=directory, check=True, timeout=30,
                       capture_output=True)
        png = glob.glob(os.path.join(directory, "wayland-screenshot-*.png"))[0]
        ppm = subprocess.run([CONVERT, png, "-depth", "8", "ppm:-"], check=True, timeout=30,
                             capture_output=True).stdout
        return png, read_ppm(ppm)

    def stop(self):
        _kill_group(self.proc)


def run_briefly(binary, env):
    """karvel where it cannot start: (status, what it printed)."""
    result = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=30,
                            stdin=subprocess.DEVNULL)
    return result.returncode, (result.stdout + result.stderr).strip()


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    raise_on_signals()
    binary = os.path.abspath(argv[1])
    workdir = tempfile.mkdtemp(prefix="karvel-wayland-")
    weston = Weston(workdir)
    karvel = None
    checks = Checks()
    expect = checks.verify
    try:
        for tool in (WESTON, SCREENSHOOTER, CONVERT):
            if not os.access(tool, os.X_OK):
                raise Failure(f"{tool} is missing; scripts/setup installs it")
        weston.start()
        shots = os.path.join(workdir, "shots")
        os.makedirs(shots)
        log_path = os.path.join(workdir, "karvel.log")
        for language, lines in ((None, 2), ("de", 1)):
            env = weston.env(QT_QPA_PLATFORM="wayland")
            for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
                env.pop(name, None)
            env.update(LANG="C.UTF-8", **({"LANGUAGE": language} if language else {}))
            with open(log_path, "wb") as log:
                karvel = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                                          stdout=log, stderr=log, start_new_session=True)

            def worksheet():
                if karvel.poll() is not None:
                    return ("ended", karvel.returncode)
                _, picture = weston.screenshot(shots)
                return (boxes_of(picture, WHITE), boxes_of(picture, SILVER))

            ok, seen = poll(worksheet,
                            lambda c: c[0] != "ended" and len(c[0]) == 5 and len(c[1]) == 10,
                            WAIT * 2, interval=0.3)
            what = "in German" if language else "in English"
            expect(f"karvel runs natively on Wayland and shows the worksheet {what}", ok,
                   f"white and silver boxes seen {seen}; karvel's output:\n"
                   + open(log_path, errors="replace").read()[-2000:])
            if ok:
                tops = sorted({top for _, top, _, _ in seen[0]})
                expect(f"... the five problem boxes on {lines} line{'s' * (lines > 1)}",
                       len(tops) == lines, f"the white boxes {seen[0]}")
            if len(argv) == 3:
                os.makedirs(argv[2], exist_ok=True)
                shutil.copy(weston.screenshot(shots)[0],
                            os.path.join(argv[2], f"wayland-{language or 'en'}.png"))
            _kill_group(karvel)
            # weston takes the window off the screen a moment after its program has ended.
            gone, seen = poll(lambda: boxes_of(weston.screenshot(shots)[1], SILVER), not_,
                              WAIT, interval=0.3)
            expect(f"... and its window is gone once karvel {what} has ended", gone,
                   f"silver boxes still seen {seen}")

        # A system without qt6-wayland: a copy of karvel whose qt.conf points at a plugin
        # folder that has only the X11 plugin.
        bare = os.path.join(workdir, "bare")
        os.makedirs(os.path.join(bare, "plugins", "platforms"))
        os.symlink(os.path.join(PLATFORMS, "libqxcb.so"),
                   os.path.join(bare, "plugins", "platforms", "libqxcb.so"))
        shutil.copy(binary, bare)
        with open(os.path.join(bare, "qt.conf"), "w") as f:
            f.write(f"[Paths]\nPlugins={os.path.join(bare, 'plugins')}\n")
        status, said = run_briefly(os.path.join(bare, "karvel"), weston.env())
        expect("without the Wayland plugin: status 1 and one line naming qt6-wayland",
               status == 1 and len(said.splitlines()) == 1 and "qt6-wayland" in said,
               f"status {status}, output {said!r}")

        status, said = run_briefly(binary, weston.env(WAYLAND_DISPLAY="no-such-compositor"))
        expect("no compositor at WAYLAND_DISPLAY: status 1 and one line naming the display",
               status == 1 and len(said.splitlines()) == 1 and "no-such-compositor" in said,
               f"status {status}, output {said!r}")

        status, said = run_briefly(binary, weston.env(QT_QPA_PLATFORM="nosuchplatform"))
        expect("an unknown QT_QPA_PLATFORM: status 1 and one line naming it",
               status == 1 and len(said.splitlines()) == 1 and "nosuchplatform" in said,
               f"status {status}, output {said!r}")
    except (Failure, subprocess.SubprocessError, OSError) as e:
        checks.error(e)
    finally:
        _kill_group(karvel)
        weston.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
