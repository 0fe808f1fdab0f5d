"""Plays the start of the first-year chapter as a screen reader meets it,
through the accessibility tree (AT-SPI) only, with real keys for typing.

Usage: atspi_probe.py POMRIN FIRST_MESSAGE  (run by atspi_test.sh)
"""
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

POMRIN, FIRST_MESSAGE = sys.argv[1], sys.argv[2]
game = None
heard = []  # (event type, detail, text) of the text events told


def fail(why):
    print(f"FAIL: {why}", file=sys.stderr)
    if game is not None:
        if game.poll() is None:
            print("  the game still runs", file=sys.stderr)
            game.kill()
        else:
            print(f"  the game ended with status {game.returncode}", file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find, seconds=60):
    """Polls until find() gives something; a loaded machine may take long."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = find()
        except (GLib.GError, LookupError, RuntimeError, subprocess.TimeoutExpired):
            found = None
        if found:
            return found
        if game is not None and game.poll() is not None:
            fail(f"{what}: the game ended first")
        time.sleep(0.2)
    fail(f"{what} (waited {seconds} s)")


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def find(node, role, name=None, showing=True):
    """The first object of the role (and name) under node, depth first."""
    for child in children(node):
        state = child.getState()
        if child.getRole() == role and (name is None or child.name == name) and (
                not showing or state.contains(pyatspi.STATE_SHOWING)):
            return child
        found = find(child, role, name, showing)
        if found is not None:
            return found
    return None


def the_game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "pomrin" in (app.name or ""):
            return app
    return None


def window(app, title):
    for child in children(app):
        if child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def x_window(title):
    """The X window of that title, brought forward for the keys."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return None
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=False, timeout=30)
    return found[0]


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1), text.caretOffset


def on_text_event(event):
    heard.append((event.type, event.detail1, str(event.any_data)))


pyatspi.Registry.registerEventListener(on_text_event, "object:text-changed:insert", "object:text-caret-moved")
errors = tempfile.TemporaryFile()
game = subprocess.Popen([POMRIN], stderr=errors)

app = wait_for("the game on the accessibility bus", the_game, 90)
title = wait_for("the title window", lambda: next(
    (w for w in children(app) if (w.name or "").startswith("ポムリン学園 ver.2") and w.getRole() == pyatspi.ROLE_FRAME),
    None), 90)
start = wait_for("the start button Ver.1", lambda: find(title, pyatspi.ROLE_PUSH_BUTTON, "Ver.1\u3000スタート"))
start.queryAction().doAction(0)

chapter = wait_for("the first-year window", lambda: window(app, "ポムリン学園 - 麗しの1年生"), 60)
if chapter.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the chapter's window is a {chapter.getRoleName()}, not a frame")
if find(chapter, pyatspi.ROLE_FILLER, showing=False) is not None:
    fail("the chapter's window holds a nameless filler")

# The rumour box, found by the label beside it, typed into with real keys.
rumour = wait_for("the text box named 噂", lambda: find(chapter, pyatspi.ROLE_TEXT, "噂"))
state = rumour.getState()
# Qt's bridge tells a multi-line box and says nothing of one line.
if not state.contains(pyatspi.STATE_EDITABLE) or state.contains(pyatspi.STATE_MULTI_LINE):
    fail(f"the box named 噂 is no editable one-line text: {[pyatspi.stateToString(s) for s in state.getStates()]}")
if text_of(rumour) != ("Text2", 0):
    fail(f"the box named 噂 reads {text_of(rumour)!r}, not ('Text2', 0)")
wait_for("the chapter's window in front", lambda: x_window("^ポムリン学園 - 麗しの1年生$"))
rumour.queryComponent().grabFocus()
wait_for("the focus in the box named 噂", lambda: rumour.getState().contains(pyatspi.STATE_FOCUSED))
subprocess.run(["xdotool", "key", "--delay", "50", "End"], check=True)
subprocess.run(["xdotool", "type", "--delay", "50", "abc"], check=True)
subprocess.run(["xdotool", "key", "--delay", "50", "Left"], check=True)
wait_for("the typed text and the caret in the tree", lambda: text_of(rumour) == ("Text2abc", 7))
wait_for("the typing told as it happened", lambda: "".join(
    text for kind, _, text in heard if kind == "object:text-changed:insert").endswith("abc"))
wait_for("the caret's moves told", lambda: any(
    kind == "object:text-caret-moved" and where == 7 for kind, where, _ in heard))

# A training click opens a message box: an alert whose text is the message.
train = wait_for("the training button 文系学問", lambda: find(chapter, pyatspi.ROLE_PUSH_BUTTON, "文系学問"))
train.queryAction().doAction(0)
alert = wait_for("a message box in the tree", lambda: find(app, pyatspi.ROLE_ALERT), 60)
if alert.name != "ポムリン学園":
    fail(f"the message box is named {alert.name!r}")
said = wait_for("the message's text", lambda: find(alert, pyatspi.ROLE_LABEL))
message = said.queryText().getText(0, -1)
if message != FIRST_MESSAGE:
    fail(f"the message box reads {message!r}, the game said {FIRST_MESSAGE!r}")
if alert.description != FIRST_MESSAGE:
    fail(f"the message box describes itself as {alert.description!r}")
if find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK") is None:
    fail("the message box has no OK button")

# Five days, five messages, each answered by its OK button's Press action
# (keys pressed as the game ends could be left in Qt's queue to the bus);
# then the close box.
answered = set()
for day in range(1, 6):
    box = wait_for(f"message box {day}", lambda: next(
        (a for a in [find(app, pyatspi.ROLE_ALERT)] if a is not None and a.path not in answered), None), 60)
    answered.add(box.path)
    ok = wait_for(f"the OK button of message box {day}", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    ok.queryAction().doAction(0)
wait_for("the fifth message box closed, and no sixth open", lambda: find(app, pyatspi.ROLE_ALERT) is None, 60)
time.sleep(1)
if find(app, pyatspi.ROLE_ALERT) is not None:
    fail("a sixth message box opened")
chapter_x = x_window("^ポムリン学園 - 麗しの1年生$")
if chapter_x:
    subprocess.run(["wmctrl", "-i", "-c", chapter_x], check=False)
try:
    game.wait(timeout=30)
except subprocess.TimeoutExpired:
    fail("the game still runs with no window")
if game.returncode != 0:
    errors.seek(0)
    fail(f"the game ended with status {game.returncode}: {errors.read().decode(errors='replace')}")
print("1 passed, 0 failed")
