"""Starts the Orca screen reader for a test: Orca's own module, run
directly, with a settings folder of the test's own, writing what it speaks
to a log line by line.

    orca_run.py SETTINGS_FOLDER LOG [setting=true|false ...]

The stock launcher is not used: it names its process "orca", refuses to
start while any process of that name runs for the same user (another
session's screen reader, say), and buffers its debug file. What it does
before Orca's main is done here, for Orca 43 (Debian 12, Ubuntu 24.04) and
Orca 48 (Debian 13), whose settings manager is reached another way.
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

from orca.orca_platform import version  # noqa: E402

# Each launcher's own order: Orca's modules import one another, and the
# settings manager of Orca 48 cannot be imported first.
if int(version.split(".")[0]) >= 48:
    from orca import script_manager, settings_manager  # noqa: E402,F401

    manager = settings_manager.get_manager()
    manager.activate(prefs, settings)
    sys.path.insert(0, manager.get_prefs_dir())
    from orca import orca  # noqa: E402
else:
    from orca import orca  # noqa: E402

    manager = orca.getSettingsManager()
    manager.activate(prefs, settings)
    sys.path.insert(0, manager.getPrefsDir())

sys.exit(orca.main())
