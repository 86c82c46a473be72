"""Starts the Orca screen reader for a test: Orca's own module, run
directly, with a settings folder of the test's own, writing what it speaks
to a log line by line.

    orca_run.py SETTINGS_FOLDER LOG [setting=true|false ...]

The stock launcher is not used: it names its process "orca", refuses to
start while any process of that name runs for the same user (another
session's screen reader, say), and buffers its debug file.
"""

import sys

prefs, log = sys.argv[1], sys.argv[2]
settings = {}
for arg in sys.argv[3:]:
    key, value = arg.split("=", 1)
    settings[key] = {"true": True, "false": False}.get(value, value)
sys.argv = sys.argv[:1]

from orca import debug  # noqa: E402

# What Orca sends to speech is logged at the information level.
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(prefs, settings)
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
