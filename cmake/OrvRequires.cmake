# Folders of the build depend on targets of other folders. A developer may leave folders out
# (ORV_SKIP_DIRS); a folder whose needs are then missing leaves itself out with a message
# instead of failing the configure step or quietly linking something else in their place.
#
#   orv_requires(<target>...)   at the top of a folder's CMakeLists.txt
#
# A macro, so that its return() ends the calling folder's CMakeLists.txt.
macro(orv_requires)
    foreach(_orv_required ${ARGN})
        if(NOT TARGET ${_orv_required})
            file(RELATIVE_PATH _orv_folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
            message(STATUS "${_orv_folder} left out: it needs ${_orv_required}, which is not part of this build")
            return()
        endif()
    endforeach()
endmacro()

# Adds a folder of the product unless ORV_SKIP_DIRS names it.
function(orv_add_product_folder folder)
    if(folder IN_LIST ORV_SKIP_DIRS)
        message(STATUS "${folder} left out (ORV_SKIP_DIRS)")
    else()
        add_subdirectory(${folder})
    endif()
endfunction()
