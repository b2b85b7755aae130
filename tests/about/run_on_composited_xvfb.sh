#!/bin/sh
# Runs a test program on its own 1920 x 1080 Xvfb display with a compositing manager, so that
# windows with per-pixel alpha are blended over what lies behind them, as on a desktop.
# xvfb-run, xauth and xcompmgr come from scripts/install-deps.
exec xvfb-run -a -s "-screen 0 1920x1080x24 +extension Composite" \
    sh -c 'xcompmgr -n & QT_QPA_PLATFORM=xcb exec "$@"' run-on-xvfb "$@"
