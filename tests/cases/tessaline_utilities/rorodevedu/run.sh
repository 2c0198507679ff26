# RoroDevedu is RuroReridi with the work address: started with a file it
# shows it as Person 1 (name, then company and the work lines with a value)
# and takes the right Person by a drop; Copy writes the seven work
# attributes, the empty ones too, and leaves the name and the home address.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
p="$HOME/people"
mkdir -p "$p"
person "$p/Boss" name "Big Boss" company "Boss Inc" waddress "1 Work Way" wcity Worktown wcountry Workland
person "$p/Staff" name "Small Staff" company "Old Co" waddress "9 Old Rd" waddress2 "Floor 2" wcity Oldcity \
    wstate OS wzip O9 wcountry Oldland address "Home 1"
QEL_TEST_AGENT=agent "$bin/tessaline" wm "$p/Boss"
echo "exit status $?"
sed -e 's/^window 0 "Mainview" QelWindow \(title="[^"]*"\) .*/\1/' -e 's/^describe \([A-Za-z]*\) \("[^"]*"\) .* label=/\1 \2 label=/' report
for a in name company waddress waddress2 wcity wstate wzip wcountry address; do
    "$bin/catattr" "META:$a" "$p/Staff" 2>&1 | sed "s|$p/||"
done
