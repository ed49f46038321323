#!/usr/bin/env python3
"""Starts the calculator with a command on an X server of this script's own, under openbox,
converts one row, exits by the keyboard and checks that the command ended with status 0.

The command may start the program anywhere the X server's socket and this script's scratch folder
(both under /tmp) are seen, such as a chroot that shares /tmp.
Usage: convert_and_exit.py --out-dir DIR [--start-seconds N] -- COMMAND..."""
import argparse
import copy
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import real_window_test as window  # noqa: E402  (beside this script)

# 1.5 km2 is 150 hectares: the first row, inside the window at its start size.
ROW = ("CmdSQKM", "1.5", {"Text2": "150"})


def session(desktop, process, platform, out_dir, scratch):
    failures = []
    calculator = window.open_calculator(desktop, platform)
    command, text, expected = ROW
    calculator.convert(f"{command} {text}", command, text, expected, failures)
    desktop.screenshot(os.path.join(out_dir, "converted.png"))
    window.exit_by_keyboard(process, desktop, failures)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out-dir", required=True, help="where the screenshot and the program's output go")
    parser.add_argument("--start-seconds", type=float, default=window.WAIT_SECONDS,
                        help="how long the window may take to show")
    parser.add_argument("--tag", default="convert", help="names the output files")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="after --: the command that starts the program")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("give the command that starts the program after --")
    os.makedirs(args.out_dir, exist_ok=True)
    platform = copy.copy(window.LINUX)
    platform.start_seconds = args.start_seconds
    # The session's own time comes after the start.
    window.SESSION_DEADLINE = time.monotonic() + args.start_seconds + window.TOTAL_SECONDS

    with tempfile.TemporaryDirectory(prefix="quillomat-convert-", dir="/tmp") as scratch:
        server = window.XServer(scratch)
        problem = server.start()
        if problem:
            print(f"FAILED: no X server could be started: {problem}")
            return 1
        manager = window.WindowManager(scratch, server.env)
        try:
            manager.start()
            failures = window.drive(command, platform, args.out_dir, scratch, server.env, session=session,
                                    tag=args.tag)
        except (window.Failure, OSError) as error:
            failures = [str(error)]
        finally:
            manager.stop()
            server.stop()

    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print(f"passed: {' '.join(command)} converted {ROW[1]} at {ROW[0]} and exited with 0")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
