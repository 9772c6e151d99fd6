# SPDX-License-Identifier: GPL-3.0-or-later
# Compiling less. Most of a build's time went into parsing the same Qt
# headers in every file, three builds over (normal, sanitizers, fuzzing):
#  - a compiler cache, when ccache is installed, shared by every checkout on
#    the machine, so a fresh clone (CI after a session) compiles almost
#    nothing that an earlier build already did;
#  - precompiled Qt headers, made once per kind of target and reused;
#  - each library compiled as a few large files (a unity build).

find_program(ZARANDEL_CCACHE ccache)
if(ZARANDEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Paths under the checkout are hashed relative to the build folder and the
  # folder itself is left out of the key, so two clones in different places
  # share their compiles. A precompiled header is made anew in each build
  # folder: its time stamps and the defines it was made with must not spoil
  # the key of the files that use it. No define may carry a folder: the
  # compiler refuses a precompiled header made with another value, and the
  # cache would hand one over from another clone (tests/CMakeLists.txt
  # drops the two QTest adds). A define alone never reaches the key of the
  # header's own compile (the preprocessed text is the same), so headers
  # cached before those two were dropped, which still hold them, would be
  # handed over under our key: the namespace keeps this project's entries
  # apart from them.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_NAMESPACE=zarandel-no-folders-in-defines
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ZARANDEL_CCACHE})
endif()

option(ZARANDEL_UNITY_BUILD "Compile each library as a few large files" ON)
# Two or three batches a library keeps both cores of a small machine busy.
set(ZARANDEL_UNITY_BATCH 16)

# The Qt headers nearly every file of a kind includes.
set(ZARANDEL_PCH_QTCORE <QByteArray> <QDir> <QFile> <QList> <QObject> <QString> <QStringList>)
set(ZARANDEL_PCH_QTWIDGETS ${ZARANDEL_PCH_QTCORE}
    <QAction> <QApplication> <QDialog> <QImage> <QLabel> <QMenu> <QMessageBox> <QPainter>
    <QPushButton> <QWidget>)
set(ZARANDEL_PCH_QTTEST ${ZARANDEL_PCH_QTWIDGETS} <QtTest>)

# The test programs' own code: they run in virtual time, so optimising them
# buys nothing, and line tables are all a failure's backtrace needs. This
# halves their compile; the code they test keeps the build's flags.
set(ZARANDEL_TEST_CODE_FLAGS -O1 -g1)

# zarandel_compile_less(target [UNITY] PCH <list> | REUSE <target>)
# A target that reuses another's precompiled header must be compiled with
# the same flags; the compiler ignores it otherwise (and -Winvalid-pch says so).
function(zarandel_compile_less target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "UNITY" "REUSE" "PCH")
  if(arg_UNITY AND ZARANDEL_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZARANDEL_UNITY_BATCH})
  endif()
  if(arg_REUSE)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE})
  elseif(arg_PCH)
    target_precompile_headers(${target} PRIVATE ${arg_PCH})
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  # Where a file includes its own moc output, the generated collection of
  # moc files is empty: loading the precompiled header for it took longer
  # than many a real file.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
