# Starting the GUI must not switch the interpreter to the environment's
# locale, where 2.5 would print as 2,5 and val("3.5") would read 3.
mkdir -p locales
localedef -i de_DE -f UTF-8 ./locales/de_DE.UTF-8 >/dev/null 2>&1 || {
    echo "cannot make the de_DE.UTF-8 locale (package locales)" >&2
    exit 99
}
LOCPATH=./locales LC_ALL=de_DE.UTF-8 "$QEL" prog.qel
