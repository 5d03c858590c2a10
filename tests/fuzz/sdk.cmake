# Parsers of the SDK layer's outside input: the host's messages, the desktop
# host's script and archive file, and the area lookup's answer.
runestorm_fuzz_target(pell_host_message SOURCES ${CMAKE_CURRENT_LIST_DIR}/pell_host_message_fuzz.cpp LIBS game engine_testing)
runestorm_fuzz_target(pell_host_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/pell_host_script_fuzz.cpp LIBS game)
runestorm_fuzz_target(pell_host_archive SOURCES ${CMAKE_CURRENT_LIST_DIR}/pell_host_archive_fuzz.cpp LIBS game)
runestorm_fuzz_target(sdk_area_answer SOURCES ${CMAKE_CURRENT_LIST_DIR}/sdk_area_answer_fuzz.cpp LIBS game)
