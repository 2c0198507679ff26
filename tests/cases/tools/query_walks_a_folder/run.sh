# query lists, one a line, the files under a folder (the home folder unless
# -d names one) whose attributes match: == and != with file-name patterns,
# && and ||, parentheses; a file without the attribute matches neither. A
# symbolic link to a folder is not followed.
bin=$(dirname "$QEL")
mail() { mkdir -p "$(dirname "$1")"; : > "$1"; "$bin/settype" -t text/x-email "$1"; "$bin/addattr" MAIL:from "$2" "$1"; }
mail "$HOME/mail/in/one" '"Ann Other" <ann@example.org>'
mail "$HOME/mail/in/two" 'no address here'
mail "$HOME/mail/in/with blank" 'bob@example.org'
: > "$HOME/mail/in/untyped"; "$bin/addattr" MAIL:from 'x@y' "$HOME/mail/in/untyped"
mkdir -p outside; mail outside/three 'carl@example.org'
ln -s "$PWD/outside" "$HOME/link"
echo "-- type and address"
"$bin/query" '(BEOS:TYPE=="text/x-email")&&(MAIL:from=="*@*")' | sed "s|^$HOME|HOME|" | sort
echo "-- without an address"
"$bin/query" -- 'BEOS:TYPE == "text/x-email" && MAIL:from != "*@*"' | sed "s|^$HOME|HOME|" | sort
echo "-- either"
"$bin/query" -d "$HOME/mail" 'MAIL:from==bob* || MAIL:from==x@y' | sed "s|^$HOME|HOME|" | sort
echo "-- another folder"
"$bin/query" -d outside 'MAIL:from=="*@*"'
echo "status $?"
