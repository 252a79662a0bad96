# Wine has no junctions: the build makes a folder link before a test that needs one runs.
#   cmake -DFOLDER=<test work folder> [-DLINK=<path below fixture>] -P MakeFolderLink.cmake
# makes <FOLDER>/fixture/target (which holds keep.txt) and the link <FOLDER>/fixture/<LINK>
# (default "link") leading to it.
if(NOT DEFINED LINK)
    set(LINK link)
endif()
file(REMOVE_RECURSE "${FOLDER}/fixture")
file(MAKE_DIRECTORY "${FOLDER}/fixture/target")
file(WRITE "${FOLDER}/fixture/target/keep.txt" "keep")
get_filename_component(linkFolder "${FOLDER}/fixture/${LINK}" DIRECTORY)
file(MAKE_DIRECTORY "${linkFolder}")
file(RELATIVE_PATH linkTarget "${linkFolder}" "${FOLDER}/fixture/target")
file(CREATE_LINK "${linkTarget}" "${FOLDER}/fixture/${LINK}" SYMBOLIC)
