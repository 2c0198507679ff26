"$QEL" -infolevel debug prog.qel >/dev/null 2>trace
for word in GOSUB QGOSUB CALL QCALL FUNCTION_OR_ARRAY BREAK; do
  printf '%s %s\n' "$word" "$(grep -c "executing '$word'" trace)"
done
printf 'QGOTO_FROM_BREAK %s\n' "$(grep -c "line 11: executing 'QGOTO'" trace)"
