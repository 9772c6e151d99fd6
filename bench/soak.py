# SPDX-License-Identifier: GPL-3.0-or-later
"""A classroom soak (a benchmark, not a test): the built program driven for a
long time by random clicks, keys, drags and menu choices, through every
activity and many topics, as a class of children would leave it. The class
has children in its progress file (from tests/data), so "Who is playing?"
is answered, games are written, and the teacher's Children and Progress
windows are used; now and then another program holds the progress file
for a while, as a database browser with an edit open does.

    bash bench/soak.sh [MINUTES] [BUILD_DIR] [SEED]

Runs in a private desktop (tests/e2e/session.sh) and reports:
  - crashes: the program ended without being asked (restarted, and the soak
    goes on). Each is kept in BUILD_DIR/soak-crashes/, named by the seed:
    the run's log, and the backtrace of every thread from its core dump
    (gdb), or the sanitizer's report that the log already holds;
  - hangs: the program did not answer the accessibility bus within 10 s
    (its event loop stopped), and the slowest answer seen;
  - warnings: every line of output that is a Qt warning, critical or fatal
    message, or not a log line of the program at all, and sounds missing;
  - resident memory (VmRSS) every 30 s: first, last, max, and its range
    after the first 5 minutes of warm-up;
  - the progress file at the end: children, games kept, and whether games
    were left waiting.
"""
import collections
import os
import random
import re
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Atspi, Desktop, Failure, Program, click, click_at, key, move_to, type_text  # noqa: E402
from gi.repository import GLib  # noqa: E402

ACTIVITIES = ["Words", "Quiz", "Puzzle", "Memory (1 player)", "Memory (2 players)", "Snap (2 players)", "Sentences"]
OPTIONS = ["Show voice recorder", "Shuffle", "Captions", "Puzzle", "Snap", "Children...", "Progress..."]
PICTURE_MENU = ["Topic", "Words", "Quiz", "Puzzle", "Memory 1", "Memory2", "Snap", "Sentences"]
# The players' keys the names dialog is given below come up more often.
KEYS = list("abcdefghijklmnopqrstuvwxyz") + ["a", "l"] * 8 + [
    "A", "L", "space", "Return", "Escape", "Left", "Right", "Up", "Down", "Tab", "BackSpace", "ctrl+p"]
# How a random click picks its widget, by role.
CLICK_WEIGHTS = {
    Atspi.Role.IMAGE: 6, Atspi.Role.PUSH_BUTTON: 3, Atspi.Role.TOGGLE_BUTTON: 2, Atspi.Role.LABEL: 2,
    Atspi.Role.RADIO_BUTTON: 1, Atspi.Role.CHECK_BOX: 1, Atspi.Role.ENTRY: 1, Atspi.Role.TEXT: 1,
    Atspi.Role.SCROLL_BAR: 1, Atspi.Role.SLIDER: 1,
}
DISMISS = ["No", "Cancel", "Cancelar", "OK", "Close", "Cerrar"]
SAMPLE_EVERY_S = 30
WARM_UP_S = 300
ANSWER_TIMEOUT_S = 10


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


class Soak:
    def __init__(self, build, seconds, seed, tmp):
        self.build = build
        self.seconds = seconds
        self.seed = seed
        self.rng = random.Random(seed)
        self.tmp = tmp
        self.runs = 0
        self.p = None
        self.actions = collections.Counter()
        self.lost = 0  # actions whose widget went away first
        self.crashes = []
        self.hangs = 0
        self.slowest = 0.0
        self.samples = []  # (seconds since the start, KiB)
        self.logs = []
        self.ended = None  # the exit code after End
        self.holder = None  # another program's connection holding the progress file
        self.holds = 0
        # A class: children in a progress file made by the program's first version.
        data = os.path.join(tmp, "home", ".local", "share", "zarandel")
        os.makedirs(data)
        self.progress = os.path.join(data, "progress.sqlite")
        here = os.path.dirname(os.path.abspath(__file__))
        shutil.copy2(os.path.join(here, "..", "tests", "data", "progress-v1.sqlite"), self.progress)
        # A stub browser: Help's link must not start a real one.
        bin_dir = os.path.join(tmp, "bin")
        os.makedirs(bin_dir)
        with open(os.path.join(bin_dir, "xdg-open"), "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(os.path.join(bin_dir, "xdg-open"), 0o755)
        # A crash leaves a core in the program's folder (the home it runs
        # in), for a backtrace; a sanitizer build writes none (it reports
        # on the output instead) and keeps its own reports going to the log.
        _, hard = resource.getrlimit(resource.RLIMIT_CORE)
        resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))
        self.kept = os.path.join(build, "soak-crashes")
        self.env = {
            "ASAN_OPTIONS": "abort_on_error=1:disable_coredump=1:detect_leaks=0",
            "UBSAN_OPTIONS": "print_stacktrace=1",
            "PATH": bin_dir + os.pathsep + os.environ["PATH"],
            # Each line says what kind of message it is.
            "QT_MESSAGE_PATTERN": "%{type} %{category}: %{message}",
        }

    # ---- The program

    def start(self):
        self.runs += 1
        log = os.path.join(self.tmp, f"run{self.runs}.log")
        self.logs.append(log)
        self.p = Program(os.path.join(self.build, "zarandel"), os.path.join(self.tmp, "home"), log, self.env)
        self.p.wait_log(r"zarandel\.startup: main window shown$", 30)
        self.topic_loaded = False

    def check_alive(self):
        code = self.p.process.poll()
        if code is None:
            return True
        self.crashes.append((self.elapsed(), code, self.p.tail(30)))
        where = self.keep_crash(code)
        print(f"{self.elapsed():7.0f} s  the program ended, code {code}; kept in {where}; started again", flush=True)
        self.p.stop()
        self.start()
        return False

    def keep_crash(self, code):
        """The run's log and a backtrace of every thread, kept past the soak
        with the seed that led there."""
        folder = os.path.join(self.kept, f"seed{self.seed}-run{self.runs}-{self.elapsed():.0f}s")
        os.makedirs(folder, exist_ok=True)
        shutil.copy(self.logs[-1], os.path.join(folder, "program.log"))
        home = os.path.join(self.tmp, "home")
        cores = [os.path.join(home, f) for f in os.listdir(home) if f == "core" or f.startswith("core.")]
        with open(os.path.join(folder, "README.txt"), "w") as f:
            f.write(f"exit code {code} at {self.elapsed():.0f} s of the soak, program run {self.runs}\n"
                    f"replay: bash bench/soak.sh {self.seconds / 60:g} {self.build} {self.seed}\n"
                    f"core dumps found: {len(cores)} (backtrace.txt); a sanitizer's report is in program.log\n")
        for core in cores:
            with open(os.path.join(folder, "backtrace.txt"), "a") as out:
                subprocess.run(["gdb", "-batch", "-nx", "-ex", "thread apply all bt", "-ex", "info registers",
                                os.path.join(self.build, "zarandel"), core],
                               stdout=out, stderr=subprocess.STDOUT, check=False, timeout=300)
            os.remove(core)  # the next crash must not find this one
        return folder

    def probe(self):
        """How long the program takes to answer over the accessibility bus."""
        began = time.monotonic()
        try:
            app = self.p.app()
            app.get_child_count()
            app.get_name()
        except GLib.Error:
            if self.p.process.poll() is None and time.monotonic() - began < ANSWER_TIMEOUT_S / 2:
                # Refused at once rather than timed out: the program is on
                # its way out (a crash writing its core), not hanging.
                try:
                    self.p.process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    pass
            if self.p.process.poll() is None:
                self.hangs += 1
                print(f"{self.elapsed():7.0f} s  no answer within {ANSWER_TIMEOUT_S} s", flush=True)
            return
        self.slowest = max(self.slowest, time.monotonic() - began)

    def sample(self):
        kib = rss_kib(self.p.pid)
        if kib is not None:
            self.samples.append((self.elapsed(), kib))
            print(f"{self.elapsed():7.0f} s  {kib / 1024:6.1f} MiB  {sum(self.actions.values())} actions", flush=True)

    def elapsed(self):
        return time.monotonic() - self.began

    # ---- Windows

    def windows(self):
        app = self.p.app()
        out = []
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and w.get_state_set().contains(Atspi.StateType.SHOWING):
                out.append(w)
        return out

    def dialogs(self):
        return [w for w in self.windows() if w.get_role() == Atspi.Role.DIALOG]

    def dismiss_dialogs(self):
        """Closes what stands in the way of the menus, as a teacher would."""
        for _ in range(8):
            dialogs = self.dialogs()
            if not dialogs:
                return True
            dialog = dialogs[-1]
            if self.fill_names(dialog) or self.who_is_playing(dialog):
                continue
            buttons = [n for n in self.p.showing(dialog)
                       if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() in DISMISS
                       and n.get_state_set().contains(Atspi.StateType.SENSITIVE)]
            if buttons:
                click(self.rng.choice(buttons))
            else:
                key("Escape")
            self.p.skip_log()
            time.sleep(0.3)  # the dialog's own short wait before it closes
        return not self.dialogs()

    def fill_names(self, dialog):
        """The players' names dialog, filled in properly most times so the
        two-player games get played."""
        names = {n.get_name(): n for n in self.p.showing(dialog)}
        if "Player 1 name" not in names or self.rng.random() < 0.2:
            return False
        for field, text in (("Player 1 name", "Ana"), ("Player 1 key", "A"),
                            ("Player 2 name", "Luis"), ("Player 2 key", "L")):
            if field in names and names[field].get_state_set().contains(Atspi.StateType.SENSITIVE):
                click(names[field])
                key("ctrl+a", "BackSpace")
                type_text(text)
        for option in ("Player 1 red", "Player 2 blue"):
            if option in names:
                click(names[option])
        ok = [n for n in self.p.showing(dialog) if n.get_name() == "OK" and n.get_role() == Atspi.Role.PUSH_BUTTON]
        if ok:
            click(ok[0])
        return True

    def who_is_playing(self, dialog):
        """A child picks their own picture, most times."""
        if dialog.get_name() != "Who is playing?" or self.rng.random() < 0.15:
            return False
        children = [n for n in self.p.showing(dialog)
                    if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() not in ("Nobody", "")]
        if not children:
            return False
        click(self.rng.choice(children))
        self.actions["child chosen"] += 1
        return True

    def hold_or_release(self):
        """Another program takes the progress file for writing, or lets it go."""
        if self.holder is None:
            try:
                holder = sqlite3.connect(self.progress, isolation_level=None, timeout=0.1)
                holder.execute("BEGIN IMMEDIATE")
                holder.execute("INSERT INTO children(name, animal, created) VALUES('Otro', '', 0)")
                self.holder = holder
                self.holds += 1
            except sqlite3.Error:
                pass
        else:
            self.holder.execute("ROLLBACK")
            self.holder.close()
            self.holder = None
        self.actions["file held or let go"] += 1

    def progress_file(self):
        """Children, games and waiting games, as the program left them."""
        try:
            with sqlite3.connect(self.progress) as db:
                children = db.execute("SELECT count(*) FROM children").fetchone()[0]
                games = db.execute("SELECT count(*) FROM games").fetchone()[0]
        except sqlite3.Error as error:
            return f"cannot be read: {error}"
        waiting = os.path.exists(self.progress + ".waiting")
        return f"{children} children, {games} games kept; games left waiting: {'yes' if waiting else 'none'}"

    # ---- What a class does

    def menu(self, menu, entry=None):
        click(self.p.find(menu, Atspi.Role.MENU_ITEM, sensitive=True, timeout=3))
        if entry is None:
            return True
        try:
            item = self.p.find(entry, Atspi.Role.MENU_ITEM, timeout=3)
        except Failure:
            key("Escape")
            return False
        if not item.get_state_set().contains(Atspi.StateType.SENSITIVE):
            key("Escape")
            return False
        click(item)
        return True

    def choose_topic(self):
        if not self.dismiss_dialogs():
            return
        self.menu("Topic")
        first = self.p.find("Mascotas", Atspi.Role.LABEL, timeout=5)
        chooser = self.p.window_of(first)
        titles = [n for n in self.p.showing(chooser) if n.get_role() == Atspi.Role.LABEL and n.get_name()]
        title = self.rng.choice(titles)
        how = self.rng.random()
        self.p.skip_log()
        if how < 0.1:
            click(self.p.find("Cancelar", Atspi.Role.PUSH_BUTTON, root=chooser, timeout=3))
            return
        if how < 0.3:
            click(title)
            click(self.p.find("OK", Atspi.Role.PUSH_BUTTON, root=chooser, sensitive=True, timeout=3))
        else:
            click(title, count=2)
        try:
            self.p.wait_log(r'zarandel\.activity: start 0 "', 5)
            self.topic_loaded = True
        except Failure:
            pass  # a title without a topic file, or the click fell between titles
        self.actions["topic"] += 1

    def start_activity(self):
        if not self.dismiss_dialogs():
            return
        if not self.topic_loaded:
            self.choose_topic()
            return
        self.p.skip_log()
        if self.rng.random() < 0.2:
            how, choice = "picture menu", self.rng.choice(PICTURE_MENU[1:])
            self.menu("*****")
            click(self.p.find(choice, Atspi.Role.IMAGE, timeout=3))
        else:
            how, choice = "menu", self.rng.choice(ACTIVITIES)
            self.menu("Activity", choice)
        print(f"{self.elapsed():7.0f} s  {choice} ({how})", flush=True)
        self.actions["activity"] += 1

    def random_click(self):
        windows = [w for w in self.windows() if w.get_role() != Atspi.Role.MENU]
        if not windows:
            return
        dialogs = [w for w in windows if w.get_role() == Atspi.Role.DIALOG]
        # A modal dialog takes every click; otherwise the children mostly
        # play in the main window, now and then in the picture menu, the
        # recorder or Help.
        main = [w for w in windows if w.get_role() == Atspi.Role.FRAME and w.get_name().startswith("Zarandel")]
        if dialogs:
            window = dialogs[-1]
        elif main and self.rng.random() < 0.85:
            window = main[0]
        else:
            window = self.rng.choice(windows)
        nodes = [n for n in self.p.showing(window) if n.get_role() in CLICK_WEIGHTS]
        if not nodes:
            return
        node = self.rng.choices(nodes, [CLICK_WEIGHTS[n.get_role()] for n in nodes])[0]
        box = node.get_extents(Atspi.CoordType.SCREEN)
        if box.width <= 0 or box.height <= 0:
            return
        x = box.x + self.rng.randrange(box.width)
        y = box.y + self.rng.randrange(box.height)
        click_at(x, y, count=2 if self.rng.random() < 0.05 else 1)
        self.actions["click"] += 1

    def drag(self):
        frame = [w for w in self.windows()
                 if w.get_role() == Atspi.Role.FRAME and w.get_name().startswith("Zarandel")]
        if not frame:
            return
        box = frame[0].get_extents(Atspi.CoordType.SCREEN)
        x0, y0 = box.x + self.rng.randrange(box.width), box.y + 20 + self.rng.randrange(max(1, box.height - 20))
        x1, y1 = box.x + self.rng.randrange(box.width), box.y + 20 + self.rng.randrange(max(1, box.height - 20))
        move_to(x0, y0)
        subprocess.run(["xdotool", "mousedown", "1"], check=False)
        move_to((x0 + x1) // 2, (y0 + y1) // 2)
        move_to(x1, y1)
        subprocess.run(["xdotool", "mouseup", "1"], check=False)
        self.actions["drag"] += 1

    def act(self):
        r = self.rng.random()
        if r < 0.60:
            self.random_click()
        elif r < 0.72:
            key(self.rng.choice(KEYS))
            self.actions["key"] += 1
        elif r < 0.75:
            type_text(self.rng.choice(["Ana", "Luis", "ZZ", "q", "Mia", "1234"]))
            self.actions["typing"] += 1
        elif r < 0.80:
            self.drag()
        elif r < 0.84:
            if self.dismiss_dialogs():
                self.menu("Options", self.rng.choice(OPTIONS))
                self.actions["options"] += 1
        elif r < 0.855:
            if self.dismiss_dialogs():
                self.menu("Players")
                self.actions["players"] += 1
        elif r < 0.865:
            if self.dismiss_dialogs():
                self.menu("Help")
                self.actions["help"] += 1
        elif r < 0.88:
            if self.dismiss_dialogs():
                self.menu("Activity")  # opened and left: the game pauses and goes on
                key("Escape")
                self.actions["menu left"] += 1
        elif r < 0.89:
            self.hold_or_release()
        else:
            # The children watch and listen for a moment.
            time.sleep(self.rng.uniform(0.5, 3))
            self.actions["pause"] += 1

    # ---- The run

    def run(self):
        self.began = time.monotonic()
        Atspi.set_timeout(ANSWER_TIMEOUT_S * 1000, ANSWER_TIMEOUT_S * 1000)
        self.start()
        next_sample = SAMPLE_EVERY_S
        next_activity = 0
        episode = 0
        while self.elapsed() < self.seconds:
            if self.elapsed() >= next_sample:
                self.sample()
                next_sample += SAMPLE_EVERY_S
            try:
                if self.elapsed() >= next_activity:
                    episode += 1
                    if episode % 4 == 1:
                        self.choose_topic()
                    self.start_activity()
                    next_activity = self.elapsed() + self.rng.uniform(20, 50)
                else:
                    self.act()
            except (Failure, GLib.Error):
                self.lost += 1
            self.probe()
            self.check_alive()
        self.sample()
        self.finish()

    def finish(self):
        if self.holder is not None:
            self.hold_or_release()  # let go: the program's end writes what waited
        ended = None
        try:
            if not self.dismiss_dialogs():
                print("still open at the end: " + ", ".join(
                    f"{w.get_role_name()} {[n.get_name() for n in self.p.showing(w)][:12]}" for w in self.dialogs()))
            elif self.menu("End"):
                ended = self.p.wait_exit(20)
        except (Failure, GLib.Error) as error:
            print(f"End: {error}")
        if ended is None:
            self.check_alive()
        elif ended != 0:
            self.crashes.append((self.elapsed(), ended, self.p.tail(30)))
            self.keep_crash(ended)
        self.p.stop()
        self.ended = ended

    def report(self):
        warnings = collections.Counter()
        missing = collections.Counter()
        starts = collections.Counter()
        topics = set()
        for log in self.logs:
            with open(log, "rb") as f:
                for line in f.read().decode("utf-8", "replace").splitlines():
                    m = re.match(r'^info zarandel\.activity: start (\d) "(\w+)"$', line)
                    if m:
                        starts[ACTIVITIES[int(m[1])]] += 1
                        topics.add(m[2])
                    elif re.match(r"^info zarandel\.sound: play .* missing$", line):
                        missing[line] += 1
                    elif not re.match(r"^(debug|info) ", line):
                        warnings[re.sub(r"\d+", "N", line)] += 1
        minutes = self.elapsed() / 60
        print(f"\nsoak: {minutes:.1f} min, {sum(self.actions.values())} actions "
              f"({', '.join(f'{k} {v}' for k, v in self.actions.most_common())}), {self.lost} lost")
        print("activity starts: " + ", ".join(f"{a} {starts[a]}" for a in ACTIVITIES))
        print(f"topics played: {len(topics)}")
        print(f"crashes: {len(self.crashes)}; program runs: {self.runs}; End: code {self.ended}; seed {self.seed}")
        if self.crashes:
            print(f"  kept, with backtraces, in {self.kept}")
        for at, code, tail in self.crashes:
            print(f"  at {at:.0f} s, code {code}:\n{tail}")
        print(f"hangs (no answer within {ANSWER_TIMEOUT_S} s): {self.hangs}; slowest answer {self.slowest:.2f} s")
        print(f"progress file held by another program {self.holds} times; at the end: {self.progress_file()}")
        print(f"warnings on the output: {sum(warnings.values())}; sounds missing: {sum(missing.values())}")
        for line, n in (warnings + missing).most_common(20):
            print(f"  {n} x {line}")
        if self.samples:
            mib = [kib / 1024 for _, kib in self.samples]
            warm = [kib / 1024 for at, kib in self.samples if at >= WARM_UP_S] or mib
            print(f"resident memory, {len(mib)} samples every {SAMPLE_EVERY_S} s: first {mib[0]:.1f} MiB, "
                  f"last {mib[-1]:.1f}, max {max(mib):.1f}; after {WARM_UP_S // 60} min "
                  f"{min(warm):.1f}-{max(warm):.1f} MiB")
            print("  " + " ".join(f"{m:.1f}" for m in mib))
        return 1 if self.crashes or self.hangs else 0


def main():
    build = os.path.abspath(sys.argv[1])
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else int(time.time())
    print(f"soak of {build}/zarandel for {minutes:g} min, seed {seed}", flush=True)
    with tempfile.TemporaryDirectory(prefix="zarandel-soak.") as tmp, Desktop():
        soak = Soak(build, minutes * 60, seed, tmp)
        try:
            soak.run()
        finally:
            if soak.p is not None:
                soak.p.stop()
        return soak.report()


if __name__ == "__main__":
    sys.exit(main())
