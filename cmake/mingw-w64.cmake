# Cross-builds the core, vardex-calc and their tests for 64-bit Windows with
# Debian's MinGW-w64 (the POSIX-threads flavour, for std::thread), and runs
# the test programs under Wine, through wine-run.sh, where the build runs them
# to list their tests. Qt for MinGW is not packaged: use -DVARDEX_BUILD_UI=OFF.
# Usage: cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#          -DVARDEX_BUILD_UI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime linked in: a program copied alone into a folder of a test
# still starts, with no MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(VARDEX_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${VARDEX_WINE})
