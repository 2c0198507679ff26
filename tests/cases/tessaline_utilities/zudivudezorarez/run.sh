# ZudIvudezOrarez: the wizard's questions, the entry windows in the middle
# of the screen, the fields of the personal and the business entry with the
# focus on the first. Each filled field gives the attribute of its row (the
# 27 rows), and the cellphone is written twice, as cell and as cphone (empty
# for a business Person). A full name holding "/" is refused with an alert;
# a file of the full name already there is emptied only when the user says
# so (kept, its data and attributes as they were; or emptied, with the
# new attributes added to the old ones). "No, Exit" ends the
# program.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
p="$HOME/people"
mkdir -p "$p"
printf 'Some notes\n' > "$p/Old Friend"
"$bin/addattr" -t string -- META:city Oldtown "$p/Old Friend"
printf 'Other notes\n' > "$p/Other Friend"
"$bin/addattr" -t string -- META:nickname Otto "$p/Other Friend"
"$bin/addattr" -t string -- META:city Othertown "$p/Other Friend"
QEL_TEST_AGENT=agent "$bin/tessaline" npw
echo "exit status $?"
sed -e 's/^describe \([A-Za-z]*\) \("[^"]*"\) /\1 \2 /' -e 's/ divider=[^ ]*//' -e '/^window [0-9]* "" BubbleWindow /d' report
ls "$p"
for f in "Jo Doe" "Bo Biz"; do
    for a in title firstname lastname name address address2 city state zip country hphone cell email fax \
        waddress waddress2 wcity wstate wzip wcountry wphone wcphone email2 wfax wposition position company cphone BEOS:TYPE; do
        case $a in BEOS:*) ;; *) a="META:$a" ;; esac
        "$bin/catattr" "$a" "$p/$f" 2>&1 | sed "s|$p/||"
    done
done
cat "$p/Old Friend"
"$bin/catattr" META:city "$p/Old Friend" | sed "s|$p/||"
wc -c < "$p/Other Friend"
for a in META:nickname META:city META:name META:cphone BEOS:TYPE; do "$bin/catattr" "$a" "$p/Other Friend" | sed "s|$p/||"; done
