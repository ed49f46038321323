#!/usr/bin/env python3
"""Listens to the real quillomat program through the screen reader Orca, driven by the keyboard
alone: from the first field, Tab to the Volume bbl input with every stop's name spoken on the way,
type 10, Tab to its Convert and press Space, which speaks what was converted, then the row's
results ("10 bbl" before "1.59"), while the focus stays on the button; Tab to each result, which is
read whole (1.59, not 1.5; 420, not 42); then Tab on to Reset, whose Space says "All fields
cleared" within two seconds, the focus staying on Reset.

Everything runs in places of its own: an Xvfb, a D-Bus session bus (which starts the AT-SPI bus
when the program asks for it), Orca with its own home, settings and runtime folders, and no speech
server (Orca writes what it would say to its debug file as "SPEECH OUTPUT: '...'" lines, which the
test reads). Orca starts only where no other Orca of the same user runs; it acts on SIGTERM only
at its next event, so it is killed after a short grace. What Orca said lands in the output folder
(screen-reader-speech.txt, every line; screen-reader-transcript.txt, what each key brought), with a
screenshot of the window at the end.

Exits 0 on success, 1 on a failure and 77 (skipped) only when no X server can be started.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

from desktop import EXPECTED, WINDOW_TITLE, Desktop
from servers import (SKIPPED, Failure, XServer, end_process, end_with_parent, missing_tools, report, session_lasts,
                     start_session_bus, stop_group, wait_for)

# The rows from the first field to the Volume bbl input, in the order Tab takes them: group, input
# unit, output units. Each row's stops are its input, its Convert button, then its outputs.
ROWS_BEFORE_BBL = [
    ("Area", "km2", ["hectare", "acre", "sq.mile"]),
    ("Area", "m2", ["ft2"]),
    ("Area", "ft2", ["m2"]),
    ("Mass", "lb", ["kg"]),
    ("Mass", "kg", ["lb (pound)"]),
    ("Temperature", "F", ["C"]),
    ("Temperature", "C", ["F"]),
    ("Pressure", "kPa", ["psi", "kgf/cm2", "atm"]),
    ("Pressure", "psi", ["kPa", "kgf/cm2", "bar"]),
    ("Permeability", "darcy", ["mD"]),
    ("Permeability", "sq.cm", ["darcy"]),
    ("Density", "ppg", ["g/cm3 (S.G.)"]),
    ("Density", "S.G", ["ppg"]),
    ("Length", "m", ["in", "ft", "yd"]),
    ("Length", "in", ["mm"]),
    ("Length", "ft", ["mm"]),
]
BBL_ROW = ("Volume", "bbl", ["cu.m", "gal"])
TYPED = "10"
# What Convert writes for 10 bbl, without the sign's blank, and what Orca is to say for it.
RESULTS = [EXPECTED["kBbl10CuM"].strip(), EXPECTED["kBbl10Gal"].strip()]
ANNOUNCEMENT = f"Volume, {TYPED} bbl: {RESULTS[0]} cu.m, {RESULTS[1]} gal"
RESET_NAME = "Reset"
RESET_ANNOUNCEMENT = "All fields cleared"
RESET_SECONDS = 2  # for Orca to say that the fields are cleared, after Space on Reset
MAX_TABS_TO_RESET = 60  # the stops of the rows after the bbl row, and a margin

# For Orca to speak after a key on a busy 2-core machine; beyond D-Bus's 25 s timeout, after which
# Orca goes on when a call of its found no answer.
SPEECH_SECONDS = 30
QUIET_SECONDS = 1  # Orca has presented the window once it says nothing more for this long
START_SECONDS = 30  # for Orca, the bus or the window to come up
GRACE_SECONDS = 2  # after SIGTERM, before SIGKILL
TOTAL_SECONDS = 110
POLL_SECONDS = 0.05
DEADLINE = session_lasts(TOTAL_SECONDS)

SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")


def orca_version():
    """Orca's major version; 0 where it cannot tell (main reports a missing Orca)."""
    try:
        shown = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=START_SECONDS).stdout
    except (OSError, subprocess.TimeoutExpired):
        return 0
    match = re.search(r"(\d+)\.\d+", shown)  # "43.1"; "Orca version 48.1, AT-SPI2 version: 2.56.2"
    return int(match.group(1)) if match else 0


# How Orca presents a focus stop: its name, then its role. Orca 43 (Debian 12) names a button's role
# "push button", Orca 48 (Debian 13) "button": "Area, km2, Convert button." The versions between
# were not tried; they count as 43.
BUTTON_ROLE = "button" if orca_version() >= 48 else "push button"
ANY_STOP = re.compile(rf"(^|\. ).+ (text|{BUTTON_ROLE})\b")
# How Orca presents a focused field's selected text: " 1.59 selected."
SELECTED_TEXT = re.compile(r"\s*(\S+) selected\.?")


def stops():
    """Each focus stop from the first field to the bbl input: the names it may have. An output is
    named "<group>, <output unit>" or "<group>, <input unit> to <output unit>"."""
    result = []
    for group, unit, outputs in ROWS_BEFORE_BBL + [BBL_ROW]:
        result.append([f"{group}, {unit}, input"])
        if (group, unit) == BBL_ROW[:2]:
            break
        result.append([f"{group}, {unit}, Convert"])
        result += [[f"{group}, {output}", f"{group}, {unit} to {output}"] for output in outputs]
    return result


def output_names(row, output):
    group, unit, _ = row
    return [f"{group}, {output}", f"{group}, {unit} to {output}"]


def names_pattern(names):
    """An utterance that presents an object of one of these names: the name, then its role."""
    alternatives = "|".join(re.escape(name) for name in names)
    return re.compile(rf"(^|\. )({alternatives}) (text|{BUTTON_ROLE})\b")


class Speech:
    """What Orca has said so far, read from its debug file."""

    def __init__(self, path, orca):
        self.path = path
        self.orca = orca
        self.mark = 0

    def utterances(self):
        try:
            with open(self.path, errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [match.group(1) for line in lines if (match := SPEECH_LINE.search(line))]

    def since_mark(self):
        return self.utterances()[self.mark:]

    def set_mark(self):
        self.mark = len(self.utterances())

    def wait_until_quiet(self, seconds=START_SECONDS):
        """Waits until Orca has said nothing new for QUIET_SECONDS."""
        deadline = min(time.monotonic() + seconds, DEADLINE)
        count, since = len(self.utterances()), time.monotonic()
        while time.monotonic() - since < QUIET_SECONDS and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
            if (now := len(self.utterances())) != count:
                count, since = now, time.monotonic()

    def wait_for(self, what, pattern, seconds=SPEECH_SECONDS):
        """Waits for an utterance since the mark that matches pattern; returns those since the mark."""
        deadline = min(time.monotonic() + seconds, DEADLINE)
        while True:
            said = self.since_mark()
            if any(pattern.search(utterance) for utterance in said):
                return said
            if self.orca.poll() is not None:
                # Also when another Orca of this user started with --replace, which kills the others.
                raise Failure(f"Orca ended (status {self.orca.returncode}) waiting to say {what}; it said {said}")
            if time.monotonic() > deadline:
                raise Failure(f"Orca did not say {what}; it said {said}")
            time.sleep(POLL_SECONDS)


def other_orcas():
    """Orca refuses to start beside another of the same user."""
    result = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, check=False)
    return result.stdout.decode().split()


def session_environment(x_env, scratch):
    """Home, settings, data and runtime folders of the test's own, on its own X server."""
    env = dict(os.environ, **x_env)
    for variable in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "GTK_MODULES",
                     "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ACCESSIBILITY",
                     "SESSION_MANAGER"):
        env.pop(variable, None)
    home = os.path.join(scratch, "home")
    folders = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_CACHE_HOME": os.path.join(home, ".cache"),
               "XDG_RUNTIME_DIR": os.path.join(scratch, "runtime")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700, exist_ok=True)
    env.update(folders)
    env.update({"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})
    return env


def start_orca(env, scratch, speech_path, log):
    if other_orcas():
        wait_for("another Orca of this user to end (Orca starts only alone)", lambda: not other_orcas(),
                 seconds=START_SECONDS)
    orca_env = dict(env, NO_AT_BRIDGE="1", SPEECHD_CMD="/bin/false")  # no speech server: Orca only logs
    prefs = os.path.join(scratch, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    # Orca loads this from its settings folder once its debug file is open: the file is read while
    # Orca runs, so each line is to reach it at once, and the file keeps what Orca says and does
    # (the info level), not every object it looks at, which would slow it down several times.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
        customizations.write("import orca.debug\n"
                             "if orca.debug.debugFile:\n"
                             "    orca.debug.debugFile.reconfigure(line_buffering=True)\n"
                             "orca.debug.debugLevel = orca.debug.LEVEL_INFO\n")
    orca = subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", speech_path], env=orca_env,
                            stdout=log, stderr=log, preexec_fn=end_with_parent)
    speech = Speech(speech_path, orca)
    wait_for("Orca to start", lambda: orca.poll() is not None or speech.utterances(), seconds=START_SECONDS)
    if orca.poll() is not None:
        raise Failure(f"Orca ended at start with status {orca.returncode}")
    return orca, speech


def press(desktop, speech, key, what, pattern, transcript, seconds=SPEECH_SECONDS):
    speech.set_mark()
    desktop.xdotool("key", key)
    said = speech.wait_for(what, pattern, seconds)
    transcript.append((key, said))
    return said


def listen(desktop, speech, transcript):
    """The keyboard run. Returns the failures."""
    failures = []
    path = stops()
    # The first field has the focus at start.
    speech.wait_for(f'the first field, "{path[0][0]}"', names_pattern(path[0]))
    speech.wait_until_quiet()
    transcript.append(("(start)", speech.since_mark()))
    for names in path[1:]:
        press(desktop, speech, "Tab", f"the name {names[0]!r} after Tab", names_pattern(names), transcript)

    speech.set_mark()
    desktop.xdotool("type", "--delay", "100", TYPED)
    speech.wait_for(f"the typed {TYPED}", re.compile(rf"^{TYPED[-1]}\s*$"))
    transcript.append((f"type {TYPED}", speech.since_mark()))

    press(desktop, speech, "Tab", "the bbl Convert button", names_pattern(["Volume, bbl, Convert"]), transcript)
    said = press(desktop, speech, "space", f'the results "{ANNOUNCEMENT}"',
                 re.compile(re.escape(ANNOUNCEMENT)), transcript)
    if any(names_pattern(output_names(BBL_ROW, unit)).search(utterance) for utterance in said
           for unit in BBL_ROW[2]):
        failures.append(f"the focus moved from the Convert button on Space: Orca said {said}")
    # What was converted is heard before the results.
    heard = " ".join(said)
    if not 0 <= heard.find(f"{TYPED} bbl") < heard.find(RESULTS[0]):
        failures.append(f'"{TYPED} bbl" was not said before "{RESULTS[0]}": Orca said {said}')

    for unit, number in zip(BBL_ROW[2], RESULTS):
        said = press(desktop, speech, "Tab", f"the {unit} field", names_pattern(output_names(BBL_ROW, unit)),
                     transcript)
        # The field's own utterance and what follows it until Orca is quiet.
        time.sleep(1)
        said = speech.since_mark()
        transcript[-1] = ("Tab", said)
        # Tab selects the whole result, and Orca reads the field's selected text: "1.59 selected", not
        # a cut "1.5 selected".
        read = [match.group(1) for utterance in said if (match := SELECTED_TEXT.fullmatch(utterance))]
        if not read or any(text != number for text in read):
            failures.append(f"the focused {unit} result was not read whole as {number}: Orca said {said}")

    failures += reset(desktop, speech, transcript)
    failures += stops_said_once(transcript)
    return failures


def stops_said_once(transcript):
    """Each Tab from the Convert button on: a result's value said once, after its name, and no
    phrase about a field left ("Text unselected."). Returns the failures."""
    convert = next(index for index, (key, _) in enumerate(transcript) if key == "space")
    tabs = [said for key, said in transcript[convert + 1:] if key == "Tab"]
    failures = []
    for unit, number, said in zip(BBL_ROW[2], RESULTS, tabs):
        named = [index for index, utterance in enumerate(said)
                 if names_pattern(output_names(BBL_ROW, unit)).search(utterance)]
        valued = [index for index, utterance in enumerate(said)
                  if re.search(rf"(?<![\d.]){re.escape(number)}(?![\d])", utterance)]
        if len(valued) != 1 or not named or named[0] > valued[0]:
            failures.append(f"Tab into the {unit} result did not say its name, then {number} once: Orca said {said}")
    for said in tabs:
        if any("unselected" in utterance.lower() for utterance in said):
            failures.append(f"Tab said something of the field left: Orca said {said}")
    return failures


def reset(desktop, speech, transcript):
    """Tab on to Reset, each stop presented before the next Tab, and press Space. Returns the failures."""
    reset_stop = names_pattern([RESET_NAME])
    for _ in range(MAX_TABS_TO_RESET):
        said = press(desktop, speech, "Tab", "the next focus stop", ANY_STOP, transcript)
        if any(reset_stop.search(utterance) for utterance in said):
            break
    else:
        return [f"Reset was not reached in {MAX_TABS_TO_RESET} Tabs: Orca said last {said}"]
    speech.wait_until_quiet()
    pressed = time.monotonic()
    press(desktop, speech, "space", f'"{RESET_ANNOUNCEMENT}" within {RESET_SECONDS} s of Space on Reset',
          re.compile(re.escape(RESET_ANNOUNCEMENT)), transcript, seconds=RESET_SECONDS)
    heard_after = time.monotonic() - pressed
    # Anything Orca says after it that presents a focus stop would mean the focus moved.
    speech.wait_until_quiet()
    said = speech.since_mark()
    transcript[-1] = (f"space (heard within {heard_after:.2f} s)", said)
    if any(ANY_STOP.search(utterance) for utterance in said):
        return [f"the focus moved from Reset on Space: Orca said {said}"]
    return []


def run(command, out_dir, scratch, x_env):
    env = session_environment(x_env, scratch)
    speech_path = os.path.join(out_dir, "screen-reader-speech.txt")
    transcript = []
    failures = []
    bus = orca = program = None
    desktop = Desktop(x_env)
    with open(os.path.join(out_dir, "screen-reader-services.log"), "wb") as log:
        try:
            bus, address = start_session_bus(env, log)
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            orca, speech = start_orca(env, scratch, speech_path, log)
            program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            program = subprocess.Popen(command, env=program_env, stdout=log, stderr=log,
                                       preexec_fn=end_with_parent)
            window = wait_for("the window", lambda: desktop.visible_windows(WINDOW_TITLE), seconds=START_SECONDS)[0]
            desktop.xdotool("windowfocus", "--sync", window, check=False)
            failures += listen(desktop, speech, transcript)
        except (Failure, subprocess.TimeoutExpired) as error:
            failures.append(str(error))
        finally:
            desktop.run("import", "-window", "root", os.path.join(out_dir, "screen-reader.png"), check=False)
            end_process(program, GRACE_SECONDS)
            end_process(orca, GRACE_SECONDS)
            stop_group(bus, GRACE_SECONDS)
    with open(os.path.join(out_dir, "screen-reader-transcript.txt"), "w", encoding="utf-8") as out:
        for key, said in transcript:
            out.write(f"{key}: {said}\n")
    if failures:
        print("--- what Orca said ---")
        for utterance in Speech(speech_path, orca).utterances():
            print(utterance)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the quillomat program to listen to")
    parser.add_argument("--out-dir", required=True, help="where the speech log and the screenshot go")
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)

    status = missing_tools(("orca", "dbus-daemon", "xauth", "xdotool", "import", "pgrep"),
                           "scripts/install-deps --test")
    if status is not None:
        return status

    with tempfile.TemporaryDirectory(prefix="quillomat-orca-") as scratch:
        server = XServer(scratch)
        problem = server.start()
        if problem:
            print(f"SKIPPED: no X server could be started: {problem}")
            return SKIPPED
        try:
            failures = run([args.app], args.out_dir, scratch, server.env)
        finally:
            server.stop()

    return report(failures, f"passed; Orca's speech in {args.out_dir}/screen-reader-transcript.txt")


if __name__ == "__main__":
    sys.exit(main())
