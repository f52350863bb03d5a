#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with its debug output line by line in a file (argument 1),
so that what Orca says can be read while it runs: Orca's own --debug-file is written in blocks,
and the last words of a quiet moment would stay in the buffer. The rest of the arguments go to
Orca."""

import runpy
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
