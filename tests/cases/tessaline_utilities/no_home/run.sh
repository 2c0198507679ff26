# Without HOME the home folder is the one of the user's account entry
# (getent passwd); without that either, Zevid2Aruvaz and ZudIvudezOrarez say
# so and end with status 1, having made and searched nothing. Stand-ins on
# PATH give the account entry and record every mkdir and file-manager start.
# Zevid2Aruvaz takes a mail whose name holds a newline as one path.
bin=$(dirname "$QEL")
mkdir -p stubs calls acct/mail acct/people
real_mkdir=$(command -v mkdir)
cat > stubs/mkdir <<END
#!/bin/sh
echo "mkdir \$*" >> "$PWD/calls/mkdir"
exec "$real_mkdir" "\$@"
END
cat > stubs/getent <<'END'
#!/bin/sh
[ -z "$ACCOUNT_HOME" ] || echo "someone:x:$(id -u):$(id -g):Some One:$ACCOUNT_HOME:/bin/sh"
END
cat > stubs/xdg-open <<'END'
#!/bin/sh
echo "xdg-open $*" >> "$STUB_CALLS/open"
END
chmod +x stubs/*
mail() {
    : > "$1"
    "$bin/settype" -t text/x-email -- "$1"
    "$bin/addattr" -t string -- MAIL:from "$2" "$1"
}
mail acct/mail/plain '"Plain Sender" <plain@x.org>'
mail "acct/mail/new
line" '"Nell Newline" <nell@x.org>'
export PATH="$PWD/stubs:$PATH" STUB_CALLS="$PWD/calls"
for word in e2p npw; do
    env -u HOME QEL_TEST_AGENT=refused "$bin/tessaline" $word
    echo "$word: exit status $?"
done
HOME= QEL_TEST_AGENT=refused "$bin/tessaline" e2p
echo "empty HOME: exit status $?"
cat report
ls calls
rm report
env -u HOME ACCOUNT_HOME="$PWD/acct" QEL_TEST_AGENT=done "$bin/tessaline" e2p
echo "account home: exit status $?"
cat report
tries=0
while [ "$(wc -l < calls/open 2>/dev/null || echo 0)" -lt 2 ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
sed "s|$PWD|.|g" calls/*
ls acct/Zevid2Aruvaz
