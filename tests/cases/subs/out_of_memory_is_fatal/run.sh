# A recursion whose locals take memory faster than the stack limit comes
# near, with memory capped at 300 MB: the allocation that fails is the fatal
# "Can't malloc" error (status 1), not an abort. The sanitizer build cannot
# run under an address-space limit and gets its own allocator's limit
# instead. The size asked for depends on what was being made at the time,
# the depth reached (the calls the trace leaves out) on the memory.
if ldd "$QEL" 2>/dev/null | grep -q libasan; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1:soft_rss_limit_mb=300"
else
  ulimit -v 300000
fi
"$QEL" prog.qel 2>err
echo "status $?"
grep -v 'soft rss limit' err | sed 's/ in [^:]*, line [0-9]*//; s/malloc [0-9]* bytes/malloc N bytes/; s/^---Dump: [0-9]* call(s) left out/---Dump: N call(s) left out/' | awk '!seen[$0]++'
