"""Runs the real karvel binary in a private X server and reads it back the way a student and a
screen reader meet it: real X input through xdotool, the accessibility tree through pyatspi and
the pixels on the screen through ImageMagick's import.

Everything started here is started in its own process group and ended by that group, so that a
failing check, an exception or a signal never leaves an X server, a bus or a karvel behind.
"""

import ctypes
import os
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

XDOTOOL = "/usr/bin/xdotool"
IMPORT = "/usr/bin/import"
XVFB = "/usr/bin/Xvfb"
DBUS_RUN_SESSION = "/usr/bin/dbus-run-session"

# Another developer's X server lives there; never take it even when it happens to be free.
RESERVED_DISPLAYS = {55}

SILVER = (192, 192, 192)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)


# The face the window is designed in; the checks of its exact pixels measure them in it.
DESIGN_FACE = "DejaVu Sans"


def design_face_missing(pattern="sans-serif", points=9):
    """None where fontconfig answers the pattern with the design face, else the one sentence
    that says which font the pixels are measured in."""
    answer = subprocess.run(["fc-match", "-f", "%{family[0]}", pattern],
                            capture_output=True, text=True, check=False).stdout.strip()
    if answer == DESIGN_FACE:
        return None
    return (f"the window's font is {DESIGN_FACE} {points} pt and these pixels are measured in it, "
            f"but this machine's fontconfig gives {answer or 'no font'} for {pattern}: install "
            "fonts-dejavu-core (scripts/setup does)")


class Failure(Exception):
    """The program or its surroundings did not do what the test needs; the text says why."""


def poll(read, accept, timeout, interval=0.05):
    """Reads until accept(value) holds or the deadline passes; returns (accepted, last value)."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if accept(value):
            return True, value
        if time.monotonic() >= deadline:
            return False, value
        time.sleep(interval)


def _kill_group(proc, grace=5.0):
    """Ends a process started with start_new_session=True together with its whole group."""
    if proc is None:
        return
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, grace)):
        if proc.poll() is not None:
            break
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            break
        try:
            proc.wait(timeout=wait)
        except subprocess.TimeoutExpired:
            continue
    # Helpers the group leader left behind (a bus daemon, say) still carry its group id.
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


def _read_line(fd, deadline):
    """One line from a pipe, read whole: the writer may send it in pieces (Xvfb writes the
    number and the newline separately, and dies if the pipe is closed in between). Empty if the
    writer closes the pipe first or the deadline passes."""
    data = b""
    while b"\n" not in data:
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            return ""
        piece = os.read(fd, 4096)
        if not piece:
            return ""
        data += piece
    return data.split(b"\n", 1)[0].decode().strip()


def _display_candidates():
    start = random.Random(os.getpid() ^ time.monotonic_ns()).randrange(200, 900)
    for n in list(range(start, 1000)) + list(range(100, start)):
        if n in RESERVED_DISPLAYS:
            continue
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        yield n


class XServer:
    """A private Xvfb on the first free display number; -noreset keeps the server (and the root
    window property that names the accessibility bus) alive when its first clients leave."""

    def __init__(self, log_path, width=1024, height=768):
        self.size = (width, height)
        self.log_path = log_path
        self.proc = None
        self.display = None

    def start(self, timeout=20.0):
        deadline = time.monotonic() + timeout
        for n in _display_candidates():
            if time.monotonic() >= deadline:
                break
            read_end, write_end = os.pipe()
            # -displayfd reports the number back only once the server accepts connections, so
            # there is nothing to sleep for; another server that took the number first makes
            # this one exit and the pipe close empty.
            with open(self.log_path, "ab") as log:
                proc = subprocess.Popen(
                    [XVFB, f":{n}", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                     "-screen", "0", f"{self.size[0]}x{self.size[1]}x24"],
                    pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                    start_new_session=True)
            os.close(write_end)
            try:
                answer = _read_line(read_end, deadline)
            finally:
                os.close(read_end)
            if answer == str(n):
                self.proc, self.display = proc, f":{n}"
                return self
            _kill_group(proc, grace=2.0)
        raise Failure(f"could not start Xvfb on a free display within {timeout:.0f} s")

    def stop(self):
        _kill_group(self.proc)
        self.proc = None


class Karvel:
    """The real binary, inside its own dbus-run-session, with Qt's accessibility bridge on."""

    def __init__(self, binary, display, workdir, language, env=None, args=()):
        self.binary = binary
        self.args = list(args)
        self.language = language
        self.display = display
        self.extra_env = env or {}
        self.log_path = os.path.join(workdir, "karvel.log")
        self.runtime_dir = os.path.join(workdir, "runtime")
        self.proc = None
        self.bus_address = None

    def start(self, timeout=20.0, bus_address=None, env=None):
        """Starts karvel in a session bus of its own, or on bus_address with env (a desktop
        session that other programs share) when that is given."""
        os.makedirs(self.runtime_dir, mode=0o700, exist_ok=True)
        shared = env is not None
        env = dict(env if shared else os.environ)
        # The unit tests run under QT_QPA_PLATFORM=offscreen; this program must draw on the real
        # X server, or nothing on the screen, in the input or in the tree would be real.
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_FATAL_WARNINGS"):
            env.pop(name, None)
        env.update(DISPLAY=self.display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if not shared:
            env["XDG_RUNTIME_DIR"] = self.runtime_dir
        # The language is the test's choice, never the machine's: LANGUAGE names it, and the
        # locale variables that could name another are dropped.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
            env.pop(name, None)
        env.update(LANG="C.UTF-8", **({"LANGUAGE": self.language} if self.language else {}))
        env.update(self.extra_env)
        if bus_address is not None:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
            with open(self.log_path, "wb") as log:
                self.proc = subprocess.Popen(
                    [self.binary, *self.args], env=env, stdin=subprocess.DEVNULL, stdout=log,
                    stderr=subprocess.STDOUT, start_new_session=True)
            self.bus_address = bus_address
            return self
        read_end, write_end = os.pipe()
        # The shell tells us the private session bus's address, then becomes karvel, so the
        # status dbus-run-session ends with is karvel's own. bash, because the pipe's descriptor
        # may have two digits.
        script = f'printf "%s\\n" "$DBUS_SESSION_BUS_ADDRESS" >&{write_end}; ' \
                 f'exec {write_end}>&-; exec "$0" "$@"'
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen(
                [DBUS_RUN_SESSION, "--", "/bin/bash", "-c", script, self.binary, *self.args],
                pass_fds=(write_end,), env=env, stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, start_new_session=True)
        os.close(write_end)
        try:
            address = _read_line(read_end, time.monotonic() + timeout)
        finally:
            os.close(read_end)
        if not address:
            raise Failure("dbus-run-session gave no session bus address within "
                          f"{timeout:.0f} s; its output:\n{self.log_tail()}")
        self.bus_address = address
        return self

    def exit_status(self):
        return self.proc.poll()

    def wait(self, timeout):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def log_tail(self, lines=30):
        try:
            with open(self.log_path, errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return "(no output)"

    def report(self):
        """What became of karvel and what it printed, for a failed run's report."""
        status = self.exit_status()
        return (("karvel is still running" if status is None else
                 f"karvel ended with status {status}") + f"; its output:\n{self.log_tail()}")

    def stop(self):
        _kill_group(self.proc)


class Accessibility:
    """The AT-SPI view of the program. Values are read afresh on every call: pyatspi keeps no
    main loop running here, so cached names and states would go stale."""

    def __init__(self, display, session_bus, timeout):
        os.environ["DISPLAY"] = display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session_bus
        try:
            import gi  # noqa: PLC0415
            gi.require_version("Atspi", "2.0")
            from gi.repository import Gio, GLib  # noqa: PLC0415
        except (ImportError, ValueError) as e:
            raise Failure(f"{sys.executable} cannot load PyGObject with Atspi ({e}); install "
                          "python3-pyatspi and run this with the system /usr/bin/python3") from e
        # libatspi ends the whole process (g_error) when it cannot reach the accessibility bus,
        # which would skip every clean-up. So the bus is asked for and reached here first, where
        # a failure is an ordinary one, and libatspi is then told its address directly.
        os.environ["AT_SPI_BUS_ADDRESS"] = self._accessibility_bus(Gio, GLib, session_bus, timeout)
        try:
            import pyatspi  # noqa: PLC0415 (must come after the environment above)
        except ImportError as e:
            raise Failure(f"pyatspi cannot be loaded by {sys.executable} ({e}); "
                          "install python3-pyatspi and run this with /usr/bin/python3") from e
        self.pyatspi = pyatspi
        self.app = None

    @staticmethod
    def _accessibility_bus(Gio, GLib, session_bus, timeout):
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | \
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        deadline = time.monotonic() + timeout
        while True:
            try:
                session = Gio.DBusConnection.new_for_address_sync(session_bus, flags, None, None)
                reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                          "GetAddress", None, GLib.VariantType("(s)"),
                                          Gio.DBusCallFlags.NONE, 5000, None)
                address = reply.unpack()[0]
                Gio.DBusConnection.new_for_address_sync(address, flags, None, None).close_sync(None)
                session.close_sync(None)
                return address
            except GLib.Error as e:
                if time.monotonic() >= deadline:
                    raise Failure(
                        "the accessibility bus is unavailable: org.a11y.Bus on the private "
                        f"session bus gave no reachable address within {timeout:.0f} s "
                        f"({e.message}); at-spi2-core and dbus must be installed") from None
            time.sleep(0.1)

    def find_application(self, name, process, timeout):
        """Waits for the application to appear on the accessibility bus with a showing window."""
        desktop = self.pyatspi.Registry.getDesktop(0)
        last_error = None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if process.exit_status() is not None:
                raise Failure(f"karvel ended with status {process.exit_status()} before its "
                              f"window appeared; its output:\n{process.log_tail()}")
            try:
                desktop.clearCache()
                for i in range(desktop.childCount):
                    app = desktop.getChildAtIndex(i)
                    if app is not None and app.name == name:
                        self.app = app
                        if self.window() is not None:
                            return app
            except Exception as e:  # the bus may still be coming up
                last_error = e
            time.sleep(0.1)
        raise Failure(
            "the accessibility bus is unavailable, or karvel never registered on it: no showing "
            f"window of an application named {name!r} on the AT-SPI desktop after {timeout:.0f} s"
            + (f" (last error: {last_error})" if last_error else "")
            + "; at-spi2-core and dbus must be installed. karvel's output:\n" + process.log_tail())

    def refresh(self):
        self.app.clearCache()

    def window(self):
        self.refresh()
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "frame" and self.showing(child):
                return child
        return None

    def process_id(self):
        return self.app.get_process_id()

    def descendants(self):
        """Every node under the application, freshly read, in tree order."""
        self.refresh()
        out = []

        def walk(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    out.append(child)
                    walk(child)

        walk(self.app)
        return out

    def find(self, role, name=None, description=None):
        """The one node with this role and name or description; a clear failure otherwise."""
        hits = [n for n in self.descendants() if n.getRoleName() == role
                and (name is None or n.name == name)
                and (description is None or n.description == description)]
        if len(hits) != 1:
            what = f"{role} named {name!r}" if name is not None else \
                f"{role} described as {description!r}"
            raise Failure(f"expected exactly one {what} in the accessibility tree, "
                          f"found {len(hits)}")
        return hits[0]

    def name(self, node):
        node.clearCache()
        return node.name

    def text(self, node):
        node.clearCache()
        return node.queryText().getText(0, -1)

    def extents(self, node):
        node.clearCache()
        e = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def has_state(self, node, state):
        node.clearCache()
        return node.getState().contains(state)

    def showing(self, node):
        return self.has_state(node, self.pyatspi.STATE_SHOWING)

    def focused(self, node):
        return self.has_state(node, self.pyatspi.STATE_FOCUSED)

    def enabled(self, node):
        return self.has_state(node, self.pyatspi.STATE_ENABLED)


def centre(rect):
    x, y, w, h = rect
    return (x + w // 2, y + h // 2)


class Input:
    """Real X input events, as a student's mouse and keyboard make them."""

    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)

    def run(self, *args):
        result = subprocess.run([XDOTOOL, *map(str, args)], env=self.env, capture_output=True,
                                text=True, timeout=30)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result.stdout

    def click(self, x, y):
        self.run("mousemove", x, y, "click", 1)

    def double_click(self, x, y):
        # Well inside the double-click interval, at one spot: the X server sends press, release,
        # press, release and the toolkit makes a double click of the second pair.
        self.run("mousemove", x, y, "click", "--repeat", 2, "--delay", 60, 1)

    def key(self, *keysyms):
        self.run("key", "--delay", 30, *keysyms)

    def windows_of(self, pid):
        out = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--pid", str(pid)],
                             env=self.env, capture_output=True, text=True, timeout=30).stdout
        return [w for w in out.split() if w.strip()]

    def geometry(self, window):
        """(left, top, width, height) of an X window, as the X server has it."""
        out = self.run("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def resize(self, window, width, height):
        self.run("windowsize", window, width, height)


class Picture:
    """A piece of the screen: rows of (r, g, b) read from a binary PPM."""

    def __init__(self, left, top, width, height, rgb):
        self.left, self.top, self.width, self.height, self.rgb = left, top, width, height, rgb

    def pixel(self, x, y):
        """The colour at screen position (x, y)."""
        i = ((y - self.top) * self.width + (x - self.left)) * 3
        return tuple(self.rgb[i:i + 3])

    def write_png(self, path):
        raw = b"".join(b"\0" + self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
                       for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + \
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            f.write(chunk(b"IEND", b""))

    def dark_runs(self, rect, dark=110):
        """The lengths of the horizontal runs of dark pixels in rect. Their mean is the width of
        the text's vertical strokes, which bold type roughly doubles whatever the text says."""
        x0, y0, w, h = rect
        runs = []
        for y in range(y0, y0 + h):
            run = 0
            for x in range(x0, x0 + w):
                r, g, b = self.pixel(x, y)
                if (299 * r + 587 * g + 114 * b) // 1000 < dark:
                    run += 1
                elif run:
                    runs.append(run)
                    run = 0
            if run:
                runs.append(run)
        return runs


def read_ppm(data, left=0, top=0):
    """A Picture from a binary PPM (P6, 8 bits), placed at (left, top) on the screen."""
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum value; whitespace-separated
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure(f"unexpected picture header {fields!r}")
    w, h = int(fields[1]), int(fields[2])
    return Picture(left, top, w, h, data[pos:pos + w * h * 3])


class Screen:
    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)

    def grab(self, left, top, width, height):
        result = subprocess.run(
            [IMPORT, "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth", "8",
             "ppm:-"], env=self.env, capture_output=True, timeout=30)
        if result.returncode != 0:
            raise Failure(f"import could not grab the screen: {result.stderr.decode().strip()}")
        return read_ppm(result.stdout, left, top)


class Session:
    """Xvfb, then karvel inside its own session bus, then its accessibility tree; stop() ends all
    of them and is safe to call at any point."""

    def __init__(self, binary, language=None, env=None, args=()):
        """language: the value of LANGUAGE for karvel, e.g. "de"; None for the C locale. env:
        variables karvel gets besides its session's own (a desktop's settings, say). args: its
        command line's options."""
        self.binary = os.path.abspath(binary)
        self.language = language
        self.env = env
        self.args = args
        self.workdir = tempfile.mkdtemp(prefix="karvel-e2e-")
        self.xserver = XServer(os.path.join(self.workdir, "xvfb.log"))
        self.karvel = None
        self.a11y = None
        self.input = None
        self.screen = None

    def start(self, startup_timeout=30.0):
        _become_subreaper()
        if not os.access(self.binary, os.X_OK):
            raise Failure(f"no executable karvel at {self.binary}")
        for tool in (XVFB, XDOTOOL, IMPORT, DBUS_RUN_SESSION):
            if not os.access(tool, os.X_OK):
                raise Failure(f"{tool} is missing; scripts/setup installs it")
        self.xserver.start()
        display = self.xserver.display
        self.input = Input(display)
        self.screen = Screen(display)
        self.karvel = Karvel(self.binary, display, self.workdir, self.language, self.env,
                             self.args).start()
        self.a11y = Accessibility(display, self.karvel.bus_address, startup_timeout)
        self.a11y.find_application("Karvel", self.karvel, startup_timeout)
        return self

    def stop(self):
        if self.karvel is not None:
            self.karvel.stop()
        self.xserver.stop()
        _reap_orphans()
        shutil.rmtree(self.workdir, ignore_errors=True)


def _become_subreaper():
    """The bus daemons detach from dbus-run-session; as the subreaper this process gets them
    back when they are orphaned, so that it can collect them instead of leaving zombies."""
    PR_SET_CHILD_SUBREAPER = 36
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass  # only tidiness is lost; the process groups are still ended


def _reap_orphans(timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.05)


def raise_on_signals():
    """Turns SIGTERM and SIGHUP into SystemExit, so that the finally clauses that end the
    processes run also when the test is stopped from outside."""

    def stop(signum, _frame):
        raise SystemExit(128 + signum)

    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, stop)
