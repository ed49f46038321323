# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix thread model (std::thread and
# std::mutex need it). Used for Qt's own cross build and for ours; scripts/build-windows passes it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILLOMAT_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILLOMAT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLOMAT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLOMAT_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${QUILLOMAT_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "archiver")
set(CMAKE_RANLIB ${QUILLOMAT_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "ranlib")
set(CMAKE_STRIP ${QUILLOMAT_MINGW_TRIPLE}-strip CACHE FILEPATH "strip")

# Libraries and headers come from the mingw sysroot and the prefixes given in CMAKE_PREFIX_PATH /
# CMAKE_FIND_ROOT_PATH; programs (moc, uic, rcc of the host Qt) from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUILLOMAT_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests built for Windows run under Wine.
find_program(QUILLOMAT_WINE NAMES wine wine64)
if(QUILLOMAT_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLOMAT_WINE})
endif()
