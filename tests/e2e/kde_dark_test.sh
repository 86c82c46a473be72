#!/usr/bin/env bash
# The program under KDE's Breeze Dark colours, read by KDE's platform
# theme, in kwin_x11 with its Breeze frames: the window dark as the scheme
# is, and both counters reading at 4.5 : 1 or more on its button face,
# measured from a screenshot. Then under Breeze's light colours, the
# counters in their designed pure red and pure blue. KDE's own theme for
# Qt 6 (plasma-integration) where it is installed; elsewhere Qt's own KDE
# theme, which a KDE 5 session's variables choose and which reads the same
# kdeglobals. With TARNHOLLOW_SHOTS set, the dark window is left there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dark_lib.sh"
binary=$1

plasma_theme=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'KDEPlasmaPlatformTheme6.so' 2>/dev/null | head -n1)
command -v kwin_x11 >/dev/null || skip "kwin_x11 is not installed"

# KDE's platform theme on Debian 13 starts the desktop portal on demand.
start_quiet_session_bus
start_x kwin
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME"
if [ -n "$plasma_theme" ]; then
    theme="KDE's platform theme"
    export QT_QPA_PLATFORMTHEME=kde XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6 KDE_FULL_SESSION=true
else
    theme="Qt's KDE theme"
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
fi

# kdeglobals with a colour scheme's groups: $1 the scheme's name, then
# background and text of the window, of the buttons and of the views.
write_kdeglobals() {
    cat >"$XDG_CONFIG_HOME/kdeglobals" <<KDEGLOBALS
[General]
ColorScheme=$1

[Colors:Window]
BackgroundNormal=$2
BackgroundAlternate=$4
ForegroundNormal=$3
ForegroundInactive=161,169,177

[Colors:Button]
BackgroundNormal=$4
BackgroundAlternate=$4
ForegroundNormal=$5
ForegroundInactive=161,169,177

[Colors:View]
BackgroundNormal=$6
BackgroundAlternate=$2
ForegroundNormal=$7
ForegroundInactive=161,169,177

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=$4
ForegroundNormal=$5

[Colors:Header]
BackgroundNormal=$2
ForegroundNormal=$3

[Colors:Complementary]
BackgroundNormal=$2
ForegroundNormal=$3
KDEGLOBALS
}

# --- Breeze Dark -----------------------------------------------------------

write_kdeglobals BreezeDark 32,35,38 252,252,252 41,44,48 252,252,252 20,22,24 252,252,252
start_app "$binary"
main=$(wait_window "[KH]-Tarnhollow")
sleep 0.5
wait_face "$main" dark "Breeze Dark under $theme"
shot=$E2E_TMP/face.png
# The scheme's own button face, not a dark palette of the program's.
face=$(window_face "$shot" "$main")
colour_is "$face" 41,44,48 2 || fail "the window's face is $face, not Breeze Dark's 41,44,48"
expect_readable_counters "$shot" "$main" "Breeze Dark, $theme"
keep_shot "$shot" "$main" kde-breeze-dark.png
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=

# --- Breeze, light ---------------------------------------------------------

write_kdeglobals Breeze 239,240,241 35,38,41 252,252,252 35,38,41 255,255,255 35,38,41
start_app "$binary"
main=$(wait_window "[KH]-Tarnhollow")
sleep 0.5
wait_face "$main" light "Breeze under $theme"
expect_designed_counters "$E2E_TMP/face.png" "$main" "Breeze, $theme"
echo "KDE dark scheme end-to-end: passed"
