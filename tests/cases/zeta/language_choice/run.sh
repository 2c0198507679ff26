# The language comes from LC_ALL, LC_MESSAGES or LANG (first set); under the
# C locale nothing is translated; LANGUAGE lists languages to try in order;
# de_AT.UTF-8 falls back to de. The catalogue is found beside the executable
# only under the executable's own name.
build=$(dirname "$QEL")
cp "$build/qel-zeta" zeta-test && cp -r "$build/zeta/test-locale" locale || exit 99
try() {
    printf '%s: ' "$1"
    shift
    env -u LC_ALL -u LANG -u LC_MESSAGES -u LANGUAGE "$@" ./zeta-test prog.qel
}
try "LC_ALL de" LC_ALL=de_DE.UTF-8
try "LC_ALL C" LC_ALL=C LANG=de_DE.UTF-8
try "LC_ALL C.UTF-8" LC_ALL=C.UTF-8 LANGUAGE=de
try "LC_MESSAGES de" LC_MESSAGES=de_AT.UTF-8 LANG=fr_FR.UTF-8
try "LANG de" LANG=de
try "LANG fr" LANG=fr_FR.UTF-8
try "LANGUAGE fr:de" LANG=fr_FR.UTF-8 LANGUAGE=fr:de
try "nothing set"
cp zeta-test other-name
printf 'other name: '
LC_ALL=de_DE.UTF-8 ./other-name prog.qel
