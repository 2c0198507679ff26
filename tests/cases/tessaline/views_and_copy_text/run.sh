# The five People views and ALL, each shown in the list and copied to the
# clipboard, for a Person with a value in nearly every attribute and one
# whose first attributes, a whole section and the notes are empty: the copy
# text's headings and newlines follow the rules of each view. Both files
# are dropped on the window; the list's help text goes when the first one is.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
# The home folder inside the case folder, so that the script names its files.
export HOME="$PWD/home"
mkdir -p "$HOME/people"
person "$HOME/people/Full Person" \
    name "Ann Full" nickname Annie title Dr birthday 1970-01-02 anniversary 1999-09-09 \
    spouse Bob children "Cy, Di" group Friends address "1 Main St" address2 "Flat 2" \
    city Springfield state IL zip 12345 country USA hphone 555-1 cell 555-2 cphone 555-3 \
    fax 555-4 email ann@home.example email2 ann@work.example email3 a3@example \
    email4 a4@example email5 a5@example url http://home.example url2 http://work.example \
    url3 http://third.example position Boss wposition Chief company "ACME: Ltd" \
    waddress "9 Work Rd" waddress2 "Floor 3" wcity Shelbyville wstate IN wzip 54321 \
    wcountry Canada wphone 555-5 wcphone 555-6 wfax 555-7 pager 555-8 assist Carl \
    assistphone 555-9 msn annmsn yahoo annyahoo aim annaim icq 123 icquin 456 \
    jabber ann@jabber firstname Ann lastname Full notes "Likes tea"
person "$HOME/people/Sparse" \
    nickname Sparky company Solo city Nowhere hphone 111 cphone 222 email s@example \
    lastname Sparse wcity Far
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed "s/^describe BListView \"detailbox\" .* items=/items=/" report
