# A tip is sized by its text, drawn in the fonts shipped with the tests only
# (tests/fonts), which the build's font configuration beside qel names.
FONTCONFIG_FILE="$(dirname "$QEL")/tests/fonts.conf"
QEL_TEST_AGENT="$PWD/agent.txt"
export FONTCONFIG_FILE QEL_TEST_AGENT
exec "$QEL" prog.qel
