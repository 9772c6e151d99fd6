# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program, used as a child and a teacher would use it.

    bash tests/e2e/session.sh tests/e2e/end_to_end.py BUILD_DIR

First run, a new user: the splash, the main window and the tune played to
the end at the sound server; the topic chooser opening by itself; a topic
chosen and loaded (the title the window manager shows); a word heard; a
whole Quiz answered, one wrong pick included, up to "¿De nuevo?"; "No"
back to Words, which answers again; "End". Second run, a copy of the
program whose topic file is damaged, and a damaged settings file: the
error message, another topic loading, a settings file mended.

Every step waits for what the program does (a line of its log, a window or
a widget showing); the log's tail is printed when one does not come.
"""
import contextlib
import csv
import io
import os
import re
import shutil
import sys
import tempfile
import wave

from desktop import Atspi, Desktop, Failure, Program, click, click_at

LABEL = Atspi.Role.LABEL
PICTURE = Atspi.Role.IMAGE
BUTTON = Atspi.Role.PUSH_BUTTON
MENU_ITEM = Atspi.Role.MENU_ITEM


def captions(data_folder, code):
    """The words under a topic's pictures, as its topic file gives them."""
    with open(os.path.join(data_folder, code + ".txt"), "rb") as f:
        rows = list(csv.reader(io.StringIO(f.read().decode("cp1252"))))
    count = int(rows[0][0])
    return [row[1] for row in rows[1:1 + count]]


def clear_point(p, node):
    """A point of node that no smaller widget of its window covers (the
    caption floats over the pictures). Whatever spans the whole page the
    node is on is a page, behind it."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    page = node.get_parent().get_extents(Atspi.CoordType.SCREEN)
    window = p.window_of(node)
    behind = [node]
    while behind[-1] != window:
        behind.append(behind[-1].get_parent())
    others = []
    for other in p.showing(window):
        b = other.get_extents(Atspi.CoordType.SCREEN)
        spans_page = b.x <= page.x and b.y <= page.y and b.x + b.width >= page.x + page.width \
            and b.y + b.height >= page.y + page.height
        if other not in behind and not spans_page:
            others.append((b.x, b.y, b.x + b.width, b.y + b.height))
    for fx, fy in ((2, 2), (1, 1), (3, 1), (1, 3), (3, 3), (2, 1), (2, 3), (1, 2), (3, 2)):
        x, y = box.x + box.width * fx // 4, box.y + box.height * fy // 4
        if not any(left <= x < right and top <= y < bottom for left, top, right, bottom in others):
            return x, y
    raise Failure(f"{node.get_name()!r} is covered")


def click_picture(p, name):
    x, y = clear_point(p, p.find(name, PICTURE))
    click_at(x, y)


def choose(p, menu, entry=None):
    """A menu of the menu bar, and one of its entries."""
    click(p.find(menu, MENU_ITEM, sensitive=True))
    if entry is not None:
        click(p.find(entry, MENU_ITEM, sensitive=True))


def end(p):
    choose(p, "End")
    code = p.wait_exit()
    if code != 0:
        raise Failure(f"the program ended with code {code} after End")


def check_output(p):
    """No sound missing, and nothing on the output but the program's log."""
    for line in p.lines():
        if re.match(r"^zarandel\.sound: play .* missing$", line):
            raise Failure(f"a sound is missing: {line}")
        if not line.startswith("zarandel."):
            raise Failure(f"unexpected output: {line}")


@contextlib.contextmanager
def running(p):
    """The program for a run of steps: its last lines are printed when a
    step fails, and it is stopped in any case."""
    try:
        yield p
    except Failure:
        print(f"---- the last lines of the program's output:\n{p.tail()}", file=sys.stderr)
        raise
    finally:
        p.stop()


def ends_cleanly(p, home):
    """End from the menu bar: a clean exit, a quiet output, settings kept."""
    end(p)
    check_output(p)
    check_settings(home)


def speech_end_ms(path):
    """Where a voice's last spoken sound ends: the last sample above the
    level the pack calls quiet."""
    with wave.open(path) as w:
        frames = w.readframes(w.getnframes())
        rate = w.getframerate()
    samples = memoryview(frames).cast("h")
    last = max((i for i in range(len(samples)) if abs(samples[i]) > 98), default=0)
    return last * 1000 // rate


def check_praises_heard(p, build):
    """The next voice may cut a praise only in the silence after its speech:
    the sound server played each to its last spoken sound."""
    ends = [re.match(r"^zarandel\.sound\.output: (?:cut|finished) (.*[\\/](gen1\d\d\.wav)) after \d+ ms, "
                     r"played (\d+) ms", line) for line in p.lines()]
    ends = [m for m in ends if m]
    if not ends:
        raise Failure("no praise was played to an end or cut")
    for m in ends:
        needed = speech_end_ms(os.path.join(build, "Sounds", m[2]))
        if int(m[3]) < needed:
            raise Failure(f"{m[2]} was cut after {m[3]} ms of sound; its speech ends at {needed} ms")


def check_settings(home):
    path = os.path.join(home, ".config", "zarandel", "settings.txt")
    with open(path, "rb") as f:
        text = f.read()
    if not re.fullmatch(rb"(-?\d+\n){7}", text):
        raise Failure(f"the settings file is not seven numbers: {text!r}")


def new_user(build, tmp):
    """A first start, a topic, a word, a whole Quiz and "¿De nuevo?"."""
    home = os.path.join(tmp, "home1")
    with running(Program(os.path.join(build, "zarandel"), home, os.path.join(tmp, "first.log"))) as p:
        p.wait_log(r"^zarandel\.startup: settings: cannot open ")
        p.wait_log(r"^zarandel\.startup: splash painted$")
        p.wait_log(r"^zarandel\.startup: main window shown$")
        p.wait_log(r"^zarandel\.sound: play Music\.wav found$")

        # The chooser opens by itself while the tune plays; the child
        # listens to the end, then picks "Los días" and OK.
        days = p.find("Los días", LABEL)
        chooser = p.window_of(days)
        p.heard("Music.wav")
        click(days)
        p.wait_log(r"^zarandel\.sound: play Menu[\\/]Title18\.wav found$")
        click(p.find("OK", BUTTON, root=chooser, sensitive=True))
        p.wait_log(r'^zarandel\.activity: start 0 "Days"$')
        p.wait_title("Zarandel - Los días")

        words = captions(os.path.join(build, "Data"), "Days")
        click_picture(p, words[2])
        p.wait_log(r"^zarandel\.sound: play Days[\\/]Days2\.wav found$")
        p.heard("Days/Days2.wav")

        choose(p, "Activity", "Quiz")
        p.wait_log(r'^zarandel\.activity: start 1 "Days"$')
        for question in range(len(words)):
            # The prompt names the item asked; the child answers once it
            # has been heard, when the program takes clicks again.
            k = int(p.wait_log(r"^zarandel\.sound: play Days[\\/]Days3(\d\d)\.wav found$")[1])
            p.heard(f"Days/Days3{k:02}.wav")
            if question == 0:
                wrong = (k + 1) % len(words)
                click_picture(p, words[wrong])
                p.wait_log(rf"^zarandel\.sound: play Days[\\/]Days1{wrong:02}\.wav found$")
                p.wait_log(rf"^zarandel\.sound: play Days[\\/]Days3{k:02}\.wav found$")
                p.heard(f"Days/Days3{k:02}.wav")
            click_picture(p, words[k])
            praise = "gen110" if question == len(words) - 1 else "gen10[1-9]"
            p.wait_log(rf"^zarandel\.sound: play {praise}\.wav found$")

        p.wait_log(r"^zarandel\.sound: play FG001\.wav found$")
        check_praises_heard(p, build)
        again = p.find("¿De nuevo?", LABEL)
        click(p.find("No", BUTTON, root=p.window_of(again)))
        p.wait_log(r"^zarandel\.sound: play gen001\.wav found$")
        p.wait_log(r'^zarandel\.activity: start 0 "Days"$')
        p.gone(again)
        click_picture(p, words[4])
        p.wait_log(r"^zarandel\.sound: play Days[\\/]Days4\.wav found$")
        p.heard("Days/Days4.wav")

        ends_cleanly(p, home)


def damaged_files(build, tmp):
    """A topic file cut short and a settings file of junk."""
    folder = os.path.join(tmp, "program")
    os.makedirs(folder)
    shutil.copy2(os.path.join(build, "zarandel"), folder)
    shutil.copytree(os.path.join(build, "Data"), os.path.join(folder, "Data"))
    for name in ("Pictures", "Sounds", "Fonts", "Vocabulary"):
        os.symlink(os.path.join(build, name), os.path.join(folder, name))
    # More items promised than given, and a quotation mark never closed.
    with open(os.path.join(folder, "Data", "Pets.txt"), "wb") as f:
        f.write(b'12\r\n"el perro","un perro"\r\n"el gato","un ga')
    home = os.path.join(tmp, "home2")
    os.makedirs(os.path.join(home, ".config", "zarandel"))
    with open(os.path.join(home, ".config", "zarandel", "settings.txt"), "wb") as f:
        f.write(b"\xff\xfe-1\x00\n\x07\x07")

    with running(Program(os.path.join(folder, "zarandel"), home, os.path.join(tmp, "damaged.log"))) as p:
        p.wait_log(r'^zarandel\.startup: settings: read ".*settings\.txt" ended early$')
        p.wait_log(r"^zarandel\.startup: main window shown$")

        click(p.find("Mascotas", LABEL), count=2)
        p.wait_log(r"^zarandel\.startup: topic file Pets\.txt .*never closed")
        message = p.find("There was an error loading the file!", LABEL)
        titles = p.window_titles()
        if "Zarandel" not in titles or any("Mascotas" in t for t in titles):
            raise Failure(f"window titles after a failed load: {titles}")
        click(p.find("OK", BUTTON, root=p.window_of(message)))
        p.gone(message)

        # The program goes on: the teacher picks another topic.
        choose(p, "Topic")
        click(p.find("Colores", LABEL), count=2)
        p.wait_log(r'^zarandel\.activity: start 0 "Colour"$')
        p.wait_title("Zarandel - Colores")

        ends_cleanly(p, home)


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="zarandel-e2e.") as tmp, Desktop():
        try:
            new_user(build, tmp)
            print("first start, a topic, a word, a whole Quiz, ¿De nuevo?: passed")
            damaged_files(build, tmp)
            print("a damaged topic file and settings file: passed")
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
