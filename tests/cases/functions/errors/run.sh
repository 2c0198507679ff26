# Each line of `programs` is run as a program of its own: the message,
# its position and the exit status.
while IFS= read -r program; do
  printf '%s\n' "$program"
  "$QEL" -execute "$program" 2>&1
  echo "status $?"
done < programs
