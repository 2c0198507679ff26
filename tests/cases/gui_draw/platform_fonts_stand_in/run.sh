# The system's fonts (scripts/setup.sh installs the stand-ins), not the ones
# shipped with the tests.
QEL_TEST_AGENT="$PWD/agent.txt" exec "$QEL" prog.qel
