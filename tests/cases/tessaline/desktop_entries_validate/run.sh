# The installed desktop entries of both applications pass the desktop-file
# validator: every key they hold is one the format knows.
bin=$(dirname "$QEL")
cmake --install "$bin" --prefix "$PWD/inst" > install.log 2>&1 || { echo "install failed"; cat install.log; }
for app in tessaline skarvo; do
    out=$(desktop-file-validate "inst/share/applications/$app.desktop" 2>&1)
    echo "$app: status $? $out"
done
