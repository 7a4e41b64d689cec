"""Orca, the screen reader, listening to the real karvel: one private Xvfb and one D-Bus session
holding openbox (without a window manager the window is never activated and Orca says
nothing), speech-dispatcher writing every utterance to a file instead of a sound card, Orca with
its default settings, and karvel with Qt's accessibility bridge on.

What Orca speaks is read from its debug log, whose "SPEECH OUTPUT" lines are exactly the texts it
sends to speech-dispatcher; speech-dispatcher's own file is kept to show what reached the
synthesizer. Orca block-buffers its debug file, so it writes into a pseudo-terminal that is read
as it goes.
"""

import os
import pty
import random
import re
import signal
import subprocess
import threading
import time

from karvel_session import (DBUS_RUN_SESSION, XDOTOOL, Accessibility, Failure, Input, Karvel,
                            XServer, _become_subreaper, _kill_group, _read_line, _reap_orphans,
                            poll)

ORCA = "/usr/bin/orca"
OPENBOX = "/usr/bin/openbox"
SPEECH_DISPATCHER = "/usr/bin/speech-dispatcher"
SYSTEM_SPEECHD_CONF = "/etc/speech-dispatcher/speechd.conf"

# Orca runs one screen reader per user: started while another Orca of the same user runs (a
# developer's own, or another test run's), it says so in its output and ends with status 1. The
# test waits that long for the other one to end, as long as another run of the test takes.
OTHER_ORCA_WAIT = 150.0
OTHER_ORCA_SAYS = "Another screen reader process is already running"

# One utterance; its text may run over several lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{'established'", re.DOTALL)
SPEECH_START = "SPEECH OUTPUT: '"


def other_orcas():
    """The process ids of this user's Orcas, found the way Orca finds them: by process name."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm") as f:
                if f.read().strip() != "orca":
                    continue
            if os.stat(f"/proc/{entry}").st_uid == os.getuid():
                found.append(int(entry))
        except OSError:
            continue  # ended while being looked at
    return sorted(found)


class OtherOrca(Failure):
    """Another Orca of this user kept this session's Orca from starting."""


class Bus:
    """A private session bus that lives until stop(); its address is read from the shell that
    holds it open."""

    def __init__(self, env, log_path):
        self.env, self.log_path, self.proc, self.address = env, log_path, None, None

    def start(self, timeout=20.0):
        read_end, write_end = os.pipe()
        script = f'printf "%s\\n" "$DBUS_SESSION_BUS_ADDRESS" >&{write_end}; ' \
                 f'exec {write_end}>&-; exec sleep infinity'
        with open(self.log_path, "ab") as log:
            self.proc = subprocess.Popen([DBUS_RUN_SESSION, "--", "/bin/bash", "-c", script],
                                         pass_fds=(write_end,), env=self.env,
                                         stdin=subprocess.DEVNULL, stdout=log,
                                         stderr=subprocess.STDOUT, start_new_session=True)
        os.close(write_end)
        try:
            self.address = _read_line(read_end, time.monotonic() + timeout)
        finally:
            os.close(read_end)
        if not self.address:
            raise Failure(f"dbus-run-session gave no bus address within {timeout:.0f} s")
        return self

    def stop(self):
        _kill_group(self.proc, grace=2.0)


class SpeechLog:
    """Orca's debug output, read from a pseudo-terminal into memory as it is written."""

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        self.slave_path = os.ttyname(slave)
        self.slave = slave
        self.copy_path = copy_path
        self.lines = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        pending = ""
        with open(self.copy_path, "ab") as copy:
            while True:
                try:
                    data = os.read(self.master, 65536)
                except OSError:
                    return
                if not data:
                    return
                copy.write(data)
                pending += data.decode(errors="replace").replace("\r\n", "\n")
                spoken = []
                while True:
                    match = SPEECH.search(pending)
                    if match is None:
                        start = pending.find(SPEECH_START)
                        pending = pending[start:] if start >= 0 else pending[-len(SPEECH_START):]
                        break
                    spoken.append(match.group(1))
                    pending = pending[match.end():]
                if spoken:
                    with self.lock:
                        self.lines.extend(spoken)

    def spoken(self):
        with self.lock:
            return list(self.lines)

    def close(self):
        for fd in (self.slave, self.master):
            try:
                os.close(fd)
            except OSError:
                pass


def _speech_home(home, speech_file):
    """A HOME in which speech-dispatcher logs every utterance to speech_file and plays none."""
    conf = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    with open(SYSTEM_SPEECHD_CONF) as f:
        system = f.read()
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write(system + '\nAddModule "filelog" "sd_generic" "filelog.conf"\n'
                'DefaultModule filelog\nLanguageDefaultModule "en" "filelog"\n'
                'AudioOutputMethod "libao"\n')
    with open(os.path.join(conf, "modules", "filelog.conf"), "w") as f:
        f.write(f'GenericExecuteSynth "echo \\\'$DATA\\\' >> {speech_file}"\n'
                'AddVoice "en" "MALE1" "en"\nGenericLanguage "en" "en"\n')


class OrcaSession:
    """Xvfb, the bus, openbox, speech-dispatcher, Orca and then karvel; stop() ends them all
    and is safe to call at any point."""

    def __init__(self, binary, workdir):
        self.binary = os.path.abspath(binary)
        self.workdir = workdir
        self.xserver = XServer(os.path.join(workdir, "xvfb.log"))
        self.bus = self.karvel = self.a11y = self.input = self.speech = self.env = None
        self.helpers = []
        self.orca = None
        self.orca_log_from = 0
        self.speech_file = os.path.join(workdir, "speech.txt")

    def _env(self, display):
        home = os.path.join(self.workdir, "home")
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "QT_FATAL_WARNINGS", "XDG_CONFIG_HOME",
                            "XDG_DATA_HOME", "XDG_CACHE_HOME")}
        env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                   GTK_A11Y="atspi", NO_AT_BRIDGE="0")
        return env

    def _spawn(self, name, args, env):
        log = open(os.path.join(self.workdir, f"{name}.log"), "ab")
        proc = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT, start_new_session=True)
        log.close()
        self.helpers.append(proc)
        return proc

    def start(self, timeout=40.0):
        _become_subreaper()
        for tool in (ORCA, OPENBOX, SPEECH_DISPATCHER, XDOTOOL, DBUS_RUN_SESSION):
            if not os.access(tool, os.X_OK):
                raise Failure(f"{tool} is missing; scripts/setup installs it")
        self.xserver.start()
        display = self.xserver.display
        self.input = Input(display)
        env = self._env(display)
        _speech_home(env["HOME"], self.speech_file)
        self.bus = Bus(env, os.path.join(self.workdir, "bus.log")).start()
        env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        self._spawn("openbox", [OPENBOX, "--sm-disable"], env)
        self._spawn("speech-dispatcher", [SPEECH_DISPATCHER, "-s", "-t", "0"], env)
        self.speech = SpeechLog(os.path.join(self.workdir, "orca-debug.log"))
        self._start_orca(env, timeout)
        self.env = env
        self.a11y = Accessibility(display, self.bus.address, timeout)
        return self.start_karvel(None, timeout)

    def start_karvel(self, language, timeout=40.0):
        """Starts karvel in this session with LANGUAGE set to language (None for the C locale),
        once the one started before has ended and left the accessibility tree."""
        if self.karvel is not None:
            self.karvel.stop()
            ok, _ = poll(self._karvel_in_tree, lambda there: not there, timeout)
            if not ok:
                raise Failure(f"the ended karvel was still in the accessibility tree after "
                              f"{timeout:.0f} s")
        self.karvel = Karvel(self.binary, self.xserver.display, self.workdir, language).start(
            bus_address=self.bus.address, env=self.env)
        self.a11y.find_application("Karvel", self.karvel, timeout)
        return self

    def _karvel_in_tree(self):
        desktop = self.a11y.pyatspi.Registry.getDesktop(0)
        desktop.clearCache()
        try:
            return any(app is not None and app.name == "Karvel"
                       for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)))
        except Exception:  # noqa: BLE001 (an application leaving the bus as it is read)
            return True

    def _start_orca(self, env, timeout):
        """Starts Orca once no other Orca of this user runs, waiting OTHER_ORCA_WAIT at most for
        that; Orca is ready once it has said its welcome. Two test runs that start their Orcas
        at the same moment may each see the other and both end: each waits and tries again."""
        deadline = time.monotonic() + OTHER_ORCA_WAIT
        told = False
        while True:
            others = other_orcas()
            if others and not told:
                print(f"      another Orca of this user runs (pid {self._pids(others)}); "
                      f"waiting up to {OTHER_ORCA_WAIT:.0f} s for it to end", flush=True)
                told = True
            ok, others = poll(other_orcas, lambda pids: not pids,
                              max(0.0, deadline - time.monotonic()), interval=0.5)
            if not ok:
                raise Failure(f"another Orca of this user (pid {self._pids(others)}) was still "
                              f"running after {OTHER_ORCA_WAIT:.0f} s: Orca runs one screen "
                              "reader per user, so this test cannot start its own; end that "
                              "Orca, or run the test once it has ended")
            log = os.path.join(self.workdir, "orca.log")
            self.orca_log_from = os.path.getsize(log) if os.path.exists(log) else 0
            self.orca = self._spawn("orca", [ORCA, "--debug-file", self.speech.slave_path,
                                             "-d", "braille"], env)
            try:
                if not self.wait_for_speech(lambda lines: bool(lines), timeout):
                    raise Failure(f"Orca said nothing within {timeout:.0f} s; see {self.workdir}")
                return
            except OtherOrca:
                if time.monotonic() >= deadline:
                    raise Failure(f"another Orca of this user kept this test's Orca from starting "
                                  f"for {OTHER_ORCA_WAIT:.0f} s: Orca runs one screen reader "
                                  "per user, so this test cannot start its own") from None
                time.sleep(random.uniform(0.5, 3.0))  # out of step with the other run

    @staticmethod
    def _pids(pids):
        return ", ".join(str(p) for p in pids)

    def wait_for_speech(self, accept, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if accept(self.speech.spoken()):
                return True
            status = self.orca.poll()
            if status is not None:
                with open(os.path.join(self.workdir, "orca.log"), errors="replace") as log:
                    log.seek(self.orca_log_from)  # this Orca's output, not an earlier one's
                    if OTHER_ORCA_SAYS in log.read():
                        raise OtherOrca("another Orca of this user kept this test's Orca from "
                                        "starting")
                raise Failure(f"Orca ended with status {status}; see {self.workdir}")
            time.sleep(0.05)
        return accept(self.speech.spoken())

    def stop(self):
        if self.karvel is not None:
            self.karvel.stop()
        if self.orca is not None and self.orca.poll() is None:
            # Orca leaves on SIGTERM only once it sees another event; a key press gives it one.
            try:
                os.killpg(self.orca.pid, signal.SIGTERM)
                if self.input is not None:
                    self.input.run("key", "shift")
                self.orca.wait(timeout=3)
            except (ProcessLookupError, subprocess.TimeoutExpired, Failure):
                pass
        for proc in reversed(self.helpers):
            _kill_group(proc, grace=2.0)
        if self.bus is not None:
            self.bus.stop()
        self.xserver.stop()
        if self.speech is not None:
            self.speech.close()
        _reap_orphans()
