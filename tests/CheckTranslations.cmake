# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the program marked for translation has no
# translation in one of translations/*.ts: lupdate brings a copy of each
# up to date with the sources (a text added or changed since comes in
# unfinished), and every message of the copy must be finished.
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DWORK=<folder> -DTS_FILES=<a;b> -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK})
set(problems "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none @${SOURCES} -ts ${copy}
    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "lupdate could not read the sources for ${name}: ${said}")
  endif()
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation type=\"unfinished\"" unfinished "${text}")
  string(REGEX MATCHALL "<source>" all "${text}")
  list(LENGTH all count)
  if(count EQUAL 0)
    string(APPEND problems "\n${name}: no texts found in the sources")
  endif()
  foreach(message IN LISTS unfinished)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
    string(APPEND problems "\n${name}: not translated: ${source}")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Texts without their translation (bring the .ts up to date with "
    "'cmake --build <build> --target update_translations', then translate them, e.g. with linguist):${problems}")
endif()
