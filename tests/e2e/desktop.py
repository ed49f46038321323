"""What the real-window tests know of the program's window and do on the desktop: the window's
layout in twips (15 twips make one pixel at 96 DPI) and the texts it shows, a person's mouse,
keyboard and clipboard, parts of the screen taken and compared, the keyboard's focus ring found on
the screen and walked by Tab, and every row reached by the wheel and clicks alone.
"""

import os
import re
import subprocess
import time

from servers import SCREEN_SIZE, WAIT_SECONDS, Failure, wait_for

TWIPS_PER_PIXEL = 15


def expected_texts() -> dict:
    """The texts that tests/expected_texts.h writes once for every test, by their names there."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "expected_texts.h")
    with open(path, encoding="utf-8") as header:
        return dict(re.findall(r'constexpr char (k\w+)\[\] = "([^"\\]*)";', header.read()))


EXPECTED = expected_texts()

WINDOW_TITLE = "Quillomat V" + EXPECTED["kRelease"]
CENTRAL_SIZE_AT_START = (998, 657)  # 14970 x 9855 twips
# F10 enters the menu bar at About; four times Right reaches Exit, and Enter runs it.
KEYBOARD_EXIT = ("F10", "Right", "Right", "Right", "Right", "Return")
FIELD_SIZE = (975, 270)
CONVERT_SIZE = (735, 255)

# Group: left, top in the central area.
GROUPS = {
    "Area": (120, 480),
    "Mass": (120, 1920),
    "Temperature": (120, 3000),
    "Pressure": (120, 4080),
    "Density": (120, 6240),
    "Length": (10800, 480),
    "Volume": (10800, 1920),
    "Oil and Gas Output": (10800, 6240),
}

# The rows the tests drive. Convert button: group, row number in the group, left of the button;
# fields: left of each of the row's fields, input first.
ROWS = {
    "CmdSQKM": ("Area", 1, 6480, {"Text1": 120, "Text2": 1680}),
    "CmdSQM": ("Area", 2, 6480, {"Text5": 120, "Text6": 1680}),
    "CmdKG": ("Mass", 2, 6480, {"Text11": 120, "Text12": 1680}),
    "CmdC": ("Temperature", 2, 6480, {"Text14": 120, "Text13": 1680}),
    "CmdPSI": ("Pressure", 2, 6480, {"Text19": 120, "Text20": 1680, "Text23": 3000, "Text24": 4800}),
    "CmdPPG": ("Density", 1, 6480, {"Text29": 120, "Text30": 1680}),
    "CmdM": ("Length", 1, 6000, {"Text34": 120, "Text35": 1440, "Text33": 2760, "Text36": 4080}),
    "CmdBBL": ("Volume", 1, 6000, {"Text47": 120, "Text46": 1560, "Text48": 3000}),
    "CmdMMCFD": ("Oil and Gas Output", 3, 6000, {"Text66": 120, "Text67": 1680}),
    "CmdCUM": ("Volume", 5, 6000, {"Text50": 120, "Text51": 1560}),
    "CmdKPA": ("Pressure", 1, 6480, {"Text17": 120, "Text18": 1680}),
    "CmdLB": ("Mass", 1, 6480, {"Text9": 120, "Text10": 1680}),
    "CmdSG": ("Density", 2, 6480, {"Text31": 120, "Text32": 1680}),
    "CmdBBLTON": ("Oil and Gas Output", 1, 6000, {"Text63": 120, "Text62": 1560}),
    "CmdMCFD": ("Oil and Gas Output", 2, 6000, {"Text64": 120, "Text65": 1560}),
}

# A long input in the bbl/ton row opens its callout below it, over the mcfd row: the two rows'
# Convert buttons, what is typed into the covered input after a click there, and what it converts to.
CALLOUT_OVER_FIELD = ("CmdBBLTON", "CmdMCFD", "5", {"Text65": "141.6"})  # mcfd 5 is 141.6 m3/d
COPY_SECONDS = 10  # a copy that has not reached the clipboard by then copied nothing
DRAWN_SECONDS = 3  # what a key or a click draws at once is drawn by then on a loaded machine
# The keyboard's focus ring: its colour as red, green, blue (ui/keyboard/focus_ring.h), drawn around
# the focused field or button. Tab stops: 30 inputs, 30 Convert buttons, 41 outputs, Reset, Report
# Bugs, Exit and the share picture.
FOCUS_RING = bytes((0, 80, 160))
TAB_STOPS = 30 + 30 + 41 + 3 + 1
LAST_TAB_STOP_SIZE = (2160, 480)  # the share picture
INK_LUMINANCE = 0.3  # a pixel darker than this is text


def pixels(twips):
    return twips / TWIPS_PER_PIXEL


class Desktop:
    """What a person does with a mouse, a keyboard and the clipboard, through xdotool and xclip."""

    def __init__(self, env, screen_size=SCREEN_SIZE):
        self.env = dict(os.environ, **env)
        self.screen_size = screen_size
        # xdotool moves the pointer on the screen it is on unless told which.
        self.screen = env["DISPLAY"].rpartition(".")[2] if "." in env["DISPLAY"] else "0"
        self.frames = {}

    def run(self, *command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, timeout=WAIT_SECONDS)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed ({result.returncode}): {result.stderr.decode().strip()}")
        return result

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check).stdout.decode()

    def visible_windows(self, title):
        """Visible windows whose title is exactly title."""
        result = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False)
        return result.stdout.decode().split()

    def wait_for_window(self, title):
        windows = wait_for(f'a window titled "{title}"', lambda: self.visible_windows(title))
        if len(windows) != 1:
            raise Failure(f'expected one window titled "{title}", found {len(windows)}')
        return windows[0]

    def geometry(self, window):
        """Where the window's client area is on the screen, and its size. (xdotool getwindowgeometry
        counts a window manager's frame offset twice.)"""
        shown = self.run("xwininfo", "-id", window).stdout.decode()
        values = [int(re.search(rf"{name}:\s*(-?\d+)", shown).group(1))
                  for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
        return tuple(values)

    def frame(self, window):
        """The window manager's frame around a window: the top-level window that holds it."""
        if window in self.frames:
            return self.frames[window]
        frame = int(window)
        while True:
            shown = self.run("xwininfo", "-children", "-id", str(frame)).stdout.decode()
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", shown).group(1), 16)
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", shown).group(1), 16)
            if parent == root:
                self.frames[window] = str(frame)
                return str(frame)
            frame = parent

    def mousemove(self, x, y):
        self.xdotool("mousemove", "--screen", self.screen, str(round(x)), str(round(y)))

    def pointer(self):
        """Where the pointer is, and the window under it."""
        fields = dict(line.split("=", 1) for line in self.xdotool("getmouselocation", "--shell").split())
        return int(fields["X"]), int(fields["Y"]), fields.get("WINDOW")

    def click(self, x, y, window, count=1, covered=False):
        """Moves the pointer to x, y and clicks, once the pointer rests there over window itself
        (a tooltip from the last move may still cover the spot for a moment). Where the spot is
        covered (by a callout that should let clicks through), it clicks there all the same once the
        tooltip's moment is over, and returns whether the pointer was over window."""
        x, y = round(x), round(y)
        # Under a window manager the pointer is over the frame, which holds the window.
        over = {window, self.frame(window)}

        def pointer_on_window():
            self.mousemove(x, y)
            at_x, at_y, under = self.pointer()
            if (at_x, at_y) == (x, y) and under in over:
                return True
            # Off the window, so that a tooltip goes.
            self.mousemove(self.screen_size[0] - 1, self.screen_size[1] - 1)
            return False

        try:
            wait_for(f"the pointer to rest on the window at {x}, {y}", pointer_on_window,
                     seconds=COPY_SECONDS if covered else WAIT_SECONDS)
            over_window = True
        except Failure:
            if not covered:
                raise
            self.mousemove(x, y)
            over_window = False
        self.xdotool("click", "--repeat", str(count), "--delay", "60", "1")
        return over_window

    def primary_selection(self):
        result = self.run("xclip", "-o", "-selection", "primary", check=False)
        return result.stdout.decode() if result.returncode == 0 else None

    def type(self, text):
        self.xdotool("type", "--delay", "40", "--", text)

    def paste(self, text):
        """Replaces the focused field's text with text through the clipboard, as a long number is
        brought in."""
        self.set_clipboard(text)
        self.keys("ctrl+a", "ctrl+v")

    def keys(self, *keys):
        self.xdotool("key", "--delay", "40", *keys)

    def clipboard(self):
        result = self.run("xclip", "-o", "-selection", "clipboard", check=False)
        return result.stdout.decode() if result.returncode == 0 else None

    def set_clipboard(self, text):
        # xclip stays in the background to serve the text until another program takes the clipboard.
        subprocess.Popen(["xclip", "-i", "-selection", "clipboard"], env=self.env, stdin=subprocess.PIPE,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(text.encode())
        wait_for("the clipboard to take the marker text", lambda: self.clipboard() == text)

    def screenshot(self, path, *crop):
        args = ["import", "-window", "root"]
        if crop:
            width, height, x, y = crop
            args += ["-crop", f"{width}x{height}+{x}+{y}", "-depth", "8"]
        self.run(*args, path)


def luminance(pixel):
    """WCAG's relative luminance of an 8-bit sRGB pixel."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in pixel)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def has_ink(raster):
    """Whether the raw RGB bytes of a picture hold text: a pixel darker than INK_LUMINANCE."""
    return any(luminance(tuple(raster[i:i + 3])) < INK_LUMINANCE for i in range(0, len(raster), 3))


class Picture:
    """A part of the screen, taken to be compared with itself later."""

    def __init__(self, desktop, path, left, top, width, height):
        self.desktop, self.path, self.area = desktop, path, (round(left), round(top), round(width), round(height))

    def take(self):
        left, top, width, height = self.area
        self.desktop.screenshot(self.path, width, height, left, top)
        return read_ppm_raster(self.path)[2]


def read_ppm_raster(path):
    """Width, height and the raw RGB bytes of a binary 8-bit PPM file: quicker than read_ppm to
    search a whole window."""
    with open(path, "rb") as file:
        data = file.read()
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not match:
        raise Failure(f"{path}: not an 8-bit binary PPM")
    return int(match.group(1)), int(match.group(2)), data[match.end():]


def focus_ring(desktop, path, area):
    """Where the focus ring is drawn in area (left, top, width, height on the screen): its box as
    left, top, right, bottom on the screen and whether all four of its sides are drawn whole (a
    control cut by an edge shows a ring with a side missing), or None where none is drawn."""
    left, top, width, height = area
    desktop.screenshot(path, width, height, left, top)
    width, height, raster = read_ppm_raster(path)
    drawn = set()
    at = raster.find(FOCUS_RING)
    while at != -1:
        if at % 3 == 0:
            drawn.add((at // 3 % width, at // 3 // width))
        at = raster.find(FOCUS_RING, at + 1)
    if not drawn:
        return None
    xs, ys = [x for x, _ in drawn], [y for _, y in drawn]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    whole = (all((x, y0) in drawn and (x, y1) in drawn for x in range(x0, x1 + 1))
             and all((x0, y) in drawn and (x1, y) in drawn for y in range(y0, y1 + 1)))
    return (left + x0, top + y0, left + x1, top + y1), whole


def inside(box, area):
    """Whether box (left, top, right, bottom) lies inside area (left, top, width, height)."""
    left, top, width, height = area
    return box[0] >= left and box[1] >= top and box[2] < left + width and box[3] < top + height


def ring_has_size(box, size_twips, scale):
    """Whether a ring's box (left, top, right, bottom) frames a control of that size in twips."""
    left, top, right, bottom = box
    return all(abs(got - pixels(want) * scale) <= 2 for got, want in zip((right - left + 1, bottom - top + 1),
                                                                         size_twips))


def first_field_ring(desktop, path, window_area, name, scale=1):
    """Puts the keyboard's focus on the first field, with its ring, wherever it starts (on the
    first field, a stop after it, or nowhere): Backtab until the ring frames the last stop, the
    share picture, then Tab. A window that has not taken the keyboard yet drops keys; they are
    pressed again until the ring shows."""
    def ring_of_size(size_twips):
        try:
            ring = wait_for("the ring", lambda: focus_ring(desktop, path, window_area()), seconds=1)
        except Failure:
            return None
        return ring if ring_has_size(ring[0], size_twips, scale) else None

    def ring_on_first_field():
        for _ in range(3):
            desktop.keys("shift+Tab")
            if ring_of_size(LAST_TAB_STOP_SIZE):
                desktop.keys("Tab")
                return ring_of_size(FIELD_SIZE)
        return None
    return wait_for(f"{name}: the focus ring on the first field", ring_on_first_field, seconds=WAIT_SECONDS)


def tab_walk(desktop, window_area, screen, name, out_dir, scratch, failures, tag, scale=1):
    """From the first field, Tab to every stop and round to the first again: each stop, once
    focused, is drawn whole with its focus ring inside the window and on the screen. window_area
    tells where the window is (left, top, width, height), screen is the screen's area."""
    path = os.path.join(scratch, "tab-walk.ppm")

    stops = [first_field_ring(desktop, path, window_area, name, scale)]
    # Asked again only where a ring lies outside it: the window grows or moves seldom.
    area = window_area()
    for stop in range(1, TAB_STOPS + 1):
        previous = stops[-1][0]
        desktop.keys("Tab")
        try:
            stops.append(wait_for(f"{name}: the focus ring to move on from stop {stop}",
                                  lambda: (ring := focus_ring(desktop, path, area) or focus_ring(
                                      desktop, path, window_area())) and ring[0] != previous and ring,
                                  seconds=DRAWN_SECONDS))
        except Failure as error:
            failures.append(str(error))
            desktop.screenshot(os.path.join(out_dir, f"quillomat-{tag}-failure.png"))
            return
        box, whole = stops[-1]
        if not inside(box, area):
            area = window_area()
        if not whole or not inside(box, area) or not inside(box, screen):
            failures.append(f"{name}: Tab stop {stop + 1} (ring {box}) is not drawn whole inside the window "
                            f"{area} on the screen {screen}")
        if stop == TAB_STOPS - 1:
            desktop.screenshot(os.path.join(out_dir, f"quillomat-{tag}-last-tab-stop.png"))
    # The walk reaches every stop: from the first field, the ring moved at each Tab, framed the last
    # stop after TAB_STOPS - 1 of them and the first field again after one more. (The first field
    # comes back scrolled just into sight, not at its place at start.)
    if not ring_has_size(stops[-2][0], LAST_TAB_STOP_SIZE, scale) or not ring_has_size(stops[-1][0], FIELD_SIZE, scale):
        failures.append(f"{name}: {TAB_STOPS - 1} times Tab from the first field ends at {stops[-2][0]}, one more at "
                        f"{stops[-1][0]}: not the last stop, the share picture, then the first field")
    print(f"{name}: {TAB_STOPS} Tab stops, each drawn whole inside the window")


# Every row, for the mouse's walk: Convert button, group, the row's top in its group, and the left
# and width of its first output field, and the left of its Convert (twips). The input stands at
# 120, FIELD_SIZE wide, in every row.
ROW_GROUPS = dict(GROUPS, Permeability=(120, 5160))
EVERY_ROW = [
    ("CmdSQKM", "Area", 240, 1680, 975, 6480), ("CmdSQM", "Area", 600, 1680, 975, 6480),
    ("CmdSQFT", "Area", 960, 1680, 975, 6480), ("CmdLB", "Mass", 240, 1680, 975, 6480),
    ("CmdKG", "Mass", 600, 1680, 975, 6480), ("CmdF", "Temperature", 240, 1680, 975, 6480),
    ("CmdC", "Temperature", 600, 1680, 975, 6480), ("CmdKPA", "Pressure", 240, 1680, 975, 6480),
    ("CmdPSI", "Pressure", 600, 1680, 975, 6480), ("CmdDARCY", "Permeability", 240, 1680, 975, 6480),
    ("CmdSQCM", "Permeability", 600, 1680, 1815, 6480), ("CmdPPG", "Density", 240, 1680, 975, 6480),
    ("CmdSG", "Density", 600, 1680, 975, 6480), ("CmdM", "Length", 240, 1440, 975, 6000),
    ("CmdIN", "Length", 600, 1440, 975, 6000), ("CmdFT", "Length", 960, 1440, 975, 6000),
    ("CmdBBL", "Volume", 240, 1560, 975, 6000), ("CmdGAL", "Volume", 600, 1560, 975, 6000),
    ("CmdCUIN", "Volume", 960, 1560, 975, 6000), ("CmdCUFT", "Volume", 1320, 1560, 975, 6000),
    ("CmdCUM", "Volume", 1680, 1560, 975, 6000), ("CmdMCF", "Volume", 2040, 1560, 975, 6000),
    ("CmdMMCF", "Volume", 2400, 1560, 975, 6000), ("CmdBCF", "Volume", 2760, 1560, 975, 6000),
    ("CmdTCF", "Volume", 3120, 1560, 975, 6000), ("CmdBBLTON", "Oil and Gas Output", 240, 1560, 975, 6000),
    ("CmdMCFD", "Oil and Gas Output", 600, 1560, 975, 6000),
    ("CmdMMCFD", "Oil and Gas Output", 960, 1680, 975, 6000),
    ("CmdBCFD", "Oil and Gas Output", 1320, 1560, 975, 6000),
    ("CmdTCFD", "Oil and Gas Output", 1680, 1560, 975, 6000),
]
# Where no window on the screen shows it all, the content is every group with its Convert buttons:
# 17655 twips wide, and the start's height.
WHOLE_FORM = (17655 // TWIPS_PER_PIXEL, CENTRAL_SIZE_AT_START[1])
WHITE = b"\xff\xff\xff"
WHEEL = {"up": "4", "down": "5", "left": "6", "right": "7"}  # X's wheel buttons; 6 and 7 its tilt
WHEEL_NOTCHES = 12  # more than any range of the bars needs: the view then stands at that end
TYPED_INTO_EVERY_ROW = "2"


class MouseReach:
    """The window's view found on the screen, and every row reached by the wheel and clicks alone.
    The view is the white of the central area: at the content's top left its first columns, and
    the row above the title, are white to the view's edges (the bars are not).
    The wheel turned far enough stands the view at an end of its range, where the content's place
    on the screen follows from its size: so a control's place is known without asking the program.
    area() tells the window's client area on the screen, screen is the screen's (left, top, width,
    height), scale the program's scale factor, click(x, y) clicks a point of the screen."""

    def __init__(self, desktop, area, screen, scale, click, scratch):
        self.desktop, self.area, self.screen, self.scale = desktop, area, screen, scale
        self.click, self.scratch = click, scratch
        self.ends = None
        self.view = None
        self.client = None

    def turn(self, direction, notches=WHEEL_NOTCHES):
        x, y, width, height = self.view or self.area()
        self.desktop.mousemove(x + width / 2, y + height / 2)
        self.desktop.xdotool("click", "--repeat", str(notches), "--delay", "20", WHEEL[direction])

    def settled(self):
        """Waits until two looks at the view a moment apart agree: the wheel's last notch drawn."""
        picture = Picture(self.desktop, os.path.join(self.scratch, "view.ppm"), *self.view)
        last = picture.take()
        for _ in range(40):
            time.sleep(0.1)
            now = picture.take()
            if now == last:
                return
            last = now

    def to_ends(self, horizontal, vertical):
        """Turns the wheel until the view stands at those ends ("left" or "right", "up" or "down")."""
        if self.ends == (horizontal, vertical):
            return
        for direction, at in zip((horizontal, vertical), self.ends):
            if direction != at:
                self.turn(direction)
        self.ends = (horizontal, vertical)
        self.settled()

    def measure(self):
        """Turns the view to the content's top left and finds it on the screen: left, top, width,
        height in device pixels."""
        self.view = None
        self.turn("left")
        self.turn("up")
        self.ends = ("left", "up")
        time.sleep(0.5)
        left, top, width, height = (round(value) for value in self.area())
        self.client = (left, top, width, height)
        path = os.path.join(self.scratch, "window.ppm")
        self.desktop.screenshot(path, width, height, left, top)
        columns, rows, raster = read_ppm_raster(path)

        def white(x, y):
            return raster[3 * (y * columns + x):3 * (y * columns + x) + 3] == WHITE
        # The longest white run down the column: a menu bar may be white too (Windows draws it so).
        column = round(2 * self.scale)
        runs, start = [], None
        for y in range(rows + 1):
            if y < rows and white(column, y):
                start = y if start is None else start
            elif start is not None:
                runs.append((y - start, start, y - 1))
                start = None
        if not runs:
            raise Failure("no white central area found in the window")
        _, first, last = max(runs)
        row = first + round(2 * self.scale)
        right = column
        while right + 1 < columns and white(right + 1, row):
            right += 1
        self.view = (left, top + first, right + 1, last - first + 1)
        return self.view

    def logical_view(self):
        return self.view[2] / self.scale, self.view[3] / self.scale

    def content_size(self):
        width, height = self.logical_view()
        return max(WHOLE_FORM[0], width), max(WHOLE_FORM[1], height)

    def on_screen(self, rect):
        """Where a rectangle of the content (left, top, width, height in logical pixels) stands on
        the screen with the view at its ends."""
        view_width, view_height = self.logical_view()
        content_width, content_height = self.content_size()
        dx = content_width - view_width if self.ends[0] == "right" else 0
        dy = content_height - view_height if self.ends[1] == "down" else 0
        left, top, width, height = rect
        return (self.view[0] + (left - dx) * self.scale, self.view[1] + (top - dy) * self.scale,
                width * self.scale, height * self.scale)

    def bring_into_view(self, rect):
        """Turns the wheel to the ends that show rect whole; returns its place on the screen."""
        view_width, view_height = self.logical_view()
        left, top, width, height = rect
        self.to_ends("left" if left + width <= view_width else "right", "up" if top + height <= view_height else "down")
        return self.on_screen(rect)

    def wholly_inside(self, place):
        x, y, width, height = place
        box = (x, y, x + width - 1, y + height - 1)
        return inside(box, self.view) and inside(box, self.screen)

    def has_ink(self, place):
        x, y, width, height = place
        raster = Picture(self.desktop, os.path.join(self.scratch, "ink.ppm"), x + 4, y + 4, width - 8,
                         height - 8).take()
        return has_ink(raster)

    def walk(self, name, failures):
        """Each row: its input wheeled into view, clicked and typed into, its Convert wheeled into
        view and clicked while wholly inside the view and the screen, and its first output seen
        showing a number. Returns how many rows converted."""
        converted = 0
        for command, group, row_top, output_left, output_width, convert_left in EVERY_ROW:
            group_left, group_top = ROW_GROUPS[group]

            def rect(left, size):
                return (pixels(group_left + left), pixels(group_top + row_top), pixels(size[0]), pixels(size[1]))
            field, convert = rect(120, FIELD_SIZE), rect(convert_left, CONVERT_SIZE)
            output = rect(output_left, (output_width, FIELD_SIZE[1]))
            place = self.bring_into_view(field)
            if not self.wholly_inside(place):
                failures.append(f"{name}: {command}'s input is out of the mouse's reach at {place}, the view {self.view}")
                continue
            self.click(place[0] + place[2] / 2, place[1] + place[3] / 2)
            self.desktop.type(TYPED_INTO_EVERY_ROW)
            place = self.bring_into_view(convert)
            if not self.wholly_inside(place):
                failures.append(f"{name}: {command} is out of the mouse's reach at {place}, the view {self.view}")
                continue
            self.click(place[0] + place[2] / 2, place[1] + place[3] / 2)
            place = self.bring_into_view(output)
            try:
                wait_for(f"{name}: {command}'s result", lambda: self.has_ink(place), seconds=COPY_SECONDS)
                converted += 1
            except Failure as error:
                failures.append(str(error))
        content_width, content_height = self.content_size()
        print(f"{name}: {converted} of {len(EVERY_ROW)} rows converted by mouse and wheel alone; client area "
              f"{self.client[2]} x {self.client[3]} and view {self.view[2]} x {self.view[3]} device pixels, "
              f"the content it scrolls {content_width:.0f} x {content_height:.0f} logical pixels at scale {self.scale}")
        return converted


