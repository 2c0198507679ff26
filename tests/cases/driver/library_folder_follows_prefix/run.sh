# The library folder follows the install prefix of each configure: a build
# folder configured with one prefix and then with another installs the empty
# folder under the second and compiles in its path; QEL_LIBRARY_DEFAULT names
# another folder while it is set, and a cache from before, which kept the
# first prefix's folder, lets go of it. The qel under test names the folder
# of the prefix its own build folder was configured with.
src=$FIXTURES/../..
bin=$(dirname "$QEL")
mkdir project
cat > project/CMakeLists.txt <<END
cmake_minimum_required(VERSION 3.20)
project(folder NONE)
include("$src/cmake/QelInstall.cmake")
qel_library_folder()
file(WRITE "\${CMAKE_BINARY_DIR}/folder" "\${QEL_LIBRARY_FOLDER}\n")
qel_install_library_folder()
END
configure() {
    cmake -S project -B b "$@" > configure.log 2>&1 || cat configure.log
    echo "$* -> $(sed "s|$PWD|.|" b/folder)" | sed "s|$PWD|.|"
}
configure
configure -DCMAKE_INSTALL_PREFIX="$PWD/first"
configure -DCMAKE_INSTALL_PREFIX="$PWD/second"
cmake --install b > install.log 2>&1 || cat install.log
find first second -type d 2>/dev/null | sort
configure -DQEL_LIBRARY_DEFAULT="$PWD/mine"
configure -DQEL_LIBRARY_DEFAULT=
# A cache as configures before kept it: the first prefix's folder under the
# old description.
sed -i -e 's|^//default library folder.*|//default library folder|' \
       -e "s|^QEL_LIBRARY_DEFAULT:STRING=.*|QEL_LIBRARY_DEFAULT:STRING=$PWD/first/lib/qel|" b/CMakeCache.txt
configure -DCMAKE_INSTALL_PREFIX="$PWD/third"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$bin/CMakeCache.txt")
folder=$(sed -n 's/^QEL_LIBRARY_DEFAULT:STRING=//p' "$bin/CMakeCache.txt")
[ -n "$folder" ] || folder=$prefix/lib/qel
"$QEL" -help-usage 2>&1 | grep -F -c "(default $folder)"
