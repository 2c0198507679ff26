# A copy of skarvo whose files/ lacks three pictures: the scan button's normal
# picture is blank, the update button (its pressed picture sizes it) has no
# size, the background is not drawn; the program runs on.
app=$(dirname "$QEL")
mkdir skarvo
cp "$app/skarvo" skarvo/skarvo
cp -R "$app/files" skarvo/files
rm skarvo/files/scan.PNG skarvo/files/update2.PNG skarvo/files/bg.PNG
QEL_TEST_AGENT=agent skarvo/skarvo
echo "exit status $?"
# Which widget has the focus depends on when the window manager activates a
# window; these cases do not check it.
sed "s/ focused\$//" report
