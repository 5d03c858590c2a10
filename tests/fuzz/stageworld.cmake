# Parsers of the stage world: its save file and its data files.
runestorm_fuzz_target(stage_save SOURCES ${CMAKE_CURRENT_LIST_DIR}/stage_save_fuzz.cpp LIBS stageworld)
runestorm_fuzz_target(stage_content SOURCES ${CMAKE_CURRENT_LIST_DIR}/stage_content_fuzz.cpp LIBS stageworld)
runestorm_fuzz_target(stage_templates SOURCES ${CMAKE_CURRENT_LIST_DIR}/stage_templates_fuzz.cpp LIBS stageworld)
