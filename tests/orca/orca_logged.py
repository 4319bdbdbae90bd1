# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Debian's Orca with its debug log written line by line to a file, so
that whatever it has said is on disk the moment it said it, and so that a
test can end it with a plain signal without losing the end of the log.

Orca refuses to start while another Orca of the same user runs, and it names
its process "orca" so that every later Orca finds it. This one keeps its own
process name and skips that look-up: it runs on a private bus and desktop
of its own and can meet no other Orca there.

Usage: orca_logged.py LOG [orca options...]
"""
import sys

ORCA = "/usr/bin/orca"


def main():
    log = sys.argv[1]
    sys.argv = [ORCA] + sys.argv[2:]
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), launcher)
    launcher["otherOrcas"] = lambda: []
    launcher["setProcessName"] = lambda name: False

    from orca import debug

    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    sys.exit(launcher["main"]())


main()
