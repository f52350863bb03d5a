#!/usr/bin/python3
"""The program as a blind student meets it: a real screen reader (Orca, in Russian) on a real
accessibility bus, the program's window on a private X server, and every check made through
AT-SPI or on what Orca said.

Run inside dbus-run-session (scripts/test-a11y does): python3 screen_reader_test.py PROGRAM OUTDIR.
Orca's speech is taken from its debug output (OUTDIR/orca-debug.out); OUTDIR/speech.txt gets
every utterance, one per paragraph, for a person to read.
"""

import os
import re
import subprocess
import sys
import time

PROGRAM = os.path.abspath(sys.argv[1])
OUT = os.path.abspath(sys.argv[2])
os.makedirs(OUT, exist_ok=True)

CAPTION = ".:Kel:. Решение системы уравнений методом Гаусса с выбором главного элемента."
RESULT = "Текущий результат действий"
NEXT = "Далее"
LOG = "Описание решения"

failures = []
processes = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


# ---------------------------------------------------------------------------------------------
# The session: X server, screen reader, program

def start_x():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write],
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(OUT, "xvfb.log"), "w"))
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read)
    processes.append(xvfb)
    os.environ["DISPLAY"] = ":" + number.decode().strip()


def start_window_manager():
    """A window manager gives the keyboard back to the main window when a dialog closes, as on
    every desktop; a bare X server leaves it nowhere."""
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=open(os.path.join(OUT, "openbox.log"), "w"))
    processes.append(wm)


def prepare_environment():
    home = os.path.join(OUT, "home")
    runtime = os.path.join(OUT, "runtime")
    for folder in (home, runtime):
        os.makedirs(folder, exist_ok=True)
    os.chmod(runtime, 0o700)
    os.environ.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_RUNTIME_DIR": runtime,
        "LANG": "ru_RU.UTF-8",
        "LANGUAGE": "ru",
        "LC_ALL": "ru_RU.UTF-8",
    })


DEBUG = os.path.join(OUT, "orca-debug.out")


def start_orca():
    prefs = os.path.join(OUT, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    here = os.path.dirname(os.path.abspath(__file__))
    orca = subprocess.Popen(["/usr/bin/python3", os.path.join(here, "orca_speech_log.py"), DEBUG,
                             "--user-prefs", prefs, "--disable", "braille"],
                            stdout=open(os.path.join(OUT, "orca.log"), "w"),
                            stderr=subprocess.STDOUT)
    processes.append(orca)


def start_program():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR="1")
    program = subprocess.Popen([PROGRAM], env=env, stdout=open(os.path.join(OUT, "program.log"), "w"),
                               stderr=subprocess.STDOUT)
    processes.append(program)
    return program


def stop_all():
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


# ---------------------------------------------------------------------------------------------
# What Orca said

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s?[\[{]", re.S)


def utterances():
    """Everything Orca has spoken so far, in order; continuation lines joined by line feeds."""
    try:
        with open(DEBUG, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except FileNotFoundError:
        return []
    # The debug file indents the continuation lines of a long utterance.
    text = re.sub(r"\n {18}", "\n", text)
    return UTTERANCE.findall(text)


def words(text):
    return " ".join(text.split())


# ---------------------------------------------------------------------------------------------
# AT-SPI

start_x()
prepare_environment()
start_window_manager()
start_orca()

import gi  # noqa: E402  (the X display and the session must exist first)
gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

events = []


def window_of(node):
    while node is not None and node.getRoleName() not in ("frame", "dialog", "alert", "menu"):
        node = node.parent
    return node.name if node is not None else ""


def on_event(event):
    """(type, detail1, role, name, parent's role, parent's name, window's name)"""
    try:
        source = event.source
        parent = source.parent
        events.append((event.type, event.detail1, source.getRoleName(), source.name,
                       parent.getRoleName() if parent else "", parent.name if parent else "",
                       window_of(source)))
    except Exception:  # an object already gone
        pass


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                       "object:state-changed:showing")


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_until(condition, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump(0.05)
        if condition():
            return True
    return False


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "gauss-stepper":
            return app
    return None


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
        except Exception:
            pass


def find(root, role, name, showing=True):
    for node in descendants(root):
        try:
            if node.getRoleName() == role and node.name == name and (
                    not showing or node.getState().contains(pyatspi.STATE_SHOWING)):
                return node
        except Exception:
            pass
    return None


def frame(name):
    app = application()
    for window in app or []:
        if window is not None and window.name == name:
            return window
    return None


def focused():
    """The role and name of the object that holds the keyboard focus, as AT-SPI tells it."""
    app = application()
    for window in app or []:
        for node in descendants(window):
            try:
                state = node.getState()
                if state.contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "table cell":
                    return node.getRoleName(), node.name
            except Exception:
                pass
    return None


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    pump(0.2)


def log_text():
    memo = find(frame(CAPTION), "text", LOG)
    text = memo.queryText()
    return text.getText(0, text.characterCount)


def focus_on(role, name, presses=16):
    """Tabs until the control holds the keyboard focus."""
    for _ in range(presses):
        if focused() == (role, name):
            return True
        key("Tab")
        pump(0.2)
    return check(focused() == (role, name), "Tab never reached %s «%s»" % (role, name))


def said_since(mark, *texts, timeout=20.0):
    """Whether every text was spoken, whitespace aside, after the utterance number mark. Orca
    answers within a second on an idle machine; on a loaded one its speech was seen to lag
    by more than ten, so a miss is declared only after a generous wait."""
    wanted = [words(t) for t in texts]

    def all_said():
        spoken = words(" \n ".join(utterances()[mark:]))
        return all(w in spoken for w in wanted)

    return wait_until(all_said, timeout)


def spoken_since(mark):
    return utterances()[mark:]


def speech_settled(quiet=1.0, timeout=15.0):
    """Waits until Orca has said nothing new for quiet seconds: the echo of keys typed before
    may still be on its way, and must not be taken for what the next key makes it say."""
    end = time.monotonic() + timeout
    count, since = len(utterances()), time.monotonic()
    while time.monotonic() < end:
        pump(0.1)
        now = len(utterances())
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return


# ---------------------------------------------------------------------------------------------
# The checks

def names_and_roles():
    window = frame(CAPTION)
    cases = [
        ("frame", CAPTION),
        ("panel", "Первоначальные данные, заполните расширенную матрицу"),
        ("table", "Расширенная матрица"),
        ("spin button", "Число переменных"),
        ("text", "Число переменных"),
        ("check box", "Приближённое вычисление"),
        ("spin button", "Число знаков после запятой"),
        ("text", "Число знаков после запятой"),
        ("push button", "Начать"),
        ("push button", "Отмена"),
        ("panel", RESULT),
        ("label", "Коэффициенты строк"),
        ("table", RESULT),
        ("text", LOG),
        ("push button", NEXT),
    ]
    for role, name in cases:
        node = find(window, role, name) if role != "frame" else window
        check(node is not None, "no %s named «%s»" % (role, name))
    # The coefficient labels are hidden before the first step; by name they are numbers, so
    # they are found by what their description says.
    for row in (2, 3, 4):
        described = [n for n in descendants(window)
                     if n.getRoleName() == "label" and n.description == "коэффициент %d-й строки" % row]
        check(len(described) == 1, "coefficient label of row %d: %d found" % (row, len(described)))


def focus_events_since(mark):
    return [e for e in events[mark:] if e[0] == "object:state-changed:focused" and e[1] == 1]


def input_grid():
    """Entering the grid and committing a cell say which cell it is and what it holds."""
    window = frame(CAPTION)
    grid = find(window, "table", "Расширенная матрица")
    # Tab from the log wraps round to the grid (Next is disabled before Start).
    focus_on("text", LOG)
    mark_events, mark_speech = len(events), len(utterances())
    key("Tab")
    check(said_since(mark_speech, "строка 1, столбец 1", "35,8"),
          "entering the input grid: cell not spoken: %r" % spoken_since(mark_speech))
    check(any(e[2] == "table cell" and e[3] == "35,8" for e in focus_events_since(mark_events)),
          "entering the input grid: no focus event for its cell")

    # Typing opens an editor named after its cell; Enter commits, and the cell is read again.
    mark_events, mark_speech = len(events), len(utterances())
    type_text("35.8")
    editor = ("text", "строка 1, столбец 1")
    check(wait_until(lambda: any(e[2:4] == editor for e in focus_events_since(mark_events)), 5),
          "no focus event for a cell editor named «строка 1, столбец 1»")
    speech_settled()
    mark_speech = len(utterances())
    key("Return")
    check(said_since(mark_speech, "строка 1, столбец 1", "35,8"),
          "committing a cell: not spoken: %r" % spoken_since(mark_speech))
    cell = grid.queryTable().getAccessibleAt(0, 0)
    check(cell.name == "35,8", "the committed cell reads %r" % cell.name)
    check(any(e[2] == "table cell" for e in focus_events_since(mark_events)),
          "committing a cell: no focus event for the cell")

    # The arrows read the next cell with its place.
    mark_speech = len(utterances())
    key("Down")
    check(said_since(mark_speech, "строка 2, столбец 1", "27,1"),
          "Down in the input grid: %r" % spoken_since(mark_speech))


def keyboard_popup():
    """The Menu key and Shift+F10 open the result group's menu from a button, item announced."""
    for keys in (["Menu"], ["shift+F10"]):
        focus_on("push button", "Начать")
        mark_events, mark_speech = len(events), len(utterances())
        key(*keys)
        item_said = said_since(mark_speech, "Увеличить")
        item = [e for e in focus_events_since(mark_events) if e[2:4] == ("menu item", "Увеличить")]
        check(item_said and item, "%s on «Начать»: focus events %r, spoken %r" % (
            keys[0], focus_events_since(mark_events), spoken_since(mark_speech)))
        key("Escape")
        pump(0.5)
        check(focused() == ("push button", "Начать"), "after Escape the focus is on %r" % (focused(),))


def whole_solution():
    """Enter on «Начать», then on «Далее»: every click's new log lines are spoken, the focus stays
    on «Далее» and no other control or cell is reported focused."""
    focus_on("push button", "Начать")
    before = ""
    for press in range(1, 17):
        mark_events, mark_speech = len(events), len(utterances())
        key("Return")
        wait_until(lambda: log_text() != before and "= %d =" % press in log_text(), 10)
        now = log_text()
        new = now[len(before):] if now.startswith(before) else now
        before = now
        lines = [line for line in new.split("\n") if line.strip()]
        check(lines and lines[0] == "= %d =" % press, "press %d: log gained %r" % (press, lines[:1]))
        spoken = said_since(mark_speech, *lines, timeout=30)
        check(spoken, "press %d: step not spoken whole; said %r" % (press, spoken_since(mark_speech)))
        expected_focus = ("push button", NEXT) if press < 16 else ("text", LOG)
        pump(0.3)
        check(focused() == expected_focus, "press %d: focus on %r" % (press, focused(),))
        for event in focus_events_since(mark_events):
            check((event[2], event[3]) == expected_focus,
                  "press %d: focus event for %s «%s» (in %s «%s»)" % (press, *event[2:6]))

    # One Enter too many, in the log: nothing changes.
    before = log_text()
    key("Return")
    pump(0.5)
    check(log_text() == before, "a surplus Enter changed the log")

    # The working grid and the log through their interfaces.
    window = frame(CAPTION)
    table = find(window, "table", RESULT).queryTable()
    rows = [["1", "0,05866", "-0,96369", "-0,32961", "0,01397"],
            ["0", "1", "1,36767", "0,56867", "2,15068"],
            ["0", "0", "1", "-0,18704", "0,63626"],
            ["0", "0", "0", "13,3629", "-11,19913"]]
    check((table.nRows, table.nColumns) == (4, 5), "working grid %dx%d" % (table.nRows, table.nColumns))
    for r, row in enumerate(rows):
        got = [table.getAccessibleAt(r, c).name for c in range(5)]
        check(got == row, "working grid row %d: %r" % (r + 1, got))
    log = log_text().split("\n")
    check("x = 0,08418" in log and "Из системы находим:" in log, "log text: %r" % log[-12:])


def enlarged_window():
    """The result group's action opens the menu; its item the enlarged window, whose grid reads
    cell by cell; Escape closes it."""
    window = frame(CAPTION)
    group = find(window, "panel", RESULT)
    action = group.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = next((i for i, n in enumerate(names) if "menu" in n.lower()), None)
    if not check(index is not None, "result group actions: %r" % names):
        return
    mark_speech = len(utterances())
    action.doAction(index)
    check(said_since(mark_speech, "Увеличить"), "menu by action: %r" % spoken_since(mark_speech))
    key("Return")
    check(wait_until(lambda: find(application(), "dialog", RESULT) is not None, 5),
          "the enlarged window did not open")
    dialog = find(application(), "dialog", RESULT)
    big = find(dialog, "table", RESULT)
    working = find(window, "table", RESULT).queryTable()
    table = big.queryTable()
    check((table.nRows, table.nColumns) == (working.nRows, working.nColumns), "enlarged grid size")
    for r in range(table.nRows):
        for c in range(table.nColumns):
            check(table.getAccessibleAt(r, c).name == working.getAccessibleAt(r, c).name,
                  "enlarged cell (%d, %d)" % (c, r))
    for keys, place, text in ((["Tab"], "строка 1, столбец 1", "1"),
                              (["Right"], "строка 1, столбец 2", "0,05866"),
                              (["Down"], "строка 2, столбец 2", "1")):
        mark_speech = len(utterances())
        key(*keys)
        check(said_since(mark_speech, place, text),
              "%s in the enlarged grid: %r" % (keys[0], spoken_since(mark_speech)))
    key("Escape")
    check(wait_until(lambda: find(application(), "dialog", RESULT) is None, 5),
          "Escape did not close the enlarged window")


def self_check():
    """Ctrl+T turns self-check on; Start then asks its question in a dialog that opens with the
    keyboard in the answer field and is read out; an answer typed and Enter give the verdict,
    spoken; Enter again closes the dialog and the step runs, spoken as always."""
    focus_on("push button", "Отмена")
    key("Return")
    pump(0.5)
    mark_speech = len(utterances())
    key("ctrl+t")
    check(said_since(mark_speech, "Проверь себя: включено"), "Ctrl+T: %r" % spoken_since(mark_speech))
    focus_on("push button", "Начать")
    speech_settled()
    mark_speech = len(utterances())
    key("Return")
    if not check(wait_until(lambda: find(application(), "dialog", "Проверь себя") is not None, 10),
                 "no question dialog after Start"):
        return
    check(said_since(mark_speech, "В 1-м столбце ищем главный", "В какой строке он находится?"),
          "the question was not read: %r" % spoken_since(mark_speech))
    check(wait_until(lambda: focused() == ("text", "Ваш ответ"), 5),
          "the question opened with the focus on %r" % (focused(),))
    speech_settled()
    type_text("1")
    speech_settled()
    mark_speech = len(utterances())
    key("Return")
    check(said_since(mark_speech, "Верно"), "the verdict was not read: %r" % spoken_since(mark_speech))
    check(wait_until(lambda: focused() == ("push button", NEXT), 5),
          "after the answer the focus is on %r" % (focused(),))
    speech_settled()
    mark_speech = len(utterances())
    key("Return")
    check(wait_until(lambda: find(application(), "dialog", "Проверь себя") is None, 5),
          "Enter did not close the question")
    check(said_since(mark_speech, "= 1 =", "элемент [1 , 1] = 35,8"),
          "the first step after the question: %r" % spoken_since(mark_speech))
    log = log_text().split("\n")
    check(log[0] == "Режим «Проверь себя»: перед шагами — вопросы.", "log begins %r" % log[:2])
    # Off again, so that what follows meets the program as it was.
    speech_settled()
    mark_speech = len(utterances())
    key("ctrl+t")
    check(said_since(mark_speech, "Проверь себя: выключено"), "Ctrl+T: %r" % spoken_since(mark_speech))


def cancel_and_error():
    """Cancel says what it did; a failing Start is an alert read whole."""
    focus_on("push button", "Отмена")
    mark_speech = len(utterances())
    key("Return")
    check(said_since(mark_speech, "Решение отменено"), "Cancel: %r" % spoken_since(mark_speech))
    focus_on("table", "Расширенная матрица")
    type_text("x")
    key("Return")
    focus_on("push button", "Начать")
    mark_speech = len(utterances())
    key("Return")
    check(said_since(mark_speech, CAPTION[8:], "'x' is not a valid floating point value."),
          "error box: %r" % spoken_since(mark_speech))
    check(find(application(), "alert", "Решение системы уравнений методом Гаусса с выбором главного элемента.")
          is not None, "the error box is no alert")
    key("Return")


def main():
    started = time.monotonic()
    try:
        # Orca greets once it listens.
        if not wait_until(lambda: any("Чтение с экрана" in u for u in utterances()), 30):
            raise SystemExit("Orca did not start: see %s" % DEBUG)
        start_program()
        if not wait_until(lambda: frame(CAPTION) is not None, 30):
            raise SystemExit("the program's window never reached the accessibility bus")
        wait_until(lambda: any(CAPTION in u for u in utterances()), 15)
        subprocess.run(["xdotool", "search", "--sync", "--name", "Kel", "windowactivate", "--sync"],
                       check=True, stdout=subprocess.DEVNULL)
        pump(1)
        for test in (names_and_roles, input_grid, keyboard_popup, whole_solution, enlarged_window,
                     self_check, cancel_and_error):
            print("--", test.__name__, flush=True)
            test()
        # No control that never holds the keyboard was ever reported focused: the working grid is
        # disabled, and so are its cells.
        for event in focus_events_since(0):
            working = event[6] == CAPTION and ("table", RESULT) in ((event[2], event[3]),
                                                                   (event[4], event[5]))
            check(not working, "the working grid reported focused: %r" % (event,))
    finally:
        with open(os.path.join(OUT, "speech.txt"), "w", encoding="utf-8") as f:
            f.write("\n\n".join(utterances()) + "\n")
        stop_all()
    print("screen reader checks: %d failed, %.0f s" % (len(failures), time.monotonic() - started))
    return 1 if failures else 0


sys.exit(main())
