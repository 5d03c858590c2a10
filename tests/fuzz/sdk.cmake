# Parsers of the SDK layer's outside input: the host's messages, the desktop
# host's script and archive file, and the area lookup's answer.
# The message target drives a test world; it takes the world's source alone,
# since engine_testing's counting operator new and delete would fight the
# sanitizer's allocator in the clang build.
runestorm_fuzz_target(pell_host_message SOURCES ${CMAKE_CURRENT_LIST_DIR}/pell_host_message_fuzz.cpp
                      ${PROJECT_SOURCE_DIR}/engine/testing/test_world.cpp LIBS game)
runestorm_fuzz_target(pell_host_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/pell_host_script_fuzz.cpp LIBS game)
runestorm_fuzz_target(pell_host_archive SOURCES ${CMAKE_CURRENT_LIST_DIR}/pell_host_archive_fuzz.cpp LIBS game)
runestorm_fuzz_target(sdk_area_answer SOURCES ${CMAKE_CURRENT_LIST_DIR}/sdk_area_answer_fuzz.cpp LIBS game)
