"""The servers a real-window test starts for itself and ends by their process ids: an Xvfb with an
authorization cookie of its own, openbox on its screens and a D-Bus session bus; with the waits
and the ending of processes that go with them, and the start and end of a test's run.

Exits of a test: 0 on success, 1 on a failure and 77 (skipped) only when no X server can be started.
"""

import ctypes
import math
import os
import secrets
import select
import shutil
import signal
import subprocess
import time

SKIPPED = 77
PR_SET_PDEATHSIG = 1

SCREEN_SIZE = (1920, 1080)  # room for the window widened to show all of its content; scale 2 on it
WAIT_SECONDS = 30  # for a window to appear under a sanitizer build on a busy machine
POLL_SECONDS = 0.05
session_deadline = math.inf


class Failure(Exception):
    pass


def session_lasts(seconds):
    """Ends every wait_for this many seconds from now, inside the test's timeout; returns that time."""
    global session_deadline
    session_deadline = time.monotonic() + seconds
    return session_deadline


def wait_for(what, predicate, seconds=WAIT_SECONDS):
    """Polls predicate until it returns something true, and returns that."""
    deadline = min(time.monotonic() + seconds, session_deadline)
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(POLL_SECONDS)


def end_process(process, grace=10):
    """Ends a process the test started, if it still runs: SIGTERM, then SIGKILL after the grace."""
    if process is None:
        return
    if process.poll() is None:
        process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def end_with_parent():
    """Run in a child before exec: the kernel stops it when this script dies, even by SIGKILL."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class XServer:
    """An Xvfb on a display it picks itself, with an authorization cookie of its own, and one X
    screen of each size asked for (the first is the display's default screen)."""

    def __init__(self, directory, screens=(SCREEN_SIZE,)):
        self.directory = directory
        self.screens = list(screens)
        self.log_path = None
        self.process = None
        self.env = None

    def start(self):
        cookie = secrets.token_hex(16)
        server_auth = os.path.join(self.directory, "server.xauth")
        client_auth = os.path.join(self.directory, "client.xauth")
        for path in (server_auth, client_auth):
            open(path, "wb").close()
        # Xvfb accepts every cookie in its file, whatever display the entry names.
        subprocess.run(["xauth", "-q", "-f", server_auth, "add", ":0", ".", cookie], check=True)
        read_end, write_end = os.pipe()
        self.log_path = os.path.join(self.directory, "xvfb.log")
        screens = []
        for number, (width, height) in enumerate(self.screens):
            screens += ["-screen", str(number), f"{width}x{height}x24"]
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-auth", server_auth, "-nolisten", "tcp", *screens,
                 "-dpi", "96"],
                pass_fds=(write_end,), stdout=log, stderr=log, preexec_fn=end_with_parent)
        os.close(write_end)
        display = b""
        deadline = time.monotonic() + WAIT_SECONDS
        while not display.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.5)
            if ready:
                chunk = os.read(read_end, 64)
                if not chunk:
                    break
                display += chunk
        os.close(read_end)
        if not display.strip().isdigit():
            self.stop()
            with open(self.log_path, errors="replace") as log:
                errors = log.read().strip()
            return f"Xvfb did not start: {errors or 'no display number reported'}"
        subprocess.run(["xauth", "-q", "-f", client_auth, "add", f":{display.decode().strip()}", ".", cookie],
                       check=True)
        self.env = {"DISPLAY": f":{display.decode().strip()}", "XAUTHORITY": client_auth}
        return None

    def screen_env(self, number):
        """The environment of a program on one of the server's X screens."""
        return dict(self.env, DISPLAY=f"{self.env['DISPLAY']}.{number}")

    def stop(self):
        end_process(self.process)
        self.process = None


class WindowManager:
    """Openbox on one X screen (it manages one screen a process), with its stock configuration and
    none of the user's, started here and ended by its process id."""

    def __init__(self, directory, x_env):
        self.directory = directory
        self.env = dict(os.environ, **x_env)
        self.process = None

    def start(self):
        config = os.path.join(self.directory, "openbox-config")
        os.makedirs(config, exist_ok=True)
        self.env.update({"XDG_CONFIG_HOME": config, "XDG_CACHE_HOME": config})
        log_path = os.path.join(self.directory, f"openbox{self.env['DISPLAY'].replace(':', '-')}.log")
        with open(log_path, "wb") as log:
            self.process = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=log, stderr=log,
                                            preexec_fn=end_with_parent)

        def managing():
            if self.process.poll() is not None:
                raise Failure(f"openbox ended ({self.process.returncode}); see {log_path}")
            shown = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True).stdout
            return "window id" in shown
        # Openbox names itself on the root window once it manages the screen.
        wait_for("openbox to manage the screen", managing)

    def stop(self):
        end_process(self.process)
        self.process = None



def stop_group(process, grace=2):
    """Ends a process group the test started (the bus and the services it started): SIGTERM, then
    SIGKILL after the grace."""
    if process is None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=grace)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def start_session_bus(env, log):
    """A D-Bus session bus of the test's own, in a process group of its own; returns it and its address."""
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}"],
        env=env, pass_fds=(write_end,), stdout=log, stderr=log, start_new_session=True)
    os.close(write_end)
    address = b""
    with os.fdopen(read_end, "rb") as reader:
        address = reader.readline()
    if not address.strip():
        stop_group(bus)
        raise Failure("dbus-daemon gave no address")
    return bus, address.decode().strip()


def missing_tools(tools, installer="scripts/install-deps"):
    """Says what is missing and returns the test's exit status where Xvfb or one of the tools is
    not installed; None where all are."""
    if shutil.which("Xvfb") is None:
        print("SKIPPED: Xvfb is not installed, so no X server can be started (scripts/install-deps installs it)")
        return SKIPPED
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print(f"FAILED: missing {', '.join(missing)} ({installer} installs them)")
        return 1
    return None


def report(failures, passed):
    """Prints each failure, or passed where there is none; returns the test's exit status."""
    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print(passed)
    return 1 if failures else 0
