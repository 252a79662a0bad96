# Shared part of the mingw-w64 toolchain files; ORV_MINGW_TRIPLET names the target.
set(CMAKE_SYSTEM_NAME Windows)
if(ORV_MINGW_TRIPLET MATCHES "^x86_64")
    set(CMAKE_SYSTEM_PROCESSOR AMD64)
else()
    set(CMAKE_SYSTEM_PROCESSOR x86)
endif()

# The POSIX thread model gives std::thread and std::mutex; the default win32 one does not.
set(CMAKE_C_COMPILER ${ORV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORV_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs carry the compiler's runtime inside, so they start without DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# CTest runs the test programs under Wine when it is there (wine64 for 64-bit programs).
if(ORV_MINGW_TRIPLET MATCHES "^x86_64")
    find_program(ORV_WINE_PROGRAM NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
    if(NOT ORV_WINE_PROGRAM)
        find_program(ORV_WINE_PROGRAM NAMES wine64 wine)
    endif()
else()
    find_program(ORV_WINE_PROGRAM NAMES wine)
endif()
if(ORV_WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${ORV_WINE_PROGRAM}")
endif()
