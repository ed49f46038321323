#!/usr/bin/env python3
"""Drives the real quillomat program on Qt's Wayland platform, as a person on a Wayland desktop
meets it: weston runs with its X11 back end inside an Xvfb of the test's own, so that xdotool's
pointer and keys reach the program through weston, and with its kiosk shell, which shows each
program filling one output. Weston has two outputs side by side: one that holds the window (1400 x
900) and a netbook's (1024 x 600); a start goes to the output the pointer is over.

On the big output: a click on the mcfd input under the bbl input's callout gives it the focus and
the 5 typed next, and no scroll bar shows. On the small one: the wheel and clicks alone convert
every row, each Convert clicked only while wholly inside the output, and every Tab stop, once
focused, is drawn whole inside the output.

A Wayland window is not told its place, and weston's kiosk shell places it filling its output: what
the test knows of places it reads from the screen, the output's rectangle and the focus ring's.

Exits 0 on success, 1 on a failure and 77 (skipped) only when no X server can be started.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

from desktop import (CALLOUT_OVER_FIELD, COPY_SECONDS, FIELD_SIZE, GROUPS, KEYBOARD_EXIT, ROWS, Desktop, MouseReach,
                     Picture, first_field_ring, has_ink, pixels, tab_walk)
from servers import SKIPPED, Failure, XServer, end_process, end_with_parent, missing_tools, report, wait_for

# Weston's outputs, left to right on the X screen: name, size.
OUTPUTS = [("X1", (1400, 900)), ("X2", (1024, 600))]
BIG_OUTPUT, SMALL_OUTPUT = 0, 1
X_SCREEN = (sum(size[0] for _, size in OUTPUTS), max(size[1] for _, size in OUTPUTS))
SOCKET = "quillomat-e2e"
# Long enough that the bbl input's callout opens below it, over the mcfd input.
LONG_INPUT = "12345678901234567890"
# How long the program may take to end after Exit on a loaded machine under a sanitizer.
EXIT_SECONDS = 90
SCROLL_BAR_STRIP = 14  # pixels at the window's right and bottom edges, where scroll bars stand


def weston_config(directory):
    path = os.path.join(directory, "weston.ini")
    with open(path, "w", encoding="utf-8") as config:
        # No input method: weston's on-screen keyboard would cover the window.
        config.write("[core]\nshell=kiosk-shell.so\nbackend=x11-backend.so\nidle-time=0\n\n"
                     "[input-method]\npath=/bin/true\n\n"
                     # Qt repeats a held key itself on Wayland, after the delay weston gives: on a
                     # loaded machine the release that xdotool sends 40 ms after a press can come
                     # later than that, and one Right in the menu bar becomes two.
                     "[keyboard]\nrepeat-delay=60000\n\n")
        for name, (width, height) in OUTPUTS:
            config.write(f"[output]\nname={name}\nmode={width}x{height}\n\n")
    return path


class Weston:
    """Weston on the X server, its outputs as X windows placed side by side, started here and
    ended by its process id."""

    def __init__(self, directory, x_env):
        self.directory = directory
        self.env = dict(os.environ, **x_env)
        self.runtime = os.path.join(directory, "runtime")
        self.process = None
        self.log_path = os.path.join(directory, "weston.log")

    def start(self):
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                ["weston", f"--config={weston_config(self.directory)}", f"--output-count={len(OUTPUTS)}",
                 f"--socket={SOCKET}"], env=self.env, stdout=log, stderr=log, preexec_fn=end_with_parent)
        desktop = Desktop(self.env, X_SCREEN)
        left = 0
        for name, (width, _) in OUTPUTS:
            def shown():
                if self.process.poll() is not None:
                    with open(self.log_path, errors="replace") as log:
                        raise Failure(f"weston ended ({self.process.returncode}): {log.read()[-2000:]}")
                # Weston names its windows in a way xdotool's search does not match.
                listed = desktop.run("xwininfo", "-root", "-children").stdout.decode()
                return re.findall(rf'(0x[0-9a-f]+) "Weston Compositor - {name}"', listed)
            window = str(int(wait_for(f"weston's output {name}", shown)[0], 16))
            # Without a window manager every output window opens at the screen's corner.
            desktop.xdotool("windowmove", window, str(left), "0")
            wait_for(f"output {name} in its place", lambda: desktop.geometry(window)[0] == left)
            left += width
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(self.runtime, SOCKET)))

    def stop(self):
        end_process(self.process)
        self.process = None


def output_area(index):
    left = sum(size[0] for _, size in OUTPUTS[:index])
    return (left, 0, *OUTPUTS[index][1])


def wayland_environment(weston, locale="C.UTF-8"):
    env = dict(os.environ)
    # Nothing of X11 or of a desktop session the test may run inside: the program reaches weston alone.
    for variable in ("DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "LC_NUMERIC"):
        env.pop(variable, None)
    env.update({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": SOCKET, "XDG_RUNTIME_DIR": weston.runtime,
                "LC_ALL": locale, "LANG": locale})
    # No leak check on Wayland: besides libwayland-client's proxies, a library that Qt's Wayland
    # platform loads and unloads again leaves a 128-byte block that LeakSanitizer cannot name once
    # it is unloaded, so no suppression can single it out. The same program code is checked for
    # leaks on X11 by the real-window and screen-reader tests.
    asan = env.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = ":".join(filter(None, [asan, "detect_leaks=0"]))
    return env


class WaylandCalculator:
    """The window on one output, its places found from the focus ring on the first field, which
    Backtab and Tab put there (whether the window starts with the focus on it or on nothing)."""

    def __init__(self, desktop, output, scratch):
        self.desktop, self.output, self.scratch = desktop, output, scratch
        self.park_pointer()
        (ring_left, ring_top, _, _), _ = first_field_ring(desktop, os.path.join(scratch, "ring.ppm"), lambda: output,
                                                          "Wayland")
        # The ring is the frame of the first field, Text1, in the Area group.
        group_left, group_top = GROUPS["Area"]
        self.origin = (ring_left - pixels(group_left + 120), ring_top - pixels(group_top + 240))
        print(f"the window's central area starts at {self.origin} on the output {output}")

    def field_point(self, command, field):
        group, row, _, fields = ROWS[command]
        group_left, group_top = GROUPS[group]
        left, top = group_left + fields[field], group_top + 240 + 360 * (row - 1)
        return (self.origin[0] + pixels(left + FIELD_SIZE[0] / 2), self.origin[1] + pixels(top + FIELD_SIZE[1] / 2))

    def field_picture(self, command, field, name):
        x, y = self.field_point(command, field)
        width, height = pixels(FIELD_SIZE[0]) - 8, pixels(FIELD_SIZE[1]) - 8
        return Picture(self.desktop, os.path.join(self.scratch, name), x - width / 2, y - height / 2, width, height)

    def click(self, x, y):
        self.desktop.mousemove(x, y)
        self.desktop.xdotool("click", "1")

    def park_pointer(self):
        """Over the output, since keys go to the output under the pointer: on the menu bar beyond its
        items, where no tooltip opens and weston's drawn pointer covers no place the test looks at."""
        left, top, width, _ = self.output
        self.desktop.mousemove(left + width - 200, top + 2)


def click_under_callout(calculator, failures):
    """The bbl input holding a long number, its callout over the mcfd input: a click on the mcfd
    input, then 5: the 5 is in the mcfd input."""
    command, under_command, typed, _ = CALLOUT_OVER_FIELD
    field, under_field = next(iter(ROWS[command][3])), next(iter(ROWS[under_command][3]))
    desktop = calculator.desktop
    under = calculator.field_picture(under_command, under_field, "under.ppm")
    at_rest = under.take()
    if has_ink(at_rest):
        failures.append(f"{under_field} shows text before anything was typed into it")
    calculator.click(*calculator.field_point(command, field))
    calculator.park_pointer()
    desktop.type(LONG_INPUT)
    try:
        wait_for(f"the callout of {field} over {under_field}", lambda: under.take() != at_rest, seconds=COPY_SECONDS)
    except Failure as error:
        failures.append(f"{error}: the click under it proves nothing")
        return
    calculator.click(*calculator.field_point(under_command, under_field))
    calculator.park_pointer()
    desktop.type(typed)
    # Tab takes the focus on, and the callout with it, wherever the focus is: the field at rest
    # shows what it holds, without a caret.
    desktop.keys("Tab")
    try:
        wait_for(f"{under_field} to show the {typed} typed after the click on it", lambda: has_ink(under.take()),
                 seconds=COPY_SECONDS)
    except Failure as error:
        failures.append(f"{error}: the click under the callout of {field} did not reach {under_field}")


def no_scroll_bar(calculator, output, out_dir, failures):
    """Where the output holds the window, its right and bottom edges hold no scroll bar: one colour."""
    left, top, width, height = output
    for name, area in (("right", (left + width - SCROLL_BAR_STRIP, top + calculator_menu_height(calculator),
                                  SCROLL_BAR_STRIP, height - calculator_menu_height(calculator))),
                       ("bottom", (left, top + height - SCROLL_BAR_STRIP, width, SCROLL_BAR_STRIP))):
        raster = Picture(calculator.desktop, os.path.join(calculator.scratch, "edge.ppm"), *area).take()
        colours = {raster[i:i + 3] for i in range(0, len(raster), 3)}
        if len(colours) != 1:
            failures.append(f"the window's {name} edge on a {width} x {height} output shows {len(colours)} colours: "
                            f"a scroll bar where the output holds the window")
    calculator.desktop.screenshot(os.path.join(out_dir, "quillomat-wayland-big-output.png"), width, height, left, top)


def calculator_menu_height(calculator):
    """The menu bar lies between the output's top and the central area."""
    return max(round(calculator.origin[1] - calculator.output[1]), 0)


def exit_by_keyboard(desktop, process, failures):
    desktop.keys(*KEYBOARD_EXIT)
    sent = time.monotonic()
    try:
        status = process.wait(timeout=EXIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the program is still running after F10, Right four times and Enter")
    print(f"the program ended {time.monotonic() - sent:.1f} s after F10, Right four times and Enter")
    if status != 0:
        failures.append(f"the program ended with status {status} after Exit, expected 0")


def drive(app, weston, x_env, output_index, session, out_dir, scratch, tag):
    desktop = Desktop(x_env, X_SCREEN)
    output = output_area(output_index)
    # The kiosk shell opens a program on the output the pointer is over.
    left, top, width, height = output
    desktop.mousemove(left + width - 1, top + height - 1)
    log_path = os.path.join(out_dir, f"quillomat-{tag}.log")
    with open(log_path, "wb") as log:
        process = subprocess.Popen([app], env=wayland_environment(weston), stdout=log, stderr=log,
                                   preexec_fn=end_with_parent)
    try:
        return session(desktop, output, scratch, process, out_dir)
    except Failure:
        desktop.run("import", "-window", "root", os.path.join(out_dir, f"quillomat-{tag}-failure.png"), check=False)
        raise
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        with open(log_path, errors="replace") as log:
            output_text = log.read().strip()
        if output_text:
            print(f"--- output of quillomat ({log_path}) ---\n{output_text}")


def big_output_session(desktop, output, scratch, process, out_dir):
    failures = []
    calculator = WaylandCalculator(desktop, output, scratch)
    no_scroll_bar(calculator, calculator.output, out_dir, failures)
    click_under_callout(calculator, failures)
    calculator.park_pointer()
    exit_by_keyboard(calculator.desktop, process, failures)
    return failures


def small_output_session(desktop, output, scratch, process, out_dir):
    failures = []
    name = "Wayland, 1024 x 600 output"

    def click(x, y):
        desktop.mousemove(x, y)
        desktop.xdotool("click", "1")
    # The pointer must rest over the output before the window shows there: then the mouse alone.
    wait_for(f"{name}: the window", lambda: has_ink(Picture(desktop, os.path.join(scratch, "menu.ppm"),
                                                            output[0], output[1], 200, 20).take()))
    reach = MouseReach(desktop, lambda: output, output, 1, click, scratch)
    reach.measure()
    reach.walk(name, failures)
    reach.to_ends("right", "down")
    desktop.screenshot(os.path.join(out_dir, "quillomat-wayland-1024-x-600-right-column-bottom.png"), *output[2:],
                       *output[:2])
    # Weston draws the pointer down and right of its spot: from the output's last pixel, nothing of
    # it covers a focus ring.
    desktop.mousemove(output[0] + output[2] - 1, output[1] + output[3] - 1)
    tab_walk(desktop, lambda: output, output, name, out_dir, scratch, failures, "wayland-1024-x-600")
    exit_by_keyboard(desktop, process, failures)
    return failures

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the quillomat program to drive")
    parser.add_argument("--out-dir", required=True, help="where the screenshots and the program's output go")
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    status = missing_tools(("xauth", "xdotool", "import", "xwininfo", "weston"))
    if status is not None:
        return status

    failures = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="quillomat-wayland-") as scratch:
        server = XServer(scratch, (X_SCREEN,))
        problem = server.start()
        if problem:
            print(f"SKIPPED: no X server could be started: {problem}")
            return SKIPPED
        weston = Weston(scratch, server.env)
        try:
            weston.start()
            for output, session, tag in ((BIG_OUTPUT, big_output_session, "wayland-big"),
                                         (SMALL_OUTPUT, small_output_session, "wayland-small")):
                try:
                    failures += drive(args.app, weston, server.env, output, session, args.out_dir, scratch, tag)
                except (Failure, subprocess.TimeoutExpired) as error:
                    failures.append(f"{tag}: {error}")
        except (Failure, subprocess.TimeoutExpired) as error:
            failures.append(str(error))
        finally:
            weston.stop()
            server.stop()

    return report(failures, f"passed in {time.monotonic() - started:.1f} s; screenshots in {args.out_dir}")


if __name__ == "__main__":
    sys.exit(main())
