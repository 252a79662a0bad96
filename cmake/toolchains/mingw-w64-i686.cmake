# Cross build for 32-bit Windows (the launcher's target) with Debian's mingw-w64.
set(ORV_MINGW_TRIPLET i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/MingwW64.cmake")
