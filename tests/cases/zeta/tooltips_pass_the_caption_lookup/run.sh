# The Zeta edition, named zeta-test beside the tests' catalogue, in German.
build=$(dirname "$QEL")
cp "$build/qel-zeta" zeta-test && cp -r "$build/zeta/test-locale" locale || exit 99
LC_ALL=de_DE.UTF-8 QEL_TEST_AGENT=agent ./zeta-test prog.qel
