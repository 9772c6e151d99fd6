# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real zarandel program from outside, as a user would.

Runs inside a private X server and session bus (tests/e2e/session.sh makes
both). The program is started with its logging on; a driver follows its
log, finds windows, pictures, buttons and menu entries by the accessible
names the program gives them (AT-SPI), and clicks and types with xdotool,
so every event passes through the X server, the window manager and Qt as
a child's would.

Shared by the end-to-end test and the classroom soak in bench/.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


class Failure(Exception):
    """Something the program should have done did not happen."""


def _run(*args, **kwargs):
    return subprocess.run(args, check=False, capture_output=True, text=True, **kwargs)


def _wait(what, test, timeout, interval=0.05):
    """Polls test() until it returns something true, for at most timeout s."""
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {timeout} s")
        time.sleep(interval)


class Desktop:
    """The window manager and the accessibility bus on the private display."""

    def __init__(self):
        if not os.environ.get("DISPLAY"):
            raise Failure("no DISPLAY: run under tests/e2e/session.sh")
        # Window titles as the window manager shows them, and real window
        # placement, need a window manager.
        # It is not what we test: one that ends before it is up (seen once,
        # right after another test's X server went away) is started again,
        # and a failure says what it printed.
        self._wm_log = tempfile.TemporaryFile(mode="w+")
        self.wm = self._start_wm()
        _wait("the window manager", self._wm_up, 30)
        # Asking for the desktop starts the accessibility bus; a Qt program
        # only offers its widgets when the bus is there as it starts.
        Atspi.init()
        Atspi.get_desktop(0).get_child_count()

    def _start_wm(self):
        return subprocess.Popen(["openbox", "--sm-disable"], stdout=self._wm_log, stderr=subprocess.STDOUT)

    def _wm_up(self):
        if _run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout.count("window id"):
            return True
        if self.wm.poll() is not None:
            self._wm_log.seek(0)
            print(f"openbox ended ({self.wm.returncode}), started again: {self._wm_log.read().strip()}",
                  file=sys.stderr)
            self.wm = self._start_wm()
        return False

    def close(self):
        self.wm.terminate()
        self.wm.wait()
        self._wm_log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Program:
    """One run of the program with a private home and its log in a file."""

    def __init__(self, executable, home, log_path, env=None):
        self.executable = executable
        self.home = home
        self.log_path = log_path
        self.mark = 0  # waits for log lines look from this line on
        self._lines = []
        self._read = 0
        os.makedirs(home, exist_ok=True)
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        environment = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"):
            environment.pop(name, None)
        environment.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_LOGGING_RULES": "zarandel.*=true",
            "LC_ALL": "C.UTF-8",
        })
        environment.update(env or {})
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen([executable], cwd=home, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.pid = self.process.pid
        self._app = None

    # ---- The log

    def lines(self):
        """Every complete line written so far (read on from where the last
        call stopped: a long run writes megabytes)."""
        with open(self.log_path, "rb") as f:
            f.seek(self._read)
            more = f.read()
        end = more.rfind(b"\n") + 1
        self._read += end
        self._lines += more[:end].decode("utf-8", "replace").splitlines()
        return self._lines

    def tail(self, n=40):
        """The last lines, an unfinished one included."""
        with open(self.log_path, "rb") as f:
            return "\n".join(f.read().decode("utf-8", "replace").splitlines()[-n:])

    def check_running(self):
        code = self.process.poll()
        if code is not None:
            raise Failure(f"the program ended with code {code}")

    def wait_log(self, pattern, timeout=20):
        """The first line from the mark on that matches; moves the mark past it."""
        regex = re.compile(pattern)

        def seen():
            lines = self.lines()
            for i in range(self.mark, len(lines)):
                match = regex.search(lines[i])
                if match:
                    self.mark = i + 1
                    return match
            self.check_running()
            return None

        return _wait(f"no log line /{pattern}/", seen, timeout)

    def skip_log(self):
        """Later waits look only at lines written from now on."""
        self.mark = len(self.lines())

    def heard(self, sound, timeout=20):
        """Waits until the sound output has played `sound` (a file name
        ending, '/' between folders) to the end at the sound server."""
        match = self.wait_log(r"zarandel\.sound\.output: finished .*" + re.escape(sound)
                              + r" after \d+ ms, played (\d+) ms of (\d+)$", timeout)
        played, length = int(match[1]), int(match[2])
        if played < length:
            raise Failure(f"{sound}: only {played} ms of {length} reached the sound server")

    def wait_exit(self, timeout=20):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s") from None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()

    # ---- What the window system shows

    def window_titles(self):
        """_NET_WM_NAME of every visible window of the program."""
        found = _run("xdotool", "search", "--onlyvisible", "--pid", str(self.pid)).stdout.split()
        titles = []
        for window in found:
            out = _run("xprop", "-id", window, "-notype", "_NET_WM_NAME", env={**os.environ, "LC_ALL": "C.UTF-8"})
            match = re.search(r'= "(.*)"$', out.stdout.strip())
            if match:
                titles.append(match[1])
        return titles

    def wait_title(self, title, timeout=20):
        _wait(f"no window titled {title!r} (seen: {self.window_titles()})",
              lambda: title in self.window_titles(), timeout)

    # ---- Accessibility

    def app(self):
        if self._app is None:
            def find():
                desktop = Atspi.get_desktop(0)
                for i in range(desktop.get_child_count()):
                    app = desktop.get_child_at_index(i)
                    if app is not None and app.get_process_id() == self.pid:
                        return app
                self.check_running()
                return None
            self._app = _wait("the program on the accessibility bus", find, 20)
            # Read every state afresh: nothing here listens for the events
            # that would keep a cache up to date.
            self._app.set_cache_mask(Atspi.Cache.NONE)
        return self._app

    def showing(self, root=None):
        """Every showing object under root (the program's windows), depth first."""
        out = []

        def walk(node):
            try:
                if not node.get_state_set().contains(Atspi.StateType.SHOWING):
                    return
                out.append(node)
                for i in range(node.get_child_count()):
                    child = node.get_child_at_index(i)
                    if child is not None:
                        walk(child)
            except gi.repository.GLib.Error:
                pass  # gone while we looked

        if root is None:
            app = self.app()
            for i in range(app.get_child_count()):
                window = app.get_child_at_index(i)
                if window is not None:
                    walk(window)
        else:
            walk(root)
        return out

    def find(self, name, role=None, root=None, timeout=20, sensitive=False):
        """The showing object of that accessible name (and role), waiting for it."""
        def look():
            for node in self.showing(root):
                try:
                    if node.get_name() != name or (role is not None and node.get_role() != role):
                        continue
                    if sensitive and not node.get_state_set().contains(Atspi.StateType.SENSITIVE):
                        continue
                    return node
                except gi.repository.GLib.Error:
                    continue
            self.check_running()
            return None
        what = f"nothing showing named {name!r}" + (f" ({role.value_nick})" if role else "")
        return _wait(what, look, timeout, interval=0.1)

    def gone(self, node, timeout=20):
        def hidden():
            try:
                return not node.get_state_set().contains(Atspi.StateType.SHOWING)
            except gi.repository.GLib.Error:
                return True
        _wait(f"{node.get_name()!r} still showing", hidden, timeout)

    def window_of(self, node):
        """The top-level window (dialog or frame) that holds node."""
        app = self.app()
        while True:
            parent = node.get_parent()
            if parent is None or parent == app or parent.get_role() == Atspi.Role.APPLICATION:
                return node
            node = parent


# ---- Input, through the X server

def centre(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    if box.width <= 0 or box.height <= 0:
        raise Failure(f"{node.get_name()!r} has no area on screen")
    return box.x + box.width // 2, box.y + box.height // 2


def click(node, count=1):
    x, y = centre(node)
    click_at(x, y, count)


def pointer():
    """Where the pointer is now, as (x, y)."""
    found = dict(re.findall(r"(\w+):(\d+)", _run("xdotool", "getmouselocation").stdout))
    return int(found.get("x", -1)), int(found.get("y", -1))


def move_to(x, y):
    """Moves the pointer and waits until the X server has it there. xdotool's
    own --sync waits for the pointer to move, so a second move to where it
    already is would stall for 16 s before giving up."""
    if pointer() != (x, y):
        _run("xdotool", "mousemove", "--sync", str(x), str(y))


def click_at(x, y, count=1, button=1):
    move_to(x, y)
    _run("xdotool", "click", "--repeat", str(count), "--delay", "80", str(button))


def key(*names):
    _run("xdotool", "key", "--delay", "30", *names)


def type_text(text):
    _run("xdotool", "type", "--delay", "30", text)

