# SPDX-License-Identifier: GPL-3.0-or-later
# Run as a build step: cmake -DLIST=FILE -DSTAMP=FILE -P CheckSources.cmake,
# LIST holding a folder's sources as a CMake list. Fails the build, naming
# the file and line, when
#  - an include leaves its folder's view: a quoted include is looked up
#    beside the including file first, so "../" (or an absolute path) walks
#    around the views that keep the folders' directions;
#  - a file does not say its licence in its first lines.
file(READ "${LIST}" files)
set(found "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(\\.\\./|/|[^\"]*/\\.\\./)")
  foreach(line IN LISTS lines)
    string(APPEND found "\n  ${file}: ${line} (an include may not leave its folder's view: write \"folder/File.h\")")
  endforeach()
  file(STRINGS "${file}" head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: ")
    string(APPEND found "\n  ${file}: no \"// SPDX-License-Identifier: GPL-3.0-or-later\" in its first lines")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Sources that break the project's rules:${found}")
endif()
file(TOUCH "${STAMP}")
