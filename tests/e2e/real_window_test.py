#!/usr/bin/env python3
"""Drives the real quillomat program in an X server of its own, only as a person would: it finds
the window by its title, clicks into fields at their places on screen, types, clicks Convert,
copies results with Ctrl+A, Ctrl+C and reads them from the clipboard, dismisses the error box with
Enter, resets, and leaves through the Exit item of the menu bar. By keyboard alone it tabs from an
input to its Convert button beyond the window's edge (the window grows to show it) and converts
with Space, and it leaves by F10, Right four times and Enter. Given a build tree, it also installs
it and checks that the installed desktop entry names the window's class (StartupWMClass). A last
start has its window destroyed by another program while the error box is open.

The X server has a 1920 x 1080 screen, a netbook's 1024 x 600 one and a laptop's 1366 x 768 one, and
openbox, started and ended here, manages the windows as a desktop's window manager does. With a long input's callout
open, clicks on a field, a Convert and Reset under it reach them; the callout follows a move of the
window and stays inside the screen with the window past its edge. Tab into a long result shows the
number's start (read back by tesseract); F10 and Right draw the menu bar's items as current in
turn; after an error box the named field has the focus, its text selected. Under de_DE, fr_FR,
ar_SA and en_IN a copied result pasted into another input converts as the same number. On the
netbook's screen, and at scale 2 on the big one, the window lies inside the screen and Tab reaches
every stop, each drawn whole inside the window (found by the focus ring's colour). On the netbook's
screen, and maximized at scale 1.25 on the laptop's, the wheel and clicks alone convert every row,
each Convert clicked only while wholly inside the window; on the big screen at scale 1 no scroll bar
shows at the start.

Positions come from the window's layout in twips (15 twips make one pixel at 96 DPI): the central
area starts right below the menu bar, group positions are relative to the central area, element
positions relative to their group. The X server runs at 96 DPI so that one logical pixel is one
screen pixel.

The same test drives quillomat.exe for Windows under Wine (--windows, given the command that starts
it). What differs there, and why, is in wine_environment below; the checks are the same.

Exits 0 on success, 1 on a failure and 77 (skipped) only when no X server can be started.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time
from collections import Counter

from desktop import (CALLOUT_OVER_FIELD, CENTRAL_SIZE_AT_START, CONVERT_SIZE, COPY_SECONDS, DRAWN_SECONDS, EXPECTED,
                     FIELD_SIZE, GROUPS, KEYBOARD_EXIT, ROWS, TWIPS_PER_PIXEL, WINDOW_TITLE, Desktop, MouseReach,
                     Picture, inside, luminance, pixels, tab_walk)
from servers import (SCREEN_SIZE, SKIPPED, WAIT_SECONDS, Failure, WindowManager, XServer, end_with_parent,
                     missing_tools, report, session_lasts, wait_for)

SMALL_SCREEN_SIZE = (1024, 600)  # a netbook's: smaller than the window at its start size
MESSAGE_BOX_TITLE = "Quillomat"
CONTENT_WIDTH = 18825 // TWIPS_PER_PIXEL  # the banner picture reaches furthest right
MENU_BAR_ITEMS = 5  # About, Contact, Rigzone Conversion, Updates, Exit
# Tab from the bbl input at the start size reaches its Convert button, beyond the window's right
# edge: the window grows to show the Volume group whole (17655 twips) and 8 px beyond it.
KEYBOARD_GROWTH = ("CmdBBL", "10", {"Text46": EXPECTED["kBbl10CuM"].lstrip(), "Text48": EXPECTED["kBbl10Gal"].lstrip()})
GROWN_WIDTH = (10800 + 6855) // TWIPS_PER_PIXEL + 8

RESET_BUTTON = ((8280, 2520), (1335, 495))  # in the central area
EXIT_BUTTON = ((8280, 3960), (1335, 495))

# Case: name, Convert button, text typed into the row's input, the outputs read back (a copy of a
# whole result carries no blank in a positive number's sign place).
# The left-column rows are driven at the start size; the right-column rows lie partly outside
# the window until it is widened, as a person would do.
LEFT_COLUMN_CASES = [
    ("m2, exponent in and out", "CmdSQM", "1E20", {"Text6": "1.0764E+21"}),
    ("kg, negative", "CmdKG", "-2", {"Text12": EXPECTED["kKgMinus2Lb"]}),
    ("C reading", "CmdC", "100", {"Text13": "212"}),
    ("ppg, small exponent", "CmdPPG", "1e-9", {"Text30": "1.19826E-10"}),
]
RIGHT_COLUMN_CASES = [
    # A copy of a whole result leaves out the sign's blank.
    ("bbl 10", "CmdBBL", "10", {"Text46": EXPECTED["kBbl10CuM"].lstrip(), "Text48": EXPECTED["kBbl10Gal"].lstrip()}),
    ("m, three outputs", "CmdM", "2.5", {"Text35": "98.5", "Text33": "8.2025", "Text36": "2.735"}),
    ("mmcfd", "CmdMMCFD", "1.5", {"Text67": "0.04248"}),
]
EMPTY_ROW = "CmdPSI"  # its input is never typed into

# A result wider than its field: 1234567.89 cu.m is 1234567890 L. Tab from the Convert button into
# the L field: a callout below the field shows the whole value, and nothing of the row changes.
FOCUSED_WHOLE_RESULT = ("1234567.89 cu.m, L focused", "CmdCUM", "1234567.89", "Text51", "1234567890")
# A double-click on the cu.m result of 10 bbl selects the number: the copy is "1.59", not "59".
DOUBLE_CLICKED_RESULT = ("CmdBBL", "Text46", EXPECTED["kBbl10CuM"].lstrip())
# An input far wider than its field, focused: a click on its row's Convert converts.
LONG_INPUT_CONVERT = ("70 digits of km2, Convert while focused", "CmdSQKM", "1" * 70,
                      {"Text2": "1.11111111111111E+71"})

# Starts under another desktop locale, each converting one row as its people type: under ar_SA the
# decimal separator is U+066B and a keyboard's "." stands for it; en_IN groups in lakhs.
# Locale, name, Convert button, text typed, the outputs read back.
LOCALE_STARTS = [
    ("de_DE.UTF-8", "km2 with a decimal comma", "CmdSQKM", "1,5", {"Text2": "150"}),
    ("fr_FR.UTF-8", "km2 with a decimal comma", "CmdSQKM", "1,5", {"Text2": "150"}),
    ("ar_SA.UTF-8", "km2 with a typed point", "CmdSQKM", "1.5", {"Text2": "150"}),
    ("en_IN.UTF-8", "km2, one lakh", "CmdSQKM", "1,00,000", {"Text2": "10000000"}),
]
# What leaves the program carries the desktop's decimal sign, as its spreadsheet reads it: Qt's
# decimal sign of each locale above (U+066B, the Arabic one, under ar_SA).
DECIMAL_SIGNS = {"de_DE.UTF-8": ",", "fr_FR.UTF-8": ",", "ar_SA.UTF-8": "\u066b", "en_IN.UTF-8": "."}
# Windows differs: its own locale data gives ar-SA the decimal sign ".", and Qt's Windows platform
# takes the system's signs, so there the copy carries "." as the desktop's spreadsheet reads it.
WINDOWS_DECIMAL_SIGNS = dict(DECIMAL_SIGNS, **{"ar_SA.UTF-8": "."})
# 1 kPa is 0.145 psi; that result copied and pasted into the psi input converts back to 0.999775 kPa
# (0.145 x 6.895), not to 999.775 as 145 would: Convert, copied from, pasted into, converted by, read.
COPY_AND_PASTE = ("CmdKPA", "1", "Text18", "0{}145", "CmdPSI", "Text20", "0{}999775")

# Starts under a dark desktop theme, with the colours of qt6ct's "darker" scheme as red, green, blue:
# the window's background, its text, a field's background and a button face. The central area stays
# light; the captions and the typed text are looked at on screen. Caption: what, left and width in
# twips in the Area group's first row (the row's top is 240 twips into the group).
DARK_THEME = {"window": (34, 32, 32), "text": (255, 255, 255), "field": (61, 61, 61), "button": (66, 66, 69),
              "selection": (18, 96, 138)}
DARK_THEME_CAPTIONS = [("the operator \"km2   =\"", 1080, 615), ("the unit \"hectare=\"", 2640, 735),
                       ("the unit \"sq.mile\"", 5760, 615)]
DARK_THEME_ROW = ("CmdSQKM", "1.5", {"Text2": "150"})
LABEL_HEIGHT = 255
LEAST_CONTRAST = 4.5

TOTAL_SECONDS = 450  # the whole session, inside the test's timeout
session_lasts(TOTAL_SECONDS)


class Calculator:
    """The quillomat window on the desktop, addressed by the layout's positions."""

    def __init__(self, desktop, window):
        self.desktop = desktop
        self.window = window
        self.menu_bar_height = 0

    def origin(self):
        x, y, _, _ = self.desktop.geometry(self.window)
        return x, y + self.menu_bar_height

    def central_point(self, left, top, size):
        """The screen point at the middle of an element given in twips in the central area."""
        x, y = self.origin()
        return x + pixels(left + size[0] / 2), y + pixels(top + size[1] / 2)

    def element_point(self, command, left, size):
        group, row, _, _ = ROWS[command]
        group_left, group_top = GROUPS[group]
        row_top = 240 + 360 * (row - 1)
        return self.central_point(group_left + left, group_top + row_top, size)

    def field_point(self, command, field):
        return self.element_point(command, ROWS[command][3][field], FIELD_SIZE)

    def click_field(self, command, field):
        self.desktop.click(*self.field_point(command, field), self.window)

    def click_convert(self, command):
        self.desktop.click(*self.element_point(command, ROWS[command][2], CONVERT_SIZE), self.window)

    def leave_for_own_row(self, command):
        """Takes the focus, and so a callout, off the row's input: a click on the row's first output,
        which no callout of the row's own covers."""
        self.click_field(command, list(ROWS[command][3])[1])

    def input_field(self, command):
        return next(iter(ROWS[command][3]))

    def enter_input(self, command, text):
        self.click_field(command, self.input_field(command))
        self.desktop.keys("ctrl+a", "BackSpace")
        self.desktop.type(text)

    def copy_field(self, command, field):
        """Selects all of a field and copies it; returns the clipboard's text, or "(nothing)" when
        nothing was copied, as from an empty field."""
        marker = f"(nothing copied from {field})"
        # A second try, as a person presses Ctrl+C again: under Wine on a loaded machine a copy now
        # and then never reaches the X clipboard. An empty field copies nothing both times.
        for _ in range(2):
            self.desktop.set_clipboard(marker)
            self.click_field(command, field)
            self.desktop.keys("ctrl+a", "ctrl+c")
            try:
                return wait_for(f"{field} to be copied",
                                lambda: (text := self.desktop.clipboard()) != marker and text,
                                seconds=COPY_SECONDS)
            except Failure:
                pass
        return "(nothing)"

    def field_is_empty(self, command, field):
        """Types a mark at the end of the field and copies the whole: only the mark means empty.
        Then takes the mark away again."""
        self.click_field(command, field)
        self.desktop.keys("End")
        self.desktop.type("#")
        text = self.copy_field(command, field)
        self.desktop.keys("End", "BackSpace")
        return text == "#"

    def convert(self, name, command, text, expected, failures):
        self.enter_input(command, text)
        self.click_convert(command)
        for field, want in expected.items():
            got = self.copy_field(command, field)
            if got != want:
                failures.append(f"{name}: {field} reads {got!r}, expected {want!r}")

    def field_width_on_screen(self, command, field, path):
        """How wide the field is drawn: the longest run of its frame's top or bottom edge, found
        by looking at a strip of the screen from the field's left edge."""
        x, y = self.field_point(command, field)
        left, top = round(x - pixels(FIELD_SIZE[0]) / 2) - 2, round(y - pixels(FIELD_SIZE[1]) / 2) - 2
        columns, rows = 400, round(pixels(FIELD_SIZE[1])) + 4
        self.desktop.screenshot(path, columns, rows, left, top)
        columns, rows, image = read_ppm(path)
        white = (255, 255, 255)
        longest = 0
        for row in range(rows):
            run = 0
            for column in range(columns):
                run = run + 1 if contrast(image[row * columns + column], white) > 60 else 0
                longest = max(longest, run)
        return longest

    def field_inside(self, command, field, scratch):
        """The pixels inside a field's frame, as (r, g, b) tuples."""
        x, y = self.field_point(command, field)
        width, height = round(pixels(FIELD_SIZE[0])) - 8, round(pixels(FIELD_SIZE[1])) - 8
        path = os.path.join(scratch, "field-inside.ppm")
        self.desktop.screenshot(path, width, height, round(x - width / 2), round(y - height / 2))
        return read_ppm(path)[2]

    def field_background(self, command, field, scratch):
        """The commonest colour inside a field's frame."""
        return Counter(self.field_inside(command, field, scratch)).most_common(1)[0][0]

    def field_surroundings(self, command, field, scratch):
        """The pixels of the field's row between the field and the row's Convert (whose focus frame
        follows the keyboard), and of a band below the field, where its callout stands; each as a
        list of (r, g, b) tuples."""
        x, y = self.field_point(command, field)
        width, height = round(pixels(FIELD_SIZE[0])), round(pixels(FIELD_SIZE[1]))
        left, top = round(x - width / 2), round(y - height / 2)
        beside = round(pixels(ROWS[command][2] - ROWS[command][3][field] - FIELD_SIZE[0])) - 2
        row = os.path.join(scratch, "field-row.ppm")
        self.desktop.screenshot(row, beside, height, left + width + 1, top)
        below = os.path.join(scratch, "field-below.ppm")
        self.desktop.screenshot(below, width, height, left, top + height + 2)
        return read_ppm(row)[2], read_ppm(below)[2]

    def focused_whole_result(self, out_dir, scratch, failures):
        name, command, text, field, want = FOCUSED_WHOLE_RESULT
        self.convert(name, command, text, {field: want}, failures)
        self.click_convert(command)
        row_at_rest, below_at_rest = self.field_surroundings(command, field, scratch)
        self.desktop.keys("Tab")
        wait_for(f"the callout below {field}",
                 lambda: self.field_surroundings(command, field, scratch)[1] != below_at_rest, seconds=5)
        self.desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-focused-long-result.png"))
        row_focused, _ = self.field_surroundings(command, field, scratch)
        if row_focused != row_at_rest:
            failures.append(f"{name}: the row beside the focused field changed")
        self.click_convert(command)
        try:
            wait_for(f"the callout below {field} to go",
                     lambda: self.field_surroundings(command, field, scratch) == (row_at_rest, below_at_rest),
                     seconds=5)
        except Failure:
            row_after, below_after = self.field_surroundings(command, field, scratch)
            changed = "the row beside it" if row_after != row_at_rest else "the band below it"
            failures.append(f"{name}: {changed} is not as it was once the focus left")

    def double_click_result(self, platform, failures):
        """A double-click on " 1.59" selects the number, and a copy gives it without the sign's
        blank; where the desktop has a primary selection, the selection offered there is the same."""
        command, field, want = DOUBLE_CLICKED_RESULT
        self.desktop.set_clipboard("(nothing copied)")
        self.desktop.click(*self.field_point(command, field), self.window, count=2)
        self.desktop.keys("ctrl+c")
        try:
            wait_for(f"{field} to be copied", lambda: self.desktop.clipboard() == want, seconds=COPY_SECONDS)
        except Failure:
            failures.append(f"a double-click on {field} and Ctrl+C copied {self.desktop.clipboard()!r}, "
                            f"expected {want!r}")
        if platform.offers_primary_selection:
            self.desktop.click(*self.field_point(command, field), self.window, count=3)
            try:
                wait_for(f"{field} to be offered", lambda: self.desktop.primary_selection() == want,
                         seconds=COPY_SECONDS)
            except Failure:
                failures.append(f"a triple-click on {field} offers {self.desktop.primary_selection()!r} "
                                f"as the primary selection, expected {want!r}")

    def long_input_convert(self, failures):
        name, command, text, expected = LONG_INPUT_CONVERT
        self.enter_input(command, text)
        # The focus stays in the input; the click lands on the row's own Convert.
        self.click_convert(command)
        for field, want in expected.items():
            got = self.copy_field(command, field)
            if got != want:
                failures.append(f"{name}: {field} reads {got!r}, expected {want!r}")

    def menu_bar_items(self, scratch):
        """The horizontal extents of the menu bar's items, found as a person finds them: by looking.
        Runs of columns with text in them, split where the gap is wider than a blank."""
        x, y, width, _ = self.desktop.geometry(self.window)
        path = os.path.join(scratch, "menu-bar.ppm")
        self.desktop.screenshot(path, width, self.menu_bar_height, x, y)
        columns, rows, image = read_ppm(path)
        background = Counter(image).most_common(1)[0][0]
        ink = [any(contrast(image[r * columns + c], background) > 150 for r in range(rows))
               for c in range(columns)]
        items = []
        for column, inked in enumerate(ink):
            if not inked:
                continue
            if items and column - items[-1][1] <= 8:
                items[-1][1] = column
            else:
                items.append([column, column])
        return [(x + first, x + last) for first, last in items]

    def exit_from_menu_bar(self, scratch):
        items = self.menu_bar_items(scratch)
        if len(items) != MENU_BAR_ITEMS:
            raise Failure(f"the menu bar shows {len(items)} items, expected {MENU_BAR_ITEMS}: {items}")
        first, last = items[-1]  # Exit is the last item
        _, y = self.origin()
        self.desktop.click((first + last) / 2, y - self.menu_bar_height / 2, self.window)


def read_ppm(path):
    """Width, height and the pixels as (r, g, b) tuples of a binary 8-bit PPM file."""
    with open(path, "rb") as file:
        data = file.read()
    # Four header tokens, then exactly one blank, then the raster (whose bytes may look like blanks).
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not match:
        raise Failure(f"{path}: not an 8-bit binary PPM")
    width, height = int(match.group(1)), int(match.group(2))
    raster = data[match.end():]
    return width, height, [tuple(raster[i:i + 3]) for i in range(0, width * height * 3, 3)]


def contrast(pixel, background):
    return sum(abs(a - b) for a, b in zip(pixel, background))


def wcag_contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(path):
    """The contrast of the text in a screenshot: its background is the commonest colour, its ink the
    pixel that stands out most from that (glyph edges are blended, their stems are not)."""
    _, _, image = read_ppm(path)
    background = Counter(image).most_common(1)[0][0]
    return max(wcag_contrast(pixel, background) for pixel in set(image)), background


def check_earlier_results(calculator, out_dir, scratch, failures):
    """With 10 converted in the bbl row, typing 250 draws its cu.m result in a mid grey that still
    reads (4.5:1 or more against the field); the input set back to 10, it is drawn as current again."""
    def darkest_ink():
        """The darkest pixel inside the cu.m field's frame, and the field's background."""
        image = calculator.field_inside("CmdBBL", "Text46", scratch)
        return min(image, key=sum), Counter(image).most_common(1)[0][0]

    def weaker_ink():
        ink, _ = darkest_ink()
        return ink if sum(ink) >= sum(current) + 120 else None

    current, background = darkest_ink()
    calculator.enter_input("CmdBBL", "250")
    try:
        earlier = wait_for("the cu.m result to be drawn as an earlier one", weaker_ink, seconds=COPY_SECONDS)
    except Failure as error:
        failures.append(f"earlier results: {error}; its ink stays {darkest_ink()[0]}")
        earlier = None
    calculator.desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-earlier-results.png"))
    if earlier:
        ratio = wcag_contrast(earlier, background)
        print(f"earlier results: ink {earlier} on {background}, {ratio:.2f}:1; current ink {current}")
        if ratio < 4.5:
            failures.append(f"earlier results: ink {earlier} on {background} is {ratio:.2f}:1, less than 4.5:1")
    calculator.enter_input("CmdBBL", "10")
    try:
        wait_for("the cu.m result to be drawn as current again",
                 lambda: sum(darkest_ink()[0]) <= sum(current) + 30, seconds=COPY_SECONDS)
    except Failure as error:
        failures.append(f"earlier results: {error}")


def installed_desktop_entry(build_dir, scratch):
    """Installs the build as a package would, into scratch, and returns its desktop entry's path."""
    root = os.path.join(scratch, "installed")
    subprocess.run(["cmake", "--install", build_dir, "--prefix", "/usr"], env=dict(os.environ, DESTDIR=root),
                   check=True, stdout=subprocess.DEVNULL, timeout=WAIT_SECONDS)
    applications = os.path.join(root, "usr", "share", "applications")
    entries = [name for name in os.listdir(applications) if name.endswith(".desktop")]
    if len(entries) != 1:
        raise Failure(f"expected one installed desktop entry, found {entries}")
    return os.path.join(applications, entries[0])


def launcher_mismatches(desktop, window, desktop_entry):
    """A dock matches a running window to its launcher by the class of WM_CLASS, which the
    desktop entry names in StartupWMClass."""
    with open(desktop_entry, encoding="utf-8") as entry:
        named = [line.split("=", 1)[1].strip() for line in entry if line.startswith("StartupWMClass=")]
    # WM_CLASS(STRING) = "quillomat", "Quillomat": the instance, then the class.
    shown = desktop.run("xprop", "-id", window, "WM_CLASS").stdout.decode()
    match = re.search(r'=\s*"([^"]*)",\s*"([^"]*)"', shown)
    if not match:
        return [f"the window has no WM_CLASS: {shown.strip()!r}"]
    if named != [match.group(2)]:
        return [f"{os.path.basename(desktop_entry)} names StartupWMClass {named}, the window's class is "
                f"{match.group(2)!r}"]
    print(f"WM_CLASS {match.group(1)!r}, {match.group(2)!r} matches StartupWMClass of the installed entry")
    return []


class Platform:
    """How the program is started on one platform, and what that changes for the test."""

    def __init__(self, name, start_seconds, environment, x_focus_on_window, sees_window_destroyed,
                 field_background, offers_primary_selection):
        self.name = name
        # A selection is offered as X11's primary selection, for a middle-click paste.
        self.offers_primary_selection = offers_primary_selection
        self.start_seconds = start_seconds  # until the window first shows
        self.environment = environment  # (x_env, scratch, locale) -> the program's environment
        self.x_focus_on_window = x_focus_on_window  # the X input focus names the active window
        # The program learns that another program destroyed its window's X window.
        self.sees_window_destroyed = sees_window_destroyed
        # The "3D light" an output field is filled with: the light desktop's own, Fusion's on Linux,
        # the Windows system colour under Wine, as the program showed before it fixed its palette.
        self.field_background = field_background


def linux_environment(x_env, scratch, locale):
    env = dict(os.environ, **x_env)
    # Nothing of a desktop session the test may run inside: no Wayland, no session bus, no scaling.
    for variable in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR", "LC_NUMERIC"):
        env.pop(variable, None)
    runtime = os.path.join(scratch, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update({"QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": runtime, "LC_ALL": locale, "LANG": locale})
    # Leaks are looked for, but not those of the system libraries listed beside this script.
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
    lsan = env.get("LSAN_OPTIONS", "")
    env["LSAN_OPTIONS"] = ":".join(filter(None, [lsan, f"suppressions={suppressions}", "print_suppressions=0"]))
    return env


def wine_environment(x_env, scratch, locale):
    """quillomat.exe runs under Wine, which draws its windows on the X server as X windows of the
    window's client area, so the same xdotool, xclip and screenshots work on it. What differs:
    - Qt's platform is Qt's "windows" plugin, never xcb: QT_QPA_PLATFORM is left unset, and the
      command starts the exe with -platform windows:fontengine=freetype, because Wine's own font
      engine draws thin, barely smoothed text (real Windows has the fonts the window names);
    - Wine runs in a prefix of its own in the scratch folder, as the program runs in an X server of
      its own: a Wine desktop process that another run started without this display would take the
      window. Wine fills the prefix on the first start, so the window takes longer to show;
    - no leak checker runs inside Wine, so no LSAN_OPTIONS;
    - Wine hands the keys the X server gives it to its own active window, which the X focus need
      not name: that the message box has the keyboard shows in Enter closing it, not in the X focus;
    - Windows' own locale data gives ar-SA another decimal sign than Qt's (WINDOWS_DECIMAL_SIGNS);
    - Wine keeps the Unix environment's QT_ variables from Windows programs, so that a Linux desktop's
      Qt settings reach no Windows Qt: it passes WINEQT_SCALE_FACTOR on as QT_SCALE_FACTOR, and the
      test names the program's Qt variables so (drive)."""
    env = dict(os.environ, **x_env)
    for variable in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "LC_NUMERIC"):
        env.pop(variable, None)
    env["WINEPREFIX"] = os.path.join(scratch, "wineprefix")
    # Wine gives the program the Windows locale of LC_ALL.
    env.update({"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=", "LC_ALL": locale, "LANG": locale})
    return env


LINUX = Platform("Linux", WAIT_SECONDS, linux_environment, x_focus_on_window=True, sees_window_destroyed=True,
                 field_background=(202, 202, 202), offers_primary_selection=True)
# On Windows no other program can destroy a window (DestroyWindow works only in the window's own
# thread), so there is nothing to see; under Wine, the X window goes but the Windows window it
# draws stays, as far as the program can tell.
WINDOWS = Platform("Windows under Wine", 4 * WAIT_SECONDS, wine_environment, x_focus_on_window=False,
                   sees_window_destroyed=False, field_background=(227, 227, 227),
                   # Windows has no primary selection, and Wine offers none of its programs'.
                   offers_primary_selection=False)


def drive(command, platform, out_dir, scratch, x_env, desktop_entry=None, session=None, locale="C.UTF-8",
          tag="e2e", screen_size=SCREEN_SIZE, extra_env=None):
    desktop = Desktop(x_env, screen_size)
    started = time.monotonic()
    log_path = os.path.join(out_dir, f"quillomat-{tag}.log")
    if platform is WINDOWS:
        extra_env = {("WINE" + name if name.startswith("QT_") else name): value
                     for name, value in (extra_env or {}).items()}
    env = dict(platform.environment(x_env, scratch, locale), **(extra_env or {}))
    with open(log_path, "wb") as log:
        process = subprocess.Popen(command, env=env, stdout=log, stderr=log, preexec_fn=end_with_parent)
    try:
        if session:
            return session(desktop, process, platform, out_dir, scratch)
        return run_session(desktop, process, platform, out_dir, scratch, desktop_entry)
    except Failure:
        # What the screen showed when it went wrong, for whoever reads the failure.
        desktop.run("import", "-window", "root", os.path.join(out_dir, f"quillomat-{tag}-failure.png"), check=False)
        raise
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        print(f"{tag}: {time.monotonic() - started:.1f} s")
        with open(log_path, errors="replace") as log:
            output = log.read().strip()
        if output:
            print(f"--- output of quillomat ({log_path}) ---\n{output}")


def open_calculator(desktop, platform):
    """Waits for the window at its start size and measures its menu bar."""
    wait_for(f"the program to start on {platform.name}", lambda: desktop.visible_windows(WINDOW_TITLE),
             seconds=platform.start_seconds)
    window = desktop.wait_for_window(WINDOW_TITLE)
    calculator = Calculator(desktop, window)

    # The client area: the central area of the start size plus the menu bar above it.
    _, _, width, height = wait_for("the window to take its size",
                                   lambda: (g := desktop.geometry(window))[2] > 1 and g)
    central_width, central_height = CENTRAL_SIZE_AT_START
    calculator.menu_bar_height = height - central_height
    if width != central_width or not 10 <= calculator.menu_bar_height <= 60:
        raise Failure(f"client area {width} x {height}: expected {central_width} wide and "
                      f"{central_height} plus a menu bar high")
    print(f"window {window}: client area {width} x {height}, menu bar {calculator.menu_bar_height} high")
    return calculator


def grow_by_keyboard(calculator, out_dir, failures):
    """At the start size: the bbl input, typed into, then Tab to its Convert button beyond the
    window's edge, and Space. The window grows to show the button's row; Space converts."""
    command, text, expected = KEYBOARD_GROWTH
    desktop, window = calculator.desktop, calculator.window
    calculator.enter_input(command, text)
    desktop.keys("Tab")
    try:
        wait_for("the window to grow to show the Convert button", lambda: desktop.geometry(window)[2] == GROWN_WIDTH,
                 seconds=COPY_SECONDS)
    except Failure as error:
        failures.append(f"Tab to {command}: {error}; the window is {desktop.geometry(window)[2]} px wide, "
                        f"expected {GROWN_WIDTH}")
    print(f"Tab to {command}: the window is {desktop.geometry(window)[2]} px wide")
    desktop.keys("space")
    time.sleep(0.3)  # the focused Convert button's ring, drawn once it is pressed and released
    desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-grown-for-convert.png"))
    for field, want in expected.items():
        got = calculator.copy_field(command, field)
        if got != want:
            failures.append(f"Tab to {command} and Space: {field} reads {got!r}, expected {want!r}")


def exit_by_keyboard(process, desktop, failures):
    desktop.keys(*KEYBOARD_EXIT)
    wait_for_exit(process, failures, "F10, Right four times and Enter")


def exit_and_wait(calculator, process, scratch, failures):
    calculator.exit_from_menu_bar(scratch)
    wait_for_exit(process, failures, "Exit was clicked in the menu bar")


def wait_for_exit(process, failures, after):
    try:
        status = process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program is still running after {after}")
    if status != 0:
        failures.append(f"the program ended with status {status} after Exit, expected 0")


def run_session(desktop, process, platform, out_dir, scratch, desktop_entry=None):
    failures = []
    calculator = open_calculator(desktop, platform)
    window = calculator.window
    if desktop_entry:
        failures += launcher_mismatches(desktop, window, desktop_entry)
    _, _, _, height = desktop.geometry(window)
    # The screen holds the whole form: at the start no scroll bar, the view is the client area below
    # the menu bar.
    client_x, client_y, client_width, client_height = desktop.geometry(window)
    view = MouseReach(desktop, lambda: desktop.geometry(window), (0, 0, *desktop.screen_size), 1,
                      None, scratch).measure()
    if view != (client_x, client_y + calculator.menu_bar_height, client_width, client_height - calculator.menu_bar_height):
        failures.append(f"at the start on {desktop.screen_size}, the view {view} is not the client area below the menu "
                        f"bar: a scroll bar shows")

    for name, command, text, expected in LEFT_COLUMN_CASES:
        calculator.convert(name, command, text, expected, failures)
    background = calculator.field_background(EMPTY_ROW, "Text20", scratch)
    if background != platform.field_background:
        failures.append(f"an output field is filled with {background}, expected the light desktop's "
                        f"3D light {platform.field_background}")
    desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-start-size.png"))
    grow_by_keyboard(calculator, out_dir, failures)

    # Widen the window to show the right-hand groups; nothing moves.
    desktop.xdotool("windowsize", window, str(CONTENT_WIDTH), str(height))
    wait_for("the window to widen", lambda: desktop.geometry(window)[2] == CONTENT_WIDTH)
    for name, command, text, expected in RIGHT_COLUMN_CASES:
        calculator.convert(name, command, text, expected, failures)
    desktop.screenshot(os.path.join(out_dir, "quillomat-e2e.png"))
    check_earlier_results(calculator, out_dir, scratch, failures)
    try:
        calculator.focused_whole_result(out_dir, scratch, failures)
    except Failure as error:
        failures.append(f"{FOCUSED_WHOLE_RESULT[0]}: {error}")
    calculator.long_input_convert(failures)
    calculator.double_click_result(platform, failures)

    # Convert on an empty row: an error box, dismissed with Enter, and the program goes on.
    calculator.click_convert(EMPTY_ROW)
    box = desktop.wait_for_window(MESSAGE_BOX_TITLE)
    desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-message.png"))
    if platform.x_focus_on_window:
        wait_for("the message box to take the keyboard", lambda: desktop.xdotool("getwindowfocus").strip() == box)
    desktop.keys("Return")
    wait_for("the message box to close", lambda: not desktop.visible_windows(MESSAGE_BOX_TITLE))
    if process.poll() is not None:
        raise Failure(f"the program ended ({process.returncode}) after the error box was dismissed")
    for name, command, text, expected in LEFT_COLUMN_CASES + RIGHT_COLUMN_CASES:
        for field, want in {calculator.input_field(command): text, **expected}.items():
            got = calculator.copy_field(command, field)
            if got != want:
                failures.append(f"after the error box, {field} ({name}) reads {got!r}, expected {want!r}")
    for field in ROWS[EMPTY_ROW][3]:
        if not calculator.field_is_empty(EMPTY_ROW, field):
            failures.append(f"after the failed conversion, {field} is no longer empty")

    # Reset empties inputs and outputs alike.
    calculator.desktop.click(*calculator.central_point(*RESET_BUTTON[0], RESET_BUTTON[1]), window)
    for command, field in (("CmdBBL", "Text47"), ("CmdBBL", "Text46"), ("CmdKG", "Text12"), ("CmdSQM", "Text5")):
        if not calculator.field_is_empty(command, field):
            failures.append(f"after Reset, {field} is not empty")

    # Each on its own: one that cannot go on leaves the others to run.
    for case, arguments in ((callout_cases, (scratch,)), (error_box_focus, (platform,)),
                            (long_result_start, (out_dir, scratch)), (menu_bar_highlight, (out_dir, scratch))):
        started = time.monotonic()
        try:
            case(calculator, *arguments, failures)
        except Failure as error:
            failures.append(f"{case.__doc__.split(':')[0].split('.')[0].strip()}: {error}")
        print(f"{case.__name__}: {time.monotonic() - started:.1f} s")

    # In the widened window, emptied by Reset: every row by the wheel and clicks alone.
    desktop.click(*calculator.central_point(*RESET_BUTTON[0], RESET_BUTTON[1]), window)
    reach = MouseReach(desktop, lambda: desktop.geometry(window), (0, 0, *desktop.screen_size), 1,
                       lambda x, y: desktop.click(x, y, window), scratch)
    reach.measure()
    reach.walk(f"{desktop.screen_size[0]} x {desktop.screen_size[1]}", failures)

    exit_and_wait(calculator, process, scratch, failures)
    return failures


# An input far wider than the window: its callout below it runs over two lines, as wide as the
# window, and covers the rows below.
LONG_INPUT = "1234567890" * 20
CALLOUT_OVER_RESET = "CmdLB"  # the lb input's callout covers Reset beside the Mass group
CALLOUT_SECONDS = 1  # a moved window's callout is back by its field by then
CALLOUT_BAND = 60  # pixels below a field: room for the callout's lines
PAST_RIGHT_EDGE = 200  # how far the window is moved past the screen's right edge
# Tab from the S.G Convert into its result, 0.85 S.G = 7.09361908100078 ppg: the field shows the
# number's start (read by OCR), not its tail "908100078".
LONG_RESULT = ("CmdSG", "0.85", "Text32", "7.09")


def spot(calculator, scratch, point):
    """The 6 x 6 pixels around a point, where a click lands."""
    return Picture(calculator.desktop, os.path.join(scratch, "spot.ppm"), point[0] - 3, point[1] - 3, 6, 6)


def band_below(calculator, scratch, command, field, width=None):
    """The band below a field where its callout opens, from the window's left edge."""
    x, _, window_width, _ = calculator.desktop.geometry(calculator.window)
    _, y = calculator.field_point(command, field)
    top = y + pixels(FIELD_SIZE[1]) / 2 + 1
    return Picture(calculator.desktop, os.path.join(scratch, "band.ppm"), x, top, width or window_width, CALLOUT_BAND)


def open_long_callout(calculator, scratch, command, covered, failures):
    """Pastes LONG_INPUT into the row's input and waits for its callout to cover the spots named;
    returns whether it does."""
    field = calculator.input_field(command)
    calculator.leave_for_own_row(command)
    at_rest = {name: (picture, picture.take()) for name, picture in covered.items()}
    calculator.click_field(command, field)
    calculator.desktop.paste(LONG_INPUT)
    try:
        wait_for(f"the callout of {field} to cover {', '.join(covered)}",
                 lambda: all(picture.take() != pixels_at_rest for picture, pixels_at_rest in at_rest.values()),
                 seconds=DRAWN_SECONDS)
        return True
    except Failure as error:
        failures.append(f"{error}: the click under it proves nothing")
        return False


def callout_cases(calculator, scratch, failures):
    """With a long input's callout open: a click on a field under it gives that field the focus
    and the keys typed next; a click on a Convert under it converts; the callout follows a moved
    window by its field, stays inside the screen past its edge; a click on Reset under it clears."""
    desktop, window = calculator.desktop, calculator.window
    command, under_command, typed, converted = CALLOUT_OVER_FIELD
    field, under_field = calculator.input_field(command), calculator.input_field(under_command)
    under = {under_field: spot(calculator, scratch, calculator.field_point(under_command, under_field))}
    if open_long_callout(calculator, scratch, command, under, failures):
        if not desktop.click(*calculator.field_point(under_command, under_field), window, covered=True):
            failures.append(f"the pointer over {under_field} is over another window than the program's: the callout's")
        desktop.type(typed)
        # Tab closes the callout wherever the focus is, so that the fields under it can be read.
        desktop.keys("Tab")
        for checked, want in ((under_field, typed), (field, LONG_INPUT)):
            got = calculator.copy_field(under_command if checked == under_field else command, checked)
            if got != want:
                failures.append(f"a click on {under_field} under the callout of {field}, then {typed!r} typed: "
                                f"{checked} reads {len(got)} characters ending {got[-8:]!r}, expected {len(want)} "
                                f"ending {want[-8:]!r}")

    button = calculator.element_point(under_command, ROWS[under_command][2], CONVERT_SIZE)
    if open_long_callout(calculator, scratch, command, {under_command: spot(calculator, scratch, button)}, failures):
        if not desktop.click(*button, window, covered=True):
            failures.append(f"the pointer over {under_command} is over another window than the program's: "
                            f"the callout's")
        desktop.keys("Tab")
        for checked, want in converted.items():
            got = calculator.copy_field(under_command, checked)
            if got != want:
                failures.append(f"a click on {under_command} under the callout of {field}: {checked} reads {got!r}, "
                                f"expected {want!r}")

    # The window moved by the window manager while the long input has the focus, no key pressed.
    band = band_below(calculator, scratch, command, field)
    calculator.leave_for_own_row(command)
    at_rest = band.take()
    calculator.click_field(command, field)
    shown = wait_for(f"the callout of {field}", lambda: (taken := band.take()) != at_rest and taken,
                     seconds=DRAWN_SECONDS)
    x, y, _, _ = desktop.geometry(desktop.frame(window))
    desktop.xdotool("windowmove", window, str(x + 40), str(y + 30))
    wait_for("the window to move", lambda: desktop.geometry(desktop.frame(window))[:2] != (x, y))
    moved = band_below(calculator, scratch, command, field)
    try:
        wait_for(f"the callout of {field} by its field after the move", lambda: moved.take() == shown,
                 seconds=CALLOUT_SECONDS)
    except Failure as error:
        failures.append(str(error))

    # Past the screen's right edge: the callout, as wide as the window, stays inside the screen.
    _, _, width, _ = desktop.geometry(window)
    desktop.xdotool("windowmove", window, str(desktop.screen_size[0] - width + PAST_RIGHT_EDGE), str(y))
    wait_for("the window to move past the screen's edge",
             lambda: desktop.geometry(window)[0] + width > desktop.screen_size[0])
    calculator.leave_for_own_row(command)
    left = desktop.geometry(window)[0]
    strip = band_below(calculator, scratch, command, field, width=desktop.screen_size[0] - left)
    at_rest = strip.take()
    calculator.click_field(command, field)
    try:
        with_callout = wait_for(f"the callout of {field} past the screen's edge",
                                lambda: (taken := strip.take()) != at_rest and taken, seconds=DRAWN_SECONDS)
        box = callout_box(strip, at_rest, with_callout)
        print(f"past the screen's right edge: the callout of {field} spans {box} of the screen's "
              f"{desktop.screen_size[0]} columns")
        if box is None:
            failures.append(f"the callout of {field} past the screen's edge shows no frame on its right: it is cut "
                            f"by the screen's edge")
    except Failure as error:
        failures.append(str(error))
    desktop.xdotool("windowmove", window, str(x), str(y))
    wait_for("the window to move back inside the screen",
             lambda: desktop.geometry(window)[0] + width <= desktop.screen_size[0])

    reset = calculator.central_point(*RESET_BUTTON[0], RESET_BUTTON[1])
    if open_long_callout(calculator, scratch, CALLOUT_OVER_RESET, {"Reset": spot(calculator, scratch, reset)},
                         failures):
        if not desktop.click(*reset, window, covered=True):
            failures.append("the pointer over Reset is over another window than the program's: the callout's")
        desktop.keys("Tab")
        # In an order where no field looked at has another's callout over it.
        for checked_command, checked in ((under_command, under_field), (command, field),
                                         (CALLOUT_OVER_RESET, calculator.input_field(CALLOUT_OVER_RESET))):
            if not calculator.field_is_empty(checked_command, checked):
                failures.append(f"a click on Reset under the callout of {calculator.input_field(CALLOUT_OVER_RESET)}: "
                                f"{checked} is not empty")


def callout_box(picture, at_rest, with_callout):
    """The columns, on the screen, of what the callout changed in picture, where its last column is
    its frame (one colour from its top to its bottom, unlike the callout's inside): None where the
    changed part runs to the picture's right edge without such a frame."""
    left, _, width, height = picture.area
    changed = [(i // 3 % width, i // 3 // width) for i in range(0, len(at_rest), 3)
               if at_rest[i:i + 3] != with_callout[i:i + 3]]
    if not changed:
        return None
    first, last = min(x for x, _ in changed), max(x for x, _ in changed)
    top, bottom = min(y for _, y in changed), max(y for _, y in changed)
    column = {with_callout[(y * width + last) * 3:(y * width + last) * 3 + 3] for y in range(top, bottom + 1)}
    inner = {with_callout[(y * width + last - 3) * 3:(y * width + last - 3) * 3 + 3] for y in range(top, bottom + 1)}
    if last == width - 1 and (len(column) != 1 or column == inner):
        return None
    return left + first, left + last


def error_box_focus(calculator, platform, failures):
    """Convert on a text that is no number: once its error box is closed, the focus is in the field
    it names, with its text selected, so that what is typed next replaces it."""
    desktop = calculator.desktop
    calculator.enter_input(EMPTY_ROW, "abc")
    calculator.click_convert(EMPTY_ROW)
    box = desktop.wait_for_window(MESSAGE_BOX_TITLE)
    if platform.x_focus_on_window:
        wait_for("the message box to take the keyboard", lambda: desktop.xdotool("getwindowfocus").strip() == box)
    desktop.keys("Return")
    wait_for("the message box to close", lambda: not desktop.visible_windows(MESSAGE_BOX_TITLE))
    if platform.x_focus_on_window:
        # Keys go to the window the window manager gives the keyboard back to.
        try:
            wait_for("the window to take the keyboard back",
                     lambda: desktop.xdotool("getwindowfocus").strip() == calculator.window, seconds=DRAWN_SECONDS)
        except Failure as error:
            raise Failure(f"{error}: the X focus is on {desktop.xdotool('getwindowfocus').strip()}, the window is "
                          f"{calculator.window}, the box was {box}")
    desktop.type("7")
    field = calculator.input_field(EMPTY_ROW)
    got = calculator.copy_field(EMPTY_ROW, field)
    if got != "7":
        failures.append(f"after the error box on {field} holding 'abc', 7 typed: {field} reads {got!r}, expected "
                        f"'7' (the focus in the field, its text selected)")


def ocr(path, scale=4):
    """The text tesseract reads in a picture of one line, enlarged first."""
    enlarged = path + ".png"
    subprocess.run(["convert", path, "-filter", "point", "-resize", f"{scale * 100}%", enlarged], check=True)
    result = subprocess.run(["tesseract", enlarged, "-", "--psm", "7"], capture_output=True, text=True,
                            env=dict(os.environ, OMP_THREAD_LIMIT="1"))
    return result.stdout.strip()


def long_result_start(calculator, out_dir, scratch, failures):
    """Tab into a result wider than its field: the field shows the number's start, with a mark at
    its right edge where the digits run on."""
    command, text, field, start = LONG_RESULT
    calculator.enter_input(command, text)
    calculator.click_convert(command)
    calculator.desktop.keys("Tab")
    x, y = calculator.field_point(command, field)
    width, height = round(pixels(FIELD_SIZE[0])) - 4, round(pixels(FIELD_SIZE[1])) - 4
    path = os.path.join(scratch, "long-result.ppm")
    picture = Picture(calculator.desktop, path, x - width / 2, y - height / 2, width, height)
    at_rest = picture.take()
    wait_for(f"{field} to take the focus", lambda: picture.take() != at_rest, seconds=DRAWN_SECONDS)
    calculator.desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-tab-long-result.png"))
    read = ocr(path).replace(" ", "")
    print(f"Tab into {field}: it reads {read!r}")
    if not read.startswith(start):
        failures.append(f"Tab into {field} holding 7.09361908100078: the field reads {read!r}, not the number's "
                        f"start {start!r}")


def menu_bar_highlight(calculator, out_dir, scratch, failures):
    """F10 draws the menu bar's first item as current, Right moves the mark to the second, and
    Escape leaves the bar as it was."""
    desktop = calculator.desktop
    items = calculator.menu_bar_items(scratch)
    x, y, width, _ = desktop.geometry(calculator.window)
    path = os.path.join(scratch, "menu-item.ppm")
    # Each item with the room its highlight takes around its text.
    pictures = [Picture(desktop, path, first - 6, y, last - first + 12, calculator.menu_bar_height)
                for first, last in items[:2]]
    bar = Picture(desktop, os.path.join(scratch, "menu-bar-whole.ppm"), x, y, width, calculator.menu_bar_height)
    at_rest = [picture.take() for picture in pictures]
    bar_at_rest = bar.take()
    for keys, changed in ((("F10",), 0), (("Right",), 1)):
        desktop.keys(*keys)
        try:
            wait_for(f"{'+'.join(keys)}: the menu bar's item {changed + 1} drawn as current, the other as at rest",
                     lambda: [picture.take() != rest for picture, rest in zip(pictures, at_rest)]
                     == [index == changed for index in range(2)], seconds=DRAWN_SECONDS)
        except Failure as error:
            failures.append(str(error))
        if keys == ("F10",):
            desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-menu-bar-f10.png"), width,
                               calculator.menu_bar_height + 40, x, y)
    desktop.keys("Escape")
    try:
        wait_for("Escape: the menu bar as at rest", lambda: bar.take() == bar_at_rest, seconds=DRAWN_SECONDS)
    except Failure as error:
        failures.append(str(error))



def locale_session(locale, name, command, text, expected):
    """One conversion in a start under another locale, then Exit by keyboard alone: F10, Right
    four times, Enter."""
    def session(desktop, process, platform, out_dir, scratch):
        failures = []
        calculator = open_calculator(desktop, platform)
        calculator.convert(name, command, text, expected, failures)
        copy_and_paste(calculator, platform, locale, failures)
        exit_by_keyboard(process, desktop, failures)
        return failures
    return session


def copy_and_paste(calculator, platform, locale, failures):
    """A result copied by Ctrl+C and pasted into another input converts as the same number."""
    command, text, copied_field, copied, paste_command, result_field, result = COPY_AND_PASTE
    sign = (WINDOWS_DECIMAL_SIGNS if platform.name.startswith("Windows") else DECIMAL_SIGNS)[locale]
    calculator.convert(f"{locale}: {command} {text}", command, text, {}, failures)
    got = calculator.copy_field(command, copied_field)
    print(f"{locale}: a copy of {copied_field}, 0.145 on screen, carries {got!r}")
    if got != copied.format(sign):
        failures.append(f"{locale}: a copy of {copied_field} carries {got!r}, expected {copied.format(sign)!r}")
    calculator.click_field(paste_command, calculator.input_field(paste_command))
    calculator.desktop.keys("ctrl+a", "ctrl+v")
    calculator.click_convert(paste_command)
    got = calculator.copy_field(paste_command, result_field)
    if calculator.desktop.visible_windows(MESSAGE_BOX_TITLE):
        failures.append(f"{locale}: {copied_field} copied and pasted into {calculator.input_field(paste_command)} "
                        f"gives an error box on Convert")
        calculator.desktop.keys("Return")
        wait_for("the message box to close", lambda: not calculator.desktop.visible_windows(MESSAGE_BOX_TITLE))
    elif got != result.format(sign):
        failures.append(f"{locale}: {copied_field} copied and pasted into {calculator.input_field(paste_command)} "
                        f"converts to {got!r}, expected {result.format(sign)!r}")


def destroyed_window_session(desktop, process, platform, out_dir, scratch):
    """The window's X window destroyed by another program while an error box is open (as
    xdotool windowclose does): the box stays until it is dismissed, then the program ends with
    status 0 rather than running on with no window."""
    failures = []
    calculator = open_calculator(desktop, platform)
    calculator.click_convert(EMPTY_ROW)
    box = desktop.wait_for_window(MESSAGE_BOX_TITLE)
    desktop.xdotool("windowclose", calculator.window)
    wait_for("the window to go", lambda: not desktop.visible_windows(WINDOW_TITLE))
    time.sleep(0.5)  # time for the program to act on the destruction, wrongly or not
    if process.poll() is not None:
        return [f"the program ended ({process.returncode}) while its error box was open"]
    if desktop.visible_windows(MESSAGE_BOX_TITLE) != [box]:
        return ["the error box went with the window, before it was dismissed"]
    if platform.x_focus_on_window:
        wait_for("the message box to take the keyboard", lambda: desktop.xdotool("getwindowfocus").strip() == box)
    desktop.keys("Return")
    if not platform.sees_window_destroyed:
        # The program cannot know: it goes on, with no crash, until the test ends it.
        wait_for("the message box to close", lambda: not desktop.visible_windows(MESSAGE_BOX_TITLE))
        time.sleep(0.5)
        if process.poll() is not None:
            failures.append(f"the program ended ({process.returncode}) though its window is there to it")
        return failures
    try:
        status = process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the program still runs with no window after the error box was dismissed")
    if status != 0:
        failures.append(f"the program ended with status {status} after its window was destroyed, expected 0")
    return failures


def dark_theme_environment(platform, wine):
    """The program's environment function under a dark desktop theme. On Linux, a KDE colour scheme
    (kdeglobals) that Qt's own KDE platform theme reads, as in a Plasma session; no KDE needs to be
    installed. Under Wine, dark Windows system colours in the prefix's registry, as a high-contrast
    theme sets them, which Qt's Windows platform takes its palette from."""
    def rgb(name):
        return ",".join(str(channel) for channel in DARK_THEME[name])

    def environment(x_env, scratch_dir, locale):
        env = platform.environment(x_env, scratch_dir, locale)
        if platform is WINDOWS:
            # As a high-contrast theme does, the dark colours come without Wine's visual style, which
            # would draw the menu bar light under the dark colours' white text.
            settings = [(r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager", "ThemeActive", "0")]
            colours = {"Window": "field", "WindowText": "text", "ButtonFace": "button", "ButtonText": "text",
                       "Menu": "window", "MenuBar": "window", "MenuText": "text", "Hilight": "selection",
                       "HilightText": "text", "ButtonHilight": "button", "ButtonLight": "button"}
            settings += [(r"HKCU\Control Panel\Colors", value, rgb(name).replace(",", " "))
                         for value, name in colours.items()]
            for key, value, data in settings:
                subprocess.run([wine, "reg", "add", key, "/v", value, "/t", "REG_SZ", "/d", data, "/f"], env=env,
                               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               timeout=4 * WAIT_SECONDS)
            # Wine reads the system colours when its server starts the prefix's session.
            subprocess.run(["wineserver", "-k"], env=env, check=False)
            subprocess.run(["wineserver", "-w"], env=env, check=False, timeout=WAIT_SECONDS)
            return env
        config = os.path.join(scratch_dir, "dark-theme-config")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "kdeglobals"), "w", encoding="utf-8") as kdeglobals:
            for group, background, foreground in (("Window", "window", "text"), ("View", "field", "text"),
                                                  ("Button", "button", "text"), ("Selection", "selection", "text")):
                kdeglobals.write(f"[Colors:{group}]\nBackgroundNormal={rgb(background)}\n"
                                 f"ForegroundNormal={rgb(foreground)}\n\n")
        env.update({"QT_QPA_PLATFORMTHEME": "kde", "KDE_SESSION_VERSION": "5", "XDG_CONFIG_HOME": config})
        return env
    return environment


def dark_theme_session(desktop, process, platform, out_dir, scratch):
    """Under a dark theme the menu bar turns dark, as the desktop has it, while every caption and the
    text typed into the blue input reads at 4.5:1 or more."""
    failures = []
    calculator = open_calculator(desktop, platform)
    x, y, width, _ = desktop.geometry(calculator.window)
    menu_bar = os.path.join(scratch, "dark-menu-bar.ppm")

    def painted_menu_bar():
        desktop.screenshot(menu_bar, width, calculator.menu_bar_height, x, y)
        contrast_of_items, background = text_contrast(menu_bar)
        return background if contrast_of_items > 3 else None

    # The menu bar follows the desktop: that it is dark shows the dark theme reached the program.
    menu_background = wait_for("the menu bar to show its items", painted_menu_bar)
    print(f"dark theme: the menu bar on {menu_background}")
    if luminance(menu_background) > 0.2:
        failures.append(f"the menu bar is {menu_background}, not dark: the dark theme did not reach the program")

    command, text, expected = DARK_THEME_ROW
    calculator.enter_input(command, text)
    calculator.click_convert(command)
    # The caret off the input, which would count as ink.
    calculator.click_field(command, "Text2")
    origin_x, origin_y = calculator.origin()
    group_left, group_top = GROUPS["Area"]
    row_top = group_top + 240
    looked_at = [(name, left, width_twips, LABEL_HEIGHT) for name, left, width_twips in DARK_THEME_CAPTIONS]
    looked_at.append(("the typed input", ROWS[command][3]["Text1"], FIELD_SIZE[0], FIELD_SIZE[1]))
    for name, left, width_twips, height_twips in looked_at:
        path = os.path.join(scratch, "dark-caption.ppm")
        # Inside the element by two pixels, off a field's frame.
        desktop.screenshot(path, round(pixels(width_twips)) - 4, round(pixels(height_twips)) - 4,
                           round(origin_x + pixels(group_left + left)) + 2, round(origin_y + pixels(row_top)) + 2)
        measured, background = text_contrast(path)
        print(f"dark theme: {name} at {measured:.2f}:1 on {background}")
        if measured < LEAST_CONTRAST:
            failures.append(f"under a dark theme {name} reads at {measured:.2f}:1 on {background}, "
                            f"less than {LEAST_CONTRAST}:1")
    desktop.screenshot(os.path.join(out_dir, "quillomat-e2e-dark-theme.png"))
    got = calculator.copy_field(command, "Text2")
    if got != expected["Text2"]:
        failures.append(f"under a dark theme Text2 reads {got!r}, expected {expected['Text2']!r}")
    # The Exit button: a dark menu bar's items are not told apart by the light menu bar's measure.
    desktop.click(*calculator.central_point(*EXIT_BUTTON[0], EXIT_BUTTON[1]), calculator.window)
    wait_for_exit(process, failures, "the Exit button was clicked")
    return failures


def dark_theme_start(start_command, platform, out_dir, scratch, x_env):
    dark = Platform(f"{platform.name} under a dark theme", platform.start_seconds,
                    dark_theme_environment(platform, start_command[0]), platform.x_focus_on_window,
                    platform.sees_window_destroyed, platform.field_background, platform.offers_primary_selection)
    try:
        return drive(start_command, dark, out_dir, scratch, x_env, session=dark_theme_session, tag="e2e-dark")
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
        return [f"under a dark theme: {error}"]


def generated_locales():
    """The locales the C library can load, as "ar_sa.utf8"."""
    result = subprocess.run(["locale", "-a"], capture_output=True, text=True)
    return {line.strip().lower() for line in result.stdout.splitlines()}


def locale_starts(start_command, platform, out_dir, scratch, x_env):
    failures = []
    available = generated_locales()
    for locale, name, command, text, expected in LOCALE_STARTS:
        language, _, charset = locale.partition(".")
        if f"{language}.{charset.replace('-', '')}".lower() not in available:
            failures.append(f"{locale} is not generated on this machine (scripts/install-deps generates it)")
            continue
        session = locale_session(locale, f"{locale}: {name}", command, text, expected)
        try:
            failures += drive(start_command, platform, out_dir, scratch, x_env, session=session, locale=locale,
                              tag=f"e2e-{language}")
        except (Failure, subprocess.TimeoutExpired) as error:
            failures.append(f"{locale}: {error}")
    return failures


# Screens smaller than the window: name, X screen (0 the big one, 1 the netbook's, 2 the laptop's),
# the program's extra environment, its screen size in device pixels, whether the mouse walks every
# row there, whether the window is maximized first (by a double-click on its title bar) and whether
# Tab walks every stop.
LAPTOP_SCREEN_SIZE = (1366, 768)
SCREEN_STARTS = [
    ("1024 x 600", 1, {}, SMALL_SCREEN_SIZE, True, False, True),
    ("scale 2 on 1920 x 1080", 0, {"QT_SCALE_FACTOR": "2"}, SCREEN_SIZE, False, False, True),
    ("scale 1.25 on 1366 x 768, maximized", 2, {"QT_SCALE_FACTOR": "1.25"}, LAPTOP_SCREEN_SIZE, True, True, False),
]


def maximize(desktop, window, screen, name):
    """A double-click on the window's title bar, as a person maximizes it under openbox."""
    x, y, width, _ = desktop.geometry(window)
    frame_x, frame_y, frame_width, _ = desktop.geometry(desktop.frame(window))
    desktop.mousemove(frame_x + frame_width / 2, (frame_y + y) / 2)
    desktop.xdotool("click", "--repeat", "2", "--delay", "80", "1")
    wait_for(f"{name}: the window to be maximized", lambda: desktop.geometry(window)[2] >= screen[2] - 2)


def screen_session(name, tag, scale, mouse, maximized, tab):
    """A start on a screen smaller than the window: the window and its frame lie inside the screen;
    the mouse and wheel alone convert every row, and Tab reaches every stop in sight."""
    def session(desktop, process, platform, out_dir, scratch):
        failures = []
        wait_for(f"the program to start on {platform.name}", lambda: desktop.visible_windows(WINDOW_TITLE),
                 seconds=platform.start_seconds)
        window = desktop.wait_for_window(WINDOW_TITLE)
        wait_for("the window to take its size", lambda: desktop.geometry(window)[2] > 1)
        screen = (0, 0, *desktop.screen_size)

        def placed():
            client = desktop.geometry(window)
            frame = desktop.geometry(desktop.frame(window))
            return client, frame, all(inside((x, y, x + width - 1, y + height - 1), screen)
                                      for x, y, width, height in (client, frame))

        # The window manager may first place the window at the size asked for, cut to the screen;
        # the program then fits it to the screen's area once it has its frame, which on a loaded
        # machine comes a moment later. What counts is where it settles: inside, or still past.
        try:
            wait_for(f"{name}: the window to settle inside the screen", lambda: placed()[2])
        except Failure:
            pass
        client, frame, _ = placed()
        print(f"{name}: window client area {client}, with its frame {frame}")
        for what, (x, y, width, height) in (("window", client), ("window's frame", frame)):
            if not inside((x, y, x + width - 1, y + height - 1), screen):
                failures.append(f"{name}: the {what} {x}, {y}, {width} x {height} reaches past the screen {screen}")
        if maximized:
            maximize(desktop, window, screen, name)
        if mouse:
            reach = MouseReach(desktop, lambda: desktop.geometry(window), screen, scale,
                               lambda x, y: desktop.click(x, y, window), scratch)
            reach.measure()
            reach.walk(name, failures)
            reach.to_ends("right", "down")
            # Where the right column's lowest Convert stands: the end of the bars' reach.
            desktop.screenshot(os.path.join(out_dir, f"quillomat-{tag}{'' if maximized else '-right-column-bottom'}.png"))
        if tab:
            tab_walk(desktop, lambda: desktop.geometry(window), screen, name, out_dir, scratch, failures, tag, scale)
        exit_by_keyboard(process, desktop, failures)
        return failures
    return session


def screen_starts(start_command, platform, out_dir, scratch, x_env, screen_envs):
    """The starts on screens smaller than the window. Openbox manages a smaller screen only while
    the program runs there: openbox manages one screen a process, and one on a screen where nothing
    runs takes the keyboard's focus to itself whenever a window on the other screen closes."""
    failures = []
    for name, screen, extra_env, size, mouse, maximized, tab in SCREEN_STARTS:
        tag = "e2e-" + re.sub(r"\W+", "-", name).strip("-")
        env = screen_envs[screen]
        manager = WindowManager(scratch, env) if screen else None
        try:
            if platform is WINDOWS:
                # Wine learns its monitors when its server starts the prefix's session, from that
                # session's X screen: a session still running from a start on the other screen would
                # tell the program that screen's size.
                end_wine_session(platform, x_env, scratch)
            if manager:
                manager.start()
            session = screen_session(name, tag, float(extra_env.get("QT_SCALE_FACTOR", 1)), mouse, maximized, tab)
            failures += drive(start_command, platform, out_dir, scratch, env,
                              session=session, tag=tag, screen_size=size, extra_env=extra_env)
        except (Failure, subprocess.TimeoutExpired) as error:
            failures.append(f"{name}: {error}")
        finally:
            if platform is WINDOWS:
                end_wine_session(platform, x_env, scratch)
            if manager:
                manager.stop()
    return failures

def end_wine_session(platform, x_env, scratch):
    """Ends the Wine server and services of the test's prefix, and waits until they are gone."""
    wine_env = platform.environment(x_env, scratch, "C.UTF-8")
    subprocess.run(["wineserver", "-k"], env=wine_env, check=False)
    subprocess.run(["wineserver", "-w"], env=wine_env, check=False, timeout=WAIT_SECONDS)




def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", help="the quillomat program to drive")
    parser.add_argument("--out-dir", required=True, help="where the screenshots and the program's output go")
    parser.add_argument("--install-from", help="a build tree: install it and check its desktop entry against the window")
    parser.add_argument("--windows", action="store_true", help="the command starts quillomat.exe under Wine")
    parser.add_argument("command", nargs=argparse.REMAINDER,
                        help="after --: the command that starts the program, in place of --app")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if bool(args.app) == bool(command):
        parser.error("give either --app or, after --, the command that starts the program")
    command = command or [args.app]
    platform = WINDOWS if args.windows else LINUX
    os.makedirs(args.out_dir, exist_ok=True)

    tools = ("xauth", "xdotool", "xclip", "import", "xprop", "xwininfo", "openbox", "tesseract") + (
        ("wineserver",) if platform is WINDOWS else ())
    status = missing_tools(tools)
    if status is not None:
        return status

    with tempfile.TemporaryDirectory(prefix="quillomat-e2e-") as scratch:
        # One X server for every start, with a window manager as a desktop has: its first screen
        # for most, a netbook's screen beside it.
        server = XServer(scratch, (SCREEN_SIZE, SMALL_SCREEN_SIZE, LAPTOP_SCREEN_SIZE))
        problem = server.start()
        if problem:
            print(f"SKIPPED: no X server could be started: {problem}")
            return SKIPPED
        x_env = server.screen_env(0)
        screen_envs = [server.screen_env(number) for number in range(len(server.screens))]
        managers = [WindowManager(scratch, x_env)]
        try:
            for manager in managers:
                manager.start()
            desktop_entry = installed_desktop_entry(args.install_from, scratch) if args.install_from else None
            failures = drive(command, platform, args.out_dir, scratch, x_env, desktop_entry)
        except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
            failures = [str(error)]
        try:
            failures += locale_starts(command, platform, args.out_dir, scratch, x_env)
            failures += screen_starts(command, platform, args.out_dir, scratch, x_env, screen_envs)
            try:
                failures += drive(command, platform, args.out_dir, scratch, x_env,
                                  session=destroyed_window_session, tag="e2e-destroyed")
            except (Failure, subprocess.TimeoutExpired) as error:
                failures.append(f"window destroyed: {error}")
            # Last: under Wine it changes the colours of the prefix that every start shares.
            failures += dark_theme_start(command, platform, args.out_dir, scratch, x_env)
        finally:
            if platform is WINDOWS:
                # The Wine server and services of the test's prefix, which every start shared, go
                # before their X server does.
                end_wine_session(platform, x_env, scratch)
            for manager in managers:
                manager.stop()
            server.stop()

    return report(failures, f"passed; screenshots in {args.out_dir}")


if __name__ == "__main__":
    sys.exit(main())
