# Parsers of the executable's own inputs.
runestorm_fuzz_target(input_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/input_script_fuzz.cpp LIBS runestorm_app)
