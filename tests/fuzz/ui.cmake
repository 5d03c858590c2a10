# Parsers of the interface's data files.
runestorm_fuzz_target(ui_poses SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui_poses_fuzz.cpp LIBS game)
