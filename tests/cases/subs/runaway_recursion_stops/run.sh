# Recursion without an end stops with a fatal error once the value stack
# (where every call and GOSUB keeps its return entry) holds a million
# entries, long before it takes the machine's memory. The call trace lists
# the innermost and the outermost calls and the number left out between
# them: each distinct line is shown once here.
# Memory is capped well above what the stop needs, so that a runaway run
# ends without taking the machine's memory (the sanitizer build cannot run
# under an address-space limit and gets its own allocator's limit instead).
if ldd "$QEL" 2>/dev/null | grep -q libasan; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1:soft_rss_limit_mb=1500"
else
  ulimit -v 1500000
fi
for prog in sub gosub mutual; do
  echo "== $prog"
  "$QEL" $prog.qel 2>err
  echo "status $?"
  sed 's/ in [^:]*, line [0-9]*//' err | awk '!seen[$0]++'
done
