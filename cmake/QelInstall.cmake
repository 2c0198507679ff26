# What `cmake --install` puts where, and the executables it installs.
#
# The executables in the build folder carry the GUI module with its symbols,
# its debug information kept beside it (host/CMakeLists.txt), for debuggers.
# The installed ones are second links of the same sources that carry the
# module without them, themselves stripped: they are made beside the others,
# in ${QEL_INSTALLED_DIR}, and only these are installed.
#
# The layout under the install prefix:
#
#   bin/qel, bin/qel-zeta           the interpreters (qel_install_interpreter)
#   lib/qel/                        the library folder qel searches by default
#   lib/<app>/<app>, lib/<app>/files/
#                                   a delivered application and the folder it
#                                   reads beside its executable
#   bin/<app>                       a link to lib/<app>/<app>: the application
#                                   finds its files through its real path
#   share/applications/<app>.desktop, share/icons/hicolor/<size>/apps/<app>.png
#                                   its desktop entry and icons
#
# Each application is one call of qel_add_application in its own folder of
# apps/.

set(QEL_INSTALLED_DIR ${CMAKE_BINARY_DIR}/installed)

# qel_install_interpreter(<target>)
#
# Installs the executable <target> as bin/<target>: a second link of its
# sources and libraries, named <target>-installed, whose GUI module bytes
# (qelguibytes) are those without debug information (qelguibytesstripped),
# linked stripped. Call it after <target> is complete.
function(qel_install_interpreter target)
  set(installed ${target}-installed)
  get_target_property(sources ${target} SOURCES)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  list(TRANSFORM libraries REPLACE "^qelguibytes$" qelguibytesstripped)
  add_executable(${installed} ${sources})
  target_link_libraries(${installed} PRIVATE ${libraries})
  if(includes)
    target_include_directories(${installed} PRIVATE ${includes})
  endif()
  if(definitions)
    target_compile_definitions(${installed} PRIVATE ${definitions})
  endif()
  target_link_options(${installed} PRIVATE -s)
  set_target_properties(${installed} PROPERTIES
                        OUTPUT_NAME ${target}
                        RUNTIME_OUTPUT_DIRECTORY ${QEL_INSTALLED_DIR})
  install(PROGRAMS $<TARGET_FILE:${installed}> DESTINATION bin)
endfunction()

# qel_add_application(<name>
#                     PROGRAM <program.qel>
#                     [INTERPRETER <qel|qel-zeta>]   default qel
#                     [LIBRARIES <lib.qel>...]       imported by the program,
#                                                    beside it
#                     [FILES <folder>]               read beside the executable
#                     [DESKTOP <name.desktop.in>]    @BINDIR@ becomes the
#                                                    installed bin/ folder
#                     [ICONS <WxH.png>...])          one file per size
#
# Binds the program to the interpreter with its own -bind: as
# ${CMAKE_BINARY_DIR}/<name>, with a copy of FILES as
# ${CMAKE_BINARY_DIR}/files, for running and testing in the build folder, and
# to the installed interpreter in ${QEL_INSTALLED_DIR}, which is what is
# installed, in the layout above. The build folder has room for one
# application's files/ (Skarvo's); installed, each has its own.
function(qel_add_application name)
  cmake_parse_arguments(PARSE_ARGV 1 app "" "PROGRAM;INTERPRETER;FILES;DESKTOP" "ICONS;LIBRARIES")
  if(NOT app_PROGRAM)
    message(FATAL_ERROR "qel_add_application(${name}): PROGRAM is missing")
  endif()
  if(NOT app_INTERPRETER)
    set(app_INTERPRETER qel)
  endif()
  get_filename_component(program ${app_PROGRAM} ABSOLUTE)
  get_filename_component(program_dir ${program} DIRECTORY)
  list(TRANSFORM app_LIBRARIES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)

  # Binding runs the interpreter but no window, so it needs no display. -bind
  # writes the target executable; the old file is removed first, since a
  # copy of it may still be running. It runs in the program's folder, where
  # the program's imports find their libraries.
  set(outputs)
  foreach(variant IN ITEMS build installed)
    if(variant STREQUAL "build")
      set(interpreter ${app_INTERPRETER})
      set(bound ${CMAKE_BINARY_DIR}/${name})
    else()
      set(interpreter ${app_INTERPRETER}-installed)
      set(bound ${QEL_INSTALLED_DIR}/${name})
    endif()
    add_custom_command(
      OUTPUT ${bound}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${bound}
      COMMAND $<TARGET_FILE:${interpreter}> -bind ${bound} ${program}
      DEPENDS ${interpreter} ${program} ${app_LIBRARIES}
      WORKING_DIRECTORY ${program_dir}
      COMMENT "Binding ${app_PROGRAM} into ${bound}"
      VERBATIM)
    list(APPEND outputs ${bound})
  endforeach()

  set(install_dir lib/${name})
  if(app_FILES)
    get_filename_component(files_source ${app_FILES} ABSOLUTE)
    file(GLOB_RECURSE file_sources CONFIGURE_DEPENDS ${files_source}/*)
    set(files_copy ${CMAKE_BINARY_DIR}/files)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}-files.stamp)
    # The folder is made afresh, so that nothing removed from the sources
    # stays.
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${files_copy}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${files_source} ${files_copy}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${file_sources}
      COMMENT "Copying ${name}'s files into ${files_copy}"
      VERBATIM)
    list(APPEND outputs ${stamp})
    # Executable files (scripts) stay executable.
    install(DIRECTORY ${files_source}/ DESTINATION ${install_dir}/files USE_SOURCE_PERMISSIONS)
  endif()

  add_custom_target(${name}_app ALL DEPENDS ${outputs})

  install(PROGRAMS ${QEL_INSTALLED_DIR}/${name} DESTINATION ${install_dir})
  # bin/<name> is a relative link, so that it holds under any prefix and
  # DESTDIR.
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${name}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"../${install_dir}/${name}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link} -> ../${install_dir}/${name}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")

  if(app_DESKTOP)
    get_filename_component(desktop ${app_DESKTOP} ABSOLUTE)
    # The entry names the executable by its installed path, which is known
    # only when installing (cmake --install --prefix).
    install(CODE "
      file(READ \"${desktop}\" entry)
      string(REPLACE \"@BINDIR@\" \"\${CMAKE_INSTALL_PREFIX}/bin\" entry \"\${entry}\")
      set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${name}.desktop\")
      file(WRITE \"\${file}\" \"\${entry}\")
      message(STATUS \"Installing: \${file}\")
      list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${file}\")")
  endif()
  foreach(icon IN LISTS app_ICONS)
    get_filename_component(size ${icon} NAME_WE)
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}/apps RENAME ${name}.png)
  endforeach()
endfunction()

# qel_library_folder()
#
# Sets QEL_LIBRARY_FOLDER, the library folder that qel searches by default
# and that is installed empty: QEL_LIBRARY_DEFAULT when it names one, else
# lib/qel under the prefix of this configure, worked out afresh each time, so
# that configuring again with another prefix moves it along.
set(QEL_LIBRARY_HELP "default library folder (empty: lib/qel under the install prefix)")
function(qel_library_folder)
  # Build folders configured before kept the first prefix's folder in the
  # cache under the old description: that value was never the user's choice.
  get_property(help CACHE QEL_LIBRARY_DEFAULT PROPERTY HELPSTRING)
  if(help STREQUAL "default library folder")
    set(QEL_LIBRARY_DEFAULT "" CACHE STRING "${QEL_LIBRARY_HELP}" FORCE)
  endif()
  set(QEL_LIBRARY_DEFAULT "" CACHE STRING "${QEL_LIBRARY_HELP}")
  if(QEL_LIBRARY_DEFAULT)
    set(QEL_LIBRARY_FOLDER "${QEL_LIBRARY_DEFAULT}" PARENT_SCOPE)
  else()
    set(QEL_LIBRARY_FOLDER "${CMAKE_INSTALL_PREFIX}/lib/qel" PARENT_SCOPE)
  endif()
endfunction()

# The library folder that qel searches by default, empty: libraries go
# there. It is fixed when qel is built (qel_library_folder); one under the
# configured prefix is installed under the prefix of the install.
function(qel_install_library_folder)
  set(folder ${QEL_LIBRARY_FOLDER})
  string(LENGTH "${CMAKE_INSTALL_PREFIX}/" prefix_length)
  string(SUBSTRING "${folder}" 0 ${prefix_length} start)
  if(start STREQUAL "${CMAKE_INSTALL_PREFIX}/")
    string(SUBSTRING "${folder}" ${prefix_length} -1 folder)
  endif()
  install(DIRECTORY DESTINATION ${folder})
endfunction()
