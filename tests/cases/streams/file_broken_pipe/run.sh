mkfifo fifo
head -n 1 fifo > got &
"$QEL" prog.qel 2> err
echo "status $?"
wait
cat got err
