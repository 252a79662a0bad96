# Wine has no junctions: the build makes a folder link for FileSystem_test before it runs,
# fixture/link leading to fixture/target (which holds keep.txt), in the given folder.
file(REMOVE_RECURSE "${FOLDER}/fixture")
file(MAKE_DIRECTORY "${FOLDER}/fixture/target")
file(WRITE "${FOLDER}/fixture/target/keep.txt" "keep")
file(CREATE_LINK target "${FOLDER}/fixture/link" SYMBOLIC)
