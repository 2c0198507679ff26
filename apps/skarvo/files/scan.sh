#!/bin/sh
# Skarvo's scan: a mock report. It looks at nothing and changes nothing; it
# only prints what a virus scanner would say.

echo "Skarvo Virus Protection 1.0 - scan report"
echo "-----------------------------------------"
for area in "boot sector" "system folder" "applications" "home folder" "mail" "downloads"
do
    printf '  %-16s clean\n' "$area:"
done
echo "-----------------------------------------"
echo "6 areas scanned, 0 viruses found."
