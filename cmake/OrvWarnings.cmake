# Warnings are errors-in-waiting: our own code builds without any.
function(orv_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
    if(ORV_ASAN)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    if(ORV_FUZZ)
        # Coverage for libFuzzer in everything we build; the fuzz targets add libFuzzer's main.
        # (vptr checks are left out: Qt's classes cross library boundaries without them.)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined,fuzzer-no-link
            -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize=vptr)
    endif()
endfunction()
